/*
 * Runs the built program as a child process in a temporary folder and checks what it prints, its
 * exit code and the files it leaves. init puts a copy of the test catalogue at de/Setup.po, so the
 * folder name gives the prefix de unless a test says otherwise. The tests cover -convert, which
 * writes a .txt of message lines beside the po file and keeps the previous one as a .~txt backup,
 * -check, which only reports, the failures, exit codes 0, 1, 2, 4 and 5, the report formats, and
 * help and version output.
 */
#include "ProgramRun.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

/// The program itself, run as a build script would run it: no display, English messages.
class TestBatchConversion : public QObject
{
    Q_OBJECT

private:
    // Working folder of every run; relative paths in arguments resolve against it.
    QTemporaryDir FDir;

    QString Path(const QString &name) const { return FDir.filePath(name); }

    // Runs the program named by the build's PELMORA_PROGRAM with FDir as working folder; the
    // result holds its standard output, standard error and exit code.
    TProgramRun Run(const QStringList &arguments)
    {
        return RunProgram(QStringLiteral(PELMORA_PROGRAM), arguments, FDir.path());
    }

private slots:
    void init()
    {
        QDir(FDir.path()).removeRecursively();
        QDir().mkpath(FDir.path());
        // Each test starts from a folder holding only de/Setup.po; tests that need another
        // catalogue write their own.
        WriteTestFile(Path("de/Setup.po"),
                      ReadTestFile(TTestEnvironment::dataFile("pelmora/Setup.po")));
    }

    void convertsBesideThePoFile_data()
    {
        // untranslated is the extra argument, if any; lines is the expected content of
        // de/Setup.txt; status is the standard output line, with %1 for that file's path. The
        // catalogue's one untranslated and one fuzzy entry are left out by default, written empty,
        // or written with the msgid's text; the last two raise the count from 4 to 6.
        QTest::addColumn<QString>("untranslated");
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QString>("status");

        // Shared by every row: these translated entries come out the same whatever -untranslated
        // says.
        const QByteArray quote = "de.Quote=Sag \x84Hallo\x93 \x96 gr\xfc\xdf Gott\r\n";
        const QByteArray oldVersion =
            "de.OldVersion=Eine \xe4ltere Version wurde gefunden.%nSie wird zuerst entfernt.\r\n";
        QTest::newRow("by default the untranslated and the fuzzy entry give no line")
            << ""
            << "de.Welcome=Willkommen bei %1\r\n" + quote + oldVersion + "de.Files=%1 Datei\r\n"
            << "4 strings written to \"%1\"; 1 untranslated and 1 fuzzy entry left out";
        QTest::newRow("empty: lines ending with \"=\", as before")
            << "-untranslated:empty"
            << ReadTestFile(TTestEnvironment::dataFile("pelmora/Setup.de.txt"))
            << "6 strings written to \"%1\"; 1 untranslated and 1 fuzzy entry written empty";
        // "-u:SOURCE" shows that the option name shortens and its value is matched without regard
        // to case. Launch and Web keep their place among the translated lines.
        QTest::newRow("source: the msgid's text")
            << "-u:SOURCE"
            << "de.Launch=Start %1 now\r\nde.Welcome=Willkommen bei %1\r\nde.Web=On the web\r\n" +
                   quote + oldVersion + "de.Files=%1 Datei\r\n"
            << "6 strings written to \"%1\"; 1 untranslated and 1 fuzzy entry written with "
               "its source text";
    }

    void convertsBesideThePoFile()
    {
        QFETCH(QString, untranslated);
        QFETCH(QByteArray, lines);
        QFETCH(QString, status);
        QStringList arguments{"-convert", "de/Setup.po"};
        if (!untranslated.isEmpty())
            arguments << untranslated;
        const TProgramRun run = Run(arguments);
        // The plural entry is written with its first form, and says so.
        QCOMPARE(run.Err, QString("%1:33:1: Files: only the first of the plural forms is written\n")
                              .arg(Path("de/Setup.po")));
        QCOMPARE(run.Out, status.arg(Path("de/Setup.txt")) + u'\n');
        QCOMPARE(run.ExitCode, 5);
        QCOMPARE(ReadTestFile(Path("de/Setup.txt")), lines);

        // Again: the first output becomes the backup.
        QCOMPARE(Run({"-c", "de/Setup.po"}).ExitCode, 5);
        // -c is accepted for -convert, and this second run leaves out the row's -untranslated
        // option; the backup equals lines because it holds the first run's output.
        QCOMPARE(ReadTestFile(Path("de/Setup.~txt")), lines);
        // Hidden files are listed too, so a temporary file left by writing would show up here.
        QCOMPARE(QDir(Path("de")).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"Setup.po", "Setup.txt", "Setup.~txt"}));
    }

    void optionsChoosePrefixNameAndCodePage()
    {
        // lang/iss is made first: the program does not create folders, as the "Cannot write"
        // failure row shows.
        QVERIFY(QDir().mkpath(Path("lang/iss")));
        WriteTestFile(Path("lang/x.po"), "#. CustomMessages:A\n#: s.iss:1\nmsgid \"a\"\n"
                                         "msgstr \"Привет ä\"\n");
        // -CONV and -pre show option names shortened and in capitals; -out:iss/ru is taken
        // relative to the po file's folder and gets .txt added, giving lang/iss/ru.txt. The folder
        // lang names no language, so the prefix is given.
        TProgramRun run =
            Run({"-CONV", "-pre:ru", "-out:iss/ru", "-codepage:windows-1251", "lang/x.po"});
        // Written, but with a loss: exit code 4 and the message's place in the po file.
        QCOMPARE(run.ExitCode, 4);
        QCOMPARE(run.Out, QString("1 string written to \"%1\"\n").arg(Path("lang/iss/ru.txt")));
        QCOMPARE(run.Err,
                 QString("%1:3: A: 1 character not in windows-1251\n").arg(Path("lang/x.po")));
        // That character is written as "?", and the line ends in CRLF.
        QCOMPARE(ReadTestFile(Path("lang/iss/ru.txt")),
                 QByteArray("ru.A=\xcf\xf0\xe8\xe2\xe5\xf2 ?\r\n"));

        // A catalogue without the comments that name the messages: an empty file and a hint.
        WriteTestFile(Path("lang/plain.po"), "msgid \"a\"\nmsgstr \"b\"\n");
        // Finding no named message is not a failure: exit code 0, and the status line still
        // reports plain.txt.
        run = Run({"-convert", "-prefix:de", "lang/plain.po"});
        QCOMPARE(run.ExitCode, 0);
        QCOMPARE(run.Out, QString("0 strings written to \"%1\"\n").arg(Path("lang/plain.txt")));
        QCOMPARE(run.Err, u"pelmora: No entry names a custom message: each needs a comment "
                          "\"#. CustomMessages:Name\" and a reference \"#: Setup.iss:LINE\".\n"_qs);

        // A prefix given wins over the language of the folder.
        WriteTestFile(Path("de/x.po"), ReadTestFile(Path("lang/x.po")));
        // With -codepage:utf-8 the file begins with a byte-order mark.
        run = Run({"-convert", "-prefix:fr", "-codepage:utf-8", "de/x.po"});
        QCOMPARE(run.ExitCode, 0);
        QVERIFY(ReadTestFile(Path("de/x.txt"))
                    .startsWith("\xef\xbb\xbf"
                                "fr.A="));

        // The po file may come before the options, and an empty -prefix: is taken as given rather
        // than as missing, so the line starts with "." before the name.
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

        // Every row runs against the files written by the test function; %1 in a message stands
        // for FDir's path.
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
            << u"pelmora: %1/de/Setup.po: This list of translations cannot handle MsgId "
               "duplicates. Please remove the duplicate of \"On the web\". Its msgid lines are 40 "
               "and 60.\n"_qs;
        QTest::newRow("an unknown code page")
            << QStringList{"-convert", "-codepage:klingon", "de/Setup.po"} << po << 1
            << u"pelmora: Unknown code page: \"klingon\"\npelmora: Give a code page such as "
               "windows-1252, windows-1251, iso-8859-2 or utf-8 with -codepage:NAME.\n"_qs;
        // -out is taken relative to de/ and no folder is created, so the write fails with the
        // system's message and the previous Setup.txt stays.
        QTest::newRow("an output that cannot be written")
            << QStringList{"-convert", "-out:no/such/folder/x", "de/Setup.po"} << po << 1
            << u"pelmora: Cannot write \"%1/de/no/such/folder/x.txt\": No such file or directory\n"_qs;
        // A missing file is reported before any prefix is looked for, so other/ gives exit code 1
        // here but 2 in the row after.
        QTest::newRow("a missing po file outside a language folder is reported as missing")
            << QStringList{"-convert", "other/Missing.po"} << po << 1
            << u"pelmora: File not found: %1/other/Missing.po\n"_qs;
        QTest::newRow("no prefix and no language folder")
            << QStringList{"-convert", "other/Setup.po"} << po << 2
            << u"pelmora: No language prefix given: the folder of the po file is not named after a "
               "language, so give one with -prefix:xx.\n"_qs;
        // Two letters are not enough: po names no language, so no prefix comes from it.
        QTest::newRow("a two-letter folder that names no language gives no prefix")
            << QStringList{"-convert", "po/Setup.po"} << po << 2
            << u"pelmora: No language prefix given: the folder of the po file is not named after a "
               "language, so give one with -prefix:xx.\n"_qs;
        QTest::newRow("an unknown way with untranslated entries")
            << QStringList{"-convert", "-untranslated:blank", "de/Setup.po"} << po << 2
            << u"pelmora: Unknown value \"blank\" of -untranslated: give omit, empty or source.\n"_qs;
        QTest::newRow("a prefix and no prefix")
            << QStringList{"-convert", "-noprefix", "-prefix:de", "de/Setup.po"} << po << 2
            << u"pelmora: -noprefix writes the lines without a language prefix: leave out "
               "-prefix.\n"_qs;
        QTest::newRow("converting and checking at once")
            << QStringList{"-convert", "-check", "de/Setup.po"} << po << 2
            << u"pelmora: Give either -convert or -check.\n"_qs;
        QTest::newRow("checking in an unknown format")
            << QStringList{"-check", "-format:xml", "de/Setup.po"} << po << 2
            << u"pelmora: Unknown report format \"xml\": use -format:gcc, -format:json, "
               "-format:sarif or -format:github.\n"_qs;
        QTest::newRow("checking without a po file")
            << QStringList{"-check"} << po << 2
            << u"pelmora: No po file given. \"pelmora --help\" shows how to call the program.\n"_qs;
    }

    void failuresAreReportedAndTouchNothing()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, po);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        // other/ and po/ get the same catalogue so only the folder decides those rows; the output
        // and backup in de/ must come through every failure unchanged.
        WriteTestFile(Path("de/Setup.po"), po);
        WriteTestFile(Path("other/Setup.po"), po);
        WriteTestFile(Path("po/Setup.po"), po);
        WriteTestFile(Path("de/Setup.txt"), "previous output");
        WriteTestFile(Path("de/Setup.~txt"), "previous backup");
        const TProgramRun run = Run(arguments);
        // replace rather than arg, because several messages have no %1 and arg would warn about a
        // missing placeholder.
        QCOMPARE(run.Err, message.replace("%1", FDir.path()));
        QCOMPARE(run.Out, QString());
        QCOMPARE(run.ExitCode, exitCode);
        QCOMPARE(ReadTestFile(Path("de/Setup.txt")), QByteArray("previous output"));
        QCOMPARE(ReadTestFile(Path("de/Setup.~txt")), QByteArray("previous backup"));
        // Nothing new appears in de/, hidden files included, so no partial output or backup is
        // left.
        QCOMPARE(QDir(Path("de")).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"Setup.po", "Setup.txt", "Setup.~txt"}));
    }

    void messagesInTheInterfaceLanguage()
    {
        // -lang:de switches the program's own messages to German; the exit code stays the same.
        const TProgramRun run = Run({"-lang:de", "-convert", "de/Missing.po"});
        QCOMPARE(run.Err,
                 QString("pelmora: Datei nicht gefunden: %1\n").arg(Path("de/Missing.po")));
        QCOMPARE(run.ExitCode, 1);
    }

    void checkReportsEveryFileAndWritesNothing()
    {
        // The msgstr keeps the msgid's %1, so this file gives no finding.
        WriteTestFile(Path("fr/Clean.po"), "#. CustomMessages:A\n#: s.iss:1\nmsgid \"a %1\"\n"
                                           "msgstr \"b %1\"\n");
        // The listing of the whole folder must be the same after the run: -check writes no output
        // and no backup.
        const QStringList before = QDir(FDir.path()).entryList(QDir::AllEntries | QDir::Hidden);
        // A missing file does not stop the others: the existing files are reported on standard
        // output under the paths as given, the missing one on standard error, and the exit code is
        // 1.
        const TProgramRun run =
            Run({"-check", "-codepage:utf-8", "de/Setup.po", "fr/Missing.po", "fr/Clean.po"});
        QCOMPARE(run.Out,
                 u"de/Setup.po:33:1: Files: only the first of the plural forms is written\n"
                 "de/Setup.po: 4 strings to write; 1 untranslated and 1 fuzzy entry "
                 "left out\n"
                 "fr/Clean.po: 1 string to write\n"_qs);
        QCOMPARE(run.Err, QString("pelmora: File not found: %1\n").arg(Path("fr/Missing.po")));
        QCOMPARE(run.ExitCode, 1);
        QCOMPARE(QDir(FDir.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
        QCOMPARE(QDir(Path("de")).entryList(QDir::Files), QStringList{"Setup.po"});
    }

    void exitCodes_data()
    {
        QTest::addColumn<QStringList>("catalogues");
        QTest::addColumn<QString>("codePage");
        QTest::addColumn<int>("exitCode");

        // One entry each, differing in the msgstr: clean keeps %1, note drops the msgid's %n,
        // problem drops %1, and lossAndProblem drops %1 and uses letters windows-1252 cannot hold.
        const QString clean = "#. CustomMessages:A\n#: s.iss:1\nmsgid \"Open %1\"\n"
                              "msgstr \"%1 öffnen\"\n";
        const QString note = "#. CustomMessages:A\n#: s.iss:1\nmsgid \"One%nTwo\"\n"
                             "msgstr \"Eins Zwei\"\n";
        const QString problem = "#. CustomMessages:A\n#: s.iss:1\nmsgid \"Open %1\"\n"
                                "msgstr \"Öffnen\"\n";
        const QString lossAndProblem = "#. CustomMessages:A\n#: s.iss:1\nmsgid \"Open %1\"\n"
                                       "msgstr \"Открыть\"\n";
        QTest::newRow("clean") << QStringList{clean} << "windows-1252" << 0;
        QTest::newRow("a note alone leaves the exit code at 0")
            << QStringList{note} << "windows-1252" << 0;
        QTest::newRow("a problem") << QStringList{problem} << "windows-1252" << 5;
        // Loss (4) outranks a problem (5) though its number is lower, so the worst result is loss,
        // then problem, and a note alone does not count.
        QTest::newRow("lost characters win over a problem")
            << QStringList{lossAndProblem} << "windows-1252" << 4;
        QTest::newRow("the same in a code page that holds them")
            << QStringList{lossAndProblem} << "windows-1251" << 5;
        QTest::newRow("several files: the worst of them")
            << QStringList{clean, lossAndProblem, problem} << "windows-1252" << 4;
    }

    void exitCodes()
    {
        QFETCH(QStringList, catalogues);
        QFETCH(QString, codePage);
        QFETCH(int, exitCode);
        QStringList files;
        // The files are named de/0.po, de/1.po and so on, in row order.
        for (qsizetype i = 0; i < catalogues.size(); ++i) {
            files << QString("de/%1.po").arg(i);
            WriteTestFile(Path(files.last()), catalogues[i].toUtf8());
        }
        // -check takes every file at once and must end with the worst code among them.
        QCOMPARE(Run(QStringList{"-check", "-codepage:" + codePage} + files).ExitCode, exitCode);
        // A conversion ends the same way, for one file.
        QCOMPARE(Run({"-convert", "-codepage:" + codePage, files.last()}).ExitCode,
                 Run({"-check", "-codepage:" + codePage, files.last()}).ExitCode);
    }

    void checkReportsInEveryFormat()
    {
        // json: one object per finding, the placeholder's column in the translation.
        WriteTestFile(Path("po/Setup.po"), "#. CustomMessages:Hello\n#: Setup.iss:4\n"
                                           "msgid \"Hello\"\nmsgstr \"Hallo %1\"\n");
        // po/ names no language, so -prefix:de is given; the msgstr's %1, which the msgid lacks,
        // is the one finding and sets exit code 5.
        TProgramRun run =
            Run({"-check", "-format:json", "-prefix:de", "-codepage:utf-8", "po/Setup.po"});
        QCOMPARE(run.ExitCode, 5);
        QJsonParseError error;
        const QJsonDocument json = QJsonDocument::fromJson(run.Out.toUtf8(), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(json.array().size(), 1);
        const QJsonObject finding = json.array().first().toObject();
        QCOMPARE(finding.value("file").toString(), "po/Setup.po");
        QCOMPARE(finding.value("line").toInt(), 3);
        QCOMPARE(finding.value("column").toInt(), 7);
        QCOMPARE(finding.value("rule").toString(), "placeholder");
        QCOMPARE(finding.value("message").toString(), "Hello: %1 is not in the source text");
        QCOMPARE(finding.value("msgid").toString(), "Hello");

        // -f shortens -format. A github line carries file, line, column and title; the "%" of %1
        // is escaped as %25, so the text reads %251, and the summary line follows it.
        run = Run({"-check", "-f:github", "-prefix:de", "-codepage:utf-8", "po/Setup.po"});
        QCOMPARE(
            run.Out,
            u"::warning file=po/Setup.po,line=3,col=7,title=pelmora placeholder::"
            "Hello: %25 is not in the source text\npo/Setup.po: 1 string to write\n"_qs.replace(
                "%25", "%251"));

        run = Run({"-check", "-format:sarif", "-prefix:de", "-codepage:utf-8", "po/Setup.po"});
        const QJsonObject sarif = QJsonDocument::fromJson(run.Out.toUtf8()).object();
        // Only the SARIF version and the first result of the first run are checked: its rule
        // equals the json one and its level is warning.
        QCOMPARE(sarif.value("version").toString(), "2.1.0");
        const QJsonObject result = sarif.value("runs")
                                       .toArray()
                                       .first()
                                       .toObject()
                                       .value("results")
                                       .toArray()
                                       .first()
                                       .toObject();
        QCOMPARE(result.value("ruleId").toString(), "placeholder");
        QCOMPARE(result.value("level").toString(), "warning");
    }

    void noPrefixWritesALanguageFilesLines()
    {
        // The messages of a language file, in the catalogue that a template of it holds: the
        // texts as msgids, "%n" as line breaks, an empty text under its name as context.
        const QByteArray lines = "NameAndVersion=%1 Version %2\r\n"
                                 "AdditionalIcons=Zusätzliche Symbole:\r\n"
                                 "Empty=\r\n"
                                 "TwoLines=Erste Zeile%nZweite Zeile, 100%% sicher\r\n";
        // Every msgstr is empty, so -untranslated:source fills each line from the msgid. The
        // header entry, with no CustomMessages comment, gives no line, and "100%%" is written as
        // it stands.
        WriteTestFile(Path("lang/German.po"),
                      "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                      "#. CustomMessages:NameAndVersion\n#: German.isl:12\n"
                      "msgid \"%1 Version %2\"\nmsgstr \"\"\n\n"
                      "#. CustomMessages:AdditionalIcons\n#: German.isl:13\n"
                      "msgid \"Zusätzliche Symbole:\"\nmsgstr \"\"\n\n"
                      "#. CustomMessages:Empty\n#: German.isl:14\nmsgctxt \"Empty\"\n"
                      "msgid \"\"\nmsgstr \"\"\n\n"
                      "#. CustomMessages:TwoLines\n#: German.isl:15\n"
                      "msgid \"Erste Zeile\\nZweite Zeile, 100%% sicher\"\nmsgstr \"\"\n");
        const TProgramRun run = Run({"-convert", "-noprefix", "-untranslated:source",
                                     "-codepage:windows-1252", "lang/German.po"});
        // -noprefix writes the names bare, so lang/ needs no language.
        QCOMPARE(run.ExitCode, 0);
        QCOMPARE(run.Err, QString());
        // lines is UTF-8 in this file; toLatin1 gives the single bytes that windows-1252 uses for
        // these characters.
        QCOMPARE(ReadTestFile(Path("lang/German.txt")), QString::fromUtf8(lines).toLatin1());
    }

    void helpAndVersion()
    {
        TProgramRun run = Run({"--help"});
        QCOMPARE(run.ExitCode, 0);
        // The help is checked in pieces: the three ways to call the program and the exit code
        // text, whose line break falls after "4 when".
        QVERIFY(run.Out.contains(
            "pelmora -convert [-prefix:xx|-noprefix] [-out:NAME] [-codepage:NAME]"));
        QVERIFY(run.Out.contains("pelmora -check [-prefix:xx|-noprefix] [-codepage:NAME]"));
        QVERIFY(run.Out.contains("pelmora [-prefix:xx]"));
        QVERIFY(run.Out.contains(
            "4 when\ncharacters were lost (also when there were other problems), 5 when"));
        run = Run({"--version"});
        QCOMPARE(run.ExitCode, 0);
        // The version printed is the build's VANTEREL_PROJECT_VERSION.
        QCOMPARE(run.Out, QString("Pelmora (Version %1)\n").arg(VANTEREL_PROJECT_VERSION));
    }
};

VANTEREL_TEST_MAIN(TestBatchConversion)
#include "TestBatchConversion.moc"
