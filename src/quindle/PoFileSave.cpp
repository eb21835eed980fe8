#include "PoFileSave.h"

#include <Format.h>
#include <Gettext.h>
#include <PoEntryList.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <UserError.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace
{

QString SystemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

void WriteTemporaryFile(TPoEntryList &list, const QString &tmpName, bool keepLayout)
{
    QFile file(tmpName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EUserError(
            Format(_("Cannot create the temporary file \"%s\": %s"), tmpName, file.errorString()));
    QString problem;
    try {
        if (keepLayout)
            list.SaveToDeviceKeepingLayout(file);
        else
            list.SaveToDevice(file, true);
        if (!file.flush())
            problem = file.errorString();
        else if (::fsync(file.handle()) != 0)
            problem = SystemError();
    } catch (const EUserError &error) {
        problem = error.message();
    }
    file.close();
    if (problem.isEmpty() && file.error() != QFileDevice::NoError)
        problem = file.errorString();
    if (!problem.isEmpty()) {
        // The file is incomplete; the changes are still in memory.
        QFile::remove(tmpName);
        throw EUserError(Format(_("Cannot write the temporary file \"%s\": %s"), tmpName, problem));
    }
}

// A second name for the previous catalogue, so that it is never missing while the new one
// takes its place.
void MakeBackup(const QString &poFile, const QString &bakName, const QString &tmpName)
{
    if (QFileInfo::exists(bakName) && !QFile::remove(bakName))
        throw EUserError(Format(_("Cannot delete the old backup \"%s\". The changes are saved "
                                  "in \"%s\"."),
                                bakName, tmpName));
    if (::link(QFile::encodeName(poFile).constData(), QFile::encodeName(bakName).constData()) == 0)
        return;
    // File systems without hard links get a copy.
    QFile original(poFile);
    if (!original.copy(bakName))
        throw EUserError(Format(_("Cannot create the backup \"%s\": %s. The changes are saved "
                                  "in \"%s\"."),
                                bakName, original.errorString(), tmpName));
}

void SyncFolder(const QString &fileName)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(fileName).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

void SavePoFileWithBackup(TPoEntryList &list, const QString &poFile, bool keepLayout)
{
    const QString tmpName = poFile + QStringLiteral(".tmp");
    const QString bakName = poFile + QStringLiteral(".bak");
    WriteTemporaryFile(list, tmpName, keepLayout);
    if (QFileInfo::exists(poFile)) {
        QFile::setPermissions(tmpName, QFile::permissions(poFile));
        MakeBackup(poFile, bakName, tmpName);
    }
    if (::rename(QFile::encodeName(tmpName).constData(), QFile::encodeName(poFile).constData()) !=
        0)
        throw EUserError(Format(_("Cannot rename \"%s\" to \"%s\": %s. The changes are saved "
                                  "in \"%s\"."),
                                tmpName, poFile, SystemError(), tmpName));
    SyncFolder(poFile);
}
