/*
 * Starts Pelmora as a window unless -convert or -check is given. In that case it runs without a
 * display: in batch mode it reads the options and returns the result of the check or the
 * conversion as the exit code, and in the other modes it prints the program info.
 */
#include "BatchConversion.h"
#include "Gettext.h"
#include "PelmoraOptions.h"
#include "PoCatalogueUntilExit.h"
#include "ProgramInfo.h"
#include "ProgramStart.h"
#include "WindowModule.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    const QStringList parameters = CommandLineParameters(argc, argv);
    TRunMode mode = RunModeOf(parameters, QString::fromLatin1(ConvertSwitch));
    if (mode == rmWindow)
        mode = RunModeOf(parameters, QString::fromLatin1(CheckSwitch));
    if (mode == rmWindow)
        return RunWindowModule(VANTEREL_WINDOW_MODULE, QStringLiteral("Pelmora"), argc, argv);

    // Help, version and batch conversion need no display.
    QCoreApplication application(argc, argv);
    StartProgram(QStringLiteral("Pelmora"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (mode == rmBatch) {
        const TPelmoraOptions options = TPelmoraOptions::Read(parameters);
        // -check wins when both switches are given.
        return options.Check ? RunBatchCheck(options, CatalogueUntilExit(), out, err)
                             : RunBatchConversion(options, CatalogueUntilExit(), out, err);
    }
    WriteProgramInfo(mode, _("Convert strings from po to iss"), UsageText(), out);
    return beSuccess;
}
