#include "MisspellingSearch.h"

#include "WordText.h"

#include <PoEntryList.h>
#include <TextHelpers.h>
#include <algorithm>
#include <cmath>
#include <utility>

namespace
{

// Spaces and control characters, trimmed off both ends of a word first.
const QString Blanks = [] {
    QString blanks;
    for (char16_t c = 0; c <= 32; ++c)
        blanks.append(QChar(c));
    return blanks;
}();
const QStringView LeadingPunctuation = u"([{<.:- \"'";
const QStringView TrailingPunctuation = u",.?!:;-)]}> \"'";

// Decimal, or hexadecimal written with "$" or "0x", within 32 bits.
bool IsInteger(QStringView word)
{
    bool ok = false;
    (void)word.toInt(&ok, 10);
    if (ok)
        return true;
    QStringView digits = word;
    if (digits.startsWith(u'+') || digits.startsWith(u'-'))
        digits = digits.sliced(1);
    if (digits.startsWith(u'$'))
        digits = digits.sliced(1);
    else if (digits.startsWith(u"0x", Qt::CaseInsensitive))
        digits = digits.sliced(2);
    else
        return false;
    if (digits.isEmpty() || digits.size() > 8 || !digits.front().isLetterOrNumber())
        return false;
    (void)digits.toUInt(&ok, 16);
    return ok;
}

// Every number has a digit, or is hexadecimal with "$"; most words are ruled out quickly.
bool MayBeNumber(QStringView word)
{
    for (QChar c : word) {
        if (c.isDigit() || c == u'$')
            return true;
    }
    return false;
}

bool IsFloat(QStringView word, const QLocale &format)
{
    bool ok = false;
    const double value = format.toDouble(word, &ok);
    // "nan" and "inf" are words, not numbers.
    return ok && std::isfinite(value);
}

// The system locale asks the system for every number it reads; a locale of the same name
// reads the same numbers from Qt's own tables.
QLocale WithoutGroupSeparators(const QLocale &user)
{
    QLocale locale(user.name());
    locale.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    return locale;
}

bool IsNumber(QStringView word, const QLocale &userFormat, const QLocale &enu)
{
    return MayBeNumber(word) &&
           (IsInteger(word) || IsFloat(word, userFormat) || IsFloat(word, enu));
}

// The plain walk's word that starts at text[start]: the text up to the next blank or
// hyphen, trimmed. end is the index of that separator.
struct TPlainWord {
    QStringView Word;
    qsizetype End;
};

TPlainWord CutPlainWord(QStringView text, qsizetype start)
{
    qsizetype end = start;
    while (end < text.size() && text[end] != u' ' && text[end] != u'-')
        ++end;
    QStringView word = text.sliced(start, end - start);
    word = TrimRightChars(TrimLeftChars(word, Blanks), Blanks);
    return {TrimRightChars(TrimLeftChars(word, LeadingPunctuation), TrailingPunctuation), end};
}

// The replacement of a word that holds an accelerator mark ("Spei&chern") keeps the mark at its
// place, unless it brings a mark of its own or deletes the word.
QString WithAcceleratorOf(QStringView shown, const QString &replacement)
{
    const qsizetype mark = shown.indexOf(u'&');
    if (mark < 0 || shown.count(u'&') != 1 || replacement.isEmpty() || replacement.contains(u'&'))
        return replacement;
    QString marked = replacement;
    marked.insert(std::min(mark, marked.size() - 1), u'&');
    return marked;
}

} // namespace

QString WordRulesName(TWordRules rules)
{
    return rules == wrPlain ? QStringLiteral("plain") : QStringLiteral("program");
}

bool ReadWordRules(const QString &name, TWordRules &rules)
{
    for (TWordRules candidate : {wrProgram, wrPlain}) {
        if (name.compare(WordRulesName(candidate), Qt::CaseInsensitive) == 0) {
            rules = candidate;
            return true;
        }
    }
    if (!name.isEmpty())
        return false;
    rules = wrProgram;
    return true;
}

TMisspellingSearch::TMisspellingSearch(TCheckWordFunc checkWord, const QLocale &userLocale)
    : FCheckWord(std::move(checkWord)), FUserFormat(WithoutGroupSeparators(userLocale)),
      FsEnu(WithoutGroupSeparators(QLocale::c()))
{
}

void TMisspellingSearch::Forget()
{
    FPoList = nullptr;
    FCurEntry = nullptr;
    FLastEntry = nullptr;
    FShownEntry = nullptr;
    FTransStr.clear();
    FWordPos = 0;
    FCandidates.clear();
    FNextCandidate = 0;
    FFileOrder.clear();
}

void TMisspellingSearch::IgnoreAll(const QString &word)
{
    FIgnoredWords.insert(word);
}

void TMisspellingSearch::ForgetCheckedWords()
{
    FCheckedWords.clear();
}

bool TMisspellingSearch::StartCheck(TPoEntryList &list)
{
    Forget();
    FPoList = &list;
    FEntryCnt = 0;
    if (FWalkOrder == woFile) {
        // The stored entries as they are: putting them into key order first would cost a sort
        // by search key that the sort by position undoes.
        FFileOrder = list.Entries();
        std::stable_sort(
            FFileOrder.begin(), FFileOrder.end(),
            [](const TPoEntry *a, const TPoEntry *b) { return a->IdEntry < b->IdEntry; });
    }
    FCurEntry = FirstInWalk();
    bool ok = FCurEntry != nullptr;
    if (ok && !IsWalked(*FCurEntry))
        ok = NextEntry();
    if (ok) {
        ShowEntry(FCurEntry);
        ok = NextWord();
    }
    return ok;
}

bool TMisspellingSearch::IsCheckable(const TPoEntry &entry)
{
    return !entry.MsgId.isEmpty() && !entry.MsgStr.isEmpty() &&
           entry.MsgId.compare(entry.MsgStr, Qt::CaseInsensitive) != 0;
}

bool TMisspellingSearch::IsWalked(const TPoEntry &entry) const
{
    if (FWalkSources)
        return !entry.MsgId.isEmpty() && !entry.IsObsolete();
    return IsCheckable(entry) && !(FSkipFuzzy && entry.Fuzzy);
}

TPoEntry *TMisspellingSearch::FirstInWalk()
{
    if (FWalkOrder == woKey)
        return FPoList->FindFirst();
    FFileOrderPos = 0;
    return FFileOrder.empty() ? nullptr : FFileOrder.front();
}

TPoEntry *TMisspellingSearch::NextInWalk(const TPoEntry *entry)
{
    if (FWalkOrder == woKey)
        return FPoList->FindNext(entry);
    return ++FFileOrderPos < FFileOrder.size() ? FFileOrder[FFileOrderPos] : nullptr;
}

void TMisspellingSearch::ShowEntry(TPoEntry *entry)
{
    FShownEntry = entry;
    TakeText(FWalkSources ? entry->MsgId : entry->MsgStr);
    FWordPos = 1;
    TakeCandidates(0);
}

// The words of the scan text under the program rules from the index from on: the words that
// begin there or later, and the parts of a word that begins before it.
void TMisspellingSearch::TakeCandidates(qsizetype from)
{
    FCandidates.clear();
    FNextCandidate = 0;
    if (FWordRules != wrProgram || FCurEntry == nullptr)
        return;
    // From the start every word is taken: the list is filled in place and keeps its room.
    if (from == 0) {
        AppendProgramWords(FTransStr, FCurEntry->MsgId, FSkipSourceWords && !FWalkSources,
                           FCandidates);
        return;
    }
    for (TWordCandidate &candidate :
         ProgramWords(FTransStr, FCurEntry->MsgId, FSkipSourceWords && !FWalkSources)) {
        if (candidate.Start >= from) {
            FCandidates.append(std::move(candidate));
            continue;
        }
        for (const TWordCandidate &part : std::as_const(candidate.Parts)) {
            if (part.Start >= from)
                FCandidates.append(part);
        }
    }
}

void TMisspellingSearch::TakeText(const QString &msgStr)
{
    // Most texts need neither trimming nor a changed character and are shared, not copied.
    // A view of a null string has no characters to point into; constData() always has.
    const QStringView text(msgStr.constData(), msgStr.size());
    const QStringView trimmed = TrimmedView(text);
    FTrimOffset = trimmed.data() - text.data();
    FTransStr = trimmed.size() == msgStr.size() ? msgStr : trimmed.toString();
    // Plural forms are joined by NUL characters; they are separate texts, not one word. A text
    // without either is not copied.
    FTransStr.replace(u'\n', u' ');
    FTransStr.replace(QChar(0), u' ');
}

bool TMisspellingSearch::NextEntry()
{
    if (FCurEntry == nullptr) {
        // Past the end: the last entry is displayed again, and the scan stays at its end.
        FShownEntry = FLastEntry;
        return false;
    }
    do {
        FLastEntry = FCurEntry;
        FCurEntry = NextInWalk(FCurEntry);
        if (FCurEntry != nullptr)
            ++FEntryCnt;
    } while (FCurEntry != nullptr && !IsWalked(*FCurEntry));
    if (FCurEntry == nullptr) {
        FShownEntry = FLastEntry;
        return false;
    }
    ShowEntry(FCurEntry);
    return true;
}

bool TMisspellingSearch::IsMisspelled(const QString &word) const
{
    auto known = FCheckedWords.find(QStringView(word));
    if (known == FCheckedWords.end()) {
        const bool misspelled = !IsNumber(word, FUserFormat, FsEnu) && !FCheckWord(word);
        known = FCheckedWords.emplace(word, misspelled).first;
    }
    return known->second;
}

bool TMisspellingSearch::IsWord(const QString &text) const
{
    const QString word = Trim(text);
    if (word.size() < 2 || word.front() == u'%' || IsNumber(word, FUserFormat, FsEnu))
        return false;
    if (FWordRules == wrPlain) {
        const TPlainWord plain = CutPlainWord(word, 0);
        return plain.End == word.size() && plain.Word.size() == word.size() && !word.contains(u'&');
    }
    // Letters, and hyphens, apostrophes and dots between them: not markup that the walk
    // leaves in a word ("b>Datei</b", which it reports so that it gets mended).
    const bool letters = std::all_of(word.cbegin(), word.cend(), [](QChar c) {
        return c.isLetter() || c.isMark() || QStringView(u"-'.\u2019\u2010\u2011").contains(c);
    });
    const QList<TWordCandidate> words = ProgramWords(word, {}, false);
    return letters && words.size() == 1 && words.front().WordIn(word) == word;
}

// The words the search passes without asking the dictionary.
bool TMisspellingSearch::IsPassed(const QString &word) const
{
    return word.size() < 2 || word.front() == u'%' ||
           (!FIgnoredWords.isEmpty() && FIgnoredWords.contains(word));
}

bool TMisspellingSearch::IsSkipped(const QString &word) const
{
    return IsPassed(word) || !IsMisspelled(word);
}

bool TMisspellingSearch::HasMoreWords() const
{
    if (FWordRules == wrProgram)
        return FNextCandidate < FCandidates.size();
    // WordPos is 0 before anything was shown.
    return FWordPos > 0 && FTransStr.size() >= FWordPos;
}

void TMisspellingSearch::CutWord()
{
    const TPlainWord plain = CutPlainWord(FTransStr, FWordPos - 1);
    FWordStart = FTrimOffset + (plain.Word.data() - FTransStr.constData());
    FWordLength = plain.Word.size();
    FLastWord = plain.Word.toString();
    if (FLastWord.contains(u'&'))
        FLastWord.remove(u'&');
    // End is the 0-based index of the separator; the next word starts after it.
    FWordPos = int(plain.End) + 2;
}

// Takes the next word of the shown entry; true when the search stops at it. A compound word
// that the dictionary rejects is followed by its parts.
bool TMisspellingSearch::TakeCandidate()
{
    const TWordCandidate &candidate = std::as_const(FCandidates)[FNextCandidate++];
    FWordStart = FTrimOffset + candidate.Start;
    FWordLength = candidate.Length;
    // Most words were met before: the cache's copy and verdict serve, found by one lookup.
    const QStringView word = candidate.WordIn(FTransStr);
    const auto checked = FCheckedWords.find(word);
    const bool seen = checked != FCheckedWords.cend();
    FLastWord = seen ? checked->first : word.toString();
    if (IsPassed(FLastWord) || !(seen ? checked->second : IsMisspelled(FLastWord)))
        return false;
    // "bzw" is not a word, "bzw." is.
    if (candidate.FullStop && !IsMisspelled(FLastWord + u'.'))
        return false;
    if (candidate.Parts.isEmpty())
        return true;
    // The insertion moves the candidate: its parts are taken first.
    const QList<TWordCandidate> parts = candidate.Parts;
    for (qsizetype i = 0; i < parts.size(); ++i)
        FCandidates.insert(FNextCandidate + i, parts[i]);
    return false;
}

bool TMisspellingSearch::NextWord()
{
    for (;;) {
        if (!HasMoreWords() && !NextEntry())
            return false;
        if (FWordRules == wrPlain) {
            CutWord();
            if (!IsSkipped(FLastWord))
                return true;
        } else if (HasMoreWords() && TakeCandidate()) {
            // An entry without words under the program rules has nothing to take.
            return true;
        }
    }
}

int TMisspellingSearch::WordColumn() const
{
    const qsizetype start = std::clamp<qsizetype>(FWordStart - FTrimOffset, 0, FTransStr.size());
    const QStringView before = QStringView(FTransStr).first(start);
    qsizetype characters = before.size();
    for (QChar c : before)
        characters -= c.isLowSurrogate();
    return int(FTrimOffset + characters) + 1;
}

bool TMisspellingSearch::RecheckEntry()
{
    if (FCurEntry == nullptr)
        return false;
    ShowEntry(FCurEntry);
    return NextWord();
}

void TMisspellingSearch::GoOnAt(qsizetype end)
{
    TakeText(FCurEntry->MsgStr);
    const qsizetype from = std::clamp<qsizetype>(end - FTrimOffset, 0, FTransStr.size());
    FWordPos = int(from + 1);
    TakeCandidates(from);
}

bool TMisspellingSearch::ReplaceWord(const QString &newText)
{
    if (FCurEntry == nullptr)
        return false;
    QString &msgStr = FCurEntry->MsgStr;
    const qsizetype start = std::min(FWordStart, msgStr.size());
    const qsizetype length = std::min(FWordLength, msgStr.size() - start);
    const QString replacement = WithAcceleratorOf(QStringView(msgStr).sliced(start, length), newText);
    msgStr.replace(start, length, replacement);
    FLastWord = QString(replacement).remove(u'&');
    FWordStart = start;
    FWordLength = replacement.size();
    GoOnAt(start + replacement.size());
    return true;
}

qsizetype TMisspellingSearch::ReplaceWordInEntry(const QString &newText)
{
    if (FCurEntry == nullptr)
        return 0;
    // The text before the word shown and the text after it are replaced apart, so that the
    // word shown keeps its place for ReplaceWord.
    QString &msgStr = FCurEntry->MsgStr;
    const qsizetype start = std::min(FWordStart, msgStr.size());
    const qsizetype end = start + std::min(FWordLength, msgStr.size() - start);
    QString before = msgStr.first(start);
    QString after = msgStr.sliced(end);
    const qsizetype others = ReplaceWholeWord(before, FLastWord, newText, rcExact) +
                             ReplaceWholeWord(after, FLastWord, newText, rcExact);
    msgStr = before + msgStr.sliced(start, end - start) + after;
    FWordStart = before.size();
    ReplaceWord(newText);
    return others + 1;
}

TSearchStop TMisspellingSearch::Stop() const
{
    TSearchStop stop;
    stop.FEntry = FCurEntry;
    stop.FLastEntry = FLastEntry;
    stop.FEntryCnt = FEntryCnt;
    stop.FFileOrderPos = FFileOrderPos;
    if (FCurEntry != nullptr)
        stop.FMsgStr = FCurEntry->MsgStr;
    stop.FWord = FLastWord;
    stop.FWordStart = FWordStart;
    stop.FWordLength = FWordLength;
    return stop;
}

bool TMisspellingSearch::ReturnTo(const TSearchStop &stop)
{
    if (stop.FEntry == nullptr || FPoList == nullptr)
        return false;
    FCurEntry = stop.FEntry;
    FLastEntry = stop.FLastEntry;
    FEntryCnt = stop.FEntryCnt;
    FFileOrderPos = stop.FFileOrderPos;
    FShownEntry = FCurEntry;
    const QStringView now(FCurEntry->MsgStr);
    const QStringView then(stop.FMsgStr);
    const qsizetype end = stop.FWordStart + stop.FWordLength;
    if (end <= now.size() && end <= then.size() && now.first(end) == then.first(end)) {
        FLastWord = stop.FWord;
        FWordStart = stop.FWordStart;
        FWordLength = stop.FWordLength;
        GoOnAt(end);
        return true;
    }
    GoOnAt(0);
    return NextWord();
}

TPoEntry *TMisspellingSearch::TakeShownEntry()
{
    return std::exchange(FShownEntry, nullptr);
}

int TMisspellingSearch::EntryPercent() const
{
    const qint64 total = FPoList ? FPoList->TotalEntries() : 0;
    if (total <= 0)
        return 100;
    // Rounded to the nearest integer, halves to the even neighbour.
    const qint64 scaled = qint64(FEntryCnt) * 100;
    qint64 percent = scaled / total;
    const qint64 twiceRest = 2 * (scaled % total);
    if (twiceRest > total || (twiceRest == total && percent % 2 == 1))
        ++percent;
    return int(percent);
}
