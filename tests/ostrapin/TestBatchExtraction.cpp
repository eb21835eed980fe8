/*
 * Runs ostrapin -extract as a child process on scripts copied from the test data or written by
 * init, and checks the Pascal unit it writes together with its messages and exit codes. The unit
 * is expected to have CR LF lines, a resourcestring section and doubled apostrophes. Exit codes
 * seen here are 0 for success, 1 for files that cannot be found, read or written, 2 for a missing
 * script, 3 when no key has the prefix, and 4 when the unit was written but characters were lost.
 * Further tests cover shortened and upper-case options, includes, forced input code pages, the
 * German interface and the --help and --version text.
 */
#include "ProgramRun.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

/// The program "ostrapin" run as build scripts run it: without a window and without a display.
class TestBatchExtraction : public QObject
{
    Q_OBJECT

private:
    // Working directory of every run; it is emptied and filled again before each test.
    QTemporaryDir FDir;

    TProgramRun Run(const QStringList &arguments)
    {
        return RunProgram(QCoreApplication::applicationDirPath() + "/ostrapin", arguments,
                          FDir.path());
    }

    QString Path(const QString &name) const { return FDir.filePath(name); }

private slots:
    void init()
    {
        // mkpath is needed because removeRecursively also deletes the directory itself, so the
        // copies below would otherwise fail.
        QDir(FDir.path()).removeRecursively();
        QVERIFY(QDir().mkpath(FDir.path()));
        for (const char *name : {"Notewise.iss", "Russian-utf8bom.iss"})
            QVERIFY(QFile::copy(TTestEnvironment::dataFile(QStringLiteral("ostrapin/") + name),
                                Path(name)));
        QVERIFY(
            QFile::copy(TTestEnvironment::dataFile("../../examples/Setup.iss"), Path("Setup.iss")));
        // A directory with a script's name, so that the file exists but cannot be opened as a
        // script.
        QVERIFY(QDir(FDir.path()).mkdir("folder.iss"));
        WriteTestFile(Path("Broken.iss"), "[CustomMessages]\n#include \"missing.iss\"\nen.A=a\n");
    }

    void writesTheUnit()
    {
        const TProgramRun run = Run({"-extract", "Setup.iss"});

        QCOMPARE(run.ExitCode, 0);
        // The unit takes the script's base name and lies beside it in FDir.
        QCOMPARE(run.Out, QStringLiteral("7 strings written to \"%1\"\n").arg(Path("Setup.pas")));
        QCOMPARE(run.Err, "");
        const QByteArray unit = ReadTestFile(Path("Setup.pas"));
        QVERIFY(unit.startsWith("unit Setup;\r\n\r\ninterface\r\n\r\nresourcestring\r\n"
                                "  AppDescription = 'Notewise keeps your notes in order';\r\n"));
        // Inside a Pascal string an apostrophe is written twice, so "Notewise's" becomes
        // Notewise''s.
        QVERIFY(unit.contains("  UninstallPrompt = 'Remove Notewise''s settings, too?';\r\n"));
        QVERIFY(unit.endsWith("\r\nimplementation\r\nend.\r\n"));
    }

    void optionsAreShortAndAnyCase()
    {
        // -EX, -P, -o and -CODEPAGE stand for -extract, -prefix, -out and -codepage; the unit is
        // written as Texts.pas, which shows that the .txt extension given is replaced.
        const TProgramRun run =
            Run({"-EX", "-P:ru", "-o:Texts.txt", "-CODEPAGE:utf-8", "Russian-utf8bom.iss"});
        QCOMPARE(run.ExitCode, 0);
        QCOMPARE(run.Out, QStringLiteral("3 strings written to \"%1\"\n").arg(Path("Texts.pas")));
        const QByteArray unit = ReadTestFile(Path("Texts.pas"));
        // Units written with -codepage:utf-8 begin with the UTF-8 byte-order mark.
        QVERIFY(unit.startsWith("\xEF\xBB\xBF"
                                "unit Texts;\r\n"));
        QVERIFY(unit.contains(QStringLiteral(u"'Установка %1...'").toUtf8()));
    }

    void lostCharactersAreReportedPerMessage()
    {
        const TProgramRun run = Run({"-extract", "-prefix:ru", "Russian-utf8bom.iss"});
        // Without -codepage the unit is windows-1252, so Cyrillic letters turn into '?' and the
        // run ends with 4 even though it wrote the unit.
        QCOMPARE(run.ExitCode, 4);
        QCOMPARE(run.Out, QStringLiteral("3 strings written to \"%1\"\n")
                              .arg(Path("Russian_utf8bom.pas")));
        // One error line for each message that lost characters, giving file, line, key and count;
        // "Установка" alone adds nine of the nine lost in InstallTitle, matching the nine question
        // marks below.
        QCOMPARE(run.Err, QStringLiteral("%1:4: DownloadTitle: 20 characters not in windows-1252\n"
                                         "%1:5: InstallTitle: 9 characters not in windows-1252\n")
                              .arg(Path("Russian-utf8bom.iss")));
        // The hyphen of the script name becomes an underscore in the unit's file name.
        QVERIFY(ReadTestFile(Path("Russian_utf8bom.pas")).contains("'????????? %1...'"));
    }

    void includesAreFollowedUnlessTurnedOff()
    {
        // The include names lang\en.isl with a backslash, yet it is found as lang/en.isl.
        WriteTestFile(Path("Main.iss"), "[CustomMessages]\nen.A=a\n#include \"lang\\en.isl\"\n");
        WriteTestFile(Path("lang/en.isl"), "en.B=b\n");
        const TProgramRun followed = Run({"-extract", "Main.iss"});
        QCOMPARE(followed.ExitCode, 0);
        QVERIFY(followed.Out.startsWith("2 strings written"));
        QVERIFY(ReadTestFile(Path("Main.pas")).contains("  B = 'b';\r\n"));

        const TProgramRun plain = Run({"-extract", "-noinclude", "Main.iss"});
        QCOMPARE(plain.ExitCode, 0);
        // With -noinclude only the script's own key counts, and the message uses the singular
        // "string".
        QVERIFY2(plain.Out.startsWith("1 string written"), qPrintable(plain.Out));
    }

    void inputCodePageIsForced()
    {
        // Valid UTF-8 that is meant as windows-1251: "\xD0\xB0" reads "Р°" there.
        WriteTestFile(Path("Cp.iss"), "[CustomMessages]\nru.A=\xD0\xB0\n");
        const TProgramRun run =
            Run({"-extract", "-p:ru", "-incodepage:windows-1251", "-codepage:utf-8", "Cp.iss"});
        QCOMPARE(run.ExitCode, 0);
        QVERIFY(ReadTestFile(Path("Cp.pas")).contains(QStringLiteral(u"'Р°'").toUtf8()));
        // Both runs write Cp.pas in UTF-8; this second run overwrites the first, so the check sees
        // only what was read without -incodepage.
        const TProgramRun detected = Run({"-extract", "-p:ru", "-codepage:utf-8", "Cp.iss"});
        QCOMPARE(detected.ExitCode, 0);
        QVERIFY(ReadTestFile(Path("Cp.pas")).contains(QStringLiteral(u"'а'").toUtf8()));
    }

    void keysLeftOutAreNamed()
    {
        const TProgramRun run = Run({"-extract", "Notewise.iss"});
        QCOMPARE(run.ExitCode, 0);
        // The count goes to standard output, and each key left out gets its own line on the error
        // output, in the order of the expected list.
        QVERIFY(run.Out.contains("(4 keys skipped: repeated or not a Pascal name)"));
        QCOMPARE(
            run.Err.split(u'\n', Qt::SkipEmptyParts),
            QStringList({"ostrapin: Key \"en.welcome\" left out: its name was declared already",
                         "ostrapin: Key \"en.Version\" left out: its name was declared already",
                         "ostrapin: Key \"en.\" left out: its name is no Pascal identifier",
                         "ostrapin: Key \"en.Bad-Name\" left out: its name is no Pascal "
                         "identifier"}));
    }

    // In each message %1 stands for the test directory; failures() compares only the start of the
    // error output, so system text that follows, as after "Cannot write ...:", is allowed.
    void failures_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        // Exit code 3 is kept for a prefix that no key has; the second line names the option to
        // use.
        QTest::newRow("nothing matched")
            << QStringList{"-extract", "-prefix:fr", "Setup.iss"} << 3
            << "ostrapin: No messages found for ID: \"fr\"\nostrapin: No key in the "
               "[CustomMessages] section of \"%1/Setup.iss\" begins with \"fr.\": give the "
               "language prefix of the keys with -prefix:xx.\n";
        QTest::newRow("a script that does not exist")
            << QStringList{"-extract", "none.iss"} << 1 << "ostrapin: File not found: %1/none.iss";
        QTest::newRow("a script that cannot be read")
            << QStringList{"-extract", "folder.iss"} << 1
            << "ostrapin: Cannot open file \"%1/folder.iss\".";
        QTest::newRow("a unit that cannot be written")
            << QStringList{"-extract", "-out:missing/Texts", "Setup.iss"} << 1
            << "ostrapin: Cannot write \"%1/missing/Texts.pas\":";
        QTest::newRow("an unknown code page")
            << QStringList{"-extract", "-codepage:klingon", "Setup.iss"} << 1
            << "ostrapin: Unknown code page: \"klingon\"\nostrapin: Give a code page such as "
               "windows-1252, windows-1251, iso-8859-2 or utf-8 with -codepage:NAME.\n";
        QTest::newRow("an included file that is missing")
            << QStringList{"-extract", "Broken.iss"} << 1
            << "ostrapin: %1/Broken.iss:2: included file not found: missing.iss\n";
        QTest::newRow("an unknown input code page")
            << QStringList{"-extract", "-incodepage:klingon", "Setup.iss"} << 1
            << "ostrapin: Unknown code page: \"klingon\"\n";
        QTest::newRow("no script")
            << QStringList{"-extract", "-prefix:en"} << 2 << "ostrapin: No script given.";
    }
    void failures()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        const TProgramRun run = Run(arguments);
        QCOMPARE(run.ExitCode, exitCode);
        QCOMPARE(run.Out, "");
        // replace changes the local copy fetched for this row, which is then used as the expected
        // prefix.
        QVERIFY2(run.Err.startsWith(message.replace("%1", FDir.path())), qPrintable(run.Err));
        // After any failure no .pas file may be left behind, not even a partial one.
        QCOMPARE(QDir(FDir.path()).entryList({"*.pas"}, QDir::Files), QStringList());
    }

    void speaksTheInterfaceLanguage()
    {
        const TProgramRun written = Run({"-extract", "-lang:de", "Setup.iss"});
        // With -lang:de the status text is in German, with German quotation marks, and the path is
        // filled in as before.
        QCOMPARE(written.Out,
                 QStringLiteral(u"7 Texte in „%1“ geschrieben\n").arg(Path("Setup.pas")));
        const TProgramRun nothing = Run({"-extract", "-lang:de", "-p:fr", "Setup.iss"});
        QCOMPARE(nothing.Err,
                 QStringLiteral(u"ostrapin: Keine Texte für die Kennung „fr“ gefunden\n"
                                u"ostrapin: Kein Schlüssel im Abschnitt [CustomMessages] von "
                                u"„%1“ beginnt mit „fr.“: Geben Sie das Sprachpräfix der "
                                u"Schlüssel mit -prefix:xx an.\n")
                     .arg(Path("Setup.iss")));
        // The unit itself is never translated.
        QVERIFY(ReadTestFile(Path("Setup.pas")).startsWith("unit Setup;\r\n\r\ninterface\r\n"));
    }

    void helpAndVersion()
    {
        const TProgramRun help = Run({"--help"});
        QCOMPARE(help.ExitCode, 0);
        QVERIFY(help.Out.startsWith("Usage:\n"));
        QVERIFY(help.Out.contains("ostrapin -extract"));
        QVERIFY(help.Out.contains("-noinclude"));
        // The help text lists the exit code 4, wrapped at "unit" onto a new line.
        QVERIFY(help.Out.contains("4 when the unit\nwas written but characters were lost"));

        const TProgramRun version = Run({"--version"});
        QCOMPARE(version.ExitCode, 0);
        QVERIFY2(version.Out.startsWith("Ostrapin (Version "), qPrintable(version.Out));
    }
};

VANTEREL_TEST_MAIN(TestBatchExtraction)
#include "TestBatchExtraction.moc"
