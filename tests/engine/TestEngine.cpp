/*
 * Tests the C-style spelling and hyphenation engine API against the Hunspell dictionaries under
 * /usr/share/hunspell, a small ISO 8859-1 test dictionary and the English hyphenation patterns.
 * ReadAll loads dictionary files wholly into memory, and HunspellInit receives them as byte blocks
 * with explicit sizes. The handles it returns are owned by TEngine, whose deleter calls
 * HunspellFree. Words go in as null-terminated UTF-16 through Utf16, and lists of words come back
 * as null-ended arrays that List turns into a QStringList. The three shared engines are opened
 * once in initTestCase, and tests that add words open their own engine so the shared ones stay
 * unchanged.
 */
#include "HunspellEngine.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <memory>

namespace {

// Returns the whole content of a file; a file that cannot be opened stops the test run through
// qFatal instead of yielding an empty block.
QByteArray ReadAll(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(fileName));
    return file.readAll();
}

// Lets std::unique_ptr release an engine handle through HunspellFree.
struct TEngineDeleter
{
    void operator()(void *handle) const { HunspellFree(handle); }
};
using TEngine = std::unique_ptr<void, TEngineDeleter>;

/// An engine for the dictionary whose files are base + ".aff" and base + ".dic".
TEngine OpenDictionary(const QString &base)
{
    // Both blocks are local and are destroyed when this returns, so every later use of an engine
    // from here works on an engine whose input buffers are gone.
    const QByteArray aff = ReadAll(base + QStringLiteral(".aff"));
    const QByteArray dic = ReadAll(base + QStringLiteral(".dic"));
    // A null result from HunspellInit becomes an empty TEngine, which callers check with QVERIFY.
    return TEngine(HunspellInit(aff.constData(), aff.size(), dic.constData(), dic.size(), ""));
}

// The pointer is QString's own null-terminated buffer, so it stays valid only while text lives and
// is not modified.
const char16_t *Utf16(const QString &text)
{
    return reinterpret_cast<const char16_t *>(text.utf16());
}

// A null list maps to the single entry "<null>" so that a null result never compares equal to an
// empty list; otherwise entries are read up to the terminating null pointer.
QStringList List(char16_t **words)
{
    if (!words)
        return {QStringLiteral("<null>")};
    QStringList result;
    for (char16_t **p = words; *p; ++p)
        result.append(QString::fromUtf16(*p));
    return result;
}

// Counts the open descriptors of this process by listing /proc/self/fd, which ties this helper to
// Linux; only the difference between two counts is used.
int OpenFileCount()
{
    return static_cast<int>(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size());
}

} // namespace

class TTestEngine : public QObject
{
    Q_OBJECT

    TEngine FEnglish;
    TEngine FGerman;
    TEngine FMini;

private slots:
    // Opened once for the whole class; if any dictionary is missing, the class fails here before
    // any test function runs.
    void initTestCase()
    {
        FEnglish = OpenDictionary(QStringLiteral("/usr/share/hunspell/en_US"));
        FGerman = OpenDictionary(QStringLiteral("/usr/share/hunspell/de_DE"));
        FMini = OpenDictionary(TTestEnvironment::dataFile(QStringLiteral("quindle/de_DE_mini")));
        QVERIFY(FEnglish && FGerman && FMini);
    }

    void initRefusesWhatIsNoDictionary_data()
    {
        QTest::addColumn<QByteArray>("aff");
        QTest::addColumn<QByteArray>("dic");
        // QByteArray() is null, so this row and the next pass a null pointer with size 0 for one
        // block.
        QTest::newRow("an empty affix block") << QByteArray() << QByteArray("1\nword\n");
        QTest::newRow("an empty dictionary block") << QByteArray("SET UTF-8\n") << QByteArray();
        QTest::newRow("a dictionary without a word count") << QByteArray("SET UTF-8\n") << QByteArray("word\n");
        QTest::newRow("a word count of zero") << QByteArray("SET UTF-8\n") << QByteArray("0\nword\n");
        // The explicit lengths keep the embedded zero bytes, which the plain C-string constructor
        // would stop at.
        QTest::newRow("binary noise") << QByteArray("\x01\xFF\x00\x80", 4) << QByteArray("\xFE\x00\x7F", 3);
    }
    void initRefusesWhatIsNoDictionary()
    {
        QFETCH(QByteArray, aff);
        QFETCH(QByteArray, dic);
        // Null arrays are passed as nullptr so the engine is tested with null pointers, not with
        // empty strings.
        QVERIFY(!HunspellInit(aff.isNull() ? nullptr : aff.constData(), aff.size(),
                              dic.isNull() ? nullptr : dic.constData(), dic.size(), ""));
    }

    void initLeavesNoFileOpenOrBehind()
    {
        // Descriptors and temporary files are recorded before loading, so that any file the engine
        // leaves open or behind shows as a difference.
        const int before = OpenFileCount();
        const QStringList tmpBefore = QDir::temp().entryList(QDir::AllEntries | QDir::Hidden);
        TEngine engine = OpenDictionary(QStringLiteral("/usr/share/hunspell/en_US"));
        QVERIFY(engine);
        QCOMPARE(OpenFileCount(), before);
        QCOMPARE(QDir::temp().entryList(QDir::AllEntries | QDir::Hidden), tmpBefore);
        // Checks that the engine built from memory actually works, so the equal counts are not
        // explained by a failed load.
        QVERIFY(HunspellSpell(engine.get(), u"house"));
    }

    void spell_data()
    {
        QTest::addColumn<QString>("dictionary");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("correct");
        QTest::newRow("an English word") << "en" << "house" << true;
        // The capitalised form is accepted although the dictionary lists the word in lower case.
        QTest::newRow("an English word at the start of a sentence") << "en" << "House" << true;
        QTest::newRow("an English misspelling") << "en" << "hous" << false;
        QTest::newRow("a typographic apostrophe converted by the dictionary") << "en" << u"don\u2019t"_qs << true;
        QTest::newRow("German umlauts in a UTF-8 dictionary") << "de" << u"Übersetzung"_qs << true;
        QTest::newRow("a German misspelling") << "de" << "Versoin" << false;
        // The mini dictionary is in ISO 8859-1, so these rows check that UTF-16 input is converted
        // to the dictionary's encoding before lookup.
        QTest::newRow("umlauts in an ISO 8859-1 dictionary") << "mini" << u"Grüße"_qs << true;
        QTest::newRow("a lower-case umlaut word in ISO 8859-1") << "mini" << u"übersetzen"_qs << true;
        QTest::newRow("an affixed form in ISO 8859-1") << "mini" << u"Übersetzungen"_qs << true;
        // A character outside ISO 8859-1 cannot be converted, and the word is reported as
        // misspelt.
        QTest::newRow("a character ISO 8859-1 lacks") << "mini" << u"Stra\u20ACe"_qs << false;
        // Malformed or unrepresentable UTF-16 and oversized input must give false, not a crash.
        QTest::newRow("an unpaired high surrogate") << "en" << QString(QChar(0xD800)) + u"house"_qs << false;
        QTest::newRow("an unpaired low surrogate in ISO 8859-1") << "mini" << u"Haus"_qs + QChar(0xDC00) << false;
        QTest::newRow("a character beyond the basic plane") << "de" << u"Haus\U0001F600"_qs << false;
        QTest::newRow("a very long word") << "de" << QString(100000, u'a') << false;
        QTest::newRow("control characters") << "en" << "\x01\x02\x1b" << false;
    }
    void spell()
    {
        QFETCH(QString, dictionary);
        QFETCH(QString, word);
        QFETCH(bool, correct);
        // Any dictionary name other than "en" or "de" selects the mini engine.
        void *engine = dictionary == "en" ? FEnglish.get() : dictionary == "de" ? FGerman.get() : FMini.get();
        // HunspellSpell returns an int, so it is compared as non-zero against the expected bool.
        QCOMPARE(HunspellSpell(engine, Utf16(word)) != 0, correct);
    }

    void suggestGivesTheEnginesListEndedByNull()
    {
        // The mini dictionary is small enough for its exact suggestion list to be fixed; the
        // system dictionaries are only checked for containing the word, since their lists can vary
        // with the installed version.
        QCOMPARE(List(HunspellSuggest(FMini.get(), u"Stase")), QStringList{u"Straße"_qs});
        QVERIFY(List(HunspellSuggest(FEnglish.get(), u"hous")).contains("house"));
        QVERIFY(List(HunspellSuggest(FGerman.get(), u"Versoin")).contains("Version"));
        // With no suggestion, or a word the dictionary cannot encode, the result is an empty list,
        // not null.
        QCOMPARE(List(HunspellSuggest(FMini.get(), u"xqxqxqxq")), QStringList());
        QCOMPARE(List(HunspellSuggest(FMini.get(), u"Stra\u20ACe")), QStringList());
        // Input the engine cannot make sense of still yields a list, and no crash.
        const QString odd = QString(QChar(0xDBFF)) + u"\u0301\u200B"_qs + QString(300, u'x');
        QVERIFY(HunspellSuggest(FGerman.get(), Utf16(odd)));
    }

    void nullArgumentsAreAnsweredNotFollowed()
    {
        // Null engines, words or examples give a plain failure value instead of being
        // dereferenced: 0 for spell, null for lists and hyphenation, non-zero for add.
        QCOMPARE(HunspellSpell(nullptr, u"house"), 0);
        QCOMPARE(HunspellSpell(FEnglish.get(), nullptr), 0);
        QVERIFY(!HunspellSuggest(nullptr, u"house"));
        QVERIFY(!HunspellSuggest(FEnglish.get(), nullptr));
        QVERIFY(!HunspellGenerate(FEnglish.get(), u"house", nullptr));
        QVERIFY(HunspellAdd(nullptr, u"house") != 0);
        QVERIFY(!HyphenHyphenate(nullptr, u"house"));
        // Freeing a null handle must be harmless for both engine kinds.
        HunspellFree(nullptr);
        HyphenFree(nullptr);
    }

    void addLastsForTheEngine()
    {
        // A private engine keeps the added word out of the shared FMini.
        TEngine engine = OpenDictionary(TTestEnvironment::dataFile(QStringLiteral("quindle/de_DE_mini")));
        QVERIFY(!HunspellSpell(engine.get(), u"Küche"));
        // HunspellAdd returns 0 on success and non-zero on failure.
        QCOMPARE(HunspellAdd(engine.get(), u"Küche"), 0);
        QVERIFY(HunspellSpell(engine.get(), u"Küche"));
        // A word with a character ISO 8859-1 lacks cannot be added to this dictionary.
        QVERIFY(HunspellAdd(engine.get(), u"K\u20ACche") != 0);
        // Added words belong only to the engine they were added to.
        QVERIFY(!HunspellSpell(FMini.get(), u"Küche"));
    }

    void addWithAffixTakesTheExamplesAffixes()
    {
        // A private engine, so the added word does not reach FEnglish.
        TEngine engine = OpenDictionary(QStringLiteral("/usr/share/hunspell/en_US"));
        QVERIFY(!HunspellSpell(engine.get(), u"googlers"));
        // The new word takes the affix flags of the example word, which is why the plural becomes
        // correct without being added itself.
        QCOMPARE(HunspellAddWithAffix(engine.get(), u"googler", u"teacher"), 0);
        QVERIFY(HunspellSpell(engine.get(), u"googler"));
        QVERIFY(HunspellSpell(engine.get(), u"googlers"));
    }

    void morphologyOfADictionaryThatDescribesIt()
    {
        TEngine engine = OpenDictionary(TTestEnvironment::dataFile(QStringLiteral("engine/morphology")));
        QVERIFY(engine);
        // The analysis is the engine's raw morphological description, including its leading space.
        QCOMPARE(List(HunspellAnalyze(engine.get(), u"eats")), QStringList{u" st:eat po:verb is:3sg"_qs});
        QCOMPARE(List(HunspellStem(engine.get(), u"drinks")), QStringList{u"drink"_qs});
        // Generates the form of the first word that has the morphology of the example, here the
        // third-person form.
        QCOMPARE(List(HunspellGenerate(engine.get(), u"drink", u"eats")), QStringList{u"drinks"_qs});
        QCOMPARE(List(HunspellAnalyze(engine.get(), u"unknown")), QStringList());
    }

    void listStaysValidUntilTheNextListCall()
    {
        // The stem list must survive a following non-list call such as HunspellSpell.
        char16_t **first = HunspellStem(FEnglish.get(), u"houses");
        QCOMPARE(List(first), QStringList{u"house"_qs});
        HunspellSpell(FEnglish.get(), u"horse");
        QCOMPARE(List(first), QStringList{u"house"_qs});
    }

    void hyphenate_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("hyphenated");
        // '=' marks each break point in the returned word.
        QTest::newRow("a lower-case word") << "hyphenation" << "hy=phen=ation";
        QTest::newRow("letter case is kept") << "Hyphenation" << "Hy=phen=ation";
        QTest::newRow("a word too short to break") << "cat" << "cat";
        // The empty word yields an empty string, not null, which the helper would show as
        // "<null>".
        QTest::newRow("the empty word") << "" << "";
    }
    void hyphenate()
    {
        QFETCH(QString, word);
        QFETCH(QString, hyphenated);
        const QByteArray patterns = ReadAll(QStringLiteral("/usr/share/hyphen/hyph_en_US.dic"));
        // HyphenFree is used directly as the deleter, so the hyphenator is freed even when a
        // comparison fails.
        const std::unique_ptr<void, decltype(&HyphenFree)> hyphenator(
            HyphenInit(patterns.constData(), patterns.size()), &HyphenFree);
        QVERIFY(hyphenator);
        const char16_t *result = HyphenHyphenate(hyphenator.get(), Utf16(word));
        QCOMPARE(result ? QString::fromUtf16(result) : QStringLiteral("<null>"), hyphenated);
    }

    void hyphenInitRefusesAnEmptyBlock()
    {
        // A null block and a zero-length block are both refused with a null handle.
        QVERIFY(!HyphenInit(nullptr, 0));
        QVERIFY(!HyphenInit("", 0));
    }
};

VANTEREL_TEST_MAIN(TTestEngine)
#include "TestEngine.moc"
