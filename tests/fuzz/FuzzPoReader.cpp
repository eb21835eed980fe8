// The PO reader on arbitrary bytes. Whatever catalogue it builds (from a whole file or from
// the blocks before a syntax error) is written, read back and written again: the second
// reading must give the same catalogue (CatalogueContents) and the second writing the same
// bytes. A file read whole comes back byte for byte from the layout-keeping save, and after
// one changed translation that save reads back as the changed catalogue. A load that keeps
// none of the file's bytes reads the same catalogue.
#include "CatalogueContents.h"
#include "FuzzCheck.h"
#include "PoEntryList.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

namespace
{

/// The first entry with keyword lines, or nullptr.
TPoEntry *FirstMessage(const TPoEntryList &list)
{
    for (TPoEntry *entry = list.FindFirst(); entry; entry = list.FindNext(entry))
        if (!entry->MsgId.isEmpty() && !entry->IsObsolete())
            return entry;
    return nullptr;
}

void CheckLayoutSave(TPoEntryList &original, const QByteArray &text)
{
    FUZZ_CHECK(original.SaveToTextKeepingLayout() == text,
               text << original.SaveToTextKeepingLayout());
    TPoEntry *entry = FirstMessage(original);
    if (!entry)
        return;
    entry->MsgStr = QStringLiteral("Ge\u00e4ndert ") + entry->MsgStr.left(3);
    QByteArray written;
    try {
        written = original.SaveToTextKeepingLayout();
    } catch (const EPoError &) {
        return; // the file's charset cannot hold the changed translation
    }
    TPoEntryList reread;
    QString reason;
    FUZZ_CHECK(reread.LoadFromText(written, &reason) == 0, reason << written);
    FUZZ_CHECK(CatalogueContents(reread) == CatalogueContents(original),
               CatalogueContents(original) << CatalogueContents(reread) << written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    TPoEntryList original;
    int line = 0;
    try {
        QString reason;
        line = original.LoadFromText(text, &reason);
    } catch (const EPoError &) {
        return 0; // a key that repeats or a charset that is not supported
    }
    TPoEntryList lean;
    lean.SetKeepLayout(false);
    QString leanReason;
    FUZZ_CHECK(lean.LoadFromText(text, &leanReason) == line, line << leanReason);
    FUZZ_CHECK(CatalogueContents(lean) == CatalogueContents(original),
               CatalogueContents(original) << CatalogueContents(lean));

    for (bool orgOrder : {true, false}) {
        QByteArray written;
        try {
            written = original.SaveToText(orgOrder);
        } catch (const EPoError &) {
            return 0; // a character that the file's charset cannot hold
        }
        TPoEntryList reread;
        QString reason;
        const int rereadLine = reread.LoadFromText(written, &reason);
        FUZZ_CHECK(rereadLine == 0, "written catalogue rejected at line" << rereadLine << reason
                                                                         << written);
        if (orgOrder)
            FUZZ_CHECK(CatalogueContents(reread) == CatalogueContents(original),
                       CatalogueContents(original) << CatalogueContents(reread) << written);
        // Obsolete entries are renumbered when read: in key order "##10" sorts before "##2".
        if (orgOrder || reread.FindEntry(u"##10") == nullptr)
            FUZZ_CHECK(reread.SaveToText(orgOrder) == written,
                       written << reread.SaveToText(orgOrder));
    }
    if (line == 0)
        CheckLayoutSave(original, text);
    return 0;
}
