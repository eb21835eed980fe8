#pragma once

#include <QByteArray>
#include <QString>

/// Writes data to path without ever leaving a half-written file there: the data goes to a
/// temporary file in the same folder first; only when it is complete is the previous file at
/// path renamed to backupPath (replacing an older backup; when there is no previous file, an
/// older backup is deleted) and the new file renamed to path. Raises EUserError on failure, and
/// then path and backupPath are as they were before the call.
void WriteFileWithBackup(const QString &path, const QString &backupPath, const QByteArray &data);
