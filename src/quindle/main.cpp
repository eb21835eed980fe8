/*
 * Chooses how the program runs from its command line: a replace request forces batch mode where
 * the window would otherwise open, the window mode hands over to the window module, and the other
 * modes run on a console application without a display.
 */
#include "BatchCheck.h"
#include "BatchReplace.h"

#include <Gettext.h>
#include <HunspellLib.h>
#include <PoCatalogueUntilExit.h>
#include <ProgramInfo.h>
#include <ProgramStart.h>
#include <QCoreApplication>
#include <QTextStream>
#include <WindowModule.h>

int main(int argc, char **argv)
{
    const QStringList parameters = CommandLineParameters(argc, argv);
    const bool replace = TReplaceOptions::Asked(parameters);
    TRunMode mode = RunModeOf(parameters, QString::fromLatin1(CheckSwitch));
    if (replace && mode == rmWindow)
        mode = rmBatch;
    if (mode == rmWindow)
        return RunWindowModule(VANTEREL_WINDOW_MODULE, QStringLiteral("Quindle"), argc, argv);

    // Help, version and the batch check need no display.
    QCoreApplication application(argc, argv);
    StartProgram(QStringLiteral("Quindle"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (mode == rmBatch) {
        // Only batch runs load the library; help and version output never touch it.
        HunspellLoaded = LoadHunspellLibrary();
        if (replace)
            return RunBatchReplace(TReplaceOptions::Read(parameters), out, err);
        return RunBatchCheck(TCheckOptions::Read(parameters), CatalogueUntilExit(), out, err);
    }
    WriteProgramInfo(mode, _("Spell checking of PO translations"), UsageText(), out);
    return ceClean;
}
