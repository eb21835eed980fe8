#pragma once

#include "Dialogs.h"
#include "WindowPlacement.h"

class QMessageBox;

/// The dialogs of the running program: QMessageBox, QFileDialog and our help windows.
class TQtDialogs : public TDialogs
{
public:
    TDialogButton ShowMessageDialog(const QString &text, TDialogKind kind,
                                    const TDialogButtons &buttons, TDialogButton defaultButton,
                                    QPoint position) override;
    QString OpenFileName(QWidget *parent, const QString &title, const QString &folder,
                         const QString &filter) override;
    void OpenHelp(const QString &target) override;
    void CloseHelp() override;

protected:
    /// Runs the prepared box modally; returns the QMessageBox::StandardButton that closed it.
    virtual int ExecuteMessageBox(QMessageBox &box);
    /// The monitors to place message boxes on.
    virtual TMonitors Monitors() const;
    /// Index in Monitors() of the monitor that shows the active window.
    virtual qsizetype ActiveMonitor() const;
};

/// The standard caption of a dialog kind, translated.
QString DialogCaption(TDialogKind kind);

/// A file filter of description and pattern pairs separated by "|" ("po files|*.po|all|*.*",
/// patterns separated by ";") in the form of QFileDialog ("po files (*.po);;all (*.*)"); a
/// filter without "|" is taken to be in that form already.
QString QtFileFilter(const QString &filter);
