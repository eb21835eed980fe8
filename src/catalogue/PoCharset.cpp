/*
 * Converts catalogue bytes between a named charset and UTF-8 with two iconv descriptors, which the
 * constructor opens and the destructor closes. UTF-8 opens neither, and a null decoder is what
 * IsUtf8 reads. Both directions copy ASCII as it is and hand every other character to iconv alone,
 * with its state reset, so a byte below 80 hex always stays the ASCII character. HeaderCharsetName
 * takes the name out of a header's text, ready for the constructor.
 */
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
    // Tries one byte, then two, up to eight: EINVAL means the character is still incomplete, so
    // one more byte is taken. Any other error means the bytes are invalid. For a two-byte
    // character, length 1 gives EINVAL and length 2 converts with nothing left, returning 2.
    for (qsizetype length = 1; length <= qMin<qsizetype>(bytes.size(), 8); ++length) {
        // Resets the shift state, so each try starts as if at the start of a text.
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
    // Flushes the encoder, so a stateful charset that adds closing bytes fails the comparison.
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
    // Names of the ISO-2022 family are refused even when the sample passes, because their escape
    // sequences change what later bytes below 80 hex stand for.
    if (!known || !KeepsAscii(Handle(FEncoder)) || name.toUpper().startsWith("ISO-2022") ||
        name.toUpper().startsWith("ISO2022")) {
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
        // The bytes are appended before they are checked, so out holds them even when the result
        // is false.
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
        // On an invalid character, out keeps everything appended before it.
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
    // Going through UCS-4 turns a surrogate pair into one character, which is converted whole.
    for (char32_t c : text.toUcs4()) {
        if (c < 0x80) {
            out.append(char(c));
            continue;
        }
        const QByteArray utf8 = QString::fromUcs4(&c, 1).toUtf8();
        // The encoder reads UTF-8, so a shorter conversion means the character cannot be held. "é"
        // in ISO-8859-1 is 2 bytes of UTF-8, and both are used.
        if (ConvertOne(Handle(FEncoder), utf8, out) != utf8.size())
            return c;
    }
    return 0;
}

QByteArray HeaderCharsetName(QStringView header)
{
    const qsizetype at = header.indexOf(u"charset=", 0, Qt::CaseInsensitive);
    if (at < 0)
        return "UTF-8";
    // Charset names are ASCII letters, digits and a few marks; anything else ends the name.
    auto nameChar = [](char16_t c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
               QStringView(u"-_.:+()").contains(QChar(c));
    };
    QByteArray name;
    // The name starts 8 characters after the match, the length of "charset=". In "text/plain;
    // charset=ISO-8859-2\n" it is "ISO-8859-2", ended by the line feed.
    for (qsizetype i = at + 8; i < header.size() && nameChar(header[i].unicode()); ++i)
        name += char(header[i].unicode());
    // "CHARSET" is the header template's placeholder, and it matches only in capitals.
    return name.isEmpty() || name == "CHARSET" ? QByteArray("UTF-8") : name;
}
