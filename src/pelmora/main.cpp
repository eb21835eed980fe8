#include "AboutBox.h"
#include "BatchConversion.h"
#include "Gettext.h"
#include "PelmoraMain.h"
#include "PelmoraOptions.h"
#include "Translation.h"
#include "VersionInfo.h"

#include <QApplication>
#include <QTextStream>
#include <cstdio>

namespace
{

void StartTranslation()
{
    QCoreApplication::setApplicationName(QStringLiteral("Pelmora"));
    InitTranslation(QStringLiteral("Vanterel/"), QString(),
                    {QString::fromLatin1(ToolkitDomain), QStringLiteral("units")});
}

// Help, version and batch conversion need no display.
int RunWithoutWindow(TRunMode mode, const QStringList &parameters)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    switch (mode) {
    case rmHelp:
        out << UsageText();
        return beSuccess;
    case rmVersion:
        out << GetProgramVersion(_("Convert strings from po to iss"),
                                 QStringLiteral(" - Vers. 3.1"), CopyrightLine(), 3)
                   .VersName
            << Qt::endl;
        return beSuccess;
    case rmConvert:
    case rmWindow:
        break;
    }
    return RunBatchConversion(TPelmoraOptions::Read(parameters), out, err);
}

} // namespace

int main(int argc, char **argv)
{
    QStringList parameters;
    for (int i = 1; i < argc; ++i)
        parameters.append(QString::fromLocal8Bit(argv[i]));
    const TRunMode mode = RunModeOf(parameters);
    if (mode != rmWindow) {
        QCoreApplication application(argc, argv);
        StartTranslation();
        return RunWithoutWindow(mode, parameters);
    }

    QApplication application(argc, argv);
    StartTranslation();
    // Without the options that QApplication has taken for itself (-platform, -style, ...).
    TfrmMain frmMain(QCoreApplication::arguments().mid(1));
    frmMain.show();
    return application.exec();
}
