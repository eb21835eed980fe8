/*
 * Keeps two stacks over a TMisspellingSearch: FStops holds the stops that GoBack returns to, and
 * FSteps holds undoable replacements and added words. Each step saves the search stop, the
 * translations before the change and how many stops existed. From these, Undo restores the texts
 * in reverse, trims FStops to that count and returns the search there. Replacement steps get a
 * rising state number, which CatalogueState reports for the newest one left.
 */
#include "CheckHistory.h"

#include <PoEntry.h>
#include <algorithm>

void TCheckHistory::Clear()
{
    FStops.clear();
    FSteps.clear();
}

void TCheckHistory::Leaving()
{
    if (FSearch.CurEntry() != nullptr)
        FStops.push_back(FSearch.Stop());
}

bool TCheckHistory::GoBack()
{
    if (FStops.empty())
        return false;
    const TSearchStop stop = FStops.back();
    FStops.pop_back();
    return FSearch.ReturnTo(stop);
}

TCheckHistory::TStep &TCheckHistory::AddStep(TUndoKind kind, const QString &word)
{
    TStep &step = FSteps.emplace_back();
    step.Kind = kind;
    step.Stop = FSearch.Stop();
    step.Word = word;
    step.StopsBefore = FStops.size();
    // Adding a word leaves the catalogue as it was, so such a step gets no state number and
    // CatalogueState skips it.
    if (kind != ukAddWord)
        step.State = ++FLastState;
    return step;
}

void TCheckHistory::KeepRealChanges()
{
    QList<TTranslationChange> &changes = FSteps.back().Changes;
    // A change whose text equals its Before is dropped, so a replacement by identical text leaves
    // no step behind.
    changes.removeIf([](const TTranslationChange &change) {
        return change.Entry->MsgStr == change.Before;
    });
    if (changes.isEmpty())
        FSteps.pop_back();
}

bool TCheckHistory::Replace(const QString &newText)
{
    TPoEntry *entry = FSearch.CurEntry();
    if (entry == nullptr)
        return false;
    // The text before is recorded first, because ReplaceWord changes MsgStr in place.
    AddStep(ukReplace, FSearch.LastWord()).Changes.append({entry, entry->MsgStr});
    FSearch.ReplaceWord(newText);
    KeepRealChanges();
    return true;
}

qsizetype TCheckHistory::ReplaceAll(TPoEntryList &list, const QString &newText,
                                    qsizetype &entries)
{
    entries = 0;
    TPoEntry *entry = FSearch.CurEntry();
    if (entry == nullptr)
        return 0;
    const QString word = FSearch.LastWord();
    TStep &step = AddStep(ukReplaceAll, word);
    step.Changes.append({entry, entry->MsgStr});
    qsizetype count = FSearch.ReplaceWordInEntry(newText);
    // The current entry is passed as except, so it is not replaced twice and appears only once in
    // Changes.
    count += ReplaceInTranslations(list, word, newText, entry, step.Changes);
    KeepRealChanges();
    // KeepRealChanges may have dropped the step, so the count is taken only when the last step is
    // still a Replace All.
    entries = FSteps.empty() || FSteps.back().Kind != ukReplaceAll
                  ? 0
                  : FSteps.back().Changes.size();
    // When no entry was changed, the count is reported as 0 as well.
    return entries == 0 ? 0 : count;
}

void TCheckHistory::WordAdded(const QString &word)
{
    AddStep(ukAddWord, word);
}

TUndoKind TCheckHistory::LastStep(QString *word) const
{
    if (FSteps.empty())
        return ukNone;
    if (word != nullptr)
        *word = FSteps.back().Word;
    return FSteps.back().Kind;
}

TUndoKind TCheckHistory::Undo(const std::function<void(const QString &word)> &forgetWord)
{
    if (FSteps.empty())
        return ukNone;
    const TStep step = std::move(FSteps.back());
    FSteps.pop_back();
    // Changes are restored from last to first, so the earliest recorded text of an entry is the
    // one left in place.
    for (auto change = step.Changes.crbegin(); change != step.Changes.crend(); ++change)
        change->Entry->MsgStr = change->Before;
    if (step.Kind == ukAddWord && forgetWord)
        forgetWord(step.Word);
    // Stops noted after the step are dropped. std::min leaves FStops as it is when GoBack has
    // already shortened it below that count.
    FStops.resize(std::min(FStops.size(), step.StopsBefore));
    FSearch.ReturnTo(step.Stop);
    return step.Kind;
}

quint64 TCheckHistory::CatalogueState() const
{
    // Searches back from the newest step past word additions. After replacements numbered 1 and 2,
    // undoing 2 gives 1 and undoing both gives 0; FLastState never goes down, so a new replacement
    // then gets 3.
    const auto last = std::find_if(FSteps.crbegin(), FSteps.crend(),
                                   [](const TStep &step) { return step.Kind != ukAddWord; });
    return last == FSteps.crend() ? 0 : last->State;
}
