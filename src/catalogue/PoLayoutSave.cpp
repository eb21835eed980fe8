// The layout-keeping save: TPoEntryList writes the file it read, changing only what changed.
#include "Format.h"
#include "Gettext.h"
#include "PoEntryList.h"
#include "PoFingerprint.h"
#include "PoLineReader.h"
#include "PoParser.h"
#include "SafeWrite.h"
#include "Utf8Bytes.h"

#include <QBuffer>
#include <QFile>
#include <algorithm>

namespace
{

/// A block as the parser reads it alone: its entry and where its parts lie.
struct TReadBlock {
    TPoEntry Original;
    TPoBlockParts Parts;
};

void ReadBlock(QByteArrayView text, const TPoCharset *charset, TReadBlock &block)
{
    TPoLineReader reader(text);
    TPoParser parser;
    parser.SetCharset(charset);
    parser.SetTakeFingerprints(false);
    parser.SetRecordParts(true);
    if (const TPoEntry *read = parser.ReadNextEntry(reader)) {
        block.Original.Assign(*read);
        block.Parts = parser.BlockParts();
    }
}

bool SameComments(const TPoEntry &a, const TPoEntry &b)
{
    return a.UserCommentList == b.UserCommentList && a.AutoCommentList == b.AutoCommentList &&
           a.HistCommentList == b.HistCommentList && a.Flags == b.Flags && a.Fuzzy == b.Fuzzy;
}

/// The keyword lines of a changed entry: the groups whose text is the one read come back as
/// they were, the others in gettext's form.
void WriteChangedKeywords(TPoWriter &lines, const TPoEntry &entry, const TPoEntry &original,
                          QByteArrayView text, const TPoBlockParts &parts)
{
    auto group = [&](TPoKeyword keyword) { return parts.Group(keyword); };
    auto keep = [&](const TPoBlockParts::TGroup *g) {
        const QByteArrayView kept = text.sliced(g->Begin, g->End - g->Begin);
        lines.WriteRaw(kept);
        // The last line of a file without a final line end may be followed by new lines now.
        if (!kept.endsWith('\n'))
            lines.WriteLine();
    };
    const TPoBlockParts::TGroup *ctxt = group(kwMsgCtxt);
    if (ctxt && entry.HasMsgCtxt && original.HasMsgCtxt && entry.MsgCtxt == original.MsgCtxt)
        keep(ctxt);
    else if (entry.HasMsgCtxt)
        lines.WriteKeyword("msgctxt", entry.MsgCtxt);
    const qsizetype nul = entry.MsgId.indexOf(QChar(0));
    if (entry.MsgId == original.MsgId && group(kwMsgId)) {
        keep(group(kwMsgId));
        if (const TPoBlockParts::TGroup *plural = group(kwMsgIdPlural))
            keep(plural);
    } else {
        lines.WriteKeyword("msgid", nul < 0 ? QStringView(entry.MsgId)
                                            : QStringView(entry.MsgId).first(nul));
        if (nul >= 0)
            lines.WriteKeyword("msgid_plural", QStringView(entry.MsgId).sliced(nul + 1));
    }
    const bool plural = nul >= 0 || entry.MsgStr.contains(QChar(0));
    // The reader takes one digit of index: forms after the tenth stay in the tenth's text.
    auto formsOf = [](const QString &text) {
        QList<QStringView> forms = QStringView(text).split(QChar(0));
        if (forms.size() > 10) {
            forms[9] = QStringView(text).sliced(forms[9].data() - text.data());
            forms.resize(10);
        }
        return forms;
    };
    const QList<QStringView> forms = formsOf(entry.MsgStr);
    const QList<QStringView> originalForms = formsOf(original.MsgStr);
    for (qsizetype i = 0; i < forms.size(); ++i) {
        const TPoBlockParts::TGroup *g = group(plural ? TPoKeyword(kwMsgStrForm + i) : kwMsgStr);
        if (g && forms.size() == originalForms.size() && forms[i] == originalForms[i])
            keep(g);
        else
            lines.WriteKeyword(plural ? "msgstr[" + QByteArray::number(i) + ']' : "msgstr",
                               forms[i]);
    }
}

} // namespace

TPoWriteForm TPoEntryList::FileForm(bool orgLayout) const
{
    TPoWriteForm form = TPoWriteForm::Gettext();
    if (orgLayout)
        form.LineEnd = FLayout.LineEnd;
    form.Charset = FCharset.get();
    return form;
}

void TPoEntryList::WriteChangedBlock(TPoWriter &writer, qsizetype block)
{
    const qint64 blockStart = FLayout.Blocks[block].Start;
    const QByteArrayView text =
        QByteArrayView(FLayout.Text)
            .sliced(blockStart, FLayout.Blocks[block + 1].Start - blockStart);
    const TPoEntry &entry = *FLayout.Blocks[block].Entry;
    TReadBlock read;
    ReadBlock(text, FCharset.get(), read);
    const TPoEntry &original = read.Original;
    const TPoBlockParts &parts = read.Parts;

    // The entry's own lines go to a buffer first: the last block of a file without a final
    // line end must not gain one.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TPoWriter lines(buffer, FileForm(true));
    auto keep = [&](const TPoBlockParts::TGroup &g) {
        lines.WriteRaw(text.sliced(g.Begin, g.End - g.Begin));
    };
    // Comments after the keywords are kept with the others, or written with them.
    const bool sameComments = parts.Regular && SameComments(entry, original);
    try {
        if (!parts.Regular || (!sameComments && entry.IsObsolete())) {
            entry.WriteToStream(lines); // entries run together, keywords repeated
        } else {
            if (sameComments)
                keep(parts.Comments);
            else
                entry.WriteCommentLines(lines);
            if (!entry.IsObsolete())
                WriteChangedKeywords(lines, entry, original, text, parts);
            if (sameComments)
                keep(parts.Rest);
            else
                lines.WriteComments(entry.HistCommentList.Utf8());
        }
        lines.Flush();
    } catch (const EPoUnencodable &error) {
        throw EPoError(UnencodableMessage(error.Character, entry));
    }
    QByteArray written = buffer.data();
    const qsizetype tail = parts.EntryEnd;
    if (tail == text.size() && !text.endsWith('\n') && written.endsWith(FLayout.LineEnd))
        written.chop(FLayout.LineEnd.size());
    writer.WriteRaw(written);
    writer.WriteRaw(text.sliced(tail));
}

void TPoEntryList::SaveToDeviceKeepingLayout(QIODevice &device)
{
    if (FLayout.Blocks.empty() && FLayout.Text.isEmpty()) {
        SaveToDevice(device, true, FileForm(false));
        return;
    }
    if (TPoEntry *header = FindEntry(QStringView()); header && HdChanged)
        UpdateHeader(*header);
    TPoWriter writer(device, FileForm(true));
    const QByteArrayView text(FLayout.Text);
    const std::vector<TBlock> &blocks = FLayout.Blocks;
    writer.WriteRaw(text.first(blocks.front().Start));
    // Once a block was rewritten or left out, a block that opens with a string would continue
    // another text than it did: it is rewritten too.
    bool textsChanged = false;
    TReadBlock read;
    for (qsizetype block = 0; block + 1 < qsizetype(blocks.size()); ++block) {
        const TPoEntry *entry = blocks[block].Entry;
        if (!entry) {
            textsChanged = true;
            continue;
        }
        const QByteArrayView bytes =
            text.sliced(blocks[block].Start, blocks[block + 1].Start - blocks[block].Start);
        // Only a block after a changed one needs to be read again to tell how it opens.
        read.Parts = TPoBlockParts();
        if (textsChanged)
            ReadBlock(bytes, FCharset.get(), read);
        if (Fingerprint(*entry) == blocks[block].ReadPrint && !read.Parts.OpensWithString) {
            writer.WriteRaw(bytes);
            textsChanged = textsChanged && !read.Parts.SelectsText;
        } else {
            WriteChangedBlock(writer, block);
            textsChanged = true;
        }
    }
    // Entries added since the load follow the file, in the order they were added.
    std::vector<TPoEntry *> added;
    for (TPoEntry *entry : list.Entries()) {
        const qsizetype id = entry->IdEntry;
        if (id < 0 || id >= qsizetype(blocks.size()) || blocks[id].Entry != entry)
            added.push_back(entry);
    }
    std::stable_sort(added.begin(), added.end(),
                     [](const TPoEntry *a, const TPoEntry *b) { return a->IdEntry < b->IdEntry; });
    if (!added.empty() && !FLayout.FinalLineEnd)
        writer.WriteRaw(FLayout.LineEnd);
    for (const TPoEntry *entry : added) {
        writer.WriteRaw(FLayout.LineEnd);
        entry->WriteToStream(writer);
    }
    writer.Flush();
}

QByteArray TPoEntryList::SaveToTextKeepingLayout()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    SaveToDeviceKeepingLayout(buffer);
    return buffer.data();
}

void TPoEntryList::SaveToFileKeepingLayout(const QString &fileName)
{
    try {
        WriteFileSafely(fileName, [&](QIODevice &device) { SaveToDeviceKeepingLayout(device); });
    } catch (const EPoError &) {
        throw;
    } catch (const EUserError &error) {
        throw EPoError(error.message());
    }
}
