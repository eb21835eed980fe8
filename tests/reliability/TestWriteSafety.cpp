// Every program's writes, run as a user would run the programs: two at once, killed halfway,
// with links planted where they write, on a full disk, on linked and foreign files; and their
// command lines with several files, unknown options and "--".
#include "FileSystemFaults.h"
#include "PoEntryList.h"
#include "ProgramRun.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

const QByteArray
    Header("msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n");

/// A catalogue of count entries whose translations hold "Farbe" and "Haus".
QByteArray Catalogue(int count)
{
    // Entry i gets msgid "Text i" and msgstr "Farbe i Haus". For i = 17 that is "Farbe 17 Haus",
    // so each entry holds both words that the replacement rows look for.
    QByteArray text = Header;
    for (int i = 1; i <= count; ++i)
        text += "msgid \"Text " + QByteArray::number(i) + "\"\nmsgstr \"Farbe " +
                QByteArray::number(i) + " Haus\"\n\n";
    return text;
}

// One entry whose extracted comment names a CustomMessages key and whose reference points into the
// script. It is the input that the -convert runs turn into a .txt file.
const QByteArray PelmoraInput("#. CustomMessages:Welcome\n#: Setup.iss:3\nmsgid \"Welcome\"\n"
                              "msgstr \"Willkommen\"\n");
// Script with CR LF line ends and two en. messages. The -extract row counts on exactly these two
// when it expects "2 strings written".
const QByteArray Script("[CustomMessages]\r\nen.Welcome=Welcome\r\nen.Bye=Good bye\r\n");

// Stats path, through a link by default or of the link itself with followLinks false. On failure
// the fields stay zero-initialised and st_ino is set to 0, so a missing file shows as inode 0
// rather than as garbage.
struct stat StatOf(const QString &path, bool followLinks = true)
{
    struct stat info {
    };
    const QByteArray name = QFile::encodeName(path);
    if ((followLinks ? ::stat(name.constData(), &info) : ::lstat(name.constData(), &info)) != 0)
        info.st_ino = 0;
    return info;
}

/// The temporary files of the safe write in folder.
QStringList TemporaryFiles(const QString &folder)
{
    // Matches names that start with a dot and end in ".<digits>-<six lowercase letters or
    // digits>.tmp", such as ".messages.po.1234-ab12cd.tmp". Files like "messages.po.tmp" or ".bak"
    // backups never match.
    static const QRegularExpression pattern(QStringLiteral("^\\..*\\.[0-9]+-[a-z0-9]{6}\\.tmp$"));
    // Hidden is needed because the names start with a dot. Only the folder itself is listed, not
    // its subfolders, so temporaries under "work/" or "disk/" are not seen here.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System).filter(pattern);
}

/// Runs a shell command line (for file names whose bytes Qt would not hand over).
TProgramRun RunShell(const QString &command, const QString &folder)
{
    // Going through "sh -c" lets printf in the command produce raw name bytes, which reach the
    // program unchanged as arguments.
    return RunProgram(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command}, folder);
}

} // namespace

// Drives the built programs as separate processes against files in a fresh temporary folder. It
// then checks the exit code, the output and what is left on disk: old or new contents, backups,
// links, owners and stray temporaries.
class TestWriteSafety : public QObject
{
    Q_OBJECT

private:
    // Resolves name inside the current test's folder; it is only valid between init and cleanup,
    // while FDir exists.
    QString Path(const QString &name) const { return FDir->filePath(name); }

    // Recreated by init for every test function and every data row, so no row sees files left by
    // another.
    std::unique_ptr<QTemporaryDir> FDir;
    // Owns any small mount made by fullDiskLeavesEveryFile; it must go before the folder it is
    // mounted in is deleted.
    std::unique_ptr<TFileSystemFaults> FFaults;

private slots:
    void init()
    {
        FDir = std::make_unique<QTemporaryDir>();
        FFaults = std::make_unique<TFileSystemFaults>();
    }

    // The order is required: the faults object is reset first, so the folder can be removed. rm
    // -rf then deletes names that are not UTF-8, and only after that is the QTemporaryDir dropped.
    void cleanup()
    {
        FFaults.reset(); // before the folder goes: it unmounts
        // QTemporaryDir cannot remove names that are no UTF-8.
        QProcess::execute("/bin/rm", {"-rf", FDir->path()});
        FDir.reset();
    }

    // In the second row both runs look for "Farbe", so whichever saves second finds a file in
    // which that word may already be gone.
    void concurrentReplacementsNeverInterleave_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("Two runs replacing different words") << "Farbe=Farbton"
                                                            << "Haus=Heim";
        QTest::newRow("Two runs replacing the same word") << "Farbe=Farbton"
                                                          << "Farbe=Tönung";
    }

    // Two replace runs race on one file for three rounds, because an overlap depends on timing.
    // The file must always read as a whole catalogue. A run either refuses with "has changed on
    // disk" or its replacement is in the final file, and each round leaves a backup and no
    // temporary.
    void concurrentReplacementsNeverInterleave()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        // With 10000 entries, reading and writing the file takes each run long enough for the two
        // runs and the test's own read to overlap.
        const int count = 10000;
        const QString po = Path("messages.po");
        for (int round = 0; round < 3; ++round) {
            WriteTestFile(po, Catalogue(count));
            // Removing the old backup means the check on "messages.po.bak" below proves that a run
            // of this round made one.
            QFile::remove(po + ".bak");
            QProcess runs[2];
            const QString pairs[2] = {first, second};
            // Both runs start before either is waited for, so they read and save the same file at
            // the same time.
            for (int i = 0; i < 2; ++i)
                runs[i].start(QUINDLE_PROGRAM, {"-replace:" + pairs[i], po});
            TPoEntryList list;
            // This read happens while the runs may be saving; a return of 0, no failing line,
            // means no half-written file is ever visible.
            QCOMPARE(list.LoadFromFile(po), 0);
            for (int i = 0; i < 2; ++i) {
                QVERIFY(runs[i].waitForFinished(60000));
                QCOMPARE(runs[i].exitStatus(), QProcess::NormalExit);
            }
            int succeeded = 0;
            QCOMPARE(list.LoadFromFile(po), 0);
            for (int i = 0; i < 2; ++i) {
                const QString err = QString::fromUtf8(runs[i].readAllStandardError());
                // A nonzero exit is only allowed as a refusal: exit code 1 plus the
                // changed-on-disk message. Any other failure fails the test.
                if (runs[i].exitCode() != 0) {
                    // Refused: it read the file before the other run saved it.
                    QCOMPARE(runs[i].exitCode(), 1);
                    QVERIFY2(err.contains("has changed on disk"), qPrintable(err));
                    continue;
                }
                ++succeeded;
                // A run that says it replaced did so in the file that stays.
                const QString newWord = pairs[i].section('=', 1);
                QVERIFY2(list.FindEntry(u"Text 17")->MsgStr.contains(newWord), qPrintable(newWord));
            }
            QVERIFY(succeeded >= 1);
            // However the runs ended, no entry may be lost or duplicated.
            QCOMPARE(list.TotalEntries(), count);
            TPoEntryList backup;
            QCOMPARE(backup.LoadFromFile(po + ".bak"), 0);
            QCOMPARE(TemporaryFiles(FDir->path()), QStringList());
        }
    }

    // Each row plants a symbolic link, pointing at a file outside the work folder, at a name the
    // program could write to. backedUp is empty when the program must not touch that name at all.
    // Otherwise it names the file whose old contents should end up in the planted place.
    void plantedLinksAreNeverWrittenThrough_data()
    {
        QTest::addColumn<QStringList>("command"); // the program, then its arguments
        QTest::addColumn<QString>("planted");
        QTest::addColumn<QString>("backedUp"); // the file whose copy goes there, for a backup
        // A ".tmp" name beside the target that does not match the temporary pattern; the program
        // must neither follow nor replace the link here.
        QTest::newRow("The old temporary name of Quindle")
            << QStringList{QUINDLE_PROGRAM, "-replace:Farbe=Farbton", "work/messages.po"}
            << "work/messages.po.tmp"
            << "";
        QTest::newRow("The backup name of Quindle")
            << QStringList{QUINDLE_PROGRAM, "-replace:Farbe=Farbton", "work/messages.po"}
            << "work/messages.po.bak"
            << "work/messages.po";
        QTest::newRow("The backup name of Pelmora")
            << QStringList{PELMORA_PROGRAM, "-convert", "-prefix:de", "work/Setup.po"}
            << "work/Setup.~txt"
            << "work/Setup.txt";
    }

    void plantedLinksAreNeverWrittenThrough()
    {
        QFETCH(QStringList, command);
        QFETCH(QString, planted);
        QFETCH(QString, backedUp);
        WriteTestFile(Path("work/messages.po"), Catalogue(3));
        WriteTestFile(Path("work/Setup.po"), PelmoraInput);
        WriteTestFile(Path("work/Setup.txt"), "de.Welcome=Hallo\r\n");
        WriteTestFile(Path("elsewhere/important.txt"), "important");
        // The contents are read before the link is planted, because they are what a real backup
        // must hold afterwards.
        const QByteArray previous =
            backedUp.isEmpty() ? QByteArray() : ReadTestFile(Path(backedUp));
        QVERIFY(QFile::link(Path("elsewhere/important.txt"), Path(planted)));

        const TProgramRun run = RunProgram(command[0], command.mid(1), FDir->path());
        QVERIFY2(run.ExitCode == 0, qPrintable(run.Err));
        // Whatever the row, the file the link pointed at must keep its bytes.
        QCOMPARE(ReadTestFile(Path("elsewhere/important.txt")), QByteArray("important"));
        if (!backedUp.isEmpty()) {
            // The link gives way to a real backup.
            QVERIFY(S_ISREG(StatOf(Path(planted), false).st_mode));
            QCOMPARE(ReadTestFile(Path(planted)), previous);
        } else {
            // Without a backup the link must be left as planted, still pointing at the same
            // target.
            QCOMPARE(QFile::symLinkTarget(Path(planted)), Path("elsewhere/important.txt"));
        }
    }

    void signalsLeaveTheFileAsItWas_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
        // SIGKILL cannot be handled, so its temporary file stays behind and the next run has to
        // clear it.
        QTest::newRow("SIGKILL, whose leftover the next run removes") << SIGKILL;
    }

    // The slow writer reports "halfway" on standard output, and the signal is sent only then. The
    // target and its backup must keep their old contents, and a temporary may remain only after
    // SIGKILL. For SIGKILL a second run must then finish, remove the leftover and rotate the
    // files.
    void signalsLeaveTheFileAsItWas()
    {
        QFETCH(int, signal);
        WriteTestFile(Path("out.txt"), "old\n");
        WriteTestFile(Path("out.bak"), "older\n");
        QProcess writer;
        writer.start(SLOW_WRITER_PROGRAM, {Path("out.txt"), Path("out.bak")});
        // Reads until the word appears; the 60-second wait per chunk keeps a stuck writer from
        // hanging the test forever.
        while (!writer.readAllStandardOutput().contains("halfway"))
            QVERIFY2(writer.waitForReadyRead(60000), "the writer did not get halfway");
        ::kill(pid_t(writer.processId()), signal);
        QVERIFY(writer.waitForFinished(60000));
        // Every row, including the handled signals, must end as a crash exit rather than a normal
        // return.
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

        QCOMPARE(ReadTestFile(Path("out.txt")), QByteArray("old\n"));
        QCOMPARE(ReadTestFile(Path("out.bak")), QByteArray("older\n"));
        const QStringList left = TemporaryFiles(FDir->path());
        QCOMPARE(left.size(), signal == SIGKILL ? 1 : 0);
        if (signal != SIGKILL)
            return;
        // The same writer is run again on the same two paths, so the temporary left by the killed
        // run is still there when it starts.
        writer.start(SLOW_WRITER_PROGRAM, {Path("out.txt"), Path("out.bak")});
        writer.write("\n");
        QVERIFY(writer.waitForFinished(60000));
        QCOMPARE(writer.exitCode(), 0);
        QCOMPARE(TemporaryFiles(FDir->path()), QStringList());
        // After a full write the previous target, "old\n", has moved into the backup, replacing
        // "older\n".
        QCOMPARE(ReadTestFile(Path("out.bak")), QByteArray("old\n"));
        // 8 << 20 is 8388608 bytes, the size of a completed write by this writer.
        QCOMPARE(ReadTestFile(Path("out.txt")).size(), 8 << 20);
    }

    void killedProgramLeavesOldOrNewFile_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGKILL") << SIGKILL;
    }

    void killedProgramLeavesOldOrNewFile()
    {
        QFETCH(int, signal);
        // 200000 entries make the output large, so the signal has a good chance of landing while
        // the temporary file is being written.
        const int count = 200000;
        WriteTestFile(Path("big.po"), Catalogue(count));
        WriteTestFile(Path("out.po"), "old");
        QProcess poresave;
        poresave.start(PORESAVE_PROGRAM, {Path("big.po"), Path("out.po")});
        QVERIFY(poresave.waitForStarted());
        // The signal comes as soon as the temporary file is there, or when the run has ended.
        while (poresave.state() == QProcess::Running && TemporaryFiles(FDir->path()).isEmpty())
            QThread::usleep(200);
        ::kill(pid_t(poresave.processId()), signal);
        QVERIFY(poresave.waitForFinished(60000));

        const QByteArray out = ReadTestFile(Path("out.po"));
        qInfo() << (out == "old" ? "The signal came during the write." : "The write was done.");
        // If the target changed, it must be the full new catalogue: loadable, and with every one
        // of the 200000 entries.
        if (out != "old") {
            TPoEntryList list;
            // LoadFromFile can throw EUserError on bad input; catching it turns a broken file into
            // a test failure with the reader's message.
            try {
                QCOMPARE(list.LoadFromFile(Path("out.po")), 0);
            } catch (const EUserError &error) {
                QFAIL(qPrintable("A broken file was left: " + error.message()));
            }
            QCOMPARE(list.TotalEntries(), count);
        }
        // Only SIGKILL may leave a temporary behind; after SIGTERM the program must have removed
        // its own.
        if (signal != SIGKILL)
            QCOMPARE(TemporaryFiles(FDir->path()), QStringList());
    }

    // named is the file each program tries to write, and the error message must quote it. The rows
    // cover every writing program, plus poresave writing over its own input with and without
    // --keep-layout.
    void fullDiskLeavesEveryFile_data()
    {
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<QString>("named"); // the file the message must name
        QTest::newRow("quindle -replace")
            << QStringList{QUINDLE_PROGRAM, "-replace:Farbe=Farbton", "disk/messages.po"}
            << "disk/messages.po";
        QTest::newRow("pelmora -convert")
            << QStringList{PELMORA_PROGRAM, "-convert", "-prefix:de", "disk/Setup.po"}
            << "disk/Setup.txt";
        QTest::newRow("ostrapin -extract")
            << QStringList{OSTRAPIN_PROGRAM, "-extract", "disk/Setup.iss"} << "disk/Setup.pas";
        QTest::newRow("ostrapin -template")
            << QStringList{OSTRAPIN_PROGRAM, "-template", "disk/Setup.iss"} << "disk/Setup.pot";
        QTest::newRow("poresave IN OUT")
            << QStringList{PORESAVE_PROGRAM, "disk/messages.po", "disk/out.po"} << "disk/out.po";
        QTest::newRow("poresave IN IN")
            << QStringList{PORESAVE_PROGRAM, "disk/messages.po", "disk/messages.po"}
            << "disk/messages.po";
        QTest::newRow("poresave --keep-layout IN IN")
            << QStringList{PORESAVE_PROGRAM, "--keep-layout", "disk/messages.po",
                           "disk/messages.po"}
            << "disk/messages.po";
    }

    // Every input is written before the disk is filled, so the only write that fails is the
    // program's own. The snapshot is taken after filling, so any change or new file, including a
    // leftover temporary, is caught.
    void fullDiskLeavesEveryFile()
    {
        QFETCH(QStringList, command);
        QFETCH(QString, named);
        QDir().mkpath(Path("disk"));
        if (const QString reason = FFaults->MountSmall(Path("disk")); !reason.isEmpty())
            QSKIP(qPrintable(reason));
        WriteTestFile(Path("disk/messages.po"), Catalogue(200));
        WriteTestFile(Path("disk/out.po"), "previous");
        WriteTestFile(Path("disk/Setup.po"), PelmoraInput);
        WriteTestFile(Path("disk/Setup.txt"), "de.Welcome=Hallo\r\n");
        WriteTestFile(Path("disk/Setup.iss"), Script);
        WriteTestFile(Path("disk/Setup.pas"), "unit Setup;\r\n");
        WriteTestFile(Path("disk/Setup.pot"), "previous");
        if (const QString reason = FFaults->Fill(Path("disk")); !reason.isEmpty())
            QSKIP(qPrintable(reason));
        const TFolderSnapshot before(FDir->path());

        const TProgramRun run = RunProgram(command[0], command.mid(1), FDir->path());
        // Exit code 1 is required, not 2: a failed write is not a usage error.
        QCOMPARE(run.ExitCode, 1);
        // named + '"' requires the file name to be quoted, with the closing quote right after it,
        // together with the system's no-space message.
        QVERIFY2(run.Err.contains(named + '"') && run.Err.contains("No space left on device"),
                 qPrintable(run.Err));
        // Nothing on standard output may claim that a write happened.
        QVERIFY2(!run.Out.contains("written") && !run.Out.contains("->"), qPrintable(run.Out));
        QCOMPARE(before.Changes(), QStringList());
        QCOMPARE(before.NewFiles(), QStringList());
    }

    void linksOwnersAndModesAreKept_data()
    {
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("backup"); // empty when the program keeps none
        QTest::addColumn<QString>("kind");
        const QStringList quindle{QUINDLE_PROGRAM, "-replace:Farbe=Farbton", "po/messages.po"};
        const QStringList pelmora{PELMORA_PROGRAM, "-convert", "-prefix:de", "po/Setup.po"};
        const QStringList poresave{PORESAVE_PROGRAM, "po/messages.po", "po/messages.po"};
        // Three kinds times three programs give nine rows. The poresave rows have an empty backup
        // because rewriting its own input keeps none.
        for (const QString kind : {"symbolic link", "hard link", "other owner"}) {
            QTest::addRow("quindle -replace, %s", qPrintable(kind)) << quindle << "po/messages.po"
                                                                    << "po/messages.po.bak" << kind;
            QTest::addRow("pelmora -convert, %s", qPrintable(kind)) << pelmora << "po/Setup.txt"
                                                                    << "po/Setup.~txt" << kind;
            QTest::addRow("poresave IN IN, %s", qPrintable(kind)) << poresave << "po/messages.po"
                                                                  << "" << kind;
        }
    }

    // The target is prepared as a symbolic link, as a second hard link, or as a file with another
    // owner and mode 0640. Each program must write through it as it is found: keep the link, the
    // inode or the owner and mode. Any backup must be a separate file holding the old contents.
    void linksOwnersAndModesAreKept()
    {
        QFETCH(QStringList, command);
        QFETCH(QString, target);
        QFETCH(QString, backup);
        QFETCH(QString, kind);
        // chown to another user needs root, so that row is skipped for other users instead of
        // failing.
        if (kind == "other owner" && ::geteuid() != 0)
            QSKIP("Only root can give a file to another owner; run the test as root to see it.");
        WriteTestFile(Path("po/messages.po"), Catalogue(3));
        WriteTestFile(Path("po/Setup.po"), PelmoraInput);
        WriteTestFile(Path("po/Setup.txt"), "de.Welcome=Hallo\r\n");
        const QByteArray old = ReadTestFile(Path(target));
        const QString real = Path("real/" + QFileInfo(target).fileName());
        if (kind == "symbolic link") {
            WriteTestFile(real, old);
            QFile::remove(Path(target));
            // The link is relative, "../real/<name>", resolved from the po folder, so the real
            // file sits in a sibling folder.
            QVERIFY(QFile::link("../real/" + QFileInfo(target).fileName(), Path(target)));
        } else if (kind == "hard link") {
            // ::link does not create folders, so "real" must exist first; afterwards the target
            // and real are two names of one inode.
            QDir().mkpath(Path("real"));
            QCOMPARE(::link(QFile::encodeName(Path(target)).constData(),
                            QFile::encodeName(real).constData()),
                     0);
        } else {
            QCOMPARE(::chown(QFile::encodeName(Path(target)).constData(), 1234, 2345), 0);
            QCOMPARE(::chmod(QFile::encodeName(Path(target)).constData(), 0640), 0);
        }
        // stat follows the link here, so for the symbolic-link row this records the real file.
        const struct stat before = StatOf(Path(target));

        const TProgramRun run = RunProgram(command[0], command.mid(1), FDir->path());
        QVERIFY2(run.ExitCode == 0, qPrintable(run.Err));
        const struct stat after = StatOf(Path(target));
        if (kind == "symbolic link") {
            QVERIFY(S_ISLNK(StatOf(Path(target), false).st_mode));
            // The real file behind the link must have received the new contents. poresave is
            // excused because saving its own input may write the same bytes again.
            QVERIFY(ReadTestFile(real) != old || command[0] == PORESAVE_PROGRAM);
        } else if (kind == "hard link") {
            // Written in place: both names still see one file.
            QCOMPARE(after.st_ino, before.st_ino);
            // A link count of exactly 2 also shows that the backup did not become a third name of
            // the file.
            QCOMPARE(after.st_nlink, nlink_t(2));
            QCOMPARE(ReadTestFile(real), ReadTestFile(Path(target)));
        } else {
            QCOMPARE(after.st_uid, uid_t(1234));
            QCOMPARE(after.st_gid, gid_t(2345));
            // Masking with 07777 compares the permission and special bits only, ignoring the
            // file-type bits.
            QCOMPARE(after.st_mode & 07777, mode_t(0640));
        }
        if (backup.isEmpty())
            return;
        // The backup is a copy of its own, never another name of the file.
        const struct stat copy = StatOf(Path(backup), false);
        QVERIFY(S_ISREG(copy.st_mode));
        // A backup with the same inode as the target would change along with it, so it must be a
        // different file with a link count of 1.
        QVERIFY(copy.st_ino != after.st_ino);
        QCOMPARE(copy.st_nlink, nlink_t(1));
        QCOMPARE(ReadTestFile(Path(backup)), old);
        // When the test runs as root, the backup must keep the other owner as well, not take
        // root's.
        if (kind == "other owner")
            QCOMPARE(copy.st_uid, uid_t(1234));
    }

    // The rows rely on the exit codes 0 for done, 1 for a finding or a failed file, 2 for a usage
    // error and 3 for nothing replaced. The code of a run with several files is the worst one
    // among them, as the missing-file and nothing-replaced rows show.
    void commandLines_data()
    {
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message"); // a part of what the program says

        const QString quindle = QUINDLE_PROGRAM;
        const QString pelmora = PELMORA_PROGRAM;
        const QString ostrapin = OSTRAPIN_PROGRAM;
        const QString poresave = PORESAVE_PROGRAM;
        // The dictionary option is built as a path under the test data plus ".dic".
        const QString dict = "-dict:" + TTestEnvironment::dataFile("quindle/de_DE_mini") + ".dic";
        QTest::newRow("quindle -check reports every file; the exit code is the worst")
            << QStringList{quindle, "-check", dict, "clean.po", "typo.po"} << 1
            << "typo.po:5:1: Hauss";
        QTest::newRow("quindle -check goes on after a file that is missing")
            << QStringList{quindle, "-check", dict, "missing.po", "typo.po"} << 2
            << "typo.po:5:1: Hauss";
        QTest::newRow("quindle -replace changes every file")
            << QStringList{quindle, "-replace:Hauss=Haus", "typo.po", "typo2.po"} << 0
            << "typo2.po: 1 replacement in 1 entry.";
        QTest::newRow("quindle -replace: nothing found in one file is worse than replaced")
            << QStringList{quindle, "-replace:Hauss=Haus", "typo.po", "clean.po"} << 3
            << "clean.po: Nothing replaced";
        QTest::newRow("quindle -replace with a NEW that is its OLD")
            << QStringList{quindle, "-replace:Haus=Haus", "clean.po"} << 2 << "changes nothing";
        QTest::newRow("pelmora -convert refuses a second file")
            << QStringList{pelmora, "-convert", "de/Setup.po", "clean.po"} << 2
            << "takes one file, but 2 were given";
        QTest::newRow("ostrapin -extract refuses a second script")
            << QStringList{ostrapin, "-extract", "Setup.iss", "Other.iss"} << 2
            << "takes one file, but 2 were given";
        QTest::newRow("ostrapin -template refuses a second script")
            << QStringList{ostrapin, "-template", "Setup.iss", "Other.iss"} << 2
            << "takes one file, but 2 were given";
        QTest::newRow("An unknown option of quindle -check")
            << QStringList{quindle, "-check", dict, "-sugest", "clean.po"} << 2
            << "Unknown option \"-sugest\"";
        QTest::newRow("An unknown option of quindle -replace")
            << QStringList{quindle, "-replace:a=b", "-bak", "clean.po"} << 2
            << "Unknown option \"-bak\"";
        QTest::newRow("An unknown option of pelmora")
            << QStringList{pelmora, "-convert", "-outfile:x", "de/Setup.po"} << 2
            << "Unknown option \"-outfile:x\"";
        QTest::newRow("An unknown option of ostrapin")
            << QStringList{ostrapin, "-extract", "-force", "Setup.iss"} << 2
            << "Unknown option \"-force\"";
        QTest::newRow("An unknown option of poresave")
            << QStringList{poresave, "--sort", "clean.po", "out.po"} << 2
            << "Unknown option \"--sort\"";
        QTest::newRow("quindle: -- before a name that begins with -")
            << QStringList{quindle, "-replace:Hauss=Haus", "--", "-typo.po"} << 0
            << "1 replacement in 1 entry.";
        QTest::newRow("pelmora: -- before a name that begins with -")
            << QStringList{pelmora, "-convert", "-prefix:de", "--", "-Setup.po"} << 0
            << "1 string written";
        // After "--", "-prefix:de" is taken as a file name, so the run fails with "File not found"
        // (exit 1) instead of setting a prefix.
        QTest::newRow("pelmora: after --, an option is a file name")
            << QStringList{pelmora, "-convert", "--", "-prefix:de"} << 1 << "File not found";
        QTest::newRow("ostrapin: -- before a name that begins with -")
            << QStringList{ostrapin, "-extract", "--", "-Setup.iss"} << 0 << "2 strings written";
        QTest::newRow("poresave: -- before a name that begins with -")
            << QStringList{poresave, "--", "-typo.po", "out.po"} << 0 << "written to \"out.po\"";
    }

    void commandLines()
    {
        QFETCH(QStringList, command);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        const QByteArray typo = Header + "msgid \"Home\"\nmsgstr \"Hauss\"\n";
        WriteTestFile(Path("clean.po"), Header + "msgid \"Home\"\nmsgstr \"Haus\"\n");
        WriteTestFile(Path("typo.po"), typo);
        WriteTestFile(Path("typo2.po"), typo);
        WriteTestFile(Path("-typo.po"), typo);
        WriteTestFile(Path("de/Setup.po"), PelmoraInput);
        WriteTestFile(Path("-Setup.po"), PelmoraInput);
        WriteTestFile(Path("Setup.iss"), Script);
        WriteTestFile(Path("Other.iss"), Script);
        WriteTestFile(Path("-Setup.iss"), Script);
        // The snapshot is taken after the setup, so only what the program itself does counts as a
        // change.
        const TFolderSnapshot before(FDir->path());

        const TProgramRun run = RunProgram(command[0], command.mid(1), FDir->path());
        QCOMPARE(run.ExitCode, exitCode);
        QVERIFY2((run.Out + run.Err).contains(message), qPrintable(run.Out + run.Err));
        // A usage error touches nothing.
        if (exitCode == 2)
            QCOMPARE(before.Changes() + before.NewFiles(), QStringList());
    }

    void syntaxErrorQuotesAShortLine()
    {
        // A megabyte of one broken line, with control characters in it.
        WriteTestFile(Path("broken.po"), Header + "msgid \"A\"\nmsgstr \"B\"\nzz\x01\x1b[2J" +
                                             QByteArray(1 << 20, 'x'));
        const TProgramRun run = RunProgram(PORESAVE_PROGRAM, {"broken.po", "out.po"}, FDir->path());
        QCOMPARE(run.ExitCode, 1);
        // Under 400 characters, the message must show the control bytes in escaped form and the
        // start of the x run, then cut it off with "x...".
        QVERIFY2(run.Err.size() < 400 && run.Err.contains("zz\\x01\\x1b[2Jxxx") &&
                     run.Err.contains("x..."),
                 qPrintable(run.Err.left(400)));
        // The raw 0x1b byte itself must never appear in the error output, only its escaped
        // spelling.
        QVERIFY(!run.Err.contains(QChar(0x1b)));
    }

    // In each command, printf's octal escapes produce name bytes that are not UTF-8. written is
    // the raw name of the file that must exist afterwards, such as the backup, the converted text
    // or the template.
    void fileNamesAreKeptAsTheyAre_data()
    {
        QTest::addColumn<QString>("command"); // a shell command; printf makes the names' bytes
        QTest::addColumn<QByteArray>("written");
        const QByteArray latin1("caf\xe9");
        // 246 'x' plus ".txt" makes the 250-character output name that the last row's title gives.
        const QByteArray longName = QByteArray(246, 'x');
        QTest::newRow("quindle -replace, a name that is no UTF-8")
            << QString(QUINDLE_PROGRAM) + " -replace:Farbe=Farbton \"$(printf 'caf\\351.po')\""
            << latin1 + ".po.bak";
        QTest::newRow("quindle -replace, a dictionary whose name is no UTF-8")
            << QString(QUINDLE_PROGRAM) +
                   " -replace:Farbe=Farbton -dict:\"$(printf 'w\\366rter.dic')\" "
                   "\"$(printf 'caf\\351.po')\""
            << latin1 + ".po.bak";
        QTest::newRow("pelmora -convert, a name that is no UTF-8")
            << QString(PELMORA_PROGRAM) + " -convert -prefix:de \"$(printf 'caf\\351.po')\""
            << latin1 + ".txt";
        QTest::newRow("ostrapin -template, a name that is no UTF-8")
            << QString(OSTRAPIN_PROGRAM) + " -template \"$(printf 'caf\\351.iss')\""
            << latin1 + ".pot";
        QTest::newRow("poresave, a name that is no UTF-8")
            << QString(PORESAVE_PROGRAM) + " \"$(printf 'caf\\351.po')\" \"$(printf 'n\\351u.po')\""
            << QByteArray("n\xe9u.po");
        QTest::newRow("pelmora -convert, an output name of 250 characters")
            << QString(PELMORA_PROGRAM) + " -convert -prefix:de -out:" + longName + " x.po"
            << longName + ".txt";
    }

    void fileNamesAreKeptAsTheyAre()
    {
        QFETCH(QString, command);
        QFETCH(QByteArray, written);
        // Files are made with open and write on raw bytes, because a name that is not UTF-8 would
        // not reach the file system unchanged through QFile.
        const auto writeRaw = [&](const QByteArray &name, const QByteArray &contents) {
            const QByteArray path = QFile::encodeName(FDir->path()) + '/' + name;
            const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            QVERIFY(fd >= 0);
            QCOMPARE(::write(fd, contents.constData(), size_t(contents.size())),
                     ssize_t(contents.size()));
            ::close(fd);
        };
        // One file serves several rows: its "Farbe" entries give the replace rows something to
        // change, and its appended entry is input for the convert row.
        writeRaw("caf\xe9.po", Catalogue(2) + PelmoraInput);
        writeRaw("caf\xe9.iss", Script);
        writeRaw("x.po", PelmoraInput);
        // The ".aff" and ".dic" pair is the dictionary for the row whose dictionary name is not
        // UTF-8; it lists the single word "Farbton".
        writeRaw("w\xf6rter.aff", "SET UTF-8\n");
        writeRaw("w\xf6rter.dic", "1\nFarbton\n");

        const TProgramRun run = RunShell(command, FDir->path());
        QVERIFY2(run.ExitCode == 0, qPrintable(run.Err));
        const QByteArray path = QFile::encodeName(FDir->path()) + '/' + written;
        // access with the raw bytes checks that the output kept its exact name, not a re-encoded
        // one.
        QVERIFY2(::access(path.constData(), F_OK) == 0, qPrintable(run.Out));
        QCOMPARE(TemporaryFiles(FDir->path()), QStringList());
    }
};

VANTEREL_TEST_MAIN(TestWriteSafety)
#include "TestWriteSafety.moc"
