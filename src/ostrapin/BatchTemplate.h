#pragma once

#include "BatchExtraction.h"

/// "ostrapin -template": writes the PO template of the script's messages of the source
/// language (options.Source, default "en") or, with -prefix, the catalogue of that language.
/// The status text goes to out; notes and every failure go to err.
TBatchExitCode RunBatchTemplate(const TOstrapinOptions &options, QTextStream &out,
                                QTextStream &err);
