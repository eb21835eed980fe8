/*
 * Turns a loaded catalogue into custom-message lines and either writes them or only checks them.
 * EncodeCustomMessages is the core both paths share: ForEachCustomMessage yields each line,
 * TCustomMessageEncoder encodes it in the code page, and TLineCheck collects findings. When
 * characters were lost, CustomMessageLosses encodes the lines again one at a time to tell which
 * messages lost them. ConvertToCustomMessages runs the core inside WriteFileSafely with a "~"
 * backup, and CheckCustomMessages runs it without an output device. TConversionResult then merges
 * line findings and losses in msgid-line order for reporting.
 */
#include "Conversion.h"

#include "CodePage.h"
#include "CustomMessages.h"
#include "FileNames.h"
#include "Format.h"
#include "Gettext.h"
#include "LineCheck.h"
#include "PathHelpers.h"
#include "PelmoraOptions.h"
#include "PoEntryList.h"
#include "SafeWrite.h"
#include "UserError.h"

#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <algorithm>
#include <limits>
#include <utility>

bool TConversionResult::HasProblems() const
{
    // Notes do not count, so a result whose only findings are notes still counts as having no
    // problems.
    return std::any_of(LineFindings.cbegin(), LineFindings.cend(),
                       [](const TLineFinding &finding) { return !IsNote(finding.Rule); });
}

void TConversionResult::ForEachFinding(const std::function<void(const TFinding &)> &report) const
{
    // Sorting pointers leaves LineFindings untouched. The stable sort keeps the check's order for
    // findings with the same line and column.
    std::vector<const TLineFinding *> sorted;
    sorted.reserve(LineFindings.size());
    for (const TLineFinding &finding : LineFindings)
        sorted.push_back(&finding);
    std::stable_sort(
        sorted.begin(), sorted.end(), [](const TLineFinding *a, const TLineFinding *b) {
            return a->Entry->IdLine != b->Entry->IdLine ? a->Entry->IdLine < b->Entry->IdLine
                                                        : a->Column < b->Column;
        });
    QList<TCharacterLoss> losses = Losses;
    std::stable_sort(
        losses.begin(), losses.end(),
        [](const TCharacterLoss &a, const TCharacterLoss &b) { return a.Line < b.Line; });
    // A loss has no column: it comes first among the findings of its line.
    qsizetype loss = 0;
    const auto reportLossesUpTo = [&](qint64 line) {
        for (; loss < losses.size() && losses[loss].Line <= line; ++loss) {
            TFinding finding;
            finding.File = losses[loss].File;
            finding.Line = losses[loss].Line;
            finding.Rule = QStringLiteral("lost-characters");
            finding.GccText = CharacterLossText(losses[loss], CodePageName);
            finding.Message = finding.GccText;
            report(finding);
        }
    };
    TFindingTexts texts(PoFile);
    for (const TLineFinding *finding : sorted) {
        reportLossesUpTo(finding->Entry->IdLine);
        report(texts.Reported(*finding));
    }
    // Losses after the last finding's line, or all of them when there are no findings, are
    // reported at the end.
    reportLossesUpTo(std::numeric_limits<qint64>::max());
}

QList<TFinding> TConversionResult::AllFindings() const
{
    QList<TFinding> all;
    ForEachFinding([&all](const TFinding &finding) { all.append(finding); });
    return all;
}

QString ConversionOutputPath(const QString &poFile, const QString &outName)
{
    QString name = EnsureExtension(outName, QStringLiteral("txt"));
    // When the file part is nothing but an extension, as in "out/.txt", the default output name is
    // used in that folder.
    if (!name.isEmpty() && RemoveExtension(ExtractFileName(name)).isEmpty())
        name = ExtractFilePath(name) + DefaultOutName(poFile);
    // A relative name is resolved against the po file's folder, not the working directory.
    return QDir::isAbsolutePath(name) ? name : AddPath(ExtractFilePath(poFile), name);
}

QString ConversionBackupPath(const QString &outputPath)
{
    // The backup's extension starts with "~", so Setup.txt is kept as Setup.~txt.
    return ReplaceExtension(outputPath, u'~' + GetExtension(outputPath));
}

TCodePage OutputCodePage(const QString &name)
{
    // A blank or all-space name chooses the system's ANSI code page.
    return name.trimmed().isEmpty() ? TCodePage::System() : TCodePage::FromName(name);
}

TCustomMessageEncoder::TCustomMessageEncoder(const TCodePage &codePage, QIODevice *output)
    : FCodePage(codePage), FOutput(output)
{
    // The byte-order mark is written only for UTF-8, and only when there is a device, so check
    // mode writes nothing.
    if (FOutput && codePage.IsUtf8())
        FOutput->write("\xEF\xBB\xBF");
}

void TCustomMessageEncoder::Add(QStringView line)
{
    // Encoded a piece of lines at a time: a copy of the whole text in UTF-16 would take more
    // memory than the catalogue's own texts.
    constexpr qsizetype PieceSize = 1 << 16;
    // Each line ends with CRLF. The size is checked after appending, so a piece can exceed
    // PieceSize by up to one line.
    FPiece.append(line).append(QLatin1StringView("\r\n"));
    ++FCount;
    if (FPiece.size() >= PieceSize)
        EncodePiece();
}

void TCustomMessageEncoder::EncodePiece()
{
    qsizetype lost = 0;
    // The encoding runs even without a device, so check mode counts lost characters as well.
    const QByteArray bytes = FCodePage.Encode(FPiece, &lost);
    if (FOutput)
        FOutput->write(bytes);
    FLost += lost;
    // resize(0) empties the piece but keeps its buffer for the next lines.
    FPiece.resize(0);
}

qsizetype TCustomMessageEncoder::Finish()
{
    // Flushes the last partial piece. Count and the lost total are then reset, so the caller must
    // read Count before calling Finish.
    EncodePiece();
    FCount = 0;
    return std::exchange(FLost, 0);
}

QList<TCharacterLoss> CustomMessageLosses(const TLineStyle &style, const TPoEntryList &list,
                                          const QString &poFile, const TCodePage &codePage)
{
    QList<TCharacterLoss> losses;
    ForEachCustomMessage(style, list, [&](const TCustomMessage &message) {
        qsizetype lost = 0;
        // Each line is encoded on its own, without its line end, so a loss can be tied to one
        // message and its msgid line.
        codePage.Encode(message.Line, &lost);
        if (lost > 0)
            losses.append({poFile, message.Entry.IdLine, message.Name().toString(), lost});
    });
    return losses;
}

namespace
{

/// Writes the lines of list in codePage to output (when there is one), and puts into result
/// what they lost and how many entries had no translation.
void EncodeCustomMessages(const TLineStyle &style, const TPoEntryList &list, const QString &poFile,
                          const TCodePage &codePage, TConversionResult &result,
                          QIODevice *output = nullptr)
{
    result.CodePageName = codePage.Name();
    result.Untranslated = style.Untranslated;
    TCustomMessageEncoder encoder(codePage, output);
    result.PoFile = poFile;
    TLineCheck check(list.TotalEntries());
    result.UntranslatedCount =
        ForEachCustomMessage(style, list, [&encoder, &check](const TCustomMessage &message) {
            encoder.Add(message.Line);
            check.Add(message);
        });
    result.LineFindings = check.TakeFindings();
    // Read before Finish, which sets the count to zero.
    result.Count = encoder.Count();
    // The second, per-message pass runs only when the whole encoding lost characters.
    if (encoder.Finish() > 0)
        result.Losses = CustomMessageLosses(style, list, poFile, codePage);
}

} // namespace

TConversionResult ConvertToCustomMessages(const TLineStyle &style, const TPoEntryList &list,
                                          const QString &poFile, const QString &outName,
                                          const TCodePage &codePage)
{
    // The check is made before any path is worked out.
    if (EnsureExtension(outName, QStringLiteral("txt")).isEmpty())
        throw EUserError(_("No output file name given."));
    TConversionResult result;
    result.OutputPath = ConversionOutputPath(poFile, outName);
    const QString backupPath = ConversionBackupPath(result.OutputPath);
    // Only a po file named like its own output or backup gets here; it must survive.
    if (IsSameFile(poFile, result.OutputPath) || IsSameFile(poFile, backupPath))
        throw EUserError(Format(_("The po file \"%s\" would be overwritten: choose another "
                                  "output file name."),
                                poFile));
    // The result is filled inside the write callback, and the previous output is kept at
    // backupPath.
    WriteFileSafely(result.OutputPath,
                    [&](QIODevice &device) {
                        EncodeCustomMessages(style, list, poFile, codePage, result, &device);
                    },
                    {backupPath});
    return result;
}

TConversionResult CheckCustomMessages(const TLineStyle &style, const TPoEntryList &list,
                                      const QString &poFile, const TCodePage &codePage)
{
    TConversionResult result;
    // The same pass with no device: the findings, losses and counts are the same as in a
    // conversion, but nothing is written.
    EncodeCustomMessages(style, list, poFile, codePage, result);
    return result;
}

QString ConversionStatusText(const TConversionResult &result)
{
    // The plural form follows Count. For example, 1 gives "1 string written to "...txt"".
    return Format(NGettext("%u string written to \"%s\"", "%u strings written to \"%s\"",
                           static_cast<unsigned long>(result.Count)),
                  result.Count, result.OutputPath) +
           UntranslatedCountText(result);
}

QString UntranslatedCountText(const TConversionResult &result)
{
    const TUntranslatedCount &count = result.UntranslatedCount;
    if (count.Untranslated + count.Fuzzy == 0)
        return QString();
    // The noun follows the fuzzy count: "3 untranslated and 1 fuzzy entry".
    const auto entries = static_cast<unsigned long>(count.Fuzzy);
    // The wording follows the -untranslated mode. unOmit, and any value not listed, fall through
    // to "left out".
    switch (result.Untranslated) {
    case unEmpty:
        return Format(NGettext("; %u untranslated and %u fuzzy entry written empty",
                               "; %u untranslated and %u fuzzy entries written empty", entries),
                      count.Untranslated, count.Fuzzy);
    case unSource:
        return Format(NGettext("; %u untranslated and %u fuzzy entry written with its source "
                               "text",
                               "; %u untranslated and %u fuzzy entries written with their source "
                               "text",
                               entries),
                      count.Untranslated, count.Fuzzy);
    case unOmit:
        break;
    }
    return Format(NGettext("; %u untranslated and %u fuzzy entry left out",
                           "; %u untranslated and %u fuzzy entries left out", entries),
                  count.Untranslated, count.Fuzzy);
}
