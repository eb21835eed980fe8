#pragma once

#include "ProgramWords.h"

#include <QLocale>
#include <QSet>
#include <QString>
#include <functional>
#include <unordered_map>
#include <vector>

class TPoEntry;
class TPoEntryList;

/// Answers whether the dictionary accepts a word.
using TCheckWordFunc = std::function<bool(const QString &word)>;

/// Hashes a word by its characters, so that a QString key is found by any view of them.
struct TWordHash {
    using is_transparent = void;
    // Not noexcept: so the standard library's table keeps each word's hash beside it and
    // compares the characters of a word only when the hashes match.
    std::size_t operator()(QStringView word) const
    {
        // FNV-1a: words are short, and a general hash costs more than the rest of a lookup.
        std::size_t hash = 14695981039346656037u;
        for (QChar c : word)
            hash = (hash ^ c.unicode()) * 1099511628211u;
        return hash;
    }
};

/// How a translation is cut into words: wrProgram knows placeholders, markup, accelerator
/// marks and names from program code (ProgramWords); wrPlain cuts at blanks and hyphens only.
enum TWordRules { wrProgram, wrPlain };

/// The name of the rules in settings and on the command line: "program" or "plain".
QString WordRulesName(TWordRules rules);
/// Reads a name of WordRulesName, in any letter case; an empty name means wrProgram. False,
/// and rules unchanged, for any other name.
bool ReadWordRules(const QString &name, TWordRules &rules);

/// The order in which the search visits the entries.
enum TWalkOrder {
    /// The order of the entries in their file.
    woFile,
    /// The catalogue's iteration order (by search key).
    woKey,
};

/// Where a search stood at a word: enough to return there later (TMisspellingSearch::ReturnTo).
class TSearchStop
{
public:
    TPoEntry *Entry() const { return FEntry; }
    const QString &Word() const { return FWord; }
    /// Where the word stands in the entry's MsgStr, 0-based.
    qsizetype WordStart() const { return FWordStart; }

private:
    friend class TMisspellingSearch;
    TPoEntry *FEntry = nullptr;
    TPoEntry *FLastEntry = nullptr;
    int FEntryCnt = 0;
    std::size_t FFileOrderPos = 0;
    /// The translation as it was at the stop.
    QString FMsgStr;
    QString FWord;
    qsizetype FWordStart = 0;
    qsizetype FWordLength = 0;
};

/// Walks the translations of a catalogue entry by entry and word by word and stops at each
/// word that is not a number, not a placeholder, longer than one character, not ignored and
/// rejected by the dictionary. The walk follows the catalogue's iteration order unless told
/// otherwise. Only ReplaceWord and ReplaceWordInEntry change the catalogue: the current entry's
/// translation, in which the scan then goes on after the replaced word. The dictionary is asked about each distinct
/// word once; call ForgetCheckedWords when its answers change.
class TMisspellingSearch
{
public:
    explicit TMisspellingSearch(TCheckWordFunc checkWord,
                                const QLocale &userLocale = QLocale::system());

    /// Forgets the entries of the catalogue; call it before the catalogue is loaded anew.
    void Forget();

    /// The rules of the next entry shown; wrProgram by default.
    void SetWordRules(TWordRules rules) { FWordRules = rules; }
    TWordRules WordRules() const { return FWordRules; }
    /// With wrProgram, leave out words that stand in the entry's msgid as they are (default).
    void SetSkipSourceWords(bool skip) { FSkipSourceWords = skip; }
    bool SkipSourceWords() const { return FSkipSourceWords; }
    /// Skips the word for the rest of the search object's life.
    void IgnoreAll(const QString &word);
    /// Forgets the dictionary's answers: after a word was added or another dictionary chosen.
    void ForgetCheckedWords();
    /// Leaves out fuzzy entries (walks started from now on); they are walked by default.
    void SetSkipFuzzy(bool skip) { FSkipFuzzy = skip; }
    /// Walks the source texts (msgid) of all entries in place of the translations; the
    /// words of a source text are never left out for standing in it.
    void SetWalkSources(bool sources) { FWalkSources = sources; }
    bool WalkSources() const { return FWalkSources; }
    /// The order of the walks started from now on; woKey unless set.
    void SetWalkOrder(TWalkOrder order) { FWalkOrder = order; }
    TWalkOrder WalkOrder() const { return FWalkOrder; }

    /// Starts at the first entry of list and finds the first misspelled word.
    bool StartCheck(TPoEntryList &list);
    /// Finds the next misspelled word; false at the end of the catalogue.
    bool NextWord();
    /// Scans the current entry again from its start (after the dictionary changed) and finds
    /// the next misspelled word from there; false, and nothing done, without a current entry.
    bool RecheckEntry();

    static bool IsCheckable(const TPoEntry &entry);
    /// Whether the walk visits the entry: IsCheckable, and the filters set.
    bool IsWalked(const TPoEntry &entry) const;
    bool IsMisspelled(const QString &word) const;
    /// True when text, trimmed, is one word under the current rules, as the walk would ask the
    /// dictionary about it: "b>Datei</b" is one under wrPlain only, "E-Mail" under wrProgram.
    bool IsWord(const QString &text) const;

    /// Replaces the word shown, where it stands in the current entry's translation, by newText;
    /// an accelerator mark inside the word stays at its place. The replacement becomes the word
    /// shown, and the scan goes on after it. False, and nothing changed, without a current
    /// entry.
    bool ReplaceWord(const QString &newText);
    /// The same, and every other whole-word occurrence of LastWord in the entry's translation,
    /// in its letter case as written, is replaced as well. Returns the number of occurrences
    /// replaced, the shown one included; 0 without a current entry.
    qsizetype ReplaceWordInEntry(const QString &newText);

    /// The word the search stands at; meaningful while there is a current entry.
    TSearchStop Stop() const;
    /// Returns to a stop of the catalogue being walked: the stop's entry is shown and its word
    /// is the word shown again, whether the dictionary knows it now or not. When the entry's
    /// translation has changed at or before the word since, its scan starts again at its
    /// beginning and goes on to the next misspelled word (in later entries too); false when
    /// there is none.
    bool ReturnTo(const TSearchStop &stop);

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
    /// Where LastWord stands in the current entry's MsgStr (MsgId when walking sources):
    /// 0-based start and length (the
    /// length counts an accelerator mark that LastWord leaves out).
    qsizetype WordStart() const { return FWordStart; }
    qsizetype WordLength() const { return FWordLength; }
    /// 1-based column of LastWord in the current entry's MsgStr, in characters.
    int WordColumn() const;
    /// Position of the current entry in the iteration order, 0 for the first.
    int EntryCnt() const { return FEntryCnt; }

private:
    TPoEntry *FirstInWalk();
    TPoEntry *NextInWalk(const TPoEntry *entry);
    bool NextEntry();
    void ShowEntry(TPoEntry *entry);
    void TakeText(const QString &msgStr);
    bool IsPassed(const QString &word) const;
    bool IsSkipped(const QString &word) const;
    bool HasMoreWords() const;
    void CutWord();
    bool TakeCandidate();
    void TakeCandidates(qsizetype from);
    /// Takes the changed translation of the current entry; the scan goes on at the index end of
    /// its MsgStr.
    void GoOnAt(qsizetype end);

    TCheckWordFunc FCheckWord;
    QLocale FUserFormat;
    QLocale FsEnu;
    TPoEntryList *FPoList = nullptr;
    TPoEntry *FCurEntry = nullptr;
    TPoEntry *FLastEntry = nullptr;
    TPoEntry *FShownEntry = nullptr;
    QString FTransStr;
    /// How many characters at the start of MsgStr TransStr leaves out.
    qsizetype FTrimOffset = 0;
    int FWordPos = 0;
    QString FLastWord;
    qsizetype FWordStart = 0;
    qsizetype FWordLength = 0;
    int FEntryCnt = 0;
    TWalkOrder FWalkOrder = woKey;
    /// The entries in file order, for a walk in that order.
    std::vector<TPoEntry *> FFileOrder;
    std::size_t FFileOrderPos = 0;
    TWordRules FWordRules = wrProgram;
    bool FSkipSourceWords = true;
    bool FSkipFuzzy = false;
    bool FWalkSources = false;
    /// The words of the shown entry under wrProgram, and the next to take.
    QList<TWordCandidate> FCandidates;
    qsizetype FNextCandidate = 0;
    QSet<QString> FIgnoredWords;
    /// Whether each word met is misspelled; numbers are not.
    mutable std::unordered_map<QString, bool, TWordHash, std::equal_to<>> FCheckedWords;
};
