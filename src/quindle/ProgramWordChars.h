#pragma once

#include <QChar>
#include <array>

/// What cutting program text into words asks about a character. A character may be of several
/// classes or of none.
enum TCharClass : quint16 {
    ccLower = 1,
    ccUpper = 2,
    /// A decimal digit of any script.
    ccDigit = 4,
    /// A letter, number or combining mark: a character inside a word.
    ccWordChar = 8,
    /// Joins the parts of a word: E-Mail, l'homme, an/aus, Zeile(n).
    ccJoiner = 16,
    /// An accelerator mark: "&" or "_".
    ccMark = 32,
    ccUnderscore = 64,
    /// One of them stands in every URL, e-mail address, path, file name and key name.
    ccNoWordSign = 128,
    /// A placeholder, tag or entity may begin with it.
    ccSpanStart = 256,
    /// White space of any kind.
    ccSpace = 512,
    /// Separates the items of a list such as a desktop file's keywords: "a;b;c".
    ccListSeparator = 1024,
};

/// The classes of the ASCII characters.
extern const std::array<quint16, 128> AsciiCharClasses;
/// The classes of a character beyond ASCII, from Unicode's tables.
quint16 UnicodeCharClass(QChar c);

/// The classes of c: for ASCII, the most frequent, one look into a table.
inline quint16 CharClass(QChar c)
{
    return c.unicode() < AsciiCharClasses.size() ? AsciiCharClasses[c.unicode()]
                                                 : UnicodeCharClass(c);
}

inline bool IsOf(QChar c, TCharClass charClass)
{
    return (CharClass(c) & charClass) != 0;
}
