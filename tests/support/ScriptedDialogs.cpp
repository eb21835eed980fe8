#include "ScriptedDialogs.h"

TScriptedDialogs::TScriptedDialogs()
{
    SetDialogs(this);
}

TScriptedDialogs::~TScriptedDialogs()
{
    SetDialogs(nullptr);
}

void TScriptedDialogs::Clear()
{
    Messages.clear();
    FileRequests.clear();
    HelpTargets.clear();
    CloseHelpCalls = 0;
    FAnswers.clear();
    FFileNames.clear();
}

QStringList TScriptedDialogs::MessageTexts() const
{
    QStringList texts;
    for (const TMessage &message : Messages)
        texts.append(message.Text);
    return texts;
}

TDialogButton TScriptedDialogs::ShowMessageDialog(const QString &text, TDialogKind kind,
                                                  const TDialogButtons &buttons,
                                                  TDialogButton defaultButton, QPoint position)
{
    Messages.append({text, kind, buttons, defaultButton, position});
    return FAnswers.isEmpty() ? defaultButton : FAnswers.dequeue();
}

QString TScriptedDialogs::OpenFileName(QWidget *, const QString &title, const QString &folder,
                                       const QString &filter)
{
    FileRequests.append({title, folder, filter});
    return FFileNames.isEmpty() ? QString() : FFileNames.dequeue();
}

void TScriptedDialogs::OpenHelp(const QString &target)
{
    HelpTargets.append(target);
}

void TScriptedDialogs::CloseHelp()
{
    ++CloseHelpCalls;
}
