#pragma once

#include <QByteArray>
#include <QString>

// The temporary file beside a file that is being written. It is created exclusively (never
// through a link or over an existing file) under a name of its own that keeps the process id,
// so that a later run can tell the leftover of a dead run. While it exists, SIGTERM, SIGINT
// and SIGHUP remove it before the signal takes its usual course.

/// A new temporary file in the folder open as folderFd, named after the file baseName (bytes)
/// that it will become: "." + baseName (cut so that the whole stays within the system's
/// limit) + ".PID-XXXXXX.tmp". Removed when destroyed unless Keep was called.
class TTemporaryFile
{
public:
    /// Raises EUserError naming displayName when no file can be created.
    TTemporaryFile(int folderFd, const QByteArray &baseName, const QString &displayName);
    ~TTemporaryFile();
    TTemporaryFile(const TTemporaryFile &) = delete;
    TTemporaryFile &operator=(const TTemporaryFile &) = delete;

    int Handle() const { return FFd; }
    const QByteArray &Name() const { return FName; }
    /// The file has been renamed or is to stay: it is no longer removed.
    void Keep();

private:
    int FFolderFd;
    int FFd = -1;
    int FSlot = -1;
    QByteArray FName;
};

/// Removes the temporary files of baseName in the folder open as folderFd that runs left
/// behind which no longer live (their process id names no process).
void RemoveStaleTemporaries(int folderFd, const QByteArray &baseName);

/// The longest part of baseName that a temporary name keeps; longer names are cut to it.
qsizetype TemporaryBaseLength(const QByteArray &baseName);
