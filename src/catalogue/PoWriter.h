#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

class QIODevice;
class TPoCharset;

/// Limit, in characters of the unescaped text, of the pieces that a quoted text is cut into.
inline constexpr qsizetype PoSplitLimit = 70;

/// text escaped for a quoted PO string: NUL as \0, tab as \t, line feed as \n, carriage
/// return as \r, other control characters as \xHH, quote and backslash with a backslash before
/// them. A hexadecimal digit right after \0 or \xHH is written as \xHH too, since gettext
/// would read it as part of the number. With quote, in double quotes.
QString EscapeString(QStringView text, bool quote);
/// Appends text escaped as EscapeString does; numeric says whether out ends with a numeric
/// escape, before and after. With letterEscapes, the control characters that have a letter
/// escape in gettext (\a, \b, \f, \v) are written with it.
void AppendEscaped(QString &out, QStringView text, bool &numeric, bool letterEscapes = false);

/// How a TPoWriter lays out what it writes.
struct TPoWriteForm {
    /// The line end after every line.
    QByteArray LineEnd = "\r\n";
    /// Texts wrapped as GNU gettext's tools wrap them (GettextKeywordLines) instead of cut
    /// into pieces of PoSplitLimit characters.
    bool GettextWrap = false;
    /// The charset of the bytes; nullptr: UTF-8.
    const TPoCharset *Charset = nullptr;

    /// Line feeds and gettext's wrapping: the form of gettext's own tools.
    static TPoWriteForm Gettext() { return {"\n", true, nullptr}; }
};

/// The length of the next piece of text when it is cut into quoted lines: just after a line
/// feed, else after the last blank in the second half of the first limit characters, else
/// limit characters; never between the halves of a surrogate pair.
qsizetype FindSplitPos(QStringView text, qsizetype limit);

/// Writes PO text as UTF-8 to a device, through a buffer of its own, in the form it is given
/// (CR LF line ends and pieces of PoSplitLimit characters unless told otherwise). Throws
/// EPoError when the device takes fewer bytes than it is given, EPoUnencodable for a character
/// that the charset cannot hold.
class TPoWriter
{
public:
    explicit TPoWriter(QIODevice &device, TPoWriteForm form = {});

    const TPoWriteForm &Form() const { return FForm; }
    void WriteText(QStringView text);
    /// Bytes as they are, such as lines kept from the file that was read.
    void WriteRaw(QByteArrayView bytes);
    /// text and the line end.
    void WriteLine(QStringView text = {});
    /// The keyword, a blank and text as quoted pieces, one per line; with emptyFirst the
    /// keyword's line holds "" and every piece follows on a line of its own. In gettext's
    /// form the text decides that, as gettext's tools decide it, and emptyFirst is ignored.
    void WriteKeyword(QByteArrayView keyword, QStringView text, bool emptyFirst = false);
    /// Lines given in UTF-8 with a line feed after each (as TPoCommentLines keeps them),
    /// joined by line ends and trimmed as a whole, then a line end; nothing when that is empty.
    void WriteComments(QByteArrayView utf8Lines);
    /// Opens and closes the block of an entry: the empty line that separates blocks follows
    /// every block, or in gettext's form stands between blocks.
    void BeginEntry();
    void EndEntry();
    /// Hands the buffered bytes to the device.
    void Flush();

private:
    /// Room for size more bytes at the end of the buffer.
    char *Room(qsizetype size);
    /// The buffer holds the bytes up to end; hands them to the device when it is full.
    void Commit(const char *end);
    void WriteAscii(QByteArrayView text);
    /// text escaped, in double quotes, and the line end.
    void WriteQuoted(QStringView text);

    QIODevice &FDevice;
    TPoWriteForm FForm;
    bool FEntryWritten = false;
    QByteArray FBuffer;
    qsizetype FUsed = 0;
    QByteArray FEncoded;
    QString FPiece;
    QStringEncoder FEncoder;
    QStringDecoder FCommentDecoder;
};
