#include "ProgramWordSpans.h"

#include <QStringList>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{

// The longest tag or attribute text looked at; a lone "<" or "{" in prose finds no end.
constexpr qsizetype MaxSpan = 200;

bool IsAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool IsNameChar(QChar c)
{
    return IsAsciiLetter(c) || IsAsciiDigit(c) || c == u'_';
}

qsizetype SkipWhile(QStringView text, qsizetype j, bool (*accept)(QChar))
{
    while (j < text.size() && accept(text[j]))
        ++j;
    return j;
}

// The size of the printf length modifier at text[j] that a conversion follows (hh, ll, h, l,
// L, q, j, z, Z, t), or 0.
qsizetype LengthModifierSize(QStringView text, qsizetype j)
{
    // Most directives have none, which one look tells.
    if (j >= text.size() || !QStringView(u"hlLqjzZt").contains(text[j]))
        return 0;
    for (QStringView length : {u"hh", u"ll", u"h", u"l", u"L", u"q", u"j", u"z", u"Z", u"t"}) {
        if (text.sliced(j).startsWith(length) && j + length.size() < text.size() &&
            QStringView(u"diouxXeEfFgGaAcsSpn").contains(text[j + length.size()]))
            return length.size();
    }
    return 0;
}

// %s, %-5.2f, %1$s, %(name)s, %lld: the end of the directive, or -1.
qsizetype PrintfEnd(QStringView text, qsizetype j)
{
    if (j < text.size() && text[j] == u'(') {
        const qsizetype close = SkipWhile(text, j + 1, IsNameChar);
        if (close == j + 1 || close >= text.size() || text[close] != u')')
            return -1;
        j = close + 1;
    } else {
        const qsizetype digits = SkipWhile(text, j, IsAsciiDigit);
        if (digits > j && digits < text.size() && text[digits] == u'$')
            j = digits + 1;
    }
    j = SkipWhile(text, j, [](QChar c) { return QStringView(u"-+#0").contains(c); });
    j = text.sliced(j).startsWith(u'*') ? j + 1 : SkipWhile(text, j, IsAsciiDigit);
    if (j < text.size() && text[j] == u'.') {
        ++j;
        j = text.sliced(j).startsWith(u'*') ? j + 1 : SkipWhile(text, j, IsAsciiDigit);
    }
    j += LengthModifierSize(text, j);
    if (j >= text.size() || !QStringView(u"diouxXeEfFgGaAcCsSpn").contains(text[j]))
        return -1;
    // An upper-case conversion glued to a word is the word's first letter: %Ausgabe.
    if (text[j].isUpper() && j + 1 < text.size() && text[j + 1].isLetter())
        return -1;
    return j + 1;
}

qsizetype PercentSpan(QStringView text, qsizetype i)
{
    // After a digit, "%" is a percent sign: 50%, 100%ig.
    if (i + 1 >= text.size() || (i > 0 && text[i - 1].isDigit()))
        return 0;
    const QChar next = text[i + 1];
    if (next == u'%')
        return 2;
    // %APPDATA%
    if (IsAsciiLetter(next) || next == u'_') {
        const qsizetype end = SkipWhile(text, i + 1, IsNameChar);
        if (end < text.size() && text[end] == u'%')
            return end + 1 - i;
    }
    const qsizetype printfEnd = PrintfEnd(text, i + 1);
    if (printfEnd > 0)
        return printfEnd - i;
    // Qt's %1 and %L1, and Inno Setup's %t, which printf does not know.
    qsizetype j = i + 1;
    if (text[j] == u'L')
        ++j;
    const qsizetype digits = SkipWhile(text, j, IsAsciiDigit);
    if (digits > j)
        return digits - i;
    if (next == u't')
        return 2;
    return 0;
}

// {0}, {name}, {app}, {cm:Name}, {#Define}, {cm:Launch,My Program}; "{{" is a literal brace.
qsizetype BraceSpan(QStringView text, qsizetype i)
{
    if (i + 1 < text.size() && text[i + 1] == u'{')
        return 2;
    const qsizetype limit = std::min(text.size(), i + MaxSpan);
    bool blank = false;
    for (qsizetype j = i + 1; j < limit; ++j) {
        const QChar c = text[j];
        if (c == u'{')
            return 0;
        if (c == u'}') {
            if (j == i + 1)
                return 0;
            // Only an Inno Setup constant with parameters holds blanks: {cm:Name,A B}.
            if (blank && !text.sliced(i + 1).startsWith(u"cm:"))
                return 0;
            return j + 1 - i;
        }
        blank = blank || c.isSpace();
    }
    return 0;
}

// $(VAR), ${var}, $VAR
qsizetype DollarSpan(QStringView text, qsizetype i)
{
    if (i + 1 >= text.size())
        return 0;
    const QChar next = text[i + 1];
    if (next == u'(' || next == u'{') {
        const QChar close = next == u'(' ? u')' : u'}';
        const qsizetype end = SkipWhile(text, i + 2, [](QChar c) {
            return IsNameChar(c) || c == u'.' || c == u':' || c == u'-';
        });
        return end > i + 2 && end < text.size() && text[end] == close ? end + 1 - i : 0;
    }
    if (!IsAsciiLetter(next) && next != u'_')
        return 0;
    return SkipWhile(text, i + 1, IsNameChar) - i;
}

// HTML's common elements, which also count written in capitals (<B>, <BR>).
const QStringList HtmlElements = {
    u"a"_s,      u"abbr"_s, u"b"_s,   u"big"_s,   u"blockquote"_s, u"body"_s,  u"br"_s,
    u"center"_s, u"code"_s, u"dd"_s,  u"div"_s,   u"dl"_s,         u"dt"_s,    u"em"_s,
    u"font"_s,   u"h1"_s,   u"h2"_s,  u"h3"_s,    u"h4"_s,         u"head"_s,  u"hr"_s,
    u"html"_s,   u"i"_s,    u"img"_s, u"kbd"_s,   u"li"_s,         u"nobr"_s,  u"ol"_s,
    u"p"_s,      u"pre"_s,  u"q"_s,   u"qt"_s,    u"s"_s,          u"small"_s, u"span"_s,
    u"strong"_s, u"sub"_s,  u"sup"_s, u"table"_s, u"td"_s,         u"th"_s,    u"tr"_s,
    u"tt"_s,     u"u"_s,    u"ul"_s};

// <b>, </a>, <br/>, <a href="…">. A lone capitalised name in brackets (<Keine>) is text
// that a translator writes, and stays a word.
qsizetype TagSpan(QStringView text, qsizetype i)
{
    qsizetype j = i + 1;
    const bool closing = j < text.size() && text[j] == u'/';
    if (closing)
        ++j;
    if (j >= text.size() || !IsAsciiLetter(text[j]))
        return 0;
    const qsizetype nameStart = j;
    j = SkipWhile(text, j, [](QChar c) {
        return IsAsciiLetter(c) || IsAsciiDigit(c) || c == u':' || c == u'-';
    });
    const QStringView name = text.sliced(nameStart, j - nameStart);
    if (j < text.size() && text[j] == u'>') {
        const bool lowerName =
            std::none_of(name.begin(), name.end(), [](QChar c) { return c >= u'A' && c <= u'Z'; });
        if (closing || lowerName || HtmlElements.contains(name, Qt::CaseInsensitive))
            return j + 1 - i;
        return 0;
    }
    if (text.sliced(j).startsWith(u"/>"))
        return j + 2 - i;
    if (j >= text.size() || !text[j].isSpace())
        return 0;
    // Attributes up to the closing bracket.
    const qsizetype limit = std::min(text.size(), i + MaxSpan);
    bool attribute = false;
    for (qsizetype k = j; k < limit; ++k) {
        if (text[k] == u'<')
            return 0;
        if (text[k] == u'=')
            attribute = true;
        if (text[k] == u'>')
            return attribute || text[k - 1] == u'/' ? k + 1 - i : 0;
    }
    return 0;
}

const QStringList CommonEntities = {u"amp"_s, u"lt"_s, u"gt"_s, u"quot"_s, u"apos"_s, u"nbsp"_s};

// &amp;, &#8211;, &#x2013;. A named entity glued to a letter counts only when it is a common
// one: "Spei&chern;" is a word with an accelerator mark.
qsizetype EntitySpan(QStringView text, qsizetype i)
{
    qsizetype j = i + 1;
    if (j < text.size() && text[j] == u'#') {
        ++j;
        const bool hex = j < text.size() && (text[j] == u'x' || text[j] == u'X');
        const qsizetype end = hex ? SkipWhile(text, j + 1,
                                              [](QChar c) {
                                                  return IsAsciiDigit(c) || (c.toLower() >= u'a' &&
                                                                             c.toLower() <= u'f');
                                              })
                                  : SkipWhile(text, j, IsAsciiDigit);
        const qsizetype digitsStart = hex ? j + 1 : j;
        return end > digitsStart && end < text.size() && text[end] == u';' ? end + 1 - i : 0;
    }
    if (j >= text.size() || !IsAsciiLetter(text[j]))
        return 0;
    const qsizetype end =
        SkipWhile(text, j, [](QChar c) { return IsAsciiLetter(c) || IsAsciiDigit(c); });
    if (end >= text.size() || text[end] != u';' || end - j > 31)
        return 0;
    if (!CommonEntities.contains(text.sliced(j, end - j)) && i > 0 && text[i - 1].isLetter())
        return 0;
    return end + 1 - i;
}

} // namespace

qsizetype NonWordSpanAt(QStringView text, qsizetype i)
{
    switch (text[i].unicode()) {
    case u'%':
        return PercentSpan(text, i);
    case u'{':
        return BraceSpan(text, i);
    case u'$':
        return DollarSpan(text, i);
    case u'<':
        return TagSpan(text, i);
    case u'&':
        return EntitySpan(text, i);
    default:
        return 0;
    }
}
