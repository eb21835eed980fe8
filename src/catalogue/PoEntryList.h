#pragma once

#include "PoEntry.h"
#include "PoError.h"
#include "PoHeader.h"
#include "PoKeyIndex.h"
#include "PoWriter.h"

#include <QByteArray>

class QIODevice;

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

    QString GetHeader(TPoHeaderIds Index) const;
    /// Changes a header field; the header text is rewritten from the fields when saving.
    void SetHeader(TPoHeaderIds Index, const QString &Val);
    /// A header field changed through SetHeader since the header text was last rewritten.
    bool IsHeaderChanged() const { return HdChanged; }
    /// Rewrites pe.MsgStr (the header text) with the values of the header fields.
    void UpdateHeader(TPoEntry &pe);

    /// Replaces the contents with the catalogue in a UTF-8 file. Returns 0 when the whole file
    /// was read, else the number of the line at which reading stopped (a syntax error or a
    /// line that is not UTF-8); the entries of the blocks before it stay, and syntaxError, if
    /// given, receives the reason. Throws when the file cannot be read or a msgid repeats.
    int LoadFromFile(const QString &fileName, QString *syntaxError = nullptr);
    int LoadFromDevice(QIODevice &device, QString *syntaxError = nullptr);
    int LoadFromText(const QByteArray &utf8, QString *syntaxError = nullptr);

    /// Writes the catalogue as UTF-8 with CR LF line ends, replacing the file: the header
    /// entry, the other entries in file order (OrgOrder) or in walk order, the obsolete
    /// entries last.
    void SaveToFile(const QString &fileName, bool OrgOrder);
    /// The same to a device, in the form given (GNU gettext's own: TPoWriteForm::Gettext()).
    void SaveToDevice(QIODevice &device, bool OrgOrder, const TPoWriteForm &form = {});
    QByteArray SaveToText(bool OrgOrder, const TPoWriteForm &form = {});

private:
    void WriteEntries(TPoWriter &writer, bool OrgOrder);

    TPoKeyIndex list;
    TPoHeader FHeader;
    bool HdChanged = false;
};
