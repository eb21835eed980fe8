#include "BatchCheck.h"
#include "BatchReplace.h"
#include "ListSelectDlg.h"
#include "QuindleMain.h"

#include <Gettext.h>
#include <HunspellLib.h>
#include <PoCatalogueUntilExit.h>
#include <ProgramInfo.h>
#include <ProgramStart.h>
#include <QApplication>
#include <QMessageBox>
#include <QTextStream>
#include <QtDialogs.h>

int main(int argc, char **argv)
{
    const QStringList parameters = CommandLineParameters(argc, argv);
    const bool replace = TReplaceOptions::Asked(parameters);
    TRunMode mode = RunModeOf(parameters, QString::fromLatin1(CheckSwitch));
    if (replace && mode == rmWindow)
        mode = rmBatch;
    if (mode != rmWindow) {
        // Help, version and the batch check need no display.
        QCoreApplication application(argc, argv);
        StartProgram(QStringLiteral("Quindle"));
        QTextStream out(stdout);
        QTextStream err(stderr);
        if (mode == rmBatch) {
            HunspellLoaded = LoadHunspellLibrary();
            if (replace)
                return RunBatchReplace(TReplaceOptions::Read(parameters), out, err);
            return RunBatchCheck(TCheckOptions::Read(parameters), CatalogueUntilExit(), out, err);
        }
        WriteProgramInfo(mode, _("Spell checking of PO translations"), UsageText(), out);
        return ceClean;
    }

    QApplication application(argc, argv);
    StartProgram(QStringLiteral("Quindle"));
    HunspellLoaded = LoadHunspellLibrary();
    if (!HunspellLoaded) {
        QMessageBox box(QMessageBox::Critical, DialogCaption(dkError),
                        _("Error loading Hunspell library!"), QMessageBox::Close);
        box.exec();
        return 1;
    }
    // Without the options that QApplication has taken for itself (-platform, -style, ...).
    TfrmMain frmMain(QCoreApplication::arguments().mid(1));
    TListSelectDialog listSelectDialog;
    ListSelectDialog = &listSelectDialog;
    frmMain.show();
    const int result = application.exec();
    ListSelectDialog = nullptr;
    return result;
}
