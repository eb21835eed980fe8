#pragma once

#include "CharacterLoss.h"
#include "CustomMessages.h"
#include "FindingReport.h"
#include "LineCheck.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QIODevice;
class TCodePage;
class TPoEntryList;

/// What a conversion wrote.
struct TConversionResult {
    qsizetype Count = 0;
    QString OutputPath;
    /// The messages that lost characters the code page cannot hold (written as "?"): the po
    /// file, the line of the entry's msgid and the message name.
    QList<TCharacterLoss> Losses;
    QString CodePageName;
    /// What became of the entries without translation and the fuzzy ones, and how many there
    /// were.
    TUntranslated Untranslated = unOmit;
    TUntranslatedCount UntranslatedCount;
    /// What the lines would break in the installer (see TLineCheck), in the order of the
    /// lines; they point into the catalogue.
    std::vector<TLineFinding> LineFindings;
    /// The po file as the findings name it.
    QString PoFile;

    /// Findings other than notes.
    bool HasProblems() const;
    /// Hands on the findings and the losses (rule "lost-characters") together, in the order of
    /// their lines in the po file; the catalogue must not have changed since.
    void ForEachFinding(const std::function<void(const TFinding &)> &report) const;
    /// The same as a list.
    QList<TFinding> AllFindings() const;
};

/// The output file: outName with the extension "txt" ensured, in the folder of poFile unless
/// it is an absolute path. A name that is only an extension (".txt") takes the name of poFile,
/// so that no hidden file is made.
QString ConversionOutputPath(const QString &poFile, const QString &outName);
/// The backup of the previous output, beside it: its extension with a leading "~" (Name.~txt
/// for Name.txt), so that each output keeps its own backup.
QString ConversionBackupPath(const QString &outputPath);

/// The code page named by the option or setting "codepage"; the system's when the name is
/// empty. Raises EUserError for a name the platform does not know.
TCodePage OutputCodePage(const QString &name);

/// Custom-message lines in a code page, each ending with CR LF; UTF-8 starts with a byte-order
/// mark. The lines are encoded a piece at a time as they are added and go to the output device
/// then, so that the bytes of a whole catalogue are never held at once (a failed write leaves
/// the device's error set). The code page and the device must outlive the encoder.
class TCustomMessageEncoder
{
public:
    /// output: where the bytes go; null to only count the lines and the lost characters.
    TCustomMessageEncoder(const TCodePage &codePage, QIODevice *output);

    void Add(QStringView line);
    /// The number of lines added.
    qsizetype Count() const { return FCount; }
    /// Encodes what is left; returns the number of characters written as "?". The encoder is
    /// empty afterwards.
    qsizetype Finish();

private:
    void EncodePiece();

    const TCodePage &FCodePage;
    QIODevice *FOutput;
    QString FPiece;
    qsizetype FCount = 0;
    qsizetype FLost = 0;
};

/// The messages of list whose line loses characters in codePage.
QList<TCharacterLoss> CustomMessageLosses(const TLineStyle &style, const TPoEntryList &list,
                                          const QString &poFile, const TCodePage &codePage);

/// Writes the custom-message lines of list, made as style says, to the output file beside
/// poFile and keeps the previous output as a backup. Raises EUserError when the file cannot be
/// written; nothing is changed then.
TConversionResult ConvertToCustomMessages(const TLineStyle &style, const TPoEntryList &list,
                                          const QString &poFile, const QString &outName,
                                          const TCodePage &codePage);
/// What ConvertToCustomMessages would write and report, without writing anything.
TConversionResult CheckCustomMessages(const TLineStyle &style, const TPoEntryList &list,
                                      const QString &poFile, const TCodePage &codePage);

/// The status text of a conversion: "%u strings written to "%s"", and when there were entries
/// without translation or fuzzy ones, how many and what became of them (the losses are
/// reported apart, see CharacterLossWarning and CharacterLossLine).
QString ConversionStatusText(const TConversionResult &result);
/// "; M untranslated and K fuzzy entries left out" (or "written empty", "written with their
/// source text"); empty when there were none.
QString UntranslatedCountText(const TConversionResult &result);
