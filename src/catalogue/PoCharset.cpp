#include "PoCharset.h"

#include "Format.h"
#include "Gettext.h"
#include "PoError.h"
#include "Utf8Bytes.h"

#include <QString>
#include <cerrno>
#include <iconv.h>

namespace
{

iconv_t Handle(void *handle)
{
    return static_cast<iconv_t>(handle);
}

bool IsUtf8Name(const QByteArray &name)
{
    const QByteArray upper = name.toUpper();
    return upper == "UTF-8" || upper == "UTF8";
}

/// Converts one character from the front of bytes; its length, 0 when it is not valid.
qsizetype ConvertOne(iconv_t cd, QByteArrayView bytes, QByteArray &out)
{
    char buffer[32];
    for (qsizetype length = 1; length <= qMin<qsizetype>(bytes.size(), 8); ++length) {
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        char *in = const_cast<char *>(bytes.data());
        size_t inLeft = size_t(length);
        char *to = buffer;
        size_t toLeft = sizeof buffer;
        if (iconv(cd, &in, &inLeft, &to, &toLeft) != size_t(-1) && inLeft == 0) {
            out.append(buffer, to - buffer);
            return length;
        }
        if (errno != EINVAL)
            return 0;
    }
    return 0;
}

/// Whether the charset writes the characters of PO syntax as the same ASCII bytes.
bool KeepsAscii(iconv_t encoder)
{
    QByteArray ascii = "msgid \"#:,.|~\"\t\n";
    char buffer[64];
    char *in = ascii.data();
    size_t inLeft = size_t(ascii.size());
    char *to = buffer;
    size_t toLeft = sizeof buffer;
    iconv(encoder, nullptr, nullptr, nullptr, nullptr);
    if (iconv(encoder, &in, &inLeft, &to, &toLeft) == size_t(-1))
        return false;
    iconv(encoder, nullptr, nullptr, &to, &toLeft);
    return QByteArrayView(buffer, to - buffer) == ascii;
}

} // namespace

TPoCharset::TPoCharset() : FName("UTF-8")
{
}

TPoCharset::TPoCharset(const QByteArray &name) : FName(name)
{
    if (IsUtf8Name(name))
        return;
    FDecoder = iconv_open("UTF-8", name.constData());
    FEncoder = iconv_open(name.constData(), "UTF-8");
    const bool known = FDecoder != iconv_t(-1) && FEncoder != iconv_t(-1);
    if (!known || !KeepsAscii(Handle(FEncoder)) ||
        name.toUpper().startsWith("ISO-2022") || name.toUpper().startsWith("ISO2022")) {
        if (FDecoder != iconv_t(-1))
            iconv_close(Handle(FDecoder));
        if (FEncoder != iconv_t(-1))
            iconv_close(Handle(FEncoder));
        FDecoder = FEncoder = nullptr;
        throw EPoError(Format(_("The charset %s of the catalogue is not supported."),
                              QString::fromLatin1(name)));
    }
}

TPoCharset::~TPoCharset()
{
    if (FDecoder)
        iconv_close(Handle(FDecoder));
    if (FEncoder)
        iconv_close(Handle(FEncoder));
}

bool TPoCharset::ToUtf8(QByteArrayView bytes, QByteArray &out) const
{
    if (IsUtf8()) {
        out.append(bytes);
        return IsValidUtf8(bytes);
    }
    qsizetype p = 0;
    while (p < bytes.size()) {
        if (quint8(bytes[p]) < 0x80) {
            out.append(bytes[p++]);
            continue;
        }
        const qsizetype length = ConvertOne(Handle(FDecoder), bytes.sliced(p), out);
        if (length == 0)
            return false;
        p += length;
    }
    return true;
}

char32_t TPoCharset::FromText(QStringView text, QByteArray &out) const
{
    if (IsUtf8()) {
        out.append(text.toUtf8());
        return 0;
    }
    for (char32_t c : text.toUcs4()) {
        if (c < 0x80) {
            out.append(char(c));
            continue;
        }
        const QByteArray utf8 = QString::fromUcs4(&c, 1).toUtf8();
        if (ConvertOne(Handle(FEncoder), utf8, out) != utf8.size())
            return c;
    }
    return 0;
}

namespace
{

/// A string line that the reader reads as no text: "" or a lone quote.
bool EmptyString(QByteArrayView quoted)
{
    return quoted == "\"\"" || quoted == "\"";
}

} // namespace

QByteArray HeaderCharsetName(QByteArrayView text)
{
    // The header is the first block; its msgstr holds "charset=NAME" in ASCII in every
    // charset that a catalogue can be written in.
    qsizetype blockEnd = 0;
    qsizetype keywordsStart = 0; // comments before the keywords may mention a charset too
    bool keywordSeen = false;
    bool contentSeen = false;
    // As the reader sees the block: it is the header when it has no context and every string
    // of its msgid is empty (strings or a msgstr before any msgid count as the header's too).
    bool emptyMsgId = true;
    bool inMsgId = false;
    for (qsizetype p = 0; p < text.size();) {
        qsizetype lf = text.indexOf('\n', p);
        if (lf < 0)
            lf = text.size();
        const QByteArrayView line = TrimBytes(text.sliced(p, lf - p));
        p = lf + 1;
        blockEnd = p;
        // An empty line ends the block, also one of comments only, which the reader stores as
        // an entry of its own.
        if (line.isEmpty()) {
            if (contentSeen)
                break;
            continue;
        }
        contentSeen = true;
        if (line.startsWith('#') || line.startsWith("\xEF\xBB\xBF#"))
            continue;
        if (!keywordSeen)
            keywordsStart = line.data() - text.data();
        keywordSeen = true;
        const QByteArray keyword =
            (line.startsWith("\xEF\xBB\xBF") ? line.sliced(3) : line).toByteArray().toLower();
        if (keyword.startsWith("msgctxt") || keyword.startsWith("msgid_plural")) {
            emptyMsgId = false;
        } else if (keyword.startsWith("msgid")) {
            inMsgId = true;
            emptyMsgId = emptyMsgId && EmptyString(TrimBytes(QByteArrayView(keyword).sliced(5)));
        } else if (keyword.startsWith("msgstr")) {
            inMsgId = false;
        } else if (inMsgId && !EmptyString(keyword)) {
            emptyMsgId = false;
        }
    }
    if (!keywordSeen || !emptyMsgId)
        return "UTF-8";
    const QByteArray header = text.first(qMin(blockEnd, text.size())).toByteArray().toLower();
    const qsizetype at = header.indexOf("charset=", keywordsStart);
    if (at < 0)
        return "UTF-8";
    // Charset names are ASCII letters, digits and a few marks; anything else ends the name.
    auto nameChar = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               QByteArrayView("-_.:+()").contains(c);
    };
    // The reader drops the backslash of an escape it does not know ("\\N" reads "N"); the
    // name must be the one that a catalogue written from the header would declare.
    QByteArray name;
    for (qsizetype end = at + 8; end < header.size(); ++end) {
        if (header[end] == '\\' && end + 1 < header.size() && nameChar(header[end + 1]) &&
            !QByteArrayView("abfnrtvx01234567").contains(text[end + 1]))
            ++end;
        else if (!nameChar(header[end]))
            break;
        name += text[end];
    }
    return name.isEmpty() || name == "CHARSET" ? QByteArray("UTF-8") : name;
}
