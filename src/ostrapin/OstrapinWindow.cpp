#include "OstrapinMain.h"
#include "ProgramStart.h"
#include "WindowModule.h"

#include <QApplication>

VANTEREL_WINDOW_ENTRY
{
    QApplication application(argc, argv);
    StartProgram(QStringLiteral("Ostrapin"));
    // Without the options that QApplication has taken for itself (-platform, -style, ...).
    TfrmMain frmMain(QCoreApplication::arguments().mid(1));
    frmMain.show();
    return application.exec();
}
