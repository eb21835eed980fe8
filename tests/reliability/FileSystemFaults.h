#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

/// Makes the file system fail under a test: a read-only folder, a full file system, a file
/// that cannot be read. Without root, permissions do the work. As root, permissions stop
/// nothing; there the faults are mounts in a mount namespace of the test process, so nobody
/// else sees them and they vanish with the process. Each operation returns an empty text when
/// the fault is in place, otherwise why it cannot be made on this machine (for QSKIP).
/// Everything is undone when the object is destroyed.
class TFileSystemFaults
{
public:
    TFileSystemFaults() = default;
    TFileSystemFaults(const TFileSystemFaults &) = delete;
    TFileSystemFaults &operator=(const TFileSystemFaults &) = delete;
    ~TFileSystemFaults();

    /// Nothing can be created, renamed or deleted in folder any more.
    QString MakeReadOnly(const QString &folder);
    /// folder (empty) becomes a file system of 256 KiB; Fill then leaves no room in it.
    QString MountSmall(const QString &folder);
    /// Fills the file system of folder with a file of its own until no byte is free.
    QString Fill(const QString &folder);
    /// file (which stays in place) can no longer be opened for reading.
    QString MakeUnreadable(const QString &file);
    /// Writes contents as the settings file and breaks it as fault says: "folder" (a folder
    /// takes its name), "unreadable", "read-only" (its folder) or "full" (a full disk).
    QString BreakSettingsFile(const QString &fault, const QString &settingsFile,
                              const QByteArray &contents);

private:
    QStringList FMounts;
    QStringList FReadOnlyFolders;
    QStringList FUnreadableFiles;
};

/// Every file below a folder with its contents, to show afterwards that none was lost or
/// changed.
class TFolderSnapshot
{
public:
    explicit TFolderSnapshot(const QString &folder);

    /// The files that are now missing or different, as "path: what happened"; empty when every
    /// file is as it was.
    QStringList Changes() const;
    /// Files that did not exist when the snapshot was taken.
    QStringList NewFiles() const;

private:
    static QMap<QString, QByteArray> Read(const QString &folder);

    QString FFolder;
    QMap<QString, QByteArray> FFiles;
};
