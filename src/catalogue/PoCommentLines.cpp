#include "PoCommentLines.h"

#include "Utf8Bytes.h"

#include <algorithm>
#include <cstring>

namespace
{

/// A block for length bytes of text, with the length written; the text is left to the caller.
char *NewBlock(qsizetype length)
{
    const quint32 stored = quint32(length);
    char *block = new char[sizeof stored + size_t(length)];
    std::memcpy(block, &stored, sizeof stored);
    return block;
}

/// A block holding text; nullptr for no text.
char *NewBlock(QByteArrayView text)
{
    if (text.isEmpty())
        return nullptr;
    char *block = NewBlock(text.size());
    std::copy(text.begin(), text.end(), block + sizeof(quint32));
    return block;
}

} // namespace

QString TPoCommentLines::const_iterator::operator*() const
{
    return TextFromUtf8(Utf8());
}

TPoCommentLines::TPoCommentLines(std::initializer_list<QString> lines)
{
    for (const QString &line : lines)
        append(line);
}

TPoCommentLines::TPoCommentLines(const QStringList &lines)
{
    for (const QString &line : lines)
        append(line);
}

TPoCommentLines::TPoCommentLines(const TPoCommentLines &other) : FBlock(NewBlock(other.Utf8()))
{
}

TPoCommentLines &TPoCommentLines::operator=(const TPoCommentLines &other)
{
    if (this != &other) {
        char *block = NewBlock(other.Utf8());
        delete[] FBlock;
        FBlock = block;
    }
    return *this;
}

TPoCommentLines &TPoCommentLines::operator=(TPoCommentLines &&other) noexcept
{
    std::swap(FBlock, other.FBlock);
    return *this;
}

qsizetype TPoCommentLines::size() const
{
    return Utf8().count('\n');
}

QString TPoCommentLines::operator[](qsizetype index) const
{
    auto line = begin();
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
    char *block = NewBlock(text.size() + line.size() + 1);
    char *out = std::copy(text.begin(), text.end(), block + sizeof(quint32));
    *std::copy(line.begin(), line.end(), out) = '\n';
    delete[] FBlock;
    FBlock = block;
}

void TPoCommentLines::clear()
{
    delete[] FBlock;
    FBlock = nullptr;
}

QString TPoCommentLines::join(QChar separator) const
{
    QString result = TextFromUtf8(Utf8());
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
    quint32 length;
    std::memcpy(&length, FBlock, sizeof length);
    return {FBlock + sizeof length, qsizetype(length)};
}
