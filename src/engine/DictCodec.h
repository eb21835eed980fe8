#pragma once

#include <array>
#include <string>
#include <vector>

/// Converts words between UTF-16 and a dictionary's declared encoding: UTF-8 or one of the
/// single-byte character sets Hunspell and libhyphen dictionaries use.
class TDictCodec
{
public:
    /// encoding as the dictionary names it ("UTF-8", "ISO8859-1", "microsoft-cp1251"); an
    /// encoding the system does not know is read as ISO 8859-1, as Hunspell itself does.
    explicit TDictCodec(const std::string &encoding);

    bool IsUtf8() const { return FUtf8; }

    /// Appends the encoded zero-terminated word to target (cleared first). Unpaired surrogates
    /// become U+FFFD; false when the single-byte encoding cannot hold a character.
    bool Encode(const char16_t *word, std::string &target) const;
    /// The UTF-16 form of text; malformed UTF-8 and undefined bytes become U+FFFD.
    std::u16string Decode(const std::string &text) const;

private:
    void BuildTables(const std::string &encoding);

    bool FUtf8 = false;
    std::array<char16_t, 256> FToUnicode{};
    /// Byte for each UTF-16 code unit; 0 where the encoding has none.
    std::vector<unsigned char> FFromUnicode;
};
