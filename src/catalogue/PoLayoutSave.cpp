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

/// The lines of one block, grouped: the comment lines before the first keyword (with the
/// empty lines among them), each keyword with its continuation lines, the lines after the
/// keywords up to the empty line that ends the entry, and what follows that line (empty lines,
/// comments after the last entry of the file).
struct TBlockParts {
    struct TGroup {
        QByteArray Keyword; // "msgid", "msgstr[1]", ...; empty for the comments and the rest
        qsizetype Begin = 0;
        qsizetype End = 0;
    };
    TGroup Comments;
    std::vector<TGroup> Keywords;
    TGroup Rest;
    /// Comments, then each keyword once with its strings, then comments: the groups can be
    /// kept or replaced one by one.
    bool Regular = true;
    /// Where the lines of the entry end: what follows belongs to no entry.
    qsizetype EntryEnd = 0;
};

/// The keyword that opens line, in lower case; empty when the line is not one keyword and its
/// string (two keywords run together, or no keyword that gettext writes).
QByteArray KeywordOf(QByteArrayView line)
{
    qsizetype end = 0;
    while (end < line.size() && line[end] != '"' && quint8(line[end]) > 32)
        ++end;
    const QByteArray keyword = line.first(end).toByteArray().toLower();
    const bool known = keyword == "msgctxt" || keyword == "msgid" || keyword == "msgid_plural" ||
                       keyword == "msgstr" ||
                       (keyword.size() == 9 && keyword.startsWith("msgstr[") && keyword[7] >= '0' &&
                        keyword[7] <= '9' && keyword[8] == ']');
    return known && TrimBytes(line.sliced(end)).startsWith('"') ? keyword : QByteArray();
}

/// The place of a keyword in the order the writer writes them.
int KeywordRank(QByteArrayView keyword)
{
    if (keyword == "msgctxt")
        return 0;
    if (keyword == "msgid")
        return 1;
    return keyword == "msgid_plural" ? 2 : 3;
}

TBlockParts SplitBlock(QByteArrayView block)
{
    TBlockParts parts;
    parts.EntryEnd = block.size();
    TPoLineReader reader(block);
    bool inKeywords = false;
    bool endsAtEmptyLine = false; // as the parser sees it: keyword, string or obsolete lines
    qsizetype emptyBegin = -1;    // empty lines among the comments before the keywords
    int forms = 0;
    int lastRank = 0;
    while (!reader.AtEnd()) {
        const qsizetype begin = reader.Pos();
        const QByteArrayView line = TrimPoLine(reader.ReadLine());
        const qsizetype end = reader.Pos();
        if (line.isEmpty()) {
            if (endsAtEmptyLine) {
                parts.EntryEnd = begin;
                break;
            }
            if (emptyBegin < 0)
                emptyBegin = begin;
            continue;
        }
        // Empty lines before the keywords stay with the comments above them.
        if (!inKeywords && emptyBegin >= 0)
            parts.Comments.End = begin;
        emptyBegin = -1;
        const bool comment = line[0] == '#';
        const bool string = line[0] == '"';
        endsAtEmptyLine = endsAtEmptyLine || !comment || line.startsWith("#~");
        if (!comment && !string) {
            const QByteArray keyword = KeywordOf(line);
            for (const TBlockParts::TGroup &group : parts.Keywords)
                parts.Regular = parts.Regular && group.Keyword != keyword;
            // The keywords in the order they are written: msgid_plural before msgid would
            // put the NUL before the singular; the forms in the order of their index.
            const int rank = KeywordRank(keyword);
            parts.Regular = parts.Regular && rank >= lastRank;
            lastRank = rank;
            if (keyword.startsWith("msgstr["))
                parts.Regular = parts.Regular && keyword[7] - '0' == forms++;
            // A msgstr without index holds the only form: none may stand beside it.
            if (keyword == "msgstr") {
                parts.Regular = parts.Regular && forms == 0;
                forms = 10;
            }
            parts.Regular = parts.Regular && parts.Rest.End == 0 && !keyword.isEmpty();
            parts.Keywords.push_back({keyword, begin, end});
            inKeywords = true;
        } else if (string && inKeywords && parts.Rest.End == 0) {
            parts.Keywords.back().End = end;
        } else if (!inKeywords) {
            parts.Regular = parts.Regular && !string;
            parts.Comments.End = end;
        } else {
            parts.Regular = parts.Regular && comment;
            if (parts.Rest.End == 0)
                parts.Rest.Begin = begin;
            parts.Rest.End = end;
        }
    }
    if (parts.Rest.End == 0)
        parts.Rest.Begin = parts.Rest.End = inKeywords ? parts.EntryEnd : parts.Comments.End;
    return parts;
}

/// How a block reads against what the block before it leaves: a string line that opens it
/// continues the text of the last msgid, msgid_plural or msgstr before it, and once the block
/// names one of those itself, what follows no longer depends on the blocks before.
struct TBlockState {
    bool OpensWithString = false;
    bool SelectsText = false;
};

TBlockState StateOf(QByteArrayView block)
{
    TBlockState state;
    bool opened = false;
    TPoLineReader reader(block);
    while (!reader.AtEnd() && !state.SelectsText) {
        const QByteArrayView line = TrimPoLine(reader.ReadLine());
        if (line.isEmpty() || line[0] == '#')
            continue;
        state.OpensWithString = state.OpensWithString || (!opened && line[0] == '"');
        opened = true;
        QByteArray keyword = line.first(qMin<qsizetype>(line.size(), 20)).toByteArray().toLower();
        if (keyword.startsWith("msgctxt"))
            keyword = TrimBytes(QByteArrayView(keyword).sliced(7)).toByteArray();
        state.SelectsText = keyword.startsWith("msgid") || keyword.startsWith("msgstr");
    }
    return state;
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
    const QByteArrayView text =
        QByteArrayView(FLayout.Text)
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
    for (qsizetype block = 0; block + 1 < qsizetype(blocks.size()); ++block) {
        const TPoEntry *entry = blocks[block].Entry;
        const QByteArrayView bytes =
            text.sliced(blocks[block].Start, blocks[block + 1].Start - blocks[block].Start);
        const TBlockState state = textsChanged ? StateOf(bytes) : TBlockState();
        if (!entry) {
            textsChanged = true;
        } else if (Fingerprint(*entry) == blocks[block].ReadPrint && !state.OpensWithString) {
            writer.WriteRaw(bytes);
            textsChanged = textsChanged && !state.SelectsText;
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
