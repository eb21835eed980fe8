/*
 * Writes and reads the files a test needs, with failures made plain.
 */
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

void WriteTestFile(const QString &path, const QByteArray &bytes)
{
    // Creates missing parent folders first; a failed open or a short write then ends the whole
    // program through qFatal.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s: %s", qPrintable(path), qPrintable(file.errorString()));
}

QByteArray ReadTestFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
