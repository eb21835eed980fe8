#pragma once

#include <QString>

// The well-known folders and names of the user and the machine. On this platform the folders
// are those that play the same role under the XDG rules; a folder the platform has no
// counterpart for is the empty text. Folder results carry no trailing delimiter.

/// Shell folder identifiers (the values of the Windows CSIDL constants).
enum TShellFolder {
    CSIDL_DESKTOP = 0,
    CSIDL_PERSONAL = 5,
    CSIDL_FAVORITES = 6,
    CSIDL_APPDATA = 0x1A,
    CSIDL_LOCAL_APPDATA = 0x1C,
    CSIDL_PROGRAM_FILES = 0x26,
    CSIDL_PROFILE = 0x28,
    CSIDL_PROGRAM_FILES_COMMON = 0x2B,
};

/// The folder of that identifier (desktop, documents, $XDG_CONFIG_HOME, $XDG_DATA_HOME,
/// "/usr/local", home, "/usr/local/share"); empty for favorites and unknown identifiers.
QString GetShellFolder(int csidl);
/// Kind (low 7 bits): 0 and above 5 program files, 1 common files; 2 to 5 the environment
/// variables "ProgramFiles(x86)", "CommonProgramFiles(x86)", "ProgramW6432",
/// "CommonProgramW6432" when set, else the program-files or common-files folder.
QString GetProgramFilesFolder(int kind);
/// The empty text: the platform has no such folder.
QString GetWindowsFolder();
/// The login name of the user running the program.
QString GetCurrentUserName();
QString GetLocalComputerName();
/// $ALLUSERSPROFILE when set, else the first folder of $XDG_DATA_DIRS ("/usr/local/share").
QString GetAllUsersFolder();
/// $PUBLIC when set, else the user's XDG public-share folder.
QString GetPublicFolder();
/// Always true: the checks these stand for are met by every supported system.
bool IsNT4OrLater();
bool IsWin2000OrLater();
