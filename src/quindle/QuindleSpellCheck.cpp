#include "QuindleSpellCheck.h"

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

TSpellCheck &SpellCheckUntilExit()
{
    // Held by a static pointer, the manager stays reachable: no leak checker reports it.
    static TSpellCheck *const spellCheck = new TSpellCheck;
    return *spellCheck;
}
