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
/// The same for the window, which keeps working when the dictionary's personal list cannot be
/// read: the dictionary is then selected without it, listProblem says why, and no personal
/// list is read or written until the next dictionary is loaded. The previous personal list is
/// written first.
bool LoadAndSelectDictionary(TSpellCheck &spellCheck, const QString &dicFile,
                             QString &listProblem);

/// A new dictionary manager for a batch check: it lives until the process ends, and its engine
/// is never freed. The system takes the engine's memory back at the exit at once, much faster
/// than freeing a dictionary word by word would (a sixth of the check of a small catalogue).
TSpellCheck &NewSpellCheckUntilExit();
