/*
 * Writes a byte array to a file in a series of steps that can each be undone. WriteTemporary first
 * writes the data to a hidden sibling file and syncs it to disk. WriteFileWithBackup then moves
 * any older backup aside under another sibling name, renames the current output to the backup path
 * and renames the temporary file into place. Only after that is the older backup deleted. A failed
 * step undoes the earlier renames in reverse order and raises EUserError.
 */
#include "FileWithBackup.h"

#include "Format.h"
#include "Gettext.h"
#include "UserError.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace
{

EUserError CannotWrite(const QString &path, const QString &reason)
{
    return EUserError(Format(_("Cannot write \"%s\": %s"), path, reason));
}

// A new, unused name beside path, created empty with the permissions of a new file.
bool CreateSiblingFile(const QString &path, QFile &file)
{
    const QFileInfo info(path);
    // Up to 16 tries, each with a new random name such as "/dir/.Out.txt.k3f9a.tmp" for
    // "/dir/Out.txt". NewOnly fails on a name that is taken, so a clash is retried; any other
    // failure stops at once.
    for (int attempt = 0; attempt < 16; ++attempt) {
        file.setFileName(info.absolutePath() + QLatin1StringView("/.") + info.fileName() + u'.' +
                         QString::number(QRandomGenerator::global()->generate(), 36) +
                         QLatin1StringView(".tmp"));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return true;
        if (!QFile::exists(file.fileName()))
            return false;
    }
    return false;
}

// Replaces an existing target, unlike QFile::rename.
bool RenameOver(const QString &from, const QString &to, QString &reason)
{
    // std::rename, unlike QFile::rename, replaces an existing target on POSIX.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    reason = qt_error_string(errno);
    return false;
}

void WriteTemporary(const QString &path, const QByteArray &data, QFile &temporary)
{
    if (!CreateSiblingFile(path, temporary))
        throw CannotWrite(path, temporary.errorString());
    // Success needs every byte written, flushed and synced, so the data is on disk before any
    // rename.
    const bool written = temporary.write(data) == data.size() && temporary.flush() &&
                         ::fsync(temporary.handle()) == 0;
    const QString reason = written ? QString() : temporary.errorString();
    temporary.close();
    if (!written || temporary.error() != QFileDevice::NoError) {
        temporary.remove();
        throw CannotWrite(path, written ? temporary.errorString() : reason);
    }
}

} // namespace

void WriteFileWithBackup(const QString &path, const QString &backupPath, const QByteArray &data)
{
    QFile temporary;
    WriteTemporary(path, data, temporary);
    QString reason;

    // The older backup steps aside under a free name until the new file is in place, so that
    // a failure can put everything back.
    QFile oldBackup;
    const bool hadBackup = QFileInfo(backupPath).isFile();
    if (hadBackup) {
        if (!CreateSiblingFile(backupPath, oldBackup)) {
            temporary.remove();
            throw CannotWrite(backupPath, oldBackup.errorString());
        }
        // The empty file only reserves a free name, and the backup is renamed over it.
        oldBackup.close();
        if (!RenameOver(backupPath, oldBackup.fileName(), reason)) {
            oldBackup.remove();
            temporary.remove();
            throw EUserError(Format(_("Cannot rename \"%s\" to \"%s\": %s"), backupPath,
                                    oldBackup.fileName(), reason));
        }
    }
    const auto restoreBackup = [&]() {
        QString ignored;
        if (hadBackup)
            RenameOver(oldBackup.fileName(), backupPath, ignored);
        temporary.remove();
    };

    const bool hadOutput = QFileInfo(path).isFile();
    if (hadOutput && !RenameOver(path, backupPath, reason)) {
        restoreBackup();
        throw EUserError(Format(_("Cannot rename \"%s\" to \"%s\": %s"), path, backupPath, reason));
    }
    if (!RenameOver(temporary.fileName(), path, reason)) {
        QString ignored;
        // The previous output goes back from backupPath before the older backup returns there.
        if (hadOutput)
            RenameOver(backupPath, path, ignored);
        restoreBackup();
        throw CannotWrite(path, reason);
    }
    // When there was no previous output, this leaves no backup at all.
    if (hadBackup)
        oldBackup.remove();
}
