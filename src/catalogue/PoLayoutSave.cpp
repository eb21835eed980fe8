// The layout-keeping save: TPoEntryList writes the file it read, changing only what changed.
#include "Format.h"
#include "Gettext.h"
#include "PoEntryList.h"
#include "PoFingerprint.h"
#include "PoLineReader.h"
#include "PoParser.h"
#include "Utf8Bytes.h"

#include <QBuffer>
#include <QFile>
#include <algorithm>

namespace
{

/// The lines of one block, grouped: the comment lines before the first keyword, each keyword
/// with its continuation lines, and the rest (lines after the keywords, empty lines).
struct TBlockParts {
    struct TGroup {
        QByteArray Keyword; // "msgid", "msgstr[1]", ...; empty for the comments and the rest
        qsizetype Begin = 0;
        qsizetype End = 0;
    };
    TGroup Comments;
    std::vector<TGroup> Keywords;
    TGroup Rest;
    /// Comments, then each keyword once with its strings, then comments and empty lines: the
    /// groups can be kept or replaced one by one.
    bool Regular = true;
    /// The end of the last line that is not empty.
    qsizetype ContentEnd = 0;
};

QByteArray KeywordOf(QByteArrayView line)
{
    qsizetype end = 0;
    while (end < line.size() && line[end] != '"' && quint8(line[end]) > 32)
        ++end;
    return line.first(end).toByteArray().toLower();
}

TBlockParts SplitBlock(QByteArrayView block)
{
    TBlockParts parts;
    TPoLineReader reader(block);
    bool inKeywords = false;
    bool restStarted = false;
    while (!reader.AtEnd()) {
        const qsizetype begin = reader.Pos();
        QByteArrayView line = TrimBytes(reader.ReadLine());
        // The reader passes over a byte-order mark at the start of any line.
        if (line.startsWith("\xEF\xBB\xBF"))
            line = line.sliced(3);
        const qsizetype end = reader.Pos();
        if (!line.isEmpty())
            parts.ContentEnd = end;
        const bool keywordLine = !line.isEmpty() && line[0] != '#' && line[0] != '"';
        const bool stringLine = !line.isEmpty() && line[0] == '"';
        if (!restStarted && keywordLine) {
            inKeywords = true;
            const QByteArray keyword = KeywordOf(line);
            for (const TBlockParts::TGroup &group : parts.Keywords)
                parts.Regular = parts.Regular && group.Keyword != keyword;
            parts.Keywords.push_back({keyword, begin, end});
        } else if (!restStarted && inKeywords && stringLine) {
            parts.Keywords.back().End = end;
        } else if (!inKeywords && !restStarted && !line.isEmpty()) {
            parts.Regular = parts.Regular && !stringLine;
            parts.Comments.End = end;
        } else {
            parts.Regular = parts.Regular && (line.isEmpty() || line[0] == '#');
            if (!restStarted)
                parts.Rest.Begin = begin;
            restStarted = true;
            parts.Rest.End = end;
        }
    }
    if (!restStarted)
        parts.Rest.Begin = parts.Rest.End = block.size();
    return parts;
}

bool SameComments(const TPoEntry &a, const TPoEntry &b)
{
    return a.UserCommentList == b.UserCommentList && a.AutoCommentList == b.AutoCommentList &&
           a.HistCommentList == b.HistCommentList && a.Flags == b.Flags && a.Fuzzy == b.Fuzzy;
}

/// The keyword lines of a changed entry: the groups whose text is the one read come back as
/// they were, the others in gettext's form.
void WriteChangedKeywords(TPoWriter &lines, const TPoEntry &entry, const TPoEntry &original,
                          QByteArrayView text, const TBlockParts &parts)
{
    auto group = [&](QByteArrayView keyword) -> const TBlockParts::TGroup * {
        for (const TBlockParts::TGroup &g : parts.Keywords)
            if (g.Keyword == keyword)
                return &g;
        return nullptr;
    };
    auto keep = [&](const TBlockParts::TGroup *g) {
        const QByteArrayView kept = text.sliced(g->Begin, g->End - g->Begin);
        lines.WriteRaw(kept);
        // The last line of a file without a final line end may be followed by new lines now.
        if (!kept.endsWith('\n'))
            lines.WriteLine();
    };
    const TBlockParts::TGroup *ctxt = group("msgctxt");
    if (ctxt && entry.HasMsgCtxt && original.HasMsgCtxt && entry.MsgCtxt == original.MsgCtxt)
        keep(ctxt);
    else if (entry.HasMsgCtxt)
        lines.WriteKeyword("msgctxt", entry.MsgCtxt);
    const qsizetype nul = entry.MsgId.indexOf(QChar(0));
    if (entry.MsgId == original.MsgId && group("msgid")) {
        keep(group("msgid"));
        if (const TBlockParts::TGroup *plural = group("msgid_plural"))
            keep(plural);
    } else {
        lines.WriteKeyword("msgid", nul < 0 ? QStringView(entry.MsgId)
                                            : QStringView(entry.MsgId).first(nul));
        if (nul >= 0)
            lines.WriteKeyword("msgid_plural", QStringView(entry.MsgId).sliced(nul + 1));
    }
    const bool plural = nul >= 0 || entry.MsgStr.contains(QChar(0));
    const QList<QStringView> forms = QStringView(entry.MsgStr).split(QChar(0));
    const QList<QStringView> originalForms = QStringView(original.MsgStr).split(QChar(0));
    for (qsizetype i = 0; i < forms.size(); ++i) {
        const QByteArray keyword = plural ? "msgstr[" + QByteArray::number(i) + ']' : "msgstr";
        const TBlockParts::TGroup *g = group(keyword);
        if (g && forms.size() == originalForms.size() && forms[i] == originalForms[i])
            keep(g);
        else
            lines.WriteKeyword(keyword, forms[i]);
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
    const QByteArrayView text = QByteArrayView(FLayout.Text)
                                    .sliced(blockStart, FLayout.Blocks[block + 1].Start - blockStart);
    const TPoEntry &entry = *FLayout.Blocks[block].Entry;
    TPoLineReader reader(text);
    TPoParser parser;
    parser.SetCharset(FCharset.get());
    TPoEntry original;
    if (const TPoEntry *read = parser.ReadNextEntry(reader))
        original.Assign(*read);
    const TBlockParts parts = SplitBlock(text);

    // The entry's own lines go to a buffer first: the last block of a file without a final
    // line end must not gain one.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TPoWriter lines(buffer, FileForm(true));
    auto keep = [&](const TBlockParts::TGroup &g) {
        lines.WriteRaw(text.sliced(g.Begin, g.End - g.Begin));
    };
    try {
        if (!parts.Regular)
            entry.WriteToStream(lines); // entries run together, keywords repeated
        else if (SameComments(entry, original))
            keep(parts.Comments);
        else if (entry.IsObsolete())
            entry.WriteToStream(lines);
        else
            entry.WriteCommentLines(lines);
        if (parts.Regular && !entry.IsObsolete())
            WriteChangedKeywords(lines, entry, original, text, parts);
        lines.Flush();
    } catch (const EPoUnencodable &error) {
        throw EPoError(UnencodableMessage(error.Character, entry));
    }
    QByteArray written = buffer.data();
    // What follows the entry's own lines: empty lines (and, in a regular block, comments).
    const qsizetype tail = parts.Regular ? parts.Rest.Begin : parts.ContentEnd;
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
    for (qsizetype block = 0; block + 1 < qsizetype(blocks.size()); ++block) {
        const TPoEntry *entry = blocks[block].Entry;
        if (!entry)
            continue;
        if (Fingerprint(*entry) == entry->FReadPrint)
            writer.WriteRaw(text.sliced(blocks[block].Start,
                                        blocks[block + 1].Start - blocks[block].Start));
        else
            WriteChangedBlock(writer, block);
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
    // Written in memory first when a changed entry may hold a character that a legacy
    // charset cannot: the file is then left as it was.
    QByteArray text;
    if (!FCharset->IsUtf8())
        text = SaveToTextKeepingLayout();
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        throw EPoError(
            Format(_("Cannot create the catalogue \"%s\": %s"), fileName, file.errorString()));
    if (FCharset->IsUtf8())
        SaveToDeviceKeepingLayout(file);
    else if (file.write(text) != text.size())
        throw EPoError(_("Error when writing to stream."));
}
