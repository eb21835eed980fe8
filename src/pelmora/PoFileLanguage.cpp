/*
 * Works out which language a loaded catalogue stands for, taking the folder's name before the
 * Language header, and whether a line prefix names that language.
 */
#include "PoFileLanguage.h"

#include "PelmoraOptions.h"
#include "PoEntryList.h"
#include "TextHelpers.h"

QString PoFileLanguage(const QString &poFile, const TPoEntryList &list)
{
    const QString folder = FolderLanguage(poFile);
    if (!folder.isEmpty())
        return folder;
    const QString header = Trim(list.GetHeader(hiLanguage));
    // "pt-BR" gives pt, while "deu" or "d" gives empty.
    const bool code = header.size() >= 2 && header[0].isLetter() && header[1].isLetter() &&
                      (header.size() == 2 || header[2] == u'_' || header[2] == u'-');
    return code ? header.left(2).toLower() : QString();
}

bool SameLanguage(const QString &prefix, const QString &language)
{
    if (prefix.compare(language, Qt::CaseInsensitive) == 0)
        return true;
    // "de_AT" matches "de"; "dean" does not.
    return prefix.size() > language.size() &&
           prefix.startsWith(language, Qt::CaseInsensitive) &&
           (prefix[language.size()] == u'_' || prefix[language.size()] == u'-');
}
