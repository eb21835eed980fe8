#pragma once

#include <QLocale>
#include <QString>
#include <functional>

class TPoEntry;
class TPoEntryList;

/// Answers whether the dictionary accepts a word.
using TCheckWordFunc = std::function<bool(const QString &word)>;

/// Walks the translations of a catalogue entry by entry and word by word and stops at each
/// word that is not a number, not a placeholder, longer than one character and rejected by
/// the dictionary. The walk follows the catalogue's iteration order. It never changes the
/// catalogue; ReplaceWord changes the current entry's translation, while the scan goes on in
/// the copy it took when the entry was shown.
class TMisspellingSearch
{
public:
    explicit TMisspellingSearch(TCheckWordFunc checkWord,
                                const QLocale &userLocale = QLocale::system());

    /// Forgets the entries of the catalogue; call it before the catalogue is loaded anew.
    void Forget();

    /// Starts at the first entry of list and finds the first misspelled word.
    bool StartCheck(TPoEntryList &list);
    /// Finds the next misspelled word; false at the end of the catalogue.
    bool NextWord();

    static bool IsCheckable(const TPoEntry &entry);
    bool IsMisspelled(const QString &word) const;

    /// Replaces the whole-word occurrences of LastWord in the current entry's translation by
    /// newText (ignoring letter case). False, and nothing changed, without a current entry.
    bool ReplaceWord(const QString &newText);

    /// The entry shown since the last call, which the window displays, or nullptr.
    TPoEntry *TakeShownEntry();
    /// How far into the catalogue the shown entry is, in percent.
    int EntryPercent() const;

    TPoEntry *CurEntry() const { return FCurEntry; }
    TPoEntry *LastEntry() const { return FLastEntry; }
    const QString &TransStr() const { return FTransStr; }
    /// 1-based position in TransStr where the next word starts.
    int WordPos() const { return FWordPos; }
    const QString &LastWord() const { return FLastWord; }
    /// Position of the current entry in the iteration order, 0 for the first.
    int EntryCnt() const { return FEntryCnt; }

private:
    bool NextEntry();
    void ShowEntry(TPoEntry *entry);
    bool IsSkipped(const QString &word) const;
    void CutWord();

    TCheckWordFunc FCheckWord;
    QLocale FUserFormat;
    QLocale FsEnu;
    TPoEntryList *FPoList = nullptr;
    TPoEntry *FCurEntry = nullptr;
    TPoEntry *FLastEntry = nullptr;
    TPoEntry *FShownEntry = nullptr;
    QString FTransStr;
    int FWordPos = 0;
    QString FLastWord;
    int FEntryCnt = 0;
};
