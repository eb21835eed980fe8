#pragma once

#include <QString>

/// The text with its placeholders replaced, without regard to letter case: "%perspath%",
/// "%apppath%", "%profile%", "%desktop%", "%favorites%", "%progfiles%", "%progpath%",
/// "%username%", "%computername%", "%user%" and "%computer%" (both removed), then
/// "%appdata%", "%localappdata%", "%allusersprofile%", "%public%", "%programfiles%",
/// "%commonprogramfiles%", "%programfiles(x86)%", "%commonprogramfiles(x86)%",
/// "%programdata%" and "%userprofile%". Folders are inserted without a trailing delimiter.
QString ExpandPlaceholders(const QString &text);
