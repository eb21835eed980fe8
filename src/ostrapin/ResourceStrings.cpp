#include "ResourceStrings.h"

#include "FileNames.h"
#include "Format.h"
#include "Gettext.h"
#include "PascalSource.h"
#include "PathHelpers.h"
#include "SafeWrite.h"
#include "UserError.h"

#include <QDir>
#include <QSet>

namespace
{

/// The status text of a unit that was written, with what did not go into it.
QString WrittenStatus(const TExtractResult &result)
{
    QString status = Format(NGettext("%u string written to \"%s\"", "%u strings written to \"%s\"",
                                     static_cast<unsigned long>(result.Count)),
                            result.Count, result.OutPath);
    const qsizetype skipped = result.RepeatedKeys.size() + result.UnnamedKeys.size();
    if (skipped > 0)
        status += u' ' + Format(NGettext("(%u key skipped: repeated or not a Pascal name)",
                                         "(%u keys skipped: repeated or not a Pascal name)",
                                         static_cast<unsigned long>(skipped)),
                                skipped);
    return status;
}

/// The messages that lose characters in codePage (only looked for when some were lost).
QList<TCharacterLoss> CharacterLosses(const QList<TResourceString> &strings,
                                      const TCodePage &codePage)
{
    QList<TCharacterLoss> losses;
    for (const TResourceString &string : strings) {
        qsizetype lost = 0;
        codePage.Encode(string.Value, &lost);
        if (lost > 0)
            losses.append({string.File, string.Line, string.Name, lost});
    }
    return losses;
}

} // namespace

TResourceStrings CollectResourceStrings(const QList<TScriptMessage> &messages,
                                        const QString &prefix, bool fallback)
{
    // The language and the name are separated by a dot, as in "en.Welcome". Keys of other
    // languages that merely begin with the same letters ("english.Welcome") or keys without
    // a language ("enableLog") must not turn into names.
    const QString stem = prefix.endsWith(u'.') ? prefix.chopped(1) : prefix;
    const QString head = stem + u'.';
    TResourceStrings result;
    QSet<QString> names;
    QSet<QString> ownNames;
    if (fallback)
        for (const TScriptMessage &message : messages)
            if (message.Key.startsWith(head, Qt::CaseInsensitive))
                ownNames.insert(message.Key.sliced(head.size()).toLower());
    for (const TScriptMessage &message : messages) {
        const QString &key = message.Key;
        const bool forEveryLanguage =
            fallback && !key.contains(u'.') && !ownNames.contains(key.toLower());
        if (!forEveryLanguage && !key.startsWith(head, Qt::CaseInsensitive))
            continue;
        const QString name = forEveryLanguage ? key : key.sliced(head.size());
        // Pascal ignores letter case, so "Title" and "title" would declare one name twice.
        const QString folded = name.toLower();
        if (!IsPascalIdentifier(name)) {
            result.UnnamedKeys.append(key);
            continue;
        }
        if (names.contains(folded)) {
            result.RepeatedKeys.append(key);
            continue;
        }
        names.insert(folded);
        // A later entry of the same key is left out above, so this is the key's first value.
        result.Strings.append({name, message.Value, message.File, message.Line});
    }
    return result;
}

QString ResourceUnitPath(const QString &scriptPath, const QString &outName)
{
    // An absolute name is used as it stands.
    const QString folder = QDir::isAbsolutePath(outName) ? QString() : ExtractFilePath(scriptPath);
    const QString scriptBase = RemoveExtension(ExtractFileName(scriptPath));
    const QString path = ReplaceExtension(folder + (outName.isEmpty() ? scriptBase : outName),
                                          QStringLiteral("pas"));
    QString base = RemoveExtension(ExtractFileName(path));
    // A name that is only an extension (".pas", the output field's text before a script is
    // known) names no unit.
    if (base.isEmpty())
        base = scriptBase;
    return QDir::cleanPath(ExtractFilePath(path) + PascalUnitName(base) + QStringLiteral(".pas"));
}

QString ResourceUnitText(const QString &unitName, const QList<TResourceString> &strings)
{
    static const QString lineEnd = QStringLiteral("\r\n");
    QString text = QStringLiteral("unit ") + PascalDeclarationName(unitName) +
                   QStringLiteral(";\r\n\r\ninterface\r\n\r\nresourcestring\r\n");
    for (const TResourceString &string : strings)
        text += QStringLiteral("  ") + PascalDeclarationName(string.Name) + QStringLiteral(" = ") +
                PascalStringLiteral(string.Value) + u';' + lineEnd;
    text += QStringLiteral("\r\nimplementation\r\nend.\r\n");
    return text;
}

TScriptReadOptions ScriptReadOptionsFor(const TCodePage &codePage, const QString &inputCodePage,
                                        bool followIncludes)
{
    TScriptReadOptions options;
    options.FollowIncludes = followIncludes;
    if (!inputCodePage.trimmed().isEmpty()) {
        options.PlainCodePage = TCodePage::FromName(inputCodePage);
        options.DetectUtf8 = false;
    } else if (codePage.IsValid() && !codePage.IsUtf8()) {
        options.PlainCodePage = codePage;
    }
    return options;
}

TExtractResult ExtractResourceStrings(const QString &scriptPath, const QString &prefix,
                                      const QString &outName, const TCodePage &codePage,
                                      const TScriptReadOptions &reading, bool fallback)
{
    if (!codePage.IsValid())
        throw EUserError(Format(_("Unknown code page: \"%s\""), codePage.Name()));
    TExtractResult result;
    const TResourceStrings collected =
        CollectResourceStrings(ReadScriptMessages(scriptPath, reading, &result.Notes), prefix,
                               fallback);
    result.RepeatedKeys = collected.RepeatedKeys;
    result.UnnamedKeys = collected.UnnamedKeys;
    if (collected.Strings.isEmpty()) {
        result.StatusText = Format(_("No messages found for ID: \"%s\""), prefix);
        return result;
    }

    const QString outPath = ResourceUnitPath(scriptPath, outName);
    if (IsSameFile(outPath, scriptPath))
        throw EUserError(Format(_("The unit would replace the script \"%s\"."), scriptPath));

    const QString unitName = RemoveExtension(ExtractFileName(outPath));
    const QString text = ResourceUnitText(unitName, collected.Strings);
    QByteArray bytes;
    if (codePage.IsUtf8())
        bytes = QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
    else
        bytes = codePage.Encode(text, &result.LostCharacters);
    WriteFileSafely(outPath, bytes);

    result.Count = int(collected.Strings.size());
    result.OutPath = outPath;
    result.CodePageName = codePage.Name();
    if (result.LostCharacters > 0)
        result.Losses = CharacterLosses(collected.Strings, codePage);
    result.StatusText = WrittenStatus(result);
    return result;
}
