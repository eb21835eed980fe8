#pragma once

#include "HunspellEngine.h"

#include <QString>

/// File name of the spelling-engine library.
inline constexpr char HunspellLibraryName[] = "libvanterel-hunspell.so";

/// Handle of the loaded engine library; null until LoadHunspellLibrary succeeded.
extern void *HunspellModule;
/// Result of the program's LoadHunspellLibrary call at start-up.
extern bool HunspellLoaded;

/// Loads the engine library once and resolves its twelve entry points: from the program's own
/// folder first, then through the system's library search. False when the library is missing or
/// lacks any entry point; nothing stays loaded then. A further call after success returns true
/// at once.
bool LoadHunspellLibrary();
/// The same for a library given by its path (or by a bare name for the system search).
bool LoadHunspellLibraryFile(const QString &fileName);
/// Releases the library and clears the entry points (done when the program ends).
void FreeHunspellLibrary();

// The entry points live in a namespace so that their symbols never clash with the library's own
// exports of the same names.
namespace HunspellLib {
extern decltype(&::HunspellInit) HunspellInit;
extern decltype(&::HunspellFree) HunspellFree;
extern decltype(&::HunspellSpell) HunspellSpell;
extern decltype(&::HunspellSuggest) HunspellSuggest;
extern decltype(&::HunspellAnalyze) HunspellAnalyze;
extern decltype(&::HunspellStem) HunspellStem;
extern decltype(&::HunspellGenerate) HunspellGenerate;
extern decltype(&::HunspellAdd) HunspellAdd;
extern decltype(&::HunspellAddWithAffix) HunspellAddWithAffix;
extern decltype(&::HyphenInit) HyphenInit;
extern decltype(&::HyphenFree) HyphenFree;
extern decltype(&::HyphenHyphenate) HyphenHyphenate;
} // namespace HunspellLib
