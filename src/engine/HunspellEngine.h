#pragma once

/* The spelling-engine library: libvanterel-hunspell.so.
 *
 * A C interface over Hunspell (spelling, suggestions, morphology) and libhyphen (hyphenation)
 * that takes dictionaries as memory blocks and words as zero-terminated UTF-16 text. Programs
 * load it at run time by name and resolve the twelve functions below with dlsym.
 *
 * Conventions shared by every function:
 * - A "word" is a zero-terminated UTF-16 string owned by the caller and read only during the call.
 *   It is converted to the dictionary's own encoding (the SET line of the .aff file, or the first
 *   line of a hyphenation file). An unpaired surrogate becomes U+FFFD; a character the
 *   dictionary's single-byte encoding cannot hold makes the word unknown: not correct, no
 *   suggestions, no analyses, not added.
 * - Sizes and results are 32-bit integers.
 * - A null handle or null word is accepted everywhere: HunspellSpell answers 0, the adding
 *   functions a failure (non-zero), the others a null pointer.
 * - A word list result is an array of zero-terminated UTF-16 strings ended by a null pointer. The
 *   array and its strings belong to the engine handle and stay valid until the next call on that
 *   handle that returns a list, or until the handle is freed. A null result means no list at all
 *   (a null handle or word, or an internal failure); an empty list is an array whose first element
 *   is the null pointer.
 * - No function lets a C++ exception escape, and none keeps a file open or leaves a file behind:
 *   memory blocks reach the parsers through anonymous memory files (memfd) or memory streams.
 * - Handles are not shared between threads; separate handles may be used on separate threads.
 */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(VANTEREL_ENGINE_BUILD)
#define VANTEREL_ENGINE_API __attribute__((visibility("default")))
#else
#define VANTEREL_ENGINE_API
#endif

/* Spelling. */

/* Creates an engine from the complete contents of an .aff and a .dic file. The blocks are copied;
 * the caller may free them once the call returns. key: the password of an encrypted (.hz)
 * dictionary, or null or "" for none. Returns null when the blocks do not form a dictionary (an
 * empty block, or a .dic whose first line is not a positive word count). */
VANTEREL_ENGINE_API void *HunspellInit(const void *affData, int32_t affSize, const void *dicData,
                                       int32_t dicSize, const char *key);
/* Destroys an engine and every list it returned. */
VANTEREL_ENGINE_API void HunspellFree(void *handle);
/* 1 when the dictionary accepts the word, 0 otherwise. */
VANTEREL_ENGINE_API int32_t HunspellSpell(void *handle, const char16_t *word);
/* Suggestions for a word, best first. */
VANTEREL_ENGINE_API char16_t **HunspellSuggest(void *handle, const char16_t *word);
/* Morphological analyses of a word, one string per analysis in Hunspell's notation
 * (" st:drink po:verb"); empty for a dictionary without morphology. */
VANTEREL_ENGINE_API char16_t **HunspellAnalyze(void *handle, const char16_t *word);
/* Stems of a word. */
VANTEREL_ENGINE_API char16_t **HunspellStem(void *handle, const char16_t *word);
/* The forms of word inflected like example (generate("drink", "eats") gives "drinks"). */
VANTEREL_ENGINE_API char16_t **HunspellGenerate(void *handle, const char16_t *word,
                                                const char16_t *example);
/* Adds a word to the running engine for as long as the handle lives. 0 on success. */
VANTEREL_ENGINE_API int32_t HunspellAdd(void *handle, const char16_t *word);
/* Adds a word that takes the affixes of example, a word the dictionary knows
 * (addWithAffix("googler", "teacher") also accepts "googlers"). 0 on success. */
VANTEREL_ENGINE_API int32_t HunspellAddWithAffix(void *handle, const char16_t *word,
                                                 const char16_t *example);

/* Hyphenation. */

/* Creates a hyphenator from the complete contents of a libhyphen pattern file
 * (/usr/share/hyphen/hyph_en_US.dic). The block is copied. Returns null when it holds no
 * patterns. */
VANTEREL_ENGINE_API void *HyphenInit(const void *data, int32_t size);
/* Destroys a hyphenator and its last result. */
VANTEREL_ENGINE_API void HyphenFree(void *handle);
/* The word with "=" inserted at every point where it may be broken ("hy=phen=ation"), letter
 * case kept. The patterns are matched against the word in lower case and only their standard
 * break points are used. The string belongs to the handle until its next HyphenHyphenate or
 * HyphenFree. Null for a null handle or word or a word the encoding cannot hold. */
VANTEREL_ENGINE_API char16_t *HyphenHyphenate(void *handle, const char16_t *word);

#ifdef __cplusplus
}
#endif
