/*
 * Converts between UTF-16 words and the bytes of a dictionary's encoding. UTF-8 is encoded and
 * decoded by hand. Any other name is opened through iconv once, at construction, to fill a
 * 256-entry table from byte to UTF-16 unit and an inverse table of 65536 entries from unit to
 * byte. Encode and Decode then only look up those tables; an encoding iconv does not know keeps
 * the identity table, which reads bytes as ISO 8859-1.
 */
#include "DictCodec.h"

#include <algorithm>
#include <cctype>
#include <iconv.h>

namespace {

constexpr char16_t ReplacementChar = 0xFFFD;

std::string Lower(std::string text)
{
    // std::tolower needs its argument as an unsigned char value, hence the lambda's parameter
    // type.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

void AppendUtf8(std::string &target, char32_t c)
{
    if (c < 0x80) {
        target += static_cast<char>(c);
    } else if (c < 0x800) {
        target += static_cast<char>(0xC0 | (c >> 6));
        target += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        target += static_cast<char>(0xE0 | (c >> 12));
        target += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        target += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        target += static_cast<char>(0xF0 | (c >> 18));
        target += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        target += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        target += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void AppendUtf16(std::u16string &target, char32_t c)
{
    if (c < 0x10000) {
        target += static_cast<char16_t>(c);
    } else {
        // Example: U+1F600 minus 0x10000 is 0xF600, giving D83D and DE00.
        c -= 0x10000;
        target += static_cast<char16_t>(0xD800 | (c >> 10));
        target += static_cast<char16_t>(0xDC00 | (c & 0x3FF));
    }
}

/// The next code point of UTF-8 text at pos, which it advances; U+FFFD for a malformed,
/// overlong or surrogate sequence, which then counts as one byte.
char32_t NextUtf8(const std::string &text, size_t &pos)
{
    // pos must be below text.size(). Example: C3 28 yields U+FFFD and moves one byte, so the 28 is
    // then read as '('.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    int length;
    char32_t c;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
    } else {
        ++pos;
        return ReplacementChar;
    }
    // A sequence cut off by the end of the text also yields U+FFFD for its lead byte alone.
    if (pos + length > text.size()) {
        ++pos;
        return ReplacementChar;
    }
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(pos + i);
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return ReplacementChar;
        }
        c = (c << 6) | (next & 0x3F);
    }
    // The smallest code each length may carry: E0 80 80 decodes to 0 and is rejected as overlong,
    // and F4 90 80 80 gives 0x110000, past U+10FFFF.
    static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < smallest[length] || c > 0x10FFFF || IsHighSurrogate(c) || IsLowSurrogate(c)) {
        ++pos;
        return ReplacementChar;
    }
    pos += length;
    return c;
}

/// iconv's name for a dictionary's encoding name.
std::string IconvName(const std::string &encoding)
{
    // Example: "Microsoft-CP1251" becomes "cp1251".
    std::string name = Lower(encoding);
    if (name.rfind("microsoft-", 0) == 0)
        name.erase(0, 10);
    if (name == "tis620-2533")
        return "TIS-620";
    return name;
}

} // namespace

TDictCodec::TDictCodec(const std::string &encoding)
{
    const std::string name = Lower(encoding);
    // Only these two names, in any letter case, select the UTF-8 path.
    FUtf8 = name == "utf-8" || name == "utf8";
    if (!FUtf8)
        BuildTables(encoding);
}

void TDictCodec::BuildTables(const std::string &encoding)
{
    // Identity first, so an encoding iconv cannot open reads each byte as the code point of the
    // same value.
    for (int b = 0; b < 256; ++b)
        FToUnicode[b] = static_cast<char16_t>(b);
    iconv_t cd = iconv_open("UTF-32LE", IconvName(encoding).c_str());
    if (cd != reinterpret_cast<iconv_t>(-1)) {
        for (int b = 0; b < 256; ++b) {
            char in = static_cast<char>(b);
            unsigned char out[8] = {};
            char *inPtr = &in;
            char *outPtr = reinterpret_cast<char *>(out);
            size_t inLeft = 1, outLeft = sizeof out;
            // Resets the converter's state so that each byte converts on its own.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            // A byte counts only when it becomes exactly one 32-bit code, 8 bytes of room with 4
            // left. Bytes that fail, produce nothing or decode beyond the BMP map to U+FFFD.
            const bool ok = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1)
                            && outLeft == 4;
            // UTF-32LE puts the low byte first.
            const char32_t c = out[0] | out[1] << 8 | out[2] << 16 | static_cast<char32_t>(out[3]) << 24;
            FToUnicode[b] = ok && c < 0x10000 ? static_cast<char16_t>(c) : ReplacementChar;
        }
        iconv_close(cd);
    }
    FFromUnicode.assign(0x10000, 0);
    // Highest byte first, so that a character two bytes decode to encodes as the lowest.
    for (int b = 255; b > 0; --b)
        if (FToUnicode[b] != ReplacementChar)
            FFromUnicode[FToUnicode[b]] = static_cast<unsigned char>(b);
}

bool TDictCodec::Encode(const char16_t *word, std::string &target) const
{
    // Stops at the terminating zero; on failure target keeps the bytes of the characters before
    // the one that failed.
    target.clear();
    for (const char16_t *p = word; *p; ++p) {
        char32_t c = *p;
        // A pair joins into one code point: D83D DE00 gives U+1F600. A high surrogate at the end
        // reads the terminator as p[1], which is no low surrogate.
        if (IsHighSurrogate(c) && IsLowSurrogate(p[1])) {
            c = 0x10000 + ((c - 0xD800) << 10) + (p[1] - 0xDC00);
            ++p;
        } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
            c = ReplacementChar;
        }
        if (FUtf8) {
            AppendUtf8(target, c);
        } else {
            // Code points beyond the BMP and units without a byte, U+FFFD from an unpaired
            // surrogate among them, make the word unencodable.
            if (c >= 0x10000 || FFromUnicode[c] == 0)
                return false;
            target += static_cast<char>(FFromUnicode[c]);
        }
    }
    return true;
}

std::u16string TDictCodec::Decode(const std::string &text) const
{
    std::u16string result;
    // Each byte yields at most one UTF-16 unit: a four-byte sequence gives two, a rejected byte
    // one U+FFFD.
    result.reserve(text.size());
    if (FUtf8) {
        for (size_t pos = 0; pos < text.size();)
            AppendUtf16(result, NextUtf8(text, pos));
    } else {
        for (const char c : text)
            result += FToUnicode[static_cast<unsigned char>(c)];
    }
    return result;
}
