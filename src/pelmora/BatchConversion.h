#pragma once

#include <QString>

class QTextStream;
class TPoEntryList;
struct TPelmoraOptions;

/// Exit codes of the batch modes; with several files, the worst of them (see WorseExitCode).
enum TBatchExitCode {
    beSuccess = 0,
    beFailed = 1,
    beUsage = 2,
    beCharactersLost = 4, ///< written, but the code page could not hold every character
    beProblems = 5        ///< written (or checked), but the lines would break the installer
};

/// The worse of two exit codes: a failure before lost characters, lost characters before
/// problems, problems before success.
TBatchExitCode WorseExitCode(TBatchExitCode a, TBatchExitCode b);

/// "pelmora -convert": converts options.PoFile by the rules of the window's command line
/// without a window, loading the catalogue into list. The status text goes to out; every
/// failure as a message to err, and every finding of the lines (see TLineCheck) and every
/// message that lost characters as "FILE:LINE:COL: NAME: text".
TBatchExitCode RunBatchConversion(const TPelmoraOptions &options, TPoEntryList &list,
                                  QTextStream &out, QTextStream &err);

/// "pelmora -check": reports for each of options.Files, in the format of -format, what a
/// conversion would report, and writes nothing. The findings and a summary line for each file
/// go to out, failures to err.
TBatchExitCode RunBatchCheck(const TPelmoraOptions &options, TPoEntryList &list, QTextStream &out,
                             QTextStream &err);

/// The usage of every mode, for --help.
QString UsageText();
