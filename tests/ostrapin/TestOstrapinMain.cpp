#include "IniFile.h"
#include "OstrapinMain.h"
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

const QByteArray Script("; Test installer\r\n[CustomMessages]\r\nen.Welcome=Hello\r\n"
                        "en.Bye=It's over\r\nde.Welcome=Hallo\r\n");

} // namespace

class TestOstrapinMain : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir FDir;
    QString FScript;
    QString FSettingsFile;
    std::unique_ptr<TScriptedDialogs> FDialogs;

    QString Path(const QString &name) const { return FDir.filePath(name); }

    void WriteSettings(const QByteArray &text) { WriteTestFile(FSettingsFile, text); }

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName("Ostrapin");
        SetSuiteFolder("Vanterel/");
        FSettingsFile = SettingsFileName(InitProgramFolders(true).AppPath);
        QVERIFY(QDir::setCurrent(FDir.path()));
    }

    void init()
    {
        FDialogs = std::make_unique<TScriptedDialogs>();
        QFile::remove(FSettingsFile);
        for (const QString &name : QDir(FDir.path()).entryList(QDir::Files))
            QFile::remove(Path(name));
        FScript = Path("setup.iss");
        WriteTestFile(FScript, Script);
    }

    void cleanup() { FDialogs.reset(); }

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
        QCOMPARE(FDialogs->FileRequests[0].Filter, "iss files|*.iss|all|*.*");
        QCOMPARE(window.IssName, chosen);
        QCOMPARE(Control<QLineEdit>(&window, "edOutName")->text(), ".pas");

        // An output name that is only the extension gives the unit the script's name.
        Control<QPushButton>(&window, "bbSave")->click();
        QVERIFY(QFile::exists(Path("chosen.pas")));

        Control<QPushButton>(&window, "bbCopyName")->click();
        QCOMPARE(Control<QLineEdit>(&window, "edOutName")->text(), "chosen.pas");
    }

    void cancellingTheFirstDialogChangesNothing()
    {
        TfrmMain window({"-p:de", Path("missing.iss")});
        ShowWindow(window);
        QCOMPARE(FDialogs->FileRequests.size(), 1);
        QCOMPARE(FDialogs->FileRequests[0].Folder, FDir.path());
        QCOMPARE(window.IssName, Path("missing.iss"));
        QCOMPARE(Control<QLineEdit>(&window, "edOutName")->text(), "missing.pas");
    }

    void anotherScriptKeepsTheOutputName()
    {
        const QString other = Path("other.iss");
        WriteTestFile(other, Script);
        TfrmMain window({FScript});
        ShowWindow(window);
        FDialogs->QueueFileName(other);

        Control<QPushButton>(&window, "bbIssFile")->click();

        QCOMPARE(window.IssName, other);
        QCOMPARE(Control<QLineEdit>(&window, "edOutName")->text(), "setup.pas");
        QCOMPARE(ComboItems(Control<QComboBox>(&window, "edIssFile")),
                 QStringList({other, FScript}));
    }

    void choosingFromTheListsSelects()
    {
        const QString other = Path("other.iss");
        WriteSettings("[IssFiles]\nHistory0=" + FScript.toUtf8() + "\nHistory1=" + other.toUtf8() +
                      "\n[Languages]\nHistory0=en\nHistory1=de\n");
        TfrmMain window({FScript});
        ShowWindow(window);
        auto *issFiles = Control<QComboBox>(&window, "edIssFile");
        auto *languages = Control<QComboBox>(&window, "edLanguage");

        emit issFiles->activated(1);
        emit languages->activated(1);

        QCOMPARE(window.IssName, other);
        QCOMPARE(issFiles->currentText(), other);
        QCOMPARE(window.LangId, "de");
    }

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
            QCOMPARE(FDialogs->CloseHelpCalls, 1);
        }
        const TMemIniFile settings(FSettingsFile);
        QCOMPARE(settings.ReadString("Config", "LastFile", ""), FScript);
        QCOMPARE(settings.ReadString("Config", "LastLanguage", ""), "de");
        QCOMPARE(settings.ReadString("Config", "Codepage", ""), "utf-8");
        QCOMPARE(settings.ReadString("Other", "Kept", ""), "yes");
        QCOMPARE(settings.ReadSection("IssFiles"), QStringList({"History0", "History1"}));
        QCOMPARE(settings.ReadString("Languages", "History0", ""), "de");

        TfrmMain window({});
        ShowWindow(window);
        QVERIFY(FDialogs->FileRequests.isEmpty());
        QCOMPARE(window.IssName, FScript);
        QCOMPARE(window.LangId, "de");
        QCOMPARE(window.CodePage, "utf-8");
        QCOMPARE(window.pos(), QPoint(40, 30));
        QCOMPARE(Control<QComboBox>(&window, "edIssFile")->currentText(), FScript);
    }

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
        WriteSettings("[Config]\nCodepage=utf-8\n");
        TfrmMain window({FScript});
        ShowWindow(window);
        Control<QPushButton>(&window, "bbSave")->click();
        QVERIFY(ReadTestFile(Path("setup.pas"))
                    .startsWith("\xEF\xBB\xBF"
                                "unit setup;"));
    }

    void failuresAreShownAndKeepTheStatus_data()
    {
        QTest::addColumn<QString>("codePage");
        QTest::addColumn<QString>("outName");
        QTest::addColumn<QString>("message");
        QTest::newRow("an output folder that does not exist")
            << ""
            << "missing/Texts"
            << "Cannot create file \"%1/missing/Texts.pas\".";
        QTest::newRow("an unknown code page") << "-codepage:no-such-page"
                                              << ""
                                              << "Unknown code page: \"no-such-page\"";
    }
    void failuresAreShownAndKeepTheStatus()
    {
        QFETCH(QString, codePage);
        QFETCH(QString, outName);
        QFETCH(QString, message);
        TfrmMain window({FScript, codePage});
        ShowWindow(window);
        window.statusBar()->showMessage("earlier");
        if (!outName.isEmpty())
            Control<QLineEdit>(&window, "edOutName")->setText(outName);

        Control<QPushButton>(&window, "bbSave")->click();

        QCOMPARE(FDialogs->Messages.size(), 1);
        QCOMPARE(FDialogs->Messages[0].Kind, dkError);
        QVERIFY2(FDialogs->Messages[0].Text.startsWith(message.replace("%1", FDir.path())),
                 qPrintable(FDialogs->Messages[0].Text));
        QCOMPARE(window.statusBar()->currentMessage(), "earlier");
        QVERIFY(window.isVisible());
    }

    void helpAndAbout()
    {
        TfrmMain window({FScript});
        ShowWindow(window);
        Control<QPushButton>(&window, "btnHelp")->click();
        Control<QPushButton>(&window, "bbInfo")->click();

        QCOMPARE(FDialogs->HelpTargets.size(), 1);
        QVERIFY(FDialogs->HelpTargets[0].endsWith("tools.html#isstrans"));
        QCOMPARE(FDialogs->Messages.size(), 1);
        QCOMPARE(FDialogs->Messages[0].Kind, dkInformation);
        QVERIFY(FDialogs->Messages[0].Text.startsWith(window.ProgVersName + " - "));
        QVERIFY(!window.ProgVersName.isEmpty());
        QCOMPARE(window.windowTitle(), window.ProgVersName);

        Control<QPushButton>(&window, "bbExit")->click();
        QVERIFY(!window.isVisible());
    }

    void controlsFollowTheirAnchors()
    {
        TfrmMain window({FScript});
        ShowWindow(window);
        auto *issFile = Control<QComboBox>(&window, "edIssFile");
        auto *issButton = Control<QPushButton>(&window, "bbIssFile");
        auto *language = Control<QComboBox>(&window, "edLanguage");
        auto *save = Control<QPushButton>(&window, "bbSave");
        auto *makeTemplate = Control<QPushButton>(&window, "bbTemplate");
        QCOMPARE(issFile->geometry(), QRect(10, 55, 461, 21));
        QCOMPARE(issButton->geometry(), QRect(475, 53, 26, 26));
        QCOMPARE(save->geometry(), QRect(155, 135, 236, 31));
        QCOMPARE(makeTemplate->geometry(), QRect(155, 171, 236, 31));

        window.resize(window.width() + 100, window.height() + 40);
        QCoreApplication::processEvents();

        QCOMPARE(issFile->geometry(), QRect(10, 55, 561, 21));
        QCOMPARE(issButton->geometry(), QRect(575, 53, 26, 26));
        QCOMPARE(language->geometry(), QRect(10, 100, 51, 21));
        QCOMPARE(save->geometry(), QRect(255, 175, 236, 31));
        QCOMPARE(makeTemplate->geometry(), QRect(255, 211, 236, 31));
    }

    void theTemplateButtonTakesThePrefixAsTheSourceLanguage()
    {
        TfrmMain window({FScript});
        ShowWindow(window);
        auto *language = Control<QComboBox>(&window, "edLanguage");
        auto *makeTemplate = Control<QPushButton>(&window, "bbTemplate");
        QVERIFY(!makeTemplate->icon().isNull());
        QVERIFY(!makeTemplate->toolTip().isEmpty());

        language->setCurrentText("fr");
        makeTemplate->click();
        QCOMPARE(window.statusBar()->currentMessage(), "No messages found for ID: \"fr\"");
        QVERIFY(!QFile::exists(Path("setup.pot")));

        language->setCurrentText("en");
        makeTemplate->click();
        QCOMPARE(window.statusBar()->currentMessage(),
                 QStringLiteral("2 strings written to \"%1\"").arg(Path("setup.pot")));
        const QByteArray pot = ReadTestFile(Path("setup.pot"));
        QVERIFY(pot.contains("#. CustomMessages:Bye\n#: setup.iss:4\nmsgid \"It's over\"\n"));
        QVERIFY(FDialogs->Messages.isEmpty());
    }
};

VANTEREL_GUI_TEST_MAIN(TestOstrapinMain)
#include "TestOstrapinMain.moc"
