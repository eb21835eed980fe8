#pragma once

#include <QByteArrayView>
#include <QStringList>
#include <QStringView>

/// The width that GNU gettext's tools wrap quoted texts to: no line is wider, unless a piece
/// without a break opportunity is.
inline constexpr int GettextPageWidth = 79;

/// The lines (without line ends) in which GNU gettext's tools write a keyword and its text:
/// `keyword "text"` when that fits on one line and the text has no line feed before its end;
/// else `keyword ""` and the text in quoted pieces, one per line, each ending after an
/// escaped line feed or, to stay within width, at a line-break opportunity (after blanks,
/// hyphens, between ideographs). Escapes as EscapeString writes them, and \a, \b, \f, \v.
QStringList GettextKeywordLines(QByteArrayView keyword, QStringView text,
                                int width = GettextPageWidth);
