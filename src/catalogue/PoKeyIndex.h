#pragma once

#include "PoMsgIdTable.h"

#include <QCollator>
#include <QStringView>
#include <memory>
#include <span>
#include <vector>

class TPoEntry;

/// The part of a key (TPoEntry::Key) that orders and groups entries: the text before the first
/// line feed.
QStringView SearchKey(QStringView msgId);

/// Owns the entries of a catalogue and keeps them in key order: search keys ascending in the
/// collation of a locale (case-sensitive; keys that collate equal fall back to code order),
/// entries of one key in the order they were added. Lookups by msgid are hashed; entries added
/// since the last walk are sorted in, all together, when the order is next asked for, so that
/// adding N entries costs O(N log N).
class TPoKeyIndex
{
public:
    explicit TPoKeyIndex(const QLocale &locale);
    TPoKeyIndex(const TPoKeyIndex &) = delete;
    TPoKeyIndex &operator=(const TPoKeyIndex &) = delete;
    ~TPoKeyIndex();

    /// Frees every entry.
    void Clear();
    /// Takes over an entry unless a stored entry has its key: returns that one then, and the
    /// entry given is freed; else nullptr.
    TPoEntry *Insert(std::unique_ptr<TPoEntry> entry);
    /// Removes and frees a stored entry.
    void Remove(TPoEntry *entry);

    /// The stored entry with exactly this key (TPoEntry::Key), or nullptr.
    TPoEntry *Find(QStringView msgId) const;
    bool Contains(const TPoEntry *entry) const;
    /// Whether a stored entry has this search key.
    bool HasKey(QStringView key) const;

    /// The first entry in key order, or nullptr.
    TPoEntry *First() const;
    /// The entry after a stored entry in key order, or nullptr.
    TPoEntry *Next(const TPoEntry *entry) const;

    qsizetype Count() const { return FById.Size(); }
    /// Every entry, in an order that a stable sort by EntryLess turns into key order.
    std::vector<TPoEntry *> Entries() const;
    /// Every entry in key order: much cheaper than a walk with First and Next, which reads
    /// every entry's position from the entry.
    const std::vector<TPoEntry *> &InKeyOrder() const
    {
        Settle();
        return FOrder;
    }
    /// Whether a comes before b in key order because its search key sorts first.
    bool EntryLess(const TPoEntry *a, const TPoEntry *b) const;
    /// Puts entries into key order by their search keys; entries of equal keys keep their order.
    void SortByKey(std::span<TPoEntry *> entries) const;

private:
    bool KeyLess(QStringView a, QStringView b) const;
    void Settle() const;
    void Renumber(qsizetype from) const;

    QCollator FCollator;
    bool FCodeOrder;
    TPoMsgIdTable FById;
    mutable std::vector<TPoEntry *> FOrder;
    mutable std::vector<TPoEntry *> FPending;
};
