/*
 * Path texts split at PathDelimiter are joined and taken apart: a file name is built from folder,
 * name and extension, and extensions, file names and folder parts are cut out. Only IsFolder and
 * ExistingFolder consult the file system; the rest work on the text alone. ExistingFolder climbs
 * through ParentFolder until QFileInfo reports a folder.
 */
#include "PathHelpers.h"

#include <QFileInfo>

namespace {

QString WithoutLeadingDot(const QString &Ext)
{
    return Ext.startsWith(u'.') ? Ext.mid(1) : Ext;
}

QString WithoutTrailingDelimiter(const QString &Path)
{
    return Path.endsWith(PathDelimiter) ? Path.chopped(1) : Path;
}

/// Position of the dot that starts the extension of Name's last component, or -1.
qsizetype ExtensionDot(const QString &Name)
{
    // Scanning from the end, a delimiter before any dot means no extension: "dir.x/name" has none,
    // "archive.tar.gz" has "gz".
    for (qsizetype i = Name.size() - 1; i >= 0; --i) {
        if (Name[i] == u'.')
            return i;
        if (Name[i] == PathDelimiter)
            return -1;
    }
    return -1;
}

bool IsFolder(const QString &Path)
{
    return QFileInfo(Path).isDir();
}

} // namespace

QString MakeFileName(const QString &Dir, const QString &Name, const QString &Ext)
{
    const QString E = WithoutLeadingDot(Ext);
    QString N = Name;
    // Any dot in Name prevents adding Ext: "notes.txt" with ".md" stays "notes.txt".
    if (!N.contains(u'.') && !E.isEmpty())
        N += u'.' + E;
    // A rooted Name ignores Dir.
    if (IsRootedPath(N) || Dir.isEmpty())
        return N;
    return WithTrailingDelimiter(Dir) + N;
}

QString AddPath(const QString &Dir, const QString &Name)
{
    if (Name.isEmpty())
        return Dir;
    if (Dir.isEmpty())
        return Name;
    return WithTrailingDelimiter(Dir) + Name;
}

QString WithTrailingDelimiter(const QString &Path)
{
    if (Path.isEmpty() || Path.endsWith(PathDelimiter))
        return Path;
    return Path + PathDelimiter;
}

QString GetExtension(const QString &Name)
{
    const qsizetype dot = ExtensionDot(Name);
    return dot < 0 ? QString() : Name.mid(dot + 1);
}

QString RemoveExtension(const QString &Name)
{
    const qsizetype dot = ExtensionDot(Name);
    return dot < 0 ? Name : Name.left(dot);
}

QString ReplaceExtension(const QString &Name, const QString &Ext)
{
    if (Name.isEmpty())
        return QString();
    const QString N = RemoveExtension(Name);
    const QString E = WithoutLeadingDot(Ext);
    return E.isEmpty() ? N : N + u'.' + E;
}

QString EnsureExtension(const QString &Name, const QString &Ext)
{
    if (Name.isEmpty() || Ext.isEmpty())
        return Name;
    const QString current = GetExtension(Name);
    // The case-insensitive match keeps "A.TXT" unchanged for "txt".
    if (!current.isEmpty() && current.compare(Ext, Qt::CaseInsensitive) == 0)
        return Name;
    QString N = Name;
    // "name." with "txt" gives "name.txt", not "name..txt".
    if (N.endsWith(u'.'))
        N.chop(1);
    return N + u'.' + Ext;
}

QString LastFolderName(const QString &Path)
{
    return ExtractFileName(WithoutTrailingDelimiter(Path));
}

QString ParentFolder(const QString &Path)
{
    const QString P = WithoutTrailingDelimiter(Path);
    const qsizetype last = P.lastIndexOf(PathDelimiter);
    // A delimiter at position 0 is not cut: "/usr" returns itself, which ends the ExistingFolder
    // loop; "/a/b/" gives "/a".
    return last >= 1 ? P.left(last) : P;
}

bool IsRootedPath(const QString &Path)
{
    return Path.startsWith(PathDelimiter);
}

QString ExistingFolder(const QString &Path, const QString &Default)
{
    if (!IsRootedPath(Path))
        return Default;
    QString candidate = Path;
    // The loop also stops when a path is its own parent, so it never runs past the root.
    while (!candidate.isEmpty() && !IsFolder(candidate)) {
        const QString parent = ParentFolder(candidate);
        candidate = parent == candidate ? QString() : parent;
    }
    return candidate.isEmpty() ? Default : candidate;
}

QString ExtractFilePath(const QString &Path)
{
    // The result keeps the trailing delimiter; a path without one gives an empty text.
    return Path.left(Path.lastIndexOf(PathDelimiter) + 1);
}

QString ExtractFileName(const QString &Path)
{
    return Path.mid(Path.lastIndexOf(PathDelimiter) + 1);
}
