/*
 * Checks SavePoFileWithBackup against a catalogue in a fresh temporary folder. init writes
 * Original as messages.po, loads it into FList and corrects its one translation, so every test
 * starts with an unsaved change. The tests then compare bytes: those of the saved catalogue, those
 * of its .bak copy and whether a .tmp leftover exists. They also check the permissions the saved
 * file keeps and a failed backup that must leave both the catalogue and the folder as they were.
 */
#include "PoFileSave.h"

#include <PoEntryList.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <TestFiles.h>
#include <TestMain.h>
#include <UserError.h>

namespace
{

// A one-entry catalogue with CR LF line ends; the keepLayout row expects it back byte for byte
// with only "Offnen" changed, so the line ends are part of what that row checks.
const QByteArray Original = "msgid \"Open\"\r\nmsgstr \"Offnen\"\r\n\r\n";

} // namespace

class TestPoFileSave : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void savesWithBackup_data();
    void savesWithBackup();
    void keepsThePermissions();
    void backupThatCannotBeWritten();

private:
    // A catalogue read from Original with its translation corrected to "Öffnen".
    void LoadAndCorrect();

    // Made anew in init, so each test gets an empty folder; replacing the pointer destroys the
    // previous QTemporaryDir, which removes its folder.
    std::unique_ptr<QTemporaryDir> FFolder;
    QString FPoFile;
    // Kept across tests; LoadAndCorrect loads into it again before each one.
    TPoEntryList FList;
};

void TestPoFileSave::init()
{
    FFolder = std::make_unique<QTemporaryDir>();
    FPoFile = FFolder->filePath(QStringLiteral("messages.po"));
    WriteTestFile(FPoFile, Original);
    LoadAndCorrect();
}

void TestPoFileSave::LoadAndCorrect()
{
    // On failure QCOMPARE marks the test failed and returns from this helper only, so FindEntry
    // below is never reached with a failed load.
    QCOMPARE(FList.LoadFromFile(FPoFile), 0);
    FList.FindEntry(u"Open")->MsgStr = QStringLiteral("Öffnen");
}

void TestPoFileSave::savesWithBackup_data()
{
    QTest::addColumn<bool>("keepLayout");
    QTest::newRow("Keeping the layout") << true;
    QTest::newRow("In file order with CR LF line ends") << false;
}

void TestPoFileSave::savesWithBackup()
{
    QFETCH(bool, keepLayout);
    // A stale backup that the save must overwrite, so the check below shows that .bak holds the
    // catalogue from before this save.
    WriteTestFile(FPoFile + QStringLiteral(".bak"), "an older backup");
    // With keepLayout true the file's own line ends and order stay, so the only change in the
    // bytes is the corrected word.
    SavePoFileWithBackup(FList, FPoFile, keepLayout);
    if (keepLayout)
        QCOMPARE(ReadTestFile(FPoFile), QByteArray(Original).replace("Offnen", "Öffnen"));
    else
        QVERIFY(ReadTestFile(FPoFile).contains("msgstr \"Öffnen\""));
    QCOMPARE(ReadTestFile(FPoFile + QStringLiteral(".bak")), Original);
    QVERIFY(!QFile::exists(FPoFile + QStringLiteral(".tmp")));

    // Saving again keeps the previous save as the backup.
    const QByteArray firstSave = ReadTestFile(FPoFile);
    // The second save has no new change, yet it still replaces .bak with the file as it was just
    // before it.
    SavePoFileWithBackup(FList, FPoFile, keepLayout);
    QCOMPARE(ReadTestFile(FPoFile + QStringLiteral(".bak")), firstSave);
}

void TestPoFileSave::keepsThePermissions()
{
    // Group read on and nothing for others, so the comparison shows that the saved file carries
    // these exact bits.
    const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(FPoFile, permissions));
    SavePoFileWithBackup(FList, FPoFile, false);
    // Owner, group and others; the "user" flags repeat the owner's.
    QCOMPARE(QFile::permissions(FPoFile) & 0x7077, permissions);
}

void TestPoFileSave::backupThatCannotBeWritten()
{
    const QString backup = FPoFile + QStringLiteral(".bak");
    // A non-empty folder named like the backup cannot be replaced by a file, so writing the backup
    // fails.
    QVERIFY(QDir().mkpath(backup + QStringLiteral("/inside")));
    try {
        SavePoFileWithBackup(FList, FPoFile, false);
        QFAIL("the save did not fail");
    } catch (const EUserError &error) {
        // The message must name the backup path, so the user sees which file could not be written.
        QVERIFY2(error.message().contains(backup), qPrintable(error.message()));
    }
    // After the failure the catalogue still holds Original, and the folder lists only these two
    // names, so no half-written catalogue or .tmp file was left.
    QCOMPARE(ReadTestFile(FPoFile), Original);
    QCOMPARE(QDir(FFolder->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"messages.po", "messages.po.bak"}));
}

VANTEREL_TEST_MAIN(TestPoFileSave)
#include "TestPoFileSave.moc"
