#include "PoLineReader.h"

#include "Format.h"
#include "Gettext.h"
#include "PoError.h"

#include <QIODevice>
#include <cstring>

namespace
{
constexpr qsizetype BlockSize = 1 << 20;
}

TPoLineReader::TPoLineReader(QIODevice &device) : FDevice(device)
{
}

bool TPoLineReader::Fill()
{
    if (FDeviceAtEnd)
        return false;
    // Keep the unread rest of the block, then append the next block behind it.
    FBuffer.remove(0, FPos);
    FPos = 0;
    const qsizetype kept = FBuffer.size();
    FBuffer.resize(kept + BlockSize);
    const qint64 got = FDevice.read(FBuffer.data() + kept, BlockSize);
    if (got < 0)
        throw EPoError(Format(_("Error when reading the catalogue: %s"), FDevice.errorString()));
    FBuffer.resize(kept + got);
    if (got == 0)
        FDeviceAtEnd = true;
    return got > 0;
}

bool TPoLineReader::AtEnd()
{
    while (FPos >= FBuffer.size())
        if (!Fill())
            return true;
    return false;
}

QByteArrayView TPoLineReader::ReadLine()
{
    for (qsizetype searched = FPos;;) {
        const char *start = FBuffer.constData();
        const auto *lf = static_cast<const char *>(
            std::memchr(start + searched, '\n', FBuffer.size() - searched));
        if (lf) {
            const QByteArrayView line(start + FPos, lf - (start + FPos));
            FPos = lf - start + 1;
            return line;
        }
        searched = FBuffer.size() - FPos;
        if (!Fill()) {
            const QByteArrayView line(FBuffer.constData() + FPos, FBuffer.size() - FPos);
            FPos = FBuffer.size();
            return line;
        }
    }
}
