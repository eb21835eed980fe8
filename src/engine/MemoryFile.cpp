/*
 * Wraps a memfd_create descriptor that the constructor fills once with a copy of the caller's
 * block; the destructor closes it.
 */
#include "MemoryFile.h"

#include <cerrno>
#include <sys/mman.h>
#include <unistd.h>

TMemoryFile::TMemoryFile(const char *name, const void *data, size_t size)
{
    FFd = memfd_create(name, MFD_CLOEXEC);
    if (FFd < 0)
        return;
    const char *p = static_cast<const char *>(data);
    while (size > 0) {
        const ssize_t written = write(FFd, p, size);
        // A write interrupted by a signal is retried, and a short write advances p and loops for
        // the rest.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            close(FFd);
            FFd = -1;
            return;
        }
        p += written;
        size -= static_cast<size_t>(written);
    }
}

TMemoryFile::~TMemoryFile()
{
    if (FFd >= 0)
        close(FFd);
}
