#include "InnoPlaceholders.h"

#include <array>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

#if defined(__SSE2__)
/// A bit for each of the sixteen units at units that may begin something: the units are
/// narrowed to bytes, those above 255 to 255, which begins nothing; every unit up to 13 is
/// taken, one compare for NUL, LF and CR.
unsigned CandidateMask(const char16_t *units)
{
    const __m128i byteMax = _mm_set1_epi16(0xFF);
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i *>(units));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i *>(units + 8));
    // min(unit, 255) without SSE4.1: unit - (unit - 255, saturated at 0).
    const __m128i bytes = _mm_packus_epi16(_mm_sub_epi16(low, _mm_subs_epu16(low, byteMax)),
                                           _mm_sub_epi16(high, _mm_subs_epu16(high, byteMax)));
    const __m128i hits = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('%')),
                     _mm_cmpeq_epi8(bytes, _mm_set1_epi8('{'))),
        _mm_cmpeq_epi8(_mm_subs_epu8(bytes, _mm_set1_epi8('\r')), _mm_setzero_si128()));
    return unsigned(_mm_movemask_epi8(hits));
}
#endif

/// The index of the first unit from from on that may begin something (it may also be another
/// control character); end when there is none.
qsizetype NextBeginning(const char16_t *units, qsizetype from, qsizetype end)
{
#if defined(__SSE2__)
    // Sixteen units at a time: most of a text is plain letters, and this passes over them in a
    // handful of instructions.
    if (end >= 16) {
        for (; from + 16 <= end; from += 16)
            if (const unsigned mask = CandidateMask(units + from))
                return from + __builtin_ctz(mask);
        // The last units, in the sixteen that end the text, those before from left out.
        if (from < end) {
            const unsigned mask = CandidateMask(units + end - 16) >> (16 - (end - from));
            return mask ? from + __builtin_ctz(mask) : end;
        }
        return end;
    }
#endif
    for (; from < end; ++from) {
        const char16_t c = units[from];
        if (c < 128 && BeginsSomething[c])
            return from;
    }
    return end;
}

} // namespace

TInnoText ScanInnoText(QStringView text)
{
    TInnoText result;
    const char16_t *units = text.utf16();
    qsizetype end = text.size();
    for (qsizetype i = NextBeginning(units, 0, end); i < end;
         i = NextBeginning(units, i + 1, end)) {
        const char16_t c = units[i];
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
