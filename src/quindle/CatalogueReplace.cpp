/*
 * Replaces a word throughout a catalogue's translations and records each changed entry's previous
 * msgstr, so the caller can restore it.
 */
#include "CatalogueReplace.h"

#include "WordText.h"

#include <PoEntryList.h>

qsizetype ReplaceInTranslations(TPoEntryList &list, const QString &word,
                                const QString &replacement, const TPoEntry *except,
                                QList<TTranslationChange> &changes)
{
    qsizetype count = 0;
    for (TPoEntry *entry : list.Entries()) {
        // The contains test is only a prefilter. ReplaceWholeWord still decides what a whole word
        // is, so "cat" inside "category" passes here but changes nothing.
        if (entry == except || entry->MsgId.isEmpty() || entry->IsObsolete() ||
            !entry->MsgStr.contains(word))
            continue;
        const QString before = entry->MsgStr;
        if (const qsizetype replaced = ReplaceWholeWord(entry->MsgStr, word, replacement, rcExact)) {
            count += replaced;
            changes.append({entry, before});
        }
    }
    return count;
}
