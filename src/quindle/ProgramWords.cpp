#include "ProgramWords.h"

#include "ProgramWordSpans.h"

#include <QVarLengthArray>
#include <algorithm>

namespace
{

// Latin and Cyrillic letters, the ends of most words: no punctuation to look up.
bool IsPlainLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= 0xC0 && u < 0x250) ||
           (u >= 0x400 && u < 0x530);
}

// Brackets, quotes and sentence punctuation around a word: what "(siehe /usr/share)." or
// "„setup.exe“" wrap their path or file name in.
bool IsWrapOpen(QChar c)
{
    if (IsPlainLetter(c))
        return false;
    const QChar::Category category = c.category();
    return category == QChar::Punctuation_Open || category == QChar::Punctuation_InitialQuote ||
           category == QChar::Punctuation_FinalQuote || c == u'"' || c == u'\'' || c == u'<' ||
           c == u'¡' || c == u'¿';
}

bool IsWrapClose(QChar c)
{
    if (IsPlainLetter(c))
        return false;
    const QChar::Category category = c.category();
    return category == QChar::Punctuation_Close || category == QChar::Punctuation_InitialQuote ||
           category == QChar::Punctuation_FinalQuote || c == u'"' || c == u'\'' || c == u'>' ||
           QStringView(u".,;:!?…").contains(c);
}

// Punctuation at the ends of a word, Unicode's whole class and the angle brackets. A leading
// "%" stays: a word that begins with it is a placeholder the walk does not know.
bool IsLeadingPunctuation(QChar c)
{
    if (IsPlainLetter(c))
        return false;
    return (c.isPunct() && c != u'%') || c == u'<' || c == u'>';
}

bool IsTrailingPunctuation(QChar c)
{
    if (IsPlainLetter(c))
        return false;
    return c.isPunct() || c == u'<' || c == u'>';
}

template <typename Predicate>
void TrimEnds(QStringView text, qsizetype &start, qsizetype &end, Predicate leading,
              Predicate trailing)
{
    while (start < end && leading(text[start]))
        ++start;
    while (end > start && trailing(text[end - 1]))
        --end;
}

bool IsAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool IsWordChar(QChar c)
{
    return c.isLetterOrNumber() || (c.unicode() > 127 && c.isMark());
}

// A word stands in text as it is: neither neighbour continues it.
bool StandsIn(QStringView text, QStringView word)
{
    for (qsizetype from = text.indexOf(word); from >= 0; from = text.indexOf(word, from + 1)) {
        const qsizetype end = from + word.size();
        if ((from == 0 || !IsWordChar(text[from - 1])) &&
            (end == text.size() || !IsWordChar(text[end])))
            return true;
    }
    return false;
}

// The source marks a menu accelerator with "_" (GTK, Glade): "_Open", "Save _As".
bool HasUnderscoreAccelerator(QStringView source)
{
    for (qsizetype i = 0; i + 1 < source.size(); ++i) {
        if (source[i] == u'_' && source[i + 1].isLetter())
            return true;
    }
    return false;
}

bool IsUrlOrAddress(QStringView core)
{
    if (core.contains(u"://") || core.startsWith(u"www.", Qt::CaseInsensitive) ||
        core.startsWith(u"mailto:", Qt::CaseInsensitive))
        return true;
    const qsizetype at = core.indexOf(u'@');
    return at > 0 && at + 1 < core.size();
}

bool IsPath(QStringView core)
{
    if (core.startsWith(u'/') || core.startsWith(u"~/") || core.startsWith(u"./") ||
        core.startsWith(u"../") || core.contains(u'\\'))
        return core.size() > 1;
    // A drive: C:\ or C:/
    return core.size() >= 3 && IsAsciiLetter(core[0]) && core[1] == u':' &&
           (core[2] == u'/' || core[2] == u'\\');
}

// setup.exe, de_DE.dic, README.TXT, po/de/Setup.po: a name, a dot and a short extension in
// one letter case; a sentence glued to the next ("Ende.Bitte") is no file name.
bool IsFileName(QStringView core)
{
    const qsizetype dot = core.lastIndexOf(u'.');
    if (dot <= 0 || core.size() - dot - 1 < 1 || core.size() - dot - 1 > 5)
        return false;
    const QStringView extension = core.sliced(dot + 1);
    bool lower = false;
    bool upper = false;
    for (QChar c : extension) {
        if (!(IsAsciiLetter(c) || (c >= u'0' && c <= u'9')))
            return false;
        lower = lower || (c >= u'a' && c <= u'z');
        upper = upper || (c >= u'A' && c <= u'Z');
    }
    if (lower && upper)
        return false;
    for (QChar c : core.first(dot)) {
        if (!(IsWordChar(c) || QStringView(u"._-/~").contains(c)))
            return false;
    }
    return IsWordChar(core[dot - 1]);
}

// -v, --amend
bool IsOption(QStringView core)
{
    const QStringView name = core.startsWith(u"--") ? core.sliced(2) : core.sliced(1);
    return core.startsWith(u'-') && !name.isEmpty() && name.front().isLetterOrNumber();
}

// Ctrl+S, Strg+Umschalt+N, Alt+F4
bool IsKeyName(QStringView core)
{
    for (qsizetype i = 0; i < core.size(); ++i) {
        if (core[i] == u'+' && ((i > 0 && core[i - 1].isLetterOrNumber()) ||
                                (i + 1 < core.size() && core[i + 1].isLetterOrNumber())))
            return true;
    }
    return false;
}

bool IsNoWord(QStringView core)
{
    if (core.isEmpty())
        return false;
    // Each of them holds one of these characters or begins with "-".
    bool signs = core.front() == u'-';
    for (qsizetype i = 0; i < core.size() && !signs; ++i) {
        switch (core[i].unicode()) {
        case u':':
        case u'/':
        case u'\\':
        case u'@':
        case u'.':
        case u'+':
        case u'~':
            signs = true;
            break;
        default:
            break;
        }
    }
    return signs && (IsUrlOrAddress(core) || IsPath(core) || IsFileName(core) || IsOption(core) ||
                     IsKeyName(core));
}

// Characters that join the parts of a word: E-Mail, l'homme, l’homme, an/aus, a literal
// ampersand (written "&&"), and the parentheses of an optional ending: Zeile(n).
bool IsJoiner(QChar c)
{
    return c == u'-' || c == u'\'' || c == u'/' || c == u'&' || c == u'(' || c == u')' ||
           c == u'\u2019' || c == u'\u2010' || c == u'\u2011';
}

// camelCase, snake_case, words with digits: names from program code.
bool IsIdentifier(QStringView part)
{
    for (qsizetype i = 0; i < part.size(); ++i) {
        const QChar c = part[i];
        if (c.isDigit() || c == u'_')
            return true;
        if (i > 0 && c.isUpper() && part[i - 1].isLower())
            return true;
    }
    return false;
}

// One chunk of text between white space and placeholders, cut into its candidate.
class TChunkCutter
{
public:
    TChunkCutter(QStringView text, QStringView source, bool skipSourceWords)
        : FText(text), FSource(source), FSkipSourceWords(skipSourceWords)
    {
        if (!skipSourceWords)
            return;
        // The source's words, compared by length first: most words of a translation are
        // ruled out without looking at a character.
        qsizetype runStart = -1;
        for (qsizetype i = 0; i <= source.size(); ++i) {
            const bool inWord = i < source.size() && IsWordChar(source[i]);
            if (inWord && runStart < 0)
                runStart = i;
            if (!inWord && runStart >= 0) {
                FSourceWords.append(source.sliced(runStart, i - runStart));
                runStart = -1;
            }
        }
    }

    void Cut(qsizetype start, qsizetype end, QList<TWordCandidate> &words) const
    {
        qsizetype coreStart = start;
        qsizetype coreEnd = end;
        TrimEnds(FText, coreStart, coreEnd, IsWrapOpen, IsWrapClose);
        if (IsNoWord(FText.sliced(coreStart, coreEnd - coreStart)))
            return;
        const qsizetype wordEnd = end;
        TrimEnds(FText, start, end, IsLeadingPunctuation, IsTrailingPunctuation);
        if (start == end)
            return;
        if (FText[start] == u'%') {
            // The search skips a word that begins with "%", as the plain walk does.
            words.append({start, end - start, {}, {}, false});
            return;
        }
        const QStringView raw = FText.sliced(start, end - start);
        bool marks = false;
        bool joiners = false;
        for (QChar c : raw) {
            marks = marks || c == u'&' || c == u'_';
            joiners = joiners || IsJoiner(c);
        }
        TWordCandidate whole;
        whole.Start = start;
        whole.Length = end - start;
        whole.FullStop = end < wordEnd && FText[end] == u'.';
        if (!marks && !joiners) {
            // Most words: nothing to take out, nothing to split.
            if (IsIdentifier(raw) || IsSourceWord(raw))
                return;
            words.append(std::move(whole));
            return;
        }
        // The word without its marks, and the index in the text of each of its characters;
        // both stay empty without marks.
        QString unmarked;
        QList<qsizetype> positions;
        if (marks && !RemoveMarks(start, end, unmarked, positions))
            return;
        const QStringView word = marks ? QStringView(unmarked) : raw;
        if (!CutParts(whole, word, positions) || word.isEmpty()) {
            words.append(whole.Parts);
            return;
        }
        whole.Unmarked = std::move(unmarked);
        words.append(std::move(whole));
    }

private:
    // The word without "&" accelerator marks ("&&" is a literal "&") and without an
    // accelerator "_" before a letter; false for an identifier's "_".
    bool RemoveMarks(qsizetype start, qsizetype end, QString &word,
                     QList<qsizetype> &positions) const
    {
        const QStringView raw = FText.sliced(start, end - start);
        const qsizetype underscores = raw.count(u'_');
        if (underscores > 0) {
            const qsizetype at = raw.indexOf(u'_');
            const bool accelerator =
                underscores == 1 && (FSource.isEmpty() || HasUnderscoreAccelerator(FSource)) &&
                at + 1 < raw.size() && raw[at + 1].isLetter() && !StandsIn(FSource, raw);
            if (!accelerator)
                return false;
        }
        word.reserve(raw.size());
        for (qsizetype i = start; i < end; ++i) {
            const QChar c = FText[i];
            if (c == u'_')
                continue;
            if (c == u'&') {
                if (i + 1 < end && FText[i + 1] == u'&') {
                    word.append(c);
                    positions.append(i);
                    ++i;
                }
                continue;
            }
            word.append(c);
            positions.append(i);
        }
        return true;
    }

    // Splits word, whole's without marks, at its joiners into the parts checked when the whole
    // is rejected. A word with an identifier among its parts, or one that stands in the source,
    // is not checked whole, only its other parts are: then false.
    bool CutParts(TWordCandidate &whole, QStringView word, const QList<qsizetype> &positions) const
    {
        bool identifier = false;
        // An ending in parentheses, "en" of Datei(en), is no word of its own.
        bool ending = false;
        qsizetype partSize = 0;
        qsizetype from = 0;
        for (qsizetype i = 0; i <= word.size(); ++i) {
            if (i < word.size() && !IsJoiner(word[i]))
                continue;
            qsizetype partStart = from;
            qsizetype partEnd = i;
            from = i + 1;
            TrimEnds(word, partStart, partEnd, IsTrailingPunctuation, IsTrailingPunctuation);
            const QStringView part = word.sliced(partStart, partEnd - partStart);
            if (IsIdentifier(part))
                identifier = true;
            else if (!part.isEmpty() && !ending && !IsSourceWord(part))
            {
                const auto at = [&](qsizetype k) {
                    return positions.isEmpty() ? whole.Start + k : positions[k];
                };
                const qsizetype first = at(partStart);
                TWordCandidate piece{first, at(partEnd - 1) + 1 - first, {}, {}, false};
                if (piece.WordIn(FText) != part)
                    piece.Unmarked = part.toString();
                whole.Parts.append(std::move(piece));
                partSize = part.size();
            }
            ending = i < word.size() && word[i] == u'(';
        }
        // A word without joiners is its own only part.
        if (whole.Parts.size() == 1 && partSize == word.size())
            whole.Parts.clear();
        return !identifier && !IsSourceWord(word);
    }

    bool IsSourceWord(QStringView word) const
    {
        if (!FSkipSourceWords)
            return false;
        if (!std::all_of(word.begin(), word.end(), IsWordChar))
            return StandsIn(FSource, word);
        return std::any_of(FSourceWords.cbegin(), FSourceWords.cend(),
                           [word](QStringView sourceWord) { return sourceWord == word; });
    }

    QStringView FText;
    QStringView FSource;
    bool FSkipSourceWords;
    QVarLengthArray<QStringView, 32> FSourceWords;
};

} // namespace

QList<TWordCandidate> ProgramWords(QStringView text, QStringView source, bool skipSourceWords)
{
    QList<TWordCandidate> words;
    words.reserve(text.size() / 6 + 1);
    const TChunkCutter cutter(text, source, skipSourceWords);
    qsizetype chunkStart = -1;
    qsizetype i = 0;
    while (i <= text.size()) {
        qsizetype span = 0;
        if (i < text.size()) {
            const char16_t c = text[i].unicode();
            if (c == u'%' || c == u'{' || c == u'$' || c == u'<' || c == u'&')
                span = NonWordSpanAt(text, i);
        }
        const bool boundary = i == text.size() || span > 0 || text[i].isSpace();
        if (!boundary) {
            if (chunkStart < 0)
                chunkStart = i;
            ++i;
            continue;
        }
        if (chunkStart >= 0)
            cutter.Cut(chunkStart, i, words);
        chunkStart = -1;
        i += span > 0 ? span : 1;
    }
    return words;
}
