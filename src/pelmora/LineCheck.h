#pragma once

#include "FindingReport.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <array>
#include <vector>

class TPoEntry;
struct TCustomMessage;
struct TInnoText;

/// What TLineCheck finds in a line.
enum TLineRule {
    lrPlaceholderMissing, ///< "placeholder": one of the source text that the translation lacks
    lrPlaceholderAdded,   ///< "placeholder": one of the translation that the source text lacks
    lrBreakLost,          ///< "line-break", a note: only the source text breaks the line
    lrBreakAdded,         ///< "line-break", a note: only the translation does
    lrDuplicateName,      ///< "duplicate-name": an earlier line gave the name already
    lrInvalidName,        ///< "invalid-name": the name is not an identifier
    lrPluralForms,        ///< "plural-forms": the forms after the first are left out
    lrNulCharacter        ///< "nul-character": the text after a NUL is left out
};

/// One finding, kept small: its text is made only when it is reported (TFindingTexts). Its
/// views point into the catalogue and live as long as it.
struct TLineFinding {
    const TPoEntry *Entry = nullptr;
    QByteArrayView Name;
    TLineRule Rule = lrPlaceholderMissing;
    /// The placeholder's place in the translation, in characters from 1; 1 where it has none.
    int Column = 1;
    /// The placeholder, for lrPlaceholderMissing and lrPlaceholderAdded.
    QStringView Placeholder;
    /// The msgid line of the entry that gave the name first, for lrDuplicateName.
    qint32 EarlierLine = 0;
};

/// Finds what would break an installer in the custom-message lines of a catalogue, line by
/// line as they are written:
/// - a "%1"…"%9" or a constant in braces ("{app}", "{cm:Name}", "{#AppName}") on one side
///   only (the order does not count, constants compare without regard to letter case);
/// - a line break on one side only (a note);
/// - a name that an earlier line gave already (ASCII letter case aside, as the installer
///   compares names), a name that is not an identifier;
/// - text of the entry that the line leaves out: plural forms, text after a NUL.
/// Lines filled in for a missing translation are not compared with their source text.
class TLineCheck
{
public:
    /// expectedLines: about how many lines there will be, to size the table of names.
    explicit TLineCheck(qsizetype expectedLines = 0);

    void Add(const TCustomMessage &message);
    /// The findings, after the last line (names given twice last); the check has none
    /// afterwards.
    std::vector<TLineFinding> TakeFindings();

private:
    void CheckPlaceholders(const TCustomMessage &message, const TInnoText &sourceText,
                           const TInnoText &translationText);
    void CheckName(const TCustomMessage &message);
    TLineFinding &Found(const TCustomMessage &message, TLineRule rule);

    void FindDuplicateNames();

    /// The names given, with the msgid lines of their entries and their hashes.
    struct TNameRecord {
        const TPoEntry *Entry;
        QByteArrayView Name;
        quint32 Hash;
    };
    std::vector<TNameRecord> FNames;
    std::vector<TLineFinding> FFindings;
};

/// Notes do not count as problems.
bool IsNote(TLineRule rule);

/// Makes the findings of one catalogue into the form they are reported in, each rule's text
/// translated once for all of them: a long report asks for the same few texts many times.
class TFindingTexts
{
public:
    explicit TFindingTexts(const QString &poFile);
    /// The finding as it is reported: "NAME: text" (see TFinding::GccText), at the line of the
    /// entry's msgid.
    TFinding Reported(const TLineFinding &finding);

private:
    QString FPoFile;
    std::array<QString, lrNulCharacter + 1> FPatterns;
};
