#pragma once

#include "CatalogueReplace.h"
#include "MisspellingSearch.h"

#include <functional>
#include <vector>

/// The kinds of steps that Undo takes back.
enum TUndoKind { ukNone, ukReplace, ukReplaceAll, ukAddWord };

/// The user's way through a check: the stops passed, so that Back can return to them, and the
/// replacements and the words added, so that Undo can take back the last of them and return to
/// where it was done. Works on a search and the catalogue it walks: Clear both before a
/// catalogue is loaded.
class TCheckHistory
{
public:
    explicit TCheckHistory(TMisspellingSearch &search) : FSearch(search) {}

    /// Forgets every stop and step.
    void Clear();

    /// Notes the stop the search stands at, before it moves on; nothing without a current entry.
    void Leaving();
    bool CanGoBack() const { return !FStops.empty(); }
    /// Returns the search to the stop noted last and forgets that stop; false when none is noted
    /// or the search finds no word there any more (TMisspellingSearch::ReturnTo).
    bool GoBack();

    /// Replaces the word shown by newText (TMisspellingSearch::ReplaceWord) as a step of its
    /// own; false without a current entry.
    bool Replace(const QString &newText);
    /// Replaces the word shown and every whole-word occurrence of its spelling in the
    /// translations of list, the catalogue walked, as one step. Returns the number of
    /// occurrences replaced and sets entries to the number of entries changed.
    qsizetype ReplaceAll(TPoEntryList &list, const QString &newText, qsizetype &entries);
    /// Notes that word went into the personal list at the current stop.
    void WordAdded(const QString &word);

    bool CanUndo() const { return !FSteps.empty(); }
    /// What Undo would take back, and the word of that step: the word replaced, or the word
    /// added.
    TUndoKind LastStep(QString *word = nullptr) const;
    /// Takes back the last step and returns the search to the stop where it was done: the
    /// translations it changed get their texts back, and a word it added is handed to
    /// forgetWord, which takes it out of the personal list, before the search returns. The
    /// kind undone, or ukNone when there is nothing to undo.
    TUndoKind Undo(const std::function<void(const QString &word)> &forgetWord);

    /// Names the catalogue's state of changes: every replacement gives a new value, and
    /// undoing it gives back the value before (0 when no replacement is left).
    quint64 CatalogueState() const;

private:
    struct TStep {
        TUndoKind Kind = ukNone;
        TSearchStop Stop;
        QList<TTranslationChange> Changes;
        QString Word;
        /// How many stops were noted when the step was done.
        std::size_t StopsBefore = 0;
        quint64 State = 0;
    };

    /// A new step at the current stop; a replacement gets a new state.
    TStep &AddStep(TUndoKind kind, const QString &word);
    /// Leaves out the changes that changed nothing; drops the step when none is left.
    void KeepRealChanges();

    TMisspellingSearch &FSearch;
    std::vector<TSearchStop> FStops;
    std::vector<TStep> FSteps;
    quint64 FLastState = 0;
};
