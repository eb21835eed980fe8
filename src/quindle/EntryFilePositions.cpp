/*
 * Maps character offsets in an entry's msgid or msgstr text back to line and column in the raw
 * catalogue bytes. The constructor records where each line starts. Locate calls Map, which reads
 * the lines again from the entry's msgid line, finds the keyword and its continuation strings, and
 * passes each quoted string to MapString. MapString decodes escapes into FText and adds one
 * TCharPlace per UTF-16 unit to FPlaces. Map caches by line and text kind. Columns are given only
 * when the rebuilt FText equals the caller's text; otherwise Locate returns just the keyword line.
 */
#include "EntryFilePositions.h"

#include <QStringDecoder>

namespace
{

bool IsBlank(QChar c)
{
    // Space and every control character count as blank.
    return c.unicode() <= 32;
}

qsizetype SkipBlanks(const QString &line, qsizetype from = 0)
{
    while (from < line.size() && IsBlank(line[from]))
        ++from;
    return from;
}

bool KeywordAt(const QString &line, qsizetype at, QLatin1StringView keyword)
{
    return QStringView(line).sliced(at).startsWith(keyword, Qt::CaseInsensitive);
}

// A U+FEFF that the decoder meets first is a character here: the reader has already passed over
// the byte-order mark of a line.
QString DecodedLine(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    // A catalogue in another charset: one character a byte keeps the columns of most of them.
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

bool IsOctal(QChar c)
{
    return c >= u'0' && c <= u'7';
}

bool IsHex(QChar c)
{
    return c.isDigit() || (c.toLower() >= u'a' && c.toLower() <= u'f');
}

} // namespace

TEntryFilePositions::TEntryFilePositions(QByteArray fileBytes) : FBytes(std::move(fileBytes))
{
    FLineStarts.append(0);
    // Entry i holds the byte offset of line i+1. A file ending in '\n' gets a last, empty line
    // starting at FBytes.size().
    for (qsizetype i = FBytes.indexOf('\n'); i >= 0; i = FBytes.indexOf('\n', i + 1))
        FLineStarts.append(i + 1);
}

QByteArray TEntryFilePositions::LineBytes(int line) const
{
    // Lines run from 1 to FLineStarts.size(); any other number gives no bytes.
    if (line < 1 || line > FLineStarts.size())
        return {};
    const qsizetype start = FLineStarts[line - 1];
    qsizetype end = line < FLineStarts.size() ? FLineStarts[line] - 1 : FBytes.size();
    if (end > start && FBytes[end - 1] == '\r')
        --end;
    QByteArray bytes = FBytes.sliced(start, std::max<qsizetype>(0, end - start));
    // The reader passes over a byte-order mark at the start of any line; it takes no column.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    return bytes;
}

// The characters of the quoted string that begins at lineText[quote], resolved as the
// catalogue's reader resolves its escapes, each with its place.
void TEntryFilePositions::MapString(int line, const QString &lineText, qsizetype quote)
{
    qsizetype end = lineText.size();
    // Trailing blanks are trimmed so that end - 1 lands on the closing quote.
    while (end > quote && IsBlank(lineText[end - 1]))
        --end;
    // The characters of the line before the quote, in code points.
    int column = 1;
    // This counts code points through the quote itself, giving the 1-based column just after it.
    // For `msgid "a"` the quote is at index 6, so column becomes 8, the column of 'a'.
    for (qsizetype i = 0; i <= quote; ++i)
        column += lineText[i].isLowSurrogate() ? 0 : 1;
    const qsizetype last = end - 1; // the closing quote
    QByteArray run;
    int runColumn = 0;
    int runWidth = 0;
    // Consecutive byte escapes such as \303\244 are decoded together so they can form one
    // multi-byte character. When decoding gives fewer characters than bytes, each character gets
    // the whole run's start column and total width, for example {line, column, 8} for that pair.
    auto flush = [&] {
        if (run.isEmpty())
            return;
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        QString decoded = utf8.decode(run);
        if (utf8.hasError())
            decoded = QString::fromLatin1(run);
        const bool oneEach = decoded.size() == run.size();
        for (qsizetype i = 0; i < decoded.size(); ++i) {
            FText.append(decoded[i]);
            FPlaces.append(oneEach ? TCharPlace{line, runColumn + int(i), 1}
                                   : TCharPlace{line, runColumn, runWidth});
        }
        run.clear();
    };
    // The first escape of a run records where the run starts; width is the number of columns the
    // escape takes in the file.
    auto appendEscape = [&](int code, int width) {
        if (run.isEmpty()) {
            runColumn = column;
            runWidth = 0;
        }
        run.append(char(code));
        runWidth += width;
        column += width;
    };
    qsizetype p = quote + 1;
    while (p < last) {
        const QChar c = lineText[p];
        // A backslash just before the closing quote is taken as a plain character.
        if (c != u'\\' || p + 1 >= last) {
            flush();
            // Both halves of a surrogate pair get the same place, so columns stay in code points.
            const bool pair = c.isHighSurrogate() && p + 1 < last && lineText[p + 1].isLowSurrogate();
            FText.append(c);
            FPlaces.append({line, column, 1});
            if (pair) {
                FText.append(lineText[p + 1]);
                FPlaces.append({line, column, 1});
            }
            p += pair ? 2 : 1;
            ++column;
            continue;
        }
        const QChar e = lineText[p + 1];
        qsizetype q = p + 2;
        if (IsOctal(e)) {
            int code = e.unicode() - u'0';
            // At most three octal digits are read, and the value is cut to a byte: "\101" gives 65
            // with width 4.
            for (int digits = 1; digits < 3 && q < last && IsOctal(lineText[q]); ++digits)
                code = code * 8 + (lineText[q++].unicode() - u'0');
            appendEscape(code & 0xFF, int(q - p));
        } else if (e == u'x') {
            int code = 0;
            for (; q < last && IsHex(lineText[q]); ++q)
                code = ((code << 4) | QStringView(lineText).sliced(q, 1).toInt(nullptr, 16)) & 0xFF;
            appendEscape(code, int(q - p));
        } else if (const qsizetype letter = QStringView(u"ntrabfv").indexOf(e); letter >= 0) {
            appendEscape("\n\t\r\a\b\f\v"[letter], 2);
        } else {
            // Any other escape, such as \" or \\, stands for the character after the backslash and
            // takes two columns.
            flush();
            FText.append(e);
            FPlaces.append({line, column, 2});
            column += 2;
        }
        p = q;
    }
    flush();
}

bool TEntryFilePositions::Map(int idLine, TEntryText which, const QString &text)
{
    // On a cache hit the text is still compared, since the caller's text may differ from the
    // mapped one.
    if (FMappedLine == idLine && FMappedText == which)
        return FMapped && FText == text;
    FMappedLine = idLine;
    FMappedText = which;
    FKeywordLine = 0;
    FText.clear();
    FPlaces.clear();
    const QLatin1StringView keyword =
        which == etMsgId ? QLatin1StringView("msgid") : QLatin1StringView("msgstr");
    // The plural keywords are tested first because "msgid" and "msgstr" are prefixes of them.
    const QLatin1StringView plural =
        which == etMsgId ? QLatin1StringView("msgid_plural") : QLatin1StringView("msgstr[");
    bool inText = false;
    // For msgstr, the msgid lines before the keyword are passed over. A blank line before any
    // keyword ends the search, and so does any line after the text that is neither a string nor a
    // keyword.
    for (int line = idLine; line <= FLineStarts.size(); ++line) {
        const QString lineText = DecodedLine(LineBytes(line));
        const qsizetype at = SkipBlanks(lineText);
        qsizetype quote = -1;
        if (inText && at < lineText.size() && lineText[at] == u'"') {
            quote = at;
        } else if (KeywordAt(lineText, at, plural) || KeywordAt(lineText, at, keyword)) {
            // A plural form after the first is set off by a NUL, as the catalogue joins them.
            const bool pluralForm = KeywordAt(lineText, at, plural);
            const qsizetype after = at + (pluralForm ? plural.size() : keyword.size());
            const bool firstForm = which == etMsgStr && pluralForm &&
                                   after < lineText.size() && lineText[after] == u'0';
            // A second plain msgid after the text belongs to another entry and ends this one.
            if (inText && which == etMsgId && !pluralForm)
                break;
            if (pluralForm && !firstForm) {
                FText.append(QChar(0));
                // The separator has no characters in the file, so it gets column 1 and width 0.
                FPlaces.append({line, 1, 0});
            }
            if (FKeywordLine == 0)
                FKeywordLine = line;
            inText = true;
            // For "msgstr[1]", after points at the '1', and the quote is searched for from there.
            quote = lineText.indexOf(u'"', after);
        } else if (inText || at >= lineText.size()) {
            break;
        }
        if (quote >= 0)
            MapString(line, lineText, quote);
    }
    // FMapped is false when no keyword line was found, whatever strings came before.
    FMapped = FKeywordLine > 0;
    return FMapped && FText == text;
}

TFilePosition TEntryFilePositions::Locate(int idLine, TEntryText which, const QString &text,
                                          qsizetype start, qsizetype length)
{
    if (!Map(idLine, which, text) || start < 0 || start >= FPlaces.size())
        return {FKeywordLine, 0, 0};
    const TCharPlace &first = FPlaces[start];
    // A length of 0 is treated as 1, and the span is clamped to the text's end.
    const TCharPlace &last = FPlaces[std::min(start + std::max<qsizetype>(length, 1), FPlaces.size()) - 1];
    // A span that ends on another line gets EndColumn 0.
    return {first.Line, first.Column, last.Line == first.Line ? last.Column + last.Width : 0};
}
