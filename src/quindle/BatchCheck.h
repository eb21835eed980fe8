#pragma once

#include "BatchParameters.h"
#include "EntryFilePositions.h"

#include <FindingReport.h>
#include <QString>
#include <QStringList>

class QTextStream;
class TMisspellingSearch;
class TPoEntry;
class TPoEntryList;

/// The name of the batch switch: "-check" checks without a window.
inline constexpr char CheckSwitch[] = "check";

/// The command line of the batch check: "quindle -check -dict:NAME[,NAME2…] [-suggest]
/// [-rules:plain] [-keep-source-words] [-format:gcc|json|sarif|github] [-words:FILE…]
/// [-personal] [-fuzzy:skip|check] [-source-dict:NAME] [-dict-lang:LANG] FILE.po". Option names
/// may be shortened and written in any letter case.
struct TCheckOptions {
    bool Check = false;
    /// The value of -dict, as given.
    QString DictFile;
    /// The dictionaries (split from DictFile), word lists and -personal.
    TDictionaryOptions Dictionaries;
    bool Suggest = false;
    /// The value of -rules: "program" (the default) or "plain", as given.
    QString Rules;
    /// Checks the words of a translation that stand in its msgid too.
    bool KeepSourceWords = false;
    /// The value of -format, as given; empty for gcc.
    QString Format;
    /// The value of -fuzzy: "check" (the default) or "skip", as given.
    QString Fuzzy;
    /// The dictionaries of -source-dict, which check the msgids too.
    QStringList SourceDicts;
    /// The first parameter that is not an option, as given.
    QString PoFile;
    /// Every parameter that is not an option: the catalogues to check, in order.
    QStringList PoFiles;
    /// The first option, with its "-", that the check does not know.
    QString UnknownOption;

    /// Reads the parameters (without the program name); a later value wins.
    static TCheckOptions Read(const QStringList &parameters);
};

/// A word the check found, in the text of its entry.
struct TWordFinding {
    const TPoEntry *Entry;
    TEntryText Text;
    /// The gcc column: in the entry's text, from 1.
    int Column;
    /// Index and length of the word in the entry's MsgStr or MsgId.
    qsizetype Start;
    qsizetype Length;
    QString Word;
    QStringList Suggestions;
};

/// The word the search stands at, with its suggestions.
TWordFinding FindingOf(const TMisspellingSearch &search, const QStringList &suggestions);

/// Writes the findings of the check of poFile in format to out, with a summary; fileBytes are
/// the contents of poFile, where the formats other than gcc find the places of the words.
void WriteCheckReport(const QList<TWordFinding> &findings, const QString &poFile,
                      const QByteArray &fileBytes, TReportFormat format, QTextStream &out);

/// Exit codes of the batch check.
enum TCheckExitCode { ceClean = 0, ceMisspelled = 1, ceError = 2 };

/// Spell-checks the translations of each of options.PoFiles with the dictionaries and word lists of
/// options, without a window, and reports every unknown word in options.Format to out (in gcc:
/// "FILE.po:LINE:COL: word", with " -> " and the suggestions when asked, and a summary), failures
/// to err. In gcc LINE is the line of the entry's msgid and COL the word's 1-based column in the
/// msgstr text; the other formats give the word's line and column in the file. The catalogue is
/// loaded into list; the check writes no personal word list. With several files, each gcc and
/// github summary names its file; the exit code is the worst of the files'.
TCheckExitCode RunBatchCheck(const TCheckOptions &options, TPoEntryList &list, QTextStream &out,
                             QTextStream &err);

/// The usage of both modes, for --help.
QString UsageText();
