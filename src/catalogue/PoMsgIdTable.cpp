/*
 * Hash table of entry pointers keyed by TPoEntry::Key. It uses open addressing with linear probing
 * over a power-of-two slot array. Each slot caches its entry's hash, so probes and Grow compare
 * and rehome entries without rebuilding keys. Grow keeps the table at most half full, so a probe
 * always reaches an empty slot. Remove closes the hole by shifting the run back, and the table
 * never frees entries.
 */
#include "PoMsgIdTable.h"

#include "PoEntry.h"

#include <QRandomGenerator>
#include <cstring>

TPoMsgIdTable::TPoMsgIdTable()
    // A seed of its own per table keeps crafted msgids from piling up in one run of slots.
    : FSeed(size_t(QRandomGenerator::global()->generate64()))
{
}

namespace
{

/// Whether key is the entry's key, without building the key of an entry with a context.
bool HasKey(const TPoEntry &entry, QStringView key)
{
    if (!entry.HasMsgCtxt)
        return QStringView(entry.MsgId) == key;
    const qsizetype ctxt = entry.MsgCtxt.size();
    // Matches msgctxt, QChar(4), msgid: context "a" and msgid "b" need a key of size 3.
    return key.size() == ctxt + 1 + entry.MsgId.size() && key.first(ctxt) == entry.MsgCtxt &&
           key[ctxt] == QChar(4) && key.sliced(ctxt + 1) == entry.MsgId;
}

size_t KeyHash(const TPoMsgIdTable &table, const TPoEntry &entry)
{
    return entry.HasMsgCtxt ? table.Hash(entry.Key()) : table.Hash(entry.MsgId);
}

} // namespace

size_t TPoMsgIdTable::Hash(QStringView text) const
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(text.data());
    size_t length = size_t(text.size()) * sizeof(QChar);
    // The length is mixed in because the zero-padded tail would otherwise make "ab" and "ab" plus
    // a NUL hash alike.
    quint64 h = FSeed ^ (length * 0x9E3779B97F4A7C15ULL);
    auto mix = [&h](quint64 block) {
        h = (h ^ block) * 0xBF58476D1CE4E5B9ULL;
        h ^= h >> 31;
    };
    for (; length >= 8; length -= 8, bytes += 8) {
        quint64 block;
        std::memcpy(&block, bytes, 8);
        mix(block);
    }
    quint64 tail = 0;
    // The last 0 to 7 bytes are zero-padded into one block, which is mixed even when empty.
    if (length > 0)
        std::memcpy(&tail, bytes, length);
    mix(tail);
    h *= 0x94D049BB133111EBULL;
    return size_t(h ^ (h >> 29));
}

void TPoMsgIdTable::Clear()
{
    FSlots.clear();
    FSlots.shrink_to_fit();
    FSize = 0;
}

TPoEntry *TPoMsgIdTable::Find(QStringView msgId) const
{
    if (FSlots.empty())
        return nullptr;
    // The mask works because the slot count is always a power of two.
    const size_t mask = FSlots.size() - 1;
    const size_t hash = Hash(msgId);
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const TSlot &slot = FSlots[i];
        // An empty slot ends the run, so the key is absent.
        if (!slot.Entry)
            return nullptr;
        if (slot.Hash == hash && HasKey(*slot.Entry, msgId))
            return slot.Entry;
    }
}

TPoEntry *TPoMsgIdTable::Insert(TPoEntry *entry)
{
    // The table grows before it would pass half full: with 64 slots, the 33rd insert gives 2*33 =
    // 66 > 64, so it grows to 128.
    if (2 * (FSize + 1) > qsizetype(FSlots.size()))
        Grow();
    const size_t mask = FSlots.size() - 1;
    const QString key = entry->Key();
    const size_t hash = Hash(key);
    size_t i = hash & mask;
    for (; FSlots[i].Entry; i = (i + 1) & mask)
        if (FSlots[i].Hash == hash && HasKey(*FSlots[i].Entry, key))
            return FSlots[i].Entry;
    FSlots[i] = {entry, hash};
    ++FSize;
    return nullptr;
}

void TPoMsgIdTable::Remove(const TPoEntry *entry)
{
    const size_t mask = FSlots.size() - 1;
    size_t i = KeyHash(*this, *entry) & mask;
    // The entry must be stored: this search stops only at it.
    while (FSlots[i].Entry != entry)
        i = (i + 1) & mask;
    // Shift later members of the run back so that no lookup stops early at the hole.
    for (size_t next = (i + 1) & mask; FSlots[next].Entry; next = (next + 1) & mask) {
        const size_t home = FSlots[next].Hash & mask;
        // An entry may move into the hole only if its home slot does not lie cyclically in (i,
        // next]. With mask 63, i = 62 and next = 1, home 63 stays where it is, while home 60
        // moves.
        const bool movable = (next > i) ? (home <= i || home > next) : (home <= i && home > next);
        if (movable) {
            FSlots[i] = FSlots[next];
            i = next;
        }
    }
    // The last slot vacated by the shifting becomes the hole.
    FSlots[i] = TSlot();
    --FSize;
}

void TPoMsgIdTable::Grow()
{
    std::vector<TSlot> old;
    old.swap(FSlots);
    // The first growth gives 64 slots, and each later one doubles the count.
    FSlots.resize(old.empty() ? 64 : old.size() * 2);
    const size_t mask = FSlots.size() - 1;
    for (const TSlot &slot : old) {
        if (!slot.Entry)
            continue;
        size_t i = slot.Hash & mask;
        while (FSlots[i].Entry)
            i = (i + 1) & mask;
        FSlots[i] = slot;
    }
}
