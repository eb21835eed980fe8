#include "ResourceStrings.h"

#include "Format.h"
#include "Gettext.h"
#include "IniFile.h"
#include "PascalSource.h"
#include "PathHelpers.h"
#include "UserError.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

namespace
{

const QString CustomMessages = QStringLiteral("CustomMessages");

/// The status text of a unit that was written, with what did not go into it.
QString WrittenStatus(const TExtractResult &result, const TCodePage &codePage)
{
    QString status = Format(_("%u strings written to \"%s\""), result.Count, result.OutPath);
    const qsizetype skipped = result.RepeatedKeys.size() + result.UnnamedKeys.size();
    if (skipped > 0)
        status += u' ' + Format(_("(%u keys skipped: repeated or not a Pascal name)"), skipped);
    if (result.LostCharacters > 0)
        status += u' ' + Format(_("(%u characters not in code page %s were written as \"?\")"),
                                result.LostCharacters, codePage.Name());
    return status;
}

void WriteUnit(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // Unbuffered: a buffered QSaveFile does not notice a write that fails when its buffer is
    // flushed (a full disk) and puts the truncated file in place of the old one.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size()
        && file.commit())
        return;
    throw EUserError(Format(_("Cannot create file \"%s\". %s"), path, file.errorString()));
}

} // namespace

TResourceStrings CollectResourceStrings(const TMemIniFile &script, const QString &prefix)
{
    // The language and the name are separated by a dot, as in "en.Welcome". Keys of other
    // languages that merely begin with the same letters ("english.Welcome") or keys without
    // a language ("enableLog") must not turn into names.
    const QString stem = prefix.endsWith(u'.') ? prefix.chopped(1) : prefix;
    const QString head = stem + u'.';
    TResourceStrings result;
    QSet<QString> names;
    for (const QString &key : script.ReadSection(CustomMessages)) {
        if (!key.startsWith(head, Qt::CaseInsensitive))
            continue;
        const QString name = key.sliced(head.size());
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
        result.Strings.append({name, script.ReadString(CustomMessages, key, QString())});
    }
    return result;
}

QString ResourceUnitPath(const QString &scriptPath, const QString &outName)
{
    const QString folder = ExtractFilePath(scriptPath);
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

TExtractResult ExtractResourceStrings(const QString &scriptPath, const QString &prefix,
                                      const QString &outName, const TCodePage &codePage)
{
    if (!codePage.IsValid())
        throw EUserError(Format(_("Unknown code page: \"%s\""), codePage.Name()));
    const TMemIniFile script(scriptPath, codePage);
    const TResourceStrings collected = CollectResourceStrings(script, prefix);
    TExtractResult result;
    result.RepeatedKeys = collected.RepeatedKeys;
    result.UnnamedKeys = collected.UnnamedKeys;
    if (collected.Strings.isEmpty()) {
        result.StatusText = Format(_("No messages found for ID: \"%s\""), prefix);
        return result;
    }

    const QString outPath = ResourceUnitPath(scriptPath, outName);
    const QFileInfo scriptInfo(scriptPath);
    if (QFileInfo(outPath) == scriptInfo)
        throw EUserError(Format(_("The unit would replace the script \"%s\"."), scriptPath));

    const QString unitName = RemoveExtension(ExtractFileName(outPath));
    const QString text = ResourceUnitText(unitName, collected.Strings);
    QByteArray bytes;
    if (codePage.IsUtf8())
        bytes = QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
    else
        bytes = codePage.Encode(text, &result.LostCharacters);
    WriteUnit(outPath, bytes);

    result.Count = int(collected.Strings.size());
    result.OutPath = outPath;
    result.StatusText = WrittenStatus(result, codePage);
    return result;
}
