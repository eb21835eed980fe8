#include "InnoPlaceholders.h"

#include <array>

namespace
{

/// The index of the "}" that closes the constant whose "{" stands at begin, before end and
/// before a NUL; -1 when it is not closed. Constants nest: "{cm:Name,{app}}".
qsizetype ConstantEnd(QStringView text, qsizetype begin, qsizetype end)
{
    int depth = 0;
    for (qsizetype i = begin; i < end && text[i] != u'\0'; ++i) {
        if (text[i] == u'{')
            ++depth;
        else if (text[i] == u'}' && --depth == 0)
            return i;
    }
    return -1;
}

// The ASCII characters that begin something; every other character is passed over with one
// look into this table.
constexpr std::array<bool, 128> BeginsSomething = [] {
    std::array<bool, 128> table{};
    for (const char c : {'\0', '\n', '\r', '%', '{'})
        table[size_t(c)] = true;
    return table;
}();

} // namespace

TInnoText ScanInnoText(QStringView text)
{
    TInnoText result;
    const char16_t *units = text.utf16();
    qsizetype end = text.size();
    for (qsizetype i = 0; i < end; ++i) {
        const char16_t c = units[i];
        if (c >= 128 || !BeginsSomething[c])
            continue;
        if (c == u'\0') {
            end = i;
        } else if (c == u'\n' || c == u'\r') {
            result.LineBreak = true;
        } else if (c == u'%' && i + 1 < end) {
            const char16_t next = units[i + 1];
            if (next >= u'1' && next <= u'9')
                result.Placeholders.append({text.sliced(i, 2), i});
            else if (next == u'n')
                result.LineBreak = true;
            // "%%" is one "%": the character after it begins nothing.
            if (next == u'%' || next == u'n' || (next >= u'1' && next <= u'9'))
                ++i;
        } else if (c == u'{') {
            if (i + 1 < end && units[i + 1] == u'{') {
                ++i;
                continue;
            }
            const qsizetype close = ConstantEnd(text, i, end);
            if (close < 0)
                continue;
            result.Placeholders.append({text.sliced(i, close - i + 1), i});
            i = close;
        }
    }
    result.Length = end;
    return result;
}
