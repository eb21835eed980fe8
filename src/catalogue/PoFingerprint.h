#pragma once

#include <cstddef>

class TPoEntry;

/// A hash of everything an entry holds that a PO file shows (context, texts, flags, comments),
/// to tell whether an entry still holds what was read.
size_t Fingerprint(const TPoEntry &entry);
