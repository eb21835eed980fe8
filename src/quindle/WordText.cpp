/*
 * Trims given characters from either end of a view and replaces whole-word matches in a string.
 * ReplaceWholeWord scans with indexOf, accepts a match only when the characters on both sides of
 * it are not word characters, and picks for each match either the replacement or a copy with its
 * first letter upper-cased.
 */
#include "WordText.h"

QStringView TrimLeftChars(QStringView text, QStringView chars)
{
    qsizetype start = 0;
    while (start < text.size() && chars.contains(text[start]))
        ++start;
    return text.sliced(start);
}

QStringView TrimRightChars(QStringView text, QStringView chars)
{
    qsizetype end = text.size();
    while (end > 0 && chars.contains(text[end - 1]))
        --end;
    return text.first(end);
}

namespace
{

// Combining marks belong to the letter before them: "e" followed by a combining accent is
// still inside a word.
bool IsWordChar(QChar c)
{
    return c.isLetterOrNumber() || c.isMark();
}

} // namespace

qsizetype ReplaceWholeWord(QString &text, const QString &word, const QString &replacement,
                           TReplaceCase caseRule)
{
    if (word.isEmpty())
        return 0;
    const Qt::CaseSensitivity sensitivity =
        caseRule == rcExact ? Qt::CaseSensitive : Qt::CaseInsensitive;
    QString capitalised = replacement;
    if (!capitalised.isEmpty())
        capitalised[0] = capitalised[0].toUpper();
    qsizetype count = 0;
    qsizetype from = 0;
    while ((from = text.indexOf(word, from, sensitivity)) >= 0) {
        const qsizetype end = from + word.size();
        const bool startsWord = from == 0 || !IsWordChar(text[from - 1]);
        const bool endsWord = end == text.size() || !IsWordChar(text[end]);
        if (startsWord && endsWord) {
            const bool capital = caseRule == rcIgnoreKeepCapital && text[from].isUpper() &&
                                 !word[0].isUpper();
            const QString &inserted = capital ? capitalised : replacement;
            text.replace(from, word.size(), inserted);
            // Searching resumes after the inserted text, so a replacement that contains word is
            // not replaced again.
            from += inserted.size();
            ++count;
        } else {
            // A rejected match advances one unit, so overlapping occurrences, such as "aa" at
            // index 1 of "xaaa", are still tried.
            ++from;
        }
    }
    return count;
}
