#pragma once

#include <QString>

class TSpellCheck;

/// Gives a dictionary manager Quindle's settings: a personal word list named
/// "<language>.Quindle.dic" in the subfolder "SpellCheck", single letters accepted,
/// suggestions on.
void SetUpSpellCheck(TSpellCheck &spellCheck);

/// Loads the dictionary named by dicFile (its .dic or .aff file) and selects it; false when
/// the file names no known language or the engine cannot be created. Throws EUserError when a
/// dictionary file cannot be read.
bool LoadAndSelectDictionary(TSpellCheck &spellCheck, const QString &dicFile);

/// A new dictionary manager for a batch check: it lives until the process ends, and its engine
/// is never freed. The system takes the engine's memory back at the exit at once, much faster
/// than freeing a dictionary word by word would (a sixth of the check of a small catalogue).
TSpellCheck &NewSpellCheckUntilExit();
