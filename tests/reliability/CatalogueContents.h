#pragma once

#include "PoEntryList.h"

#include <QStringList>
#include <algorithm>

/// What a catalogue must still hold after it was written and read back, one line per entry:
/// the header first, the other entries in file order, the obsolete entries last in any order
/// (they are renumbered when read), then the comments after the last entry. Left out is what
/// the writer does not keep by design:
/// carriage returns inside texts, the synthetic keys and texts of obsolete entries and the
/// lines the entries were read from.
inline QStringList CatalogueContents(const TPoEntryList &list)
{
    const auto withoutCr = [](QString text) { return text.remove(u'\r'); };
    const auto describe = [&](const TPoEntry &entry) {
        const bool obsolete = entry.IsObsolete();
        return QStringList{entry.HasMsgCtxt ? QStringLiteral("ctxt:") + entry.MsgCtxt : QString(),
                           obsolete ? QString() : withoutCr(entry.MsgId),
                           obsolete ? QString() : withoutCr(entry.MsgStr),
                           entry.Fuzzy ? QStringLiteral("fuzzy") : QString(),
                           entry.Flags,
                           entry.UserCommentList.join(u'\n'),
                           entry.AutoCommentList.join(u'\n'),
                           entry.HistCommentList.join(u'\n')}
            .join(u'\x1f');
    };
    QList<const TPoEntry *> entries;
    QStringList obsolete;
    for (const TPoEntry *entry = list.FindFirst(); entry; entry = list.FindNext(entry)) {
        if (entry->IsObsolete())
            obsolete << describe(*entry);
        else
            entries << entry;
    }
    // A msgid of carriage returns only is written as the header's empty one; an empty msgid
    // with a context is no header.
    const auto isHeader = [&](const TPoEntry *entry) {
        return !entry->HasMsgCtxt && withoutCr(entry->MsgId).isEmpty();
    };
    std::stable_sort(entries.begin(), entries.end(), [&](const TPoEntry *a, const TPoEntry *b) {
        return isHeader(a) != isHeader(b) ? isHeader(a) : a->IdEntry < b->IdEntry;
    });
    QStringList contents;
    for (const TPoEntry *entry : entries)
        contents << describe(*entry);
    obsolete.sort();
    return contents + obsolete + list.TrailingComments().ToStringList();
}
