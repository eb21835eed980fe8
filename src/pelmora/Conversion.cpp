#include "Conversion.h"

#include "CodePage.h"
#include "CustomMessages.h"
#include "FileNames.h"
#include "Format.h"
#include "Gettext.h"
#include "PathHelpers.h"
#include "PelmoraOptions.h"
#include "PoEntryList.h"
#include "SafeWrite.h"
#include "UserError.h"

#include <utility>

QString ConversionOutputPath(const QString &poFile, const QString &outName)
{
    QString name = EnsureExtension(outName, QStringLiteral("txt"));
    if (!name.isEmpty() && RemoveExtension(ExtractFileName(name)).isEmpty())
        name = ExtractFilePath(name) + DefaultOutName(poFile);
    return AddPath(ExtractFilePath(poFile), name);
}

QString ConversionBackupPath(const QString &outputPath)
{
    return ReplaceExtension(outputPath, u'~' + GetExtension(outputPath));
}

TCodePage OutputCodePage(const QString &name)
{
    return name.trimmed().isEmpty() ? TCodePage::System() : TCodePage::FromName(name);
}

TCustomMessageEncoder::TCustomMessageEncoder(const TCodePage &codePage) : FCodePage(codePage)
{
    if (codePage.IsUtf8())
        FBytes.append("\xEF\xBB\xBF");
}

void TCustomMessageEncoder::Add(QStringView line)
{
    // Encoded a piece of lines at a time: a copy of the whole text in UTF-16 would take more
    // memory than the catalogue's own texts.
    constexpr qsizetype PieceSize = 1 << 16;
    FPiece.append(line).append(QLatin1StringView("\r\n"));
    ++FCount;
    if (FPiece.size() >= PieceSize)
        EncodePiece();
}

void TCustomMessageEncoder::EncodePiece()
{
    qsizetype lost = 0;
    FBytes += FCodePage.Encode(FPiece, &lost);
    FLost += lost;
    FPiece.resize(0);
}

QByteArray TCustomMessageEncoder::Finish(qsizetype &lostCharacters)
{
    EncodePiece();
    lostCharacters = FLost;
    FLost = 0;
    FCount = 0;
    return std::exchange(FBytes, QByteArray());
}

QList<TCharacterLoss> CustomMessageLosses(const QString &langId, const TPoEntryList &list,
                                          const QString &poFile, const TCodePage &codePage)
{
    QList<TCharacterLoss> losses;
    TMessagePlace place;
    for (const TPoEntry *entry = list.FindFirst(); entry; entry = list.FindNext(entry)) {
        if (!ReadMessagePlace(*entry, place))
            continue;
        qsizetype lost = 0;
        codePage.Encode(langId + u'.' + place.Name + u'=' + CustomMessageText(*entry), &lost);
        if (lost > 0)
            losses.append({poFile, entry->IdLine, place.Name, lost});
    }
    return losses;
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
    const QString backupPath = ConversionBackupPath(result.OutputPath);
    // Only a po file named like its own output or backup gets here; it must survive.
    if (IsSameFile(poFile, result.OutputPath) || IsSameFile(poFile, backupPath))
        throw EUserError(Format(_("The po file \"%s\" would be overwritten: choose another "
                                  "output file name."),
                                poFile));

    TCustomMessageEncoder encoder(codePage);
    ForEachCustomMessage(langId, list, [&encoder](const QString &line) { encoder.Add(line); });
    result.Count = encoder.Count();
    qsizetype lost = 0;
    WriteFileSafely(result.OutputPath, encoder.Finish(lost), {backupPath});
    if (lost > 0)
        result.Losses = CustomMessageLosses(langId, list, poFile, codePage);
    return result;
}

QString ConversionStatusText(const TConversionResult &result)
{
    return Format(NGettext("%u string written to \"%s\"", "%u strings written to \"%s\"",
                           static_cast<unsigned long>(result.Count)),
                  result.Count, result.OutputPath);
}
