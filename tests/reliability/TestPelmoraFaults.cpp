// Pelmora when the file system fails: the batch mode (run as a program) and the window report
// the failure with the file and the system's reason, and every file that was there before is
// left as it was.
#include "PelmoraMain.h"
#include "ProgramFolders.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "ToolFaultFixture.h"

#include <QDir>
#include <QFile>
#include <QPushButton>

namespace
{

// A catalogue with a single entry carrying an automatic comment, a source reference and a German
// translation. Every row converts it.
const QByteArray Catalogue("#. CustomMessages:Welcome\n#: Setup.iss:3\nmsgid \"Welcome\"\n"
                           "msgstr \"Willkommen\"\n");
// The previous output and the previous backup have different texts, so a swap or an overwrite of
// either one shows up.
const QByteArray PreviousOutput("de.Welcome=Hallo\r\n");
const QByteArray PreviousBackup("de.Welcome=Guten Tag\r\n");

enum TFault {
    fReadOnlyFolder,
    fMissingFolder,
    fOutputIsFolder,
    fBackupIsFolder,
    fFullDisk,
    // Prepare writes the catalogue first and then deletes it, so the other files still exist for
    // this row.
    fPoFileGone
};

} // namespace

class TestPelmoraFaults : public TToolFaultFixture
{
    Q_OBJECT

private:
    void OpenAndExitWindow() override
    {
        WriteTestFile(Path("de/Setup.po"), Catalogue);
        TfrmMain window({Path("de/Setup.po")});
        window.show();
        QCoreApplication::processEvents();
        QVERIFY(window.isVisible());
        window.findChild<QPushButton *>("bbExit")->click();
        QVERIFY(!window.isVisible());
    }

    /// Puts the fault in place before the catalogue and the previous files are written (a
    /// small file system must be mounted on the empty folder), or after them.
    QString Prepare(TFault fault)
    {
        QDir().mkpath(Path("de"));
        // The small file system is mounted before anything is written, since the mount would hide
        // earlier files.
        if (fault == fFullDisk)
            if (const QString reason = FFaults->MountSmall(Path("de")); !reason.isEmpty())
                return reason;
        WriteTestFile(Path("de/Setup.po"), Catalogue);
        // With fOutputIsFolder, the output name becomes a folder holding kept.txt, so writing the
        // output must fail.
        if (fault == fOutputIsFolder) {
            WriteTestFile(Path("de/Setup.txt/kept.txt"), PreviousOutput);
        } else {
            WriteTestFile(Path("de/Setup.txt"), PreviousOutput);
        }
        // With fBackupIsFolder, the backup name is a folder, so keeping the old output as a backup
        // must fail.
        if (fault == fBackupIsFolder)
            WriteTestFile(Path("de/Setup.~txt/kept.txt"), PreviousBackup);
        else
            WriteTestFile(Path("de/Setup.~txt"), PreviousBackup);
        // Read-only and full are applied after all files exist, so they are kept beneath the
        // fault.
        switch (fault) {
        case fReadOnlyFolder:
            return FFaults->MakeReadOnly(Path("de"));
        case fFullDisk:
            return FFaults->Fill(Path("de"));
        case fPoFileGone:
            // The catalogue is removed only after the output and backup are in place.
            QFile::remove(Path("de/Setup.po"));
            break;
        default:
            break;
        }
        return QString();
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName("Pelmora");
        SetSuiteFolder("Vanterel/");
    }

    void batchReportsAndKeepsEveryFile_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("named"); // the file the message must name
        QTest::newRow("A read-only output folder") << int(fReadOnlyFolder) << ""
                                                   << "de/Setup.txt";
        // The -out value is resolved against the catalogue's folder: "missing/Setup.txt" becomes
        // "de/missing/Setup.txt".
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
        QStringList arguments{"de/Setup.po"};
        if (!out.isEmpty())
            arguments << "-out:" + out;
        // "-convert" is placed before the catalogue name and any -out option.
        CheckBatchFailure(PELMORA_PROGRAM, QStringList{"-convert"} + arguments, named);
        // A failed conversion must not create the missing output folder.
        QVERIFY(!QFileInfo::exists(Path("de/missing")));
    }

    // The window test reuses the batch rows.
    void windowReportsAndKeepsEveryFile_data() { batchReportsAndKeepsEveryFile_data(); }

    void windowReportsAndKeepsEveryFile()
    {
        QFETCH(int, fault);
        QFETCH(QString, out);
        QFETCH(QString, named);
        if (const QString reason = Prepare(TFault(fault)); !reason.isEmpty())
            QSKIP(qPrintable(reason));
        QStringList arguments{Path("de/Setup.po")};
        if (!out.isEmpty())
            arguments << "-out:" + out;
        TfrmMain window(arguments);
        window.show();
        QCoreApplication::processEvents();
        // The failure is triggered through bbConvert, and the message must name the expected file.
        CheckWindowFailure(window, "bbConvert", named);
        window.close();
    }
};

VANTEREL_GUI_TEST_MAIN(TestPelmoraFaults)
#include "TestPelmoraFaults.moc"
