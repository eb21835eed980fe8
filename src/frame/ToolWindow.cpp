/*
 * Carries the frame that every tool window shares. OpenFrame fills the path and version fields and
 * restores the stored placement, and the frame buttons open help and the about box or close the
 * window. Handlers and actions run through RunGuarded, which shows their errors. FShown makes
 * FormShow run once after the first show. FClosed, set once a close is accepted, keeps guarded
 * handlers and actions from running afterwards.
 */
#include "ToolWindow.h"

#include "AboutBox.h"
#include "Dialogs.h"
#include "ElidingStatusBar.h"
#include "Gettext.h"
#include "ProgramFolders.h"
#include "ProgramInfo.h"
#include "TranslateComponent.h"
#include "WindowSettings.h"

#include <QCloseEvent>
#include <QStatusBar>

TToolWindow::TToolWindow(const QString &helpTopic, QWidget *parent)
    : QMainWindow(parent), FHelpTopic(helpTopic)
{
    setObjectName(QStringLiteral("frmMain"));
}

TSettingsFile TToolWindow::OpenFrame(const QString &applicationTitle)
{
    // Runs before setWindowTitle below, so the version caption is not itself passed through the
    // translation.
    TranslateComponent(this);
    const TProgramFolders folders = InitProgramFolders(true);
    AppPath = folders.AppPath;
    UserPath = folders.UserPath;
    ProgPath = folders.ProgPath;
    // The application title starts the window's caption; as Qt's display name it would be
    // appended to every caption a second time.
    const TProgramVersion version = SuiteProgramVersion(applicationTitle);
    ProgVersName = version.VersName;
    ProgVersDate = version.VersDate;
    setWindowTitle(ProgVersName);
    IniName = SettingsFileName(AppPath);
    // IniName must be set first, because the stored placement and settings are read from it.
    return ReadWindowSettings(IniName, *this);
}

void TToolWindow::WriteSettings(const std::function<void(TSettingsFile &)> &writeKeys) const
{
    WriteWindowSettings(IniName, *this, writeKeys);
}

QStatusBar *TToolWindow::CreateStatusBar()
{
    auto *bar = new TElidingStatusBar(this);
    bar->setObjectName(QStringLiteral("StatusBar"));
    bar->setSizeGripEnabled(false);
    setStatusBar(bar);
    return bar;
}

// The leading :: reaches the free function of that name; without it the call would recurse into
// this member.
void TToolWindow::ShowStatusText(const QString &text)
{
    ::ShowStatusText(statusBar(), text);
}

void TToolWindow::ShowFailure(const QString &text, TDialogKind kind)
{
    ShowStatusText(text);
    Dialogs().ShowMessageDialog(text, kind, {dbOK}, dbOK, CenterPos);
}

void TToolWindow::RunAction(const std::function<void()> &action)
{
    if (FClosed)
        return;
    // Clears the earlier outcome first, so whatever status remains belongs to this action.
    ShowStatusText(QString());
    RunGuarded(action, [this](const QString &message) { ShowFailure(message); });
}

void TToolWindow::CreateFrameButtons(QWidget *parent)
{
    btnHelp = PictureButton(parent, "btnHelp", paHelp, N_("Help"));
    bbInfo = PictureButton(parent, "bbInfo", paAbout, N_("About the program"));
    bbExit = PictureButton(parent, "bbExit", paExit, N_("Quit program"));
    OnClick(btnHelp, &TToolWindow::btnHelpClick);
    OnClick(bbInfo, &TToolWindow::bbInfoClick);
    OnClick(bbExit, &TToolWindow::bbExitClick);
}

void TToolWindow::btnHelpClick()
{
    ShowHelp(FHelpTopic);
}

void TToolWindow::bbInfoClick()
{
    ShowAboutBox(ProgVersName, ProgVersDate);
}

void TToolWindow::bbExitClick()
{
    close();
}

void TToolWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Later shows, after hiding or restoring, do not repeat FormShow.
    if (FShown)
        return;
    FShown = true;
    // Once the window is on the screen, so that the dialogs of the start appear over it.
    QMetaObject::invokeMethod(this, Guarded(&TToolWindow::FormShow), Qt::QueuedConnection);
}

void TToolWindow::closeEvent(QCloseEvent *event)
{
    if (!FClosed) {
        bool close = false;
        // An error raised in FormCloseQuery is shown by RunGuarded and leaves close false, so the
        // window stays open.
        RunGuarded([&] { close = FormCloseQuery(); });
        if (!close) {
            event->ignore();
            return;
        }
        // Set before FormClose so that guarded handlers and RunAction ignore events arriving
        // during or after the close. A repeated close event goes straight to the base class.
        FClosed = true;
        FormClose();
        CloseHelpWindows();
    }
    QMainWindow::closeEvent(event);
}
