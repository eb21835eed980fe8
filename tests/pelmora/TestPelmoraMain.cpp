/*
 * Drives the main window TfrmMain through its controls, found by object name. It checks how
 * parameters, the settings file and user actions choose the po file, language prefix, output name
 * and code page, and what a conversion writes and reports. A TScriptedDialogs, created anew in
 * init, records messages, file requests, reports and help calls, and hands back queued file names
 * and answers. initTestCase makes a temporary folder the current one and writes one catalogue into
 * three folders. init deletes the settings file, so each test starts without settings unless it
 * writes some before it builds the window.
 */
#include "ElidingStatusBar.h"
#include "IniFile.h"
#include "PelmoraMain.h"
#include "PoEntryList.h"
#include "ProgramFolders.h"
#include "ScriptedDialogs.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "WindowTest.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>

namespace
{

// Bye's reference (2) is lower than Welcome's (3), so every output lists Bye first. The "à" checks
// how the code page is applied.
const QByteArray Catalogue("#. CustomMessages:Welcome\n#: Setup.iss:3\nmsgid \"Welcome\"\n"
                           "msgstr \"Bienvenue à bord\"\n\n"
                           "#. CustomMessages:Bye\n#: Setup.iss:2\nmsgid \"Bye\"\n"
                           "msgstr \"Au revoir\"\n");

void Click(const TfrmMain &window, const char *button)
{
    Control<QPushButton>(&window, button)->click();
}

// Chooses the item the way a user choosing from the list would, so the window reacts to it. If the
// text is missing, QVERIFY records the failure and returns from this helper without choosing.
void ChooseItem(const TfrmMain &window, const char *comboName, const QString &item)
{
    auto *box = Control<QComboBox>(&window, comboName);
    const int index = box->findText(item);
    QVERIFY(index >= 0);
    ChooseFromList(box, index);
}

} // namespace

class TestPelmoraMain : public QObject
{
    Q_OBJECT

private:
    // The current folder for the whole run, so relative paths given to the window resolve inside
    // it.
    QTemporaryDir FDir;
    QString FSettingsFile;
    // Recreated in init and reset in cleanup, so recorded dialogs never carry over from one test
    // to the next.
    std::unique_ptr<TScriptedDialogs> FDialogs;

    QString Path(const QString &name) const { return FDir.filePath(name); }

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName("Pelmora");
        SetSuiteFolder("Vanterel/");
        // Every test reads and writes this settings file, and init deletes it before each one.
        FSettingsFile = SettingsFileName(InitProgramFolders(true).AppPath);
        // Relative po paths now resolve here, and the window is expected to turn them into the
        // absolute form Path gives.
        QVERIFY(QDir::setCurrent(FDir.path()));
        // fr and de are two-letter folders that name a language, while lang is not.
        WriteTestFile(Path("po/fr/setup.po"), Catalogue);
        WriteTestFile(Path("po/de/setup.po"), Catalogue);
        WriteTestFile(Path("po/lang/setup.po"), Catalogue);
    }

    void init()
    {
        // Without the file, each test sees a first start; tests that need settings write them
        // before they construct the window.
        QFile::remove(FSettingsFile);
        FDialogs = std::make_unique<TScriptedDialogs>();
    }

    void cleanup() { FDialogs.reset(); }

    void firstStartWithoutSettingsOrParameters()
    {
        // With no parameters and no settings, nothing is loaded and the output name ".txt" means
        // the po file's base name with .txt.
        TfrmMain window({});
        ShowWindow(window);
        QCOMPARE(window.PoFile, QString());
        QCOMPARE(window.LangId, QString());
        QCOMPARE(window.OutName, ".txt");
        QCOMPARE(Control<QLineEdit>(&window, "edOutName")->text(), ".txt");
        // The designed size is kept when no settings give another.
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

        // A two-letter folder gives the prefix, and the output name is the po file's base name
        // with .txt.
        QTest::newRow("a po file in a two-letter folder gives prefix and output name")
            << QStringList{"po/fr/setup.po"} << u"po/fr/setup.po"_qs << u"fr"_qs << u"setup.txt"_qs;
        // An explicit prefix option beats the folder's language.
        QTest::newRow("a prefix option wins over the folder")
            << QStringList{"-p:nl", "po/de/setup.po"} << u"po/de/setup.po"_qs << u"nl"_qs
            << u"setup.txt"_qs;
        QTest::newRow("a prefix option counts when the folder is no language")
            << QStringList{"-p:nl", "po/lang/setup.po"} << u"po/lang/setup.po"_qs << u"nl"_qs
            << u"setup.txt"_qs;
        // An option with an empty name before the colon also sets the prefix, and it works after
        // the file as well.
        QTest::newRow("an empty option name is the prefix")
            << QStringList{"po/lang/setup.po", "-:es"} << u"po/lang/setup.po"_qs << u"es"_qs
            << u"setup.txt"_qs;
        // Option names are matched without regard to case.
        QTest::newRow("the output option in capitals")
            << QStringList{"-OUT:custom.txt", "po/fr/setup.po"} << u"po/fr/setup.po"_qs << u"fr"_qs
            << u"custom.txt"_qs;
        // "-out" without a colon and an unknown name are both ignored rather than rejected.
        QTest::newRow("an option without colon or with another name changes nothing")
            << QStringList{"-out", "-other:x.txt", "po/fr/setup.po"} << u"po/fr/setup.po"_qs
            << u"fr"_qs << u"setup.txt"_qs;
        // Only the last file among the parameters is kept.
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
        // Two entries show that the file was loaded at start and not just named.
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
        // History0 of a section is the first entry of that box's list.
        settings.WriteString("PoFiles", "History0", Path("po/de/setup.po"));
        settings.WriteString("Languages", "History0", "de");
        settings.WriteString("Languages", "History1", "fr");
        settings.UpdateFile();
        {
            TfrmMain window({});
            ShowWindow(window);
            // The place of the window's inside, below the title bar.
            QCOMPARE(window.geometry().topLeft(), QPoint(30, 40));
            QCOMPARE(window.PoFile, Path("po/lang/setup.po"));
            QCOMPARE(window.LangId, "pt");
            auto *edPoFile = Control<QComboBox>(&window, "edPoFile");
            // The last file heads the list, ahead of the stored history; in the same way, the last
            // language pt comes before de and fr.
            QCOMPARE(ComboItems(edPoFile),
                     QStringList({Path("po/lang/setup.po"), Path("po/de/setup.po")}));
            QCOMPARE(ComboItems(Control<QComboBox>(&window, "edLanguage")),
                     QStringList({"pt", "de", "fr"}));
            QCOMPARE(window.PoList->TotalEntries(), 2);
            // The window is moved before closing so that the stored place must come from the
            // window, not from what was read.
            window.setGeometry(QRect(QPoint(50, 60), window.size()));
            window.close();
        }
        // After closing, the place is the new one, each history has moved down by one (fr is now
        // History2, the de file History1), and Codepage has been written though none was read.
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
        // A folder named translations has no two-letter name, yet it still gives de.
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
        // The window is never shown: the prefix is already settled by construction.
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
        // The missing file is cleared from the box's text but kept in its history, and no dialog
        // reports it.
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
        // Choosing de swaps the language folder fr in the path for de, and the window takes that
        // file and prefix.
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
        ShowWindow(window);
        ChooseItem(window, "edLanguage", "de");
        // The "fr" at the start of "fred" stays, while the folder fr and the fr after the
        // underscore in setup_fr.po both become de.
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
        // Typing "it" and opening and closing the list selects nothing, so the window keeps fr.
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
        // A file chosen from the history is taken even though it no longer exists, and no message
        // appears.
        ChooseItem(window, "edPoFile", Path("gone/setup.po"));
        QCOMPARE(window.PoFile, Path("gone/setup.po"));
        QVERIFY(FDialogs->Messages.isEmpty());
    }

    void openDialogChoosesAndLoadsAFile()
    {
        TfrmMain window({"po/lang/setup.po"});
        ShowWindow(window);
        // The next file request returns this queued name.
        FDialogs->QueueFileName(Path("po/de/setup.po"));
        Click(window, "bbPoFile");
        QCOMPARE(FDialogs->FileRequests.size(), 1);
        QCOMPARE(FDialogs->FileRequests[0].Title, "Select po file with translation");
        // The dialog opens in the current file's folder, with a filter of description|pattern
        // pairs.
        QCOMPARE(FDialogs->FileRequests[0].Folder, Path("po/lang"));
        QCOMPARE(FDialogs->FileRequests[0].Filter, "po files|*.po|all|*.*");
        QCOMPARE(window.PoFile, Path("po/de/setup.po"));
        QCOMPARE(Control<QComboBox>(&window, "edLanguage")->currentText(), "de");
        QCOMPARE(ComboItems(Control<QComboBox>(&window, "edPoFile")).first(),
                 Path("po/de/setup.po"));

        Click(window, "bbPoFile"); // cancelled
        // No name is queued for the second click, so the request brings back no file and the
        // current one stays.
        QCOMPARE(window.PoFile, Path("po/de/setup.po"));
    }

    void convertWritesTheOutputAndReportsIt()
    {
        // The -codepage option chooses windows-1252, and the typed prefix with its blanks is
        // trimmed to fr.
        TfrmMain window({"po/fr/setup.po", "-codepage:windows-1252"});
        ShowWindow(window);
        Control<QComboBox>(&window, "edLanguage")->setEditText(" fr ");
        Click(window, "bbConvert");
        QCOMPARE(ReadTestFile(Path("po/fr/setup.txt")),
                 QByteArray("fr.Bye=Au revoir\r\nfr.Welcome=Bienvenue \xe0 bord\r\n"));
        QCOMPARE(Control<QStatusBar>(&window, "StatusBar")->currentMessage(),
                 QString("2 strings written to \"%1\"").arg(Path("po/fr/setup.txt")));
        QVERIFY(FDialogs->Messages.isEmpty());

        // bbCopyName sets the output name from the po file's name with .txt.
        Click(window, "bbCopyName");
        QCOMPARE(window.OutName, "setup.txt");
    }

    void aTypedPathIsTheOneConverted()
    {
        TfrmMain window({"po/fr/setup.po"});
        ShowWindow(window);
        WriteTestFile(Path("po/typed/other.po"), Catalogue);
        // The typed path is converted though it was never chosen or loaded before, and the output
        // goes beside it rather than beside the earlier file.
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

    void aLongStatusKeepsItsBeginningAndEnd()
    {
        const QString folder = "po/" + QString("a-folder-with-a-long-name/").repeated(4) + "fr";
        // The added entry Later has an empty msgstr, which puts the untranslated suffix at the end
        // of the status.
        WriteTestFile(Path(folder + "/setup.po"),
                      Catalogue + "\n#. CustomMessages:Later\n#: Setup.iss:4\nmsgid \"Later\"\n"
                                  "msgstr \"\"\n");
        // Four long folder names make the message wider than the bar, so the shown text is
        // shortened in the middle and the tooltip keeps the full message.
        TfrmMain window({folder + "/setup.po"});
        ShowWindow(window);
        Click(window, "bbConvert");
        auto *status = Control<TElidingStatusBar>(&window, "StatusBar");
        const QString message = status->currentMessage();
        QVERIFY(message.endsWith("1 untranslated and 0 fuzzy entries left out"));
        const QString shown = status->ShownMessage();
        QVERIFY(shown != message);
        QVERIFY(status->fontMetrics().horizontalAdvance(shown) < status->width());
        QVERIFY(shown.startsWith("2 strings written to"));
        QVERIFY(shown.endsWith("entries left out"));
        QCOMPARE(status->toolTip(), message);
    }

    void aTypedOutputNameStaysWhenAnotherFileIsChosen()
    {
        TfrmMain window({"po/lang/setup.po"});
        ShowWindow(window);
        auto *outName = Control<QLineEdit>(&window, "edOutName");
        // The name is typed key by key, so the window sees it as a user's own name and keeps it
        // when another file is opened.
        outName->clear();
        QTest::keyClicks(outName, "Mine");
        FDialogs->QueueFileName(Path("po/de/setup.po"));
        Click(window, "bbPoFile");
        QCOMPARE(outName->text(), "Mine");
        Click(window, "bbConvert");
        // The typed name gets .txt and lands beside the newly chosen file.
        QVERIFY(QFile::exists(Path("po/de/Mine.txt")));
    }

    void withoutAPoFileNothingIsConverted()
    {
        TfrmMain window({});
        ShowWindow(window);
        Click(window, "bbConvert");
        // The same text goes to a dialog and to the status line.
        QCOMPARE(FDialogs->MessageTexts(), QStringList{"Choose a po file first"});
        QCOMPARE(Control<QStatusBar>(&window, "StatusBar")->currentMessage(),
                 "Choose a po file first");
    }

    void linesThatBreakTheInstallerAreReported_data()
    {
        // An empty value means the Untranslated setting is not written at all.
        QTest::addColumn<QString>("untranslated");
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QString>("status");

        // In the expected lines, \xa0 only marks where the lost character goes; it is turned into
        // "?" before the comparison.
        QTest::newRow("by default the untranslated entry gives no line")
            << "" << QByteArray("it.Hello=Ciao\r\nit.Files=%1 file\xa0\r\n")
            << "2 strings written to \"%1\"; 1 untranslated and 0 fuzzy entries left out";
        QTest::newRow("Untranslated=empty: a line ending with the equals sign")
            << "empty" << QByteArray("it.Hello=Ciao\r\nit.Quit=\r\nit.Files=%1 file\xa0\r\n")
            << "3 strings written to \"%1\"; 1 untranslated and 0 fuzzy entries written empty";
    }

    void linesThatBreakTheInstallerAreReported()
    {
        QFETCH(QString, untranslated);
        QFETCH(QByteArray, lines);
        QFETCH(QString, status);
        // Only rows with a value write the setting before the window is built, so the empty row
        // runs with the default.
        if (!untranslated.isEmpty()) {
            TMemIniFile settings(FSettingsFile);
            settings.WriteString("Config", "Untranslated", untranslated);
            settings.UpdateFile();
        }
        // Hello's translation lacks %1, Quit is untranslated, and the first plural form of Files
        // ends in a character windows-1252 cannot hold.
        WriteTestFile(Path("po/it/setup.po"),
                      "#. CustomMessages:Hello\n#: Setup.iss:1\nmsgid \"Hello %1\"\n"
                      "msgstr \"Ciao\"\n\n"
                      "#. CustomMessages:Quit\n#: Setup.iss:2\nmsgid \"Quit\"\nmsgstr \"\"\n\n"
                      "#. CustomMessages:Files\n#: Setup.iss:3\nmsgid \"%1 file\"\n"
                      "msgid_plural \"%1 files\"\nmsgstr[0] \"%1 file\xe2\x80\x83\"\n"
                      "msgstr[1] \"%1 file\"\n");
        {
            TfrmMain window({"po/it/setup.po", "-codepage:windows-1252"});
            ShowWindow(window);
            Click(window, "bbConvert");
            QCOMPARE(ReadTestFile(Path("po/it/setup.txt")), lines.replace("\xa0", "?"));
            QCOMPARE(Control<QStatusBar>(&window, "StatusBar")->currentMessage(),
                     status.arg(Path("po/it/setup.txt")));
            // One report of the findings beside the lost character, and no other dialog.
            QVERIFY(FDialogs->Messages.isEmpty());
            // The untranslated Quit gives no finding, because filled-in lines are not compared
            // with their source text. The loss line has no column, and the report ends with a hint
            // to choose utf-8.
            QCOMPARE(FDialogs->Reports.size(), 1);
            QCOMPARE(FDialogs->Reports[0].Title,
                     "Lines of setup.po that would break the installer");
            const QString po = Path("po/it/setup.po");
            QCOMPARE(
                FDialogs->Reports[0].Lines,
                QStringList({po + ":3:1: Hello: %1 of the source text is missing",
                             po + ":13: Files: 1 character not in windows-1252",
                             po + ":13:1: Files: only the first of the plural forms is written",
                             "Choose the code page utf-8 to keep every character."}));
            // Closing the window is what writes the settings checked after this block.
            window.close();
        }
        // The setting is kept, and written where it was missing.
        QCOMPARE(TMemIniFile(FSettingsFile).ReadString("Config", "Untranslated", ""),
                 untranslated.isEmpty() ? "omit" : untranslated);
    }

    void lostCharactersAreWarnedAboutAndTheChoiceIsRemembered()
    {
        // Every letter of the translation lies outside windows-1252, so nine letters become nine
        // "?" and a single warning names the entry Title.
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
            // The code page chosen last before closing is the one stored, and a new window starts
            // with it.
            ChooseItem(window, "edCodePage", "windows-1251");
            window.close();
        }
        QCOMPARE(TMemIniFile(FSettingsFile).ReadString("Config", "Codepage", ""), "windows-1251");
        TfrmMain window({});
        QCOMPARE(Control<QComboBox>(&window, "edCodePage")->currentText(), "windows-1251");
        // Wide enough for the prefixes "english" and "german".
        auto *language = Control<QComboBox>(&window, "edLanguage");
        // The language box must be at least 20 pixels wider than the text "english".
        QVERIFY(language->fontMetrics().horizontalAdvance("english") <
                language->minimumSizeHint().width() - 20);
    }

    void codePageSettingAndOption()
    {
        TMemIniFile settings(FSettingsFile);
        settings.WriteString("Config", "Codepage", "utf-8");
        settings.UpdateFile();
        {
            // The stored utf-8 setting applies when there is no option, so the output starts with
            // a byte-order mark.
            TfrmMain window({"po/de/setup.po"});
            ShowWindow(window);
            Click(window, "bbConvert");
            QVERIFY(ReadTestFile(Path("po/de/setup.txt"))
                        .startsWith("\xef\xbb\xbf"
                                    "de.Bye="));
        }
        // The short option -c with an unknown name gives an error dialog and the same status text,
        // and it does not replace the stored setting.
        TfrmMain window({"po/de/setup.po", "-c:no-such-code-page"});
        ShowWindow(window);
        Click(window, "bbConvert");
        QCOMPARE(FDialogs->MessageTexts(), QStringList{"Unknown code page: \"no-such-code-page\""});
        QCOMPARE(FDialogs->Messages[0].Kind, dkError);
        QCOMPARE(Control<QStatusBar>(&window, "StatusBar")->currentMessage(),
                 "Unknown code page: \"no-such-code-page\"");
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
               "duplicate of \"Welcome\". Its msgid lines are 3 and 13."_qs
            << int(dkError);
        // A missing file is reported as information, not as an error.
        QTest::newRow("a missing file")
            << QByteArray() << u"File not found: %1"_qs << int(dkInformation);
    }

    void failedLoadWritesNothing()
    {
        QFETCH(QByteArray, po);
        QFETCH(QString, message);
        QFETCH(int, kind);
        const QString poFile = Path("broken/xx/setup.po");
        // The window first loads a valid catalogue. The file is then broken or removed, so the
        // failure comes from the load that Convert does itself.
        WriteTestFile(poFile, Catalogue);
        TfrmMain window({poFile});
        ShowWindow(window);
        // The earlier output and backup must survive the failed run byte for byte.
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
        QCOMPARE(Control<QStatusBar>(&window, "StatusBar")->currentMessage(),
                 FDialogs->MessageTexts().front());
    }

    void aTypedPathTakesThePrefixOfItsLanguageFolder()
    {
        // The window starts on fr, but the typed path's folder de decides the prefix of the
        // output.
        TfrmMain window({"po/fr/setup.po"});
        ShowWindow(window);
        QFile::remove(Path("po/de/setup.txt"));
        Control<QComboBox>(&window, "edPoFile")->setEditText(Path("po/de/setup.po"));
        Click(window, "bbConvert");
        QCOMPARE(Control<QComboBox>(&window, "edLanguage")->currentText(), "de");
        QCOMPARE(ReadTestFile(Path("po/de/setup.txt")),
                 QByteArray("de.Bye=Au revoir\r\nde.Welcome=Bienvenue \xe0 bord\r\n"));
        QVERIFY(FDialogs->Messages.isEmpty());
    }

    void thePrefixIsCheckedAgainstTheCatalogue_data()
    {
        QTest::addColumn<QString>("poFile");
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("answer"); // to the question, when there is one
        QTest::addColumn<QString>("question");
        QTest::addColumn<QByteArray>("written"); // the first line; empty for nothing written
        QTest::addColumn<QString>("status");
        // A header whose language has a country part, nl_NL.
        const QByteArray dutch = "msgid \"\"\nmsgstr \"Language: nl_NL\\n\"\n\n";
        const QString asked = "The po file \"%1\" holds the language \"%2\", but the prefix "
                              "is \"fr\". Write lines with the prefix \"fr\" all the same?";
        // Without a typed prefix or a header language, and with lang not naming a language, the
        // conversion is refused and the status text is the only message.
        QTest::newRow("an empty prefix and no language anywhere: refused")
            << "po/lang/setup.po" << QByteArray() << "" << int(dbNone) << "" << QByteArray()
            << "No language prefix: type the prefix of the lines, such as "
               "\"de\", into the box \"Language prefix\".";
        // An empty prefix takes the header's language, cut to nl before the underscore.
        QTest::newRow("an empty prefix: the language of the header")
            << "po/lang/setup.po" << dutch << "" << int(dbNone) << ""
            << QByteArray("nl.Bye=Au revoir") << "2 strings written to \"%3\"";
        // A prefix that differs from the header's language brings a question whose default is No;
        // answering Yes writes the lines.
        QTest::newRow("another prefix than the header's language, written when confirmed")
            << "po/lang/setup.po" << dutch << "fr" << int(dbYes) << asked.arg("%1", "nl")
            << QByteArray("fr.Bye=Au revoir") << "2 strings written to \"%3\"";
        // Without a header, the folder's language de is the one compared; answering No writes
        // nothing.
        QTest::newRow("another prefix than the folder's language, not written when declined")
            << "po/de/setup.po" << QByteArray() << "fr" << int(dbNo) << asked.arg("%1", "de")
            << QByteArray() << "Nothing was written.";
        // nl_BE starts with the header's nl, so no question is asked and the whole nl_BE is used
        // as the prefix.
        QTest::newRow("a prefix of the header's language with a country: no question")
            << "po/lang/setup.po" << dutch << "nl_BE" << int(dbNone) << ""
            << QByteArray("nl_BE.Bye=Au revoir") << "2 strings written to \"%3\"";
    }

    void thePrefixIsCheckedAgainstTheCatalogue()
    {
        QFETCH(QString, poFile);
        QFETCH(QByteArray, header);
        QFETCH(QString, prefix);
        QFETCH(int, answer);
        QFETCH(QString, question);
        QFETCH(QByteArray, written);
        QFETCH(QString, status);
        WriteTestFile(Path(poFile), header + Catalogue);
        // The output is expected beside the po file, with the same base name and .txt.
        const QString output = Path(poFile).replace(".po", ".txt");
        QFile::remove(output);
        TfrmMain window({poFile});
        ShowWindow(window);
        Control<QComboBox>(&window, "edLanguage")->setEditText(prefix);
        // An answer is queued only for rows that expect a question.
        if (answer != dbNone)
            FDialogs->QueueAnswer(TDialogButton(answer));
        Click(window, "bbConvert");
        // The catalogue is written back without its header, so later tests that load this file see
        // the plain one.
        WriteTestFile(Path(poFile), Catalogue);

        // Expected messages: none when lines were written without a question, the status text when
        // the conversion was refused, and otherwise the question naming the file.
        QCOMPARE(FDialogs->MessageTexts().join("|"),
                 question.isEmpty() && !written.isEmpty() ? QString()
                 : question.isEmpty()                     ? status
                                                          : question.arg(Path(poFile)));
        if (!question.isEmpty())
            QCOMPARE(FDialogs->Messages[0].DefaultButton, dbNo);
        // Only as many bytes as the expected first line holds are compared.
        QCOMPARE(ReadTestFile(output).left(written.size()), written);
        QCOMPARE(Control<QStatusBar>(&window, "StatusBar")->currentMessage(),
                 QString(status).replace("%3", output));
    }

    void anAbsoluteOutputNameIsUsedAsItStands()
    {
        const QString elsewhere = Path("out/Converted.txt");
        // The folder is made first, because a conversion does not create a missing output folder.
        QDir().mkpath(Path("out"));
        TfrmMain window({"po/fr/setup.po", "-out:" + elsewhere});
        ShowWindow(window);
        Click(window, "bbConvert");
        QVERIFY(ReadTestFile(elsewhere).startsWith("fr.Bye="));
        QCOMPARE(Control<QStatusBar>(&window, "StatusBar")->currentMessage(),
                 QString("2 strings written to \"%1\"").arg(elsewhere));
    }

    void everyActionReplacesTheStatusLine()
    {
        WriteTestFile(Path("po/it/setup.po"), Catalogue);
        TfrmMain window({"po/it/setup.po"});
        ShowWindow(window);
        auto *status = Control<QStatusBar>(&window, "StatusBar");
        Click(window, "bbConvert");
        QVERIFY(status->currentMessage().startsWith("2 strings written"));
        // With the file removed, the second conversion fails to load it, and its message replaces
        // the earlier success together with the tooltip.
        QFile::remove(Path("po/it/setup.po"));
        Click(window, "bbConvert");
        QCOMPARE(status->currentMessage(), "File not found: " + Path("po/it/setup.po"));
        QCOMPARE(status->toolTip(), status->currentMessage());
    }

    // Typed text that equals an entry of a list, ended with Return, is no choice from the list.
    void typedTextIsNoChoiceFromTheList()
    {
        TMemIniFile settings(FSettingsFile);
        settings.WriteString("Languages", "History0", "de");
        settings.WriteString("PoFiles", "History0", Path("po/lang/setup.po"));
        settings.UpdateFile();
        TfrmMain window({"po/fr/setup.po"});
        ShowWindow(window);
        auto *language = Control<QComboBox>(&window, "edLanguage");
        language->clearEditText();
        QTest::keyClicks(language->lineEdit(), "de");
        QTest::keyClick(language->lineEdit(), Qt::Key_Return);
        auto *poFile = Control<QComboBox>(&window, "edPoFile");
        poFile->clearEditText();
        QTest::keyClicks(poFile->lineEdit(), Path("po/lang/setup.po"));
        QTest::keyClick(poFile->lineEdit(), Qt::Key_Return);
        // Pending events are handled so that any reaction to Return happens before the checks.
        QCoreApplication::processEvents();
        QCOMPARE(window.PoFile, Path("po/fr/setup.po"));
        QCOMPARE(window.LangId, "fr");
    }

    void altKeysLeadToTheFields_data()
    {
        QTest::addColumn<char>("key");
        QTest::addColumn<QString>("field");
        QTest::newRow("Alt+R") << 'R' << "edPoFile";
        QTest::newRow("Alt+L") << 'L' << "edLanguage";
        QTest::newRow("Alt+O") << 'O' << "edOutName";
        QTest::newRow("Alt+P") << 'P' << "edCodePage";
    }

    void altKeysLeadToTheFields()
    {
        QFETCH(char, key);
        QFETCH(QString, field);
        TfrmMain window({"po/fr/setup.po"});
        ShowWindow(window);
        // Each Alt key must be taken and move focus to the field it leads to.
        QVERIFY(PressAltKey(window, key));
        QCOMPARE(FocusedControl(), field);
    }

    void altCConverts()
    {
        TfrmMain window({"po/fr/setup.po"});
        ShowWindow(window);
        QVERIFY(PressAltKey(window, 'C'));
        // A mnemonic presses the button as a click does, a moment later.
        QTRY_VERIFY(
            Control<QStatusBar>(&window, "StatusBar")->currentMessage().startsWith("2 strings"));
    }

    void staysUsableWhenResized_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("at the designed size") << QSize(511, 196);
        QTest::newRow("wider and taller") << QSize(900, 400);
        // 10 by 10 is below the window's minimum size, so the window limits the resize to the
        // smallest size it allows.
        QTest::newRow("as small as the window lets itself be") << QSize(10, 10);
    }

    void staysUsableWhenResized()
    {
        QFETCH(QSize, size);
        TfrmMain window({Path("po/fr/setup.po")});
        ShowWindow(window);
        ResizeWindow(window, size);
        const QStringList faults = LayoutFaults(window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));

        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Focus starts in edPoFile, so the tab round starts and ends there.
        Control<QWidget>(&window, "edPoFile")->setFocus();
        // Every control once, the fields before the button that acts on them.
        QStringList round = TabRound(window);
        // The round ends back at edPoFile; moving it to the front gives the order from the first
        // field.
        QCOMPARE(round.takeLast(), "edPoFile");
        round.prepend("edPoFile");
        QStringList sorted = round;
        sorted.sort();
        QCOMPARE(sorted,
                 (QStringList{"bbConvert", "bbCopyName", "bbExit", "bbInfo", "bbPoFile", "btnHelp",
                              "edCodePage", "edLanguage", "edOutName", "edPoFile"}));
        QVERIFY(round.indexOf("edOutName") < round.indexOf("bbConvert"));
    }

    void helpAboutAndExit()
    {
        TfrmMain window({});
        ShowWindow(window);
        Click(window, "btnHelp");
        QCOMPARE(FDialogs->HelpTargets.size(), 1);
        // Help opens a target ending in the tools page's isstrans anchor.
        QVERIFY(FDialogs->HelpTargets[0].endsWith("tools.html#isstrans"));
        Click(window, "bbInfo");
        QCOMPARE(FDialogs->Messages.size(), 1);
        QVERIFY(FDialogs->Messages[0].Text.startsWith(window.ProgVersName + " - "));
        Click(window, "bbExit");
        // Exit hides the window, closes help once and writes the settings file.
        QVERIFY(!window.isVisible());
        QCOMPARE(FDialogs->CloseHelpCalls, 1);
        QVERIFY(QFile::exists(FSettingsFile));
    }
};

// The test class is declared in this source file, so the moc output included after the macro
// supplies its meta-object code.
VANTEREL_GUI_TEST_MAIN(TestPelmoraMain)
#include "TestPelmoraMain.moc"
