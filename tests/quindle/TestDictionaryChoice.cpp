/*
 * Tests three lookups: reading a language and region out of a header field or dictionary file
 * name, choosing among candidate dictionary paths for such a code, and listing the dictionaries
 * found in a set of folders.
 */
#include "DictionaryChoice.h"

#include <QDir>
#include <QTemporaryDir>
#include <TestFiles.h>
#include <TestMain.h>

using namespace Qt::StringLiterals;

class TestDictionaryChoice : public QObject
{
    Q_OBJECT

private slots:
    void languageCode_data();
    void languageCode();
    void dictionaryForLanguage_data();
    void dictionaryForLanguage();
    void dictionaryFiles();
};

void TestDictionaryChoice::languageCode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("region");
    QTest::newRow("a language") << u"de"_s << u"de"_s << QString();
    // The region comes out in lower case, whichever separator is used.
    QTest::newRow("a region with an underscore") << u"pt_BR"_s << u"pt"_s << u"br"_s;
    QTest::newRow("a region with a hyphen") << u"de-AT"_s << u"de"_s << u"at"_s;
    // Anything after the region is dropped, as is a script after "@" in the next row.
    QTest::newRow("a dictionary's name with more after the region")
        << u"de_DE_frami"_s << u"de"_s << u"de"_s;
    QTest::newRow("a script variant") << u"sr@latin"_s << u"sr"_s << QString();
    QTest::newRow("a three-letter language") << u"ast"_s << u"ast"_s << QString();
    QTest::newRow("blanks around it") << u" fr_CA "_s << u"fr"_s << u"ca"_s;
    QTest::newRow("an empty header field") << QString() << QString() << QString();
    // A word that is not a language code gives both parts empty.
    QTest::newRow("a name that is no language code") << u"hunspell"_s << QString() << QString();
}

void TestDictionaryChoice::languageCode()
{
    QFETCH(QString, text);
    const TLanguageCode code = LanguageCodeOf(text);
    QTEST(code.Language, "language");
    QTEST(code.Region, "region");
}

void TestDictionaryChoice::dictionaryForLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("chosen");
    // Preference order: the catalogue's own region, then the region named like the language
    // ("de_DE" for "de"), then the first candidate of the language in list order. With no
    // candidate, the result is empty.
    QTest::newRow("the language's own region") << u"de"_s << u"/d/de_DE.dic"_s;
    QTest::newRow("the catalogue's region") << u"de_AT"_s << u"/d/de_AT.dic"_s;
    QTest::newRow("a region not installed takes the language's own")
        << u"de_CH"_s << u"/d/de_DE.dic"_s;
    QTest::newRow("without the language's own region, the first")
        << u"en"_s << u"/d/en_GB.dic"_s;
    QTest::newRow("another region only") << u"fr"_s << u"/d/fr_CA.dic"_s;
    QTest::newRow("no dictionary of the language") << u"sw"_s << QString();
}

void TestDictionaryChoice::dictionaryForLanguage()
{
    QFETCH(QString, language);
    // These paths do not exist, so the choice is made from the file names alone.
    const QStringList candidates{u"/d/de_AT.dic"_s, u"/d/de_DE.dic"_s, u"/d/en_GB.dic"_s,
                                 u"/d/en_US.dic"_s, u"/d/fr_CA.dic"_s};
    QTEST(DictionaryForLanguage(LanguageCodeOf(language), candidates), "chosen");
}

void TestDictionaryChoice::dictionaryFiles()
{
    QTemporaryDir first;
    QTemporaryDir second;
    // "alone.dic" has no ".aff" beside it and is left out of the result.
    for (const char *name : {"fr_FR.dic", "fr_FR.aff", "de_DE.dic", "de_DE.aff", "alone.dic"})
        WriteTestFile(first.filePath(QString::fromLatin1(name)), "x");
    for (const char *name : {"af_ZA.dic", "af_ZA.aff"})
        WriteTestFile(second.filePath(QString::fromLatin1(name)), "x");
    // A missing folder and an empty path are skipped, and a repeated folder is listed once.
    // Folders keep their order, and names are sorted within each folder (de before fr).
    QCOMPARE(DictionaryFiles({first.path(), u"/no/such/folder"_s, QString(), second.path(),
                              first.path()}),
             (QStringList{first.filePath(u"de_DE.dic"_s), first.filePath(u"fr_FR.dic"_s),
                          second.filePath(u"af_ZA.dic"_s)}));
}

VANTEREL_TEST_MAIN(TestDictionaryChoice)
#include "TestDictionaryChoice.moc"
