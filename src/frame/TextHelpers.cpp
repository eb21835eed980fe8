/*
 * Both trims scan inward from each end past code units of 32 or less; Trim copies the resulting
 * view.
 */
#include "TextHelpers.h"

QString Trim(QStringView text)
{
    return TrimmedView(text).toString();
}

QStringView TrimmedView(QStringView text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first].unicode() <= 32)
        ++first;
    while (last > first && text[last - 1].unicode() <= 32)
        --last;
    return text.sliced(first, last - first);
}
