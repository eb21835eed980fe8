/*
 * Tests of TSpellCheck against copies of a small German dictionary, filed under several names in a
 * shared temporary folder, plus the system's en_US dictionary. The folder is filled once in
 * initTestCase; each test function and data row gets a fresh user folder from init, so personal
 * word lists never carry over. The tests cover the language table helpers, how a load takes its
 * language from the file name, the .aff file or the caller, selection by index, identifier or
 * short name, and reading, normalising and writing the personal list, including failures to read,
 * create or write it. Tests that spoil a dictionary work on a private copy from
 * OwnGermanDictionary.
 */
#include "HunspellLib.h"
#include "SpellChecker.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <csignal>
#include <memory>
#include <sys/resource.h>

namespace {

// A base name without extension; TTestEnvironment::dataFile resolves it and .aff or .dic is
// appended.
const QString MiniDictionary = QStringLiteral("quindle/de_DE_mini");

/// Copies the dictionary sourceBase (.aff and .dic) as folder/name.
void CopyDictionary(const QString &sourceBase, const QString &folder, const QString &name)
{
    // QFile::copy does not overwrite an existing target, so each destination name may be filled
    // only once per folder.
    for (const char *extension : {".aff", ".dic"})
        QVERIFY(QFile::copy(sourceBase + QLatin1StringView(extension), folder + u'/' + name + QLatin1StringView(extension)));
}

} // namespace

class TTestSpellChecker : public QObject
{
    Q_OBJECT

    QTemporaryDir FDictsDir;
    // Replaced in init before every test function and data row; its removal deletes any personal
    // lists and spoiled dictionaries the test left behind.
    std::unique_ptr<QTemporaryDir> FUserDir;
    QString FDicts;
    // A path inside FUserDir that nothing creates beforehand; loadDictionariesScansAFolder depends
    // on it not existing yet.
    QString FUser;

    /// A manager whose personal lists live in the test's own folder.
    std::unique_ptr<TSpellCheck> NewSpellCheck()
    {
        auto spellCheck = std::make_unique<TSpellCheck>();
        spellCheck->SetUserDirectory(FUser);
        return spellCheck;
    }

    /// A manager with the tiny German dictionary selected.
    std::unique_ptr<TSpellCheck> NewGermanSpellCheck()
    {
        auto spellCheck = NewSpellCheck();
        // QVERIFY cannot return from a function that returns a value, so a dictionary that fails
        // to load aborts the whole run instead.
        if (!spellCheck->LoadDictionary(FDicts + QStringLiteral("/de_DE.dic")) || !spellCheck->SelectDictionary(0))
            qFatal("the tiny German dictionary does not load");
        return spellCheck;
    }

    // Matches the default name pattern checked in loadDictionaryTakesTheLanguageFromTheFileName:
    // user folder, "dict", short name "de-de", ".user.dic".
    QString GermanList() const { return FUser + QStringLiteral("/dict/de-de.user.dic"); }

    /// A folder of its own with the tiny German dictionary as de_DE, for a test that spoils it.
    QString OwnGermanDictionary()
    {
        // Inside the per-test folder, so the spoiled copy vanishes with it and the shared FDicts
        // stays intact.
        const QString folder = FUserDir->filePath(QStringLiteral("dicts"));
        QDir().mkpath(folder);
        CopyDictionary(TTestEnvironment::dataFile(MiniDictionary), folder, QStringLiteral("de_DE"));
        return folder;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(LoadHunspellLibrary());
        FDicts = FDictsDir.path();
        const QString mini = TTestEnvironment::dataFile(MiniDictionary);
        // The same mini dictionary under five names, one per language rule: de_DE known, de_BE
        // with a country the table lacks, frami with no language, fr a bare code, project with a
        // language set only in its .aff file.
        CopyDictionary(mini, FDicts, QStringLiteral("de_DE"));
        CopyDictionary(mini, FDicts, QStringLiteral("de_BE"));
        CopyDictionary(mini, FDicts, QStringLiteral("frami"));
        CopyDictionary(mini, FDicts, QStringLiteral("fr"));
        CopyDictionary(mini, FDicts, QStringLiteral("project"));
        // Appending a LANG line lets project load with en-gb taken from the .aff file, since its
        // name gives no language.
        WriteTestFile(FDicts + QStringLiteral("/project.aff"),
                      ReadTestFile(mini + QStringLiteral(".aff")) + "\nLANG en_GB\n");
        CopyDictionary(QStringLiteral("/usr/share/hunspell/en_US"), FDicts, QStringLiteral("en_US"));
        // Not a dictionary, so the folder scan must pass over it.
        WriteTestFile(FDicts + QStringLiteral("/README.txt"), "not a dictionary\n");
    }

    void init()
    {
        FUserDir = std::make_unique<QTemporaryDir>();
        FUser = FUserDir->filePath(QStringLiteral("user"));
    }

    void getLanguageIndex_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shortname");
        QTest::newRow("a file name with a country") << "de_DE" << "de-de";
        QTest::newRow("a file name with more after the country") << "de_DE_frami" << "de-de";
        QTest::newRow("letter case does not matter") << "EN_us" << "en-us";
        QTest::newRow("the second row of a shared identifier") << "en_GB" << "en-gb";
        QTest::newRow("an unknown country falls back to the language") << "es_ES" << "es";
        QTest::newRow("a language row without a country") << "sv_SE" << "sv";
        QTest::newRow("a language known only with countries") << "de_BE" << "";
        QTest::newRow("a name that is no language") << "frami" << "";
        QTest::newRow("an empty name") << "" << "";
    }
    void getLanguageIndex()
    {
        QFETCH(QString, name);
        QFETCH(QString, shortname);
        const int index = TSpellCheck::GetLanguageIndex(name);
        // A negative index means no row; it is compared as an empty short name, as the last three
        // rows expect.
        QCOMPARE(index < 0 ? QString() : QString::fromLatin1(Languages[index].Shortname), shortname);
    }

    void langIdFromShortName_data()
    {
        QTest::addColumn<QString>("shortname");
        QTest::addColumn<int>("id");
        QTest::newRow("an exact short name") << "de-ch" << 0x0807;
        QTest::newRow("letter case does not matter") << "PT-BR" << 0x0016;
        // An underscore form is matched by its first two letters only, so de_CH gives the same
        // identifier as de-de, not the one de-ch has in the first row.
        QTest::newRow("an underscore matches by the first two letters") << "de_CH" << 0x0407;
        QTest::newRow("a bare language takes its first row") << "fr" << 0x040C;
        // Unknown and empty names fall back to 0x0409, the identifier en_US carries in
        // loadDictionariesScansAFolder.
        QTest::newRow("an unknown language") << "xx" << 0x0409;
        QTest::newRow("an empty name") << "" << 0x0409;
    }
    void langIdFromShortName()
    {
        QFETCH(QString, shortname);
        QFETCH(int, id);
        QCOMPARE(LangIdFromShortName(shortname), id);
    }

    void languageNameOf_data()
    {
        QTest::addColumn<QString>("interface");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("language and country") << "en" << 0x0407 << "German (Germany)";
        QTest::newRow("a row whose country Qt does not know gives way") << "en" << 0x0809 << "English (United Kingdom)";
        QTest::newRow("a row without a country") << "en" << 0x0002 << "Bulgarian";
        QTest::newRow("a country code only") << "en" << 0x2409 << "English (CB)";
        QTest::newRow("an identifier outside the table") << "en" << 0x1234 << "<?>";
        QTest::newRow("no identifier") << "en" << 0 << "<?>";
        QTest::newRow("the interface's own language") << "de" << 0x0C07 << u"Deutsch (Österreich)"_qs;
        QTest::newRow("another language than the interface's") << "de" << 0x040C << "French (France)";
    }
    void languageNameOf()
    {
        QFETCH(QString, interface);
        QFETCH(int, id);
        QFETCH(QString, name);
        const QLocale saved;
        // The default locale is restored before QCOMPARE, so a failing row cannot leave a changed
        // locale behind for later tests.
        QLocale::setDefault(QLocale(interface));
        const QString result = LanguageNameOf(static_cast<quint16>(id));
        QLocale::setDefault(saved);
        QCOMPARE(result, name);
    }

    void loadDictionaryTakesTheLanguageFromTheFileName_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("shortname");
        QTest::addColumn<int>("source");
        QTest::newRow("the .dic file of a known language")
            << "de_DE.dic" << "" << true << 0x0407 << "de-de" << int(dlsName);
        QTest::newRow("its .aff file") << "de_DE.aff" << "" << true << 0x0407 << "de-de" << int(dlsName);
        QTest::newRow("a language known only with other countries takes the language's first row")
            << "de_BE.dic" << "" << true << 0x0407 << "de-de" << int(dlsName);
        QTest::newRow("a bare language code, as Debian names fr.dic")
            << "fr.dic" << "" << true << 0x040C << "fr-fr" << int(dlsName);
        QTest::newRow("a name that is no language, with LANG in the .aff")
            << "project.dic" << "" << true << 0x0809 << "en-gb" << int(dlsAff);
        QTest::newRow("a name that is no language, with the language given")
            << "frami.dic" << "de_AT" << true << 0x0C07 << "de-at" << int(dlsGiven);
        QTest::newRow("a name that is no language still checks, without one")
            << "frami.dic" << "" << true << 0 << "frami" << int(dlsUnknown);
        // No de_AT pair was copied into FDicts, so the load fails and nothing else is checked.
        QTest::newRow("a missing file") << "de_AT.dic" << "" << false << 0 << "" << 0;
    }
    void loadDictionaryTakesTheLanguageFromTheFileName()
    {
        QFETCH(QString, file);
        QFETCH(QString, language);
        QFETCH(bool, loaded);
        QFETCH(int, id);
        QFETCH(QString, shortname);
        QFETCH(int, source);
        auto spellCheck = NewSpellCheck();
        QList<quint16> events;
        spellCheck->SetOnDictLoad([&](TSpellCheck *, quint16 id) { events.append(id); });
        QCOMPARE(spellCheck->LoadDictionary(FDicts + u'/' + file, language), loaded);
        QCOMPARE(spellCheck->LoadedDicts().size(), loaded ? 1 : 0);
        if (!loaded)
            return;
        const TLoadedDict &dict = spellCheck->LoadedDicts()[0];
        // ".dic" and ".aff" both have four characters, so chopping four leaves the base name for
        // either file.
        const QString base = file.chopped(4);
        QCOMPARE(dict.Id, id);
        QCOMPARE(dict.Shortname, shortname);
        QCOMPARE(int(spellCheck->LanguageSource()), source);
        QCOMPARE(dict.Filename, base);
        QCOMPARE(dict.mAff, ReadTestFile(FDicts + u'/' + base + QStringLiteral(".aff")));
        QCOMPARE(dict.mDic, ReadTestFile(FDicts + u'/' + base + QStringLiteral(".dic")));
        QCOMPARE(spellCheck->DictionaryPath(), FDicts + u'/');
        // Exactly one load event is expected, carrying the identifier, which is 0 for the
        // unknown-language row.
        QCOMPARE(events, QList<quint16>{quint16(id)});
        QVERIFY(spellCheck->SelectDictionary(0));
        // Every row loads the same mini content, so the same misspelling is rejected whichever way
        // the language was found.
        QVERIFY(!spellCheck->CheckWord(QStringLiteral("Fensster")));
        // Without a language the file's base name stands in as the short name, so frami's list
        // would be frami.user.dic.
        QCOMPARE(spellCheck->UserDictFileName(),
                 FUser + QStringLiteral("/dict/") + shortname + QStringLiteral(".user.dic"));
    }

    void loadDictionaryReplacesTheListButKeepsTheEngine()
    {
        auto spellCheck = NewGermanSpellCheck();
        // The word goes into the personal list of the selected German dictionary before the list
        // of loaded dictionaries is replaced.
        spellCheck->AddDictWord(QStringLiteral("Küche"));
        QVERIFY(spellCheck->LoadDictionary(FDicts + QStringLiteral("/en_US.dic")));
        QCOMPARE(spellCheck->LoadedDicts().size(), 1);
        // Loading en_US leaves one entry in the list, yet German words still pass: the engine
        // built from de_DE keeps running until another selection.
        QVERIFY(spellCheck->CheckWord(QStringLiteral("Grüße")));
        // Closing saves the list of the language that was selected.
        spellCheck->CloseDictionary();
        // The list is written one word per line, each ending in CR LF.
        QCOMPARE(ReadTestFile(GermanList()), "Küche\r\n");
    }

    void anUnreadableDictionaryFileRaisesAnError()
    {
        const QString folder = OwnGermanDictionary();
        QFile::remove(folder + QStringLiteral("/de_DE.dic"));
        auto spellCheck = NewSpellCheck();
        // The .aff file is given, but the missing .dic is the one the error message must name;
        // QFAIL catches a load that returns without throwing.
        try {
            spellCheck->LoadDictionary(folder + QStringLiteral("/de_DE.aff"));
            QFAIL("no error raised");
        } catch (const ESpellCheckError &error) {
            QVERIFY(error.message().contains(folder + QStringLiteral("/de_DE.dic")));
        }
    }

    void loadDictionariesScansAFolder()
    {
        auto spellCheck = NewSpellCheck();
        QList<quint16> events;
        spellCheck->SetOnDictLoad([&](TSpellCheck *, quint16 id) { events.append(id); });
        QVERIFY(spellCheck->LoadDictionaries(FDicts));
        QCOMPARE(spellCheck->DictionaryPath(), FDicts + u'/');
        QList<quint16> ids;
        for (const TLoadedDict &dict : spellCheck->LoadedDicts()) {
            ids.append(dict.Id);
            QVERIFY(!dict.mAff.isEmpty() && !dict.mDic.isEmpty());
        }
        std::sort(ids.begin(), ids.end());
        // Of the seven pairs in FDicts, the scan is expected to keep exactly two, with identifiers
        // 0x0407 and 0x0409, and one load event each.
        QCOMPARE(ids, (QList<quint16>{0x0407, 0x0409}));
        QCOMPARE(events.size(), 2);

        // GetDictLanguages appends rather than replaces: the "kept" entry stays first and two
        // entries follow, one per loaded dictionary, named through LanguageNameOf.
        QList<TDictLanguage> languages{{QStringLiteral("kept"), 1}};
        QVERIFY(spellCheck->GetDictLanguages(languages));
        QCOMPARE(languages.size(), 3);
        for (const TDictLanguage &language : languages.mid(1))
            QCOMPARE(language.Name, LanguageNameOf(language.Id));

        // A missing folder, a path under the not yet created user folder and an existing empty
        // folder all fail, and the last failure leaves no dictionaries loaded from the earlier
        // scan.
        QVERIFY(!spellCheck->LoadDictionaries(FUserDir->filePath(QStringLiteral("missing"))));
        QVERIFY(!spellCheck->LoadDictionaries(FUser + QStringLiteral("/none")));
        QDir().mkpath(FUser);
        QVERIFY(!spellCheck->LoadDictionaries(FUser));
        QVERIFY(spellCheck->LoadedDicts().isEmpty());
    }

    void selectDictionaryByIndex()
    {
        auto spellCheck = NewSpellCheck();
        int selections = 0;
        spellCheck->SetOnDictSelec([&](TSpellCheck *) { ++selections; });
        // Without a loaded dictionary selection fails without firing the event, and with no engine
        // every word counts as correct.
        QVERIFY(!spellCheck->SelectDictionary(0));
        QCOMPARE(selections, 0);
        QVERIFY(spellCheck->CheckWord(QStringLiteral("Gruse")));

        QVERIFY(spellCheck->LoadDictionary(FDicts + QStringLiteral("/de_DE.dic")));
        // Indices outside the loaded list, above or below, fail and fire no event.
        QVERIFY(!spellCheck->SelectDictionary(1));
        QVERIFY(!spellCheck->SelectDictionary(-1));
        QCOMPARE(selections, 0);
        QVERIFY(spellCheck->SelectDictionary(0));
        QCOMPARE(selections, 1);
        QCOMPARE(spellCheck->LangId(), 0x0407);
        QCOMPARE(spellCheck->LanguageName(), "German (Germany)");
        QVERIFY(spellCheck->CheckWord(QStringLiteral("Grüße")));
        QVERIFY(!spellCheck->CheckWord(QStringLiteral("Gruse")));

        // Selecting again makes a fresh engine and reads the personal list again.
        WriteTestFile(GermanList(), "Gruse\r\n");
        QVERIFY(spellCheck->SelectDictionary(0));
        QCOMPARE(selections, 2);
        QVERIFY(spellCheck->CheckWord(QStringLiteral("Gruse")));

        spellCheck->CloseDictionary();
        // After closing there is no engine, so any word is accepted.
        QVERIFY(spellCheck->CheckWord(QStringLiteral("Xyzzy")));
    }

    void selectDictionaryByIdentifierAndShortname()
    {
        auto spellCheck = NewSpellCheck();
        QVERIFY(spellCheck->LoadDictionaries(FDicts));
        int selections = 0;
        spellCheck->SetOnDictSelec([&](TSpellCheck *) { ++selections; });

        // The quint16 cast selects by language identifier; a plain int, as in
        // selectDictionaryByIndex, is an index into the loaded list.
        QVERIFY(spellCheck->SelectDictionary(quint16(0x0409)));
        QVERIFY(spellCheck->CheckWord(QStringLiteral("house")));
        QVERIFY(!spellCheck->CheckWord(QStringLiteral("Grüße")));
        QVERIFY(spellCheck->SelectDictionary(QStringLiteral("de-de")));
        QVERIFY(spellCheck->CheckWord(QStringLiteral("Grüße")));
        QCOMPARE(selections, 2);

        // The selected language again: checking goes on, the engine is not touched.
        QVERIFY(spellCheck->SelectDictionary(quint16(0x0407)));
        QCOMPARE(selections, 2);
        // Identifier 0 switches checking off without closing anything.
        QVERIFY(spellCheck->SelectDictionary(quint16(0)));
        QVERIFY(!spellCheck->Enabled());
        QVERIFY(spellCheck->CheckWord(QStringLiteral("Gruse")));
        QCOMPARE(spellCheck->LangId(), 0x0407);

        // A language without a loaded dictionary closes the running one.
        QVERIFY(!spellCheck->SelectDictionary(quint16(0x040C)));
        QCOMPARE(spellCheck->LangId(), 0);
        QVERIFY(spellCheck->CheckWord(QStringLiteral("Gruse")));
    }

    void anEngineThatCannotBeCreatedLeavesCheckingOff()
    {
        const QString folder = OwnGermanDictionary();
        // The copied .dic is overwritten with a single word line. Loading still succeeds, but the
        // engine cannot be built from it.
        WriteTestFile(folder + QStringLiteral("/de_DE.dic"), "Grüße\n");
        WriteTestFile(GermanList(), "Gruse\r\n");
        auto spellCheck = NewSpellCheck();
        int selections = 0;
        spellCheck->SetOnDictSelec([&](TSpellCheck *) { ++selections; });
        QVERIFY(spellCheck->LoadDictionary(folder + QStringLiteral("/de_DE.dic")));
        QVERIFY(!spellCheck->SelectDictionary(0));
        // The selection event fires even though selection fails; the personal list written
        // beforehand is not read.
        QCOMPARE(selections, 1);
        QVERIFY(!spellCheck->Enabled());
        QCOMPARE(spellCheck->UserDict().Count(), 0);
        QVERIFY(spellCheck->CheckWord(QStringLiteral("Xyzzy")));
    }

    void thePersonalListIsReadNormalisedAndWrittenBack()
    {
        // Raw bytes with leading bytes before the first word, blanks, tabs, an empty line, a
        // duplicate and LF, CR and CR LF endings.
        WriteTestFile(GermanList(), "\xEF\xBB\xBF  K\xC3\xBC"
                                    "che \r\n\r\n\tK\xC3\xBC"
                                    "che\nZebra\rApfel\n");
        {
            // Inside a block so the manager is destroyed, and the list saved, before the file is
            // read back.
            auto spellCheck = NewGermanSpellCheck();
            // The words are trimmed, duplicates are dropped and the rest is sorted; since this
            // differs from the file, the list counts as modified and is rewritten on destruction.
            QCOMPARE(spellCheck->UserDict().Words(), (QStringList{u"Apfel"_qs, u"Küche"_qs, u"Zebra"_qs}));
            QVERIFY(spellCheck->Modified());
            QVERIFY(spellCheck->CheckWord(QStringLiteral("Küche")));
        }
        QCOMPARE(ReadTestFile(GermanList()), "Apfel\r\nK\xC3\xBC"
                                             "che\r\nZebra\r\n");
    }

    void thePersonalListFollowsTheUsersLocale()
    {
        const QLocale saved;
        // The locale is in force only while the manager is created and the dictionary selected,
        // yet the words added afterwards sort by German rules: lower before upper case, umlaut
        // next to its base letter.
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        auto spellCheck = NewGermanSpellCheck();
        QLocale::setDefault(saved);
        for (const char *word : {"Zebra", "apfel", "\xC3\x84pfel", "Apfel"})
            spellCheck->AddDictWord(QString::fromUtf8(word));
        QCOMPARE(spellCheck->UserDict().Words(), (QStringList{u"apfel"_qs, u"Apfel"_qs, u"Äpfel"_qs, u"Zebra"_qs}));
    }

    void aPersonalListThatCannotBeReadIsNeverUsedNorRewritten_data()
    {
        QTest::addColumn<QByteArray>("list"); // empty: a folder in the list's place
        QTest::addColumn<bool>("previous");   // a dictionary was selected before
        QTest::newRow("a folder, as the first dictionary: checking stays off") << QByteArray() << false;
        QTest::newRow("a folder, after another dictionary: that one goes on checking")
            << QByteArray() << true;
        QTest::newRow("a list in Latin-1, as the first dictionary") << QByteArray("Gr\xFC\xDF" "e\r\n") << false;
        QTest::newRow("a list in Latin-1, after another dictionary") << QByteArray("Gr\xFC\xDF" "e\r\n") << true;
    }
    void aPersonalListThatCannotBeReadIsNeverUsedNorRewritten()
    {
        QFETCH(QByteArray, list);
        QFETCH(bool, previous);
        // An empty row makes the list's path a folder, so it cannot be read as a file.
        if (list.isEmpty())
            QDir().mkpath(GermanList());
        else
            WriteTestFile(GermanList(), list);
        {
            auto spellCheck = NewSpellCheck();
            if (previous) {
                QVERIFY(spellCheck->LoadDictionary(FDicts + QStringLiteral("/en_US.dic")));
                QVERIFY(spellCheck->SelectDictionary(0));
            }
            QVERIFY(spellCheck->LoadDictionary(FDicts + QStringLiteral("/de_DE.dic")));
            QString message;
            // Selection is expected to throw an error naming the list; it is caught so that the
            // state afterwards can be checked.
            try {
                spellCheck->SelectDictionary(0);
            } catch (const ESpellCheckError &error) {
                message = error.message();
            }
            QVERIFY2(message.contains(GermanList()), qPrintable(message));
            // With a previous selection, en_US stays active with its identifier and rejects
            // "Housse"; without one, nothing is active and every word passes.
            QCOMPARE(spellCheck->Active(), previous);
            QCOMPARE(spellCheck->LangId(), previous ? 0x0409 : 0);
            QCOMPARE(spellCheck->CheckWord(QStringLiteral("Housse")), !previous);
            QVERIFY(spellCheck->CheckWord(QStringLiteral("house")));
            // Adding a word and closing must leave the unreadable list untouched, as the checks
            // after the block confirm.
            spellCheck->AddDictWord(QStringLiteral("Gruse"));
            spellCheck->CloseDictionary();
        }
        if (list.isEmpty())
            QVERIFY(QFileInfo(GermanList()).isDir());
        else
            QCOMPARE(ReadTestFile(GermanList()), list);
    }

    void aPreviousListThatCannotBeWrittenKeepsThePreviousDictionary()
    {
        auto spellCheck = NewSpellCheck();
        QVERIFY(spellCheck->LoadDictionary(FDicts + QStringLiteral("/en_US.dic")));
        QVERIFY(spellCheck->SelectDictionary(0));
        // A file where the dict folder belongs makes saving the English list fail when the German
        // selection starts.
        WriteTestFile(FUser + QStringLiteral("/dict"), "a file where the folder should be");
        spellCheck->AddDictWord(QStringLiteral("Xyzzy"));
        QVERIFY(spellCheck->LoadDictionary(FDicts + QStringLiteral("/de_DE.dic")));
        QVERIFY_THROWS_EXCEPTION(ESpellCheckError, spellCheck->SelectDictionary(0));
        QVERIFY(spellCheck->Active());
        QCOMPARE(spellCheck->LangId(), 0x0409);
        // The English engine keeps running, and the word added earlier is still accepted from
        // memory.
        QVERIFY(spellCheck->CheckWord(QStringLiteral("Xyzzy")));
        QVERIFY(!spellCheck->CheckWord(QStringLiteral("Housse")));
        // The list counts as saved: the next selection goes ahead.
        QVERIFY(spellCheck->SelectDictionary(0));
        QCOMPARE(spellCheck->LangId(), 0x0407);
    }

    void personalWordsBeyondTheDictionarysCharacterSet_data()
    {
        QTest::addColumn<QString>("word");
        QTest::newRow("a typographic apostrophe") << u"l\u2019homme"_qs;
        QTest::newRow("a ligature outside Latin-1") << u"\u0152uvre"_qs;
        QTest::newRow("the euro sign") << u"\u20AC"_qs;
    }
    void personalWordsBeyondTheDictionarysCharacterSet()
    {
        QFETCH(QString, word);
        {
            auto spellCheck = NewGermanSpellCheck();
            // Rejected before adding and accepted afterwards, while other unknown words are still
            // rejected.
            QVERIFY(!spellCheck->CheckWord(word));
            spellCheck->AddDictWord(word);
            QVERIFY(spellCheck->CheckWord(word));
            QVERIFY(!spellCheck->CheckWord(QStringLiteral("Gruse")));
        }
        // The list is saved in UTF-8 with a CR LF ending, and a new manager reads the word back.
        QCOMPARE(ReadTestFile(GermanList()), word.toUtf8() + "\r\n");
        auto again = NewGermanSpellCheck();
        QVERIFY(again->CheckWord(word));
    }

    void addDictWord_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("a new word, trimmed for the list, as given for the event")
            << " Gruse\t" << QStringList{"Gruse", "Haustür"} << QStringList{" Gruse\t"};
        // Words differing only in case are kept side by side.
        QTest::newRow("a word differing only in case") << "haustür" << QStringList{"Haustür", "haustür"} << QStringList{"haustür"};
        // A word that is already listed after trimming, or blanks only, adds nothing, fires no
        // event and leaves Modified false.
        QTest::newRow("a word already listed") << "Haustür " << QStringList{"Haustür"} << QStringList();
        QTest::newRow("blanks only") << " \t" << QStringList{"Haustür"} << QStringList();
    }
    void addDictWord()
    {
        QFETCH(QString, word);
        QFETCH(QStringList, list);
        QFETCH(QStringList, events);
        auto spellCheck = NewGermanSpellCheck();
        spellCheck->AddDictWord(QStringLiteral("Haustür"));
        // Clears the flag set by the setup word, so Modified afterwards reflects only the word
        // under test.
        spellCheck->SetModified(false);
        QStringList added;
        spellCheck->SetOnAddWord([&](TSpellCheck *, const QString &w) { added.append(w); });
        spellCheck->AddDictWord(word);
        QCOMPARE(spellCheck->UserDict().Words(), list);
        QCOMPARE(added, events);
        QCOMPARE(spellCheck->Modified(), !events.isEmpty());
        for (const QString &listed : list)
            QVERIFY(spellCheck->CheckWord(listed));
    }

    void addDictWordNeedsARunningEngine()
    {
        auto spellCheck = NewGermanSpellCheck();
        // With the engine closed, AddDictWord changes nothing, not even the list in memory.
        spellCheck->CloseDictionary();
        spellCheck->AddDictWord(QStringLiteral("Gruse"));
        QCOMPARE(spellCheck->UserDict().Count(), 0);
    }

    void checkWord_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("ignoreSingleChars");
        QTest::addColumn<bool>("correct");
        QTest::newRow("a known word") << "Straße" << false << true;
        // Blanks and control characters around the word are ignored.
        QTest::newRow("a known word within blanks and controls") << "\t Straße\x01 " << false << true;
        QTest::newRow("an unknown word") << "Strase" << false << false;
        QTest::newRow("an empty text") << "" << false << true;
        QTest::newRow("blanks only") << "  " << false << true;
        QTest::newRow("one letter the dictionary lacks") << "x" << false << false;
        QTest::newRow("one letter, ignored") << "x" << true << true;
        // Two UTF-16 units, yet counted as one character, so the single-character option skips it.
        QTest::newRow("one character beyond the basic plane, ignored") << u"\U0001D49C"_qs << true << true;
        QTest::newRow("two letters are checked") << "xy" << true << false;
        // A lone surrogate is rejected even though it is a single unit.
        QTest::newRow("an unpaired surrogate") << QString(QChar(0xD83D)) << false << false;
    }
    void checkWord()
    {
        QFETCH(QString, word);
        QFETCH(bool, ignoreSingleChars);
        QFETCH(bool, correct);
        auto spellCheck = NewGermanSpellCheck();
        if (ignoreSingleChars)
            spellCheck->SetOptions(sscoIgnoreSingleChars);
        QCOMPARE(spellCheck->CheckWord(word), correct);
    }

    void getSuggestions()
    {
        auto spellCheck = NewGermanSpellCheck();
        QStringList list{QStringLiteral("earlier")};
        // Without sscoSuggestWords nothing is suggested and the list is left as it was.
        QCOMPARE(spellCheck->GetSuggestions(QStringLiteral("Stase"), &list), 0);
        QCOMPARE(list, QStringList{u"earlier"_qs});

        spellCheck->SetOptions(sscoSuggestWords);
        // Suggestions are appended, and the returned number matches the list's new length: one
        // earlier entry plus one suggestion gives 2.
        QCOMPARE(spellCheck->GetSuggestions(QStringLiteral("Stase"), &list), 2);
        QCOMPARE(list, (QStringList{u"earlier"_qs, u"Straße"_qs}));
        // Without a list to fill, the result is 0.
        QCOMPARE(spellCheck->GetSuggestions(QStringLiteral("Stase"), nullptr), 0);
        // The engine's empty list leaves the count as it was.
        QCOMPARE(spellCheck->GetSuggestions(QStringLiteral("qqqqqqqq"), &list), 2);

        spellCheck->CloseDictionary();
        // With no engine there is nothing to suggest.
        QCOMPARE(spellCheck->GetSuggestions(QStringLiteral("Stase"), &list), 0);
    }

    void anEmptyPersonalListNeverEmptiesTheFile()
    {
        WriteTestFile(GermanList(), "Gruse\r\n");
        auto spellCheck = NewGermanSpellCheck();
        // Clearing marks the list modified, but closing only resets the flag; an empty list is not
        // written, so the file keeps its word.
        spellCheck->UserDict().Clear();
        QVERIFY(spellCheck->Modified());
        spellCheck->CloseDictionary();
        QVERIFY(!spellCheck->Modified());
        QCOMPARE(ReadTestFile(GermanList()), "Gruse\r\n");
    }

    void aListThatCannotBeWrittenKeepsTheFileAndIsReported()
    {
        const QByteArray old = "Gruse\r\n";
        WriteTestFile(GermanList(), old);
        auto spellCheck = NewGermanSpellCheck();
        // Fifty words of at least seven bytes each ("Wort0" plus CR LF) make a list of over 350
        // bytes, well beyond the 64-byte limit.
        for (int i = 0; i < 50; ++i)
            spellCheck->AddDictWord(QStringLiteral("Wort%1").arg(i));
        // Files may grow to 64 bytes only, so the new list fails while it is written.
        rlimit saved;
        getrlimit(RLIMIT_FSIZE, &saved);
        // Exceeding the file size limit raises SIGXFSZ, which would end the process. When it is
        // ignored, the write fails with an error instead.
        const auto savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = 64;
        setrlimit(RLIMIT_FSIZE, &small);
        bool raised = false;
        try {
            spellCheck->CloseDictionary();
        } catch (const ESpellCheckError &error) {
            raised = error.message().contains(GermanList());
        }
        // Limit and handler are restored before any check, so a failing QVERIFY cannot leave the
        // process restricted.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, savedHandler);
        QVERIFY(raised);
        QVERIFY(!spellCheck->Modified());
        QCOMPARE(ReadTestFile(GermanList()), old);
        // The failed write leaves the old list unchanged and no other file in the folder.
        QCOMPARE(QDir(FUser + QStringLiteral("/dict")).entryList(QDir::Files), QStringList{u"de-de.user.dic"_qs});
    }

    void aFolderThatCannotBeMadeIsReported()
    {
        auto spellCheck = NewGermanSpellCheck();
        // A plain file at the dict path makes creating the folder fail with the system's "File
        // exists" message.
        WriteTestFile(FUser + QStringLiteral("/dict"), "a file where the folder should be");
        spellCheck->AddDictWord(QStringLiteral("Gruse"));
        QString message;
        try {
            spellCheck->CloseDictionary();
        } catch (const ESpellCheckError &error) {
            message = error.message();
        }
        QCOMPARE(message, QStringLiteral("Cannot create the folder \"%1/dict\" for the personal "
                                         "word list: File exists")
                              .arg(FUser));
        // The flag is cleared even though nothing was saved, and the blocking file is untouched.
        QVERIFY(!spellCheck->Modified());
        QCOMPARE(ReadTestFile(FUser + QStringLiteral("/dict")),
                 "a file where the folder should be");
    }

    void optionsNamesAndDefaults()
    {
        TSpellCheck spellCheck;
        // A bare manager takes its user folder from XDG_CONFIG_HOME, unlike the managers from
        // NewSpellCheck.
        QCOMPARE(spellCheck.UserDirectory(), qEnvironmentVariable("XDG_CONFIG_HOME"));
        QCOMPARE(spellCheck.UserDictSubDir(), "dict");
        QCOMPARE(spellCheck.UserDictName(), "user");
        QVERIFY(spellCheck.UseUserDictionary());
        QCOMPARE(spellCheck.Options(), TSynSpellCheckOptions());
        QVERIFY(!spellCheck.Enabled());
        QCOMPARE(spellCheck.LangId(), 0);
        QVERIFY(!spellCheck.Modified());

        // Quindle's own settings.
        auto quindle = NewSpellCheck();
        quindle->SetUserDictSubDir(QStringLiteral("SpellCheck"));
        quindle->SetUserDictName(QStringLiteral("Quindle"));
        QVERIFY(quindle->LoadDictionary(FDicts + QStringLiteral("/de_DE.dic")));
        QVERIFY(quindle->SelectDictionary(0));
        // The list's name is built from the subfolder, the short name and the list name:
        // SpellCheck/de-de.Quindle.dic.
        QCOMPARE(quindle->UserDictFileName(), FUser + QStringLiteral("/SpellCheck/de-de.Quindle.dic"));
    }

    void withoutAPersonalListNothingIsReadOrWritten()
    {
        WriteTestFile(GermanList(), "Gruse\r\n");
        auto spellCheck = NewSpellCheck();
        spellCheck->SetUseUserDictionary(false);
        QVERIFY(spellCheck->LoadDictionary(FDicts + QStringLiteral("/de_DE.dic")));
        QVERIFY(spellCheck->SelectDictionary(0));
        // With the personal list off, the listed word is not read, and the word added below is
        // never written.
        QVERIFY(!spellCheck->CheckWord(QStringLiteral("Gruse")));
        spellCheck->AddDictWord(QStringLiteral("Haustür"));
        spellCheck->CloseDictionary();
        QCOMPARE(ReadTestFile(GermanList()), "Gruse\r\n");
    }

    void eventsOfCloseAndDestruction()
    {
        int closes = 0;
        {
            auto spellCheck = NewGermanSpellCheck();
            spellCheck->SetOnDictClose([&](TSpellCheck *) { ++closes; });
            spellCheck->AddDictWord(QStringLiteral("Haustür"));
        }
        // Destruction fires the close event exactly once and saves the list, as CloseDictionary
        // does.
        QCOMPARE(closes, 1);
        QCOMPARE(ReadTestFile(GermanList()), "Haustür\r\n");
    }
};

VANTEREL_TEST_MAIN(TTestSpellChecker)
#include "TestSpellChecker.moc"
