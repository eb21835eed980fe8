#include "ProgramInfo.h"

#include "AboutBox.h"

#include <QTextStream>

TProgramVersion SuiteProgramVersion(const QString &title)
{
    return GetProgramVersion(title, QStringLiteral(" - Vers. 3.1"), CopyrightLine(), 3);
}

void WriteProgramInfo(TRunMode mode, const QString &title, const QString &usage, QTextStream &out)
{
    if (mode == rmHelp)
        out << usage;
    else if (mode == rmVersion)
        out << SuiteProgramVersion(title).VersName << Qt::endl;
}
