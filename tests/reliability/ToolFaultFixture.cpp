/*
 * Shared checks for the fault tests of the tools. Each test function gets a fresh temporary
 * folder, fault injector and scripted dialogs from init, and cleanup tears them down in a fixed
 * order. CheckBatchFailure and CheckWindowFailure both snapshot the folder before the failing
 * action and then require that nothing in it changed or appeared. windowSurvivesBadSettings breaks
 * the settings file one way per data row, then has the derived class open and close its window.
 */
#include "ToolFaultFixture.h"

#include "ProgramFolders.h"
#include "ProgramRun.h"

#include <QDir>
#include <QFileInfo>
#include <QStatusBar>
#include <QTest>
#include <QWidget>
#include <QPushButton>

// QtTest calls init before every test function, so no recorded message, fault or folder carries
// over from one test to the next.
void TToolFaultFixture::init()
{
    FDir = std::make_unique<QTemporaryDir>();
    FFaults = std::make_unique<TFileSystemFaults>();
    // Constructing the scripted dialogs installs them with SetDialogs, so a window made after this
    // point talks to them.
    FDialogs = std::make_unique<TScriptedDialogs>();
}

void TToolFaultFixture::cleanup()
{
    // The dialogs go first, which uninstalls them before anything else is torn down.
    FDialogs.reset();
    FFaults.reset(); // before the folder goes: it unmounts and restores permissions
    FDir.reset();
}

void TToolFaultFixture::CheckBatchFailure(const QString &program, const QStringList &arguments,
                                          const QString &named)
{
    // The snapshot is taken before the run, so any file the program touches or creates shows up in
    // Changes or NewFiles.
    const TFolderSnapshot before(FDir->path());
    const TProgramRun run = RunProgram(program, arguments, FDir->path());
    QCOMPARE(run.ExitCode, 1);
    // Path gives the full path in the test folder, so the error must name the file with its
    // folder, not only its bare name.
    QVERIFY2(run.Err.contains(Path(named)), qPrintable(run.Err));
    qInfo().noquote() << "The user reads:" << run.Err.trimmed();
    QCOMPARE(before.Changes(), QStringList());
    QCOMPARE(before.NewFiles(), QStringList());
}

void TToolFaultFixture::CheckWindowFailure(QWidget &window, const char *button,
                                           const QString &named)
{
    const TFolderSnapshot before(FDir->path());
    // Earlier messages are dropped, so the count of one below counts only what this click
    // produced.
    FDialogs->Clear();
    window.findChild<QPushButton *>(button)->click();

    QCOMPARE(FDialogs->Messages.size(), 1);
    const QString message = FDialogs->Messages[0].Text;
    QVERIFY2(message.contains(Path(named)), qPrintable(message));
    qInfo().noquote() << "The user reads:" << message;
    // The status line tells the same, in place of what an earlier action left there.
    QCOMPARE(window.findChild<QStatusBar *>("StatusBar")->currentMessage(), message);
    QCOMPARE(before.Changes(), QStringList());
    QCOMPARE(before.NewFiles(), QStringList());
}

void TToolFaultFixture::windowSurvivesBadSettings_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("A settings file that is a folder") << "folder";
    QTest::newRow("A settings file that cannot be read") << "unreadable";
    QTest::newRow("A settings folder that cannot be written") << "read-only";
    QTest::newRow("A full disk under the settings folder") << "full";
}

void TToolFaultFixture::windowSurvivesBadSettings()
{
    QFETCH(QString, fault);
    // Removing the whole settings folder gives each data row the same empty start before the fault
    // is set up.
    const QString settingsFile = SettingsFileName(InitProgramFolders(true).AppPath);
    const QString settingsFolder = QFileInfo(settingsFile).path();
    QDir(settingsFolder).removeRecursively();
    const QByteArray previous("[Config]\nTop=10\nLeft=20\n");
    // A non-empty reason means the fault cannot be made here, and the row is skipped rather than
    // failed.
    if (const QString reason = FFaults->BreakSettingsFile(fault, settingsFile, previous);
        !reason.isEmpty())
        QSKIP(qPrintable(reason));
    // The snapshot is taken after the fault is in place, so the window must neither repair nor
    // overwrite the broken settings.
    const TFolderSnapshot before(settingsFolder);
    OpenAndExitWindow();
    // The messages are only logged, because the rows do not dictate what the window says.
    qInfo().noquote() << "The user reads:" << FDialogs->MessageTexts();
    QCOMPARE(before.Changes(), QStringList());
}
