// Pelmora when the file system fails: the batch mode (run as a program) and the window report
// the failure with the file and the system's reason, and every file that was there before is
// left as it was.
#include "FileSystemFaults.h"
#include "IniFile.h"
#include "PelmoraMain.h"
#include "ProgramFolders.h"
#include "ProgramRun.h"
#include "ScriptedDialogs.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>

namespace
{

const QByteArray Catalogue("#. CustomMessages:Welcome\n#: Setup.iss:3\nmsgid \"Welcome\"\n"
                           "msgstr \"Willkommen\"\n");
const QByteArray PreviousOutput("de.Welcome=Hallo\r\n");
const QByteArray PreviousBackup("de.Welcome=Guten Tag\r\n");

enum TFault {
    fReadOnlyFolder,
    fMissingFolder,
    fOutputIsFolder,
    fBackupIsFolder,
    fFullDisk,
    fPoFileGone
};

} // namespace

class TestPelmoraFaults : public QObject
{
    Q_OBJECT

private:
    QString Path(const QString &name) const { return FDir->filePath(name); }

    /// Puts the fault in place before the catalogue and the previous files are written (a
    /// small file system must be mounted on the empty folder), or after them.
    QString Prepare(TFault fault)
    {
        QDir().mkpath(Path("de"));
        if (fault == fFullDisk)
            if (const QString reason = FFaults->MountSmall(Path("de")); !reason.isEmpty())
                return reason;
        WriteTestFile(Path("de/Setup.po"), Catalogue);
        if (fault == fOutputIsFolder) {
            WriteTestFile(Path("de/Setup.txt/kept.txt"), PreviousOutput);
        } else {
            WriteTestFile(Path("de/Setup.txt"), PreviousOutput);
        }
        if (fault == fBackupIsFolder)
            WriteTestFile(Path("de/Setup.~txt/kept.txt"), PreviousBackup);
        else
            WriteTestFile(Path("de/Setup.~txt"), PreviousBackup);
        switch (fault) {
        case fReadOnlyFolder:
            return FFaults->MakeReadOnly(Path("de"));
        case fFullDisk:
            return FFaults->Fill(Path("de"));
        case fPoFileGone:
            QFile::remove(Path("de/Setup.po"));
            break;
        default:
            break;
        }
        return QString();
    }

    std::unique_ptr<QTemporaryDir> FDir;
    std::unique_ptr<TFileSystemFaults> FFaults;
    std::unique_ptr<TScriptedDialogs> FDialogs;

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName("Pelmora");
        SetSuiteFolder("Vanterel/");
    }

    void init()
    {
        FDir = std::make_unique<QTemporaryDir>();
        FFaults = std::make_unique<TFileSystemFaults>();
        FDialogs = std::make_unique<TScriptedDialogs>();
    }

    void cleanup()
    {
        FDialogs.reset();
        FFaults.reset(); // before the folder goes: it unmounts and restores permissions
        FDir.reset();
    }

    void batchReportsAndKeepsEveryFile_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("named"); // the file the message must name
        QTest::newRow("A read-only output folder") << int(fReadOnlyFolder) << ""
                                                   << "de/Setup.txt";
        QTest::newRow("An output folder that does not exist")
            << int(fMissingFolder) << "missing/Setup.txt"
            << "de/missing/Setup.txt";
        QTest::newRow("An output name that is a folder") << int(fOutputIsFolder) << ""
                                                         << "de/Setup.txt";
        QTest::newRow("A backup name that is a folder") << int(fBackupIsFolder) << ""
                                                        << "de/Setup.~txt";
        QTest::newRow("A full disk") << int(fFullDisk) << ""
                                     << "de/Setup.txt";
        QTest::newRow("A po file that has gone") << int(fPoFileGone) << ""
                                                 << "de/Setup.po";
    }

    void batchReportsAndKeepsEveryFile()
    {
        QFETCH(int, fault);
        QFETCH(QString, out);
        QFETCH(QString, named);
        if (const QString reason = Prepare(TFault(fault)); !reason.isEmpty())
            QSKIP(qPrintable(reason));
        const TFolderSnapshot before(FDir->path());

        QStringList arguments{"de/Setup.po"};
        if (!out.isEmpty())
            arguments << "-out:" + out;
        const TProgramRun run =
            RunProgram(PELMORA_PROGRAM, QStringList{"-convert"} + arguments, FDir->path());
        QCOMPARE(run.ExitCode, 1);
        QVERIFY2(run.Err.contains(Path(named)), qPrintable(run.Err));
        qInfo().noquote() << "The user reads:" << run.Err.trimmed();
        QCOMPARE(before.Changes(), QStringList());
        QCOMPARE(before.NewFiles(), QStringList());
        QVERIFY(!QFileInfo::exists(Path("de/missing")));
    }

    void windowReportsAndKeepsEveryFile_data() { batchReportsAndKeepsEveryFile_data(); }

    void windowReportsAndKeepsEveryFile()
    {
        QFETCH(int, fault);
        QFETCH(QString, out);
        QFETCH(QString, named);
        if (const QString reason = Prepare(TFault(fault)); !reason.isEmpty())
            QSKIP(qPrintable(reason));
        const TFolderSnapshot before(FDir->path());

        QStringList arguments{Path("de/Setup.po")};
        if (!out.isEmpty())
            arguments << "-out:" + out;
        TfrmMain window(arguments);
        window.show();
        QCoreApplication::processEvents();
        FDialogs->Clear();
        window.findChild<QPushButton *>("bbConvert")->click();

        QCOMPARE(FDialogs->Messages.size(), 1);
        const QString message = FDialogs->Messages[0].Text;
        QVERIFY2(message.contains(Path(named)), qPrintable(message));
        qInfo().noquote() << "The user reads:" << message;
        // The status line tells the same, in place of what an earlier action left there.
        QCOMPARE(window.findChild<QStatusBar *>("StatusBar")->currentMessage(), message);
        QCOMPARE(before.Changes(), QStringList());
        QCOMPARE(before.NewFiles(), QStringList());
        window.close();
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
        const QString settingsFile = SettingsFileName(InitProgramFolders(true).AppPath);
        const QString settingsFolder = QFileInfo(settingsFile).path();
        QDir(settingsFolder).removeRecursively();
        const QByteArray previous("[Config]\nTop=10\nLeft=20\n");
        if (const QString reason = FFaults->BreakSettingsFile(fault, settingsFile, previous);
            !reason.isEmpty())
            QSKIP(qPrintable(reason));
        const TFolderSnapshot before(settingsFolder);
        WriteTestFile(Path("de/Setup.po"), Catalogue);
        {
            TfrmMain window({Path("de/Setup.po")});
            window.show();
            QCoreApplication::processEvents();
            QVERIFY(window.isVisible());
            window.findChild<QPushButton *>("bbExit")->click();
            QVERIFY(!window.isVisible());
        }
        qInfo().noquote() << "The user reads:" << FDialogs->MessageTexts();
        QCOMPARE(before.Changes(), QStringList());
    }
};

VANTEREL_GUI_TEST_MAIN(TestPelmoraFaults)
#include "TestPelmoraFaults.moc"
