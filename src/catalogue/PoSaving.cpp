// Writing a catalogue: TPoEntry::WriteToStream and TPoEntryList's saving operations.
#include "Format.h"
#include "Gettext.h"
#include "PoEntryList.h"
#include "PoWriter.h"
#include "SafeWrite.h"

#include <QBuffer>
#include <QFile>
#include <algorithm>
#include <vector>

void TPoEntry::WriteToStream(TPoWriter &str) const
{
    try {
        WriteBlock(str);
    } catch (const EPoUnencodable &error) {
        throw EPoError(UnencodableMessage(error.Character, *this));
    }
}

QString UnencodableMessage(char32_t character, const TPoEntry &entry)
{
    const QString code =
        QStringLiteral("U+%1").arg(uint(character), 4, 16, QLatin1Char('0')).toUpper();
    const QString name = entry.IsObsolete() ? entry.HistCommentList.join(u' ') : entry.MsgId;
    return Format(_("The character \"%s\" (%s) of the entry \"%s\" cannot be written in the "
                    "charset of the catalogue. Replace it; the file was not changed."),
                  QString::fromUcs4(&character, 1), code, name.left(80));
}

namespace
{

/// The offset of the first of the lines that starts with "#|", or the size of lines.
qsizetype FirstPreviousTextLine(QByteArrayView lines)
{
    // A bar is rare in comments, a line's "#" is not: look for the bar.
    for (qsizetype bar = lines.indexOf('|'); bar >= 0; bar = lines.indexOf('|', bar + 1))
        if (bar >= 1 && lines[bar - 1] == '#' && (bar == 1 || lines[bar - 2] == '\n'))
            return bar - 1;
    return lines.size();
}

} // namespace

void TPoEntry::WriteCommentLines(TPoWriter &str) const
{
    // The flag line goes before the previous-text lines ("#|"): gettext reads those as part
    // of the msgid that follows them.
    const QByteArrayView autoComments = AutoCommentList.Utf8();
    const qsizetype split = FirstPreviousTextLine(autoComments);
    str.WriteComments(UserCommentList.Utf8());
    str.WriteComments(autoComments.first(split));
    if (Fuzzy || !Flags.isEmpty()) {
        QString flagLine = QStringLiteral("#, ");
        if (Fuzzy)
            flagLine += Flags.isEmpty() ? QStringLiteral("fuzzy") : QStringLiteral("fuzzy, ");
        str.WriteLine(flagLine + Flags);
    }
    str.WriteComments(autoComments.sliced(split));
}

void TPoEntry::WriteBlock(TPoWriter &str) const
{
    str.BeginEntry();
    WriteCommentLines(str);
    if (IsObsolete()) {
        str.WriteComments(HistCommentList.Utf8());
    } else {
        if (HasMsgCtxt)
            str.WriteKeyword("msgctxt", MsgCtxt);
        const qsizetype nul = MsgId.indexOf(QChar(0));
        if (nul < 0) {
            str.WriteKeyword("msgid", MsgId);
        } else {
            str.WriteKeyword("msgid", QStringView(MsgId).first(nul));
            str.WriteKeyword("msgid_plural", QStringView(MsgId).sliced(nul + 1));
        }
        if (nul >= 0 || MsgStr.contains(QChar(0))) {
            // The reader takes one digit of index: forms after the tenth stay in the tenth
            // keyword's text, where "\0" separates them as in the file they were read from.
            QStringView rest(MsgStr);
            int index = 0;
            for (qsizetype end; index < 9 && (end = rest.indexOf(QChar(0))) >= 0; ++index) {
                str.WriteKeyword("msgstr[" + QByteArray::number(index) + ']', rest.first(end));
                rest = rest.sliced(end + 1);
            }
            str.WriteKeyword("msgstr[" + QByteArray::number(index) + ']', rest);
        } else {
            str.WriteKeyword("msgstr", MsgStr, MsgId.isEmpty());
        }
        // "#~" lines inside a block of keywords: after the keywords they read back as they
        // were, where before them they would turn the block into an obsolete one.
        str.WriteComments(HistCommentList.Utf8());
    }
    str.EndEntry();
}

namespace
{

/// Sorts entries by IdEntry, and entries of one IdEntry by search key, keeping the order of
/// entries that are equal in both.
void SortByBlock(std::span<TPoEntry *> entries, const TPoKeyIndex &index)
{
    const auto byBlock = [](const TPoEntry *a, const TPoEntry *b) {
        return a->IdEntry < b->IdEntry;
    };
    // A catalogue as loaded is in block order already; checking is much cheaper than sorting.
    if (!std::is_sorted(entries.begin(), entries.end(), byBlock))
        std::stable_sort(entries.begin(), entries.end(), byBlock);
    for (auto run = entries.begin(); run != entries.end();) {
        const auto end = std::find_if(run, entries.end(), [run](const TPoEntry *entry) {
            return entry->IdEntry != (*run)->IdEntry;
        });
        if (end - run > 1)
            index.SortByKey({run, end});
        run = end;
    }
}

} // namespace

void TPoEntryList::WriteEntries(TPoWriter &writer, bool OrgOrder)
{
    if (TPoEntry *header = FindEntry(QStringView())) {
        if (HdChanged)
            UpdateHeader(*header);
        header->WriteToStream(writer);
    }
    // In file order, the key order decides only among equal block numbers and among the
    // obsolete entries: no need to sort the whole catalogue by collation for it. The obsolete
    // entries are sorted by block too: their synthetic keys would sort "##10" before "##2".
    std::vector<TPoEntry *> inFileOrder;
    if (OrgOrder) {
        inFileOrder = list.Entries();
        SortByBlock(inFileOrder, list);
    }
    const std::vector<TPoEntry *> &entries = OrgOrder ? inFileOrder : list.InKeyOrder();
    // The obsolete entries go last. An entry is looked at just before it is written: a large
    // catalogue's entries, scattered in memory in key order, are read from memory once.
    std::vector<const TPoEntry *> obsolete;
    auto write = [&writer](const TPoEntry *entry) {
        // The header was written first; an empty msgid with a context is an entry of its own.
        if (!entry->MsgId.isEmpty() || entry->HasMsgCtxt)
            entry->WriteToStream(writer);
    };
    for (const TPoEntry *entry : entries) {
        if (entry->IsObsolete())
            obsolete.push_back(entry);
        else
            write(entry);
    }
    for (const TPoEntry *entry : obsolete)
        write(entry);
    if (!FTrailingComments.isEmpty()) {
        writer.BeginEntry();
        writer.WriteComments(FTrailingComments.Utf8());
        writer.EndEntry();
    }
}

void TPoEntryList::SaveToDevice(QIODevice &device, bool OrgOrder, const TPoWriteForm &form)
{
    TPoWriteForm inCharset = form;
    if (!inCharset.Charset)
        inCharset.Charset = FCharset.get();
    TPoWriter writer(device, inCharset);
    WriteEntries(writer, OrgOrder);
    writer.Flush();
}

QByteArray TPoEntryList::SaveToText(bool OrgOrder, const TPoWriteForm &form)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    SaveToDevice(buffer, OrgOrder, form);
    return buffer.data();
}

void TPoEntryList::SaveToFile(const QString &fileName, bool OrgOrder)
{
    try {
        WriteFileSafely(fileName, [&](QIODevice &device) { SaveToDevice(device, OrgOrder); });
    } catch (const EPoError &) {
        throw;
    } catch (const EUserError &error) {
        throw EPoError(error.message());
    }
}
