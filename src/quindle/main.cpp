#include "BatchCheck.h"
#include "ListSelectDlg.h"
#include "QuindleMain.h"

#include <Gettext.h>
#include <HunspellLib.h>
#include <QApplication>
#include <QMessageBox>
#include <QTextStream>
#include <QtDialogs.h>
#include <Translation.h>

namespace
{

// The program's name, the engine library and the interface language, as every run needs them.
void StartProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("Quindle"));
    HunspellLoaded = LoadHunspellLibrary();
    InitTranslation(QStringLiteral("Vanterel/"), QString(),
                    {QString::fromLatin1(ToolkitDomain), QStringLiteral("units")});
}

} // namespace

int main(int argc, char **argv)
{
    QStringList parameters;
    for (int i = 1; i < argc; ++i)
        parameters.append(QString::fromLocal8Bit(argv[i]));
    const TCheckOptions options = TCheckOptions::Read(parameters);
    if (options.Check) {
        // The batch check needs no display.
        QCoreApplication application(argc, argv);
        StartProgram();
        QTextStream out(stdout);
        QTextStream err(stderr);
        return RunBatchCheck(options, out, err);
    }

    QApplication application(argc, argv);
    StartProgram();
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
