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
    static const QSet<QString> words = {
        u"absolute"_qs,
        u"and"_qs,
        u"array"_qs,
        u"as"_qs,
        u"asm"_qs,
        u"begin"_qs,
        u"case"_qs,
        u"class"_qs,
        u"const"_qs,
        u"constructor"_qs,
        u"destructor"_qs,
        u"dispinterface"_qs,
        u"div"_qs,
        u"do"_qs,
        u"downto"_qs,
        u"else"_qs,
        u"end"_qs,
        u"except"_qs,
        u"exports"_qs,
        u"file"_qs,
        u"finalization"_qs,
        u"finally"_qs,
        u"for"_qs,
        u"function"_qs,
        u"goto"_qs,
        u"if"_qs,
        u"implementation"_qs,
        u"in"_qs,
        u"inherited"_qs,
        u"initialization"_qs,
        u"inline"_qs,
        u"interface"_qs,
        u"is"_qs,
        u"label"_qs,
        u"library"_qs,
        u"mod"_qs,
        u"nil"_qs,
        u"not"_qs,
        u"object"_qs,
        u"of"_qs,
        u"on"_qs,
        u"operator"_qs,
        u"or"_qs,
        u"out"_qs,
        u"packed"_qs,
        u"procedure"_qs,
        u"program"_qs,
        u"property"_qs,
        u"raise"_qs,
        u"record"_qs,
        u"reintroduce"_qs,
        u"repeat"_qs,
        u"resourcestring"_qs,
        u"self"_qs,
        u"set"_qs,
        u"shl"_qs,
        u"shr"_qs,
        u"string"_qs,
        u"then"_qs,
        u"threadvar"_qs,
        u"to"_qs,
        u"try"_qs,
        u"type"_qs,
        u"unit"_qs,
        u"until"_qs,
        u"uses"_qs,
        u"var"_qs,
        u"while"_qs,
        u"with"_qs,
        u"xor"_qs,
    };
    return words.contains(name.toLower());
}

QString PascalDeclarationName(const QString &name)
{
    QStringList parts = name.split(u'.');
    for (QString &part : parts)
        if (IsPascalReservedWord(part))
            part.prepend(u'&');
    return parts.join(u'.');
}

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
