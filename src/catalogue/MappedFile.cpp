/*
 * Maps a QFile privately and shows its bytes as a QByteArray without a copy. It also lets a reader
 * that moves forward drop the pages it has passed.
 */
#include "MappedFile.h"

#include <QFile>
#include <limits>
#include <sys/mman.h>
#include <unistd.h>

TMappedFile::TMappedFile(QFile &file) : FFile(file)
{
    const qint64 size = file.size();
    if (size <= 0 || size > qint64(std::numeric_limits<qsizetype>::max()))
        return;
    FData = file.map(0, size, QFileDevice::MapPrivateOption);
    if (FData)
        FText = QByteArray::fromRawData(reinterpret_cast<const char *>(FData), qsizetype(size));
}

TMappedFile::~TMappedFile()
{
    // Cleared before unmapping so the byte array never points at unmapped pages.
    FText = QByteArray();
    if (FData)
        FFile.unmap(FData);
}

void TMappedFile::ReleaseBefore(qsizetype offset)
{
    static const qsizetype pageSize = sysconf(_SC_PAGESIZE);
    // Qt maps from a page boundary, so the mapping starts on one too.
    const qsizetype end = offset / pageSize * pageSize;
    if (!FData || end <= FReleased)
        return;
    madvise(FData + FReleased, size_t(end - FReleased), MADV_DONTNEED);
    FReleased = end;
}
