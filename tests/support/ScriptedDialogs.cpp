/*
 * Records every dialog request and answers it from queues. Message dialogs answer from FAnswers
 * and file choosers from FFileNames; an empty queue gives the default button or an empty name. A
 * choice list keeps its callback in FOnChoose until Choose or CloseChoiceList takes it.
 */
#include "ScriptedDialogs.h"

#include <QWidget>

TScriptedDialogs::TScriptedDialogs()
{
    // Installing in the constructor and uninstalling in the destructor ties the active dialogs to
    // this object's lifetime.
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
    ChoiceLists.clear();
    Reports.clear();
    HelpTargets.clear();
    CloseHelpCalls = 0;
    FAnswers.clear();
    FFileNames.clear();
    FOnChoose = nullptr;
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

QString TScriptedDialogs::SaveFileName(QWidget *parent, const QString &title,
                                       const QString &fileName, const QString &filter)
{
    // Reuses OpenFileName, so a save request lands in FileRequests with the suggested name in its
    // Folder field and takes its answer from the same queue.
    return OpenFileName(parent, title, fileName, filter);
}

void TScriptedDialogs::ShowChoiceList(const QWidget *control, const QStringList &rows,
                                      int selected, TOnChoose onChoose)
{
    ChoiceLists.append({control->objectName(), rows, selected});
    // An empty list is not shown, so nothing can be chosen from it.
    FOnChoose = rows.isEmpty() ? nullptr : std::move(onChoose);
}

void TScriptedDialogs::CloseChoiceList()
{
    FOnChoose = nullptr;
}

bool TScriptedDialogs::Choose(int row)
{
    // FOnChoose is tested first, so ChoiceLists.back() is evaluated only after some list was
    // shown; the row must index that last list.
    if (!FOnChoose || row < 0 || row >= ChoiceLists.back().Rows.size())
        return false;
    // The list closes on the choice, before the window hears of it.
    const TOnChoose onChoose = std::exchange(FOnChoose, nullptr);
    onChoose(row);
    return true;
}

bool TScriptedDialogs::Choose(const QString &rowText)
{
    // indexOf yields -1 for a text the list lacks, which Choose(int) rejects, so a missing row
    // returns false.
    return FOnChoose && Choose(int(ChoiceLists.back().Rows.indexOf(rowText)));
}

void TScriptedDialogs::ShowReport(const QString &title, const QStringList &lines)
{
    Reports.append({title, lines});
}

void TScriptedDialogs::OpenHelp(const QString &target)
{
    HelpTargets.append(target);
}

void TScriptedDialogs::CloseHelp()
{
    ++CloseHelpCalls;
}
