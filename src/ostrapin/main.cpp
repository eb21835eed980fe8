#include "BatchCheck.h"
#include "BatchExtraction.h"
#include "BatchTemplate.h"
#include "Gettext.h"
#include "HeapPages.h"
#include "OstrapinOptions.h"
#include "ProgramInfo.h"
#include "ProgramStart.h"
#include "WindowModule.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char **argv)
{
    const QStringList parameters = CommandLineParameters(argc, argv);
    TRunMode mode = RunModeOf(parameters, QString::fromLatin1(ExtractSwitch));
    if (mode == rmWindow)
        mode = RunModeOf(parameters, QString::fromLatin1(TemplateSwitch));
    if (mode == rmWindow)
        mode = RunModeOf(parameters, QString::fromLatin1(CheckSwitch));
    if (mode == rmWindow)
        return RunWindowModule(VANTEREL_WINDOW_MODULE, QStringLiteral("Ostrapin"), argc, argv);

    // --help, --version, -extract, -template and -check: no window, so no display is needed.
    QCoreApplication application(argc, argv);
    StartProgram(QStringLiteral("Ostrapin"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (mode == rmBatch) {
        const TOstrapinOptions options = TOstrapinOptions::Read(parameters);
        if (options.Check)
            return RunBatchCheck(options, out, err);
        // The messages of a script and the unit made of them take about four times its size,
        // until the run ends.
        const THeapReserve reserve(std::size_t(QFileInfo(options.Script).size()) * 4);
        return options.Template ? RunBatchTemplate(options, out, err)
                                : RunBatchExtraction(options, out, err);
    }
    WriteProgramInfo(mode, _("Convert CustomMessages from iss to pas"), UsageText(), out);
    return beSuccess;
}
