/*
 * Splits the text at each line feed with memchr and moves FPos past the feed; a final line without
 * one is returned whole.
 */
#include "PoLineReader.h"

#include <cstring>

QByteArrayView TPoLineReader::ReadLine()
{
    const char *start = FText.data() + FPos;
    const auto *lf =
        static_cast<const char *>(std::memchr(start, '\n', size_t(FText.size() - FPos)));
    const qsizetype length = lf ? lf - start : FText.size() - FPos;
    FPos += lf ? length + 1 : length;
    return QByteArrayView(start, length);
}
