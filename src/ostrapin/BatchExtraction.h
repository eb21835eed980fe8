#pragma once

#include <QString>

class QTextStream;
struct TOstrapinOptions;

/// Exit codes of the batch mode.
enum TBatchExitCode {
    beSuccess = 0,
    beFailed = 1,
    beUsage = 2,
    beNothingFound = 3,
    beCharactersLost = 4, ///< written, but the code page could not hold every character
    beFindings = 5        ///< the check found something to mend
};

/// "ostrapin -extract": extracts the messages of options.Script without a window. The status
/// text goes to out; warnings (keys left out, includes not followed, one line per message
/// that lost characters) and every failure go to err.
TBatchExitCode RunBatchExtraction(const TOstrapinOptions &options, QTextStream &out,
                                  QTextStream &err);

/// beUsage, reported to err, for a command line that the batch modes cannot run: an unknown
/// option, several scripts or none; else beSuccess.
TBatchExitCode CheckUsage(const TOstrapinOptions &options, QTextStream &err);

/// The usage of both modes, for --help.
QString UsageText();
