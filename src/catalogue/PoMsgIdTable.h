#pragma once

#include <QStringView>
#include <vector>

class TPoEntry;

/// The entries of a catalogue by their exact key (TPoEntry::Key): an open-addressing hash table
/// of entry pointers (the key is read from the entry), much leaner and faster than a node-based map
/// when it holds one slot per entry of a large catalogue.
class TPoMsgIdTable
{
public:
    TPoMsgIdTable();

    qsizetype Size() const { return FSize; }
    void Clear();
    /// The entry with this key, or nullptr.
    TPoEntry *Find(QStringView msgId) const;
    /// Adds an entry unless the table holds one with its key: returns that one then, else
    /// nullptr.
    TPoEntry *Insert(TPoEntry *entry);
    void Remove(const TPoEntry *entry);

    size_t Hash(QStringView text) const;

private:
    struct TSlot {
        TPoEntry *Entry = nullptr;
        size_t Hash = 0;
    };

    void Grow();

    std::vector<TSlot> FSlots;
    qsizetype FSize = 0;
    size_t FSeed;
};
