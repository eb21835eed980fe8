/*
 * Exposes a Hunspell engine through functions that take an opaque handle. HunspellInit copies the
 * .aff and .dic blocks into memory files, builds Hunspell from their paths and returns a new
 * TSpellEngine, which HunspellFree deletes. Later calls encode UTF-16 input into the dictionary's
 * encoding with the engine's codec, reusing its Word and Example buffers. List results are decoded
 * back into its TWordArray, so a returned list lasts only until the next list call on that handle.
 * Each call with a try block returns null, 0 or 1 on any exception.
 */
#include "DictCodec.h"
#include "HunspellEngine.h"
#include "MemoryFile.h"
#include "WordArray.h"

#include <cctype>
#include <hunspell.hxx>
#include <memory>

namespace {

/// The state behind an engine handle.
struct TSpellEngine
{
    // Codec is built from Speller, so Speller must stay declared before Codec for the member
    // initialisation order to hold.
    explicit TSpellEngine(std::unique_ptr<Hunspell> speller)
        : Speller(std::move(speller)), Codec(Speller->get_dict_encoding())
    {
    }

    std::unique_ptr<Hunspell> Speller;
    TDictCodec Codec;
    /// The word of the current call in the dictionary's encoding (kept to save allocations).
    std::string Word;
    std::string Example;
    // Holds the last list returned on this handle; each list call refills it, so earlier pointers
    // become invalid.
    TWordArray Result;
};

TSpellEngine *EngineOf(void *handle) { return static_cast<TSpellEngine *>(handle); }

/// Hunspell rejects a .dic whose first line holds no positive word count, but still builds an
/// engine from it; such a block is refused here instead.
bool HasWordCount(const char *dic, size_t size)
{
    // Skips a UTF-8 byte order mark (EF BB BF) and leading blanks before the count.
    size_t pos = 0;
    if (size >= 3 && static_cast<unsigned char>(dic[0]) == 0xEF
        && static_cast<unsigned char>(dic[1]) == 0xBB && static_cast<unsigned char>(dic[2]) == 0xBF)
        pos = 3;
    while (pos < size && (dic[pos] == ' ' || dic[pos] == '\t'))
        ++pos;
    long count = 0;
    // The loop stops at the first non-digit or once the count reaches a billion; "12 words" gives
    // 12, while "0" or "abc" gives 0 and is refused.
    for (; pos < size && std::isdigit(static_cast<unsigned char>(dic[pos])) && count < 1000000000; ++pos)
        count = count * 10 + (dic[pos] - '0');
    return count > 0;
}

/// Runs a Hunspell call that yields a list on the encoded word (and example).
template<class TCall>
char16_t **ListCall(void *handle, const char16_t *word, const char16_t *example, TCall call)
{
    TSpellEngine *engine = EngineOf(handle);
    if (!engine || !word)
        return nullptr;
    try {
        // If the word or a given example fails to encode, words stays empty and an array holding
        // only the closing null is returned, not null.
        std::vector<std::string> words;
        if (engine->Codec.Encode(word, engine->Word)
            && (!example || engine->Codec.Encode(example, engine->Example)))
            words = call(*engine->Speller, engine->Word, engine->Example);
        return engine->Result.Assign(
            words, [engine](const std::string &w) { return engine->Codec.Decode(w); });
    } catch (...) {
        return nullptr;
    }
}

} // namespace

void *HunspellInit(const void *affData, int32_t affSize, const void *dicData, int32_t dicSize,
                   const char *key)
{
    // Both sizes are checked positive first, so the casts to size_t cannot wrap.
    if (!affData || !dicData || affSize <= 0 || dicSize <= 0
        || !HasWordCount(static_cast<const char *>(dicData), static_cast<size_t>(dicSize)))
        return nullptr;
    try {
        const TMemoryFile aff("aff", affData, static_cast<size_t>(affSize));
        const TMemoryFile dic("dic", dicData, static_cast<size_t>(dicSize));
        if (!aff.IsValid() || !dic.IsValid())
            return nullptr;
        // Hunspell reads both files completely while it is constructed.
        auto speller = std::make_unique<Hunspell>(aff.Path().c_str(), dic.Path().c_str(),
                                                  key && *key ? key : nullptr);
        // The caller owns the engine from here and must release it with HunspellFree.
        return new TSpellEngine(std::move(speller));
    } catch (...) {
        return nullptr;
    }
}

void HunspellFree(void *handle)
{
    // Deleting null does nothing, so passing a failed HunspellInit result is allowed.
    delete EngineOf(handle);
}

int32_t HunspellSpell(void *handle, const char16_t *word)
{
    TSpellEngine *engine = EngineOf(handle);
    if (!engine || !word)
        return 0;
    try {
        // Gives 1 for a correct word; a word that fails to encode counts as misspelt (0).
        return engine->Codec.Encode(word, engine->Word) && engine->Speller->spell(engine->Word);
    } catch (...) {
        return 0;
    }
}

char16_t **HunspellSuggest(void *handle, const char16_t *word)
{
    return ListCall(handle, word, nullptr, [](Hunspell &h, const std::string &w, const std::string &) {
        return h.suggest(w);
    });
}

char16_t **HunspellAnalyze(void *handle, const char16_t *word)
{
    return ListCall(handle, word, nullptr, [](Hunspell &h, const std::string &w, const std::string &) {
        return h.analyze(w);
    });
}

char16_t **HunspellStem(void *handle, const char16_t *word)
{
    return ListCall(handle, word, nullptr, [](Hunspell &h, const std::string &w, const std::string &) {
        return h.stem(w);
    });
}

char16_t **HunspellGenerate(void *handle, const char16_t *word, const char16_t *example)
{
    // ListCall does not encode a null example, so without this check generate would see whatever
    // Example holds from an earlier call.
    if (!example)
        return nullptr;
    return ListCall(handle, word, example, [](Hunspell &h, const std::string &w, const std::string &e) {
        return h.generate(w, e);
    });
}

int32_t HunspellAdd(void *handle, const char16_t *word)
{
    TSpellEngine *engine = EngineOf(handle);
    if (!engine || !word)
        return 1;
    try {
        // Failure here is 1, unlike HunspellSpell's 0; an empty word is refused before Hunspell
        // sees it, otherwise Hunspell's add result is passed through.
        if (!engine->Codec.Encode(word, engine->Word) || engine->Word.empty())
            return 1;
        return engine->Speller->add(engine->Word);
    } catch (...) {
        return 1;
    }
}

int32_t HunspellAddWithAffix(void *handle, const char16_t *word, const char16_t *example)
{
    TSpellEngine *engine = EngineOf(handle);
    if (!engine || !word || !example)
        return 1;
    try {
        if (!engine->Codec.Encode(word, engine->Word) || !engine->Codec.Encode(example, engine->Example)
            || engine->Word.empty())
            return 1;
        return engine->Speller->add_with_affix(engine->Word, engine->Example);
    } catch (...) {
        return 1;
    }
}
