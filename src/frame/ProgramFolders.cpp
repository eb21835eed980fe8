/*
 * Finds the program's own folders and names: the executable's folder and name, the user's
 * application-data, documents and program-files folders, and the suite's settings subfolder. The
 * subfolder is held in one function-local static that SetSuiteFolder writes and SuiteFolder reads.
 * InitProgramFolders combines these into the paths a main window keeps and reads the suite folder
 * at that moment, so SetSuiteFolder must come first. The window position goes to and from the
 * "Config" section of the settings file.
 */
#include "ProgramFolders.h"

#include "IniFile.h"
#include "PathHelpers.h"
#include "SystemQueries.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString &StoredSuiteFolder()
{
    // A function-local static is built on first use, so SetSuiteFolder works even when it is
    // called during static initialisation.
    static QString folder;
    return folder;
}

QString ExecutablePath()
{
    // Resolved once on first call. canonicalFilePath gives an empty string when the link cannot be
    // resolved, and then ProgramFolder is empty too.
    static const QString path = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return path;
}

} // namespace

QString ProgramFolder()
{
    return ExtractFilePath(ExecutablePath());
}

QString ProgramName()
{
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? ExtractFileName(ExecutablePath()) : name;
}

QString SuiteFolder()
{
    return StoredSuiteFolder();
}

void SetSuiteFolder(const QString &folder)
{
    StoredSuiteFolder() = folder;
}

QString GetAppDataFolder()
{
    return GetShellFolder(CSIDL_APPDATA);
}

QString GetDocumentsFolder()
{
    return GetShellFolder(CSIDL_PERSONAL);
}

QString GetUserDataFolder(const QString &subFolder, bool create)
{
    const QString appData = GetAppDataFolder();
    if (appData.isEmpty())
        return ProgramFolder();
    const QString folder = WithTrailingDelimiter(appData) + subFolder;
    // mkpath also succeeds when the folder already exists. Only a failed creation falls back to
    // the program folder.
    if (create && !QDir().mkpath(folder))
        return ProgramFolder();
    return folder;
}

TProgramFolders InitProgramFolders(bool create)
{
    TProgramFolders folders;
    folders.AppPath = WithTrailingDelimiter(GetUserDataFolder(SuiteFolder(), create));
    folders.UserPath = GetDocumentsFolder() + PathDelimiter;
    folders.ProgPath = GetShellFolder(CSIDL_PROGRAM_FILES) + PathDelimiter;
    return folders;
}

QString SettingsFileName(const QString &AppPath)
{
    // For example, AppPath "/h/cfg/S/" and program name "editor" give "/h/cfg/S/editor.ini". A
    // program name that already holds a "." gets no ".ini" added.
    return MakeFileName(AppPath, ProgramName(), QStringLiteral("ini"));
}

QPoint ReadWindowPosition(const TMemIniFile &settings, QPoint current)
{
    const QString config = QStringLiteral("Config");
    return QPoint(settings.ReadInteger(config, QStringLiteral("Left"), current.x()),
                  settings.ReadInteger(config, QStringLiteral("Top"), current.y()));
}

void WriteWindowPosition(TMemIniFile &settings, QPoint position)
{
    const QString config = QStringLiteral("Config");
    settings.WriteInteger(config, QStringLiteral("Top"), position.y());
    settings.WriteInteger(config, QStringLiteral("Left"), position.x());
}
