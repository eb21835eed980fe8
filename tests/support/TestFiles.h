#pragma once

#include <QByteArray>
#include <QString>

/// Writes a file that a test needs, creating its folders; stops the test program when that
/// is impossible.
void WriteTestFile(const QString &path, const QByteArray &bytes);

/// The bytes of a file; "<missing>" when it cannot be read, so that a comparison shows it.
QByteArray ReadTestFile(const QString &path);
