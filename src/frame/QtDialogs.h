#pragma once

#include "Dialogs.h"
#include "WindowPlacement.h"

class QMessageBox;

/// The pop-up list in which the running program offers choices (TDialogs::ShowChoiceList).
class TChoicePopup
{
public:
    virtual ~TChoicePopup() = default;
    virtual void Offer(const QWidget *control, const QStringList &rows, int selected,
                       TOnChoose onChoose) = 0;
    virtual void Withdraw() = 0;
};

/// Installs the pop-up that TQtDialogs offers choices in (not owned; nullptr for none, when
/// choice lists are not shown). A program that offers choices installs one at start.
void SetChoicePopup(TChoicePopup *popup);

/// The dialogs of the running program: QMessageBox, QFileDialog, the choice pop-up and our
/// help windows.
class TQtDialogs : public TDialogs
{
public:
    TDialogButton ShowMessageDialog(const QString &text, TDialogKind kind,
                                    const TDialogButtons &buttons, TDialogButton defaultButton,
                                    QPoint position) override;
    QString OpenFileName(QWidget *parent, const QString &title, const QString &folder,
                         const QString &filter) override;
    QString SaveFileName(QWidget *parent, const QString &title, const QString &fileName,
                         const QString &filter) override;
    void ShowChoiceList(const QWidget *control, const QStringList &rows, int selected,
                        TOnChoose onChoose) override;
    void CloseChoiceList() override;
    void ShowReport(const QString &title, const QStringList &lines) override;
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
