#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

class QFile;

// File names as the system keeps them: bytes, most often UTF-8 but not always. A name read
// from the command line must reach the file system with the same bytes, also when they are
// no valid UTF-8, which QFile::decodeName cannot promise (it turns such bytes into U+FFFD).

/// The name for the bytes native: valid UTF-8 decoded, every other byte b kept as the lone
/// surrogate U+DC00 + b, so that EncodeFileName gives the same bytes back.
QString DecodeFileName(const QByteArray &native);

/// The bytes of a name made by DecodeFileName (or any name): UTF-8, a lone surrogate
/// U+DC80..U+DCFF as its byte.
QByteArray EncodeFileName(const QString &name);

/// The name as the user may read it: every kept byte shown as "\xHH".
QString DisplayFileName(const QString &name);

/// Opens file under the name's own bytes (file then has no name of its own when the name holds
/// kept bytes). False on failure, with the system's reason in reason.
bool OpenNamedFile(QFile &file, const QString &name, QIODevice::OpenMode mode, QString &reason);

/// name made absolute against the current folder and cleaned, without asking the file
/// system (which QFileInfo does, losing the kept bytes).
QString AbsoluteFileName(const QString &name);

/// Whether a and b name the same file: the same file on disk when both exist (through links
/// and other names), else the same absolute name.
bool IsSameFile(const QString &a, const QString &b);

/// Whether name is an existing regular file (after following links), a folder, or anything.
bool IsExistingFile(const QString &name);
bool IsExistingFolder(const QString &name);
bool IsExistingPath(const QString &name);
