#include "SafeWrite.h"

#include "FileNames.h"
#include "Format.h"
#include "Gettext.h"
#include "TemporaryFile.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

EUserError CannotWrite(const QString &name, const QString &reason)
{
    return EUserError(Format(_("Cannot write \"%s\": %s"), DisplayFileName(name), reason));
}

/// A file descriptor that is closed when it goes.
class TDescriptor
{
public:
    explicit TDescriptor(int fd = -1) : FFd(fd) {}
    ~TDescriptor()
    {
        if (FFd >= 0)
            ::close(FFd);
    }
    TDescriptor(const TDescriptor &) = delete;
    TDescriptor &operator=(const TDescriptor &) = delete;
    void Reset(int fd)
    {
        if (FFd >= 0)
            ::close(FFd);
        FFd = fd;
    }
    int Get() const { return FFd; }

private:
    int FFd;
};

/// The path that path stands for once every link at its end is followed; the folders on the
/// way stay as written.
QByteArray ResolveLinks(QByteArray path)
{
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info;
        if (::lstat(path.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        QByteArray target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(path.constData(), target.data(), size_t(target.size()));
        if (length <= 0)
            return path;
        target.truncate(length);
        const qsizetype slash = path.lastIndexOf('/');
        path = target.startsWith('/') || slash < 0 ? target : path.first(slash + 1) + target;
    }
    return path;
}

struct TPathParts {
    QByteArray Folder;
    QByteArray Base;
};

TPathParts SplitPath(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return {".", path};
    return {slash == 0 ? QByteArray("/") : path.first(slash), path.sliced(slash + 1)};
}

/// The folder of path, open for the *at calls and for syncing.
int OpenFolder(const QByteArray &folder)
{
    return ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

/// Opens the existing file at path for reading and holds an exclusive advisory lock on it:
/// another writer of the suite waits until this one is done. The file that path names after
/// the lock was granted is the one locked (a writer before may have renamed a new one there).
/// -1 when there is no file, or none that this process may read.
int OpenLocked(const QByteArray &path)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            return -1;
        struct stat locked;
        struct stat named;
        if (::fstat(fd, &locked) != 0 || !S_ISREG(locked.st_mode))
            return fd;
        while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
        }
        if (::stat(path.constData(), &named) == 0 && named.st_dev == locked.st_dev &&
            named.st_ino == locked.st_ino)
            return fd;
        ::close(fd);
    }
    return -1;
}

mode_t NewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

/// Gives the file open as fd the owner, group and mode of old; where the owner cannot be
/// kept, the set-user and set-group bits are dropped.
void TakeOwnerAndMode(int fd, const struct stat &old)
{
    mode_t mode = old.st_mode & 07777;
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
            mode &= ~mode_t(S_ISUID | S_ISGID);
            (void)!::fchown(fd, uid_t(-1), old.st_gid);
        }
    }
    ::fchmod(fd, mode);
}

/// Copies size bytes from the start of from to to. False with errno set on failure.
bool CopyContents(int from, int to, off_t size)
{
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    for (off_t offset = 0; offset < size;) {
        const ssize_t got = ::pread(from, buffer.data(), size_t(buffer.size()), offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            if (got == 0)
                errno = EIO;
            return false;
        }
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::pwrite(to, buffer.constData() + done, size_t(got - done),
                                         offset + done);
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0)
                return false;
            done += put;
        }
        offset += got;
    }
    return true;
}

/// Writes the previous file (open as oldFd) to backupName through a temporary file of its own.
void WriteBackup(int oldFd, const struct stat &old, const QString &backupName,
                 const QString &name)
{
    const auto fail = [&](int error) {
        return EUserError(Format(_("Cannot write the backup \"%s\": %s. \"%s\" was not changed."),
                                 DisplayFileName(backupName), SystemReason(error),
                                 DisplayFileName(name)));
    };
    const TPathParts parts = SplitPath(EncodeFileName(backupName));
    const TDescriptor folder(OpenFolder(parts.Folder));
    if (folder.Get() < 0)
        throw fail(errno);
    TTemporaryFile temporary(folder.Get(), parts.Base, backupName);
    TakeOwnerAndMode(temporary.Handle(), old);
    if (!CopyContents(oldFd, temporary.Handle(), old.st_size) || ::fsync(temporary.Handle()) != 0)
        throw fail(errno);
    if (::renameat(folder.Get(), temporary.Name().constData(), folder.Get(),
                   parts.Base.constData()) != 0)
        throw fail(errno);
    temporary.Keep();
    ::fsync(folder.Get());
}

/// Deletes an older backup when there is no previous file to take its place; a folder of that
/// name is left alone.
void DropBackup(const QString &backupName)
{
    const QByteArray path = EncodeFileName(backupName);
    struct stat info;
    if (::lstat(path.constData(), &info) == 0 && !S_ISDIR(info.st_mode))
        ::unlink(path.constData());
}

/// Writes the new contents (the temporary file, complete and synced) into the file itself,
/// for a file with several names. Room for the new size is claimed first, so that a full
/// disk stops the write before the file changes.
void WriteInPlace(const QByteArray &path, int contentsFd, off_t oldSize, const QString &name)
{
    struct stat contents;
    if (::fstat(contentsFd, &contents) != 0)
        throw CannotWrite(name, SystemReason(errno));
    const TDescriptor target(::open(path.constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC));
    if (target.Get() < 0)
        throw CannotWrite(name, SystemReason(errno));
    if (contents.st_size > oldSize) {
        if (const int error = ::posix_fallocate(target.Get(), 0, contents.st_size); error != 0) {
            (void)!::ftruncate(target.Get(), oldSize);
            throw CannotWrite(name, SystemReason(error));
        }
    }
    if (!CopyContents(contentsFd, target.Get(), contents.st_size) ||
        ::ftruncate(target.Get(), contents.st_size) != 0 || ::fsync(target.Get()) != 0)
        throw CannotWrite(name, SystemReason(errno));
}

/// Lets write fill the temporary file and makes sure every byte reached it.
void FillTemporary(const TTemporaryFile &temporary, const std::function<void(QIODevice &)> &write,
                   const QString &name)
{
    QFile device;
    if (!device.open(temporary.Handle(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
        throw CannotWrite(name, device.errorString());
    try {
        write(device);
    } catch (const EUserError &) {
        // A writer that stopped at a refused write says so in general words; the device
        // knows the system's reason.
        if (device.error() != QFileDevice::NoError)
            throw CannotWrite(name, device.errorString());
        throw;
    }
    if (!device.flush() || device.error() != QFileDevice::NoError)
        throw CannotWrite(name, device.errorString());
    device.close();
}

} // namespace

void WriteFileSafely(const QString &name, const std::function<void(QIODevice &)> &write,
                     const TSafeWriteOptions &options)
{
    if (name.isEmpty())
        throw CannotWrite(name, SystemReason(ENOENT));
    const QByteArray path = ResolveLinks(EncodeFileName(name));
    const TPathParts parts = SplitPath(path);
    const TDescriptor folder(OpenFolder(parts.Folder));
    if (folder.Get() < 0)
        throw CannotWrite(name, SystemReason(errno));
    RemoveStaleTemporaries(folder.Get(), parts.Base);

    const TDescriptor old(OpenLocked(path));
    struct stat oldInfo;
    const bool exists = ::lstat(path.constData(), &oldInfo) == 0;
    if (exists && S_ISDIR(oldInfo.st_mode))
        throw CannotWrite(name, SystemReason(EISDIR));
    if (exists && !S_ISREG(oldInfo.st_mode))
        throw CannotWrite(name, _("it is no regular file"));
    if (exists && old.Get() < 0 && !options.BackupName.isEmpty())
        throw CannotWrite(name, SystemReason(EACCES));
    if (options.ReadStamp && FileChangedSince(name, *options.ReadStamp))
        throw EFileChanged(Format(_("\"%s\" has changed on disk since it was read, so it was "
                                    "not overwritten. Run again to work on the new file."),
                                  DisplayFileName(name)));

    TTemporaryFile temporary(folder.Get(), parts.Base, name);
    FillTemporary(temporary, write, name);
    if (exists)
        TakeOwnerAndMode(temporary.Handle(), oldInfo);
    else
        ::fchmod(temporary.Handle(), NewFileMode());
    if (::fsync(temporary.Handle()) != 0)
        throw CannotWrite(name, SystemReason(errno));

    if (exists && !options.BackupName.isEmpty())
        WriteBackup(old.Get(), oldInfo, options.BackupName, name);
    if (exists && oldInfo.st_nlink > 1) {
        WriteInPlace(path, temporary.Handle(), oldInfo.st_size, name);
    } else {
        if (::renameat(folder.Get(), temporary.Name().constData(), folder.Get(),
                       parts.Base.constData()) != 0)
            throw CannotWrite(name, SystemReason(errno));
        temporary.Keep();
        ::fsync(folder.Get());
    }
    if (!exists && !options.BackupName.isEmpty())
        DropBackup(options.BackupName);
}

void WriteFileSafely(const QString &name, const QByteArray &contents,
                     const TSafeWriteOptions &options)
{
    WriteFileSafely(
        name, [&](QIODevice &device) { device.write(contents); }, options);
}
