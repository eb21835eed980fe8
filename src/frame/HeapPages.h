#pragma once

#include <cstddef>

/// A reserve of heap for the allocations of one large job, such as loading a catalogue: while
/// it lives, the heap has grown by the reserve at once and keeps it, and where the system gives
/// transparent huge pages on request, the reserve is on huge pages. Loading a large catalogue
/// makes millions of small allocations: with 4 KiB pages a third or more of a batch run went
/// into page faults. Blocks of 1 MiB or more get mappings of their own from then on. Below
/// 2 MiB, where the heap cannot grow, or where GLIBC_TUNABLES names glibc.malloc.hugetlb, it
/// changes nothing. When it ends, memory freed at the top of the heap goes back to the system
/// as before.
class THeapReserve
{
public:
    explicit THeapReserve(std::size_t bytes);
    ~THeapReserve();
    THeapReserve(const THeapReserve &) = delete;
    THeapReserve &operator=(const THeapReserve &) = delete;

private:
    bool FActive = false;
};
