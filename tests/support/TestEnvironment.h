#pragma once

#include <QString>
#include <QTemporaryDir>

/// Isolates a test program from the user's real files: HOME, TMPDIR and the XDG folders
/// point into a temporary folder that lives as long as this object, and Qt runs offscreen.
class TTestEnvironment
{
public:
    TTestEnvironment();

    /// The temporary home folder (no trailing slash).
    QString home() const { return FHome.path(); }

    /// A file under tests/data.
    static QString dataFile(const QString &relativePath);

private:
    QTemporaryDir FHome;
};
