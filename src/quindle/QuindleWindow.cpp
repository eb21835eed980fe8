#include "ListSelectDlg.h"
#include "QuindleMain.h"

#include <Gettext.h>
#include <HunspellLib.h>
#include <ProgramStart.h>
#include <QApplication>
#include <QMessageBox>
#include <QtDialogs.h>
#include <WindowModule.h>

VANTEREL_WINDOW_ENTRY
{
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
