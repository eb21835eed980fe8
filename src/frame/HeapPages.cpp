#include "HeapPages.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <malloc.h>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace
{

constexpr std::size_t HugePage = 2 << 20;
// glibc's defaults, which the end of a reserve brings back.
constexpr int DefaultTopPad = 128 << 10;
constexpr int DefaultTrimThreshold = 128 << 10;

/// Whether the kernel backs memory with huge pages only where a program asks for them.
bool HugePagesOnRequest()
{
    std::ifstream mode("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string line;
    return std::getline(mode, line) && line.find("[madvise]") != std::string::npos;
}

/// Grows the heap by bytes at once; the start and the end of the new part, or nullptr twice.
std::pair<char *, char *> GrowHeap(std::size_t bytes)
{
    // With the top pad at the reserve, the first allocation that the top of the heap cannot
    // serve grows it by the whole reserve; allocations below the mapping threshold come from
    // the heap.
    mallopt(M_TOP_PAD, int(bytes));
    char *const before = static_cast<char *>(sbrk(0));
    std::vector<void *> blocks;
    constexpr std::size_t Block = 512 << 10;
    while (static_cast<char *>(sbrk(0)) == before && blocks.size() < 64)
        blocks.push_back(malloc(Block));
    char *const after = static_cast<char *>(sbrk(0));
    for (void *block : blocks)
        free(block);
    mallopt(M_TOP_PAD, DefaultTopPad);
    if (after <= before)
        return {nullptr, nullptr};
    return {before, after};
}

} // namespace

THeapReserve::THeapReserve(std::size_t bytes)
{
    // A choice of glibc's own about huge pages wins: =1 puts the heap on them itself, =0 keeps
    // the small ones.
    const char *tunables = std::getenv("GLIBC_TUNABLES");
    if (bytes < HugePage || (tunables && std::strstr(tunables, "glibc.malloc.hugetlb")))
        return;
    // A fixed threshold keeps every block of 1 MiB or more (the arrays of a large catalogue's
    // index, which grow by doubling) in a mapping of its own, given back when freed. glibc's
    // own threshold moves up to 32 MiB after the first such block is freed; the arrays that
    // follow then come from the heap and can leave a hole there as large as themselves (37 MiB
    // of the 711 MiB that a conversion of 1M entries took).
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    // The reserve stays while the job runs: trimming the heap would give it back, and what
    // the heap grows by later has small pages.
    bytes = std::min<std::size_t>(bytes, 1u << 30);
    mallopt(M_TRIM_THRESHOLD, int(bytes + HugePage));
    FActive = true;
    const auto [begin, end] = GrowHeap(bytes);
    if (!begin || !HugePagesOnRequest())
        return;
    const auto first = (reinterpret_cast<std::uintptr_t>(begin) + HugePage - 1) & ~(HugePage - 1);
    const auto last = reinterpret_cast<std::uintptr_t>(end) & ~(HugePage - 1);
    if (last > first)
        madvise(reinterpret_cast<void *>(first), last - first, MADV_HUGEPAGE);
}

THeapReserve::~THeapReserve()
{
    if (FActive)
        mallopt(M_TRIM_THRESHOLD, DefaultTrimThreshold);
}
