#pragma once

/// When the files that the arguments name (also as the value of an option, -dict:FILE) add up
/// to 2 MiB or more, starts the program again, with the same
/// arguments, with glibc's heap on transparent huge pages (the tunable glibc.malloc.hugetlb=1),
/// where the system gives huge pages on request, and blocks of 1 MiB or more always in mappings
/// of their own (glibc.malloc.mmap_threshold).
/// Loading a large catalogue makes millions of small allocations: with 4 KiB pages a third or
/// more of a batch run went into page faults. Returns, changing nothing, when the tunable is
/// set already (also to 0, which keeps the small pages), when the system gives huge pages always
/// or never, or when the program cannot be started again. Call it first thing in main.
void RestartWithHugePages(char **argv);
