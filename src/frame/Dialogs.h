#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

/// The point that asks for a centred dialog.
inline constexpr QPoint CenterPos{-1, -1};

enum TDialogKind { dkInformation, dkError, dkConfirmation, dkWarning };
enum TDialogButton { dbNone, dbOK, dbYes, dbNo, dbCancel };
using TDialogButtons = QList<TDialogButton>;

/// Called with the index of the row the user chose from a choice list.
using TOnChoose = std::function<void(int row)>;

/// Everything a window asks of the user or the desktop: message dialogs, file choosers, choice
/// lists and help. The program uses the Qt implementation; tests install one that answers from a script
/// and records what was asked (SetDialogs), so no test waits for a person.
class TDialogs
{
public:
    virtual ~TDialogs() = default;

    /// Shows a modal message; the result is the button that closed it (dbCancel when the
    /// window was closed otherwise). position is a screen point or CenterPos.
    virtual TDialogButton ShowMessageDialog(const QString &text, TDialogKind kind,
                                            const TDialogButtons &buttons,
                                            TDialogButton defaultButton, QPoint position) = 0;

    /// Asks for an existing file; the empty text when cancelled.
    virtual QString OpenFileName(QWidget *parent, const QString &title, const QString &folder,
                                 const QString &filter) = 0;

    /// Asks for a file to write, suggesting fileName; the empty text when cancelled.
    virtual QString SaveFileName(QWidget *parent, const QString &title, const QString &fileName,
                                 const QString &filter) = 0;

    /// Offers rows in a pop-up list beside control, sorted for the eye, with the row selected
    /// (an index into rows) highlighted; a choice calls onChoose with the chosen row's index
    /// into rows. Not modal: returns at once. The list closes on a choice, on Escape and when
    /// it loses the focus; an empty list is not shown.
    virtual void ShowChoiceList(const QWidget *control, const QStringList &rows, int selected,
                                TOnChoose onChoose) = 0;

    /// Closes the choice list without a choice; onChoose is not called afterwards.
    virtual void CloseChoiceList() = 0;

    /// Shows lines of a report (such as the findings of a check) in a modal dialog with a
    /// button that copies them to the clipboard.
    virtual void ShowReport(const QString &title, const QStringList &lines) = 0;

    /// Opens a help target (a file, optionally followed by "#anchor") in a help window.
    virtual void OpenHelp(const QString &target) = 0;

    /// Closes every help window opened so far.
    virtual void CloseHelp() = 0;
};

/// The dialogs in use: the Qt ones unless a test installed others.
TDialogs &Dialogs();

/// Installs other dialogs (not owned); nullptr returns to the Qt ones.
void SetDialogs(TDialogs *dialogs);

TDialogButton InfoDialog(const QString &text);
TDialogButton InfoDialogAt(QPoint position, const QString &text);
TDialogButton ErrorDialog(const QString &text);
/// A warning: the work was done, but not as well as the user would expect.
TDialogButton WarningDialog(const QString &text);
TDialogButton ErrorDialogAt(QPoint position, const QString &text);
/// True only when the user chose Yes.
bool ConfirmDialogAt(QPoint position, const QString &text, TDialogButton defaultButton);
/// A question with the buttons Yes, No and Cancel: dbYes, dbNo, or dbCancel for Cancel, Escape
/// and the window's close button.
TDialogButton ConfirmCancelDialogAt(QPoint position, const QString &text,
                                    TDialogButton defaultButton);

/// Opens the suite's help at a topic such as "tools.html#spell" (may be empty).
void ShowHelp(const QString &topic);
void CloseHelpWindows();
