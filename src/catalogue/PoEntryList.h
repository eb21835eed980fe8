#pragma once

#include "PoCharset.h"
#include "PoEntry.h"
#include "PoError.h"
#include "PoHeader.h"
#include "PoKeyIndex.h"
#include "PoWriter.h"

#include <QByteArray>
#include <memory>
#include <vector>

class QIODevice;
class TMappedFile;

/// A PO catalogue: its entries, indexed by msgid, and the values of its header fields.
/// Walking it (FindFirst, FindNext) visits the search keys (first lines of the msgids) in the
/// collation order of the user's locale, and the entries of one key in the order they were
/// added; the header entry comes first. Errors are thrown as EPoError.
class TPoEntryList
{
public:
    TPoEntryList();
    TPoEntryList(const TPoEntryList &) = delete;
    TPoEntryList &operator=(const TPoEntryList &) = delete;
    virtual ~TPoEntryList();

    /// Frees every entry; the header fields stay.
    void Clear();
    /// Stores a copy of entry. A negative entry.IdEntry is first set to TotalEntries() + 1;
    /// a header entry (empty search key) sets the header fields. Throws when an entry with
    /// the same key (context and msgid) is stored already.
    void AddEntry(TPoEntry &entry);
    /// The stored entry whose key (TPoEntry::Key: the msgid, or context, U+0004 and msgid)
    /// equals MsgId exactly, or nullptr.
    TPoEntry *FindEntry(QStringView MsgId) const;
    /// Removes and frees the entry with this key; whether there was one.
    bool DeleteEntry(QStringView MsgId);
    /// The first entry of the walk, or nullptr for an empty catalogue.
    TPoEntry *FindFirst() const;
    /// The entry after po in the walk, or nullptr after the last one (or when no stored entry
    /// has po's search key). Throws when po is not one of the catalogue's own entries.
    TPoEntry *FindNext(const TPoEntry *po) const;
    /// The number of entries without the header entry.
    int TotalEntries() const;
    /// Every stored entry, the header entry too, in an order that SortInWalkOrder turns into the
    /// walk's: much cheaper than the walk when most of the order does not matter.
    std::vector<TPoEntry *> Entries() const { return list.Entries(); }
    /// Puts entries of this catalogue, given in the order of Entries(), into the walk's order.
    void SortInWalkOrder(std::span<TPoEntry *> entries) const { list.SortByKey(entries); }

    QString GetHeader(TPoHeaderIds Index) const;
    /// Changes a header field; the header text is rewritten from the fields when saving.
    void SetHeader(TPoHeaderIds Index, const QString &Val);
    /// A header field changed through SetHeader since the header text was last rewritten.
    bool IsHeaderChanged() const { return HdChanged; }
    /// Rewrites pe.MsgStr (the header text) with the values of the header fields.
    void UpdateHeader(TPoEntry &pe);

    /// Replaces the contents with the catalogue in a file, decoded from the charset that its
    /// header names (UTF-8 without one). Returns 0 when the whole file was read, else the
    /// number of the line at which reading stopped (a syntax error or bytes not valid in the
    /// charset); the entries of the blocks before it stay, and syntaxError, if given,
    /// receives the reason. Throws when the file cannot be read, its charset is not supported
    /// or a key repeats. The catalogue keeps the file's bytes for SaveToFileKeepingLayout.
    int LoadFromFile(const QString &fileName, QString *syntaxError = nullptr);
    int LoadFromDevice(QIODevice &device, QString *syntaxError = nullptr);
    int LoadFromText(const QByteArray &utf8, QString *syntaxError = nullptr);
    /// Whether the loads that follow keep the file's bytes for SaveToFileKeepingLayout (the
    /// default). A catalogue that will not be saved keeping the layout is loaded without
    /// them, in about the file's size less memory; its layout-keeping save writes the whole
    /// catalogue in gettext's form, as for one that was not read from a file.
    void SetKeepLayout(bool keep) { FKeepLayout = keep; }
    /// Whether LoadFromFile grows the heap at once for what it reads (THeapReserve): for a
    /// catalogue whose entries live until the process ends. Off by default.
    void SetReserveHeap(bool reserve) { FReserveHeap = reserve; }

    /// Writes the catalogue with CR LF line ends in the charset it was read in (UTF-8 without
    /// byte-order mark when it was not read), replacing the file through WriteFileSafely: the
    /// header entry, the other entries in file order (OrgOrder) or in walk order, the obsolete
    /// entries last. Any failure, such as a character that the charset cannot hold, leaves
    /// the file as it was.
    void SaveToFile(const QString &fileName, bool OrgOrder);
    /// The same to a device, in the form given (GNU gettext's own: TPoWriteForm::Gettext()).
    void SaveToDevice(QIODevice &device, bool OrgOrder, const TPoWriteForm &form = {});
    QByteArray SaveToText(bool OrgOrder, const TPoWriteForm &form = {});

    /// Writes the catalogue as it was read, changing only what changed: every block whose
    /// entry holds what was read comes back byte for byte; in a changed entry the parts that
    /// changed (comments, context, msgid, each translation) are written in GNU gettext's form,
    /// in the file's line end and charset, the others as they were. Deleted entries leave out
    /// their block; added ones follow at the end. A catalogue that was not read from a file
    /// is written in gettext's form.
    void SaveToFileKeepingLayout(const QString &fileName);
    void SaveToDeviceKeepingLayout(QIODevice &device);
    QByteArray SaveToTextKeepingLayout();
    /// The charset the catalogue was read in.
    const TPoCharset &Charset() const { return *FCharset; }
    /// Comment lines after the last entry of the file read: they belong to no entry, and the
    /// saves write them at the end.
    const TPoCommentLines &TrailingComments() const { return FTrailingComments; }

private:
    /// What a load keeps of the file for the layout-keeping save: the bytes, and for every
    /// block its offset, its entry and the fingerprint of what the entry held when read.
    struct TBlock {
        qint64 Start;
        TPoEntry *Entry; // nullptr once the entry is deleted
        size_t ReadPrint;
    };
    struct TLayout {
        QByteArray Text;
        std::vector<TBlock> Blocks; // one more than blocks: the end of the text, no entry
        QByteArray LineEnd = "\n";
        bool FinalLineEnd = true;
    };

    TPoEntry *StoreEntry(TPoEntry &entry);
    /// LoadFromText, for text in a file mapping that reading may release as it goes.
    int LoadText(const QByteArray &text, QString *syntaxError, TMappedFile *mapped);
    /// Reads the blocks of text in FCharset; 0 or the line at which reading stopped. With
    /// laterCharset, stops at a header after other blocks that names another charset, and
    /// gives its name there.
    int ReadBlocks(const QByteArray &text, QString *syntaxError, TMappedFile *mapped,
                   QByteArray *laterCharset);
    void KeepCharsetOfHeader();
    void WriteEntries(TPoWriter &writer, bool OrgOrder);
    void WriteChangedBlock(TPoWriter &writer, qsizetype block);
    TPoWriteForm FileForm(bool orgLayout) const;

    TPoKeyIndex list;
    TPoHeader FHeader;
    bool HdChanged = false;
    std::shared_ptr<const TPoCharset> FCharset;
    TLayout FLayout;
    bool FKeepLayout = true;
    bool FReserveHeap = false;
    TPoCommentLines FTrailingComments;
};
