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

    /// Forgets what was recorded and the answers not used.
    void Clear();

    QList<TMessage> Messages;
    QList<TFileRequest> FileRequests;
    QStringList HelpTargets;   ///< every OpenHelp target, in order
    int CloseHelpCalls = 0;

    /// The texts of the recorded messages, in order.
    QStringList MessageTexts() const;

    TDialogButton ShowMessageDialog(const QString &text, TDialogKind kind,
                                    const TDialogButtons &buttons, TDialogButton defaultButton,
                                    QPoint position) override;
    QString OpenFileName(QWidget *parent, const QString &title, const QString &folder,
                         const QString &filter) override;
    void OpenHelp(const QString &target) override;
    void CloseHelp() override;

private:
    QQueue<TDialogButton> FAnswers;
    QQueue<QString> FFileNames;
};
