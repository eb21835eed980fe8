/*
 * Takes a file's stamp with stat under the name's own bytes; a change is any difference between
 * two whole stamps.
 */
#include "FileStamp.h"

#include "FileNames.h"

#include <sys/stat.h>

TFileStamp FileStampOf(const QString &name)
{
    TFileStamp stamp;
    struct stat info;
    if (name.isEmpty() || ::stat(EncodeFileName(name).constData(), &info) != 0)
        return stamp;
    stamp.Exists = true;
    stamp.Device = info.st_dev;
    stamp.Inode = info.st_ino;
    stamp.Size = info.st_size;
    // Counting in nanoseconds lets two writes within the same second differ.
    stamp.ModifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return stamp;
}

bool FileChangedSince(const QString &name, const TFileStamp &stamp)
{
    return !(FileStampOf(name) == stamp);
}
