#pragma once

#include "IniFile.h"
#include "WindowControls.h"

#include <QMainWindow>
#include <QPushButton>
#include <functional>

/// What the main windows of the suite share: the frame fields, the settings file with the
/// window's place, the first display and the close, the help, about and exit buttons, and
/// handlers that show the errors leaving them. Each program's window adds its own controls
/// and jobs.
class TToolWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The frame fields, as OpenFrame fills them.
    QString ProgVersName;
    QString ProgVersDate;
    QString AppPath;
    QString UserPath;
    QString IniName;
    QString ProgPath;

protected:
    /// helpTopic: the page of the suite's help that btnHelp opens, such as "tools.html#spell".
    explicit TToolWindow(const QString &helpTopic, QWidget *parent = nullptr);

    /// The steps that begin every window's creation, once its controls exist: translates the
    /// window, fills the frame fields, makes the version label of applicationTitle (translated)
    /// the caption, and gives back the settings file as stored, with the window moved to its
    /// stored place.
    TSettingsFile OpenFrame(const QString &applicationTitle);

    /// Writes the window's place and the keys that writeKeys sets into the settings file.
    void WriteSettings(const std::function<void(TSettingsFile &)> &writeKeys) const;

    /// Runs once, as soon as the window is first on the screen.
    virtual void FormShow() {}
    /// Asked before the window closes; false keeps it open.
    virtual bool FormCloseQuery() { return true; }
    /// Runs when the window closes, before the help windows are closed.
    virtual void FormClose() = 0;

    /// True once the window has closed.
    bool Closed() const { return FClosed; }

    /// A slot for a signal: runs a handler of the window with the signal's arguments through
    /// RunGuarded. After the close it does nothing: a list that closes, or a pop-up that
    /// chooses, late finds nothing left to work on.
    template <typename TWindow, typename... TArgs> auto Guarded(void (TWindow::*handler)(TArgs...))
    {
        auto *window = static_cast<TWindow *>(this);
        const TToolWindow *frame = this;
        return [window, frame, handler](TArgs... args) {
            if (!frame->FClosed)
                RunGuarded([&] { (window->*handler)(args...); });
        };
    }

    /// Connects a button's click to a guarded handler of the window.
    template <typename TWindow> void OnClick(QPushButton *button, void (TWindow::*handler)())
    {
        connect(button, &QPushButton::clicked, this, Guarded(handler));
    }

    /// Connects a button's click to an action of a window with a status bar: the action's
    /// outcome replaces whatever an earlier one left in the status line, and an error that
    /// leaves it is shown there and in the error dialog.
    template <typename TWindow> void OnAction(QPushButton *button, void (TWindow::*action)())
    {
        auto *window = static_cast<TWindow *>(this);
        connect(button, &QPushButton::clicked, this,
                [this, window, action] { RunAction([&] { (window->*action)(); }); });
    }

    /// Makes the window's status bar one that shortens a long status in its middle
    /// (TElidingStatusBar), named "StatusBar", without a size grip.
    QStatusBar *CreateStatusBar();
    /// Shows text in the status bar; the tool tip holds it in full where the bar cuts it.
    void ShowStatusText(const QString &text);
    /// Shows why an action did nothing: in the status line and in a dialog of kind.
    void ShowFailure(const QString &text, TDialogKind kind = dkError);

    /// Creates btnHelp, bbInfo and bbExit in parent, with their pictures and hints, and
    /// connects them.
    void CreateFrameButtons(QWidget *parent);

    void btnHelpClick();
    void bbInfoClick();
    void bbExitClick();

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    QPushButton *btnHelp = nullptr;
    QPushButton *bbInfo = nullptr;
    QPushButton *bbExit = nullptr;

private:
    void RunAction(const std::function<void()> &action);

    QString FHelpTopic;
    bool FShown = false;
    bool FClosed = false;
};
