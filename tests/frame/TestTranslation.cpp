/*
 * Checks how the language is chosen and applied. The language can come from a "-lang:" option or
 * from a language file, whose location follows the "-ini:" and "-portable" options. Language ids
 * and locale variables are mapped to two-letter codes. Switching the language loads the gettext
 * catalogues and also changes Qt's own translations and the default QLocale. init runs before
 * every slot and moves the language file back to its default place, because ReadLanguageOption and
 * InitTranslation move it. Slots that switch the language switch back to English at the end.
 */
#include "Format.h"
#include "Gettext.h"
#include "ProgramFolders.h"
#include "TestMain.h"
#include "Translation.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

class TestTranslation : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void optionNames_data();
    void optionNames();
    void languageOptions_data();
    void languageOptions();
    void languageFileLocation_data();
    void languageFileLocation();
    void initTranslation();
    void languageCodes();
    void systemLanguage_data();
    void systemLanguage();
    void germanCatalogue();
    void localeFollowsTheLanguage_data();
    void localeFollowsTheLanguage();

private:
    void writeLanguageFile(const QString &fileName, const QByteArray &langId);
};

void TestTranslation::init()
{
    // Without this reset, a path set by an earlier row of languageFileLocation would leak into the
    // next slot.
    SetLanguageFile(QDir::homePath() + "/.config/Vanterel/Tool.cfg");
}

void TestTranslation::writeLanguageFile(const QString &fileName, const QByteArray &langId)
{
    // The folder is created first, because the config folder may not exist yet.
    QDir().mkpath(QFileInfo(fileName).path());
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The [Other] section holds a different LangID, so a match there would show that the wrong
    // section was read.
    file.write("; written by hand\n[Other]\nLangID=xx\n[Language]\nLangID=" + langId + "\n");
}

void TestTranslation::optionNames_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("matches");
    QTest::addColumn<QString>("value");
    QTest::newRow("full name") << "lang:de" << "lang" << true << "de";
    QTest::newRow("upper case") << "LANG:de" << "lang" << true << "de";
    QTest::newRow("shortened") << "l:de" << "lang" << true << "de";
    // The given name is matched as a prefix of the option, without regard to letter case, so an
    // empty name matches every option.
    QTest::newRow("empty name abbreviates every option") << ":de" << "lang" << true << "de";
    QTest::newRow("empty value") << "lang:" << "lang" << true << "";
    // The word is split at its first colon only.
    QTest::newRow("further colons stay in the value") << "ini:a:b" << "ini" << true << "a:b";
    // On no match, ReadOptionValue leaves word unchanged; on a match, it replaces word with the
    // value.
    QTest::newRow("longer than the name") << "language:de" << "lang" << false << "language:de";
    QTest::newRow("no colon") << "lang" << "lang" << false << "lang";
    QTest::newRow("another option") << "ini:x" << "lang" << false << "ini:x";
}

void TestTranslation::optionNames()
{
    QFETCH(QString, word);
    QFETCH(QString, option);
    QFETCH(bool, matches);
    QFETCH(QString, value);
    QCOMPARE(ReadOptionValue(word, option), matches);
    QCOMPARE(word, value);
    QVERIFY(OptionNameMatches("", "portable"));
    QVERIFY(OptionNameMatches("PORT", "portable"));
    QVERIFY(!OptionNameMatches("portables", "portable"));
}

void TestTranslation::languageOptions_data()
{
    QTest::addColumn<QStringList>("parameters");
    QTest::addColumn<QString>("code");
    QTest::newRow("lang option") << QStringList{"-lang:de"} << "de";
    QTest::newRow("upper-case option") << QStringList{"-LANG:de"} << "de";
    QTest::newRow("shortened option") << QStringList{"-l:de"} << "de";
    QTest::newRow("empty option name") << QStringList{"-:de"} << "de";
    // The value is cut to its first two characters, and their letter case is kept.
    QTest::newRow("code cut to two characters") << QStringList{"-lang:de_DE"} << "de";
    QTest::newRow("letter case of the code is kept") << QStringList{"-lang:DE"} << "DE";
    // An empty value falls back to the language file, which languageOptions writes with "fr".
    QTest::newRow("empty value reads the language file") << QStringList{"-lang:"} << "fr";
    // Only a single dash marks an option; other words are skipped and the file's "fr" applies.
    QTest::newRow("two dashes are no option") << QStringList{"--lang:de"} << "fr";
    QTest::newRow("slash is no switch character here") << QStringList{"/lang:de"} << "fr";
    QTest::newRow("file names are ignored") << QStringList{"/po/de.po", "lang:de"} << "fr";
    // Each later option overrides the one before.
    QTest::newRow("the last option wins") << QStringList{"-lang:de", "-la:it"} << "it";
    QTest::newRow("no option reads the language file") << QStringList{} << "fr";
}

void TestTranslation::languageOptions()
{
    QFETCH(QStringList, parameters);
    QFETCH(QString, code);
    writeLanguageFile(LanguageFile(), "fr");
    QCOMPARE(ReadLanguageOption(parameters), code);
    // Language options alone never move the language file.
    QCOMPARE(LanguageFile(), QDir::homePath() + "/.config/Vanterel/Tool.cfg");
}

void TestTranslation::languageFileLocation_data()
{
    const QString program = ProgramFolder();
    const QString config = QDir::homePath() + "/.config/";
    const QString current = QDir::currentPath() + "/";
    QTest::addColumn<QStringList>("parameters");
    QTest::addColumn<QString>("languageFile");
    // Portable mode moves the file into the program folder and keeps the default name, Tool.cfg.
    QTest::newRow("portable alone") << QStringList{"-portable"} << program + "Tool.cfg";
    QTest::newRow("a lone dash is the portable option") << QStringList{"-"} << program + "Tool.cfg";
    // Portable mode takes the base name from the ini path, giving tool.cfg; without it, only the
    // ini folder is taken and the default name Tool stays.
    QTest::newRow("rooted ini path, portable")
        << QStringList{"-ini:/cfg/tool.ini", "-p"} << "/cfg/tool.cfg";
    QTest::newRow("rooted ini path") << QStringList{"-ini:/cfg/tool.ini"} << "/cfg/Tool.cfg";
    QTest::newRow("relative ini path, portable")
        << QStringList{"-i:sub/tool.ini", "-portable"} << program + "sub/tool.cfg";
    // Without -portable, a relative ini folder is resolved against the current directory; with it,
    // against the program folder.
    QTest::newRow("relative ini path") << QStringList{"-i:sub/tool.ini"} << current + "sub/Tool.cfg";
    // A bare name with no folder changes nothing unless -portable is also given.
    QTest::newRow("bare ini name keeps the default") << QStringList{"-ini:tool.ini"}
                                                     << config + "Vanterel/Tool.cfg";
    QTest::newRow("bare ini name, portable: program folder")
        << QStringList{"-ini:x.ini", "-portable"} << program + "x.cfg";
    QTest::newRow("ini name without extension, portable")
        << QStringList{"-ini:/cfg/tool", "-portable"} << "/cfg/tool.cfg";
    // Placeholders are expanded, and the trailing delimiter makes the whole value a folder, so the
    // default name is kept.
    QTest::newRow("ini folder with placeholder")
        << QStringList{"-ini:%appdata%/Other/"} << config + "Other/Tool.cfg";
    // The order of the two options does not matter: the result matches the row with -ini first.
    QTest::newRow("portable before ini: the ini path wins")
        << QStringList{"-portable", "-ini:/cfg/x.ini"} << "/cfg/x.cfg";
}

void TestTranslation::languageFileLocation()
{
    QFETCH(QStringList, parameters);
    QFETCH(QString, languageFile);
    // The returned code is not needed here; only the file location it sets is checked.
    ReadLanguageOption(parameters);
    QCOMPARE(LanguageFile(), languageFile);
}

void TestTranslation::initTranslation()
{
    QCoreApplication::setApplicationName("Tool");
    const QString config = QDir::homePath() + "/.config/";
    // The file says "German", and ReadLanguageOption later returns its first two characters, "Ge",
    // without mapping the name to a code.
    writeLanguageFile(config + "Vanterel/Tool.cfg", "German");
    // The language file goes into the config folder plus the suite folder, named after the
    // application with ".cfg".
    InitTranslation("Vanterel/", "", {ToolkitDomain, "units"});
    QCOMPARE(LanguageFile(), config + "Vanterel/Tool.cfg");
    QCOMPARE(SuiteFolder(), "Vanterel/");
    QCOMPARE(ReadLanguageOption(QStringList()), "Ge");

    // A rooted folder clears the suite folder, and the given file name is used as it is.
    InitTranslation("/etc/vanterel", "lang.ini", {});
    QCOMPARE(LanguageFile(), "/etc/vanterel/lang.ini");
    QCOMPARE(SuiteFolder(), "");
    QCoreApplication::setApplicationName(QString());
    // Restores English for the slots that follow.
    UseLanguage("en");
}

void TestTranslation::languageCodes()
{
    const QMap<int, QString> table{
        {2, "bg"},  {5, "cs"},  {6, "da"},  {7, "de"},  {8, "el"},  {9, "en"},  {10, "es"},
        {11, "fi"}, {12, "fr"}, {14, "hu"}, {16, "it"}, {19, "nl"}, {20, "no"}, {21, "pl"},
        {22, "pt"}, {24, "ro"}, {25, "ru"}, {26, "hr"}, {27, "sk"}, {28, "sq"}, {29, "sv"},
        {31, "tr"}, {34, "uk"}, {36, "sl"}, {37, "et"}, {38, "lv"}, {39, "lt"}};
    QCOMPARE(table.size(), 27);
    // Every id from 0 to 63 is checked; ids missing from the table must give an empty code.
    for (int id = 0; id < 64; ++id)
        QCOMPARE(LanguageCodeOf(id), table.value(id));
    // Larger ids are expected to map through their low byte: 0x0407 and 0x0C07 both end in 0x07,
    // which is 7, "de", and 0x081A ends in 0x1A, which is 26, "hr".
    QCOMPARE(LanguageCodeOf(0x0407), "de");
    QCOMPARE(LanguageCodeOf(0x0C07), "de");
    QCOMPARE(LanguageCodeOf(0x081A), "hr");
}

void TestTranslation::systemLanguage_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QByteArray>("messages");
    QTest::addColumn<QString>("code");
    QTest::newRow("from LC_MESSAGES") << QByteArray() << QByteArray("de_AT.UTF-8") << "de";
    // Only the first entry of LANGUAGE is used, and it takes precedence over LC_MESSAGES.
    QTest::newRow("LANGUAGE first") << QByteArray("fr:de") << QByteArray("de_DE") << "fr";
    QTest::newRow("Norwegian Bokmal") << QByteArray("nb_NO") << QByteArray() << "no";
    QTest::newRow("Serbian shares the Croatian id") << QByteArray("sr@latin") << QByteArray() << "hr";
    QTest::newRow("Japanese is not supported") << QByteArray("ja_JP") << QByteArray() << "";
    // The C locale names no language, so the code is empty.
    QTest::newRow("C locale") << QByteArray() << QByteArray("C") << "";
}

void TestTranslation::systemLanguage()
{
    QFETCH(QByteArray, language);
    QFETCH(QByteArray, messages);
    QFETCH(QString, code);
    qputenv("LANGUAGE", language);
    // LC_ALL is removed because it would override LC_MESSAGES.
    qunsetenv("LC_ALL");
    qputenv("LC_MESSAGES", messages);
    qputenv("LANG", "C.UTF-8");
    QCOMPARE(SystemLanguageCode(), code);
    // Sets a plain C locale again, so the row's variables do not affect other slots.
    qputenv("LANGUAGE", "");
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LC_MESSAGES");
}

void TestTranslation::germanCatalogue()
{
    // On failure, the folder that was searched is printed.
    QVERIFY2(QFile::exists(TranslationFolder() + "/de/LC_MESSAGES/default.mo"),
             qPrintable(TranslationFolder()));
    AddDomainForResourceStrings("units");
    UseLanguage("de");
    QCOMPARE(Format(_("Cannot open file \"%s\". %s"), "/x.ini", "Permission denied"),
             QString::fromUtf8("Die Datei „/x.ini“ kann nicht geöffnet werden. Permission denied"));
    QCOMPARE(_("A text no catalogue has"), "A text no catalogue has");
    QCOMPARE(ResourceText("Version"), "Version");
    QCOMPARE(ResourceText("Error"), "Fehler");
    QCOMPARE(ResourceText("Not translated either"), "Not translated either");
    // An empty string comes back, whereas gettext alone would return the catalogue header for an
    // empty message.
    QCOMPARE(_(""), "");
    // Switching the language also loads Qt's own translations, for example the texts of the
    // standard buttons.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
    // The buttons of the message dialogs.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Ja");
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&No"), "&Nein");
    QCOMPARE(QLocale().language(), QLocale::German);
    // languageToString always gives English names whatever the default locale; nativeLanguageName
    // gives a language's own name.
    QCOMPARE(QLocale::languageToString(QLocale::French), "French");
    // The default QLocale is now German: "." groups thousands and "," marks decimals.
    QCOMPARE(QLocale().toString(1234.5, 'f', 1), "1.234,5");
    QCOMPARE(QLocale(QLocale::French).nativeLanguageName(), QString::fromUtf8("français"));

    UseLanguage("en");
    QCOMPARE(_("Cannot open file \"%s\". %s"), "Cannot open file \"%s\". %s");
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
    QCOMPARE(QLocale().language(), QLocale::English);
    QCOMPARE(QLocale().toString(1234.5, 'f', 1), "1,234.5");
}

void TestTranslation::localeFollowsTheLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QLocale::Language>("language");
    QTest::newRow("German") << "de" << QLocale::German;
    QTest::newRow("letter case of the code does not matter") << "FR" << QLocale::French;
    // An empty or unknown code leaves the default locale at the system's language.
    QTest::newRow("no language chosen: the system's locale") << "" << QLocale::system().language();
    QTest::newRow("an unknown code: the system's locale") << "qq" << QLocale::system().language();
}

void TestTranslation::localeFollowsTheLanguage()
{
    QFETCH(QString, code);
    QFETCH(QLocale::Language, language);
    UseLanguage(code);
    QCOMPARE(QLocale().language(), language);
    // Switches back to English so that each row starts from the same state.
    UseLanguage("en");
}

VANTEREL_TEST_MAIN(TestTranslation)
#include "TestTranslation.moc"
