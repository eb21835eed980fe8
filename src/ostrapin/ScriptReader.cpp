/*
 * Reads a script's lines as the preprocessor hands them on and passes each remaining line to a
 * visitor. Each file is decoded by its byte-order mark, by UTF-8 detection or in a plain code
 * page. ReadScriptFile opens and decodes a file, ReadScriptLines splits it into lines, and
 * ReadLine skips comments, tracks the section and follows includes by recursing into
 * ReadScriptFile. One TReadState is shared across the whole recursion: its Reading stack of
 * canonical paths catches include cycles. MessageCollector turns the visited [CustomMessages]
 * lines into TScriptMessage entries.
 */
#include "ScriptReader.h"

#include "FileNames.h"
#include "Format.h"
#include "Gettext.h"
#include "LanguageFile.h"
#include "PathHelpers.h"
#include "TextHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>

namespace
{

const QString CustomMessages = QStringLiteral("CustomMessages");

// Options, Notes and Visit are borrowed and must outlive the walk; Notes may be null. Section is
// not restored after an include, so a heading inside an included file carries over into the lines
// after its "#include".
struct TReadState {
    const TScriptReadOptions &Options;
    QString ScriptFolder;
    QStringList *Notes;
    const TScriptLineVisitor &Visit;
    /// The files being read, outermost first, to recognise a cycle.
    QStringList Reading;
    QString Section;
    bool InPlainCodePage = false;
};

/// The path with every component that does not exist as written matched without regard to
/// letter case, as the scripts come from a system whose file names ignore it; empty when no
/// file answers to it.
QString FindFileIgnoringCase(const QString &path)
{
    // The walk starts at the root, so path must be absolute. For "/a/B/c" where only "b" exists,
    // the second step lists "/a" and takes "b".
    QString current = QStringLiteral("/");
    for (const QString &part : path.split(u'/', Qt::SkipEmptyParts)) {
        QString next = AddPath(current, part);
        // A folder is listed only for a component that is missing as written.
        if (!QFileInfo::exists(next)) {
            const QStringList entries =
                QDir(current).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            const auto match = std::find_if(entries.begin(), entries.end(), [&](const QString &e) {
                return e.compare(part, Qt::CaseInsensitive) == 0;
            });
            // When several entries match regardless of case, the first one listed wins.
            if (match == entries.end())
                return QString();
            next = AddPath(current, *match);
        }
        current = next;
    }
    // A final match that is a folder counts as not found.
    return QFileInfo(current).isFile() ? current : QString();
}

/// The file an "#include" names: beside the including file, then beside the script.
QString ResolveInclude(QString name, const QString &includingFile, const QString &scriptFolder)
{
    name.replace(u'\\', u'/');
    QStringList candidates;
    // A file beside the including file shadows one of the same name beside the script.
    if (IsRootedPath(name))
        candidates << name;
    else
        candidates << AddPath(ExtractFilePath(includingFile), name) << AddPath(scriptFolder, name);
    for (const QString &candidate : std::as_const(candidates)) {
        // Relative segments are folded first: "/s/inc/../x.iss" becomes "/s/x.iss".
        const QString clean = QDir::cleanPath(candidate);
        if (QFileInfo(clean).isFile())
            return clean;
        if (const QString found = FindFileIgnoringCase(clean); !found.isEmpty())
            return found;
    }
    return QString();
}

/// For a preprocessor line "#include ...": true, with the file name when it is written as
/// "file" or <file> (empty when it is an expression).
bool ParseInclude(QStringView line, QString &fileName)
{
    // Index 0 is the "#", which the caller has checked; blanks may follow it, as in "#  include".
    qsizetype i = 1;
    while (i < line.size() && (line[i] == u' ' || line[i] == u'\t'))
        ++i;
    const QStringView directive(u"include");
    if (!line.sliced(i).startsWith(directive, Qt::CaseInsensitive))
        return false;
    const QStringView rest = line.sliced(i + directive.size());
    // Rejects words that only begin with "include", such as "#includes".
    if (!rest.isEmpty() && (rest.front().isLetterOrNumber() || rest.front() == u'_'))
        return false;
    const QString argument = Trim(rest);
    fileName.clear();
    // A name is taken only when its closing mark is the last character. So both "\"a.iss\" x" and
    // a macro leave fileName empty while the function still returns true.
    if (argument.size() >= 2 && (argument.front() == u'"' || argument.front() == u'<')) {
        const QChar close = argument.front() == u'"' ? u'"' : u'>';
        if (argument.indexOf(close, 1) == argument.size() - 1)
            fileName = argument.sliced(1, argument.size() - 2);
    }
    return true;
}

void ReadScriptFile(TReadState &state, const QString &path);

void ReadLine(TReadState &state, const QString &file, int lineNumber, QStringView text)
{
    // Only the tests use the trimmed line; the visitor gets the untrimmed text.
    const QString line = Trim(text);
    if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u"//"))
        return;
    if (line.startsWith(u'#')) {
        QString includeName;
        // Without FollowIncludes, every preprocessor line is dropped; other directives are always
        // dropped.
        if (!state.Options.FollowIncludes || !ParseInclude(line, includeName))
            return;
        if (includeName.isEmpty()) {
            if (state.Notes)
                state.Notes->append(Format(_("%s:%u: include not followed: its file name is "
                                             "an expression"),
                                           file, lineNumber));
            return;
        }
        const QString included = ResolveInclude(includeName, file, state.ScriptFolder);
        if (included.isEmpty())
            throw EScriptError(Format(_("%s:%u: included file not found: %s"), file, lineNumber,
                                    includeName));
        // Canonical paths catch a file that is reached again under another spelling.
        if (state.Reading.contains(QFileInfo(included).canonicalFilePath()))
            throw EScriptError(Format(_("%s:%u: \"%s\" includes itself (an include cycle)"), file,
                                    lineNumber, included));
        // Decoding an included file overwrites InPlainCodePage, so the includer's value is
        // restored for its later lines.
        const bool plain = state.InPlainCodePage;
        ReadScriptFile(state, included);
        state.InPlainCodePage = plain;
        return;
    }
    // "[" alone is no heading; "[]" is a heading with an empty name.
    const bool isHeading = line.startsWith(u'[') && line.endsWith(u']') && line.size() >= 2;
    if (isHeading)
        state.Section = Trim(QStringView(line).sliced(1, line.size() - 2));
    state.Visit({file, lineNumber, state.Section, isHeading, text, state.InPlainCodePage});
}

void ReadScriptLines(TReadState &state, const QString &file, const QString &text)
{
    // Pushed on entry and popped on exit, so Reading holds the chain of files open above this one.
    state.Reading.append(QFileInfo(file).canonicalFilePath());
    int lineNumber = 1;
    qsizetype start = 0;
    // "<=" makes text that ends in a line break yield a final empty line, which ReadLine skips, so
    // line numbers match an editor's.
    while (start <= text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        ReadLine(state, file, lineNumber, QStringView(text).sliced(start, end - start));
        ++lineNumber;
        start = end + (end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n' ? 2 : 1);
    }
    state.Reading.removeLast();
}

void ReadScriptFile(TReadState &state, const QString &path)
{
    QFile file;
    if (QString reason; !OpenNamedFile(file, path, QIODevice::ReadOnly, reason))
        throw EScriptError(Format(_("Cannot open file \"%s\". %s"), path, reason));
    const QString text = DecodeScriptBytes(file.readAll(), state.Options, &state.InPlainCodePage);
    file.close();
    ReadScriptLines(state, AbsoluteFileName(path), text);
}

} // namespace

QString DecodeScriptBytes(const QByteArray &bytes, const TScriptReadOptions &options,
                          bool *inPlainCodePage)
{
    QString text;
    bool plain = false;
    // A byte-order mark overrides the options, so a marked file is never in the plain code page.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        text = QString::fromUtf8(bytes.sliced(3));
    } else if (bytes.startsWith("\xFF\xFE")) {
        text = QStringDecoder(QStringConverter::Utf16LE).decode(bytes.sliced(2));
    } else if (bytes.startsWith("\xFE\xFF")) {
        text = QStringDecoder(QStringConverter::Utf16BE).decode(bytes.sliced(2));
    } else {
        // Stateless decoding: one invalid sequence sends the whole file to the code page.
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        if (options.DetectUtf8)
            text = utf8.decode(bytes);
        plain = !options.DetectUtf8 || utf8.hasError();
        if (plain)
            text = options.PlainCodePage.Decode(bytes);
    }
    // Everything from the first NUL on is dropped.
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    if (inPlainCodePage)
        *inPlainCodePage = plain;
    return text;
}

void WalkScript(const QString &scriptPath, const TScriptReadOptions &options,
                const TScriptLineVisitor &visit, QStringList *notes)
{
    // A missing script is simply empty, unlike a missing include, which throws.
    if (!IsExistingPath(scriptPath))
        return;
    TReadState state{options, ExtractFilePath(AbsoluteFileName(scriptPath)), notes, visit, {}, {},
                     false};
    ReadScriptFile(state, scriptPath);
}

void WalkScriptText(const QString &text, const QString &scriptPath,
                    const TScriptReadOptions &options, const TScriptLineVisitor &visit,
                    QStringList *notes)
{
    const QString absolute = AbsoluteFileName(scriptPath);
    TReadState state{options, ExtractFilePath(absolute), notes, visit, {}, {}, false};
    // The text stands in for the file at scriptPath: lines report that path and includes resolve
    // beside it.
    ReadScriptLines(state, absolute, text);
}

namespace
{

/// Collects the entries of the [CustomMessages] headings from the lines of a walk.
TScriptLineVisitor MessageCollector(QList<TScriptMessage> &messages)
{
    return [&messages](const TScriptLine &line) {
        // The section carries across files, so the lines of an included file count when they
        // follow a [CustomMessages] heading.
        if (line.IsHeading || line.Section.compare(CustomMessages, Qt::CaseInsensitive) != 0)
            return;
        // Splits at the first "=": "en.A=x=y" gives key "en.A" and value "x=y".
        const qsizetype separator = line.Text.indexOf(u'=');
        if (separator < 0)
            return;
        messages.append({Trim(line.Text.first(separator)), Trim(line.Text.sliced(separator + 1)),
                         line.File, line.Line});
    };
}

} // namespace

QList<TScriptMessage> ReadScriptMessages(const QString &scriptPath,
                                         const TScriptReadOptions &options, QStringList *notes)
{
    // A language file is parsed by ReadLanguageFileMessages; a missing one falls through to the
    // walk and reads as empty.
    if (!options.LanguageFile.isEmpty() && IsExistingPath(scriptPath))
        return ReadLanguageFileMessages(scriptPath, options);
    QList<TScriptMessage> messages;
    WalkScript(scriptPath, options, MessageCollector(messages), notes);
    return messages;
}

QList<TScriptMessage> ReadScriptText(const QString &text, const QString &scriptPath,
                                     const TScriptReadOptions &options, QStringList *notes)
{
    QList<TScriptMessage> messages;
    WalkScriptText(text, scriptPath, options, MessageCollector(messages), notes);
    return messages;
}
