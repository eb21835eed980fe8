/*
 * Routes every message, help and choice request to one TDialogs object: the one installed by
 * SetDialogs when set, otherwise a function-local TQtDialogs made on first use. The helpers below
 * fix the kind, the buttons and the default for each common dialog.
 */
#include "Dialogs.h"

#include "HelpFile.h"
#include "QtDialogs.h"

namespace {

TDialogs *InstalledDialogs = nullptr;

} // namespace

TDialogs &Dialogs()
{
    // Created on the first call even when other dialogs are installed, and kept until the program
    // exits.
    static TQtDialogs qtDialogs;
    return InstalledDialogs ? *InstalledDialogs : qtDialogs;
}

void SetDialogs(TDialogs *dialogs)
{
    InstalledDialogs = dialogs;
}

TDialogButton InfoDialog(const QString &text)
{
    return Dialogs().ShowMessageDialog(text, dkInformation, {dbOK}, dbOK, CenterPos);
}

TDialogButton InfoDialogAt(QPoint position, const QString &text)
{
    return Dialogs().ShowMessageDialog(text, dkInformation, {dbOK}, dbOK, position);
}

TDialogButton ErrorDialog(const QString &text)
{
    return Dialogs().ShowMessageDialog(text, dkError, {dbOK}, dbOK, CenterPos);
}

TDialogButton WarningDialog(const QString &text)
{
    return Dialogs().ShowMessageDialog(text, dkWarning, {dbOK}, dbOK, CenterPos);
}

TDialogButton ErrorDialogAt(QPoint position, const QString &text)
{
    return Dialogs().ShowMessageDialog(text, dkError, {dbOK}, dbOK, position);
}

bool ConfirmDialogAt(QPoint position, const QString &text, TDialogButton defaultButton)
{
    return Dialogs().ShowMessageDialog(text, dkConfirmation, {dbYes, dbNo}, defaultButton, position)
        == dbYes;
}

TDialogButton ConfirmCancelDialogAt(QPoint position, const QString &text,
                                    TDialogButton defaultButton)
{
    const TDialogButton answer = Dialogs().ShowMessageDialog(
        text, dkConfirmation, {dbYes, dbNo, dbCancel}, defaultButton, position);
    // Any other answer, such as dbNone, becomes dbCancel, so callers only ever see the three
    // buttons offered.
    return answer == dbYes || answer == dbNo ? answer : dbCancel;
}

void ShowHelp(const QString &topic)
{
    Dialogs().OpenHelp(HelpTarget(topic));
}

void CloseHelpWindows()
{
    Dialogs().CloseHelp();
}
