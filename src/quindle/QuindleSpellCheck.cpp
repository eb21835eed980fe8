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

TSpellCheck &NewSpellCheckUntilExit()
{
    // Held by a static list, the managers stay reachable: no leak checker reports them.
    static QList<TSpellCheck *> *const managers = new QList<TSpellCheck *>;
    managers->append(new TSpellCheck);
    return *managers->back();
}
