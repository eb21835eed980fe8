#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>
#include <memory>

/// The charset that a catalogue's header names (Content-Type: ...; charset=NAME), converted
/// with the system's iconv, as GNU gettext converts it: names match without regard to letter
/// case, with iconv's aliases. Bytes below 80 (hex) stand for ASCII characters, also between
/// the characters of a multi-byte charset, as gettext reads them: a backslash stays a
/// backslash. UTF-8 needs no iconv.
class TPoCharset
{
public:
    /// UTF-8.
    TPoCharset();
    /// Throws EPoError when iconv does not know name or the charset does not write ASCII
    /// as ASCII (UTF-16, UTF-7, the ISO-2022 family).
    explicit TPoCharset(const QByteArray &name);
    ~TPoCharset();
    TPoCharset(const TPoCharset &) = delete;
    TPoCharset &operator=(const TPoCharset &) = delete;

    bool IsUtf8() const { return !FDecoder; }
    /// The name as the header gives it ("UTF-8" for UTF-8 by default).
    const QByteArray &Name() const { return FName; }

    /// Appends bytes of this charset as UTF-8; false when they are not valid in it.
    bool ToUtf8(QByteArrayView bytes, QByteArray &out) const;
    /// Appends text in this charset. Returns the first character that the charset cannot hold
    /// (nothing is appended for it and what follows), or 0 when it holds them all.
    char32_t FromText(QStringView text, QByteArray &out) const;

private:
    QByteArray FName;
    void *FDecoder = nullptr;
    void *FEncoder = nullptr;
};

/// The charset that the header text (the msgstr of the entry without msgid) names:
/// "UTF-8" when it names none or the placeholder "CHARSET".
QByteArray HeaderCharsetName(QStringView header);
