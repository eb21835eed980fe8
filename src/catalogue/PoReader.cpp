// Reading a catalogue: TPoEntryList's loading operations.
#include "FileNames.h"
#include "Format.h"
#include "Gettext.h"
#include "HeapPages.h"
#include "MappedFile.h"
#include "PoCharset.h"
#include "PoEntryList.h"
#include "PoLineReader.h"
#include "PoParser.h"
#include "Utf8Bytes.h"

#include <QFile>

namespace
{

/// The charset that the header of the PO text (the entry without msgid and context) names,
/// UTF-8 without one; only the first entry is looked at unless anywhere. The header is read
/// before its charset is known, as gettext reads it, with every byte above 7F standing for one
/// character.
QByteArray DeclaredCharset(const QByteArray &text, bool anywhere)
{
    const TPoCharset anyBytes("ISO-8859-1");
    TPoLineReader reader(text);
    TPoParser parser;
    parser.SetCharset(&anyBytes);
    try {
        while (const TPoEntry *entry = parser.ReadNextEntry(reader)) {
            if (!entry->HasMsgCtxt && entry->MsgId.isEmpty())
                return HeaderCharsetName(entry->MsgStr);
            if (!anywhere)
                break;
        }
    } catch (const EPoSyntaxError &) {
        // The reading proper stops at the same line and says why.
    }
    return "UTF-8";
}

/// The comment lines of text, decoded and trimmed as the parser reads them.
TPoCommentLines CommentLines(QByteArrayView text, const TPoCharset &charset)
{
    TPoCommentLines lines;
    TPoLineReader reader(text);
    QByteArray utf8;
    while (!reader.AtEnd()) {
        utf8.resize(0);
        charset.ToUtf8(TrimPoLine(reader.ReadLine()), utf8);
        if (!utf8.isEmpty())
            lines.AppendUtf8(utf8);
    }
    return lines;
}

} // namespace

int TPoEntryList::LoadFromFile(const QString &fileName, QString *syntaxError)
{
    Clear();
    QFile file;
    if (QString reason; !OpenNamedFile(file, fileName, QIODevice::ReadOnly, reason))
        throw EPoError(Format(_("Cannot open the catalogue \"%s\": %s"), fileName, reason));
    // The entries and texts of a catalogue take about twice its size (three times with the
    // layout kept).
    const THeapReserve reserve(FReserveHeap ? std::size_t(file.size()) * 3 : 0);
    // Without the layout nothing needs the bytes after the load: read through a mapping, they
    // are not copied, and the pages read are given back while the load goes on.
    if (!FKeepLayout)
        if (TMappedFile mapped(file); mapped.IsMapped())
            return LoadText(mapped.Text(), syntaxError, &mapped);
    return LoadFromDevice(file, syntaxError);
}

int TPoEntryList::LoadFromDevice(QIODevice &device, QString *syntaxError)
{
    Clear();
    // readAll grows its buffer by doubling and copying; a file of known size is read at once.
    QByteArray text;
    if (const qint64 size = device.isSequential() ? 0 : device.size() - device.pos(); size > 0) {
        text = QByteArray(size, Qt::Uninitialized);
        text.resize(qMax<qint64>(device.read(text.data(), size), 0));
    }
    text += device.readAll(); // a sequential device, or a file that grew meanwhile
    if (auto *file = qobject_cast<QFileDevice *>(&device);
        file && file->error() != QFileDevice::NoError)
        throw EPoError(Format(_("Error when reading the catalogue: %s"), file->errorString()));
    return LoadFromText(text, syntaxError);
}

int TPoEntryList::LoadFromText(const QByteArray &text, QString *syntaxError)
{
    return LoadText(text, syntaxError, nullptr);
}

int TPoEntryList::LoadText(const QByteArray &text, QString *syntaxError, TMappedFile *mapped)
{
    Clear();
    // The header that opens a file names the charset of the rest: the file is read once (the
    // few lines of the header twice).
    FCharset = std::make_shared<TPoCharset>(DeclaredCharset(text, false));
    QByteArray named;
    int line = ReadBlocks(text, syntaxError, mapped, &named);
    // A reading that stopped before any header may have stopped at bytes of the charset that
    // a header further on names.
    if (named.isEmpty() && line > 0 && !FindEntry(QStringView()))
        named = DeclaredCharset(text, true);
    // A header after other messages names the charset of the whole file too: the blocks
    // before it are read again in it.
    if (!named.isEmpty() && named != FCharset->Name()) {
        FCharset = std::make_shared<TPoCharset>(named);
        Clear();
        line = ReadBlocks(text, syntaxError, mapped, nullptr);
    }
    KeepCharsetOfHeader();
    return line;
}

int TPoEntryList::ReadBlocks(const QByteArray &text, QString *syntaxError, TMappedFile *mapped,
                             QByteArray *laterCharset)
{
    TLayout layout;
    const qsizetype lf = text.indexOf('\n');
    layout.LineEnd = lf > 0 && text[lf - 1] == '\r' ? "\r\n" : "\n";
    layout.FinalLineEnd = text.isEmpty() || text.endsWith('\n');
    if (FKeepLayout) {
        layout.Text = text;
        // Room for blocks of 64 bytes or more: growing the array would copy it; room that
        // stays unused is never touched and costs no memory.
        layout.Blocks.reserve(size_t(text.size() / 64 + 2));
    }
    // Releasing the pages read in steps of a few MiB keeps the calls to the system few.
    constexpr qsizetype ReleaseStep = 4 << 20;
    qsizetype nextRelease = ReleaseStep;
    TPoLineReader reader(text);
    TPoParser parser;
    parser.SetCharset(FCharset.get());
    parser.SetTakeFingerprints(FKeepLayout);
    for (int block = 0;; ++block) {
        TPoEntry *entry;
        try {
            entry = parser.ReadNextEntry(reader);
        } catch (const EPoSyntaxError &error) {
            if (syntaxError)
                *syntaxError = error.message();
            return parser.CurrentLineNumber();
        }
        if (!entry) {
            if (parser.EndedInComments())
                FTrailingComments = CommentLines(text.sliced(parser.BlockStart()), *FCharset);
            if (FKeepLayout)
                layout.Blocks.push_back({text.size(), nullptr, 0});
            FLayout = std::move(layout);
            return 0;
        }
        if (laterCharset && block > 0 && !entry->HasMsgCtxt && entry->MsgId.isEmpty())
            if (QByteArray named = HeaderCharsetName(entry->MsgStr); named != FCharset->Name()) {
                *laterCharset = named;
                return parser.CurrentLineNumber();
            }
        entry->IdEntry = block;
        TPoEntry *stored = StoreEntry(*entry);
        if (FKeepLayout)
            layout.Blocks.push_back({parser.BlockStart(), stored, parser.EntryFingerprint()});
        if (mapped && parser.BlockStart() >= nextRelease) {
            mapped->ReleaseBefore(parser.BlockStart());
            nextRelease = parser.BlockStart() + ReleaseStep;
        }
    }
}

void TPoEntryList::KeepCharsetOfHeader()
{
    // A catalogue is written in the charset that its header names, or it would not read back.
    const TPoEntry *header = FindEntry(QStringView());
    const QByteArray named = header ? HeaderCharsetName(header->MsgStr) : QByteArray("UTF-8");
    if (named == FCharset->Name())
        return;
    // In Shift_JIS, Big5 and GBK a backslash may end a character: read in the charset, a
    // header can name another one than it seemed to.
    if (header)
        throw EPoError(Format(_("The header of the catalogue cannot be read in the charset it "
                                "names (%s). Please write its Content-Type line in plain "
                                "ASCII."),
                              QString::fromLatin1(FCharset->Name())));
    // The blocks before a syntax error hold no header.
    FCharset = std::make_shared<TPoCharset>();
}
