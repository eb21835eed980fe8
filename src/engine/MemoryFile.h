#pragma once

#include <cstddef>
#include <string>

/// An anonymous file in memory holding a copy of a block, with a path (/proc/self/fd/N) that
/// libraries opening files by name can read. Nothing exists on disk; the file vanishes when
/// the object is destroyed.
class TMemoryFile
{
public:
    TMemoryFile(const char *name, const void *data, size_t size);
    ~TMemoryFile();
    TMemoryFile(const TMemoryFile &) = delete;
    TMemoryFile &operator=(const TMemoryFile &) = delete;

    /// False when the file could not be created or filled.
    bool IsValid() const { return FFd >= 0; }
    std::string Path() const { return "/proc/self/fd/" + std::to_string(FFd); }

private:
    int FFd = -1;
};
