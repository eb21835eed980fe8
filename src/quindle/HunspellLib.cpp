/*
 * Loads the spelling-engine shared library at run time with dlopen and fills the function pointers
 * in HunspellLib through dlsym. HunspellModule is the shared state: both load functions return at
 * once while it is set. FreeHunspellLibrary closes the library and clears every pointer. A
 * file-scope object calls FreeHunspellLibrary when static objects are destroyed at program end.
 * The HunspellLib pointers are null until a load succeeds, so callers must load first.
 */
#include "HunspellLib.h"

#include "ProgramFolders.h"

#include <QFileInfo>
#include <dlfcn.h>

void *HunspellModule = nullptr;
bool HunspellLoaded = false;

namespace HunspellLib {
decltype(&::HunspellInit) HunspellInit = nullptr;
decltype(&::HunspellFree) HunspellFree = nullptr;
decltype(&::HunspellSpell) HunspellSpell = nullptr;
decltype(&::HunspellSuggest) HunspellSuggest = nullptr;
decltype(&::HunspellAnalyze) HunspellAnalyze = nullptr;
decltype(&::HunspellStem) HunspellStem = nullptr;
decltype(&::HunspellGenerate) HunspellGenerate = nullptr;
decltype(&::HunspellAdd) HunspellAdd = nullptr;
decltype(&::HunspellAddWithAffix) HunspellAddWithAffix = nullptr;
decltype(&::HyphenInit) HyphenInit = nullptr;
decltype(&::HyphenFree) HyphenFree = nullptr;
decltype(&::HyphenHyphenate) HyphenHyphenate = nullptr;
} // namespace HunspellLib

namespace {

template<class TFunc>
bool Resolve(TFunc &entryPoint, const char *name)
{
    // dlsym gives null for a missing symbol, which the caller treats as failure.
    entryPoint = reinterpret_cast<TFunc>(dlsym(HunspellModule, name));
    return entryPoint != nullptr;
}

bool ResolveEntryPoints()
{
    namespace H = HunspellLib;
    // The && chain stops at the first missing symbol and leaves the later pointers null. The
    // caller then clears the earlier ones through FreeHunspellLibrary.
    return Resolve(H::HunspellInit, "HunspellInit") && Resolve(H::HunspellFree, "HunspellFree")
           && Resolve(H::HunspellSpell, "HunspellSpell")
           && Resolve(H::HunspellSuggest, "HunspellSuggest")
           && Resolve(H::HunspellAnalyze, "HunspellAnalyze")
           && Resolve(H::HunspellStem, "HunspellStem")
           && Resolve(H::HunspellGenerate, "HunspellGenerate")
           && Resolve(H::HunspellAdd, "HunspellAdd")
           && Resolve(H::HunspellAddWithAffix, "HunspellAddWithAffix")
           && Resolve(H::HyphenInit, "HyphenInit") && Resolve(H::HyphenFree, "HyphenFree")
           && Resolve(H::HyphenHyphenate, "HyphenHyphenate");
}

/// Releases the library when the program ends.
struct TLibraryRelease
{
    // This destructor runs during static destruction, after main returns.
    ~TLibraryRelease() { FreeHunspellLibrary(); }
} LibraryRelease;

} // namespace

bool LoadHunspellLibraryFile(const QString &fileName)
{
    if (HunspellModule)
        return true;
    // RTLD_NOW resolves the library's own undefined symbols at load time, so a broken library
    // fails here rather than at a later call. RTLD_LOCAL keeps its symbols out of the global
    // namespace.
    HunspellModule = dlopen(QFile::encodeName(fileName).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!HunspellModule)
        return false;
    // A library without all its entry points is no engine: nothing of it stays, so that a
    // later call cannot mistake the half-resolved library for a loaded one.
    if (!ResolveEntryPoints()) {
        FreeHunspellLibrary();
        return false;
    }
    return true;
}

bool LoadHunspellLibrary()
{
    if (HunspellModule)
        return true;
    const QString inProgramFolder = ProgramFolder() + QLatin1StringView(HunspellLibraryName);
    if (QFileInfo::exists(inProgramFolder))
        return LoadHunspellLibraryFile(inProgramFolder);
    // A bare file name makes dlopen search the system library paths.
    return LoadHunspellLibraryFile(QLatin1StringView(HunspellLibraryName));
}

void FreeHunspellLibrary()
{
    // The pointers are reset even when nothing was open, so a second call changes nothing.
    if (HunspellModule)
        dlclose(HunspellModule);
    HunspellModule = nullptr;
    namespace H = HunspellLib;
    H::HunspellInit = nullptr;
    H::HunspellFree = nullptr;
    H::HunspellSpell = nullptr;
    H::HunspellSuggest = nullptr;
    H::HunspellAnalyze = nullptr;
    H::HunspellStem = nullptr;
    H::HunspellGenerate = nullptr;
    H::HunspellAdd = nullptr;
    H::HunspellAddWithAffix = nullptr;
    H::HyphenInit = nullptr;
    H::HyphenFree = nullptr;
    H::HyphenHyphenate = nullptr;
}
