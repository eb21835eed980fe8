#pragma once

#include <QString>

class QTextStream;
struct TPelmoraOptions;

/// Exit codes of the batch mode.
enum TBatchExitCode {
    beSuccess = 0,
    beFailed = 1,
    beUsage = 2,
    beCharactersLost = 4 ///< written, but the code page could not hold every character
};

/// "pelmora -convert": converts options.PoFile by the rules of the window's command line
/// without a window. The status text goes to out, every failure as a message to err, and
/// every message that lost characters as "FILE:LINE: NAME: N characters not in CODEPAGE".
TBatchExitCode RunBatchConversion(const TPelmoraOptions &options, QTextStream &out,
                                  QTextStream &err);

/// The usage of both modes, for --help.
QString UsageText();
