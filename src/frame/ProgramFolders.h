#pragma once

#include <QPoint>
#include <QString>

class TMemIniFile;

/// The folder of the running executable, ending with "/".
QString ProgramFolder();
/// The program's name: the application name when the program set one
/// (QCoreApplication::setApplicationName), else the executable's file name.
QString ProgramName();
/// The settings folder of the suite relative to the application-data folder ("Vanterel/"),
/// as stored by InitTranslation; empty before that or when that folder was absolute.
QString SuiteFolder();
void SetSuiteFolder(const QString &folder);

/// The user's application-data folder ($XDG_CONFIG_HOME), without a trailing delimiter.
QString GetAppDataFolder();
/// The user's documents folder, without a trailing delimiter.
QString GetDocumentsFolder();
/// The application-data folder with subFolder appended, created when create is true; the
/// program folder when there is no application-data folder or it cannot be created.
QString GetUserDataFolder(const QString &subFolder, bool create);

/// The folders every main window keeps, each ending with "/".
struct TProgramFolders
{
    QString AppPath;  ///< the settings folder
    QString UserPath; ///< the user's documents folder, start of the file dialogs
    QString ProgPath; ///< the program-files folder
};
TProgramFolders InitProgramFolders(bool create);

/// The program's settings file in the settings folder AppPath: "<ProgramName>.ini".
QString SettingsFileName(const QString &AppPath);

/// The main window's position stored in "Config"/"Left" and "Config"/"Top"; each coordinate
/// of current stands in for a missing or unreadable one.
QPoint ReadWindowPosition(const TMemIniFile &settings, QPoint current);
void WriteWindowPosition(TMemIniFile &settings, QPoint position);
