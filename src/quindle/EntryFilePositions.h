#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

/// Which text of an entry a position is asked for.
enum TEntryText { etMsgStr, etMsgId };

/// Where a span of an entry's text stands in its file: line from 1, column from 1 in characters
/// (code points) of that line, EndColumn just after its last character (0 when the span goes on
/// in another line). Line 0: not found.
struct TFilePosition {
    int Line = 0;
    int Column = 0;
    int EndColumn = 0;
};

/// Maps positions in the texts of a catalogue's entries back to the lines of its file, by reading
/// the quoted strings that follow an entry's msgid line again. Keeps the mapping of the last
/// entry asked about, since findings come entry by entry.
class TEntryFilePositions
{
public:
    explicit TEntryFilePositions(QByteArray fileBytes);

    /// The position of text[start, start + length) of the entry whose msgid keyword stands in
    /// line idLine; text is the entry's text as the catalogue holds it, which the strings of the
    /// file must give, else only the line of the text's keyword is known (column 0).
    TFilePosition Locate(int idLine, TEntryText which, const QString &text, qsizetype start,
                         qsizetype length);

private:
    /// One character of the text with the line and column it stands at.
    struct TCharPlace {
        int Line;
        int Column;
        /// Columns the character takes in the file (an escape takes more than one).
        int Width;
    };
    QByteArray LineBytes(int line) const;
    bool Map(int idLine, TEntryText which, const QString &text);
    void MapString(int line, const QString &lineText, qsizetype quote);

    QByteArray FBytes;
    QList<qsizetype> FLineStarts;
    int FMappedLine = -1;
    TEntryText FMappedText = etMsgStr;
    int FKeywordLine = 0;
    bool FMapped = false;
    QString FText;
    QList<TCharPlace> FPlaces;
};
