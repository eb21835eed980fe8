#pragma once

#include <QString>
#include <QStringList>

class QTextStream;
class TPoEntryList;
class TSpellCheck;

/// The name of the batch switch: "-check" checks without a window.
inline constexpr char CheckSwitch[] = "check";

/// The command line of the batch check: "quindle -check -dict:FILE.dic [-suggest]
/// [-rules:plain] [-keep-source-words] FILE.po". Option names may be shortened and written in
/// any letter case.
struct TCheckOptions {
    bool Check = false;
    QString DictFile;
    bool Suggest = false;
    /// The value of -rules: "program" (the default) or "plain", as given.
    QString Rules;
    /// Checks the words of a translation that stand in its msgid too.
    bool KeepSourceWords = false;
    /// The first parameter that is not an option, as given.
    QString PoFile;
    /// Every parameter that is not an option: the catalogues to check, in order.
    QStringList PoFiles;
    /// The first option, with its "-", that the check does not know.
    QString UnknownOption;

    /// Reads the parameters (without the program name); a later value wins.
    static TCheckOptions Read(const QStringList &parameters);
};

/// Exit codes of the batch check.
enum TCheckExitCode { ceClean = 0, ceMisspelled = 1, ceError = 2 };

/// Spell-checks the translations of each of options.PoFiles with the dictionary
/// options.DictFile and the personal word list, without a window: one line
/// "FILE.po:LINE:COL: word" per misspelled word (with " -> " and the suggestions when asked)
/// and a summary for each file go to out, failures to err. The exit code is the worst of the
/// files'.
/// LINE is the line of the entry's msgid, COL the word's 1-based column in the msgstr text.
/// The catalogue is loaded into list, the dictionary into spellCheck (set up here with
/// SetUpSpellCheck); the check writes no personal word list, and spellCheck is left as it is.
TCheckExitCode RunBatchCheck(const TCheckOptions &options, TPoEntryList &list,
                             TSpellCheck &spellCheck, QTextStream &out, QTextStream &err);

/// The usage of both modes, for --help.
QString UsageText();
