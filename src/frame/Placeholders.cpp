/*
 * Expands placeholder names in a text by running it through a fixed table in order. Each row pairs
 * a lower-case name with a function that produces its value on demand and a flag for folder
 * values. A row's value is computed only when the text holds its name. A folder value loses one
 * trailing "/" before it is inserted.
 */
#include "Placeholders.h"

#include "ProgramFolders.h"
#include "SystemQueries.h"

#include <functional>

namespace {

// One table row. Value runs only when its name occurs in the text. IsFolder makes
// ExpandPlaceholders drop one trailing "/" from the value.
struct TPlaceholder
{
    const char *Name;
    std::function<QString()> Value;
    bool IsFolder;
};

QString Shell(int csidl)
{
    return GetShellFolder(csidl);
}

// Two tables in the order they are applied: a value inserted by one row is searched by the
// rows after it.
const TPlaceholder Placeholders[] = {
    {"%perspath%", [] { return Shell(CSIDL_PERSONAL); }, true},
    {"%apppath%", [] { return Shell(CSIDL_APPDATA); }, true},
    {"%profile%", [] { return Shell(CSIDL_PROFILE); }, true},
    {"%desktop%", [] { return Shell(CSIDL_DESKTOP); }, true},
    {"%favorites%", [] { return Shell(CSIDL_FAVORITES); }, true},
    {"%progfiles%", [] { return GetProgramFilesFolder(0); }, true},
    {"%progpath%", [] { return ProgramFolder(); }, true},
    {"%username%", [] { return GetCurrentUserName(); }, false},
    {"%computername%", [] { return GetLocalComputerName(); }, false},
    {"%user%", [] { return QString(); }, false},
    {"%computer%", [] { return QString(); }, false},

    {"%appdata%", [] { return Shell(CSIDL_APPDATA); }, true},
    {"%localappdata%", [] { return Shell(CSIDL_LOCAL_APPDATA); }, true},
    {"%allusersprofile%", [] { return GetAllUsersFolder(); }, true},
    {"%public%", [] { return GetPublicFolder(); }, true},
    {"%programfiles%", [] { return GetProgramFilesFolder(4); }, true},
    {"%commonprogramfiles%", [] { return GetProgramFilesFolder(5); }, true},
    {"%programfiles(x86)%", [] { return GetProgramFilesFolder(2); }, true},
    {"%commonprogramfiles(x86)%", [] { return GetProgramFilesFolder(3); }, true},
    {"%programdata%", [] { return GetAllUsersFolder(); }, true},
    {"%userprofile%", [] { return Shell(CSIDL_PROFILE); }, true},
};

} // namespace

QString ExpandPlaceholders(const QString &text)
{
    QString result = text;
    for (const TPlaceholder &placeholder : Placeholders) {
        const QString name = QString::fromLatin1(placeholder.Name);
        // Skipping absent names keeps Value, which may query the system, from running for
        // placeholders the text does not use.
        if (!result.contains(name, Qt::CaseInsensitive))
            continue;
        QString value = placeholder.Value();
        // Only one delimiter is chopped, so a folder value of "/" becomes empty. For example, a
        // value "/h/" inserted into "%APPDATA%/x" gives "/h/x", not "/h//x".
        if (placeholder.IsFolder && value.endsWith(u'/'))
            value.chop(1);
        // Replaces every occurrence in any letter case, so "%AppData%" and "%appdata%" both match
        // the row's name.
        result.replace(name, value, Qt::CaseInsensitive);
    }
    return result;
}
