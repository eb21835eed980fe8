#pragma once

#include "ProgramStart.h"
#include "VersionInfo.h"

#include <QString>

class QTextStream;

/// The suite's copyright line, also the fallback copyright of GetProgramVersion.
QString CopyrightLine();

/// The version label and date of one of the suite's programs: GetProgramVersion of its title
/// with the suite's fallback version and copyright, the version cut to three parts.
TProgramVersion SuiteProgramVersion(const QString &title);

/// Answers --help (rmHelp) with the usage and --version (rmVersion) with the version label of
/// the program titled title, written to out; other modes write nothing.
void WriteProgramInfo(TRunMode mode, const QString &title, const QString &usage, QTextStream &out);
