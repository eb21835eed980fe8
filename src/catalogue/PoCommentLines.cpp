/*
 * Keeps comment lines in one heap block: an 8-byte head with the text's length and room, then the
 * UTF-8 text, with a line feed ending each line. Utf8 gives the text as a view, and the iterator
 * walks it by line feeds. Appends grow the block by doubling, while copies take exactly the text's
 * length. Views and iterators point into the block, so an append that replaces it leaves them
 * pointing at freed memory.
 */
#include "PoCommentLines.h"

#include "Utf8Bytes.h"

#include <algorithm>
#include <cstring>

namespace
{

/// What a block holds before its text.
struct TBlockHead {
    quint32 Length;
    quint32 Capacity;
};

TBlockHead HeadOf(const char *block)
{
    TBlockHead head;
    // The head is read through memcpy because the block is a char array, not a TBlockHead object.
    std::memcpy(&head, block, sizeof head);
    return head;
}

void SetHead(char *block, qsizetype length, qsizetype capacity)
{
    const TBlockHead head{quint32(length), quint32(capacity)};
    std::memcpy(block, &head, sizeof head);
}

/// A block with room for capacity bytes, holding text; nullptr for no room.
char *NewBlock(QByteArrayView text, qsizetype capacity)
{
    // A copy of an empty list gets capacity 0 and stays without a block.
    if (capacity == 0)
        return nullptr;
    char *block = new char[sizeof(TBlockHead) + size_t(capacity)];
    SetHead(block, text.size(), capacity);
    std::copy(text.begin(), text.end(), block + sizeof(TBlockHead));
    return block;
}

} // namespace

QString TPoCommentLines::const_iterator::operator*() const
{
    return TextFromUtf8(Utf8());
}

TPoCommentLines::TPoCommentLines(std::initializer_list<QString> lines)
    : TPoCommentLines(QStringList(lines))
{
}

TPoCommentLines::TPoCommentLines(const QStringList &lines)
{
    for (const QString &line : lines)
        append(line);
}

TPoCommentLines::TPoCommentLines(const TPoCommentLines &other)
    : FBlock(NewBlock(other.Utf8(), other.Utf8().size()))
{
}

TPoCommentLines &TPoCommentLines::operator=(const TPoCommentLines &other)
{
    if (this != &other) {
        char *block = NewBlock(other.Utf8(), other.Utf8().size());
        delete[] FBlock;
        FBlock = block;
    }
    return *this;
}

TPoCommentLines &TPoCommentLines::operator=(TPoCommentLines &&other) noexcept
{
    // This list's old block goes to other and is freed with it.
    std::swap(FBlock, other.FBlock);
    return *this;
}

qsizetype TPoCommentLines::size() const
{
    // Every line has exactly one line feed, so the count of line feeds is the count of lines.
    return Utf8().count('\n');
}

QString TPoCommentLines::operator[](qsizetype index) const
{
    auto line = begin();
    // Walks from the first line, so the cost grows with index. index must be below size().
    while (index-- > 0)
        ++line;
    return *line;
}

void TPoCommentLines::append(const QString &line)
{
    AppendUtf8(line.toUtf8());
}

void TPoCommentLines::AppendUtf8(QByteArrayView line)
{
    const QByteArrayView text = Utf8();
    // The 1 is for the line feed. With 10 bytes of text, a 5-byte line and room for 12, length is
    // 16, and the new block's room is max(16, 20) = 20.
    const qsizetype length = text.size() + line.size() + 1;
    // Room grows by doubling, so that a block of many lines, read one line at a time, is
    // copied a few times rather than once for every line; copies of the list take no room
    // to spare.
    if (!FBlock || length > qsizetype(HeadOf(FBlock).Capacity)) {
        char *block = NewBlock(text, std::max(length, 2 * text.size()));
        delete[] FBlock;
        FBlock = block;
    }
    char *out = FBlock + sizeof(TBlockHead) + text.size();
    *std::copy(line.begin(), line.end(), out) = '\n';
    SetHead(FBlock, length, HeadOf(FBlock).Capacity);
}

void TPoCommentLines::clear()
{
    // Only the length is reset. The block and its room stay for the next appends.
    if (FBlock)
        SetHead(FBlock, 0, HeadOf(FBlock).Capacity);
}

QString TPoCommentLines::join(QChar separator) const
{
    QString result = TextFromUtf8(Utf8());
    // Drops the last line feed, so separators fall only between lines. An empty list gives an
    // empty string.
    result.chop(1);
    result.replace(u'\n', separator);
    return result;
}

QStringList TPoCommentLines::ToStringList() const
{
    return QStringList(begin(), end());
}

QByteArrayView TPoCommentLines::Utf8() const
{
    if (FBlock == nullptr)
        return {};
    return {FBlock + sizeof(TBlockHead), qsizetype(HeadOf(FBlock).Length)};
}
