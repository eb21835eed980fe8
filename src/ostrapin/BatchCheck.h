#pragma once

#include "BatchExtraction.h"

/// "ostrapin -check": checks the translations of every script given (a language file, ".isl"
/// or any file with -language, as one of its language) and writes each finding to out in the
/// form that -format names (gcc lines "FILE:LINE:COL: warning: text" by default). Notes on
/// what was not looked at and every failure go to err. beSuccess when no warning was found,
/// beFindings when some were, beFailed when a file could not be read, beUsage for a command
/// line that names no script or no known format.
TBatchExitCode RunBatchCheck(const TOstrapinOptions &options, QTextStream &out, QTextStream &err);
