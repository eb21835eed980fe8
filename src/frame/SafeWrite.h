#pragma once

#include "FileStamp.h"
#include "UserError.h"

#include <QByteArray>
#include <QString>
#include <functional>

class QIODevice;

// The one way every program of the suite writes a file. The new contents go to a temporary
// file beside the real file (links followed), created exclusively, flushed and synced; it
// takes the old file's mode, and its owner and group where the program may set them. A
// backup, when asked for, is a copy of the old file written and synced under its own name
// before the file is replaced. Then the temporary file is renamed over the file and the
// folder synced; a file with several hard links is instead written in place, so that every
// name keeps seeing it. While this runs, an advisory lock on the file makes another writer
// wait. On any failure the file and the backup are as they were.

/// The file changed on disk since it was read, so it was not overwritten.
class EFileChanged : public EUserError
{
public:
    using EUserError::EUserError;
};

/// What WriteFileSafely does around the new contents.
struct TSafeWriteOptions {
    /// Where the copy of the previous file goes; empty for none. An older backup is replaced
    /// (a link there is replaced, never written through); when there is no previous file, an
    /// older backup is deleted.
    QString BackupName;
    /// The stamp the file had when it was read: a file that differs now is not overwritten
    /// (EFileChanged). Null writes whatever the file is now.
    const TFileStamp *ReadStamp = nullptr;
};

/// Writes the file name with what write puts into the device it is given. Raises EUserError
/// naming the file and the system's reason (or what write raised) on failure.
void WriteFileSafely(const QString &name, const std::function<void(QIODevice &)> &write,
                     const TSafeWriteOptions &options = {});

/// The same for contents that are ready.
void WriteFileSafely(const QString &name, const QByteArray &contents,
                     const TSafeWriteOptions &options = {});
