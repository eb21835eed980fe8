/*
 * Creates the exclusive temporary file beside a target and removes it when SIGTERM, SIGINT or
 * SIGHUP arrive. Each live TTemporaryFile takes one of four static slots holding its folder handle
 * and name. The first slot taken installs the handler, and the last one freed restores the
 * previous actions. Slots change only while TSignalsBlocked blocks those signals in the calling
 * thread. RemoveStaleTemporaries reads the process id back out of names with the same prefix.
 */
#include "TemporaryFile.h"

#include "Format.h"
#include "Gettext.h"
#include "UserError.h"

#include <QRandomGenerator>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// What the signal handler needs, kept where it may read it: fixed buffers, no allocation.
constexpr int SlotCount = 4;
struct TSlot {
    volatile sig_atomic_t Used;
    int FolderFd;
    char Name[NAME_MAX + 1];
};
TSlot Slots[SlotCount];
constexpr int CleanedSignals[] = {SIGTERM, SIGINT, SIGHUP};
struct sigaction PreviousActions[std::size(CleanedSignals)];
int SlotsInUse = 0;

// ".PID-XXXXXX.tmp" with the longest process id.
constexpr qsizetype SuffixRoom = 1 + 10 + 1 + 6 + 4;

extern "C" void RemoveTemporariesOnSignal(int signal)
{
    const int savedErrno = errno;
    for (TSlot &slot : Slots)
        if (slot.Used)
            ::unlinkat(slot.FolderFd, slot.Name, 0);
    // Restores the action that was in place before InstallHandlers, so the raised signal does what
    // it would have done without this handler.
    for (size_t i = 0; i < std::size(CleanedSignals); ++i)
        if (CleanedSignals[i] == signal)
            ::sigaction(signal, &PreviousActions[i], nullptr);
    errno = savedErrno;
    // Blocked until this handler returns; then the previous action takes it.
    ::raise(signal);
}

/// Blocks the cleaned signals for its lifetime, so that the handler never sees a slot half
/// written.
class TSignalsBlocked
{
public:
    TSignalsBlocked()
    {
        sigset_t set;
        sigemptyset(&set);
        for (const int signal : CleanedSignals)
            sigaddset(&set, signal);
        ::pthread_sigmask(SIG_BLOCK, &set, &FPrevious);
    }
    ~TSignalsBlocked() { ::pthread_sigmask(SIG_SETMASK, &FPrevious, nullptr); }

private:
    sigset_t FPrevious;
};

void InstallHandlers()
{
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = RemoveTemporariesOnSignal;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < std::size(CleanedSignals); ++i) {
        ::sigaction(CleanedSignals[i], nullptr, &PreviousActions[i]);
        // A signal that the program ignores (nohup) stays ignored.
        if (PreviousActions[i].sa_handler != SIG_IGN)
            ::sigaction(CleanedSignals[i], &action, nullptr);
    }
}

void RestoreHandlers()
{
    for (size_t i = 0; i < std::size(CleanedSignals); ++i)
        ::sigaction(CleanedSignals[i], &PreviousActions[i], nullptr);
}

// Both with the cleaned signals blocked.
int TakeSlot(int folderFd, const QByteArray &name)
{
    // When all four slots are taken the file gets -1 and no slot. The destructor still removes it,
    // but a signal does not.
    for (int i = 0; i < SlotCount; ++i) {
        if (Slots[i].Used)
            continue;
        Slots[i].FolderFd = folderFd;
        std::memcpy(Slots[i].Name, name.constData(), size_t(name.size()) + 1);
        Slots[i].Used = 1;
        if (SlotsInUse++ == 0)
            InstallHandlers();
        return i;
    }
    return -1;
}

void FreeSlot(int slot)
{
    // A file without a slot was never counted by TakeSlot, so it leaves the count alone here.
    if (slot < 0)
        return;
    Slots[slot].Used = 0;
    if (--SlotsInUse == 0)
        RestoreHandlers();
}

QByteArray TemporaryPrefix(const QByteArray &baseName)
{
    // The constructor and RemoveStaleTemporaries cut the base the same way, so both work with one
    // prefix.
    return '.' + baseName.first(TemporaryBaseLength(baseName)) + '.';
}

/// The process id of a temporary name's rest after its prefix ("PID-XXXXXX.tmp"), or 0 when
/// the rest has another form.
pid_t OwnerOf(const QByteArray &rest)
{
    const qsizetype dash = rest.indexOf('-');
    // Accepts only a positive number before the first dash, followed by six characters and ".tmp".
    // "123-ab12cd.tmp" gives 123, and "x-ab12cd.tmp" gives 0.
    if (dash <= 0 || rest.size() != dash + 1 + 6 + 4 || !rest.endsWith(".tmp"))
        return 0;
    bool ok = false;
    const qlonglong pid = rest.first(dash).toLongLong(&ok);
    return ok && pid > 0 ? pid_t(pid) : 0;
}

} // namespace

qsizetype TemporaryBaseLength(const QByteArray &baseName)
{
    // Leaves room for the leading dot and the 22-byte suffix. With a NAME_MAX of 255, at most 232
    // bytes are kept, so ".", 232 bytes, "." plus a ten-digit id, "-", six characters and ".tmp"
    // make exactly 255.
    return std::min(baseName.size(), qsizetype(NAME_MAX) - 1 - SuffixRoom);
}

TTemporaryFile::TTemporaryFile(int folderFd, const QByteArray &baseName,
                               const QString &displayName)
    : FFolderFd(folderFd)
{
    const QByteArray prefix = TemporaryPrefix(baseName) + QByteArray::number(::getpid()) + '-';
    // Retries only on EEXIST, when the random name is already taken. Any other error is raised at
    // once, and 100 collisions in a row raise EEXIST's message.
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray name = prefix;
        for (int i = 0; i < 6; ++i)
            name += "abcdefghijklmnopqrstuvwxyz0123456789"[QRandomGenerator::system()->bounded(36)];
        name += ".tmp";
        // A signal between the creation and the slot would leave the file behind.
        const TSignalsBlocked blocked;
        // O_EXCL with O_NOFOLLOW refuses an existing file or link of that name, and mode 0600
        // leaves the new file to its owner alone.
        FFd = ::openat(folderFd, name.constData(),
                       O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (FFd >= 0) {
            FName = name;
            FSlot = TakeSlot(folderFd, name);
            return;
        }
        const int error = errno;
        if (error != EEXIST)
            throw EUserError(Format(_("Cannot write \"%s\": %s"), displayName,
                                    QString::fromLocal8Bit(std::strerror(error))));
    }
    throw EUserError(Format(_("Cannot write \"%s\": %s"), displayName,
                            QString::fromLocal8Bit(std::strerror(EEXIST))));
}

TTemporaryFile::~TTemporaryFile()
{
    if (FFd >= 0)
        ::close(FFd);
    // Unlinking and freeing happen together with the signals blocked, so a signal finds the slot
    // either still naming the file or free.
    const TSignalsBlocked blocked;
    if (!FName.isEmpty())
        ::unlinkat(FFolderFd, FName.constData(), 0);
    FreeSlot(FSlot);
}

void TTemporaryFile::Keep()
{
    const TSignalsBlocked blocked;
    // Clearing the name is what stops the destructor from unlinking. FSlot is reset so the
    // destructor's FreeSlot does not free the slot a second time.
    FName.clear();
    FreeSlot(FSlot);
    FSlot = -1;
}

void RemoveStaleTemporaries(int folderFd, const QByteArray &baseName)
{
    const int listFd = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0)
        return;
    DIR *folder = ::fdopendir(listFd);
    if (!folder) {
        ::close(listFd);
        return;
    }
    const QByteArray prefix = TemporaryPrefix(baseName);
    while (const dirent *entry = ::readdir(folder)) {
        const QByteArray name(entry->d_name);
        if (!name.startsWith(prefix))
            continue;
        const pid_t owner = OwnerOf(name.sliced(prefix.size()));
        // Skips names without a process id, this run's own files, and any file whose process
        // exists or cannot be checked. Only ESRCH from kill marks the owner as gone.
        if (owner == 0 || owner == ::getpid() || ::kill(owner, 0) == 0 || errno != ESRCH)
            continue;
        struct stat info;
        // Checked without following links: only a regular file owned by this user, or any such
        // file when running as root, is deleted.
        if (::fstatat(folderFd, name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode) && (info.st_uid == ::geteuid() || ::geteuid() == 0))
            ::unlinkat(folderFd, name.constData(), 0);
    }
    ::closedir(folder);
}
