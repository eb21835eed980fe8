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
    // Encoded a piece of lines at a time: a copy of the whole text in UTF-16 would take more
    // memory than the catalogue's own texts.
    constexpr qsizetype PieceSize = 1 << 16;
    const QLatin1StringView lineEnd("\r\n");
    qsizetype size = 3;
    for (const QString &line : lines)
        size += line.size() + lineEnd.size();
    QByteArray bytes;
    bytes.reserve(size);
    if (codePage.IsUtf8())
        bytes.append("\xEF\xBB\xBF");
    lossyLines = 0;
    QString piece;
    for (qsizetype first = 0; first < lines.size();) {
        qsizetype end = first;
        piece.resize(0);
        while (end < lines.size() && piece.size() < PieceSize)
            piece.append(lines[end++]).append(lineEnd);
        qsizetype lost = 0;
        bytes += codePage.Encode(piece, &lost);
        // Rare: count the lines of the piece, one at a time, for the status text.
        for (qsizetype i = first; lost > 0 && i < end; ++i) {
            qsizetype lostInLine = 0;
            codePage.Encode(lines[i], &lostInLine);
            lossyLines += lostInLine > 0;
        }
        first = end;
    }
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
