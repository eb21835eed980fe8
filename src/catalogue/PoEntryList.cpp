/*
 * Keeps the catalogue's entries in a TPoKeyIndex, which owns stored copies and reports a repeated
 * key, and its header fields in a TPoHeader, which the header entry's translation fills. Deleting
 * an entry also clears its block in the kept layout, so the layout-keeping save leaves that block
 * out.
 */
#include "PoEntryList.h"

#include "Format.h"
#include "Gettext.h"

// The index is given the default locale, whose collation orders the walk.
TPoEntryList::TPoEntryList() : list(QLocale()), FCharset(std::make_shared<TPoCharset>())
{
}

TPoEntryList::~TPoEntryList() = default;

void TPoEntryList::Clear()
{
    list.Clear();
    // Resetting the layout drops the file's kept bytes and block offsets.
    FLayout = TLayout();
    FTrailingComments.clear();
}

void TPoEntryList::AddEntry(TPoEntry &entry)
{
    StoreEntry(entry);
}

namespace
{

/// Why a catalogue cannot take entry beside stored, with the lines of both where they are known.
QString DuplicateMessage(const TPoEntry &stored, const TPoEntry &entry)
{
    QString text =
        stored.HasMsgCtxt
            ? Format(_("This list of translations cannot handle MsgId duplicates. Please remove "
                       "the duplicate of \"%s\" in the context \"%s\"."),
                     stored.MsgId, stored.MsgCtxt)
            : Format(_("This list of translations cannot handle MsgId duplicates. Please remove "
                       "the duplicate of \"%s\"."),
                     stored.MsgId);
    // Line numbers are added only when both entries were read from a file; otherwise IdLine is 0.
    if (stored.IdLine > 0 && entry.IdLine > 0)
        text += u' ' + Format(_("Its msgid lines are %u and %u."), int(stored.IdLine),
                              int(entry.IdLine));
    return text;
}

} // namespace

TPoEntry *TPoEntryList::StoreEntry(TPoEntry &entry)
{
    // With 3 entries besides the header, an unnumbered entry gets IdEntry 4.
    if (entry.IdEntry < 0)
        entry.IdEntry = TotalEntries() + 1;
    if (SearchKey(entry.Key()).isEmpty())
        FHeader.ParseHeader(entry.MsgStr);
    auto copy = std::make_unique<TPoEntry>();
    copy->Assign(entry);
    TPoEntry *added = copy.get();
    // A non-null result is the entry already stored under the key, and it is named in the error.
    if (const TPoEntry *stored = list.Insert(std::move(copy)))
        throw EPoError(DuplicateMessage(*stored, entry));
    return added;
}

TPoEntry *TPoEntryList::FindEntry(QStringView MsgId) const
{
    return list.Find(MsgId);
}

bool TPoEntryList::DeleteEntry(QStringView MsgId)
{
    TPoEntry *entry = list.Find(MsgId);
    if (!entry)
        return false;
    std::vector<TBlock> &blocks = FLayout.Blocks;
    // IdEntry is used as the block index only when it is in range and that block still holds this
    // entry, since callers may set IdEntry themselves.
    if (entry->IdEntry >= 0 && entry->IdEntry < qint32(blocks.size()) &&
        blocks[entry->IdEntry].Entry == entry)
        blocks[entry->IdEntry].Entry = nullptr;
    list.Remove(entry);
    return true;
}

TPoEntry *TPoEntryList::FindFirst() const
{
    return list.First();
}

TPoEntry *TPoEntryList::FindNext(const TPoEntry *po) const
{
    if (!po)
        return nullptr;
    if (list.Contains(po))
        return list.Next(po);
    const QString key = po->Key();
    // When no stored entry has po's search key, the walk simply ends; otherwise po is a foreign
    // entry.
    if (!list.HasKey(SearchKey(key)))
        return nullptr;
    throw EPoError(_("Error: Specified TPoEntry was not found in list."));
}

int TPoEntryList::TotalEntries() const
{
    // The header entry is the one with an empty key, and it is not counted.
    return int(list.Count() - (list.Find(QStringView()) ? 1 : 0));
}

QString TPoEntryList::GetHeader(TPoHeaderIds Index) const
{
    return FHeader.Item(Index);
}

void TPoEntryList::SetHeader(TPoHeaderIds Index, const QString &Val)
{
    // An unchanged value does not mark the header as changed.
    if (Val == FHeader.Item(Index))
        return;
    FHeader.SetItem(Index, Val);
    HdChanged = true;
}

void TPoEntryList::UpdateHeader(TPoEntry &pe)
{
    pe.MsgStr = FHeader.BuildHeader(pe.MsgStr);
    HdChanged = false;
}
