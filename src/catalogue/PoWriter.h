#pragma once

#include <QByteArray>
#include <QString>
#include <QStringEncoder>
#include <QStringList>
#include <span>

class QIODevice;

/// Limit, in characters of the unescaped text, of the pieces that a quoted text is cut into.
inline constexpr qsizetype PoSplitLimit = 70;

/// text escaped for a quoted PO string: NUL as \0, tab as \t, line feed as \n, other control
/// characters as \xHH, quote and backslash with a backslash before them; carriage returns are
/// dropped. A hexadecimal digit right after \0 or \xHH is written as \xHH too, since gettext
/// would read it as part of the number. With quote, in double quotes.
QString EscapeString(QStringView text, bool quote);

/// The length of the next piece of text when it is cut into quoted lines: just after a line
/// feed, else after the last blank in the second half of the first limit characters, else
/// limit characters; never between the halves of a surrogate pair.
qsizetype FindSplitPos(QStringView text, qsizetype limit);

/// Writes PO text as UTF-8 with CR LF line ends to a device, through a buffer of its own.
/// Throws EPoError when the device takes fewer bytes than it is given.
class TPoWriter
{
public:
    explicit TPoWriter(QIODevice &device);

    void WriteText(QStringView text);
    /// text and CR LF.
    void WriteLine(QStringView text = {});
    /// The keyword, a blank and text as quoted pieces, one per line; with emptyFirst the
    /// keyword's line holds "" and every piece follows on a line of its own.
    void WriteKeyword(QByteArrayView keyword, QStringView text, bool emptyFirst = false);
    /// The lines joined by CR LF and trimmed as a whole, then CR LF; nothing when that is empty.
    void WriteComments(std::span<const QString> lines);
    /// Hands the buffered bytes to the device.
    void Flush();

private:
    void WriteAscii(QByteArrayView text);
    void FlushWhenFull();

    QIODevice &FDevice;
    QByteArray FBuffer;
    QString FPiece;
    QStringEncoder FEncoder;
};
