/*
 * Builds a gettext catalogue from a script's custom messages and writes it beside the script: a
 * .pot template, or a .po when a target language is given. MakeScriptCatalogue reads the messages
 * and takes a project id from the script's name and version defines. It passes both to
 * BuildScriptCatalogue and writes nothing when no message belongs to the source language. The
 * script is read twice: once walked for its messages, and once as whole text for the defines.
 */
#include "ScriptTemplate.h"

#include "FileNames.h"
#include "Format.h"
#include "Gettext.h"
#include "PathHelpers.h"
#include "PoEntryList.h"
#include "SafeWrite.h"
#include "ScriptCatalogue.h"
#include "UserError.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace
{

/// The value of "#define NAME "value"" in text (the preprocessor's "=" allowed); empty when
/// there is none or its value is no plain string.
QString DefinedString(const QString &text, const QString &name)
{
    // Matches forms such as "#define AppName "X"" and "# define public AppName = "X"", in any
    // letter case and on any line of the text.
    const QRegularExpression define(
        QStringLiteral(
            R"re(^[ \t]*#[ \t]*define[ \t]+(?:public[ \t]+)?%1[ \t]*=?[ \t]*"([^"]*)")re")
            .arg(name),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
    // The first matching define wins; without a match the capture is empty.
    return define.match(text).captured(1).trimmed();
}

QString StatusText(const TTemplateResult &result, bool isTemplate)
{
    // A template's status leaves out the translated count.
    QString status = Format(NGettext("%u string written to \"%s\"", "%u strings written to \"%s\"",
                                     static_cast<unsigned long>(result.Count)),
                            result.Count, result.OutPath);
    if (!isTemplate)
        status += u' ' + Format(NGettext("(%u translated)", "(%u translated)",
                                         static_cast<unsigned long>(result.Translated)),
                                result.Translated);
    return status;
}


/// The script's text; empty for a missing script, which reads as one without messages.
QString ScriptText(const QString &scriptPath, const TScriptReadOptions &reading)
{
    // An empty text makes the project id fall back to the script's file name.
    if (!IsExistingPath(scriptPath))
        return QString();
    QFile file;
    if (QString reason; !OpenNamedFile(file, scriptPath, QIODevice::ReadOnly, reason))
        throw EUserError(Format(_("Cannot open file \"%s\". %s"), scriptPath, reason));
    return DecodeScriptBytes(file.readAll(), reading);
}

} // namespace

QString ScriptCatalogueOutPath(const QString &scriptPath, const QString &targetLanguage,
                               const QString &outName)
{
    // An empty target means a template named after the script; otherwise the file is named after
    // the language, with a trailing dot dropped, so "de." gives "de.po".
    const bool isTemplate = targetLanguage.isEmpty();
    QString name = outName;
    if (name.isEmpty())
        name = isTemplate
                   ? RemoveExtension(ExtractFileName(scriptPath))
                   : (targetLanguage.endsWith(u'.') ? targetLanguage.chopped(1) : targetLanguage);
    // A relative out name goes into the script's folder; an absolute one is used as it stands.
    const QString folder = QDir::isAbsolutePath(name) ? QString() : ExtractFilePath(scriptPath);
    return QDir::cleanPath(
        folder + EnsureExtension(name, isTemplate ? QStringLiteral("pot") : QStringLiteral("po")));
}

QString ScriptProjectId(const QString &scriptText, const QString &scriptPath)
{
    // AppName is preferred over MyAppName, and AppVersion over MyAppVersion. So MyAppName "Tool"
    // with AppVersion "2.1" gives "Tool 2.1", and a script with neither name define is named after
    // its file.
    QString name = DefinedString(scriptText, QStringLiteral("AppName"));
    if (name.isEmpty())
        name = DefinedString(scriptText, QStringLiteral("MyAppName"));
    QString version = DefinedString(scriptText, QStringLiteral("AppVersion"));
    if (version.isEmpty())
        version = DefinedString(scriptText, QStringLiteral("MyAppVersion"));
    if (name.isEmpty())
        name = RemoveExtension(ExtractFileName(scriptPath));
    return version.isEmpty() ? name : name + u' ' + version;
}

TTemplateResult MakeScriptCatalogue(const QString &scriptPath, const QString &sourceLanguage,
                                    const QString &targetLanguage, const QString &outName,
                                    const TScriptReadOptions &reading, const QDateTime &time)
{
    TTemplateResult result;
    // Include notes reach the result even when nothing is written.
    const QList<TScriptMessage> messages = ReadScriptMessages(scriptPath, reading, &result.Notes);
    const TCatalogueRequest request{ExtractFilePath(scriptPath), sourceLanguage, targetLanguage,
                                    ScriptProjectId(ScriptText(scriptPath, reading), scriptPath),
                                    time};
    TPoEntryList list;
    const TScriptCatalogue catalogue = BuildScriptCatalogue(list, messages, request);
    // With no source-language messages, no file is written, and the result holds only the notes
    // and this status.
    if (catalogue.Count == 0) {
        result.StatusText = Format(_("No messages found for ID: \"%s\""), sourceLanguage);
        return result;
    }

    const QString outPath = ScriptCatalogueOutPath(scriptPath, targetLanguage, outName);
    // Refuses an out name that resolves to the script itself.
    if (IsSameFile(outPath, scriptPath))
        throw EUserError(Format(_("The catalogue would replace the script \"%s\"."), scriptPath));
    WriteFileSafely(outPath, list.SaveToText(true, TPoWriteForm::Gettext()));

    result.Count = catalogue.Count;
    result.Translated = catalogue.Translated;
    result.OutPath = outPath;
    result.StatusText = StatusText(result, targetLanguage.isEmpty());
    return result;
}
