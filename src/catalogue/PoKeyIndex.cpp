#include "PoKeyIndex.h"

#include "PoEntry.h"

#include <algorithm>
#include <numeric>

QStringView SearchKey(QStringView msgId)
{
    const qsizetype lf = msgId.indexOf(QLatin1Char('\n'));
    return lf < 0 ? msgId : msgId.left(lf);
}

namespace
{

/// The search key of an entry: a view into its msgid, or, for an entry with a context, the
/// first line of its whole key, built for the occasion.
class TEntrySearchKey
{
public:
    explicit TEntrySearchKey(const TPoEntry &entry)
    {
        if (entry.HasMsgCtxt) {
            FOwned = SearchKey(entry.Key()).toString();
            FView = FOwned;
        } else {
            FView = SearchKey(entry.MsgId);
        }
    }
    TEntrySearchKey(const TEntrySearchKey &) = delete;
    TEntrySearchKey &operator=(const TEntrySearchKey &) = delete;

    QStringView View() const { return FView; }

private:
    QString FOwned;
    QStringView FView;
};

} // namespace

TPoKeyIndex::TPoKeyIndex(const QLocale &locale)
    : FCollator(locale), FCodeOrder(locale.language() == QLocale::C)
{
    FCollator.setCaseSensitivity(Qt::CaseSensitive);
}

TPoKeyIndex::~TPoKeyIndex()
{
    Clear();
}

void TPoKeyIndex::Clear()
{
    // The pending entries lie in memory in the order they were added: freeing them in that
    // order is much faster than in the scattered order of the hash table.
    for (TPoEntry *entry : FOrder)
        delete entry;
    for (TPoEntry *entry : FPending)
        delete entry;
    FById.Clear();
    FOrder.clear();
    FPending.clear();
}

void TPoKeyIndex::Insert(std::unique_ptr<TPoEntry> entry)
{
    TPoEntry *stored = entry.release();
    stored->FOrderPos = -1;
    FPending.push_back(stored);
    FById.Insert(stored);
}

void TPoKeyIndex::Remove(TPoEntry *entry)
{
    Settle();
    FOrder.erase(FOrder.begin() + entry->FOrderPos);
    Renumber(entry->FOrderPos);
    FById.Remove(entry);
    delete entry;
}

TPoEntry *TPoKeyIndex::Find(QStringView msgId) const
{
    return FById.Find(msgId);
}

bool TPoKeyIndex::Contains(const TPoEntry *entry) const
{
    // A walk asks this at every step: the entry's own position answers without hashing.
    const qsizetype pos = entry->FOrderPos;
    if (pos >= 0 && pos < qsizetype(FOrder.size()) && FOrder[pos] == entry)
        return true;
    return Find(entry->MsgId) == entry;
}

bool TPoKeyIndex::HasKey(QStringView key) const
{
    Settle();
    const auto at = std::lower_bound(FOrder.begin(), FOrder.end(), key,
                                     [this](const TPoEntry *stored, QStringView wanted) {
                                         return KeyLess(TEntrySearchKey(*stored).View(), wanted);
                                     });
    return at != FOrder.end() && TEntrySearchKey(**at).View() == key;
}

TPoEntry *TPoKeyIndex::First() const
{
    Settle();
    return FOrder.empty() ? nullptr : FOrder.front();
}

TPoEntry *TPoKeyIndex::Next(const TPoEntry *entry) const
{
    Settle();
    const qsizetype next = entry->FOrderPos + 1;
    return next < qsizetype(FOrder.size()) ? FOrder[next] : nullptr;
}

std::vector<TPoEntry *> TPoKeyIndex::Entries() const
{
    // The sorted entries were all added before the pending ones.
    std::vector<TPoEntry *> entries;
    entries.reserve(FOrder.size() + FPending.size());
    entries.insert(entries.end(), FOrder.begin(), FOrder.end());
    entries.insert(entries.end(), FPending.begin(), FPending.end());
    return entries;
}

bool TPoKeyIndex::EntryLess(const TPoEntry *a, const TPoEntry *b) const
{
    return KeyLess(TEntrySearchKey(*a).View(), TEntrySearchKey(*b).View());
}

bool TPoKeyIndex::KeyLess(QStringView a, QStringView b) const
{
    int order = FCodeOrder ? 0 : FCollator.compare(a, b);
    if (order == 0)
        order = a.compare(b, Qt::CaseSensitive);
    return order < 0;
}

void TPoKeyIndex::SortByKey(std::vector<TPoEntry *> &entries) const
{
    auto entryLess = [this](const TPoEntry *a, const TPoEntry *b) { return EntryLess(a, b); };
    if (FCodeOrder || entries.size() < 64) {
        std::stable_sort(entries.begin(), entries.end(), entryLess);
        return;
    }
    // Comparing ready-made sort keys is much cheaper than collating the texts again in
    // every one of the N log N comparisons.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(entries.size());
    for (const TPoEntry *entry : entries) {
        const TEntrySearchKey key(*entry);
        keys.push_back(FCollator.sortKey(!entry->HasMsgCtxt && key.View().size() == entry->MsgId.size()
                                             ? entry->MsgId
                                             : key.View().toString()));
    }
    std::vector<quint32> order(entries.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](quint32 a, quint32 b) {
        const int byKey = keys[a].compare(keys[b]);
        if (byKey != 0)
            return byKey < 0;
        const int byCode = TEntrySearchKey(*entries[a]).View().compare(
            TEntrySearchKey(*entries[b]).View(), Qt::CaseSensitive);
        return byCode != 0 ? byCode < 0 : a < b;
    });
    std::vector<TPoEntry *> sorted;
    sorted.reserve(entries.size());
    for (quint32 i : order)
        sorted.push_back(entries[i]);
    entries.swap(sorted);
}

void TPoKeyIndex::Settle() const
{
    if (FPending.empty())
        return;
    SortByKey(FPending);
    if (FOrder.empty()) {
        FOrder.swap(FPending);
    } else {
        // Each new entry goes behind the stored entries of its key: they were added before it.
        std::vector<TPoEntry *> merged;
        merged.reserve(FOrder.size() + FPending.size());
        auto from = FOrder.begin();
        for (TPoEntry *entry : FPending) {
            const auto at = std::upper_bound(
                from, FOrder.end(), entry,
                [this](const TPoEntry *a, const TPoEntry *b) { return EntryLess(a, b); });
            merged.insert(merged.end(), from, at);
            merged.push_back(entry);
            from = at;
        }
        merged.insert(merged.end(), from, FOrder.end());
        FOrder.swap(merged);
    }
    FPending.clear();
    FPending.shrink_to_fit();
    Renumber(0);
}

void TPoKeyIndex::Renumber(qsizetype from) const
{
    for (qsizetype i = from; i < qsizetype(FOrder.size()); ++i)
        FOrder[i]->FOrderPos = i;
}
