#include "EntrySource.h"
#include "ListSelectDlg.h"
#include "QuindleMain.h"
#include "StatusLabel.h"

#include <Dialogs.h>
#include <Format.h>
#include <Gettext.h>
#include <PoEntryList.h>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <SpellChecker.h>
#include <TextHelpers.h>

// The steps of a check at the word found: add, replace, skip, go back, undo.

namespace
{

// Plural forms are joined by NUL characters; each goes on a line of its own.
QString DisplayText(QString msgStr)
{
    return msgStr.replace(QChar(0), u'\n');
}

// Shift with Replace replaces everywhere, with Save saves under another name.
bool ShiftHeld()
{
    return QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
}

} // namespace

void TfrmMain::btAddClick()
{
    const QString word = Trim(edWord->text());
    // Markup or two words in the personal list would hide misspellings for good.
    if (!Search.IsWord(word)) {
        ErrorDialogAt(BottomLeftOnScreen(edWord),
                      Format(_("\"%s\" is not a single word under the current word rules, so it "
                               "was not added to the dictionary. Edit the word field to hold "
                               "one word, or press \"Next word\"."),
                             word));
        return;
    }
    if (!SpellCheck->UserDict().Contains(word)) {
        AddPersonalWord(word);
        History.WordAdded(word);
        SetNotice(Format(_("\"%s\" added to your word list"), word), true);
    }
    if (!NextWord())
        ShowNoMoreWords();
}

void TfrmMain::btReplaceClick()
{
    if (ShiftHeld())
        ReplaceAllWord(edWord->text());
    else if (ReplaceWord(edWord->text()) && !NextWord())
        ShowNoMoreWords();
}

void TfrmMain::edWordReturnPressed()
{
    // After the end there is no word to replace: Return goes on as Next does.
    if (Search.CurEntry() == nullptr)
        btNextClick();
    else
        btReplace->click();
}

void TfrmMain::btNextClick()
{
    if (Search.CurEntry() == nullptr && Checking) {
        AskToStartAgain();
        return;
    }
    if (!NextWord())
        ShowNoMoreWords();
}

void TfrmMain::btBackClick()
{
    History.GoBack();
    ShowSearchState();
    ShowWord();
    UpdateStepButtons();
}

void TfrmMain::btIgnoreAllClick()
{
    Search.IgnoreAll(Search.LastWord());
    if (!NextWord())
        ShowNoMoreWords();
}

void TfrmMain::UndoClick()
{
    QString word;
    const TUndoKind kind = History.LastStep(&word);
    if (kind == ukNone) {
        ShowStatus(_("Nothing to undo"), false);
        return;
    }
    History.Undo([this](const QString &added) {
        SpellCheck->RemoveDictWord(added);
        Search.ForgetCheckedWords();
        SaveUserDictionary();
    });
    UpdateChanged();
    SetNotice(kind == ukAddWord ? Format(_("\"%s\" taken out of your word list"), word)
                                : Format(_("Replacement of \"%s\" undone"), word),
              false);
    ShowSearchState();
    ShowWord();
    UpdateStepButtons();
}

void TfrmMain::btGetSuggestionClick()
{
    SuggList.clear();
    SpellCheck->GetSuggestions(edWord->text(), &SuggList);
    // The engine puts its best suggestion first.
    Dialogs().ShowChoiceList(edWord, SuggList, 0, Guarded(&TfrmMain::SuggestionSelected));
}

void TfrmMain::SuggestionSelected(int AIndex)
{
    if (AIndex >= 0 && AIndex < SuggList.size())
        edWord->setText(SuggList[AIndex]);
}

bool TfrmMain::ReplaceWord(const QString &newText)
{
    TPoEntry *entry = Search.CurEntry();
    if (entry == nullptr)
        return false;
    const QString found = Search.LastWord();
    const QString before = entry->MsgStr;
    History.Replace(newText);
    meTrans->setPlainText(DisplayText(entry->MsgStr));
    UpdateChanged();
    LearnReplacement(found, newText,
                     entry->MsgStr == before
                         ? QString()
                         : Format(_("\"%s\" replaced by \"%s\""), found, newText));
    return true;
}

void TfrmMain::ReplaceAllWord(const QString &newText)
{
    TPoEntry *entry = Search.CurEntry();
    if (entry == nullptr)
        return;
    const QString found = Search.LastWord();
    qsizetype entries = 0;
    const qsizetype count = History.ReplaceAll(*PoList, newText, entries);
    meTrans->setPlainText(DisplayText(entry->MsgStr));
    UpdateChanged();
    LearnReplacement(found, newText,
                     Format(NGettext("%u occurrence of \"%s\" replaced by \"%s\"",
                                     "%u occurrences of \"%s\" replaced by \"%s\"",
                                     (unsigned long)count),
                            count, found, newText));
    if (!NextWord())
        ShowNoMoreWords();
}

void TfrmMain::LearnReplacement(const QString &found, const QString &newText,
                                const QString &done)
{
    // A replacement the dictionary does not know goes into the personal list when it is a
    // word (a replacement by two words or by markup is not); the word found, left as it was,
    // is no replacement.
    const QString word = Trim(newText);
    if (newText != found && Search.IsWord(word) && Search.IsMisspelled(word) &&
        !SpellCheck->UserDict().Contains(word)) {
        AddPersonalWord(word);
        History.WordAdded(word);
        // The news a user would miss; the replacement stands in the translation.
        SetNotice(Format(_("\"%s\" added to your word list"), word), true);
        return;
    }
    SetNotice(done, !done.isEmpty());
}

void TfrmMain::AddPersonalWord(const QString &word)
{
    SpellCheck->AddDictWord(word);
    Search.ForgetCheckedWords();
    SaveUserDictionary();
}

// Written at once, so that no word is lost however the program ends; the list as it is in
// memory serves this session also when it cannot be written.
void TfrmMain::SaveUserDictionary()
{
    try {
        SpellCheck->SaveUserDictionary();
    } catch (const EUserError &error) {
        ErrorDialog(error.message());
    }
}

bool TfrmMain::StartCheck(bool loaded)
{
    bool ok = false;
    if (loaded && !SpellCheck->Active()) {
        // Without an engine every word would pass: never report a clean catalogue then.
        ShowStatus(_("No dictionary is active: choose a dictionary file."), true);
        loaded = false;
    }
    if (!loaded) {
        meTrans->clear();
        edSource->clear();
        edWord->clear();
    } else {
        ok = Search.StartCheck(*PoList);
        ShowSearchState();
        if (ok)
            ShowWord();
    }
    Checking = loaded && ok;
    EnableSearchButtons(Checking);
    if (loaded && !ok)
        InfoDialogAt(BottomLeftOnScreen(bbTranslation), _("No misspelled words found!"));
    return ok;
}

bool TfrmMain::NextWord()
{
    History.Leaving();
    const bool ok = Search.NextWord();
    ShowSearchState();
    ShowWord();
    UpdateStepButtons();
    return ok;
}

void TfrmMain::ShowNoMoreWords()
{
    InfoDialogAt(BottomLeftOnScreen(edWord), _("No more words found!"));
}

void TfrmMain::AskToStartAgain()
{
    if (ConfirmDialogAt(BottomLeftOnScreen(edWord),
                        _("The check has reached the end of the catalogue. Start again from "
                          "the top?"),
                        dbYes))
        StartCheck(true);
}

void TfrmMain::ShowWord()
{
    if (Search.CurEntry() == nullptr) {
        edWord->clear();
        return;
    }
    edWord->setText(Search.LastWord());
    QTextCursor cursor(meTrans->document());
    cursor.setPosition(int(Search.WordStart()));
    cursor.setPosition(int(Search.WordStart() + Search.WordLength()), QTextCursor::KeepAnchor);
    meTrans->setTextCursor(cursor);
    meTrans->ensureCursorVisible();
}

void TfrmMain::SetNotice(const QString &text, bool withUndo, bool isWarning)
{
    Notice = text;
    NoticeWithUndo = withUndo;
    NoticeIsWarning = isWarning;
}

// Displays the entry the search showed last, with its line and how far into the catalogue it
// is, after the notice of the step that led there.
void TfrmMain::ShowSearchState()
{
    const TPoEntry *entry = Search.TakeShownEntry();
    QString status;
    if (entry != nullptr) {
        meTrans->setPlainText(DisplayText(entry->MsgStr));
        edSource->setText(SourceLine(*entry));
        edSource->setCursorPosition(0);
        status = _("Line number: ") + QString::number(entry->IdLine) + QStringLiteral(" (") +
                 QString::number(Search.EntryPercent()) + QStringLiteral("%)");
    }
    // The news first: a long status is shortened in its middle.
    if (!Notice.isEmpty())
        status = status.isEmpty() ? Notice : Notice + QStringLiteral(" \u2013 ") + status;
    if (!status.isEmpty())
        ShowStatus(status, NoticeIsWarning, NoticeWithUndo && History.CanUndo(), {},
                   Notice.isEmpty() ? Qt::ElideMiddle : Qt::ElideRight);
    SetNotice(QString(), false);
}

void TfrmMain::EnableSearchButtons(bool enabled)
{
    for (QPushButton *button : {btAdd, btReplace, btNext, btIgnoreAll, btGetSuggestion})
        button->setEnabled(enabled);
    UpdateStepButtons();
}

void TfrmMain::UpdateStepButtons()
{
    const bool atWord = Checking && Search.CurEntry() != nullptr;
    for (QPushButton *button : {btAdd, btReplace, btIgnoreAll, btGetSuggestion})
        button->setEnabled(atWord);
    btBack->setEnabled(Checking && History.CanGoBack());
}

void TfrmMain::UpdateChanged()
{
    Changed = History.CatalogueState() != SavedState;
    bbSave->setEnabled(Changed);
}
