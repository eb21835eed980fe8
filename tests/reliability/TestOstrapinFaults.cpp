// Ostrapin when the file system fails: the batch mode (run as a program) and the window report
// the failure with the file and the system's reason, and every file that was there before is
// left as it was.
#include "FileSystemFaults.h"
#include "OstrapinMain.h"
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

const QByteArray Script("[CustomMessages]\r\nen.Welcome=Welcome\r\nen.Bye=Good bye\r\n");
const QByteArray PreviousUnit("unit Setup;\r\n\r\ninterface\r\n\r\nresourcestring\r\n"
                              "  Welcome = 'Hello';\r\n\r\nimplementation\r\nend.\r\n");

enum TFault {
    fReadOnlyFolder,
    fMissingFolder,
    fUnitIsFolder,
    fFullDisk,
    fScriptGone,
    fScriptIsFolder
};

} // namespace

class TestOstrapinFaults : public QObject
{
    Q_OBJECT

private:
    QString Path(const QString &name) const { return FDir->filePath(name); }

    /// Puts the fault in place before the script and the previous unit are written (a small
    /// file system must be mounted on the empty folder), or after them.
    QString Prepare(TFault fault)
    {
        QDir().mkpath(Path("setup"));
        if (fault == fFullDisk)
            if (const QString reason = FFaults->MountSmall(Path("setup")); !reason.isEmpty())
                return reason;
        if (fault == fScriptIsFolder)
            WriteTestFile(Path("setup/Setup.iss/kept.iss"), Script);
        else if (fault != fScriptGone)
            WriteTestFile(Path("setup/Setup.iss"), Script);
        if (fault == fUnitIsFolder)
            WriteTestFile(Path("setup/Setup.pas/kept.pas"), PreviousUnit);
        else
            WriteTestFile(Path("setup/Setup.pas"), PreviousUnit);
        if (fault == fReadOnlyFolder)
            return FFaults->MakeReadOnly(Path("setup"));
        if (fault == fFullDisk)
            return FFaults->Fill(Path("setup"));
        return QString();
    }

    std::unique_ptr<QTemporaryDir> FDir;
    std::unique_ptr<TFileSystemFaults> FFaults;
    std::unique_ptr<TScriptedDialogs> FDialogs;

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName("Ostrapin");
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
                                                   << "setup/Setup.pas";
        QTest::newRow("An output folder that does not exist")
            << int(fMissingFolder) << "missing/Texts"
            << "setup/missing/Texts.pas";
        QTest::newRow("A unit name that is a folder") << int(fUnitIsFolder) << ""
                                                      << "setup/Setup.pas";
        QTest::newRow("A full disk") << int(fFullDisk) << ""
                                     << "setup/Setup.pas";
        QTest::newRow("A script that has gone") << int(fScriptGone) << ""
                                                << "setup/Setup.iss";
        QTest::newRow("A script name that is a folder") << int(fScriptIsFolder) << ""
                                                        << "setup/Setup.iss";
    }

    void batchReportsAndKeepsEveryFile()
    {
        QFETCH(int, fault);
        QFETCH(QString, out);
        QFETCH(QString, named);
        if (const QString reason = Prepare(TFault(fault)); !reason.isEmpty())
            QSKIP(qPrintable(reason));
        const TFolderSnapshot before(FDir->path());

        QStringList arguments{"-extract", "setup/Setup.iss"};
        if (!out.isEmpty())
            arguments << "-out:" + out;
        const TProgramRun run = RunProgram(OSTRAPIN_PROGRAM, arguments, FDir->path());
        QCOMPARE(run.ExitCode, 1);
        QVERIFY2(run.Err.contains(Path(named)), qPrintable(run.Err));
        qInfo().noquote() << "The user reads:" << run.Err.trimmed();
        QCOMPARE(before.Changes(), QStringList());
        QCOMPARE(before.NewFiles(), QStringList());
        QVERIFY(!QFileInfo::exists(Path("setup/missing")));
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

        QStringList arguments{Path("setup/Setup.iss")};
        if (!out.isEmpty())
            arguments << "-out:" + out;
        TfrmMain window(arguments);
        window.show();
        QCoreApplication::processEvents();
        FDialogs->Clear();
        window.findChild<QPushButton *>("bbSave")->click();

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
        WriteTestFile(Path("setup/Setup.iss"), Script);
        {
            TfrmMain window({Path("setup/Setup.iss")});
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

VANTEREL_GUI_TEST_MAIN(TestOstrapinFaults)
#include "TestOstrapinFaults.moc"
