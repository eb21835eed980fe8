/*
 * Resolves a dictionary argument to the path of its .dic file. FindDictionary first uses IsPath to
 * decide whether the argument is a path, which must then exist as given. Otherwise it tries
 * name.dic in each folder of DictionaryFolders, in order, and the first hit wins. On failure the
 * message lists the folders it searched and the dictionary names DictionaryNames finds there.
 */
#include "DictionaryLookup.h"

#include <FileNames.h>
#include <Format.h>
#include <Gettext.h>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace
{

bool IsPath(const QString &value)
{
    // A bare name that happens to exist as a file in the current directory is taken as a path too.
    return value.contains(u'/') || value.endsWith(QStringLiteral(".dic"), Qt::CaseInsensitive) ||
           value.endsWith(QStringLiteral(".aff"), Qt::CaseInsensitive) ||
           IsExistingFile(value);
}

/// The names of the dictionaries in the folders: a .dic file with its .aff beside it.
QStringList DictionaryNames(const QStringList &folders)
{
    QStringList names;
    for (const QString &folder : folders) {
        const QDir dir(folder);
        for (const QFileInfo &file : dir.entryInfoList({QStringLiteral("*.dic")}, QDir::Files)) {
            if (QFileInfo::exists(dir.filePath(file.completeBaseName() + QStringLiteral(".aff"))) &&
                !names.contains(file.completeBaseName()))
                names << file.completeBaseName();
        }
    }
    // Names are deduplicated by base name across all folders and sorted for the message, so folder
    // order is lost here.
    names.sort();
    return names;
}

} // namespace

QStringList DictionaryFolders()
{
    QStringList folders;
    auto add = [&folders](const QString &folder) {
        // cleanPath makes "/usr/share/hunspell/" and "/usr/share/hunspell" count once. The
        // emptiness test is on the raw folder.
        const QString clean = QDir::cleanPath(folder);
        if (!folder.isEmpty() && !folders.contains(clean))
            folders << clean;
    };
    // SkipEmptyParts keeps "a::b" or a trailing colon from adding an empty folder.
    for (const QString &folder : qEnvironmentVariable("DICPATH").split(u':', Qt::SkipEmptyParts))
        add(folder);
    for (const QString &data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        add(data + QStringLiteral("/hunspell"));
    add(QStringLiteral("/usr/share/hunspell"));
    add(QStringLiteral("/usr/share/myspell"));
    return folders;
}

QString FindDictionary(const QString &nameOrPath, QString &message)
{
    if (IsPath(nameOrPath)) {
        if (IsExistingFile(nameOrPath))
            return nameOrPath;
        message = Format(_("File not found: %s"), DisplayFileName(nameOrPath));
        return {};
    }
    const QStringList folders = DictionaryFolders();
    for (const QString &folder : folders) {
        const QString dic = folder + u'/' + nameOrPath + QStringLiteral(".dic");
        // Only the .dic is checked here, not the .aff beside it.
        if (QFileInfo(dic).isFile())
            return dic;
    }
    const QStringList found = DictionaryNames(folders);
    // The list of dictionaries found helps the user pick a name that exists.
    message = Format(_("No dictionary \"%s\" found. Looked in: %s. Dictionaries there: %s. Name "
                       "one of them or give the path of a .dic file."),
                     nameOrPath, folders.join(QStringLiteral(", ")),
                     found.isEmpty() ? _("none") : found.join(QStringLiteral(", ")));
    return {};
}
