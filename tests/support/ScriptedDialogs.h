#pragma once

#include "Dialogs.h"

#include <QList>
#include <QQueue>
#include <QStringList>

/// Dialogs for window tests: answers are queued in advance and everything asked is recorded.
/// Installs itself with SetDialogs while it lives.
class TScriptedDialogs : public TDialogs
{
public:
    struct TMessage
    {
        QString Text;
        TDialogKind Kind;
        TDialogButtons Buttons;
        TDialogButton DefaultButton;
        QPoint Position;
    };
    struct TChoiceList
    {
        QString Control;   ///< object name of the control the list was shown beside
        QStringList Rows;
        int Selected;
    };
    struct TFileRequest
    {
        QString Title;
        QString Folder;
        QString Filter;
    };

    TScriptedDialogs();
    ~TScriptedDialogs() override;
    TScriptedDialogs(const TScriptedDialogs &) = delete;
    TScriptedDialogs &operator=(const TScriptedDialogs &) = delete;

    /// The button that closes the next message dialog. Without a queued answer a message
    /// dialog is closed with its default button.
    void QueueAnswer(TDialogButton button) { FAnswers.enqueue(button); }
    /// The answer of the next file chooser; without one the chooser is cancelled ("").
    void QueueFileName(const QString &fileName) { FFileNames.enqueue(fileName); }

    /// Chooses row (an index into the rows offered) from the choice list shown last, as a
    /// user does; false when no list is open.
    bool Choose(int row);
    /// Chooses the row of that text; false when no open list offers it.
    bool Choose(const QString &rowText);
    /// True while a choice list is shown and not chosen from or closed.
    bool ChoiceListOpen() const { return bool(FOnChoose); }

    /// Forgets what was recorded and the answers not used.
    void Clear();

    QList<TMessage> Messages;
    QList<TFileRequest> FileRequests;
    QList<TChoiceList> ChoiceLists;   ///< every choice list shown, in order
    struct TReport
    {
        QString Title;
        QStringList Lines;
    };
    QList<TReport> Reports;    ///< every report shown, in order
    QStringList HelpTargets;   ///< every OpenHelp target, in order
    int CloseHelpCalls = 0;

    /// The texts of the recorded messages, in order.
    QStringList MessageTexts() const;

    TDialogButton ShowMessageDialog(const QString &text, TDialogKind kind,
                                    const TDialogButtons &buttons, TDialogButton defaultButton,
                                    QPoint position) override;
    QString OpenFileName(QWidget *parent, const QString &title, const QString &folder,
                         const QString &filter) override;
    /// Answers like OpenFileName, from the same queue; the request records the suggested name.
    QString SaveFileName(QWidget *parent, const QString &title, const QString &fileName,
                         const QString &filter) override;
    void ShowChoiceList(const QWidget *control, const QStringList &rows, int selected,
                        TOnChoose onChoose) override;
    void CloseChoiceList() override;
    void ShowReport(const QString &title, const QStringList &lines) override;
    void OpenHelp(const QString &target) override;
    void CloseHelp() override;

private:
    QQueue<TDialogButton> FAnswers;
    QQueue<QString> FFileNames;
    TOnChoose FOnChoose;
};
