#pragma once

#include <QStringView>
#include <vector>

/// Puts keys in the order of their UTF-16 code units (a key that is the beginning of another
/// comes first); equal keys keep the order they were added in. The same order as a stable sort
/// with QStringView::compare, but the keys' characters are read a few at a time into the array
/// that is sorted: a comparison sort of a million keys spends most of its time waiting for the
/// characters of two keys scattered in memory, and catalogue keys often share their first few
/// dozen characters.
class TCodeOrderSort
{
public:
    explicit TCodeOrderSort(size_t count);
    TCodeOrderSort(const TCodeOrderSort &) = delete;
    TCodeOrderSort &operator=(const TCodeOrderSort &) = delete;
    ~TCodeOrderSort();

    /// Adds a key, which must stay in place until Order is called.
    void Add(QStringView key);
    /// The positions of the keys added, in key order; the sort is spent then.
    std::vector<quint32> Order();

    /// A key and the units of it that are being compared (CodeOrderSort.cpp).
    struct TWindow;

private:
    std::vector<TWindow> FWindows;
    std::vector<QStringView> FLongKeys;
};
