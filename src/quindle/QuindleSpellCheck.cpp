#include "QuindleSpellCheck.h"

#include <QList>
#include <SpellChecker.h>

void SetUpSpellCheck(TSpellCheck &spellCheck)
{
    spellCheck.SetUseUserDictionary(true);
    spellCheck.SetUserDictSubDir(QStringLiteral("SpellCheck"));
    spellCheck.SetUserDictName(QStringLiteral("Quindle"));
    spellCheck.SetOptions(sscoIgnoreSingleChars | sscoSuggestWords);
}

bool LoadAndSelectDictionary(TSpellCheck &spellCheck, const QString &dicFile)
{
    return spellCheck.LoadDictionary(dicFile) && spellCheck.SelectDictionary(0);
}

bool LoadAndSelectDictionary(TSpellCheck &spellCheck, const QString &dicFile,
                             QString &listProblem)
{
    listProblem.clear();
    // Written first, so that an error of the selection below is one of the new list; the
    // words added while no list was used are not written over the list that could not be read.
    spellCheck.SaveUserDictionary();
    spellCheck.SetUseUserDictionary(true);
    if (!spellCheck.LoadDictionary(dicFile))
        return false;
    try {
        return spellCheck.SelectDictionary(0);
    } catch (const ESpellCheckError &error) {
        listProblem = error.message();
    }
    spellCheck.SetUseUserDictionary(false);
    return spellCheck.SelectDictionary(0);
}

TSpellCheck &NewSpellCheckUntilExit()
{
    // Held by a static list, the managers stay reachable: no leak checker reports them.
    static QList<TSpellCheck *> *const managers = new QList<TSpellCheck *>;
    managers->append(new TSpellCheck);
    return *managers->back();
}
