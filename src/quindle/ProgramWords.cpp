#include "ProgramWords.h"

#include "ProgramWordChars.h"
#include "ProgramWordSpans.h"

#include <QVarLengthArray>
#include <algorithm>

namespace
{

bool IsWordChar(QChar c)
{
    return IsOf(c, ccWordChar);
}

bool IsJoiner(QChar c)
{
    return IsOf(c, ccJoiner);
}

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

// setup.exe, de_DE.dic, README.TXT, po/de/Setup.po, img??.png: a name, a dot and a short extension in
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
    // A pattern such as fichier??.png or *.txt names files too.
    const auto isWildcard = [](QChar c) { return c == u'?' || c == u'*'; };
    for (QChar c : core.first(dot)) {
        if (!(IsWordChar(c) || isWildcard(c) || QStringView(u"._-/~").contains(c)))
            return false;
    }
    return IsWordChar(core[dot - 1]) || isWildcard(core[dot - 1]);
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
    // An option begins with "-", the others hold a sign.
    const bool signs = core.front() == u'-' || std::any_of(core.begin(), core.end(), [](QChar c) {
                           return IsOf(c, ccNoWordSign);
                       });
    return signs && (IsUrlOrAddress(core) || IsPath(core) || IsFileName(core) || IsOption(core) ||
                     IsKeyName(core));
}

// The classes of a word's characters, gathered character by character: those that any of them
// has, those that all of them have, and whether an upper-case letter follows a lower-case one.
struct TWordClasses {
    quint16 Any = 0;
    quint16 All = 0xFFFF;
    bool CamelCase = false;
    // The classes of the last character added.
    quint16 Last = 0;

    void Add(quint16 charClass)
    {
        Any |= charClass;
        All &= charClass;
        CamelCase |= (Last & ccLower) && (charClass & ccUpper);
        Last = charClass;
    }
};

inline TWordClasses ClassesOf(QStringView word)
{
    TWordClasses classes;
    for (QChar c : word)
        classes.Add(CharClass(c));
    return classes;
}

// camelCase, snake_case, words with digits: names from program code.
bool IsIdentifier(const TWordClasses &classes)
{
    return (classes.Any & (ccDigit | ccUnderscore)) != 0 || classes.CamelCase;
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
        for (qsizetype i = 0; i < source.size();) {
            if (!IsWordChar(source[i])) {
                ++i;
                continue;
            }
            const qsizetype start = i;
            while (i < source.size() && IsWordChar(source[i]))
                ++i;
            const QStringView word = source.sliced(start, i - start);
            FSourceWords.append(word);
            FSourceWordBits |= LengthAndFirstBit(word);
        }
    }

    // chunk holds the classes of the characters from start to end.
    void Cut(qsizetype start, qsizetype end, const TWordClasses &chunk,
             QList<TWordCandidate> &words) const
    {
        // A list of keywords ("estimer;renommer;fichiers;") is checked item by item.
        if (chunk.Any & ccListSeparator) {
            for (qsizetype item = start; item <= end;) {
                qsizetype next = item;
                while (next < end && FText[next] != u';')
                    ++next;
                if (next > item)
                    Cut(item, next, ClassesOf(FText.sliced(item, next - item)), words);
                item = next + 1;
            }
            return;
        }
        // A no-word holds a sign or begins with "-", a joiner.
        if ((chunk.Any & (ccNoWordSign | ccJoiner)) && IsNoWordChunk(start, end))
            return;
        const qsizetype chunkStart = start;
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
        // Nothing trimmed off: the chunk's classes are the word's.
        const bool trimmed = start > chunkStart || end < wordEnd;
        const TWordClasses classes = trimmed ? ClassesOf(raw) : chunk;
        const bool marks = classes.Any & ccMark;
        TWordCandidate whole;
        whole.Start = start;
        whole.Length = end - start;
        whole.FullStop = end < wordEnd && FText[end] == u'.';
        if (!marks && !(classes.Any & ccJoiner)) {
            // Most words: nothing to take out, nothing to split.
            if (IsIdentifier(classes) || IsSourceWord(raw, classes))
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
    // The chunk, stripped of the brackets, quotes and punctuation around it, is a URL, path,
    // file name, option or key name.
    bool IsNoWordChunk(qsizetype start, qsizetype end) const
    {
        TrimEnds(FText, start, end, IsWrapOpen, IsWrapClose);
        return IsNoWord(FText.sliced(start, end - start));
    }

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
    // is not checked whole, only its other parts are: then false. So is a compound whose parts
    // are all left out, as words of the source or an ending.
    bool CutParts(TWordCandidate &whole, QStringView word, const QList<qsizetype> &positions) const
    {
        bool identifier = false;
        qsizetype pieces = 0;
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
            const TWordClasses classes = ClassesOf(part);
            pieces += !part.isEmpty();
            if (IsIdentifier(classes))
                identifier = true;
            else if (!part.isEmpty() && !ending && !IsSourceWord(part, classes))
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
        const bool allLeftOut = pieces > 1 && whole.Parts.isEmpty();
        return !identifier && !allLeftOut && !IsSourceWord(word, ClassesOf(word));
    }

    bool IsSourceWord(QStringView word, const TWordClasses &classes) const
    {
        if (!FSkipSourceWords || word.isEmpty())
            return false;
        if (!(classes.All & ccWordChar))
            return StandsIn(FSource, word);
        return (FSourceWordBits & LengthAndFirstBit(word)) != 0 &&
               std::any_of(FSourceWords.cbegin(), FSourceWords.cend(),
                           [word](QStringView sourceWord) { return sourceWord == word; });
    }

    // A bit for a word's length and first character: the source's words leave most bits clear,
    // and so most words of a translation are ruled out without a comparison.
    static quint64 LengthAndFirstBit(QStringView word)
    {
        return quint64(1) << ((quint64(word.size()) * 31 + word.front().unicode()) % 64);
    }

    QStringView FText;
    QStringView FSource;
    bool FSkipSourceWords;
    QVarLengthArray<QStringView, 32> FSourceWords;
    quint64 FSourceWordBits = 0;
};

} // namespace

QList<TWordCandidate> ProgramWords(QStringView text, QStringView source, bool skipSourceWords)
{
    QList<TWordCandidate> words;
    words.reserve(text.size() / 6 + 1);
    AppendProgramWords(text, source, skipSourceWords, words);
    return words;
}

void AppendProgramWords(QStringView text, QStringView source, bool skipSourceWords,
                        QList<TWordCandidate> &words)
{
    const TChunkCutter cutter(text, source, skipSourceWords);
    // The classes of a chunk's characters are gathered as it is scanned.
    qsizetype chunkStart = 0;
    TWordClasses chunk;
    for (qsizetype i = 0; i < text.size();) {
        const quint16 charClass = CharClass(text[i]);
        const qsizetype span = (charClass & ccSpanStart) ? NonWordSpanAt(text, i) : 0;
        if (span == 0 && !(charClass & ccSpace)) {
            chunk.Add(charClass);
            ++i;
            continue;
        }
        if (chunkStart < i)
            cutter.Cut(chunkStart, i, chunk, words);
        i += std::max<qsizetype>(span, 1);
        chunkStart = i;
        chunk = {};
    }
    if (chunkStart < text.size())
        cutter.Cut(chunkStart, text.size(), chunk, words);
}
