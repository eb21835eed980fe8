#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

/// The bytes without leading and trailing bytes of 32 or lower; in UTF-8 text these are
/// exactly the characters of code 32 or lower.
QByteArrayView TrimBytes(QByteArrayView text);

/// A line of PO text as the reader looks at it: without a byte-order mark at its start (on
/// whichever line it stands), then trimmed as TrimBytes trims.
QByteArrayView TrimPoLine(QByteArrayView line);

/// Whether text is well-formed UTF-8 (no overlong forms, surrogates or codes past U+10FFFF).
bool IsValidUtf8(QByteArrayView text);

/// Appends the UTF-8 form of a character code below 0x800.
void AppendUtf8(QByteArray &out, char16_t code);

/// The text of well-formed UTF-8, a byte-order mark at its start kept as U+FEFF (which
/// QString::fromUtf8 would drop).
QString TextFromUtf8(QByteArrayView utf8);
