#include "ProgramInfo.h"

#include <QTextStream>

QString CopyrightLine()
{
    return QStringLiteral(VANTEREL_COPYRIGHT_LINE);
}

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
