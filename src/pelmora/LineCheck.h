#pragma once

#include "CharacterLoss.h"
#include "FindingReport.h"

#include <QHash>
#include <QList>
#include <QString>

struct TCustomMessage;

/// Finds what would break an installer in the custom-message lines of one po file, line by
/// line as they are written:
/// - "placeholder": a "%1"…"%9" or a constant in braces ("{app}", "{cm:Name}", "{#AppName}")
///   of the source text that the translation lacks, or one of the translation that the source
///   text lacks;
/// - "line-break" (a note): a line break on one side only;
/// - "duplicate-name": a name that an earlier line gave already (letter case aside);
/// - "invalid-name": a name that is not an identifier;
/// - "plural-forms", "nul-character": text of the entry that the line leaves out.
/// Each finding is "FILE:LINE:COL: NAME: text", LINE the line of the entry's msgid and COL the
/// placeholder's place in the translation, in characters from 1 (1 where there is none).
class TLineCheck
{
public:
    explicit TLineCheck(const QString &poFile);

    void Add(const TCustomMessage &message);
    /// The findings, in the order of the lines.
    const QList<TFinding> &Findings() const { return FFindings; }

private:
    void CheckPlaceholders(const TCustomMessage &message);
    void CheckName(const TCustomMessage &message);
    void CheckLeftOutText(const TCustomMessage &message);
    void Report(const TCustomMessage &message, const QString &rule, const QString &text,
                int column = 1, const QString &severity = QStringLiteral("warning"));

    QString FPoFile;
    /// The names given so far, case-folded, with the line of their entry's msgid.
    QHash<QString, qint32> FNames;
    QList<TFinding> FFindings;
};

/// True for a name the installer takes: ASCII letters, digits and "_", no digit first.
bool IsInnoIdentifier(QStringView name);

/// The findings that stand for losses in a code page, rule "lost-characters".
QList<TFinding> CharacterLossFindings(const QList<TCharacterLoss> &losses, const QString &codePage);
