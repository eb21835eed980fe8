/*
 * Byte-level helpers for UTF-8 text: trimming, validation and conversion. They work on the raw
 * bytes, so callers can skip decoding where the bytes are already in the form they need.
 */
#include "Utf8Bytes.h"

#include <QStringDecoder>
#include <cstring>

QByteArrayView TrimBytes(QByteArrayView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Every byte of a multi-byte UTF-8 sequence is 0x80 or higher, so trimming never cuts a
    // sequence.
    while (begin < end && quint8(text[begin]) <= 32)
        ++begin;
    while (end > begin && quint8(text[end - 1]) <= 32)
        --end;
    return text.sliced(begin, end - begin);
}

QByteArrayView TrimPoLine(QByteArrayView line)
{
    return TrimBytes(line.startsWith("\xEF\xBB\xBF") ? line.sliced(3) : line);
}

bool IsValidUtf8(QByteArrayView text)
{
    const auto *p = reinterpret_cast<const quint8 *>(text.data());
    const quint8 *const end = p + text.size();
    while (p < end) {
        // Most catalogue text is ASCII: skip it eight bytes at a time.
        while (end - p >= 8) {
            quint64 block;
            std::memcpy(&block, p, 8);
            if (block & 0x8080808080808080ULL)
                break;
            p += 8;
        }
        if (p == end)
            break;
        const quint8 lead = *p;
        if (lead < 0x80) {
            ++p;
            continue;
        }
        int length;
        quint8 low = 0x80;
        quint8 high = 0xBF;
        // The second byte's range carries the overlong, surrogate and range checks: E0 needs A0 or
        // higher, ED at most 9F, F0 at least 90, F4 at most 8F. Example: ED A0 80 would be U+D800
        // and fails, and C0, C1, F5 and up fail as leads.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0; // overlong
            else if (lead == 0xED)
                high = 0x9F; // surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90; // overlong
            else if (lead == 0xF4)
                high = 0x8F; // past U+10FFFF
        } else {
            return false;
        }
        // A sequence that runs past the end fails before any of its bytes is read.
        if (end - p < length || p[1] < low || p[1] > high)
            return false;
        for (int i = 2; i < length; ++i)
            if ((p[i] & 0xC0) != 0x80)
                return false;
        p += length;
    }
    return true;
}

void AppendUtf8(QByteArray &out, char16_t code)
{
    // Example: U+00E9 gives 0xC0 | 3 = C3, then 0x80 | 0x29 = A9.
    if (code < 0x80) {
        out.append(char(code));
    } else {
        out.append(char(0xC0 | (code >> 6)));
        out.append(char(0x80 | (code & 0x3F)));
    }
}

QString TextFromUtf8(QByteArrayView utf8)
{
    if (!utf8.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(utf8);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder(utf8);
}
