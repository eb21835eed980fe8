#pragma once

#include <QByteArray>

class QIODevice;

/// Writes a German PO catalogue of the given number of entries as gettext tools lay it out
/// (LF line ends, texts wrapped at 79 columns): a header, translator and extracted comments,
/// "#:" references, c-format flags, plural and fuzzy entries with previous msgids, multi-line
/// texts, escapes, umlauts, untranslated entries and obsolete entries at the end. The same
/// number always gives the same file.
void GenerateCatalogue(int entries, QIODevice &out);
