/*
 * Runs the ostrapin program built next to the test as a child process and checks its exit code,
 * standard output and error output for -check, its report formats, reading language files and
 * -fallback. init empties the temporary directory before each test and writes four small scripts:
 * one with nothing to report, one whose English message has a %1 that its German message, kept in
 * an included file, lacks, that included file, and one that includes a file that does not exist.
 * Each test calls Run with the arguments a build script would give and compares what comes back.
 */
#include "ProgramRun.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

/// "ostrapin -check" and the language-file and fallback options, run as a build script runs them.
class TestBatchCheck : public QObject
{
    Q_OBJECT

private:
    // Working directory of every run, so the relative file names in the arguments resolve to the
    // files the tests write here.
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
        // removeRecursively deletes the directory itself as well, so mkpath must make it again
        // before the scripts are written; files left by earlier tests, such as German.pas or
        // setup.pas, are gone too.
        QDir(FDir.path()).removeRecursively();
        QVERIFY(QDir().mkpath(FDir.path()));
        // Message A is used in [Run] through {cm:A}, so this script has no finding, not even with
        // -unused.
        WriteTestFile(Path("clean.iss"), "[Languages]\nName: en; MessagesFile: compiler:Default.isl\n"
                                         "[CustomMessages]\nen.A=a\n[Run]\nX: {cm:A}\n");
        WriteTestFile(Path("faulty.iss"), "[Languages]\nName: en; MessagesFile: compiler:Default.isl\n"
                                          "Name: de; MessagesFile: compiler:Default.isl\n"
                                          "[CustomMessages]\nen.A=%1\n#include \"de.iss\"\n");
        WriteTestFile(Path("de.iss"), "de.A=kein\n");
        WriteTestFile(Path("broken.iss"), "#include \"missing.iss\"\n");
    }

    // Exit codes as these rows show them: 0 for nothing found, 5 for findings, 1 when a file
    // cannot be read or found, 2 for a bad command line.
    void exitCodes_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("clean") << QStringList{"-check", "clean.iss"} << 0;
        // The exit code stays 5, the same as faulty.iss gives alone, so the notes of -unused add
        // nothing to it.
        QTest::newRow("unused messages are notes, which do not count")
            << QStringList{"-check", "-unused", "faulty.iss", "clean.iss"} << 5;
        // "-ch" gives 5 and not 2, so the shortened switch is taken as -check.
        QTest::newRow("findings in one of several scripts") << QStringList{"-ch", "clean.iss", "faulty.iss"} << 5;
        // A file that cannot be read outweighs findings: faulty.iss alone gives 5, but together
        // with broken.iss the result is 1.
        QTest::newRow("a file that cannot be read")
            << QStringList{"-check", "faulty.iss", "broken.iss"} << 1;
        QTest::newRow("a missing script") << QStringList{"-check", "none.iss"} << 1;
        QTest::newRow("no script") << QStringList{"-check"} << 2;
        QTest::newRow("an unknown option") << QStringList{"-check", "-bogus", "clean.iss"} << 2;
        QTest::newRow("an unknown format") << QStringList{"-check", "-format:xml", "clean.iss"} << 2;
    }

    void exitCodes()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QCOMPARE(Run(arguments).ExitCode, exitCode);
    }

    void gccLinesNameTheFileAndLineOfEachFinding()
    {
        const TProgramRun run = Run({"-check", "faulty.iss"});
        // Column 6 is the first character of the value in "de.A=kein": d, e, ., A and = take
        // columns 1 to 5.
        QCOMPARE(run.Out, Path("de.iss") + ":1:6: warning: de.A has no placeholder, but en.A "
                                           "(faulty.iss:5) has %1\n");
        QCOMPARE(run.Err, "");
        QCOMPARE(Run({"-check", "-unused", "clean.iss"}).Out, "");
    }

    void otherFormats()
    {
        const TProgramRun run = Run({"-check", "-format:json", "faulty.iss"});
        QCOMPARE(run.ExitCode, 5);
        const QJsonArray findings = QJsonDocument::fromJson(run.Out.toUtf8()).array();
        QCOMPARE(findings.size(), 1);
        QCOMPARE(findings[0].toObject().value("rule").toString(), "placeholder");
        // Only the start of the line is checked, since the rest of the annotation follows the
        // github format.
        QVERIFY(Run({"-check", "-format:github", "faulty.iss"}).Out.startsWith("::warning file="));
    }

    void languageFiles()
    {
        // An ANSI language file: its LanguageCodePage tells how to read it.
        WriteTestFile(Path("German.isl"), "[LangOptions]\r\nLanguageName=Deutsch\r\n"
                                          "LanguageCodePage=1252\r\n[Messages]\r\nButtonNext=&Weiter\r\n"
                                          "[CustomMessages]\r\nAdditionalIcons=Zus\xE4tzlich:\r\n");
        TProgramRun run = Run({"-extract", "-codepage:utf-8", "German.isl"});
        QCOMPARE(run.ExitCode, 0);
        // The byte E4 read through code page 1252 is written out as the UTF-8 bytes C3 A4, because
        // of -codepage:utf-8.
        QVERIFY(ReadTestFile(Path("German.pas")).contains("  AdditionalIcons = 'Zus\xC3\xA4tzlich:';\r\n"));
        run = Run({"-template", "-messages", "German.isl"});
        QCOMPARE(run.ExitCode, 0);
        const QByteArray pot = ReadTestFile(Path("German.pot"));
        QVERIFY(pot.contains("#. Messages:ButtonNext\n#: German.isl:5\nmsgid \"&Weiter\"\n"));
        QVERIFY(pot.contains("#. CustomMessages:AdditionalIcons\n#: German.isl:7\n"));
        QCOMPARE(Run({"-check", "German.isl"}).ExitCode, 0);

        WriteTestFile(Path("custom.txt"), "[CustomMessages]\nA=a\n");
        // custom.txt has no [LangOptions] section; with -language:fr it is still extracted, into
        // custom.pas.
        QCOMPARE(Run({"-extract", "-language:fr", "custom.txt"}).ExitCode, 0);
        QVERIFY(ReadTestFile(Path("custom.pas")).contains("  A = 'a';\r\n"));
        WriteTestFile(Path("Unknown.isl"), "[LangOptions]\nLanguageName=Nowhere\n[CustomMessages]\nA=a\n");
        run = Run({"-extract", "Unknown.isl"});
        // A LanguageName that gives no prefix fails with 1, and the error points to -prefix:xx,
        // which the next run gives and which then succeeds.
        QCOMPARE(run.ExitCode, 1);
        QVERIFY(run.Err.contains("-prefix:xx"));
        QCOMPARE(Run({"-extract", "-prefix:xx", "Unknown.isl"}).ExitCode, 0);
    }

    void fallbackFillsWhatALanguageLacks()
    {
        // Keys without a prefix apply to every language, and de.Bye comes before the plain Bye.
        WriteTestFile(Path("setup.iss"), "[CustomMessages]\nTitle=All\nde.Bye=Tschüss\nBye=Bye\n"
                                         "en.Title=Only en\n");
        QCOMPARE(Run({"-extract", "-prefix:de", "setup.iss"}).ExitCode, 0);
        // Without -fallback, the unprefixed Title is not written for de.
        QVERIFY(!ReadTestFile(Path("setup.pas")).contains("Title"));
        QCOMPARE(Run({"-extract", "-prefix:de", "-fallback", "setup.iss"}).ExitCode, 0);
        // With -fallback, Title takes the unprefixed text, while Bye keeps the de text; the unit
        // is in windows-1252, where ü is the single byte FC.
        QVERIFY(ReadTestFile(Path("setup.pas"))
                    .contains("resourcestring\r\n  Title = 'All';\r\n  Bye = 'Tsch\xFC\x73s';\r\n\r\n"));
    }
};

VANTEREL_TEST_MAIN(TestBatchCheck)
#include "TestBatchCheck.moc"
