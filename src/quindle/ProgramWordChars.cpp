#include "ProgramWordChars.h"

#include <string_view>

namespace
{

// E-Mail, l'homme, l’homme, an/aus, a literal ampersand (written "&&"), and the parentheses
// of an optional ending: Zeile(n).
constexpr std::u16string_view Joiners = u"-'/&()\u2019\u2010\u2011";

} // namespace

const std::array<quint16, 128> AsciiCharClasses = [] {
    std::array<quint16, 128> classes{};
    const auto add = [&classes](std::u16string_view chars, quint16 charClass) {
        for (char16_t c : chars) {
            if (c < classes.size())
                classes[c] |= charClass;
        }
    };
    add(u"abcdefghijklmnopqrstuvwxyz", ccLower | ccWordChar);
    add(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ", ccUpper | ccWordChar);
    add(u"0123456789", ccDigit | ccWordChar);
    add(Joiners, ccJoiner);
    add(u"&_", ccMark);
    add(u"_", ccUnderscore);
    add(u":/\\@.+~", ccNoWordSign);
    add(u"%{$<&", ccSpanStart);
    add(u" \t\n\v\f\r", ccSpace);
    add(u";", ccListSeparator);
    return classes;
}();

quint16 UnicodeCharClass(QChar c)
{
    if (Joiners.find(c.unicode()) != Joiners.npos)
        return ccJoiner;
    // The next line, a control character, counts as white space.
    if (c.unicode() == 0x85)
        return ccSpace;
    switch (c.category()) {
    case QChar::Letter_Lowercase:
        return ccLower | ccWordChar;
    case QChar::Letter_Uppercase:
        return ccUpper | ccWordChar;
    case QChar::Number_DecimalDigit:
        return ccDigit | ccWordChar;
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Number_Letter:
    case QChar::Number_Other:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return ccWordChar;
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return ccSpace;
    default:
        return 0;
    }
}
