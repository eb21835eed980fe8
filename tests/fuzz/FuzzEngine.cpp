// The spelling engine's spell, suggest and add calls on arbitrary UTF-16 words, unpaired
// surrogates included, with a UTF-8 dictionary (en_US, when installed) and a single-byte one
// (the small German test dictionary, which cannot hold most characters).
#include "FuzzCheck.h"
#include "HunspellEngine.h"

#include <QByteArray>
#include <QFile>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace
{

// Suggestions take time that grows steeply with the length of the word.
constexpr size_t MaxSuggestLength = 12;

struct TDictionary {
    QByteArray Aff;
    QByteArray Dic;
};

TDictionary ReadDictionary(const QString &base)
{
    QFile aff(base + QStringLiteral(".aff"));
    QFile dic(base + QStringLiteral(".dic"));
    if (!aff.open(QIODevice::ReadOnly) || !dic.open(QIODevice::ReadOnly))
        return {};
    return {aff.readAll(), dic.readAll()};
}

void *CreateEngine(const TDictionary &dictionary)
{
    if (dictionary.Aff.isEmpty())
        return nullptr;
    return HunspellInit(dictionary.Aff.constData(), int32_t(dictionary.Aff.size()),
                        dictionary.Dic.constData(), int32_t(dictionary.Dic.size()), "");
}

TDictionary SmallDictionary;
void *LargeEngine = nullptr; // lives until the process ends

void CheckList(char16_t **list)
{
    if (!list)
        return;
    for (char16_t **word = list; *word; ++word) {
        const std::u16string text(*word);
        for (size_t i = 0; i < text.size(); ++i) {
            const bool high = text[i] >= 0xD800 && text[i] <= 0xDBFF;
            const bool low = text[i] >= 0xDC00 && text[i] <= 0xDFFF;
            const bool pairedHigh =
                high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
            FUZZ_CHECK(!low || (i > 0 && text[i - 1] >= 0xD800 && text[i - 1] <= 0xDBFF),
                       "a suggestion holds an unpaired low surrogate");
            FUZZ_CHECK(!high || pairedHigh, "a suggestion holds an unpaired high surrogate");
        }
    }
}

void CheckWord(void *engine, const std::u16string &word, bool suggest)
{
    const int32_t correct = HunspellSpell(engine, word.c_str());
    FUZZ_CHECK(correct == 0 || correct == 1, correct);
    if (suggest && word.size() <= MaxSuggestLength)
        CheckList(HunspellSuggest(engine, word.c_str()));
}

/// A word as Quindle's search hands it to the engine.
bool IsSearchWord(const std::u16string &word)
{
    if (word.size() < 2 || word.size() > 40)
        return false;
    for (char16_t c : word)
        if (c <= u' ' || c == u'.' || c == u'-')
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    SmallDictionary = ReadDictionary(QStringLiteral(VANTEREL_FUZZ_DATA_DIR "/quindle/de_DE_mini"));
    if (SmallDictionary.Aff.isEmpty())
        qFatal("The small test dictionary is missing");
    LargeEngine = CreateEngine(ReadDictionary(QStringLiteral("/usr/share/hunspell/en_US")));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Words in UTF-16 (little-endian), separated by NUL.
    std::vector<std::u16string> words(1);
    for (size_t i = 0; i + 1 < size; i += 2) {
        const char16_t c = char16_t(data[i] | data[i + 1] << 8);
        if (c == 0)
            words.emplace_back();
        else
            words.back() += c;
    }

    void *small = CreateEngine(SmallDictionary);
    FUZZ_CHECK(small, "the small dictionary does not load");
    for (const std::u16string &word : words) {
        CheckWord(small, word, true);
        if (LargeEngine)
            CheckWord(LargeEngine, word, words.size() == 1);
        // A word that the engine took must be accepted from then on. Hunspell checks a word
        // without its leading blanks and trailing full stops, as the search cuts words anyway.
        if (HunspellAdd(small, word.c_str()) == 0 && IsSearchWord(word))
            FUZZ_CHECK(HunspellSpell(small, word.c_str()) == 1, QString::fromStdU16String(word));
    }
    HunspellFree(small);
    return 0;
}
