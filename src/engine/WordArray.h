#pragma once

#include <string>
#include <vector>

/// A word list handed out by the engine: zero-terminated UTF-16 strings and a null-ended array
/// of pointers to them, both valid until the list is filled again or destroyed.
class TWordArray
{
public:
    template<class TDecode>
    char16_t **Assign(const std::vector<std::string> &words, TDecode decode)
    {
        FWords.clear();
        FWords.reserve(words.size());
        for (const std::string &word : words)
            FWords.push_back(decode(word));
        FPointers.clear();
        for (std::u16string &word : FWords)
            FPointers.push_back(word.data());
        FPointers.push_back(nullptr);
        return FPointers.data();
    }

private:
    std::vector<std::u16string> FWords;
    std::vector<char16_t *> FPointers;
};
