#pragma once

#include <QString>

/// What tells whether a file changed on disk since it was read: which file a name stood for,
/// its size and the time of its last change.
struct TFileStamp {
    bool Exists = false;
    quint64 Device = 0;
    quint64 Inode = 0;
    qint64 Size = 0;
    qint64 ModifiedNs = 0;

    bool operator==(const TFileStamp &other) const = default;
};

/// The stamp of the file name (links followed); Exists is false when there is none.
TFileStamp FileStampOf(const QString &name);

/// Whether the file name is now another one, or another size, or was changed after stamp was
/// taken (also when it has gone or has come).
bool FileChangedSince(const QString &name, const TFileStamp &stamp);
