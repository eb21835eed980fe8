/*
 * Creates file-system faults for tests and undoes them when the object is destroyed. Without root,
 * chmod removes the needed permission. As root, EnterPrivateMounts first moves the process into a
 * private mount namespace, once per process, and the faults become mounts: a read-only bind mount,
 * or a 256 KiB tmpfs that Fill then exhausts. Each fault records the path it changed in FMounts,
 * FReadOnlyFolders or FUnreadableFiles, and the destructor walks these lists. After making a
 * fault, the code probes whether it actually holds and returns a reason if it does not.
 * TFolderSnapshot reads every file below a folder into a map keyed by relative path, and Changes
 * and NewFiles compare a fresh read against it.
 */
#include "FileSystemFaults.h"

#include "TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Reads errno, so it must be called straight after the failing call. Example result: "chmod:
// Operation not permitted".
QString SystemError(const char *what)
{
    return QString::fromLatin1(what) + QStringLiteral(": ") +
           QString::fromLocal8Bit(std::strerror(errno));
}

/// Moves this process into a mount namespace of its own, once; why that is impossible.
QString EnterPrivateMounts()
{
    // The static lambda runs only on the first call. Later calls return the same text, so the
    // namespace is entered at most once and a failure is not retried.
    static const QString reason = []() -> QString {
        if (geteuid() != 0)
            return QStringLiteral("mounts need root, and this test does not run as root");
        // Gives the process its own copy of the mount table, so mounts made from here on are not
        // visible outside the process.
        if (unshare(CLONE_NEWNS) != 0)
            return SystemError("no mount namespace of its own");
        // Marks every mount below "/" as private. Without this, shared propagation could carry the
        // test's mounts back into the parent namespace.
        if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return SystemError("mounts cannot be made private");
        return QString();
    }();
    return reason;
}

// The probe file is deleted again, so a successful check leaves the folder as it was.
bool CanCreateFileIn(const QString &folder)
{
    const QByteArray probe = QFile::encodeName(folder + QStringLiteral("/.probe"));
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(probe.constData());
    return true;
}

} // namespace

// Permissions are restored first, then mounts are detached newest first, so a mount stacked on an
// older one goes before it. MNT_DETACH unmounts even when the mount is still busy.
TFileSystemFaults::~TFileSystemFaults()
{
    for (const QString &file : std::as_const(FUnreadableFiles))
        ::chmod(QFile::encodeName(file).constData(), 0644);
    for (const QString &folder : std::as_const(FReadOnlyFolders))
        ::chmod(QFile::encodeName(folder).constData(), 0755);
    for (auto folder = FMounts.crbegin(); folder != FMounts.crend(); ++folder)
        ::umount2(QFile::encodeName(*folder).constData(), MNT_DETACH);
}

// As root the write bit does not stop anything. The folder is therefore bind-mounted onto itself,
// and that bind is then remounted read-only.
QString TFileSystemFaults::MakeReadOnly(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder);
    if (geteuid() != 0) {
        if (::chmod(path.constData(), 0555) != 0)
            return SystemError("chmod");
        FReadOnlyFolders << folder;
    } else {
        if (const QString reason = EnterPrivateMounts(); !reason.isEmpty())
            return reason;
        if (mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) != 0)
            return SystemError("bind mount");
        // Recorded before the remount, so the destructor removes the bind mount even when the
        // remount fails.
        FMounts << folder;
        if (mount(nullptr, path.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) !=
            0)
            return SystemError("read-only remount");
    }
    // The fault only counts if creating a file really fails; otherwise the caller gets a reason to
    // skip.
    if (CanCreateFileIn(folder))
        return QStringLiteral("the folder stays writable on this machine");
    return QString();
}

QString TFileSystemFaults::MountSmall(const QString &folder)
{
    if (const QString reason = EnterPrivateMounts(); !reason.isEmpty())
        return reason;
    const QByteArray path = QFile::encodeName(folder);
    // Mounting hides whatever was in folder, which is why callers mount first and write their
    // files afterwards.
    if (mount("tmpfs", path.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=256k,mode=0755") != 0)
        return SystemError("tmpfs mount");
    FMounts << folder;
    return QString();
}

QString TFileSystemFaults::Fill(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder + QStringLiteral("/.filler"));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0)
        return SystemError("filler file");
    const QByteArray block(4096, 'x');
    // Writes 4096-byte blocks until one does not fit, then halves the size: 2048, 1024, … down to
    // 1. The loop ends when halving 1 gives 0, so not even a single byte remains free.
    for (qsizetype size = block.size(); size > 0; size /= 2) {
        while (::write(fd, block.constData(), size_t(size)) == ssize_t(size)) {
        }
    }
    // errno is saved before fsync and close can overwrite it. Only ENOSPC counts as success.
    const int error = errno;
    ::fsync(fd);
    ::close(fd);
    if (error != ENOSPC) {
        errno = error;
        return SystemError("filling the file system");
    }
    return QString();
}

QString TFileSystemFaults::MakeUnreadable(const QString &file)
{
    // Root ignores the mode, so this fault is only possible without root.
    if (geteuid() == 0)
        return QStringLiteral("root reads every file whatever its permissions");
    const QByteArray path = QFile::encodeName(file);
    if (::chmod(path.constData(), 0) != 0)
        return SystemError("chmod");
    // Recorded before the check, so the destructor restores 0644 even when the file stays
    // readable.
    FUnreadableFiles << file;
    const int fd = ::open(path.constData(), O_RDONLY);
    if (fd >= 0) {
        ::close(fd);
        return QStringLiteral("the file stays readable on this machine");
    }
    return QString();
}

TFolderSnapshot::TFolderSnapshot(const QString &folder) : FFolder(folder), FFiles(Read(folder))
{
}

QMap<QString, QByteArray> TFolderSnapshot::Read(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    const QDir base(folder);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        // A file that cannot be opened is stored as a marker. It is still listed, and a change in
        // whether it can be read shows up as "changed".
        files.insert(base.relativeFilePath(path),
                     file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
    }
    return files;
}

// Only files from the snapshot are checked; files added since are reported by NewFiles.
QStringList TFolderSnapshot::Changes() const
{
    const QMap<QString, QByteArray> now = Read(FFolder);
    QStringList changes;
    for (auto file = FFiles.cbegin(); file != FFiles.cend(); ++file) {
        if (!now.contains(file.key()))
            changes << file.key() + QStringLiteral(": missing");
        else if (now.value(file.key()) != file.value())
            changes << file.key() + QStringLiteral(": changed");
    }
    return changes;
}

QStringList TFolderSnapshot::NewFiles() const
{
    QStringList added;
    const QMap<QString, QByteArray> now = Read(FFolder);
    for (auto file = now.cbegin(); file != now.cend(); ++file)
        if (!FFiles.contains(file.key()))
            added << file.key();
    return added;
}

// For "full", the tmpfs must be mounted on the still-empty folder before the file is written. For
// "folder", writing kept.txt below settingsFile turns that name into a folder. Any other fault
// text only writes the file and returns an empty reason.
QString TFileSystemFaults::BreakSettingsFile(const QString &fault, const QString &settingsFile,
                                             const QByteArray &contents)
{
    const QString settingsFolder = QFileInfo(settingsFile).path();
    QDir().mkpath(settingsFolder);
    if (fault == QLatin1StringView("full"))
        if (const QString reason = MountSmall(settingsFolder); !reason.isEmpty())
            return reason;
    WriteTestFile(fault == QLatin1StringView("folder") ? settingsFile + QStringLiteral("/kept.txt")
                                                       : settingsFile,
                  contents);
    if (fault == QLatin1StringView("unreadable"))
        return MakeUnreadable(settingsFile);
    if (fault == QLatin1StringView("read-only"))
        return MakeReadOnly(settingsFolder);
    if (fault == QLatin1StringView("full"))
        return Fill(settingsFolder);
    return QString();
}
