#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <iterator>
#include <utility>

/// The comment lines of one kind in an entry, kept as UTF-8 in a single block with a line feed
/// after each line. Most entries have a line or two; as a list of strings each line would cost
/// a string of its own (a header and twice its bytes in UTF-16) and the list an array, about four
/// times the line's bytes, for each of a catalogue's many entries. A line given with line feeds
/// in it becomes several lines. Iterators of one list compare by position only.
class TPoCommentLines
{
public:
    /// Walks the lines, decoding each one.
    class const_iterator
    {
    public:
        using value_type = QString;
        using reference = QString;
        using pointer = void;
        using difference_type = qsizetype;
        using iterator_category = std::forward_iterator_tag;

        const_iterator() = default;
        explicit const_iterator(QByteArrayView rest) : FRest(rest) {}
        QString operator*() const;
        /// The line the iterator stands at, without its line feed.
        QByteArrayView Utf8() const { return FRest.first(FRest.indexOf('\n')); }
        const_iterator &operator++()
        {
            FRest = FRest.sliced(FRest.indexOf('\n') + 1);
            return *this;
        }
        friend bool operator==(const const_iterator &a, const const_iterator &b)
        {
            return a.FRest.size() == b.FRest.size();
        }

    private:
        QByteArrayView FRest;
    };

    TPoCommentLines() = default;
    TPoCommentLines(std::initializer_list<QString> lines);
    TPoCommentLines(const QStringList &lines);
    TPoCommentLines(const TPoCommentLines &other);
    TPoCommentLines(TPoCommentLines &&other) noexcept : FBlock(std::exchange(other.FBlock, nullptr))
    {
    }
    TPoCommentLines &operator=(const TPoCommentLines &other);
    TPoCommentLines &operator=(TPoCommentLines &&other) noexcept;
    ~TPoCommentLines() { delete[] FBlock; }

    bool isEmpty() const { return Utf8().isEmpty(); }
    qsizetype size() const;
    QString operator[](qsizetype index) const;
    QString front() const { return *begin(); }
    const_iterator begin() const { return const_iterator(Utf8()); }
    const_iterator end() const { return const_iterator(Utf8().last(0)); }

    void append(const QString &line);
    void AppendUtf8(QByteArrayView line);
    TPoCommentLines &operator<<(const QString &line)
    {
        append(line);
        return *this;
    }
    /// Empties the list; it keeps its room for the lines added next, as the reader adds the
    /// lines of one block after another to the same list.
    void clear();

    /// The lines joined by separator.
    QString join(QChar separator) const;
    QStringList ToStringList() const;
    /// Every line in UTF-8 with a line feed after it; empty without lines.
    QByteArrayView Utf8() const;

    friend bool operator==(const TPoCommentLines &a, const TPoCommentLines &b)
    {
        return a.Utf8() == b.Utf8();
    }

private:
    /// nullptr while the list has no room, else the length of the text and the room for it
    /// (4 bytes each) and the text.
    char *FBlock = nullptr;
};
