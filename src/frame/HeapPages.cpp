#include "HeapPages.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

constexpr char Tunables[] = "GLIBC_TUNABLES";
constexpr char HugePages[] = "glibc.malloc.hugetlb";
// A fixed threshold keeps every block of 1 MiB or more (the arrays of a large catalogue's index,
// which grow by doubling) in a mapping of its own, given back when freed. glibc's own threshold
// moves up to 32 MiB after the first such block is freed; the arrays that follow then come from
// the heap and can leave a hole there as large as themselves (37 MiB of the 711 MiB that a
// conversion of 1M entries took).
constexpr char FixedMapThreshold[] = "glibc.malloc.mmap_threshold=1048576";

/// Whether the kernel backs memory with huge pages only where a program asks for them.
bool HugePagesOnRequest()
{
    std::ifstream mode("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string line;
    return std::getline(mode, line) && line.find("[madvise]") != std::string::npos;
}

/// The size of the file that an argument names, by itself or as the value of an option
/// (-dict:FILE); 0 when it names none.
off_t NamedFileSize(const char *argument)
{
    struct stat status;
    if (stat(argument, &status) == 0 && S_ISREG(status.st_mode))
        return status.st_size;
    const char *colon = argument[0] == '-' ? std::strchr(argument, ':') : nullptr;
    if (colon && stat(colon + 1, &status) == 0 && S_ISREG(status.st_mode))
        return status.st_size;
    return 0;
}

/// Whether the files that the arguments name are large enough for the second start to pay: it
/// costs a few milliseconds, what the page faults of loading about 1 MiB of a catalogue, or of
/// a spelling dictionary, cost.
bool NamesLargeFiles(char **argv)
{
    constexpr off_t LargeFiles = 2 << 20;
    off_t total = 0;
    for (char **argument = argv + 1; *argument; ++argument)
        total += NamedFileSize(*argument);
    return total >= LargeFiles;
}

} // namespace

void RestartWithHugePages(char **argv)
{
    const char *tunables = std::getenv(Tunables);
    if ((tunables && std::strstr(tunables, HugePages)) || !NamesLargeFiles(argv) ||
        !HugePagesOnRequest())
        return;
    std::string value = tunables && *tunables ? std::string(tunables) + ':' : std::string();
    value += std::string(HugePages) + "=1:" + FixedMapThreshold;
    if (setenv(Tunables, value.c_str(), 1) != 0)
        return;
    execv("/proc/self/exe", argv);
    // Not started again: go on as the program is, without the variable.
    if (tunables)
        setenv(Tunables, tunables, 1);
    else
        unsetenv(Tunables);
}
