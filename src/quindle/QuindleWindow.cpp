#include "ListSelectDlg.h"
#include "QuindleMain.h"

#include <Dialogs.h>
#include <Gettext.h>
#include <HunspellLib.h>
#include <ProgramStart.h>
#include <QApplication>
#include <WindowModule.h>

VANTEREL_WINDOW_ENTRY
{
    QApplication application(argc, argv);
    StartProgram(QStringLiteral("Quindle"));
    HunspellLoaded = LoadHunspellLibrary();
    if (!HunspellLoaded) {
        ErrorDialog(_("Error loading Hunspell library!"));
        return 1;
    }
    // Without the options that QApplication has taken for itself (-platform, -style, ...).
    TfrmMain frmMain(QCoreApplication::arguments().mid(1));
    // The suggestion pop-up, through which the window's choice lists are shown.
    TListSelectDialog listSelectDialog;
    SetChoicePopup(&listSelectDialog);
    frmMain.show();
    const int result = application.exec();
    SetChoicePopup(nullptr);
    return result;
}
