#include "IniFile.h"
#include "PelmoraMain.h"
#include "PoEntryList.h"
#include "ProgramFolders.h"
#include "ScriptedDialogs.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "WindowTest.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>

namespace
{

const QByteArray Catalogue("#. CustomMessages:Welcome\n#: Setup.iss:3\nmsgid \"Welcome\"\n"
                           "msgstr \"Bienvenue à bord\"\n\n"
                           "#. CustomMessages:Bye\n#: Setup.iss:2\nmsgid \"Bye\"\n"
                           "msgstr \"Au revoir\"\n");

void Click(const TfrmMain &window, const char *button)
{
    Control<QPushButton>(&window, button)->click();
}

void ChooseItem(const TfrmMain &window, const char *comboName, const QString &item)
{
    auto *box = Control<QComboBox>(&window, comboName);
    const int index = box->findText(item);
    QVERIFY(index >= 0);
    box->setCurrentIndex(index);
    emit box->activated(index);
}

} // namespace

class TestPelmoraMain : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir FDir;
    QString FSettingsFile;
    std::unique_ptr<TScriptedDialogs> FDialogs;

    QString Path(const QString &name) const { return FDir.filePath(name); }

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName("Pelmora");
        SetSuiteFolder("Vanterel/");
        FSettingsFile = SettingsFileName(InitProgramFolders(true).AppPath);
        QVERIFY(QDir::setCurrent(FDir.path()));
        WriteTestFile(Path("po/fr/setup.po"), Catalogue);
        WriteTestFile(Path("po/de/setup.po"), Catalogue);
        WriteTestFile(Path("po/lang/setup.po"), Catalogue);
    }

    void init()
    {
        QFile::remove(FSettingsFile);
        FDialogs = std::make_unique<TScriptedDialogs>();
    }

    void cleanup() { FDialogs.reset(); }

    void firstStartWithoutSettingsOrParameters()
    {
        TfrmMain window({});
        ShowWindow(window);
        QCOMPARE(window.PoFile, QString());
        QCOMPARE(window.LangId, QString());
        QCOMPARE(window.OutName, ".txt");
        QCOMPARE(Control<QLineEdit>(&window, "edOutName")->text(), ".txt");
        QCOMPARE(window.size(), QSize(511, 196));
        QVERIFY(FDialogs->Messages.isEmpty());
        QVERIFY(window.windowTitle().startsWith("Pelmora (Version "));
    }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("parameters");
        QTest::addColumn<QString>("poFile");
        QTest::addColumn<QString>("langId");
        QTest::addColumn<QString>("outName");

        QTest::newRow("a po file in a two-letter folder gives prefix and output name")
            << QStringList{"po/fr/setup.po"} << u"po/fr/setup.po"_qs << u"fr"_qs << u"setup.txt"_qs;
        QTest::newRow("a prefix option wins over the folder")
            << QStringList{"-p:nl", "po/de/setup.po"} << u"po/de/setup.po"_qs << u"nl"_qs
            << u"setup.txt"_qs;
        QTest::newRow("a prefix option counts when the folder is no language")
            << QStringList{"-p:nl", "po/lang/setup.po"} << u"po/lang/setup.po"_qs << u"nl"_qs
            << u"setup.txt"_qs;
        QTest::newRow("an empty option name is the prefix")
            << QStringList{"po/lang/setup.po", "-:es"} << u"po/lang/setup.po"_qs << u"es"_qs
            << u"setup.txt"_qs;
        QTest::newRow("the output option in capitals")
            << QStringList{"-OUT:custom.txt", "po/fr/setup.po"} << u"po/fr/setup.po"_qs << u"fr"_qs
            << u"custom.txt"_qs;
        QTest::newRow("an option without colon or with another name changes nothing")
            << QStringList{"-out", "-other:x.txt", "po/fr/setup.po"} << u"po/fr/setup.po"_qs
            << u"fr"_qs << u"setup.txt"_qs;
        QTest::newRow("a later po file replaces an earlier one")
            << QStringList{"po/de/setup.po", "po/fr/setup.po"} << u"po/fr/setup.po"_qs << u"fr"_qs
            << u"setup.txt"_qs;
    }

    void commandLine()
    {
        QFETCH(QStringList, parameters);
        QFETCH(QString, poFile);
        QFETCH(QString, langId);
        QFETCH(QString, outName);
        TfrmMain window(parameters);
        ShowWindow(window);
        QCOMPARE(window.PoFile, Path(poFile));
        QCOMPARE(window.LangId, langId);
        QCOMPARE(window.OutName, outName);
        QCOMPARE(Control<QComboBox>(&window, "edPoFile")->currentText(), Path(poFile));
        QCOMPARE(Control<QComboBox>(&window, "edLanguage")->currentText(), langId);
        QCOMPARE(window.PoList->TotalEntries(), 2);
        QVERIFY(FDialogs->Messages.isEmpty());
    }

    void settingsAreRestoredAndWrittenBack()
    {
        TMemIniFile settings(FSettingsFile);
        settings.WriteInteger("Config", "Top", 40);
        settings.WriteInteger("Config", "Left", 30);
        settings.WriteString("Config", "LastFile", Path("po/lang/setup.po"));
        settings.WriteString("Config", "LastLanguage", "pt");
        settings.WriteString("PoFiles", "History0", Path("po/de/setup.po"));
        settings.WriteString("Languages", "History0", "de");
        settings.WriteString("Languages", "History1", "fr");
        settings.UpdateFile();
        {
            TfrmMain window({});
            ShowWindow(window);
            QCOMPARE(window.pos(), QPoint(30, 40));
            QCOMPARE(window.PoFile, Path("po/lang/setup.po"));
            QCOMPARE(window.LangId, "pt");
            auto *edPoFile = Control<QComboBox>(&window, "edPoFile");
            QCOMPARE(ComboItems(edPoFile),
                     QStringList({Path("po/lang/setup.po"), Path("po/de/setup.po")}));
            QCOMPARE(ComboItems(Control<QComboBox>(&window, "edLanguage")),
                     QStringList({"pt", "de", "fr"}));
            QCOMPARE(window.PoList->TotalEntries(), 2);
            window.move(50, 60);
            window.close();
        }
        TMemIniFile stored(FSettingsFile);
        QCOMPARE(stored.ReadInteger("Config", "Left", 0), 50);
        QCOMPARE(stored.ReadInteger("Config", "Top", 0), 60);
        QCOMPARE(stored.ReadString("Config", "LastFile", ""), Path("po/lang/setup.po"));
        QCOMPARE(stored.ReadString("Config", "LastLanguage", ""), "pt");
        QVERIFY(stored.ValueExists("Config", "Codepage"));
        QCOMPARE(stored.ReadString("Languages", "History2", ""), "fr");
        QCOMPARE(stored.ReadString("PoFiles", "History1", ""), Path("po/de/setup.po"));
    }

    void defaultPrefixFromTheLastFilesFolder_data()
    {
        QTest::addColumn<QString>("lastFile");
        QTest::addColumn<QString>("langId");
        QTest::newRow("a folder named translations gives de")
            << Path("translations/setup.po") << u"de"_qs;
        QTest::newRow("a two-letter folder gives its name") << Path("po/fr/setup.po") << u"fr"_qs;
    }

    void defaultPrefixFromTheLastFilesFolder()
    {
        QFETCH(QString, lastFile);
        QFETCH(QString, langId);
        TMemIniFile settings(FSettingsFile);
        settings.WriteString("Config", "LastFile", lastFile);
        settings.UpdateFile();
        TfrmMain window({});
        QCOMPARE(window.LangId, langId);
    }

    void missingLastFileIsClearedWithoutDialog()
    {
        TMemIniFile settings(FSettingsFile);
        settings.WriteString("Config", "LastFile", Path("gone/setup.po"));
        settings.UpdateFile();
        TfrmMain window({});
        ShowWindow(window);
        QCOMPARE(Control<QComboBox>(&window, "edPoFile")->currentText(), QString());
        QCOMPARE(ComboItems(Control<QComboBox>(&window, "edPoFile")),
                 QStringList{Path("gone/setup.po")});
        QVERIFY(FDialogs->Messages.isEmpty());
    }

    void choosingALanguageSwitchesToItsFile()
    {
        TMemIniFile settings(FSettingsFile);
        settings.WriteString("Languages", "History0", "de");
        settings.UpdateFile();
        TfrmMain window({"po/fr/setup.po"});
        ShowWindow(window);
        QCOMPARE(window.LangId, "fr");
        ChooseItem(window, "edLanguage", "de");
        QCOMPARE(window.PoFile, Path("po/de/setup.po"));
        QCOMPARE(window.LangId, "de");
        QCOMPARE(Control<QComboBox>(&window, "edPoFile")->currentText(), Path("po/de/setup.po"));
    }

    void aLanguageInsideAWordIsNotReplaced()
    {
        WriteTestFile(Path("fred/fr/setup_fr.po"), Catalogue);
        TMemIniFile settings(FSettingsFile);
        settings.WriteString("Languages", "History0", "de");
        settings.UpdateFile();
        TfrmMain window({"fred/fr/setup_fr.po"});
        ChooseItem(window, "edLanguage", "de");
        QCOMPARE(window.PoFile, Path("fred/de/setup_de.po"));
    }

    void closingTheLanguageListWithoutSelectionChangesNothing()
    {
        TMemIniFile settings(FSettingsFile);
        settings.WriteString("Languages", "History0", "de");
        settings.UpdateFile();
        TfrmMain window({"po/fr/setup.po"});
        ShowWindow(window);
        auto *edLanguage = Control<QComboBox>(&window, "edLanguage");
        edLanguage->setEditText("it");
        edLanguage->showPopup();
        edLanguage->hidePopup();
        QCOMPARE(window.PoFile, Path("po/fr/setup.po"));
        QCOMPARE(window.LangId, "fr");
    }

    void choosingAPoFileFromTheHistoryTakesItWithoutLoading()
    {
        TMemIniFile settings(FSettingsFile);
        settings.WriteString("PoFiles", "History0", Path("gone/setup.po"));
        settings.UpdateFile();
        TfrmMain window({"po/fr/setup.po"});
        ShowWindow(window);
        ChooseItem(window, "edPoFile", Path("gone/setup.po"));
        QCOMPARE(window.PoFile, Path("gone/setup.po"));
        QVERIFY(FDialogs->Messages.isEmpty());
    }

    void openDialogChoosesAndLoadsAFile()
    {
        TfrmMain window({"po/lang/setup.po"});
        ShowWindow(window);
        FDialogs->QueueFileName(Path("po/de/setup.po"));
        Click(window, "bbPoFile");
        QCOMPARE(FDialogs->FileRequests.size(), 1);
        QCOMPARE(FDialogs->FileRequests[0].Title, "Select po file with translation");
        QCOMPARE(FDialogs->FileRequests[0].Folder, Path("po/lang"));
        QCOMPARE(FDialogs->FileRequests[0].Filter, "po files|*.po|all|*.*");
        QCOMPARE(window.PoFile, Path("po/de/setup.po"));
        QCOMPARE(Control<QComboBox>(&window, "edLanguage")->currentText(), "de");
        QCOMPARE(ComboItems(Control<QComboBox>(&window, "edPoFile")).first(),
                 Path("po/de/setup.po"));

        Click(window, "bbPoFile"); // cancelled
        QCOMPARE(window.PoFile, Path("po/de/setup.po"));
    }

    void convertWritesTheOutputAndReportsIt()
    {
        TfrmMain window({"po/fr/setup.po", "-codepage:windows-1252"});
        ShowWindow(window);
        Control<QComboBox>(&window, "edLanguage")->setEditText(" fr ");
        Click(window, "bbConvert");
        QCOMPARE(ReadTestFile(Path("po/fr/setup.txt")),
                 QByteArray("fr.Bye=Au revoir\r\nfr.Welcome=Bienvenue \xe0 bord\r\n"));
        QCOMPARE(Control<QStatusBar>(&window, "StatusBar")->currentMessage(),
                 QString("2 strings written to \"%1\"").arg(Path("po/fr/setup.txt")));
        QVERIFY(FDialogs->Messages.isEmpty());

        Click(window, "bbCopyName");
        QCOMPARE(window.OutName, "setup.txt");
    }

    void aTypedPathIsTheOneConverted()
    {
        TfrmMain window({"po/fr/setup.po"});
        ShowWindow(window);
        WriteTestFile(Path("po/typed/other.po"), Catalogue);
        Control<QComboBox>(&window, "edPoFile")->setEditText(Path("po/typed/other.po"));
        Control<QComboBox>(&window, "edLanguage")->setEditText("it");
        QFile::remove(Path("po/fr/setup.txt"));
        Click(window, "bbConvert");
        QCOMPARE(window.PoFile, Path("po/typed/other.po"));
        // No output name was typed: it follows the file.
        QCOMPARE(Control<QLineEdit>(&window, "edOutName")->text(), "other.txt");
        QVERIFY(ReadTestFile(Path("po/typed/other.txt")).startsWith("it.Bye="));
        QVERIFY(!QFile::exists(Path("po/fr/setup.txt")));
        auto *status = Control<QStatusBar>(&window, "StatusBar");
        QCOMPARE(status->toolTip(), status->currentMessage());
    }

    void aTypedOutputNameStaysWhenAnotherFileIsChosen()
    {
        TfrmMain window({"po/lang/setup.po"});
        ShowWindow(window);
        auto *outName = Control<QLineEdit>(&window, "edOutName");
        outName->clear();
        QTest::keyClicks(outName, "Mine");
        FDialogs->QueueFileName(Path("po/de/setup.po"));
        Click(window, "bbPoFile");
        QCOMPARE(outName->text(), "Mine");
        Click(window, "bbConvert");
        QVERIFY(QFile::exists(Path("po/de/Mine.txt")));
    }

    void withoutAPoFileNothingIsConverted()
    {
        TfrmMain window({});
        ShowWindow(window);
        Click(window, "bbConvert");
        QCOMPARE(FDialogs->MessageTexts(), QStringList{"Choose a po file first"});
        QCOMPARE(Control<QStatusBar>(&window, "StatusBar")->currentMessage(), QString());
    }

    void lostCharactersAreWarnedAboutAndTheChoiceIsRemembered()
    {
        WriteTestFile(Path("po/ru/setup.po"),
                      QStringLiteral(u"#. CustomMessages:Title\n#: Setup.iss:3\nmsgid \"Setup\"\n"
                                     u"msgstr \"Установка\"\n")
                          .toUtf8());
        {
            TfrmMain window({"po/ru/setup.po"});
            ShowWindow(window);
            ChooseItem(window, "edCodePage", "windows-1252");
            Click(window, "bbConvert");
            QCOMPARE(FDialogs->Messages.size(), 1);
            QCOMPARE(FDialogs->Messages[0].Kind, dkWarning);
            QVERIFY2(FDialogs->Messages[0].Text.startsWith(
                         "1 message holds characters that the code page windows-1252 cannot "
                         "hold; they were written as \"?\":\nTitle\n"),
                     qPrintable(FDialogs->Messages[0].Text));
            QCOMPARE(ReadTestFile(Path("po/ru/setup.txt")), QByteArray("ru.Title=?????????\r\n"));
            ChooseItem(window, "edCodePage", "windows-1251");
            window.close();
        }
        QCOMPARE(TMemIniFile(FSettingsFile).ReadString("Config", "Codepage", ""), "windows-1251");
        TfrmMain window({});
        QCOMPARE(Control<QComboBox>(&window, "edCodePage")->currentText(), "windows-1251");
        // Wide enough for the prefixes "english" and "german".
        auto *language = Control<QComboBox>(&window, "edLanguage");
        QVERIFY(language->fontMetrics().horizontalAdvance("english") <
                language->minimumSizeHint().width() - 20);
    }

    void codePageSettingAndOption()
    {
        TMemIniFile settings(FSettingsFile);
        settings.WriteString("Config", "Codepage", "utf-8");
        settings.UpdateFile();
        {
            TfrmMain window({"po/de/setup.po"});
            ShowWindow(window);
            Click(window, "bbConvert");
            QVERIFY(ReadTestFile(Path("po/de/setup.txt"))
                        .startsWith("\xef\xbb\xbf"
                                    "de.Bye="));
        }
        TfrmMain window({"po/de/setup.po", "-c:no-such-code-page"});
        ShowWindow(window);
        const QString status = Control<QStatusBar>(&window, "StatusBar")->currentMessage();
        Click(window, "bbConvert");
        QCOMPARE(FDialogs->MessageTexts(), QStringList{"Unknown code page: \"no-such-code-page\""});
        QCOMPARE(FDialogs->Messages[0].Kind, dkError);
        QCOMPARE(Control<QStatusBar>(&window, "StatusBar")->currentMessage(), status);
        window.close();
        QCOMPARE(TMemIniFile(FSettingsFile).ReadString("Config", "Codepage", ""), "utf-8");
    }

    void failedLoadWritesNothing_data()
    {
        QTest::addColumn<QByteArray>("po");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("kind");
        QTest::newRow("a syntax error")
            << Catalogue + "\nmsgfoo \"x\"\nmsgid \"y\"\nmsgstr \"z\"\n"
            << u"Error in line 11 of po file! Illegal line: msgfoo \"x\""_qs << int(dkError);
        QTest::newRow("a duplicate msgid")
            << Catalogue + "\n" + Catalogue
            << u"This list of translations cannot handle MsgId duplicates. Please remove the "
               "duplicate of \"Welcome\"."_qs
            << int(dkError);
        QTest::newRow("a missing file")
            << QByteArray() << u"File not found: %1"_qs << int(dkInformation);
    }

    void failedLoadWritesNothing()
    {
        QFETCH(QByteArray, po);
        QFETCH(QString, message);
        QFETCH(int, kind);
        const QString poFile = Path("broken/xx/setup.po");
        WriteTestFile(poFile, Catalogue);
        TfrmMain window({poFile});
        ShowWindow(window);
        WriteTestFile(Path("broken/xx/setup.txt"), "previous output");
        WriteTestFile(Path("broken/xx/setup.~txt"), "previous backup");
        if (po.isEmpty())
            QFile::remove(poFile);
        else
            WriteTestFile(poFile, po);
        Click(window, "bbConvert");
        QCOMPARE(FDialogs->MessageTexts(), QStringList{QString(message).replace("%1", poFile)});
        QCOMPARE(int(FDialogs->Messages[0].Kind), kind);
        QCOMPARE(ReadTestFile(Path("broken/xx/setup.txt")), QByteArray("previous output"));
        QCOMPARE(ReadTestFile(Path("broken/xx/setup.~txt")), QByteArray("previous backup"));
        QCOMPARE(Control<QStatusBar>(&window, "StatusBar")->currentMessage(), QString());
    }

    void helpAboutAndExit()
    {
        TfrmMain window({});
        ShowWindow(window);
        Click(window, "btnHelp");
        QCOMPARE(FDialogs->HelpTargets.size(), 1);
        QVERIFY(FDialogs->HelpTargets[0].endsWith("tools.html#isstrans"));
        Click(window, "bbInfo");
        QCOMPARE(FDialogs->Messages.size(), 1);
        QVERIFY(FDialogs->Messages[0].Text.startsWith(window.ProgVersName + " - "));
        Click(window, "bbExit");
        QVERIFY(!window.isVisible());
        QCOMPARE(FDialogs->CloseHelpCalls, 1);
        QVERIFY(QFile::exists(FSettingsFile));
    }
};

VANTEREL_GUI_TEST_MAIN(TestPelmoraMain)
#include "TestPelmoraMain.moc"
