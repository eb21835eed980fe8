/*
 * Turns script names and texts into pieces of Pascal source. It tests whether a name is a plain
 * ASCII identifier or a reserved word, escapes reserved parts of dotted names with "&", rewrites
 * each dotted part of a base name into an identifier, and encodes text as a string constant. Only
 * ASCII letters, digits and "_" count as identifier characters, so accented letters and every
 * other character are treated as foreign.
 */
#include "PascalSource.h"

#include <QSet>
#include <QStringList>

namespace
{

bool IsIdentifierStart(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
}

bool IsIdentifierChar(QChar c)
{
    return IsIdentifierStart(c) || (c >= u'0' && c <= u'9');
}

// Each character an identifier cannot hold becomes "_", and "_" is put in front of an empty result
// or one that starts with a digit: "a-b" gives "a_b", "9lives" gives "_9lives", "" gives "_". The
// extra reserved character is for that prefix.
QString IdentifierFrom(const QString &text)
{
    QString result;
    result.reserve(text.size() + 1);
    for (const QChar c : text)
        result += IsIdentifierChar(c) ? c : u'_';
    if (result.isEmpty() || !IsIdentifierStart(result.front()))
        result.prepend(u'_');
    return result;
}

} // namespace

bool IsPascalIdentifier(const QString &name)
{
    if (name.isEmpty() || !IsIdentifierStart(name.front()))
        return false;
    for (const QChar c : name)
        if (!IsIdentifierChar(c))
            return false;
    return true;
}

bool IsPascalReservedWord(const QString &name)
{
    // The reserved words of Turbo Pascal, Object Pascal (Delphi) and Free Pascal's modes.
    static const QSet<QString> words = [] {
        const QString list = QStringLiteral(
            "absolute and array as asm begin bitpacked case class const constructor destructor "
            "dispinterface div do downto else end except exports file finalization finally for "
            "function goto if implementation in inherited initialization inline interface is label "
            "library mod nil not object of on operator or otherwise out packed procedure program "
            "property raise record reintroduce repeat resourcestring self set shl shr string then "
            "threadvar to try type unit until uses var while with xor");
        const QStringList split = list.split(u' ');
        return QSet<QString>(split.begin(), split.end());
    }();
    return words.contains(name.toLower());
}

// Each dot-separated part is tested on its own: "ns.type" gives "ns.&type", while "ns.mytype"
// stays as it is.
QString PascalDeclarationName(const QString &name)
{
    QStringList parts = name.split(u'.');
    for (QString &part : parts)
        if (IsPascalReservedWord(part))
            part.prepend(u'&');
    return parts.join(u'.');
}

// Only parts that are not already identifiers are rewritten: "my-unit.v2" gives "my_unit.v2", and
// an empty part, as in "a..b", becomes "_".
QString PascalUnitName(const QString &baseName)
{
    QStringList parts = baseName.split(u'.');
    for (QString &part : parts)
        if (!IsPascalIdentifier(part))
            part = IdentifierFrom(part);
    return parts.join(u'.');
}

QString PascalStringLiteral(const QString &text)
{
    QString result;
    result.reserve(text.size() + 2);
    // Tracks whether a quote is open, so that consecutive printable characters share one quoted
    // run and control characters close it first. Example: "It's" CR LF gives 'It''s'#13#10. An
    // empty text produces nothing in the loop and is returned as ''.
    bool quoted = false;
    for (const QChar c : text) {
        if (c.unicode() < 32) {
            if (quoted)
                result += u'\'';
            quoted = false;
            result += u'#' + QString::number(c.unicode());
            continue;
        }
        if (!quoted)
            result += u'\'';
        quoted = true;
        result += c;
        if (c == u'\'')
            result += c;
    }
    if (quoted)
        result += u'\'';
    return result.isEmpty() ? u"''"_qs : result;
}
