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

/// Whether the kernel backs memory with huge pages only where a program asks for them.
bool HugePagesOnRequest()
{
    std::ifstream mode("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string line;
    return std::getline(mode, line) && line.find("[madvise]") != std::string::npos;
}

/// Whether an argument names a file large enough for the second start to pay: it costs about
/// as much as the page faults of loading a catalogue of 2 MiB.
bool NamesLargeFile(char **argv)
{
    constexpr off_t LargeFile = 4 << 20;
    for (char **argument = argv + 1; *argument; ++argument) {
        struct stat status;
        if (stat(*argument, &status) == 0 && S_ISREG(status.st_mode) &&
            status.st_size >= LargeFile)
            return true;
    }
    return false;
}

} // namespace

void RestartWithHugePages(char **argv)
{
    const char *tunables = std::getenv(Tunables);
    if ((tunables && std::strstr(tunables, HugePages)) || !NamesLargeFile(argv) ||
        !HugePagesOnRequest())
        return;
    std::string value = tunables && *tunables ? std::string(tunables) + ':' : std::string();
    value += std::string(HugePages) + "=1";
    if (setenv(Tunables, value.c_str(), 1) != 0)
        return;
    execv("/proc/self/exe", argv);
    // Not started again: go on as the program is, without the variable.
    if (tunables)
        setenv(Tunables, tunables, 1);
    else
        unsetenv(Tunables);
}
