/*
 * Checks the loader for the Hunspell library: a library lacking one entry point is refused with
 * every pointer left null, a missing file is refused, the copy in the program folder loads, later
 * load calls keep that first library, and the loaded functions drive a working engine. All slots
 * share the global module handle and entry-point pointers. QtTest runs private slots in
 * declaration order, and the slots rely on that order.
 */
#include "HunspellLib.h"
#include "ProgramFolders.h"
#include "TestMain.h"

#include <dlfcn.h>

namespace {

/// The twelve entry points, in resolution order.
QList<void *> EntryPoints()
{
    namespace H = HunspellLib;
    // Casting each function pointer to void * lets one list be compared with twelve nulls before a
    // load, be checked for any null after it, and be compared with a copy taken earlier.
    return {reinterpret_cast<void *>(H::HunspellInit),     reinterpret_cast<void *>(H::HunspellFree),
            reinterpret_cast<void *>(H::HunspellSpell),    reinterpret_cast<void *>(H::HunspellSuggest),
            reinterpret_cast<void *>(H::HunspellAnalyze),  reinterpret_cast<void *>(H::HunspellStem),
            reinterpret_cast<void *>(H::HunspellGenerate), reinterpret_cast<void *>(H::HunspellAdd),
            reinterpret_cast<void *>(H::HunspellAddWithAffix), reinterpret_cast<void *>(H::HyphenInit),
            reinterpret_cast<void *>(H::HyphenFree),       reinterpret_cast<void *>(H::HyphenHyphenate)};
}

} // namespace

// The slots run in this order: the refusals come before the one successful load, because a
// loaded library stays loaded.
class TTestHunspellLib : public QObject
{
    Q_OBJECT

private slots:
    void aLibraryWithoutHyphenHyphenateIsRefusedEntirely()
    {
        QVERIFY(!LoadHunspellLibraryFile(QStringLiteral(VANTEREL_ENGINE_WITHOUT_HYPHENATE)));
        QVERIFY(!HunspellModule);
        // All twelve stay null, so no entry point resolved before the failure is left bound.
        QCOMPARE(EntryPoints(), QList<void *>(12, nullptr));
        // A second attempt does not mistake the refused library for a loaded one.
        QVERIFY(!LoadHunspellLibraryFile(QStringLiteral(VANTEREL_ENGINE_WITHOUT_HYPHENATE)));
    }

    void aMissingLibraryIsRefused()
    {
        // A failed open must leave no handle behind, just as a refused library does.
        QVERIFY(!LoadHunspellLibraryFile(QStringLiteral("/nonexistent/libvanterel-hunspell.so")));
        QVERIFY(!HunspellModule);
    }

    void theLibraryIsTakenFromTheProgramFolder()
    {
        // Without an argument the loader looks in the program folder, which the file name checked
        // below proves.
        QVERIFY(LoadHunspellLibrary());
        QVERIFY(HunspellModule);
        QVERIFY(!EntryPoints().contains(nullptr));
        Dl_info info;
        // dladdr reports the file that holds the resolved address, so this tells the program
        // folder's copy apart from any other copy the dynamic loader could find.
        QVERIFY(dladdr(reinterpret_cast<void *>(HunspellLib::HunspellSpell), &info));
        QCOMPARE(QString::fromLocal8Bit(info.dli_fname),
                 ProgramFolder() + QLatin1StringView(HunspellLibraryName));
    }

    void aSecondCallKeepsTheLoadedLibrary()
    {
        void *module = HunspellModule;
        const QList<void *> entryPoints = EntryPoints();
        QVERIFY(LoadHunspellLibrary());
        // Once a library is loaded, even a path that is refused on its own returns true, and
        // neither the handle nor the pointers change.
        QVERIFY(LoadHunspellLibraryFile(QStringLiteral(VANTEREL_ENGINE_WITHOUT_HYPHENATE)));
        QCOMPARE(HunspellModule, module);
        QCOMPARE(EntryPoints(), entryPoints);
    }

    void theEntryPointsReachTheEngine()
    {
        const QByteArray aff = "SET UTF-8\n";
        const QByteArray dic = "1\nQuindle\n";
        // A minimal dictionary held in memory: the affix text only sets UTF-8, and the word list
        // gives its count and then its one word; the engine must be released with HunspellFree.
        void *engine = HunspellLib::HunspellInit(aff.constData(), aff.size(), dic.constData(), dic.size(), "");
        QVERIFY(engine);
        QVERIFY(HunspellLib::HunspellSpell(engine, u"Quindle"));
        QVERIFY(!HunspellLib::HunspellSpell(engine, u"Pelmora"));
        HunspellLib::HunspellFree(engine);
    }
};

VANTEREL_TEST_MAIN(TTestHunspellLib)
#include "TestHunspellLib.moc"
