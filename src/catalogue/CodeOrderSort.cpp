#include "CodeOrderSort.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace
{
constexpr qsizetype WindowUnits = 8;
// Below this size a group is sorted by whole comparisons: its keys are in the cache by then.
constexpr ptrdiff_t SmallGroup = 16;
} // namespace

/// A key with the code units of one window of it: eight units from some depth on, in two
/// integers, most significant first, so that comparing the integers compares the units.
struct TCodeOrderSort::TWindow {
    quint64 High;
    quint64 Low;
    const char16_t *Units;
    quint32 Size;
    quint32 Position;

    QStringView Key() const { return QStringView(Units, Size); }
    /// How many of the window's units are the key's: fewer than eight where the key ends.
    qsizetype Length(qsizetype depth) const { return std::min(Size - depth, WindowUnits); }
};

namespace
{

using TWindow = TCodeOrderSort::TWindow;

quint64 Pack(const char16_t *units, qsizetype count)
{
    quint64 packed = 0;
    for (qsizetype i = 0; i < 4; ++i)
        packed = packed << 16 | (i < count ? units[i] : 0);
    return packed;
}

/// Zeros stand for the units past the end; the length tells "a" from "a\0".
void ReadWindow(TWindow &window, qsizetype depth)
{
    const char16_t *units = window.Units + depth;
    const qsizetype length = window.Length(depth);
    window.High = Pack(units, std::min<qsizetype>(length, 4));
    window.Low = length > 4 ? Pack(units + 4, length - 4) : 0;
}

/// Sorts a group of windows whose keys agree in their first depth units.
void SortGroup(TWindow *first, TWindow *last, qsizetype depth)
{
    for (;; depth += WindowUnits) {
        if (last - first <= SmallGroup) {
            std::sort(first, last, [depth](const TWindow &a, const TWindow &b) {
                const int order = a.Key().sliced(depth).compare(b.Key().sliced(depth));
                return order != 0 ? order < 0 : a.Position < b.Position;
            });
            return;
        }
        for (TWindow *window = first; window != last; ++window)
            ReadWindow(*window, depth);
        const auto sameUnits = [depth](const TWindow &a, const TWindow &b) {
            return a.High == b.High && a.Low == b.Low && a.Length(depth) == b.Length(depth);
        };
        std::sort(first, last, [depth](const TWindow &a, const TWindow &b) {
            if (a.High != b.High)
                return a.High < b.High;
            if (a.Low != b.Low)
                return a.Low < b.Low;
            if (a.Length(depth) != b.Length(depth))
                return a.Length(depth) < b.Length(depth);
            return a.Position < b.Position;
        });
        // A group that agrees in this window too goes on with the next one here rather than
        // one call deeper: keys may share thousands of units.
        if (first->Length(depth) == WindowUnits && sameUnits(*first, *(last - 1)))
            continue;
        // Keys that agree in a whole window are told apart by the next ones; keys that end
        // in an equal window are equal, and in order of position already.
        for (TWindow *run = first; run != last;) {
            TWindow *end = std::find_if(run + 1, last, [&](const TWindow &window) {
                return !sameUnits(*run, window);
            });
            if (end - run > 1 && run->Length(depth) == WindowUnits)
                SortGroup(run, end, depth + WindowUnits);
            run = end;
        }
        return;
    }
}

} // namespace

TCodeOrderSort::TCodeOrderSort(size_t count)
{
    FWindows.reserve(count);
}

TCodeOrderSort::~TCodeOrderSort() = default;

void TCodeOrderSort::Add(QStringView key)
{
    if (!FLongKeys.empty() || key.size() > std::numeric_limits<quint32>::max()) {
        // Too long for a window's size field: the plain comparison sort takes over.
        if (FLongKeys.empty()) {
            for (const TWindow &window : FWindows)
                FLongKeys.push_back(window.Key());
        }
        FLongKeys.push_back(key);
        return;
    }
    FWindows.push_back({0, 0, key.utf16(), quint32(key.size()), quint32(FWindows.size())});
}

std::vector<quint32> TCodeOrderSort::Order()
{
    std::vector<quint32> order;
    if (!FLongKeys.empty()) {
        order.resize(FLongKeys.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [this](quint32 a, quint32 b) {
            return FLongKeys[a].compare(FLongKeys[b]) < 0;
        });
    } else {
        SortGroup(FWindows.data(), FWindows.data() + FWindows.size(), 0);
        order.reserve(FWindows.size());
        for (const TWindow &window : FWindows)
            order.push_back(window.Position);
    }
    FWindows = {};
    FLongKeys = {};
    return order;
}
