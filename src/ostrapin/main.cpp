#include "AboutBox.h"
#include "BatchExtraction.h"
#include "Gettext.h"
#include "OstrapinMain.h"
#include "OstrapinOptions.h"
#include "Translation.h"
#include "VersionInfo.h"

#include <QApplication>
#include <QTextStream>

namespace
{

/// The command line without the program name, decoded as the system hands it over.
QStringList Parameters(int argc, char **argv)
{
    QStringList parameters;
    for (int i = 1; i < argc; ++i)
        parameters.append(QString::fromLocal8Bit(argv[i]));
    return parameters;
}

void StartTranslation()
{
    QCoreApplication::setApplicationName(QStringLiteral("Ostrapin"));
    InitTranslation(QStringLiteral("Vanterel/"), QString(),
                    {QString::fromLatin1(ToolkitDomain), QStringLiteral("units")});
}

/// --help, --version and -extract: no window, so no display is needed.
int RunWithoutWindow(TRunMode mode, const QStringList &parameters, int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    StartTranslation();
    QTextStream out(stdout);
    QTextStream err(stderr);
    switch (mode) {
    case rmHelp:
        out << UsageText();
        return beSuccess;
    case rmVersion:
        out << GetProgramVersion(_("Convert CustomMessages from iss to pas"),
                                 QStringLiteral(" - Vers. 3.1"), CopyrightLine(), 3)
                   .VersName
            << Qt::endl;
        return beSuccess;
    default:
        return RunBatchExtraction(TOstrapinOptions::Read(parameters), out, err);
    }
}

} // namespace

int main(int argc, char **argv)
{
    const QStringList parameters = Parameters(argc, argv);
    if (const TRunMode mode = RunModeOf(parameters); mode != rmWindow)
        return RunWithoutWindow(mode, parameters, argc, argv);

    QApplication app(argc, argv);
    StartTranslation();
    // Without the options that QApplication has taken for itself (-platform, -style, ...).
    TfrmMain frmMain(QCoreApplication::arguments().mid(1));
    frmMain.show();
    return app.exec();
}
