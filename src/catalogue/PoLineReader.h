#pragma once

#include <QByteArrayView>

/// Reads PO text in memory line by line. A line ends with a line feed; the last line needs
/// none.
class TPoLineReader
{
public:
    explicit TPoLineReader(QByteArrayView text) : FText(text) {}

    bool AtEnd() const { return FPos >= FText.size(); }
    /// The offset of the next line in the text.
    qsizetype Pos() const { return FPos; }
    /// The next line without its line feed.
    QByteArrayView ReadLine();

private:
    QByteArrayView FText;
    qsizetype FPos = 0;
};
