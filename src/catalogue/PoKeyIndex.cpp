#include "PoKeyIndex.h"

#include "CodeOrderSort.h"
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

TPoEntry *TPoKeyIndex::Insert(std::unique_ptr<TPoEntry> entry)
{
    if (TPoEntry *stored = FById.Insert(entry.get()))
        return stored;
    TPoEntry *added = entry.release();
    added->FOrderPos = -1;
    FPending.push_back(added);
    return nullptr;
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

void TPoKeyIndex::SortByKey(std::span<TPoEntry *> entries) const
{
    // Each entry's search key, and its collation sort key, is computed once here rather than
    // in every one of the N log N comparisons; equal keys keep the order they had.
    std::vector<QString> contextKeys; // the keys of entries with a context, built here
    const auto searchKey = [&contextKeys](const TPoEntry &entry) {
        if (!entry.HasMsgCtxt)
            return SearchKey(entry.MsgId);
        contextKeys.push_back(SearchKey(entry.Key()).toString());
        return QStringView(contextKeys.back());
    };
    std::vector<quint32> order;
    if (FCodeOrder) {
        TCodeOrderSort sort(entries.size());
        for (const TPoEntry *entry : entries)
            sort.Add(searchKey(*entry));
        order = sort.Order();
    } else {
        std::vector<QStringView> keys;
        keys.reserve(entries.size());
        for (const TPoEntry *entry : entries)
            keys.push_back(searchKey(*entry));
        order.resize(entries.size());
        std::iota(order.begin(), order.end(), 0);
        auto byCode = [&keys](quint32 a, quint32 b) {
            const int codeOrder = keys[a].compare(keys[b], Qt::CaseSensitive);
            return codeOrder != 0 ? codeOrder < 0 : a < b;
        };
        if (entries.size() < 64) {
            std::sort(order.begin(), order.end(), [&](quint32 a, quint32 b) {
                const int collated = FCollator.compare(keys[a], keys[b]);
                return collated != 0 ? collated < 0 : byCode(a, b);
            });
        } else {
            std::vector<QCollatorSortKey> sortKeys;
            sortKeys.reserve(entries.size());
            for (size_t i = 0; i < entries.size(); ++i) {
                const TPoEntry &entry = *entries[i];
                sortKeys.push_back(FCollator.sortKey(
                    !entry.HasMsgCtxt && keys[i].size() == entry.MsgId.size() ? entry.MsgId
                                                                              : keys[i].toString()));
            }
            std::sort(order.begin(), order.end(), [&](quint32 a, quint32 b) {
                const int collated = sortKeys[a].compare(sortKeys[b]);
                return collated != 0 ? collated < 0 : byCode(a, b);
            });
        }
    }
    std::vector<TPoEntry *> sorted;
    sorted.reserve(entries.size());
    for (quint32 position : order)
        sorted.push_back(entries[position]);
    std::copy(sorted.begin(), sorted.end(), entries.begin());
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
