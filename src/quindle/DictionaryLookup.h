#pragma once

#include <QString>
#include <QStringList>

/// The folders in which a dictionary given by name is looked for, in this order: those of
/// $DICPATH (separated by ":"), "hunspell" in each XDG data folder ($XDG_DATA_HOME, then
/// $XDG_DATA_DIRS), /usr/share/hunspell and /usr/share/myspell; each once.
QStringList DictionaryFolders();

/// The .dic file of a dictionary given as a path (with a "/" or an extension .dic or .aff, or a
/// file that exists as given) or as a name such as "de_DE", looked for in DictionaryFolders.
/// Empty when there is none; message then says where it looked and what it found there.
QString FindDictionary(const QString &nameOrPath, QString &message);
