// slow_writer TARGET BACKUP: writes 8 MiB to TARGET through the suite's safe write, keeping the
// old file as BACKUP, and stops halfway: it prints "halfway" and waits for a line on standard
// input before it goes on. The signal tests kill it while it waits.
#include "FileNames.h"
#include "SafeWrite.h"

#include <QIODevice>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    const QByteArray half(4 << 20, 'n');
    try {
        WriteFileSafely(DecodeFileName(argv[1]),
                        [&](QIODevice &device) {
                            device.write(half);
                            std::puts("halfway");
                            std::fflush(stdout);
                            std::getchar();
                            device.write(half);
                        },
                        {DecodeFileName(argv[2])});
    } catch (const EUserError &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
