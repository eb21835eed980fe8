// Quindle's misspelling search on arbitrary catalogues, under both word rules: every word it
// stops at must be a word as the rules define it (two characters or more, no separator, no
// accelerator mark, not a placeholder) and a piece of the translation once the marks are taken
// out of both, the walk must end, and it must leave the catalogue as it was unless a word is
// replaced.
#include "FuzzCheck.h"
#include "MisspellingSearch.h"
#include "PoEntryList.h"

#include <QByteArray>
#include <QHash>
#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The first byte chooses the dictionary's answers, the user's number format, whether each
    // word found is replaced or ignored from then on, the word rules and whether words of the
    // msgid are left out; the rest is the catalogue.
    if (size < 1)
        return 0;
    const uint8_t mode = data[0];
    const QByteArray text(reinterpret_cast<const char *>(data) + 1,
                          static_cast<qsizetype>(size - 1));
    TPoEntryList list;
    try {
        list.LoadFromText(text);
    } catch (const EPoError &) {
        return 0;
    }
    const QByteArray before = list.SaveToText(true);
    qsizetype budget = 2;
    for (const TPoEntry *entry = list.FindFirst(); entry; entry = list.FindNext(entry))
        budget += entry->MsgStr.size() + 1;

    const bool rejectAll = mode & 1;
    const bool replace = mode & 2;
    const bool ignore = mode & 8;
    const bool plain = mode & 16;
    TMisspellingSearch search(
        [rejectAll](const QString &word) { return !rejectAll && qHash(word) % 2 == 0; },
        QLocale(mode & 4 ? QLocale::German : QLocale::English));
    search.SetWordRules(plain ? wrPlain : wrProgram);
    search.SetSkipSourceWords(mode & 32);
    const auto withoutMarks = [](QString text) {
        text.remove(u'&');
        text.remove(u'_');
        return text;
    };
    for (bool found = search.StartCheck(list); found; found = search.NextWord()) {
        FUZZ_CHECK(--budget > 0, "the search does not come to an end");
        const QString &word = search.LastWord();
        FUZZ_CHECK(word.size() >= 2 && !word.startsWith(u'%') && !word.contains(u'&') &&
                       !word.contains(u' ') && !word.contains(u'-'),
                   word);
        FUZZ_CHECK(
            plain || (!word.contains(u'_') &&
                      std::none_of(word.begin(), word.end(), [](QChar c) { return c.isSpace(); })),
            word);
        FUZZ_CHECK(withoutMarks(search.TransStr()).contains(withoutMarks(word)), search.TransStr()
                                                                                     << word);
        FUZZ_CHECK(search.WordColumn() >= 1 &&
                       search.WordColumn() <= search.CurEntry()->MsgStr.size(),
                   search.CurEntry()->MsgStr << search.WordColumn());
        FUZZ_CHECK(search.CurEntry() && search.TransStr().size() + 2 >= search.WordPos(),
                   search.TransStr() << search.WordPos());
        search.EntryPercent();
        if (ignore)
            search.IgnoreAll(word);
        if (replace)
            search.ReplaceWord(word.right(1) + word);
    }
    if (!replace)
        FUZZ_CHECK(list.SaveToText(true) == before, "the search changed the catalogue");
    return 0;
}
