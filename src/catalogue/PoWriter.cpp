/*
 * Turns catalogue text into the bytes of a PO file. Escape walks a text once, copying runs of
 * plain characters and writing escapes for the rest. It writes either into a QString or straight
 * into the writer's byte buffer as UTF-8. TPoWriter appends every piece to its own buffer through
 * Room, which makes space, and Commit, which records the new end and hands the bytes to the device
 * once 256 KiB have gathered; smaller remainders reach the device only when Flush is called.
 * Quoted keyword texts are cut by FindSplitPos or wrapped as gettext wraps them, and BeginEntry
 * and EndEntry place the blank lines between entries.
 */
#include "PoWriter.h"

#include "Format.h"
#include "Gettext.h"
#include "PoCharset.h"
#include "PoError.h"
#include "PoGettextForm.h"
#include "TextHelpers.h"
#include "Utf8Bytes.h"

#include <QIODevice>
#include <cstring>

namespace
{

// Commit flushes once this many bytes are buffered.
constexpr qsizetype BufferSize = 256 * 1024;

bool IsHexDigit(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

/// Where escaped text goes: a string as it is.
struct TTextSink {
    QString &Out;
    void Run(QStringView text) { Out.append(text); }
    void Ascii(QByteArrayView text) { Out.append(QLatin1StringView(text)); }
};

/// Where escaped text goes: UTF-8 bytes, so that a piece is escaped and encoded in one pass,
/// into room made beforehand (TPoWriter::Room).
struct TUtf8Sink {
    char *End;
    QStringEncoder &Encoder;
    void Run(QStringView text) { End = Encoder.appendToBuffer(End, text); }
    void Ascii(QByteArrayView text)
    {
        std::memcpy(End, text.data(), size_t(text.size()));
        End += text.size();
    }
};

// plain marks the start of the pending run, which is emitted only when a character needs handling,
// so ordinary text costs one Run per escape. numeric carries across calls and is true when the
// last thing written was \0 or \xHH. Example: a, quote, b gives Run("a"), Ascii of
// backslash-quote, then the final Run("b").
template <typename Sink> void Escape(Sink &out, QStringView text, bool &numeric, bool letterEscapes)
{
    static const char hex[] = "0123456789ABCDEF";
    qsizetype plain = 0; // start of the run of characters that are copied as they are
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // Printable characters other than quote and backslash are skipped, unless they follow a
        // numeric escape, where a hexadecimal digit must be escaped too.
        if (c >= 32 && c != u'"' && c != u'\\' && !numeric)
            continue;
        out.Run(text.sliced(plain, i - plain));
        plain = i + 1;
        switch (c) {
        case 0:
            out.Ascii("\\0");
            numeric = true;
            break;
        case u'\t':
            out.Ascii("\\t");
            numeric = false;
            break;
        case u'\n':
            out.Ascii("\\n");
            numeric = false;
            break;
        case u'\r':
            out.Ascii("\\r");
            numeric = false;
            break;
        case u'"':
            out.Ascii("\\\"");
            numeric = false;
            break;
        case u'\\':
            out.Ascii("\\\\");
            numeric = false;
            break;
        case u'\a':
        case u'\b':
        case u'\f':
        case u'\v':
            if (letterEscapes) {
                // The letters sit at the character's offset from \a (7): \b (8) gives index 1 'b',
                // \v (11) index 4 'v', \f (12) index 5 'f'.
                const char escape[] = {'\\', "abtnvfr"[c - u'\a']};
                out.Ascii(QByteArrayView(escape, 2));
                numeric = false;
                break;
            }
            [[fallthrough]];
        default:
            // gettext takes every hexadecimal digit after \x (and the octal digits after \0)
            // into the number: such a digit right after a numeric escape is one itself.
            if (c < 32 || (numeric && IsHexDigit(c))) {
                // Example: U+0001 gives \x01, and a 'B' (0x42) right after it becomes \x42 rather
                // than letting gettext read \x01B as one number.
                const char escape[] = {'\\', 'x', hex[c >> 4], hex[c & 15]};
                out.Ascii(QByteArrayView(escape, 4));
                numeric = true;
            } else {
                // The character starts the next run: a surrogate pair stays whole.
                plain = i;
                numeric = false;
            }
            break;
        }
    }
    // Emits the run still pending after the last handled character; numeric keeps its value for
    // the caller's next piece.
    out.Run(text.sliced(plain));
}

} // namespace

void AppendEscaped(QString &out, QStringView text, bool &numeric, bool letterEscapes)
{
    // The numeric state belongs to the caller, so pieces appended one after another are escaped
    // exactly as one text would be.
    TTextSink sink{out};
    Escape(sink, text, numeric, letterEscapes);
}

QString EscapeString(QStringView text, bool quote)
{
    QString result;
    if (quote)
        result.append(QLatin1Char('"'));
    // An opening quote or an empty result ends no numeric escape, so the state starts false.
    bool numeric = false;
    AppendEscaped(result, text, numeric);
    if (quote)
        result.append(QLatin1Char('"'));
    return result;
}

// Scans only the first limit characters, remembering the first and last line feed and the last
// blank. A first line feed past position 2 and before the end of the scan wins; otherwise the last
// line feed wins. Example with limit 70: a feed at position 30 returns 30; with no feed, a last
// blank at 50 (over 35) gives a 50-character piece, but a blank at 20 gives the full 70. Empty
// text gives 0, any other text at least 1, so the caller's loop always advances.
qsizetype FindSplitPos(QStringView text, qsizetype limit)
{
    // Positions are 1-based here: position i is the character text[i - 1].
    const qsizetype n = qMin(text.size(), limit);
    qsizetype firstFeed = 0;
    qsizetype lastFeed = 0;
    qsizetype s = 0; // the last blank
    for (qsizetype i = 1; i <= n; ++i) {
        const char16_t c = text[i - 1].unicode();
        if (c == u'\n') {
            if (firstFeed == 0)
                firstFeed = i;
            lastFeed = i;
        } else if (c == u' ') {
            s = i;
        }
    }
    if (firstFeed > 2 && firstFeed < n)
        return firstFeed;
    if (lastFeed > 0)
        return lastFeed;
    qsizetype r = s > limit / 2 ? s : n;
    // When the piece would end in a control character, the cut moves back to just after the last
    // printable character or line feed, so the trailing control run starts the next piece.
    // Example: a tab at position 70 after an 'x' at 69 gives 69. If no such character is found, r
    // stays.
    if (r >= 2 && text[r - 1].unicode() < 32) {
        for (qsizetype i = r - 1; i >= 1; --i) {
            if (text[i - 1].unicode() >= 32 || text[i - 1] == QLatin1Char('\n')) {
                r = i;
                break;
            }
        }
    }
    // Cutting a surrogate pair would turn both halves into replacement characters.
    if (r < text.size() && text[r - 1].isHighSurrogate() && text[r].isLowSurrogate())
        r = r > 1 ? r - 1 : r + 1;
    // A cut at position 1 on a high surrogate moves forward to 2 instead of back, so the piece
    // never becomes empty.
    return r;
}

// Both converters are stateless, so each call converts its own piece with nothing carried over
// from the last one. The comment decoder keeps a leading byte-order mark as U+FEFF instead of
// dropping it.
TPoWriter::TPoWriter(QIODevice &device, TPoWriteForm form)
    : FDevice(device), FForm(std::move(form)),
      FEncoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless),
      FCommentDecoder(QStringConverter::Utf8,
                      QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom)
{
    // Starts 4096 bytes past the flush threshold, leaving room for a write that crosses it.
    FBuffer.resize(BufferSize + 4096);
}

// Grows to at least double the size, so repeated writes cost amortised constant copying. The
// pointer is valid only until the next Room call, since growing can move the data: every caller
// fills it and calls Commit before asking for room again.
char *TPoWriter::Room(qsizetype size)
{
    if (FUsed + size > FBuffer.size())
        FBuffer.resize(qMax(2 * FBuffer.size(), FUsed + size));
    return FBuffer.data() + FUsed;
}

void TPoWriter::Commit(const char *end)
{
    // end must lie inside the room last handed out; the new length is measured from the buffer
    // start, so nothing between Room and Commit may resize the buffer.
    FUsed = end - FBuffer.constData();
    if (FUsed >= BufferSize)
        Flush();
}

void TPoWriter::WriteAscii(QByteArrayView text)
{
    char *room = Room(text.size());
    std::memcpy(room, text.data(), size_t(text.size()));
    Commit(room + text.size());
}

void TPoWriter::WriteRaw(QByteArrayView bytes)
{
    WriteAscii(bytes);
}

void TPoWriter::WriteText(QStringView text)
{
    // A foreign charset converts the whole text into FEncoded first and stops at the first
    // character it cannot hold, throwing before any byte of this text is buffered.
    if (FForm.Charset && !FForm.Charset->IsUtf8()) {
        FEncoded.resize(0);
        if (const char32_t bad = FForm.Charset->FromText(text, FEncoded))
            throw EPoUnencodable(bad, Format(_("The character \"%s\" cannot be written in the "
                                               "charset %s."),
                                             QString::fromUcs4(&bad, 1),
                                             QString::fromLatin1(FForm.Charset->Name())));
        WriteAscii(FEncoded);
        return;
    }
    // For UTF-8 the encoder writes straight into room sized by its own worst-case estimate.
    Commit(FEncoder.appendToBuffer(Room(FEncoder.requiredSpace(text.size())), text));
}

void TPoWriter::WriteLine(QStringView text)
{
    WriteText(text);
    WriteAscii(FForm.LineEnd);
}

void TPoWriter::WriteKeyword(QByteArrayView keyword, QStringView text, bool emptyFirst)
{
    // In gettext's form whole lines come from GettextKeywordLines, and emptyFirst is not
    // consulted.
    if (FForm.GettextWrap) {
        for (const QString &line : GettextKeywordLines(keyword, text))
            WriteLine(line);
        return;
    }
    WriteAscii(keyword);
    if (emptyFirst) {
        WriteAscii(" \"\"");
        WriteAscii(FForm.LineEnd);
    } else {
        WriteAscii(" ");
    }
    // A do loop so that an empty text still writes one pair of quotes: FindSplitPos gives 0,
    // WriteQuoted writes the quotes and the loop ends.
    do {
        const qsizetype length = FindSplitPos(text, PoSplitLimit);
        WriteQuoted(text.first(length));
        text = text.sliced(length);
    } while (!text.isEmpty());
}

void TPoWriter::WriteQuoted(QStringView text)
{
    // Each quoted piece stands on its own line, so its escaping starts with no numeric escape
    // pending.
    bool numeric = false;
    // With a foreign charset the escaped piece is built as text and goes through WriteLine, whose
    // conversion throws for characters the charset cannot hold.
    if (FForm.Charset && !FForm.Charset->IsUtf8()) {
        FPiece.resize(0);
        FPiece.append(QLatin1Char('"'));
        AppendEscaped(FPiece, text, numeric);
        FPiece.append(QLatin1Char('"'));
        WriteLine(FPiece);
        return;
    }
    // Four bytes a character at most: a numeric escape, or a surrogate pair's four bytes.
    TUtf8Sink sink{Room(4 * text.size() + 2 + FForm.LineEnd.size()), FEncoder};
    // The sink writes through its pointer directly, so no call between Room and Commit may reach
    // Room.
    sink.Ascii("\"");
    Escape(sink, text, numeric, false);
    sink.Ascii("\"");
    sink.Ascii(FForm.LineEnd);
    Commit(sink.End);
}

void TPoWriter::WriteComments(QByteArrayView utf8Lines)
{
    // Valid UTF-8 bound for UTF-8 output is copied byte for byte, each inner line feed replaced by
    // the form's line end. Example with CR LF: a, LF, b, LF trims to a, LF, b and goes out as "a",
    // CR LF, "b", CR LF.
    if ((!FForm.Charset || FForm.Charset->IsUtf8()) && IsValidUtf8(utf8Lines)) {
        // The bytes go out as they are: trimming the bytes of code 32 or lower trims exactly
        // the characters of code 32 or lower.
        QByteArrayView group = TrimBytes(utf8Lines);
        if (group.isEmpty())
            return;
        for (qsizetype lineFeed; (lineFeed = group.indexOf('\n')) >= 0;
             group = group.sliced(lineFeed + 1)) {
            WriteAscii(group.first(lineFeed));
            WriteAscii(FForm.LineEnd);
        }
        WriteAscii(group);
        WriteAscii(FForm.LineEnd);
        return;
    }
    // Every other case decodes to text first, so the bytes then go through WriteLine's conversion
    // to the form's charset.
    FPiece.resize(FCommentDecoder.requiredSpace(utf8Lines.size()));
    const QChar *end = FCommentDecoder.appendToBuffer(FPiece.data(), utf8Lines);
    FPiece.resize(end - FPiece.constData());
    // A line feed that ends the text goes with the trimming; only one between lines needs the
    // form's line end.
    const qsizetype lineFeed = utf8Lines.indexOf('\n');
    // Example with CR LF: a, LF, b, LF has its first feed at index 1, before the last byte, so it
    // becomes a, CR LF, b, CR LF, trims to a, CR LF, b, and WriteLine adds the final CR LF; a lone
    // a, LF skips the replace and trims to "a".
    if (FForm.LineEnd != "\n" && lineFeed >= 0 && lineFeed + 1 < utf8Lines.size())
        FPiece.replace(u'\n', QLatin1StringView(FForm.LineEnd));
    const QStringView group = TrimmedView(FPiece);
    if (!group.isEmpty())
        WriteLine(group);
}

void TPoWriter::BeginEntry()
{
    // In gettext's form the blank line precedes every entry but the first; FEntryWritten records
    // that one has begun.
    if (FForm.GettextWrap && FEntryWritten)
        WriteLine();
    FEntryWritten = true;
}

void TPoWriter::EndEntry()
{
    // Outside gettext's form the blank line follows every entry, the last one included.
    if (!FForm.GettextWrap)
        WriteLine();
}

void TPoWriter::Flush()
{
    if (FUsed == 0)
        return;
    // FUsed is cleared only after the device took every byte; a short write throws with the bytes
    // still counted as buffered.
    const qint64 written = FDevice.write(FBuffer.constData(), FUsed);
    if (written != FUsed)
        throw EPoError(_("Error when writing to stream."));
    FUsed = 0;
}
