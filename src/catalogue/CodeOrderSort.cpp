#include "CodeOrderSort.h"

#include <algorithm>
#include <vector>

namespace
{

/// The code units at one depth of a key: eight of them in two integers, most significant
/// first, so that comparing the integers compares the units.
struct TWindow {
    quint64 High;
    quint64 Low;
    /// How many of the units are the key's (8 when it goes on), above the key's position.
    quint64 LengthAndPosition;

    quint32 Position() const { return quint32(LengthAndPosition); }
    quint64 Length() const { return LengthAndPosition >> 32; }
    bool SameUnits(const TWindow &other) const
    {
        return High == other.High && Low == other.Low && Length() == other.Length();
    }
    bool operator<(const TWindow &other) const
    {
        if (High != other.High)
            return High < other.High;
        if (Low != other.Low)
            return Low < other.Low;
        return LengthAndPosition < other.LengthAndPosition;
    }
};

constexpr qsizetype WindowUnits = 8;
// Below this size a group is sorted by whole comparisons: its keys are in the cache by then.
constexpr ptrdiff_t SmallGroup = 16;

quint64 Pack(const char16_t *units, qsizetype count)
{
    quint64 packed = 0;
    for (qsizetype i = 0; i < 4; ++i)
        packed = packed << 16 | (i < count ? units[i] : 0);
    return packed;
}

/// Zeros stand for the units past the end; the length tells "a" from "a\0".
void ReadWindow(TWindow &window, QStringView key, qsizetype depth)
{
    const char16_t *units = key.utf16() + depth;
    const qsizetype left = std::min(key.size() - depth, WindowUnits);
    window.High = Pack(units, std::min<qsizetype>(left, 4));
    window.Low = left > 4 ? Pack(units + 4, left - 4) : 0;
    window.LengthAndPosition = quint64(left) << 32 | window.Position();
}

/// Sorts a group of windows whose keys agree in their first depth units.
void SortGroup(std::span<const QStringView> keys, TWindow *first, TWindow *last, qsizetype depth)
{
    for (;; depth += WindowUnits) {
        if (last - first <= SmallGroup) {
            std::sort(first, last, [keys, depth](const TWindow &a, const TWindow &b) {
                const int order =
                    keys[a.Position()].sliced(depth).compare(keys[b.Position()].sliced(depth));
                return order != 0 ? order < 0 : a.Position() < b.Position();
            });
            return;
        }
        for (TWindow *window = first; window != last; ++window)
            ReadWindow(*window, keys[window->Position()], depth);
        std::sort(first, last);
        // A group that agrees in this window too goes on with the next one here rather than
        // one call deeper: keys may share thousands of units.
        if (first->Length() == WindowUnits && first->SameUnits(*(last - 1)))
            continue;
        // Keys that agree in a whole window are told apart by the next ones; keys that end
        // in an equal window are equal, and in order of position already.
        for (TWindow *run = first; run != last;) {
            TWindow *end = std::find_if(run + 1, last, [run](const TWindow &window) {
                return !run->SameUnits(window);
            });
            if (end - run > 1 && run->Length() == WindowUnits)
                SortGroup(keys, run, end, depth + WindowUnits);
            run = end;
        }
        return;
    }
}

} // namespace

std::vector<quint32> StableCodeOrder(std::span<const QStringView> keys)
{
    std::vector<TWindow> windows(keys.size());
    for (size_t i = 0; i < keys.size(); ++i)
        windows[i].LengthAndPosition = i;
    SortGroup(keys, windows.data(), windows.data() + windows.size(), 0);
    std::vector<quint32> order;
    order.reserve(keys.size());
    for (const TWindow &window : windows)
        order.push_back(window.Position());
    return order;
}
