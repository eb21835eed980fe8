/*
 * Implements the hyphenation half of the engine's C interface over libhyphen. HyphenInit loads
 * patterns from a memory block into a THyphenator, which owns the libhyphen dictionary, a codec
 * for its declared charset and the string of the last result. HyphenHyphenate lowercases the word,
 * encodes it, asks libhyphen for break points and rebuilds the word in its original letters with
 * '=' at each standard break. It returns a pointer into that owned string. Exceptions are caught
 * at each function's boundary and turned into null.
 */
#include "DictCodec.h"
#include "HunspellEngine.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <hyphen.h>
#include <locale.h>
#include <memory>
#include <vector>
#include <wctype.h>

namespace {

/// The state behind a hyphenator handle.
struct THyphenator
{
    // The codec follows the dictionary: libhyphen's UTF-8 flag if set, else the charset name it
    // read from the file.
    explicit THyphenator(HyphenDict *dict)
        : Dict(dict), Codec(dict->utf8 ? std::string("UTF-8") : std::string(dict->cset))
    {
    }
    // Each THyphenator owns its libhyphen dictionary and frees it here.
    ~THyphenator() { hnj_hyphen_free(Dict); }

    HyphenDict *Dict;
    TDictCodec Codec;
    std::u16string Result;
};

} // namespace

void *HyphenInit(const void *data, int32_t size)
{
    if (!data || size <= 0)
        return nullptr;
    try {
        // libhyphen reads from a stream, so a memory stream over a private copy serves.
        std::vector<char> copy(static_cast<const char *>(data), static_cast<const char *>(data) + size);
        // The copy outlives the stream, which is closed before the copy is destroyed at the end of
        // the block.
        FILE *stream = fmemopen(copy.data(), copy.size(), "r");
        if (!stream)
            return nullptr;
        HyphenDict *dict = hnj_hyphen_load_file(stream);
        fclose(stream);
        if (!dict)
            return nullptr;
        // A dictionary with at most one state holds no patterns, which the interface reports as
        // null.
        if (dict->num_states <= 1) {
            hnj_hyphen_free(dict);
            return nullptr;
        }
        return new THyphenator(dict);
    } catch (...) {
        return nullptr;
    }
}

void HyphenFree(void *handle)
{
    // Deleting null does nothing, so a null handle is accepted.
    delete static_cast<THyphenator *>(handle);
}

#ifndef VANTEREL_ENGINE_WITHOUT_HYPHENATE
namespace {

/// Code points of a UTF-16 word; unpaired surrogates become U+FFFD.
std::vector<char32_t> CodePoints(const char16_t *word)
{
    std::vector<char32_t> result;
    for (const char16_t *p = word; *p; ++p) {
        char32_t c = *p;
        if (c >= 0xD800 && c <= 0xDBFF && p[1] >= 0xDC00 && p[1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (p[1] - 0xDC00);
            ++p;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        result.push_back(c);
    }
    return result;
}

void AppendUtf16(std::u16string &target, char32_t c)
{
    if (c < 0x10000) {
        target += static_cast<char16_t>(c);
    } else {
        target += static_cast<char16_t>(0xD800 | ((c - 0x10000) >> 10));
        target += static_cast<char16_t>(0xDC00 | ((c - 0x10000) & 0x3FF));
    }
}

/// Lower case by Unicode's simple mapping, independent of the program's locale.
char32_t ToLower(char32_t c)
{
    // Created once, on first use; where C.UTF-8 is missing only the ASCII letters are lowered, 'A'
    // (0x41) becoming 'a' (0x61).
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    if (unicode)
        return static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), unicode));
    return c >= 'A' && c <= 'Z' ? c + 32 : c;
}

/// Releases the replacement tables libhyphen allocates for non-standard break points.
struct TReplacements
{
    // Rep holds up to Size strings, each freed before the arrays themselves.
    ~TReplacements()
    {
        if (Rep)
            for (int i = 0; i < Size; ++i)
                free(Rep[i]);
        free(Rep);
        free(Pos);
        free(Cut);
    }

    int Size = 0;
    char **Rep = nullptr;
    int *Pos = nullptr;
    int *Cut = nullptr;
};

} // namespace

char16_t *HyphenHyphenate(void *handle, const char16_t *word)
{
    auto *hyphenator = static_cast<THyphenator *>(handle);
    if (!hyphenator || !word)
        return nullptr;
    try {
        const std::vector<char32_t> chars = CodePoints(word);
        std::u16string lower;
        for (const char32_t c : chars)
            AppendUtf16(lower, ToLower(c));
        std::string encoded;
        // The lowercased word must encode, and its byte count must fit the int sizes libhyphen
        // takes; otherwise there is no result.
        if (!hyphenator->Codec.Encode(lower.c_str(), encoded) || encoded.size() > 0x10000)
            return nullptr;
        // libhyphen answers per byte for single-byte encodings and per character for UTF-8,
        // so in both cases hyphens[i] belongs to chars[i].
        std::vector<char> hyphens(encoded.size() + 5, '0');
        TReplacements replacements;
        replacements.Size = static_cast<int>(encoded.size());
        // Replacement tables are requested so that non-standard break points can be recognised and
        // left out.
        const int failed = hnj_hyphen_hyphenate2(hyphenator->Dict, encoded.c_str(),
                                                 static_cast<int>(encoded.size()), hyphens.data(),
                                                 nullptr, &replacements.Rep, &replacements.Pos,
                                                 &replacements.Cut);
        if (failed)
            return nullptr;
        std::u16string &result = hyphenator->Result;
        result.clear();
        // Rebuilds from chars, not from the lowercased copy, so letter case is kept. An odd digit
        // at i marks a break after character i, and none is placed after the last character.
        // Example: "Hyphen" with hyphens[1] odd gives "Hy=phen".
        for (size_t i = 0; i < chars.size(); ++i) {
            AppendUtf16(result, chars[i]);
            const bool nonStandard = replacements.Rep && replacements.Rep[i];
            if (i + 1 < chars.size() && (hyphens[i] & 1) && !nonStandard)
                result += u'=';
        }
        // The pointer stays valid until the next HyphenHyphenate or HyphenFree on this handle,
        // which reuse or destroy Result.
        return result.data();
    } catch (...) {
        return nullptr;
    }
}
#endif
