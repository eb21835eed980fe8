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

} // namespace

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
    FFileOrder.clear();
}

bool TMisspellingSearch::StartCheck(TPoEntryList &list)
{
    Forget();
    FPoList = &list;
    FEntryCnt = 0;
    if (FWalkOrder == woFile) {
        for (TPoEntry *entry = list.FindFirst(); entry != nullptr; entry = list.FindNext(entry))
            FFileOrder.push_back(entry);
        std::stable_sort(
            FFileOrder.begin(), FFileOrder.end(),
            [](const TPoEntry *a, const TPoEntry *b) { return a->IdEntry < b->IdEntry; });
    }
    FCurEntry = FirstInWalk();
    bool ok = FCurEntry != nullptr;
    if (ok && !IsCheckable(*FCurEntry))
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
    TakeText(entry->MsgStr);
    FWordPos = 1;
}

void TMisspellingSearch::TakeText(const QString &msgStr)
{
    FTransStr = msgStr;
    // Plural forms are joined by NUL characters; they are separate texts, not one word.
    for (QChar &c : FTransStr) {
        if (c == u'\n' || c == QChar(0))
            c = u' ';
    }
    const QStringView trimmed = TrimLeftChars(FTransStr, Blanks);
    FTrimOffset = FTransStr.size() - trimmed.size();
    FTransStr = Trim(FTransStr);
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
    } while (FCurEntry != nullptr && !IsCheckable(*FCurEntry));
    if (FCurEntry == nullptr) {
        FShownEntry = FLastEntry;
        return false;
    }
    ShowEntry(FCurEntry);
    return true;
}

bool TMisspellingSearch::IsMisspelled(const QString &word) const
{
    if (MayBeNumber(word) &&
        (IsInteger(word) || IsFloat(word, FUserFormat) || IsFloat(word, FsEnu)))
        return false;
    return !FCheckWord(word);
}

bool TMisspellingSearch::IsSkipped(const QString &word) const
{
    return word.size() < 2 || word.front() == u'%' || !IsMisspelled(word);
}

void TMisspellingSearch::CutWord()
{
    const qsizetype start = FWordPos - 1;
    qsizetype end = start;
    while (end < FTransStr.size() && FTransStr[end] != u' ' && FTransStr[end] != u'-')
        ++end;
    QStringView word = QStringView(FTransStr).sliced(start, end - start);
    word = TrimRightChars(TrimLeftChars(word, Blanks), Blanks);
    word = TrimRightChars(TrimLeftChars(word, LeadingPunctuation), TrailingPunctuation);
    FWordStart = FTrimOffset + (word.data() - FTransStr.constData());
    FWordLength = word.size();
    FLastWord = word.toString();
    if (FLastWord.contains(u'&'))
        FLastWord.remove(u'&');
    // end is the 0-based index of the separator; the next word starts after it.
    FWordPos = int(end) + 2;
}

bool TMisspellingSearch::NextWord()
{
    bool ok = true;
    do {
        // WordPos is 0 before anything was shown.
        ok = (FWordPos > 0 && FTransStr.size() >= FWordPos) || NextEntry();
        if (ok)
            CutWord();
    } while (ok && IsSkipped(FLastWord));
    return ok;
}

bool TMisspellingSearch::RecheckEntry()
{
    if (FCurEntry == nullptr)
        return false;
    ShowEntry(FCurEntry);
    return NextWord();
}

bool TMisspellingSearch::ReplaceWord(const QString &newText)
{
    if (FCurEntry == nullptr)
        return false;
    // The text up to the next word and the rest are replaced apart, so that the scan can go on
    // where the rest begins. The cut lies after a separator, so no occurrence spans it.
    QString &msgStr = FCurEntry->MsgStr;
    const qsizetype cut = std::min(FTrimOffset + FWordPos - 1, msgStr.size());
    QString scanned = msgStr.first(cut);
    QString rest = msgStr.sliced(cut);
    ReplaceWholeWord(scanned, FLastWord, newText);
    ReplaceWholeWord(rest, FLastWord, newText);
    msgStr = scanned + rest;
    TakeText(msgStr);
    FWordPos = int(std::max<qsizetype>(1, scanned.size() - FTrimOffset + 1));
    return true;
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
