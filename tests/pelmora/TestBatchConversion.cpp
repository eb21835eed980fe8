#include "ProgramRun.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

/// The program itself, run as a build script would run it: no display, English messages.
class TestBatchConversion : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir FDir;

    QString Path(const QString &name) const { return FDir.filePath(name); }

    TProgramRun Run(const QStringList &arguments)
    {
        return RunProgram(QStringLiteral(PELMORA_PROGRAM), arguments, FDir.path());
    }

private slots:
    void init()
    {
        QDir(FDir.path()).removeRecursively();
        QDir().mkpath(FDir.path());
        WriteTestFile(Path("de/Setup.po"),
                      ReadTestFile(TTestEnvironment::dataFile("pelmora/Setup.po")));
    }

    void convertsBesideThePoFile()
    {
        const TProgramRun run = Run({"-convert", "de/Setup.po"});
        QCOMPARE(run.Err, QString());
        QCOMPARE(run.Out, QString("6 strings written to \"%1\"\n").arg(Path("de/Setup.txt")));
        QCOMPARE(run.ExitCode, 0);
        QCOMPARE(ReadTestFile(Path("de/Setup.txt")),
                 ReadTestFile(TTestEnvironment::dataFile("pelmora/Setup.de.txt")));

        // Again: the first output becomes the backup.
        QCOMPARE(Run({"-c", "de/Setup.po"}).ExitCode, 0);
        QCOMPARE(ReadTestFile(Path("de/Setup.~txt")),
                 ReadTestFile(TTestEnvironment::dataFile("pelmora/Setup.de.txt")));
        QCOMPARE(QDir(Path("de")).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"Setup.po", "Setup.txt", "Setup.~txt"}));
    }

    void optionsChoosePrefixNameAndCodePage()
    {
        QVERIFY(QDir().mkpath(Path("lang/iss")));
        WriteTestFile(Path("lang/x.po"), "#. CustomMessages:A\n#: s.iss:1\nmsgid \"a\"\n"
                                         "msgstr \"Привет ä\"\n");
        TProgramRun run =
            Run({"-CONV", "-pre:ru", "-out:iss/ru", "-codepage:windows-1251", "lang/x.po"});
        // Written, but with a loss: exit code 4 and the message's place in the po file.
        QCOMPARE(run.ExitCode, 4);
        QCOMPARE(run.Out, QString("1 string written to \"%1\"\n").arg(Path("lang/iss/ru.txt")));
        QCOMPARE(run.Err, QString("%1:3: A: 1 character not in windows-1251\n").arg(Path("lang/x.po")));
        QCOMPARE(ReadTestFile(Path("lang/iss/ru.txt")),
                 QByteArray("ru.A=\xcf\xf0\xe8\xe2\xe5\xf2 ?\r\n"));

        // A catalogue without the comments that name the messages: an empty file and a hint.
        WriteTestFile(Path("lang/plain.po"), "msgid \"a\"\nmsgstr \"b\"\n");
        run = Run({"-convert", "-prefix:de", "lang/plain.po"});
        QCOMPARE(run.ExitCode, 0);
        QCOMPARE(run.Out, QString("0 strings written to \"%1\"\n").arg(Path("lang/plain.txt")));
        QCOMPARE(run.Err, u"pelmora: No entry names a custom message: each needs a comment "
                          "\"#. CustomMessages:Name\" and a reference \"#: Setup.iss:LINE\".\n"_qs);

        run = Run({"lang/x.po", "-codepage:utf-8", "-prefix:", "-convert"});
        QCOMPARE(run.ExitCode, 0);
        QCOMPARE(ReadTestFile(Path("lang/x.txt")),
                 QByteArray("\xef\xbb\xbf.A=\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82 "
                            "\xc3\xa4\r\n"));
    }

    void failuresAreReportedAndTouchNothing_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("po");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");

        const QByteArray po = ReadTestFile(TTestEnvironment::dataFile("pelmora/Setup.po"));
        QTest::newRow("no po file") << QStringList{"-convert"} << po << 2
                                    << u"pelmora: No po file given. \"pelmora --help\" shows how "
                                       "to call the program.\n"_qs;
        QTest::newRow("a po file that does not exist")
            << QStringList{"-convert", "de/Missing.po"} << po << 1
            << u"pelmora: File not found: %1/de/Missing.po\n"_qs;
        QTest::newRow("a syntax error")
            << QStringList{"-convert", "de/Setup.po"} << po + "\nmsgid \"x\"\nmsgstr y\n"
            << 1 << u"pelmora: %1/de/Setup.po: Error in line 61 of po file! Illegal line: y\n"_qs;
        QTest::newRow("a duplicate msgid")
            << QStringList{"-convert", "de/Setup.po"}
            << po + "\nmsgid \"On the web\"\nmsgstr \"Im Netz\"\n"
            << 1
            << u"pelmora: This list of translations cannot handle MsgId duplicates. Please remove "
               "the duplicate of \"On the web\".\n"_qs;
        QTest::newRow("an unknown code page")
            << QStringList{"-convert", "-codepage:klingon", "de/Setup.po"} << po << 1
            << u"pelmora: Unknown code page: \"klingon\"\npelmora: Give a code page such as "
               "windows-1252, windows-1251, iso-8859-2 or utf-8 with -codepage:NAME.\n"_qs;
        QTest::newRow("an output that cannot be written")
            << QStringList{"-convert", "-out:no/such/folder/x", "de/Setup.po"} << po << 1
            << u"pelmora: Cannot write \"%1/de/no/such/folder/x.txt\": No such file or directory\n"_qs;
        QTest::newRow("a missing po file outside a language folder is reported as missing")
            << QStringList{"-convert", "other/Missing.po"} << po << 1
            << u"pelmora: File not found: %1/other/Missing.po\n"_qs;
        QTest::newRow("no prefix and no language folder")
            << QStringList{"-convert", "other/Setup.po"} << po << 2
            << u"pelmora: No language prefix given: the folder of the po file is not named after a "
               "language, so give one with -prefix:xx.\n"_qs;
    }

    void failuresAreReportedAndTouchNothing()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, po);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        WriteTestFile(Path("de/Setup.po"), po);
        WriteTestFile(Path("other/Setup.po"), po);
        WriteTestFile(Path("de/Setup.txt"), "previous output");
        WriteTestFile(Path("de/Setup.~txt"), "previous backup");
        const TProgramRun run = Run(arguments);
        QCOMPARE(run.Err, message.replace("%1", FDir.path()));
        QCOMPARE(run.Out, QString());
        QCOMPARE(run.ExitCode, exitCode);
        QCOMPARE(ReadTestFile(Path("de/Setup.txt")), QByteArray("previous output"));
        QCOMPARE(ReadTestFile(Path("de/Setup.~txt")), QByteArray("previous backup"));
        QCOMPARE(QDir(Path("de")).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"Setup.po", "Setup.txt", "Setup.~txt"}));
    }

    void messagesInTheInterfaceLanguage()
    {
        const TProgramRun run = Run({"-lang:de", "-convert", "de/Missing.po"});
        QCOMPARE(run.Err,
                 QString("pelmora: Datei nicht gefunden: %1\n").arg(Path("de/Missing.po")));
        QCOMPARE(run.ExitCode, 1);
    }

    void helpAndVersion()
    {
        TProgramRun run = Run({"--help"});
        QCOMPARE(run.ExitCode, 0);
        QVERIFY(
            run.Out.contains("pelmora -convert [-prefix:xx] [-out:NAME] [-codepage:NAME] FILE.po"));
        QVERIFY(run.Out.contains("pelmora [-prefix:xx]"));
        QVERIFY(run.Out.contains("4 when the file was written but characters were\nlost"));
        run = Run({"--version"});
        QCOMPARE(run.ExitCode, 0);
        QCOMPARE(run.Out, QString("Pelmora (Version %1)\n").arg(VANTEREL_PROJECT_VERSION));
    }
};

VANTEREL_TEST_MAIN(TestBatchConversion)
#include "TestBatchConversion.moc"
