#pragma once

#include <QStringView>
#include <span>
#include <vector>

/// The positions of keys in the order of their UTF-16 code units (a key that is the beginning
/// of another comes first); equal keys keep their order. The same order as a stable sort with
/// QStringView::compare, but the keys' characters are read a few at a time into the array that
/// is sorted: a comparison sort of a million keys spends most of its time waiting for the
/// characters of two keys scattered in memory, and catalogue keys often share their first few
/// dozen characters.
std::vector<quint32> StableCodeOrder(std::span<const QStringView> keys);
