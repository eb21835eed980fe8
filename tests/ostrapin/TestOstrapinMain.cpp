/*
 * Drives the main window TfrmMain through Qt Test: each test builds a window from a command-line
 * argument list, shows it, clicks buttons or types into controls found by object name, then checks
 * the window's public fields, its status bar, the files written into a temporary folder and the
 * settings file. The dialogs the window raises are recorded by FDialogs, which init creates afresh
 * before every test and cleanup drops after it; tests queue file names and answers on it
 * beforehand and read its requests, messages, reports and help targets afterwards. initTestCase
 * makes the temporary folder current, so relative names such as "setup.iss" resolve into it. init
 * empties that folder, deletes the settings file and writes the sample script again, so each test
 * starts with no stored settings unless it writes some before building a window.
 */
#include "IniFile.h"
#include "OstrapinMain.h"
#include "ProgramFolders.h"
#include "ScriptedDialogs.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "WindowTest.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>

namespace
{

// Sample script with two en messages and one de message, so the default prefix extracts two
// strings and "de" extracts one; the quote in "It's over" has to be doubled in the Pascal literal.
const QByteArray Script("; Test installer\r\n[CustomMessages]\r\nen.Welcome=Hello\r\n"
                        "en.Bye=It's over\r\nde.Welcome=Hallo\r\n");

} // namespace

class TestOstrapinMain : public QObject
{
    Q_OBJECT

private:
    // The temporary folder, made current for the whole run; scripts, units, templates and
    // catalogues are all written into it.
    QTemporaryDir FDir;
    // Full path of setup.iss in the temporary folder, set again by init; the window reports full
    // paths even when the command line gives only "setup.iss".
    QString FScript;
    // Settings file of the program, deleted before each test and read back with TMemIniFile to see
    // what a closing window stored.
    QString FSettingsFile;
    std::unique_ptr<TScriptedDialogs> FDialogs;

    // Absolute path of a file in the temporary folder, the form in which the window shows and
    // reports file names.
    QString Path(const QString &name) const { return FDir.filePath(name); }

    // Tests call this before they build a window, so the window starts from these settings instead
    // of the defaults.
    void WriteSettings(const QByteArray &text) { WriteTestFile(FSettingsFile, text); }

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName("Ostrapin");
        SetSuiteFolder("Vanterel/");
        // Computed once for the run; every test deletes and re-reads this same file.
        FSettingsFile = SettingsFileName(InitProgramFolders(true).AppPath);
        // A failed check in initTestCase stops the whole test case, so no test runs in some other
        // current folder.
        QVERIFY(QDir::setCurrent(FDir.path()));
    }

    void init()
    {
        // A fresh recorder per test, so request and message counts start at zero.
        FDialogs = std::make_unique<TScriptedDialogs>();
        QFile::remove(FSettingsFile);
        // Removes files left by the previous test, such as units and catalogues, so existence
        // checks see only what this test wrote.
        for (const QString &name : QDir(FDir.path()).entryList(QDir::Files))
            QFile::remove(Path(name));
        FScript = Path("setup.iss");
        // Tests may overwrite the script's text; rewriting it here restores the sample for the
        // next test.
        WriteTestFile(FScript, Script);
    }

    void cleanup() { FDialogs.reset(); }

    // Upper-case "-P:" is accepted as the prefix option, and a script given on the command line
    // means no file dialog is shown.
    void scriptAndShortPrefixOnTheCommandLine()
    {
        TfrmMain window({"setup.iss", "-P:de"});
        ShowWindow(window);

        QCOMPARE(window.IssName, FScript);
        QCOMPARE(window.LangId, "de");
        QCOMPARE(window.PasName, "setup.pas");
        QCOMPARE(Control<QComboBox>(&window, "edIssFile")->currentText(), FScript);
        QCOMPARE(Control<QComboBox>(&window, "edLanguage")->currentText(), "de");
        QCOMPARE(Control<QLineEdit>(&window, "edOutName")->text(), "setup.pas");
        QVERIFY(FDialogs->FileRequests.isEmpty());
    }

    void outOptionNamesTheUnit()
    {
        // Options may come before the script; "Texts" has no extension, so saving adds ".pas" and
        // writes into the script's folder.
        TfrmMain window({"-out:Texts", FScript});
        ShowWindow(window);
        QCOMPARE(Control<QLineEdit>(&window, "edOutName")->text(), "Texts");

        Control<QPushButton>(&window, "bbSave")->click();

        const QString unit = Path("Texts.pas");
        QCOMPARE(window.statusBar()->currentMessage(),
                 QStringLiteral("2 strings written to \"%1\"").arg(unit));
        QCOMPARE(ReadTestFile(unit),
                 QByteArray("unit Texts;\r\n\r\ninterface\r\n\r\nresourcestring\r\n"
                            "  Welcome = 'Hello';\r\n"
                            "  Bye = 'It''s over';\r\n"
                            "\r\nimplementation\r\nend.\r\n"));
    }

    // With no arguments and no settings the window asks for a script only when it is shown, not
    // when it is built: before showing, the prefix is the default "en" and the output name is just
    // ".pas".
    void freshStartAsksForAScript()
    {
        const QString chosen = Path("chosen.iss");
        WriteTestFile(chosen, Script);
        FDialogs->QueueFileName(chosen);
        TfrmMain window({});
        QCOMPARE(window.LangId, "en");
        QCOMPARE(Control<QLineEdit>(&window, "edOutName")->text(), ".pas");

        ShowWindow(window);

        QCOMPARE(FDialogs->FileRequests.size(), 1);
        QCOMPARE(FDialogs->FileRequests[0].Folder, window.UserPath);
        QCOMPARE(FDialogs->FileRequests[0].Title, "Select iss file");
        // The filter lists description and pattern pairs, each separated by "|".
        QCOMPARE(FDialogs->FileRequests[0].Filter, "iss files|*.iss;*.isl|all|*.*");
        QCOMPARE(window.IssName, chosen);
        // No name was typed, so the output name follows the chosen script.
        QCOMPARE(Control<QLineEdit>(&window, "edOutName")->text(), "chosen.pas");
        Control<QPushButton>(&window, "bbSave")->click();
        QVERIFY(QFile::exists(Path("chosen.pas")));
    }

    // An editable QComboBox completes typed text from its items; with "english" in the history,
    // typing "en" must still leave "en".
    void aTypedPrefixIsNotCompletedFromTheList()
    {
        WriteSettings("[Languages]\nHistory0=english\n");
        TfrmMain window({FScript, "-p:de"});
        ShowWindow(window);
        auto *language = Control<QComboBox>(&window, "edLanguage");
        language->lineEdit()->clear();
        QTest::keyClicks(language->lineEdit(), "en");
        QCOMPARE(language->currentText(), "en");
    }

    // Showing asks for a script, but nothing is queued, so no script is set; Clear drops what
    // showing recorded so that only the save's message is compared.
    void withoutAScriptNothingIsExtracted()
    {
        TfrmMain window({});
        ShowWindow(window);
        FDialogs->Clear();
        Control<QPushButton>(&window, "bbSave")->click();
        QCOMPARE(FDialogs->MessageTexts(), QStringList({"Choose a script first"}));
        QVERIFY(QDir(FDir.path()).entryList({"*.pas"}).isEmpty());
    }

    // The save takes the script from the combo's edit text even though no item was chosen, and the
    // output name is derived again from that script.
    void aTypedScriptPathIsTheOneExtracted()
    {
        const QString typed = Path("typed.iss");
        WriteTestFile(typed, "[CustomMessages]\nen.Typed=yes\n");
        TfrmMain window({FScript});
        ShowWindow(window);

        Control<QComboBox>(&window, "edIssFile")->setEditText(typed);
        Control<QPushButton>(&window, "bbSave")->click();

        QCOMPARE(window.IssName, typed);
        QCOMPARE(Control<QLineEdit>(&window, "edOutName")->text(), "typed.pas");
        QVERIFY(ReadTestFile(Path("typed.pas")).contains("  Typed = 'yes';"));
        QVERIFY(!QFile::exists(Path("setup.pas")));
        // The status line is never cut: its tool tip holds the whole text.
        QCOMPARE(window.statusBar()->toolTip(), window.statusBar()->currentMessage());

        // Typed, the output name stays when the script changes; the copy button lets it follow
        // the script again.
        Control<QLineEdit>(&window, "edOutName")->clear();
        QTest::keyClicks(Control<QLineEdit>(&window, "edOutName"), "Mine");
        Control<QComboBox>(&window, "edIssFile")->setEditText(FScript);
        Control<QPushButton>(&window, "bbSave")->click();
        QVERIFY(QFile::exists(Path("Mine.pas")));
        Control<QPushButton>(&window, "bbCopyName")->click();
        QCOMPARE(Control<QLineEdit>(&window, "edOutName")->text(), "setup.pas");
    }

    // A script that does not exist still prompts the file dialog, opened in that script's folder;
    // with nothing queued it is cancelled and the given name and its derived output name stay.
    void cancellingTheFirstDialogChangesNothing()
    {
        TfrmMain window({"-p:de", Path("missing.iss")});
        ShowWindow(window);
        QCOMPARE(FDialogs->FileRequests.size(), 1);
        QCOMPARE(FDialogs->FileRequests[0].Folder, FDir.path());
        QCOMPARE(window.IssName, Path("missing.iss"));
        QCOMPARE(Control<QLineEdit>(&window, "edOutName")->text(), "missing.pas");
    }

    // The bbIssFile button picks a script through the file dialog; the output name follows it
    // until the user types into that field.
    void anotherScriptKeepsOnlyATypedOutputName()
    {
        const QString other = Path("other.iss");
        WriteTestFile(other, Script);
        TfrmMain window({FScript});
        ShowWindow(window);
        FDialogs->QueueFileName(other);
        Control<QPushButton>(&window, "bbIssFile")->click();
        QCOMPARE(window.IssName, other);
        QCOMPARE(Control<QLineEdit>(&window, "edOutName")->text(), "other.pas");

        QTest::keyClicks(Control<QLineEdit>(&window, "edOutName"), "x");
        FDialogs->QueueFileName(FScript);
        Control<QPushButton>(&window, "bbIssFile")->click();
        // Typing "x" after "other.pas" gives "other.pasx", which now counts as typed and stays
        // when the script changes.
        QCOMPARE(Control<QLineEdit>(&window, "edOutName")->text(), "other.pasx");
        FDialogs->QueueFileName(other);
        Control<QPushButton>(&window, "bbIssFile")->click();
        // The history puts the most recently chosen script first and holds each script once:
        // choosing other again moves it in front of setup.iss.
        QCOMPARE(ComboItems(Control<QComboBox>(&window, "edIssFile")),
                 QStringList({other, FScript}));
    }

    void choosingFromTheListsSelects()
    {
        const QString other = Path("other.iss");
        // History entries are stored as full paths in numbered keys; entry 1 of each list is what
        // the test then chooses.
        WriteSettings("[IssFiles]\nHistory0=" + FScript.toUtf8() + "\nHistory1=" + other.toUtf8() +
                      "\n[Languages]\nHistory0=en\nHistory1=de\n");
        TfrmMain window({FScript});
        ShowWindow(window);
        auto *issFiles = Control<QComboBox>(&window, "edIssFile");
        auto *languages = Control<QComboBox>(&window, "edLanguage");

        ChooseFromList(issFiles, 1);
        ChooseFromList(languages, 1);

        QCOMPARE(window.IssName, other);
        QCOMPARE(issFiles->currentText(), other);
        QCOMPARE(window.LangId, "de");
    }

    // Closing must rewrite its own keys yet keep the others: Codepage in [Config] and all of
    // [Other] survive, while [IssFiles] is renumbered from History0, dropping the lone History7
    // key.
    void closingStoresWhatTheNextStartShows()
    {
        WriteSettings("[Config]\nCodepage=utf-8\n[IssFiles]\nHistory7=/old/stale.iss\n"
                      "[Other]\nKept=yes\n");
        {
            TfrmMain window({FScript, "-prefix:de"});
            ShowWindow(window);
            window.move(40, 30);
            // A prefix that is typed but never used is not stored.
            Control<QComboBox>(&window, "edLanguage")->setEditText("fr");
            window.close();
            // Closing the window calls the close-help hook exactly once.
            QCOMPARE(FDialogs->CloseHelpCalls, 1);
        }
        const TMemIniFile settings(FSettingsFile);
        QCOMPARE(settings.ReadString("Config", "LastFile", ""), FScript);
        QCOMPARE(settings.ReadString("Config", "LastLanguage", ""), "de");
        QCOMPARE(settings.ReadString("Config", "Codepage", ""), "utf-8");
        QCOMPARE(settings.ReadString("Other", "Kept", ""), "yes");
        QCOMPARE(settings.ReadSection("IssFiles"), QStringList({"History0", "History1"}));
        QCOMPARE(settings.ReadString("Languages", "History0", ""), "de");

        // A start with no arguments takes the last script and prefix from the settings and asks
        // for no file.
        TfrmMain window({});
        ShowWindow(window);
        QVERIFY(FDialogs->FileRequests.isEmpty());
        QCOMPARE(window.IssName, FScript);
        QCOMPARE(window.LangId, "de");
        QCOMPARE(window.CodePage, "utf-8");
        QCOMPARE(window.pos(), QPoint(40, 30));
        QCOMPARE(Control<QComboBox>(&window, "edIssFile")->currentText(), FScript);
    }

    // A prefix typed and then used for a save is stored; de has only Welcome, so one string is
    // written, with the singular "string".
    void theUsedPrefixIsStored()
    {
        {
            TfrmMain window({FScript});
            ShowWindow(window);
            Control<QComboBox>(&window, "edLanguage")->setEditText("de");
            Control<QPushButton>(&window, "bbSave")->click();
            QCOMPARE(window.statusBar()->currentMessage(),
                     QStringLiteral("1 string written to \"%1\"").arg(Path("setup.pas")));
            window.close();
        }
        QCOMPARE(TMemIniFile(FSettingsFile).ReadString("Config", "LastLanguage", ""), "de");
    }

    void theCodePageSettingWritesTheUnit()
    {
        // With the utf-8 code page the unit begins with the UTF-8 byte order mark EF BB BF.
        WriteSettings("[Config]\nCodepage=utf-8\n");
        TfrmMain window({FScript});
        ShowWindow(window);
        QCOMPARE(Control<QComboBox>(&window, "edCodePage")->currentText(), "utf-8");
        Control<QPushButton>(&window, "bbSave")->click();
        QVERIFY(ReadTestFile(Path("setup.pas"))
                    .startsWith("\xEF\xBB\xBF"
                                "unit setup;"));
    }

    void lostCharactersAreWarnedAboutAndTheCodePageIsRemembered()
    {
        // Three ru messages, two of them in Cyrillic, which windows-1252 cannot encode; the plain
        // one fits.
        WriteTestFile(FScript, QStringLiteral(u"[CustomMessages]\nru.Title=Установка\n"
                                              u"ru.Plain=ok\nru.Bye=До свидания\n")
                                   .toUtf8());
        {
            TfrmMain window({FScript, "-p:ru"});
            ShowWindow(window);
            auto *codePage = Control<QComboBox>(&window, "edCodePage");
            codePage->setCurrentText("windows-1252");
            // setCurrentText does not emit activated, which a user's choice would, so the test
            // emits it itself.
            emit codePage->activated(codePage->currentIndex());
            Control<QPushButton>(&window, "bbSave")->click();

            QCOMPARE(FDialogs->Messages.size(), 1);
            QCOMPARE(FDialogs->Messages[0].Kind, dkWarning);
            // The warning names the failing messages in script order (Title, Bye) and all three
            // strings are still written.
            QCOMPARE(FDialogs->Messages[0].Text,
                     "2 messages hold characters that the code page windows-1252 cannot hold; "
                     "they were written as \"?\":\nTitle, Bye\n\nChoose the code page utf-8 to "
                     "keep every character.");
            QCOMPARE(window.statusBar()->currentMessage(),
                     QStringLiteral("3 strings written to \"%1\"").arg(Path("setup.pas")));

            // Unlike a prefix, a chosen code page is stored on closing even though no save used
            // it.
            codePage->setCurrentText("windows-1251");
            emit codePage->activated(codePage->currentIndex());
            window.close();
        }
        QCOMPARE(TMemIniFile(FSettingsFile).ReadString("Config", "Codepage", ""), "windows-1251");
    }

    void includeFailuresAreShownInStatusAndDialog()
    {
        WriteTestFile(FScript, "[CustomMessages]\nen.A=a\n#include \"gone.iss\"\n");
        TfrmMain window({FScript});
        ShowWindow(window);
        Control<QPushButton>(&window, "bbSave")->click();
        // The error is reported as script path, line number and text, shown both in a dialog and
        // in the status bar, and no unit is written.
        const QString message = FScript + ":3: included file not found: gone.iss";
        QCOMPARE(FDialogs->MessageTexts(), QStringList({message}));
        QCOMPARE(window.statusBar()->currentMessage(), message);
        QVERIFY(!QFile::exists(Path("setup.pas")));
    }

    void checkListsTheFindingsInAReport()
    {
        // Two findings: de.A lacks the %1 that en.A has, and {cm:B} refers to a message that no
        // language defines.
        WriteTestFile(FScript, "[Languages]\nName: en; MessagesFile: compiler:Default.isl\n"
                               "Name: de; MessagesFile: compiler:Default.isl\n"
                               "[CustomMessages]\nen.A=%1\nde.A=a\n[Run]\nX: {cm:B}\n");
        TfrmMain window({FScript});
        ShowWindow(window);
        Control<QPushButton>(&window, "bbCheck")->click();
        QCOMPARE(FDialogs->Reports.size(), 1);
        // The report's title holds only the script's file name, while its lines and the status
        // give the full path.
        QCOMPARE(FDialogs->Reports[0].Title, "Check of setup.iss");
        QCOMPARE(FDialogs->Reports[0].Lines,
                 QStringList({FScript + ":6:6: warning: de.A has no placeholder, but en.A (line 5) "
                                        "has %1",
                              FScript + ":8:8: warning: the custom message \"B\" is defined for "
                                        "no language"}));
        QCOMPARE(window.statusBar()->currentMessage(),
                 QStringLiteral("2 findings in \"%1\"").arg(FScript));

        // A clean script says so instead.
        WriteTestFile(FScript, "[CustomMessages]\nen.A=a\n");
        Control<QPushButton>(&window, "bbCheck")->click();
        // Still one report: a check without findings shows a message instead of another report.
        QCOMPARE(FDialogs->Reports.size(), 1);
        QCOMPARE(FDialogs->MessageTexts(),
                 QStringList({QStringLiteral("No findings in \"%1\".").arg(FScript)}));
    }

    // The stored place is that of the window's inside; the title bar above it must lie wholly
    // in the work area, or the window could not be moved by it.
    void theTitleBarStaysOnTheScreen_data()
    {
        // Offsets from the top left of the primary screen's work area, so the rows hold on any
        // screen layout.
        QTest::addColumn<QPoint>("stored"); // Left, Top
        QTest::addColumn<bool>("moved");
        QTest::newRow("inside the work area: kept") << QPoint(40, 60) << false;
        // Far off to the left and below any screen, so the window must be moved.
        QTest::newRow("outside every screen") << QPoint(-9000, 9000) << true;
        QTest::newRow("the title bar above the top of the screen") << QPoint(40, -20) << true;
        // The test takes the title bar as 30 pixels high, so a top of 10 leaves about half of it
        // above the work area.
        QTest::newRow("half the title bar above the top of the screen") << QPoint(40, 10) << true;
    }

    void theTitleBarStaysOnTheScreen()
    {
        QFETCH(QPoint, stored);
        QFETCH(bool, moved);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        WriteSettings(QStringLiteral("[Config]\nLeft=%1\nTop=%2\n")
                          .arg(stored.x() + area.left())
                          .arg(stored.y() + area.top())
                          .toUtf8());
        TfrmMain window({FScript});
        ShowWindow(window);
        const QPoint inside = window.geometry().topLeft();
        // The 30-pixel strip above the window's inside must lie within the work area; on failure
        // the window's position is printed.
        QVERIFY2(area.contains(QRect(inside - QPoint(0, 30), QSize(window.width(), 30))),
                 qPrintable(QStringLiteral("%1,%2").arg(inside.x()).arg(inside.y())));
        // A stored place is kept exactly when it is already good and changed otherwise.
        QCOMPARE(inside != stored + area.topLeft(), moved);

        // What is stored is what the next start restores.
        window.setGeometry(QRect(area.topLeft() + QPoint(70, 90), window.size()));
        window.close();
        TfrmMain again({FScript});
        QCOMPARE(again.geometry().topLeft(), area.topLeft() + QPoint(70, 90));
    }

    void failuresReplaceTheStatus_data()
    {
        QTest::addColumn<QString>("codePage");
        QTest::addColumn<QString>("outName");
        QTest::addColumn<QString>("message");
        // A relative output name with a folder is taken from the script's folder; %1 is replaced
        // with that folder in the test.
        QTest::newRow("an output folder that does not exist")
            << ""
            << "missing/Texts"
            << "Cannot write \"%1/missing/Texts.pas\":";
        // This column holds a whole command-line option, while for the first row the empty
        // argument adds no option.
        QTest::newRow("an unknown code page") << "-codepage:no-such-page"
                                              << ""
                                              << "Unknown code page: \"no-such-page\"";
    }
    void failuresReplaceTheStatus()
    {
        QFETCH(QString, codePage);
        QFETCH(QString, outName);
        QFETCH(QString, message);
        TfrmMain window({FScript, codePage});
        ShowWindow(window);
        // An earlier message proves that a failure replaces the status text and is not added to
        // it.
        window.statusBar()->showMessage("earlier");
        if (!outName.isEmpty())
            Control<QLineEdit>(&window, "edOutName")->setText(outName);

        Control<QPushButton>(&window, "bbSave")->click();

        QCOMPARE(FDialogs->Messages.size(), 1);
        QCOMPARE(FDialogs->Messages[0].Kind, dkError);
        QVERIFY2(FDialogs->Messages[0].Text.startsWith(message.replace("%1", FDir.path())),
                 qPrintable(FDialogs->Messages[0].Text));
        QCOMPARE(window.statusBar()->currentMessage(), FDialogs->Messages[0].Text);
        // A failed save leaves the window open.
        QVERIFY(window.isVisible());
    }

    void helpAndAbout()
    {
        TfrmMain window({FScript});
        ShowWindow(window);
        Control<QPushButton>(&window, "btnHelp")->click();
        Control<QPushButton>(&window, "bbInfo")->click();

        QCOMPARE(FDialogs->HelpTargets.size(), 1);
        // Help is opened at the program's own anchor on the tools page.
        QVERIFY(FDialogs->HelpTargets[0].endsWith("tools.html#isstrans"));
        QCOMPARE(FDialogs->Messages.size(), 1);
        QCOMPARE(FDialogs->Messages[0].Kind, dkInformation);
        // The about message starts with the program name and version, which also form the window
        // title.
        QVERIFY(FDialogs->Messages[0].Text.startsWith(window.ProgVersName + " - "));
        QVERIFY(!window.ProgVersName.isEmpty());
        QCOMPARE(window.windowTitle(), window.ProgVersName);
        // Qt would append a display name of its own to every caption.
        QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());

        Control<QPushButton>(&window, "bbExit")->click();
        QVERIFY(!window.isVisible());
    }

    void staysUsableWhenResized_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("at the designed size") << QSize(511, 268);
        QTest::newRow("wider") << QSize(900, 268);
        QTest::newRow("taller") << QSize(511, 500);
        // A request below the designed size leaves the window at least 511 by 268, as checked
        // below.
        QTest::newRow("asked to be smaller than designed") << QSize(300, 150);
    }

    void staysUsableWhenResized()
    {
        QFETCH(QSize, size);
        TfrmMain window({FScript});
        ShowWindow(window);
        auto *issFile = Control<QComboBox>(&window, "edIssFile");
        // Measured before resizing, so the width can be compared with the designed one.
        const int designedWidth = issFile->width();
        ResizeWindow(window, size);
        QVERIFY(window.width() >= 511 && window.height() >= 268);
        const QStringList faults = LayoutFaults(window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
        // A wider window shows more of the script's path; the prefix box holds a long prefix.
        QCOMPARE(issFile->width() > designedWidth, window.width() > 511);
        auto *language = Control<QComboBox>(&window, "edLanguage");
        // 30 pixels are left over for the combo's arrow and frame around the text "english".
        QVERIFY(language->fontMetrics().horizontalAdvance("english") < language->width() - 30);

        window.activateWindow();
        // Tab focus moves only in the active window, so the test waits for it before walking the
        // tab order.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        issFile->setFocus();
        // Every control once, from the script down the window to the buttons that act on what
        // was filled in.
        QStringList round = TabRound(window);
        // Starting from edIssFile, the round ends back at it; moving it to the front gives the
        // full tab order.
        QCOMPARE(round.takeLast(), "edIssFile");
        round.prepend("edIssFile");
        QStringList sorted = round;
        sorted.sort();
        // Sorted and compared with all 14 names, this shows that each control is reached exactly
        // once.
        QCOMPARE(sorted, (QStringList{"bbCatalogue", "bbCheck", "bbCopyName", "bbExit", "bbInfo",
                                      "bbIssFile", "bbSave", "bbTemplate", "btnHelp",
                                      "edCodePage", "edIssFile", "edLanguage", "edOutName",
                                      "edSourceLanguage"}));
        QVERIFY(round.indexOf("edSourceLanguage") < round.indexOf("bbTemplate"));
        QVERIFY(round.indexOf("edOutName") < round.indexOf("bbSave"));
        QVERIFY(round.indexOf("edLanguage") < round.indexOf("bbSave"));
    }

    void theSourceLanguageIsTheScriptsEnglishOrFirst_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QString>("source");
        // The sample script has en messages, so en is the source language even though de comes
        // after it.
        QTest::newRow("English among others") << Script << "en";
        QTest::newRow("no English: the first language")
            << QByteArray("[CustomMessages]\nfr.A=a\nde.A=b\n") << "fr";
        // A script without messages still shows en.
        QTest::newRow("no messages") << QByteArray("[Setup]\n") << "en";
    }

    void theSourceLanguageIsTheScriptsEnglishOrFirst()
    {
        QFETCH(QByteArray, script);
        QFETCH(QString, source);
        WriteTestFile(FScript, script);
        TfrmMain window({FScript});
        ShowWindow(window);
        QCOMPARE(Control<QComboBox>(&window, "edSourceLanguage")->currentText(), source);
    }

    // The prefix box names the language of the unit and of a catalogue; the template is made
    // from the source language whatever the prefix box says.
    void theTemplateIsMadeFromTheSourceLanguage()
    {
        // The prefix is de, yet the template holds only the source language's texts, so "Hallo"
        // must not appear.
        TfrmMain window({FScript, "-prefix:de"});
        ShowWindow(window);
        auto *makeTemplate = Control<QPushButton>(&window, "bbTemplate");
        QVERIFY(!makeTemplate->icon().isNull());
        makeTemplate->click();
        QCOMPARE(window.statusBar()->currentMessage(),
                 QStringLiteral("2 strings written to \"%1\"").arg(Path("setup.pot")));
        const QByteArray pot = ReadTestFile(Path("setup.pot"));
        QVERIFY(pot.contains("#. CustomMessages:Bye\n#: setup.iss:4\nmsgid \"It's over\"\n"));
        QVERIFY(!pot.contains("Hallo"));

        QFile::remove(Path("setup.pot"));
        Control<QComboBox>(&window, "edSourceLanguage")->setCurrentText("fr");
        makeTemplate->click();
        // A source language without messages writes no template and shows its reason only in the
        // status bar, with no dialog.
        QCOMPARE(window.statusBar()->currentMessage(), "No messages found for ID: \"fr\"");
        QVERIFY(!QFile::exists(Path("setup.pot")));
        QVERIFY(FDialogs->Messages.isEmpty());
    }

    void aLanguagesCatalogueFromTheWindow()
    {
        // The catalogue for de takes each msgid from the source language and each msgstr from de;
        // Bye, which has no de text, gets an empty msgstr.
        TfrmMain window({FScript, "-prefix:de"});
        ShowWindow(window);
        Control<QPushButton>(&window, "bbCatalogue")->click();
        const QByteArray po = ReadTestFile(Path("de.po"));
        QVERIFY2(po.contains("msgid \"Hello\"\nmsgstr \"Hallo\"\n"), po.constData());
        QVERIFY(po.contains("msgid \"It's over\"\nmsgstr \"\"\n"));
        QVERIFY(window.statusBar()->currentMessage().contains(Path("de.po")));
    }

    void askedBeforeReplacingAFile_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("file");
        // Held as an int and cast back to TDialogButton when queued.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("template, declined") << "bbTemplate" << "setup.pot" << int(dbNo) << false;
        QTest::newRow("template, confirmed") << "bbTemplate" << "setup.pot" << int(dbYes) << true;
        QTest::newRow("catalogue, declined") << "bbCatalogue" << "de.po" << int(dbNo) << false;
    }

    void askedBeforeReplacingAFile()
    {
        QFETCH(QString, button);
        QFETCH(QString, file);
        QFETCH(int, answer);
        QFETCH(bool, replaced);
        WriteTestFile(Path(file), "kept\n");
        TfrmMain window({FScript, "-prefix:de"});
        ShowWindow(window);
        FDialogs->QueueAnswer(TDialogButton(answer));
        Control<QPushButton>(&window, qPrintable(button))->click();
        QCOMPARE(FDialogs->MessageTexts(),
                 QStringList{QString("The file \"%1\" exists. Replace it?").arg(Path(file))});
        // The question offers No as its default, so a plain Return keeps the file.
        QCOMPARE(FDialogs->Messages[0].DefaultButton, dbNo);
        // The file differs from the "kept" text only when the answer was Yes.
        QCOMPARE(ReadTestFile(Path(file)) != "kept\n", replaced);
        if (!replaced)
            QCOMPARE(window.statusBar()->currentMessage(), "Nothing was written.");
    }

    void anAbsoluteOutputNameIsUsedAsItStands()
    {
        const QString elsewhere = Path("out/Texts.pas");
        QDir().mkpath(Path("out"));
        // An absolute output name that already ends in .pas is neither moved into the script's
        // folder nor extended again.
        TfrmMain window({FScript, "-out:" + elsewhere});
        ShowWindow(window);
        Control<QPushButton>(&window, "bbSave")->click();
        QVERIFY(ReadTestFile(elsewhere).contains("Welcome = 'Hello';"));
        QVERIFY(window.statusBar()->currentMessage().contains(elsewhere));
    }

    // Typed text that equals an entry of a list, ended with Return, is no choice from the list:
    // such a prefix, never used, is not stored.
    void typedTextIsNoChoiceFromTheList()
    {
        // With en first in the history, the window starts with the prefix en.
        WriteSettings("[Languages]\nHistory0=en\nHistory1=de\n");
        {
            TfrmMain window({FScript});
            ShowWindow(window);
            auto *language = Control<QComboBox>(&window, "edLanguage");
            language->clearEditText();
            QTest::keyClicks(language->lineEdit(), "de");
            QTest::keyClick(language->lineEdit(), Qt::Key_Return);
            // Lets any queued signal from the Return key reach the window before LangId is
            // checked.
            QCoreApplication::processEvents();
            QCOMPARE(window.LangId, "en");
            window.close();
        }
        QCOMPARE(TMemIniFile(FSettingsFile).ReadString("Config", "LastLanguage", ""), "en");
    }

    void altKeysLeadToTheFields_data()
    {
        // Each Alt key below should move the focus to the named field.
        QTest::addColumn<char>("key");
        QTest::addColumn<QString>("field");
        QTest::newRow("Alt+E") << 'E' << "edIssFile";
        QTest::newRow("Alt+L") << 'L' << "edLanguage";
        QTest::newRow("Alt+O") << 'O' << "edOutName";
        QTest::newRow("Alt+P") << 'P' << "edCodePage";
        QTest::newRow("Alt+S") << 'S' << "edSourceLanguage";
    }

    void altKeysLeadToTheFields()
    {
        QFETCH(char, key);
        QFETCH(QString, field);
        TfrmMain window({FScript});
        ShowWindow(window);
        // PressAltKey tells whether the key reached the window; the focused control is then
        // compared by object name.
        QVERIFY(PressAltKey(window, key));
        QCOMPARE(FocusedControl(), field);
    }

    void altKeysPressTheButtons_data()
    {
        QTest::addColumn<char>("key");
        QTest::addColumn<QString>("written");
        QTest::newRow("Alt+X extracts") << 'X' << "setup.pas";
        QTest::newRow("Alt+T makes the template") << 'T' << "setup.pot";
        // Without a prefix option the catalogue is for the default en, hence en.po.
        QTest::newRow("Alt+C makes the catalogue") << 'C' << "en.po";
    }

    void altKeysPressTheButtons()
    {
        QFETCH(char, key);
        QFETCH(QString, written);
        TfrmMain window({FScript});
        ShowWindow(window);
        QVERIFY(PressAltKey(window, key));
        // A mnemonic presses the button as a click does, a moment later.
        QTRY_VERIFY(QFile::exists(Path(written)));
    }
};

VANTEREL_GUI_TEST_MAIN(TestOstrapinMain)
#include "TestOstrapinMain.moc"
