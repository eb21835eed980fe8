#pragma once

#include <QString>

// Paths use "/" as their only delimiter and have no drives: a path is rooted when it begins
// with "/". None of these functions but ExistingFolder looks at the file system.

/// The path delimiter.
inline constexpr QChar PathDelimiter = u'/';

/// Dir joined with Name; Ext (with or without its dot) is added when Name holds no "." at all.
/// A rooted Name, or an empty Dir, gives Name alone.
QString MakeFileName(const QString &Dir, const QString &Name, const QString &Ext);
/// Dir and Name joined by one delimiter; either alone when the other is empty.
QString AddPath(const QString &Dir, const QString &Name);
/// Path with one trailing delimiter; the empty path stays empty.
QString WithTrailingDelimiter(const QString &Path);
/// The extension of the last path component, without its dot; empty when it has none.
QString GetExtension(const QString &Name);
/// Name without the extension of its last component and without that extension's dot.
QString RemoveExtension(const QString &Name);
/// Name with its extension replaced by Ext (given with or without its dot, may be empty).
QString ReplaceExtension(const QString &Name, const QString &Ext);
/// Name when its extension already is Ext (any letter case), else Name with "." + Ext appended.
QString EnsureExtension(const QString &Name, const QString &Ext);
/// The name of the last folder of Path; a trailing delimiter is ignored.
QString LastFolderName(const QString &Path);
/// The containing folder of Path; Path itself when no shorter folder can be named.
QString ParentFolder(const QString &Path);
bool IsRootedPath(const QString &Path);
/// The deepest existing folder on the rooted Path, or Default when there is none.
QString ExistingFolder(const QString &Path, const QString &Default);
/// The folder part of Path including its trailing delimiter; empty when Path has no delimiter.
QString ExtractFilePath(const QString &Path);
/// The part of Path after its last delimiter.
QString ExtractFileName(const QString &Path);
