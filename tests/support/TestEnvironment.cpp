#include "TestEnvironment.h"

#include <QDir>
#include <cstdlib>

TTestEnvironment::TTestEnvironment()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString home = FHome.path();
    const struct { const char *name; const char *folder; } folders[] = {
        {"HOME", ""},
        {"XDG_CONFIG_HOME", "/.config"},
        {"XDG_DATA_HOME", "/.local/share"},
        {"XDG_CACHE_HOME", "/.cache"},
        {"XDG_STATE_HOME", "/.local/state"},
        {"XDG_RUNTIME_DIR", "/runtime"},
        // Temporary files of the test stay apart from those of other programs.
        {"TMPDIR", "/tmp"},
    };
    for (const auto &folder : folders) {
        const QString path = home + QString::fromLatin1(folder.folder);
        QDir().mkpath(path);
        qputenv(folder.name, path.toLocal8Bit());
    }
    QFile::setPermissions(home + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Messages and sorting must not depend on the machine the tests run on.
    qputenv("LANGUAGE", "");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("LANG", "C.UTF-8");
}

QString TTestEnvironment::dataFile(const QString &relativePath)
{
    return QStringLiteral(VANTEREL_TEST_DATA_DIR "/") + relativePath;
}
