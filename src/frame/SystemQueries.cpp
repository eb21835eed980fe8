/*
 * Answers the folder and name queries from the environment, the user database, the host name and
 * Qt's standard locations. Folders go through WithoutTrailingDelimiter, except where a set
 * variable such as ALLUSERSPROFILE or PUBLIC is returned as it stands. GetProgramFilesFolder falls
 * back on GetShellFolder, and the version checks answer true without asking the system.
 */
#include "SystemQueries.h"

#include <QDir>
#include <QStandardPaths>

#include <pwd.h>
#include <unistd.h>

namespace {

// Drops every trailing '/' but keeps a lone root: "/home/u//" gives "/home/u", and "/" stays "/".
QString WithoutTrailingDelimiter(QString folder)
{
    while (folder.size() > 1 && folder.endsWith(u'/'))
        folder.chop(1);
    return folder;
}

QString StandardFolder(QStandardPaths::StandardLocation location)
{
    return WithoutTrailingDelimiter(QStandardPaths::writableLocation(location));
}

/// A folder named by an XDG variable; home + fallback when the variable is unset or, against
/// the XDG rules, relative (a relative folder would depend on the current folder).
QString XdgFolder(const char *variable, const char *fallback)
{
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return WithoutTrailingDelimiter(value);
    return WithoutTrailingDelimiter(QDir::homePath()) + QLatin1StringView(fallback);
}

// An empty variable counts as unset and falls back to the shell folder of fallbackCsidl.
QString EnvironmentFolder(const char *variable, int fallbackCsidl)
{
    const QString value = qEnvironmentVariable(variable);
    return value.isEmpty() ? GetShellFolder(fallbackCsidl) : value;
}

} // namespace

QString GetShellFolder(int csidl)
{
    switch (csidl) {
    case CSIDL_DESKTOP: return StandardFolder(QStandardPaths::DesktopLocation);
    case CSIDL_PERSONAL: return StandardFolder(QStandardPaths::DocumentsLocation);
    case CSIDL_APPDATA: return XdgFolder("XDG_CONFIG_HOME", "/.config");
    case CSIDL_LOCAL_APPDATA: return XdgFolder("XDG_DATA_HOME", "/.local/share");
    case CSIDL_PROGRAM_FILES: return QStringLiteral("/usr/local");
    case CSIDL_PROFILE: return WithoutTrailingDelimiter(QDir::homePath());
    case CSIDL_PROGRAM_FILES_COMMON: return QStringLiteral("/usr/local/share");
    // CSIDL_FAVORITES has no case of its own and lands here with the unknown values.
    default: return QString();
    }
}

QString GetProgramFilesFolder(int kind)
{
    // Higher bits are ignored, so 0x82 is treated as 2.
    switch (kind & 0x7F) {
    case 1: return GetShellFolder(CSIDL_PROGRAM_FILES_COMMON);
    case 2: return EnvironmentFolder("ProgramFiles(x86)", CSIDL_PROGRAM_FILES);
    case 3: return EnvironmentFolder("CommonProgramFiles(x86)", CSIDL_PROGRAM_FILES_COMMON);
    case 4: return EnvironmentFolder("ProgramW6432", CSIDL_PROGRAM_FILES);
    case 5: return EnvironmentFolder("CommonProgramW6432", CSIDL_PROGRAM_FILES_COMMON);
    default: return GetShellFolder(CSIDL_PROGRAM_FILES);
    }
}

QString GetWindowsFolder()
{
    return QString();
}

QString GetCurrentUserName()
{
    // Looks up the effective user, not the real one; with no entry or no name, $USER is the
    // answer.
    if (const passwd *entry = getpwuid(geteuid()); entry && entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
    return qEnvironmentVariable("USER");
}

QString GetLocalComputerName()
{
    // The buffer is zeroed and one byte less than its size is passed, so the last byte stays a
    // terminator even when gethostname cuts a long name.
    char name[1025] = {};
    if (gethostname(name, sizeof name - 1) != 0)
        return QString();
    return QString::fromLocal8Bit(name);
}

QString GetAllUsersFolder()
{
    const QString value = qEnvironmentVariable("ALLUSERSPROFILE");
    if (!value.isEmpty())
        return value;
    // Relative entries are skipped. An unset variable splits into one empty entry, which falls
    // through to /usr/local/share.
    for (const QString &folder : qEnvironmentVariable("XDG_DATA_DIRS").split(u':')) {
        if (folder.startsWith(u'/'))
            return WithoutTrailingDelimiter(folder);
    }
    return QStringLiteral("/usr/local/share");
}

QString GetPublicFolder()
{
    const QString value = qEnvironmentVariable("PUBLIC");
    return value.isEmpty() ? StandardFolder(QStandardPaths::PublicShareLocation) : value;
}

bool IsNT4OrLater()
{
    return true;
}

bool IsWin2000OrLater()
{
    return true;
}
