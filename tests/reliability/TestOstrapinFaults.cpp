// Ostrapin when the file system fails: the batch mode (run as a program) and the window report
// the failure with the file and the system's reason, and every file that was there before is
// left as it was.
#include "OstrapinMain.h"
#include "ProgramFolders.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "ToolFaultFixture.h"

#include <QDir>
#include <QFile>
#include <QPushButton>

namespace
{

// A script with two custom messages and CRLF line ends. Prepare writes it as the input for
// extraction.
const QByteArray Script("[CustomMessages]\r\nen.Welcome=Welcome\r\nen.Bye=Good bye\r\n");
// The unit that is already there. Every fault row checks that it survives unchanged.
const QByteArray PreviousUnit("unit Setup;\r\n\r\ninterface\r\n\r\nresourcestring\r\n"
                              "  Welcome = 'Hello';\r\n\r\nimplementation\r\nend.\r\n");

// Data rows store these as int, and the tests cast them back with TFault(fault).
enum TFault {
    fReadOnlyFolder,
    fMissingFolder,
    fUnitIsFolder,
    fFullDisk,
    fScriptGone,
    fScriptIsFolder
};

} // namespace

class TestOstrapinFaults : public TToolFaultFixture
{
    Q_OBJECT

private:
    // Proves the window can open the script and be closed with bbExit when no fault is in place.
    void OpenAndExitWindow() override
    {
        WriteTestFile(Path("setup/Setup.iss"), Script);
        TfrmMain window({Path("setup/Setup.iss")});
        window.show();
        QCoreApplication::processEvents();
        QVERIFY(window.isVisible());
        window.findChild<QPushButton *>("bbExit")->click();
        QVERIFY(!window.isVisible());
    }

    /// Puts the fault in place before the script and the previous unit are written (a small
    /// file system must be mounted on the empty folder), or after them.
    QString Prepare(TFault fault)
    {
        QDir().mkpath(Path("setup"));
        // The tmpfs is mounted on the empty folder first, because a mount would hide files written
        // before it.
        if (fault == fFullDisk)
            if (const QString reason = FFaults->MountSmall(Path("setup")); !reason.isEmpty())
                return reason;
        // With fScriptIsFolder, the script name becomes a folder holding kept.iss. With
        // fScriptGone, nothing is written under that name.
        if (fault == fScriptIsFolder)
            WriteTestFile(Path("setup/Setup.iss/kept.iss"), Script);
        else if (fault != fScriptGone)
            WriteTestFile(Path("setup/Setup.iss"), Script);
        if (fault == fUnitIsFolder)
            WriteTestFile(Path("setup/Setup.pas/kept.pas"), PreviousUnit);
        else
            WriteTestFile(Path("setup/Setup.pas"), PreviousUnit);
        // Read-only and full are applied last, so the script and unit exist beneath the fault.
        // fMissingFolder needs no preparation here, because its -out option points into a folder
        // that does not exist.
        if (fault == fReadOnlyFolder)
            return FFaults->MakeReadOnly(Path("setup"));
        if (fault == fFullDisk)
            return FFaults->Fill(Path("setup"));
        return QString();
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName("Ostrapin");
        SetSuiteFolder("Vanterel/");
    }

    // "out" is resolved against the script's folder. For example, "missing/Texts" plus the unit
    // extension gives "setup/missing/Texts.pas", the file the message must name.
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
        // A non-empty reason means the fault cannot be made on this machine, so the row is skipped
        // rather than failed.
        if (const QString reason = Prepare(TFault(fault)); !reason.isEmpty())
            QSKIP(qPrintable(reason));
        QStringList arguments{"-extract", "setup/Setup.iss"};
        if (!out.isEmpty())
            arguments << "-out:" + out;
        CheckBatchFailure(OSTRAPIN_PROGRAM, arguments, named);
        // A failed extraction must not create the missing output folder.
        QVERIFY(!QFileInfo::exists(Path("setup/missing")));
    }

    // The window test runs the same rows as the batch test.
    void windowReportsAndKeepsEveryFile_data() { batchReportsAndKeepsEveryFile_data(); }

    void windowReportsAndKeepsEveryFile()
    {
        QFETCH(int, fault);
        QFETCH(QString, out);
        QFETCH(QString, named);
        if (const QString reason = Prepare(TFault(fault)); !reason.isEmpty())
            QSKIP(qPrintable(reason));
        // The window is given the script as an absolute path, whereas the batch run is given the
        // relative one.
        QStringList arguments{Path("setup/Setup.iss")};
        if (!out.isEmpty())
            arguments << "-out:" + out;
        TfrmMain window(arguments);
        window.show();
        QCoreApplication::processEvents();
        // Saving through bbSave must fail and name the expected file.
        CheckWindowFailure(window, "bbSave", named);
        window.close();
    }
};

VANTEREL_GUI_TEST_MAIN(TestOstrapinFaults)
#include "TestOstrapinFaults.moc"
