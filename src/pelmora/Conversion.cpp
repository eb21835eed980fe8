#include "Conversion.h"

#include "CodePage.h"
#include "CustomMessages.h"
#include "FileWithBackup.h"
#include "Format.h"
#include "Gettext.h"
#include "PathHelpers.h"
#include "UserError.h"

#include <QFileInfo>

namespace
{

bool IsSameFile(const QString &a, const QString &b)
{
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

} // namespace

QString ConversionOutputPath(const QString &poFile, const QString &outName)
{
    return AddPath(ExtractFilePath(poFile), EnsureExtension(outName, QStringLiteral("txt")));
}

QString ConversionBackupPath(const QString &poFile, const QString &outputPath)
{
    return ReplaceExtension(poFile, u'~' + GetExtension(outputPath));
}

TCodePage OutputCodePage(const QString &name)
{
    return name.trimmed().isEmpty() ? TCodePage::System() : TCodePage::FromName(name);
}

QByteArray EncodeCustomMessages(const QStringList &lines, const TCodePage &codePage,
                                qsizetype &lossyLines)
{
    const QLatin1StringView lineEnd("\r\n");
    QString text;
    qsizetype size = 0;
    for (const QString &line : lines)
        size += line.size() + lineEnd.size();
    text.reserve(size);
    for (const QString &line : lines)
        text.append(line).append(lineEnd);

    qsizetype lost = 0;
    QByteArray bytes = codePage.Encode(text, &lost);
    lossyLines = 0;
    if (lost > 0) {
        // Rare: count the lines, one at a time, for the status text.
        for (const QString &line : lines) {
            codePage.Encode(line, &lost);
            if (lost > 0)
                ++lossyLines;
        }
    }
    if (codePage.IsUtf8())
        bytes.prepend("\xEF\xBB\xBF");
    return bytes;
}

TConversionResult ConvertToCustomMessages(const QString &langId, const TPoEntryList &list,
                                          const QString &poFile, const QString &outName,
                                          const TCodePage &codePage)
{
    if (EnsureExtension(outName, QStringLiteral("txt")).isEmpty())
        throw EUserError(_("No output file name given."));
    TConversionResult result;
    result.OutputPath = ConversionOutputPath(poFile, outName);
    result.CodePageName = codePage.Name();
    const QString backupPath = ConversionBackupPath(poFile, result.OutputPath);
    // Only a po file named like its own output or backup gets here; it must survive.
    if (IsSameFile(poFile, result.OutputPath) || IsSameFile(poFile, backupPath))
        throw EUserError(Format(_("The po file \"%s\" would be overwritten: choose another "
                                  "output file name."),
                                poFile));

    const QStringList lines = BuildCustomMessages(langId, list);
    result.Count = lines.size();
    WriteFileWithBackup(result.OutputPath, backupPath,
                        EncodeCustomMessages(lines, codePage, result.LossyLines));
    return result;
}

QString ConversionStatusText(const TConversionResult &result)
{
    QString text = Format(_("%u strings written to \"%s\""), result.Count, result.OutputPath);
    if (result.LossyLines > 0)
        text += u' ' + Format(_("(%u lines lost characters that the code page %s cannot hold; they "
                                "are written as \"?\")"),
                              result.LossyLines, result.CodePageName);
    return text;
}
