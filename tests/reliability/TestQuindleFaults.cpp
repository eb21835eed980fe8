// Quindle when the file system fails: saving the catalogue, a catalogue that has gone, the
// personal word list and the settings file. The user is told what failed, the window keeps
// the changes that could not be saved, and every file that was there before is left as it was.
#include "FileSystemFaults.h"
#include "HunspellLib.h"
#include "IniFile.h"
#include "ProgramFolders.h"
#include "QuindleMain.h"
#include "ScriptedDialogs.h"
#include "StatusLabel.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "WindowTest.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace
{

// The search stops at "teh" first.
const QByteArray Catalogue("msgid \"\"\nmsgstr \"Language: de\\n\"\n\n"
                           "msgid \"Beta\"\nmsgstr \"teh tehnical teh\"\n");
// The personal word list that is already present. Faults must leave it as it was.
const QByteArray PreviousWords("Wort\r\n");

// Data rows store these as int and cast them back.
enum TSaveFault { sfReadOnlyFolder, sfBackupIsFolder, sfFullDisk, sfFolderGone };
enum TListFault { lfFolderIsFile, lfReadOnlyFolder, lfFullDisk };

} // namespace

// Builds its own fixture: a fresh temporary folder, fault maker and scripted dialogs for each test
// function.
class TestQuindleFaults : public QObject
{
    Q_OBJECT

private:
    QString Path(const QString &name) const { return FDir->filePath(name); }
    QString PoFile() const { return Path("po/messages.po"); }
    QString DicFile() const { return Path("dict/de_DE.dic"); }
    // The list folder lies in the application-data folder, outside the temporary folder, so init
    // clears it by hand.
    QString ListFolder() const { return GetAppDataFolder() + "/SpellCheck"; }

    // Processes pending events, so the window has finished starting up before the test acts on it.
    std::unique_ptr<TfrmMain> Open(const QStringList &parameters)
    {
        auto window = std::make_unique<TfrmMain>(parameters);
        window->show();
        QCoreApplication::processEvents();
        return window;
    }

    /// Closes the window, declining to save what could not be saved.
    void Close(std::unique_ptr<TfrmMain> &window)
    {
        // The No answer is queued before closing, so the prompt about unsaved changes gets its
        // answer.
        FDialogs->QueueAnswer(dbNo);
        window->close();
        QVERIFY(!window->isVisible());
        window.reset();
    }

    // Expects the walk to stop at "teh" first and replaces it with "the". This leaves an unsaved
    // change, which bbSave being enabled confirms.
    void ReplaceWord(TfrmMain *window)
    {
        QCOMPARE(Control<QLineEdit>(window, "edWord")->text(), "teh");
        Control<QLineEdit>(window, "edWord")->setText("the");
        Control<QPushButton>(window, "btReplace")->click();
        QVERIFY(Control<QPushButton>(window, "bbSave")->isEnabled());
    }

    std::unique_ptr<QTemporaryDir> FDir;
    std::unique_ptr<TFileSystemFaults> FFaults;
    std::unique_ptr<TScriptedDialogs> FDialogs;

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName("Quindle");
        QVERIFY(LoadHunspellLibrary());
    }

    void init()
    {
        // Everything is recreated, so no fault or dialog answer carries over from the previous
        // test.
        FDir = std::make_unique<QTemporaryDir>();
        FFaults = std::make_unique<TFileSystemFaults>();
        FDialogs = std::make_unique<TScriptedDialogs>();
        const QString mini = TTestEnvironment::dataFile("quindle/de_DE_mini");
        QDir().mkpath(Path("dict"));
        QVERIFY(QFile::copy(mini + ".dic", DicFile()));
        QVERIFY(QFile::copy(mini + ".aff", Path("dict/de_DE.aff")));
        // Rewrites the settings file so that LastDic points at the dictionary copied into this
        // test's folder.
        const QString settings = SettingsFileName(InitProgramFolders(true).AppPath);
        QFile::remove(settings);
        WriteTestFile(settings, "[Config]\nLastDic=" + DicFile().toUtf8() + "\n");
        // Removes the list folder both as a folder and as a file, since lfFolderIsFile leaves a
        // file under that name.
        QDir(ListFolder()).removeRecursively();
        QFile::remove(ListFolder());
    }

    void cleanup()
    {
        // The dialogs go first. The fault maker goes before the temporary folder, because it
        // unmounts and restores permissions.
        FDialogs.reset();
        FFaults.reset(); // before the folders go: it unmounts and restores permissions
        FDir.reset();
    }

    void saveFailureKeepsChangesAndFiles_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("named"); // the file the message must name
        QTest::newRow("A read-only folder") << int(sfReadOnlyFolder) << "po/messages.po";
        QTest::newRow("A backup name that is a folder")
            << int(sfBackupIsFolder) << "po/messages.po.bak";
        QTest::newRow("A full disk") << int(sfFullDisk) << "po/messages.po";
        QTest::newRow("A folder that has gone") << int(sfFolderGone) << "po/messages.po";
    }

    void saveFailureKeepsChangesAndFiles()
    {
        QFETCH(int, fault);
        QFETCH(QString, named);
        QDir().mkpath(Path("po"));
        // The tmpfs is mounted on the empty folder before the catalogue and the backup are
        // written.
        if (fault == sfFullDisk)
            if (const QString reason = FFaults->MountSmall(Path("po")); !reason.isEmpty())
                QSKIP(qPrintable(reason));
        WriteTestFile(PoFile(), Catalogue);
        // With sfBackupIsFolder, ".bak/kept.po" makes the backup name a folder holding an older
        // file.
        WriteTestFile(PoFile() + ".bak" + (fault == sfBackupIsFolder ? "/kept.po" : ""),
                      "older backup");
        auto window = Open({PoFile()});
        ReplaceWord(window.get());
        // Faults are applied only after the window has read the catalogue and made a change, so
        // only the save meets the fault.
        const QString reason = fault == sfReadOnlyFolder ? FFaults->MakeReadOnly(Path("po"))
                               : fault == sfFullDisk     ? FFaults->Fill(Path("po"))
                                                         : QString();
        // The window is closed before skipping, so it is not left open with unsaved changes.
        if (!reason.isEmpty()) {
            Close(window);
            QSKIP(qPrintable(reason));
        }
        if (fault == sfFolderGone)
            QVERIFY(QDir(Path("po")).removeRecursively());
        // The snapshot covers the whole temporary folder after the fault, so the save may neither
        // change nor add anything.
        const TFolderSnapshot before(FDir->path());
        FDialogs->Clear();

        Control<QPushButton>(window.get(), "bbSave")->click();
        // Exactly one message must appear, and it must name the full path of the failing file.
        QCOMPARE(FDialogs->Messages.size(), 1);
        const QString message = FDialogs->Messages[0].Text;
        QVERIFY2(message.contains(Path(named)), qPrintable(message));
        qInfo().noquote() << "The user reads:" << message;
        // bbSave staying enabled shows the window still holds the change that failed to save.
        QVERIFY(Control<QPushButton>(window.get(), "bbSave")->isEnabled());
        QCOMPARE(before.Changes(), QStringList());
        // The changes stay in the window, and no temporary file stays behind.
        QCOMPARE(before.NewFiles(), QStringList());

        // Closing asks once more; the answer No drops the changes and the window closes.
        FDialogs->Clear();
        Close(window);
        // The close prompt is the only message, and it is answered No.
        QCOMPARE(FDialogs->MessageTexts(), QStringList{"Save changed po file?"});
        QCOMPARE(before.Changes(), QStringList());
    }

    void catalogueChangedOnDiskIsReplacedOnlyWhenTheUserSaysSo_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("No keeps the other program's file and the changes") << int(dbNo);
        QTest::newRow("Yes replaces it, with the other file as the backup") << int(dbYes);
    }

    void catalogueChangedOnDiskIsReplacedOnlyWhenTheUserSaysSo()
    {
        QFETCH(int, answer);
        WriteTestFile(PoFile(), Catalogue);
        auto window = Open({PoFile()});
        ReplaceWord(window.get());
        // Another program appends a Gamma entry behind the window's back, so the file on disk no
        // longer matches what the window read.
        const QByteArray other = Catalogue + "\nmsgid \"Gamma\"\nmsgstr \"Gamma\"\n";
        WriteTestFile(PoFile(), other);
        FDialogs->Clear();
        FDialogs->QueueAnswer(TDialogButton(answer));

        Control<QPushButton>(window.get(), "bbSave")->click();
        QCOMPARE(FDialogs->Messages.size(), 1);
        QVERIFY2(FDialogs->Messages[0].Text.contains("has changed on disk"),
                 qPrintable(FDialogs->Messages[0].Text));
        // No leaves the other program's file as it is and keeps the change unsaved. Yes writes the
        // window's text, with "teh" replaced by "the", and moves the other file into the backup.
        if (answer == dbNo) {
            QCOMPARE(ReadTestFile(PoFile()), other);
            QVERIFY(Control<QPushButton>(window.get(), "bbSave")->isEnabled());
        } else {
            QVERIFY2(ReadTestFile(PoFile()).contains("msgstr \"the tehnical"),
                     ReadTestFile(PoFile()));
            QCOMPARE(ReadTestFile(PoFile() + ".bak"), other);
            QVERIFY(!Control<QPushButton>(window.get(), "bbSave")->isEnabled());
        }
        Close(window);
    }

    void catalogueThatHasGoneIsReported_data()
    {
        QTest::addColumn<bool>("reload");
        QTest::newRow("Chosen in the file dialog, gone before it is read") << false;
        QTest::newRow("Gone before it is read again") << true;
    }

    void catalogueThatHasGoneIsReported()
    {
        // The reload row removes the open file and presses bbReload. The other row removes the
        // file that the file dialog returns.
        QFETCH(bool, reload);
        WriteTestFile(PoFile(), Catalogue);
        WriteTestFile(Path("po/other.po"), Catalogue);
        auto window = Open({Path("po/other.po")});
        QString gone = PoFile();
        if (reload) {
            gone = Path("po/other.po");
            QFile::remove(gone);
            Control<QPushButton>(window.get(), "bbReload")->click();
        } else {
            FDialogs->QueueFileName(PoFile());
            QFile::remove(PoFile());
            Control<QPushButton>(window.get(), "bbTranslation")->click();
        }
        // The failure is shown in the status label, which must name the file that has gone.
        const QString status = Control<TStatusLabel>(window.get(), "laEntry")->FullText();
        QCOMPARE(status, "File not found: " + gone);
        qInfo().noquote() << "The user reads:" << status << FDialogs->MessageTexts();
        // btAdd being disabled shows no catalogue is loaded after the failure.
        QVERIFY(!Control<QPushButton>(window.get(), "btAdd")->isEnabled());
        Close(window);
    }

    void personalListThatCannotBeWrittenIsReported_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("named");
        // When a file takes the folder's name, the message names the folder itself, not the list
        // file.
        QTest::newRow("A list folder that cannot be created (a file has its name)")
            << int(lfFolderIsFile) << ListFolder();
        QTest::newRow("A read-only list folder")
            << int(lfReadOnlyFolder) << ListFolder() + "/de-de.Quindle.dic";
        QTest::newRow("A full disk under the list folder")
            << int(lfFullDisk) << ListFolder() + "/de-de.Quindle.dic";
    }

    void personalListThatCannotBeWrittenIsReported()
    {
        QFETCH(int, fault);
        QFETCH(QString, named);
        const QString listFile = ListFolder() + "/de-de.Quindle.dic";
        if (fault == lfFolderIsFile) {
            WriteTestFile(ListFolder(), "not a folder");
        } else {
            QDir().mkpath(ListFolder());
            // The tmpfs is mounted on the list folder before the previous list is written.
            if (fault == lfFullDisk)
                if (const QString reason = FFaults->MountSmall(ListFolder()); !reason.isEmpty())
                    QSKIP(qPrintable(reason));
            WriteTestFile(listFile, PreviousWords);
            // Every fault except lfFolderIsFile ends up here: the full row fills the folder and
            // the others make it read-only.
            const QString reason = fault == lfFullDisk ? FFaults->Fill(ListFolder())
                                                       : FFaults->MakeReadOnly(ListFolder());
            if (!reason.isEmpty())
                QSKIP(qPrintable(reason));
        }
        // The snapshot covers the whole application-data folder, including the settings and the
        // personal lists.
        const TFolderSnapshot before(GetAppDataFolder());
        WriteTestFile(PoFile(), Catalogue);
        auto window = Open({PoFile()});
        FDialogs->Clear();
        // "teh" goes into the list, which is written at once; the walk goes on all the same.
        Control<QPushButton>(window.get(), "btAdd")->click();
        // The walk moves on to "tehnical" even though saving the list failed.
        QCOMPARE(Control<QLineEdit>(window.get(), "edWord")->text(), "tehnical");
        QCOMPARE(FDialogs->Messages.size(), 1);
        const QString message = FDialogs->Messages[0].Text;
        QVERIFY2(message.contains(named), qPrintable(message));
        qInfo().noquote() << "The user reads:" << message;
        Close(window);
        // Closing adds no second message, because no catalogue change is pending.
        QCOMPARE(FDialogs->Messages.size(), 1);
        QStringList changes = before.Changes();
        // Only the settings file may differ.
        changes.removeAll("Quindle.ini: changed"); // the settings are written as usual
        QCOMPARE(changes, QStringList());
    }

    void dictionaryChangeNeverLeavesCheckingOff_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("newNamed"); // the message names the new list, not the previous
        // The new dictionary takes over in every case: a new list that cannot be read leaves
        // it in use without the list.
        QTest::newRow("A new personal list that is not UTF-8") << "latin1" << true;
        QTest::newRow("A new personal list that is a folder") << "folder" << true;
        QTest::newRow("A previous personal list that cannot be written") << "read-only" << false;
    }

    void dictionaryChangeNeverLeavesCheckingOff()
    {
        QFETCH(QString, fault);
        QFETCH(bool, newNamed);
        const QString austrian = Path("dict/de_AT.dic");
        QVERIFY(QFile::copy(DicFile(), austrian));
        QVERIFY(QFile::copy(Path("dict/de_DE.aff"), Path("dict/de_AT.aff")));
        // The list belonging to de_AT, which is the one the dictionary change loads.
        const QString newList = ListFolder() + "/de-at.Quindle.dic";
        // Bytes that are not valid UTF-8. The row checks that they survive byte for byte.
        const QByteArray latin1("Gr\xFC\xDF"
                                "e\r\n");
        QDir().mkpath(ListFolder());
        if (fault == "latin1")
            WriteTestFile(newList, latin1);
        else if (fault == "folder")
            QDir().mkpath(newList);
        else
            WriteTestFile(ListFolder() + "/de-de.Quindle.dic", PreviousWords);
        WriteTestFile(PoFile(), Catalogue);
        auto window = Open({PoFile()});
        // The folder is made read-only after opening, so the de-de list has already been read and
        // only writing it fails.
        if (fault == "read-only")
            if (const QString reason = FFaults->MakeReadOnly(ListFolder()); !reason.isEmpty()) {
                Close(window);
                QSKIP(qPrintable(reason));
            }
        const TFolderSnapshot before(GetAppDataFolder());
        FDialogs->Clear();
        // The file dialog returns the de_AT copy as the new dictionary.
        FDialogs->QueueFileName(austrian);
        Control<QPushButton>(window.get(), "bbDictionary")->click();

        QCOMPARE(FDialogs->Messages.size(), 1);
        qInfo().noquote() << "The user reads:" << FDialogs->Messages[0].Text;
        // The new-list rows must name the de-at list, and the read-only row must name the previous
        // de-de list.
        QVERIFY(FDialogs->Messages[0].Text.contains(newNamed ? newList
                                                             : ListFolder() + "/de-de.Quindle.dic"));
        auto *edDictionary = Control<QComboBox>(window.get(), "edDictionary");
        // The new dictionary stays selected despite the failure.
        QCOMPARE(edDictionary->currentText(), austrian);
        // A dictionary goes on checking: the walk still stops at unknown words.
        QCOMPARE(Control<QLineEdit>(window.get(), "edWord")->text(), "teh");
        // Checking continues with the next unknown word, and no further message appears.
        Control<QPushButton>(window.get(), "btNext")->click();
        QCOMPARE(Control<QLineEdit>(window.get(), "edWord")->text(), "tehnical");
        QCOMPARE(FDialogs->Messages.size(), 1);
        FDialogs->Clear();
        Close(window);
        QStringList changes = before.Changes();
        changes.removeAll("Quindle.ini: changed");
        QCOMPARE(changes, QStringList());
        if (fault == "latin1")
            QCOMPARE(ReadTestFile(newList), latin1);
        // The settings must record de_AT as the last dictionary.
        const TSettingsFile settings(SettingsFileName(InitProgramFolders(true).AppPath));
        QCOMPARE(settings.ReadString("Config", "LastDic", QString()), austrian);
    }

    void windowSurvivesBadSettings_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("A settings file that is a folder") << "folder";
        QTest::newRow("A settings file that cannot be read") << "unreadable";
        QTest::newRow("A settings folder that cannot be written") << "read-only";
        QTest::newRow("A full disk under the settings folder") << "full";
    }

    void windowSurvivesBadSettings()
    {
        QFETCH(QString, fault);
        // The settings live in a folder of their own here, so that the personal list (in the
        // same application-data folder) stays out of the way.
        const QString settingsFolder = Path("config");
        // The settings are redirected into the temporary folder. The scope guard sets the variable
        // to the home folder's .config when the test ends, including on a skip or a failure.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsFolder));
        const auto restore = qScopeGuard(
            [] { qputenv("XDG_CONFIG_HOME", QFile::encodeName(QDir::homePath() + "/.config")); });
        const QString settingsFile = SettingsFileName(InitProgramFolders(true).AppPath);
        // Confirms the settings path really follows the redirect before anything is broken.
        QVERIFY(settingsFile.startsWith(settingsFolder));
        const QByteArray previous("[Config]\nLastDic=" + DicFile().toUtf8() + "\n");
        // A non-empty reason means this fault cannot be made here, so the row is skipped.
        if (const QString reason = FFaults->BreakSettingsFile(fault, settingsFile, previous);
            !reason.isEmpty())
            QSKIP(qPrintable(reason));
        // Only the settings folder is checked. The broken settings file must stay exactly as
        // BreakSettingsFile left it.
        const TFolderSnapshot before(settingsFolder);
        WriteTestFile(PoFile(), Catalogue);
        // Without readable settings the window asks for the dictionary.
        FDialogs->QueueFileName(DicFile());
        auto window = Open({PoFile()});
        QVERIFY(window->isVisible());
        // The dictionary chosen in the dialog is in use, so the walk stops at "teh" as usual.
        QCOMPARE(Control<QLineEdit>(window.get(), "edWord")->text(), "teh");
        Close(window);
        qInfo().noquote() << "The user reads:" << FDialogs->MessageTexts();
        QCOMPARE(before.Changes(), QStringList());
    }
};

VANTEREL_GUI_TEST_MAIN(TestQuindleFaults)
#include "TestQuindleFaults.moc"
