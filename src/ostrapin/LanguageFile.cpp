/*
 * Reads installer language files (.isl) into a TLanguageFile and turns their entries into prefixed
 * script messages. ReadLanguageFile loads the raw bytes and looks for the file's own
 * LanguageCodePage in them, which sets the code page used for text that is not UTF-8. It then
 * decodes the bytes with DecodeScriptBytes and walks the lines with WalkScriptText, and TakeLine
 * sorts each key=value line by its section. ReadLanguageFileMessages and LanguageFileLanguage both
 * build on that read. The first prefixes the entries with reading.LanguageFile through
 * AsLanguageMessages; the second takes the language from the given prefix or from the file's
 * LanguageName.
 */
#include "LanguageFile.h"

#include "CatalogueLanguage.h"
#include "Format.h"
#include "Gettext.h"
#include "UserError.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace
{

/// "<0420><0443>" as the characters U+0420 U+0443: how language files write characters that
/// their code page cannot hold.
QString DecodeCharacterEscapes(const QString &text)
{
    // Exactly four hex digits in angle brackets match, so "<420>" and "<04200>" stay as they are.
    // Four hex digits fit in 16 bits, so toUShort cannot overflow.
    static const QRegularExpression escape(QStringLiteral("<([0-9A-Fa-f]{4})>"));
    QString result;
    qsizetype last = 0;
    // last marks the end of the previous match; the text between matches is copied unchanged
    // before each decoded character.
    for (const QRegularExpressionMatch &match : escape.globalMatch(text)) {
        result += QStringView(text).sliced(last, match.capturedStart() - last);
        result += QChar(char16_t(match.captured(1).toUShort(nullptr, 16)));
        last = match.capturedEnd();
    }
    // The tail after the final match is added here; with no match at all, the whole text is copied
    // through.
    result += QStringView(text).sliced(last);
    return result;
}

/// The value of "LanguageCodePage=N" in a file's bytes, read before the file's code page is
/// known (the key and its value are ASCII); -1 when there is none.
int CodePageInBytes(const QByteArray &bytes)
{
    static const QRegularExpression line(
        QStringLiteral("^[ \\t]*LanguageCodePage[ \\t]*=[ \\t]*([0-9]+)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
    // Latin-1 maps each byte to one character, so the ASCII key and digits match whatever the
    // file's real encoding is. MultilineOption lets ^ anchor at every line, and the first matching
    // line wins in any section.
    const QRegularExpressionMatch match = line.match(QString::fromLatin1(bytes));
    // A digit run too long for int makes toInt give 0, which LanguageCodePageName turns into no
    // code page.
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

void TakeLine(TLanguageFile &file, const TScriptLine &line)
{
    // The split is at the first '=', so "Name=a=b" gives the key "Name" and the value "a=b".
    const qsizetype separator = line.Text.indexOf(u'=');
    // Section headings and lines without '=' carry no entry.
    if (line.IsHeading || separator < 0)
        return;
    const TScriptMessage message{line.Text.first(separator).trimmed().toString(),
                                 line.Text.sliced(separator + 1).trimmed().toString(), line.File,
                                 line.Line};
    // Section names compare without letter case; lines of any other section are dropped.
    if (line.Section.compare(u"CustomMessages", Qt::CaseInsensitive) == 0) {
        file.CustomMessages.append(message);
    } else if (line.Section.compare(u"Messages", Qt::CaseInsensitive) == 0) {
        file.Messages.append(message);
    } else if (line.Section.compare(u"LangOptions", Qt::CaseInsensitive) == 0) {
        // Only these two LangOptions keys are kept; when a key repeats, the later line overwrites
        // the earlier one.
        if (message.Key.compare(u"LanguageName", Qt::CaseInsensitive) == 0)
            file.LanguageName = DecodeCharacterEscapes(message.Value);
        else if (message.Key.compare(u"LanguageCodePage", Qt::CaseInsensitive) == 0)
            file.CodePage = message.Value.toInt();
    }
}

} // namespace

bool IsLanguageFileName(const QString &path)
{
    // suffix() is the text after the last dot, so "German.ISL" counts but "German.isl.bak" does
    // not.
    return QFileInfo(path).suffix().compare(u"isl", Qt::CaseInsensitive) == 0;
}

TLanguageFile ReadLanguageFile(const QString &path, const TScriptReadOptions &reading)
{
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly))
        throw EScriptError(Format(_("Cannot open file \"%s\". %s"), path, input.errorString()));
    const QByteArray bytes = input.readAll();
    TScriptReadOptions options = reading;
    // A language file is read on its own: its "#include" lines are not followed, whatever the
    // caller asked.
    options.FollowIncludes = false;
    // Only with DetectUtf8 does the file's own code page replace the caller's. For example,
    // LanguageCodePage=1251 gives "windows-1251"; a missing or invalid one leaves PlainCodePage as
    // given.
    if (options.DetectUtf8) {
        const QString ownCodePage = LanguageCodePageName(CodePageInBytes(bytes));
        if (!ownCodePage.isEmpty() && TCodePage(ownCodePage).IsValid())
            options.PlainCodePage = TCodePage(ownCodePage);
    }
    TLanguageFile file;
    file.Text = DecodeScriptBytes(bytes, options, &file.InPlainCodePage);
    // TakeLine fills file line by line, in file order.
    WalkScriptText(file.Text, path, options,
                   [&file](const TScriptLine &line) { TakeLine(file, line); });
    return file;
}

QString LanguageFileCode(const TLanguageFile &file)
{
    return LanguageCodeOfName(file.LanguageName);
}

QList<TScriptMessage> AsLanguageMessages(const QList<TScriptMessage> &messages,
                                         const QString &language)
{
    QList<TScriptMessage> result;
    result.reserve(messages.size());
    // message is a copy, so the caller's list keeps its unprefixed keys. With language "de",
    // "NameAndVersion" becomes "de.NameAndVersion".
    for (TScriptMessage message : messages) {
        // A line that names its language already keeps it, as a script's line would.
        if (!message.Key.contains(u'.'))
            message.Key = language + u'.' + message.Key;
        result.append(std::move(message));
    }
    return result;
}

const QStringList &CompilerCustomMessageNames()
{
    // The list is built once, on the first call, and the same reference is returned after that.
    static const QStringList names = {
        QStringLiteral("NameAndVersion"),
        QStringLiteral("AdditionalIcons"),
        QStringLiteral("CreateDesktopIcon"),
        QStringLiteral("CreateQuickLaunchIcon"),
        QStringLiteral("ProgramOnTheWeb"),
        QStringLiteral("UninstallProgram"),
        QStringLiteral("LaunchProgram"),
        QStringLiteral("AssocFileExtension"),
        QStringLiteral("AssocingFileExtension"),
        QStringLiteral("AutoStartProgramGroupDescription"),
        QStringLiteral("AutoStartProgram"),
        QStringLiteral("AddonHostProgramNotFound"),
    };
    return names;
}

QString LanguageCodePageName(int codePage)
{
    // 1251 gives "windows-1251"; 0 (any code page) and -1 (not given) give an empty name.
    return codePage > 0 ? QStringLiteral("windows-%1").arg(codePage) : QString();
}

QString LanguageOfFile(const TLanguageFile &file, const QString &given, const QString &path)
{
    // One trailing dot is removed, so "de." gives "de", as the prefix box accepts.
    if (!given.isEmpty())
        return given.endsWith(u'.') ? given.chopped(1) : given;
    const QString code = LanguageFileCode(file);
    if (code.isEmpty())
        throw EUserError(Format(_("The language of \"%s\" (LanguageName=%s) is not known: give "
                                  "its language prefix with -prefix:xx."),
                                path, file.LanguageName));
    return code;
}

QList<TScriptMessage> ReadLanguageFileMessages(const QString &path,
                                               const TScriptReadOptions &reading)
{
    const TLanguageFile file = ReadLanguageFile(path, reading);
    // [CustomMessages] are always taken; [Messages] only with LanguageFileMessages, and those are
    // marked with the Section "Messages".
    QList<TScriptMessage> messages = AsLanguageMessages(file.CustomMessages, reading.LanguageFile);
    if (reading.LanguageFileMessages)
        for (TScriptMessage message : AsLanguageMessages(file.Messages, reading.LanguageFile)) {
            message.Section = QStringLiteral("Messages");
            messages.append(std::move(message));
        }
    return messages;
}

QString LanguageFileLanguage(const QString &path, bool markedAsLanguageFile, const QString &given,
                             const TScriptReadOptions &reading)
{
    // A file that is neither marked nor named ".isl" is not opened at all.
    if (!markedAsLanguageFile && !IsLanguageFileName(path))
        return QString();
    return LanguageOfFile(ReadLanguageFile(path, reading), given, path);
}
