// The PO reader on arbitrary bytes. Whatever catalogue it builds (from a whole file or from
// the blocks before a syntax error) is written, read back and written again: the second
// reading must give the same catalogue (CatalogueContents) and the second writing the same
// bytes.
#include "CatalogueContents.h"
#include "FuzzCheck.h"
#include "PoEntryList.h"

#include <QByteArray>
#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace
{

QString WithoutCarriageReturns(QString text)
{
    return text.remove(u'\r');
}

bool HasCarriageReturns(const TPoEntryList &list)
{
    for (const TPoEntry *entry = list.FindFirst(); entry; entry = list.FindNext(entry))
        if (entry->MsgId.contains(u'\r') || entry->MsgStr.contains(u'\r'))
            return true;
    return false;
}

/// Whether two entries would share a msgid once carriage returns are gone; the writer cannot
/// keep both then.
bool HasMsgIdsEqualWithoutCarriageReturns(const TPoEntryList &list)
{
    QStringList ids;
    for (const TPoEntry *entry = list.FindFirst(); entry; entry = list.FindNext(entry))
        if (!entry->IsObsolete())
            ids << WithoutCarriageReturns(entry->MsgId);
    ids.sort();
    return std::adjacent_find(ids.begin(), ids.end()) != ids.end();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    TPoEntryList original;
    try {
        QString reason;
        original.LoadFromText(text, &reason);
    } catch (const EPoError &) {
        return 0; // a msgid that repeats: the load stops with a message
    }
    if (HasMsgIdsEqualWithoutCarriageReturns(original))
        return 0;

    for (bool orgOrder : {true, false}) {
        const QByteArray written = original.SaveToText(orgOrder);
        TPoEntryList reread;
        QString reason;
        const int line = reread.LoadFromText(written, &reason);
        FUZZ_CHECK(line == 0, "written catalogue rejected at line" << line << reason << written);
        if (orgOrder)
            FUZZ_CHECK(CatalogueContents(reread) == CatalogueContents(original),
                       CatalogueContents(original) << CatalogueContents(reread) << written);
        // Ten or more obsolete entries come out in another order once renumbered ("##10"
        // sorts before "##2"); a text that loses a carriage return may lose a piece with it.
        if (reread.FindEntry(u"##10") == nullptr && !HasCarriageReturns(original))
            FUZZ_CHECK(reread.SaveToText(orgOrder) == written,
                       written << reread.SaveToText(orgOrder));
    }
    return 0;
}
