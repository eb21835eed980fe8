/*
 * Tests how [CustomMessages] entries of an installer script become a Pascal unit of resourcestring
 * declarations. The collect rows send script bytes through DecodeScriptBytes, ReadScriptText,
 * CollectResourceStrings and ResourceUnitText, and compare only the declaration lines and the
 * number of skipped keys. The remaining tests call ExtractResourceStrings on scripts copied into a
 * QTemporaryDir, so every unit is written beside its own copy; they check the written bytes, the
 * result fields and which files are left on disk. ResourceUnitPath is tested on its own, and when
 * fpc is on the path, written units are compiled in two modes.
 */
#include "ResourceStrings.h"
#include "ScriptReader.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "UserError.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace
{

/// The declaration lines of a unit's text (between "resourcestring" and the empty line).
QStringList DeclarationLines(const QString &unitText)
{
    // The unit text uses CRLF line ends, so splitting on "\r\n" gives one entry per Pascal line; a
    // final CRLF leaves an empty last entry.
    const QStringList lines = unitText.split(QStringLiteral("\r\n"));
    // A missing "resourcestring" line makes indexOf return -1, so first becomes 0 and the guard
    // below returns the whole text.
    const qsizetype first = lines.indexOf(QStringLiteral("resourcestring")) + 1;
    // The minus one skips the blank line before "implementation". In the Notewise unit
    // "resourcestring" is at index 4 and "implementation" at 16, so first = 5, last = 15, and
    // mid(5, 10) returns the ten declarations.
    const qsizetype last = lines.indexOf(QStringLiteral("implementation")) - 1;
    // If either marker is missing, all lines are returned, so a failing comparison shows the whole
    // unit. With "resourcestring" followed directly by the blank line, first equals last and the
    // list is empty.
    return first > 0 && last >= first ? lines.mid(first, last - first) : lines;
}

} // namespace

class TestResourceStrings : public QObject
{
    Q_OBJECT

private slots:
    // Each row holds the raw script bytes, the language prefix, the expected declaration lines in
    // script order, and the expected sum of repeated and unnamed keys.
    void collect_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("skipped");

        // The prefix matches "EN." and "en." but not "de.", so two names are declared.
        QTest::newRow("keys match the prefix without regard to case")
            << QByteArray("[CustomMessages]\nEN.Title=A\nen.Welcome=B\nde.Title=C\n") << "en"
            << QStringList{"  Title = 'A';", "  Welcome = 'B';"} << 0;
        QTest::newRow("a prefix typed with its dot is the same prefix")
            << QByteArray("[CustomMessages]\nen.Title=A\n") << "en."
            << QStringList{"  Title = 'A';"} << 0;
        // Only "en." followed by a name counts: "english.", "enable" and "en_" share the letters
        // but not the dot.
        QTest::newRow("other languages and keys without a language are not taken")
            << QByteArray("[CustomMessages]\nenglish.Title=A\nenable=B\nen_Title=C\nen.Ok=D\n")
            << "en" << QStringList{"  Ok = 'D';"} << 0;
        // "en." with nothing after the dot is counted as one unnamed key and produces no
        // declaration.
        QTest::newRow("a key of the prefix and its dot alone names nothing")
            << QByteArray("[CustomMessages]\nen.=A\nen.Ok=B\n") << "en"
            << QStringList{"  Ok = 'B';"} << 1;
        // The later "en.Version" is dropped and counted once, so the first value '2.4' is kept.
        QTest::newRow("a repeated key is declared once, with its first value")
            << QByteArray("[CustomMessages]\nen.Version=2.4\nen.Other=x\nen.Version=2\n") << "en"
            << QStringList{"  Version = '2.4';", "  Other = 'x';"} << 1;
        QTest::newRow("names that differ in letter case only are declared once")
            << QByteArray("[CustomMessages]\nEN.Title=A\nen.title=B\n") << "en"
            << QStringList{"  Title = 'A';"} << 1;
        // Hyphens, a leading digit and a space each make a name unusable, which gives three
        // skipped keys.
        QTest::newRow("names that are no Pascal identifiers are left out")
            << QByteArray("[CustomMessages]\nen.Bad-Name=A\nen.1st=B\nen.Two Words=C\nen.Ok=D\n")
            << "en" << QStringList{"  Ok = 'D';"} << 3;
        // Type is a Pascal reserved word, so it is written with a leading & to make it an
        // identifier.
        QTest::newRow("a reserved word is escaped") << QByteArray("[CustomMessages]\nen.Type=A\n")
                                                    << "en" << QStringList{"  &Type = 'A';"} << 0;
        QTest::newRow("a value loses outer blanks and keeps inner ones")
            << QByteArray("[CustomMessages]\nen.Padded =   x   y   \n") << "en"
            << QStringList{"  Padded = 'x   y';"} << 0;
        QTest::newRow("single quotes are doubled, double quotes stay")
            << QByteArray("[CustomMessages]\nen.Q=Don't click \"Next\"\n") << "en"
            << QStringList{"  Q = 'Don''t click \"Next\"';"} << 0;
        QTest::newRow("a semicolon after a value belongs to it")
            << QByteArray("[CustomMessages]\nen.C=Value ; note\n") << "en"
            << QStringList{"  C = 'Value ; note';"} << 0;
        // A tab is written as the character constant #9 between two quoted parts, because it
        // cannot stand inside a literal.
        QTest::newRow("a tab inside a value is written outside the quotes")
            << QByteArray("[CustomMessages]\nen.T=Name\tValue\n") << "en"
            << QStringList{"  T = 'Name'#9'Value';"} << 0;
        QTest::newRow("an empty value is an empty literal")
            << QByteArray("[CustomMessages]\nen.Empty=\n") << "en" << QStringList{"  Empty = '';"}
            << 0;
        // Lines starting with ";" are comments and lines starting with "#" are preprocessor lines;
        // only en.B remains.
        QTest::newRow("comments and preprocessor lines are no messages")
            << QByteArray("[CustomMessages]\n;en.A=x\n#if Ver > 1\nen.B=y\n#endif\n"
                          "#define Name \"more\"\n")
            << "en" << QStringList{"  B = 'y';"} << 0;
        QTest::newRow("the section name compares without regard to case")
            << QByteArray("[Setup]\nen.X=no\n[ customMESSAGES ]\nen.A=x\n") << "en"
            << QStringList{"  A = 'x';"} << 0;
        // Entries under [Files] are ignored, while a second [CustomMessages] heading resumes
        // collecting.
        QTest::newRow("every heading of the section counts")
            << QByteArray("[CustomMessages]\nen.A=x\n[Files]\nen.X=no\n[CustomMessages]\nen.B=y\n")
            << "en" << QStringList{"  A = 'x';", "  B = 'y';"} << 0;
        // With an empty prefix nothing is taken, not even the key A that has no prefix.
        QTest::newRow("an empty prefix takes nothing")
            << QByteArray("[CustomMessages]\nen.A=x\nA=y\n") << "" << QStringList() << 0;
    }
    void collect()
    {
        QFETCH(QByteArray, script);
        QFETCH(QString, prefix);
        QFETCH(QStringList, lines);
        QFETCH(int, skipped);
        // DecodeScriptBytes gets default options; the path given to ReadScriptText only names the
        // script and is not opened.
        const TResourceStrings strings = CollectResourceStrings(
            ReadScriptText(DecodeScriptBytes(script, {}), "/data/setup.iss"), prefix);
        QCOMPARE(DeclarationLines(ResourceUnitText("Texts", strings.Strings)), lines);
        // Repeated and unnamed keys are counted together, matching the single skip count in each
        // row.
        QCOMPARE(strings.RepeatedKeys.size() + strings.UnnamedKeys.size(), skipped);
    }

    void unitPath_data()
    {
        QTest::addColumn<QString>("outName");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("path");
        // An empty output name falls back to the script's base name, with .pas in the script's
        // folder.
        QTest::newRow("no output name: the script's name") << ""
                                                           << "/data/setup.iss"
                                                           << "/data/setup.pas";
        QTest::newRow("another extension is replaced") << "Texts.txt"
                                                       << "/data/setup.iss"
                                                       << "/data/Texts.pas";
        QTest::newRow("no extension gets one") << "Texts"
                                               << "/data/setup.iss"
                                               << "/data/Texts.pas";
        // A relative output name is resolved against the script's folder, not the working
        // directory.
        QTest::newRow("a folder part leads below the script's folder") << "sub/Texts"
                                                                       << "/data/setup.iss"
                                                                       << "/data/sub/Texts.pas";
        QTest::newRow("an absolute name as it stands") << "/abs/Texts"
                                                       << "/data/setup.iss"
                                                       << "/abs/Texts.pas";
        // ".pas" has an empty base name, so the script's name is used, just as for an empty output
        // name.
        QTest::newRow("an extension alone is no name") << ".pas"
                                                       << "/data/setup.iss"
                                                       << "/data/setup.pas";
        // Only the last extension is replaced, so "Texts.de.txt" keeps ".de".
        QTest::newRow("a dotted name stays") << "Texts.de.txt"
                                             << "/data/setup.iss"
                                             << "/data/Texts.de.pas";
        // The hyphen becomes an underscore so the base name is a valid unit name; the space in "my
        // texts" is replaced the same way.
        QTest::newRow("a script name that is no unit name is made into one")
            << ""
            << "/data/greenshot-setup.iss"
            << "/data/greenshot_setup.pas";
        QTest::newRow("an output name too") << "my texts"
                                            << "/data/setup.iss"
                                            << "/data/my_texts.pas";
    }
    void unitPath()
    {
        QFETCH(QString, outName);
        QFETCH(QString, script);
        QFETCH(QString, path);
        QCOMPARE(ResourceUnitPath(script, outName), path);
    }

    // The Notewise fixture is copied into a temporary folder so the unit is written there and the
    // test data stays untouched.
    void writesTheWholeUnit()
    {
        QTemporaryDir dir;
        const QString script = dir.filePath("Notewise.iss");
        QVERIFY(QFile::copy(TTestEnvironment::dataFile("ostrapin/Notewise.iss"), script));

        // "Texts.txt" becomes Texts.pas beside the copied script, as in the unitPath rows.
        const TExtractResult result = ExtractResourceStrings(script, "en", "Texts.txt");

        const QString unit = dir.filePath("Texts.pas");
        QCOMPARE(result.OutPath, unit);
        QCOMPARE(result.Count, 10);
        // The four skipped keys are the two repeated keys plus the two unnamed keys checked below.
        QCOMPARE(result.StatusText,
                 QStringLiteral("10 strings written to \"%1\" (4 keys skipped: repeated or not a "
                                "Pascal name)")
                     .arg(unit));
        // Repeated keys keep their text as written in the script, so "en.welcome" shows its lower
        // case.
        QCOMPARE(result.RepeatedKeys, QStringList({"en.welcome", "en.Version"}));
        QCOMPARE(result.UnnamedKeys, QStringList({"en.", "en.Bad-Name"}));
        // "en.Later" stands under a second [CustomMessages] heading.
        QCOMPARE(ReadTestFile(unit), QByteArray("unit Texts;\r\n"
                                                "\r\n"
                                                "interface\r\n"
                                                "\r\n"
                                                "resourcestring\r\n"
                                                "  AppTitle = 'Notewise';\r\n"
                                                "  Welcome = 'Welcome to {#MyAppName}';\r\n"
                                                "  Quote = 'Don''t close the ''main'' window';\r\n"
                                                "  DoubleQuote = 'Click \"Next\" to go on';\r\n"
                                                "  Padded = 'spaces around,  inside  kept';\r\n"
                                                "  Comment = 'Value; with a semicolon';\r\n"
                                                "  Version = 'Version 2.4';\r\n"
                                                "  &Type = 'a reserved word';\r\n"
                                                "  Tabbed = 'Name'#9'Value';\r\n"
                                                "  Later = 'from the second heading';\r\n"
                                                "\r\n"
                                                "implementation\r\n"
                                                "end.\r\n"));
    }

    // Each row gives a fixture file, an output code page, one expected line as bytes in that code
    // page, and the number of characters the code page cannot hold.
    void encodings_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("codePage");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("lost");

        // The expected line is given as raw bytes in windows-1252. The four rows that use it read
        // the same text from UTF-8, UTF-16 LE, UTF-16 BE and windows-1252 files.
        const QByteArray greeting1252("  Greeting = 'Gr\xFC\xDF"
                                      "e aus K\xF6ln \x96 5 \x80';\r\n");
        QTest::newRow("UTF-8 with a byte-order mark, written in windows-1252")
            << "Umlauts-utf8bom.iss"
            << "windows-1252" << greeting1252 << 0;
        QTest::newRow("UTF-16 little-endian") << "Umlauts-utf16le.iss"
                                              << "windows-1252" << greeting1252 << 0;
        QTest::newRow("UTF-16 big-endian") << "Umlauts-utf16be.iss"
                                           << "windows-1252" << greeting1252 << 0;
        QTest::newRow("no byte-order mark: the code page reads it")
            << "Umlauts-1252.iss"
            << "windows-1252" << greeting1252 << 0;
        QTest::newRow("curly quotes of windows-1252")
            << "Umlauts-1252.iss"
            << "windows-1252" << QByteArray("  Quoted = '\x84Zitat\x93 und \x91so\x92';\r\n") << 0;
        QTest::newRow("Cyrillic in windows-1251")
            << "Russian-utf8bom.iss"
            << "windows-1251"
            << QByteArray("  InstallTitle = '\xD3\xF1\xF2\xE0\xED\xEE\xE2\xEA\xE0 %1...';\r\n")
            << 0;
        // 9 + 20 adds the losses of the two Russian messages: 9 in InstallTitle and 20 in
        // DownloadTitle, as lossesNameTheMessages reports separately. Each lost character is
        // written as "?".
        QTest::newRow("Cyrillic lost in windows-1252 is counted")
            << "Russian-utf8bom.iss"
            << "windows-1252" << QByteArray("  InstallTitle = '????????? %1...';\r\n") << 9 + 20;
        QTest::newRow("UTF-8 keeps everything")
            << "Russian-utf8bom.iss"
            << "utf-8"
            << QByteArray("  InstallTitle = '") + QStringLiteral(u"Установка").toUtf8() +
                   QByteArray(" %1...';\r\n")
            << 0;
    }
    void encodings()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, codePage);
        QFETCH(QByteArray, line);
        QFETCH(int, lost);
        QTemporaryDir dir;
        const QString script = dir.filePath(fixture);
        QVERIFY(QFile::copy(TTestEnvironment::dataFile("ostrapin/" + fixture), script));

        // The Russian fixtures use the "ru" prefix; all other fixtures use "de".
        const QString prefix = fixture.startsWith("Russian") ? "ru" : "de";
        const TCodePage output = TCodePage::FromName(codePage);
        const TExtractResult result = ExtractResourceStrings(
            script, prefix, "Texts", output, ScriptReadOptionsFor(output, QString(), true));

        const QByteArray bytes = ReadTestFile(result.OutPath);
        // On failure, the written bytes are printed so the encoded line can be inspected.
        QVERIFY2(bytes.contains(line), bytes.constData());
        // Only UTF-8 output starts with a byte-order mark; the single-byte code pages have none.
        QCOMPARE(bytes.startsWith("\xEF\xBB\xBF"), codePage == "utf-8");
        QCOMPARE(result.LostCharacters, lost);
        // Losses are reported per message, so the list is empty exactly when no character was
        // lost.
        QCOMPARE(result.Losses.isEmpty(), lost == 0);
    }

    void lossesNameTheMessages()
    {
        QTemporaryDir dir;
        const QString script = dir.filePath("Russian.iss");
        QVERIFY(QFile::copy(TTestEnvironment::dataFile("ostrapin/Russian-utf8bom.iss"), script));

        // An empty output name places the unit beside the copied script, under its name.
        const TExtractResult result =
            ExtractResourceStrings(script, "ru", "", TCodePage::FromName("windows-1252"));

        QCOMPARE(result.Losses.size(), 2);
        // Each loss line gives the script path, the message's line, its name and the count, in
        // file:line form.
        QCOMPARE(CharacterLossLine(result.Losses[0], result.CodePageName),
                 script + ":4: DownloadTitle: 20 characters not in windows-1252");
        QCOMPARE(CharacterLossLine(result.Losses[1], result.CodePageName),
                 script + ":5: InstallTitle: 9 characters not in windows-1252");
        // A count of one uses the singular "character".
        QCOMPARE(CharacterLossLine({"a.iss", 1, "One", 1}, "windows-1252"),
                 "a.iss:1: One: 1 character not in windows-1252");
    }

    // The Free Pascal compiler judges the units: they must compile in both of its Object
    // Pascal modes.
    void freePascalCompilesTheUnit_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("codePage");
        QTest::addColumn<QString>("mode");
        // The example script is taken from the examples folder two levels above the test data.
        const QString example = TTestEnvironment::dataFile("../../examples/Setup.iss");
        const QString notewise = TTestEnvironment::dataFile("ostrapin/Notewise.iss");
        const QString russian = TTestEnvironment::dataFile("ostrapin/Russian-utf8bom.iss");
        // Every script is compiled in both Object Pascal modes, which gives six rows.
        for (const QString mode : {"delphi", "objfpc"}) {
            QTest::addRow("the example script, %s", qPrintable(mode)) << example << "en"
                                                                      << "windows-1252" << mode;
            QTest::addRow("quotes, tabs and reserved words, %s", qPrintable(mode))
                << notewise << "en"
                << "windows-1252" << mode;
            QTest::addRow("UTF-8 with a byte-order mark, %s", qPrintable(mode)) << russian << "ru"
                                                                                << "utf-8" << mode;
        }
    }
    void freePascalCompilesTheUnit()
    {
        QFETCH(QString, script);
        QFETCH(QString, prefix);
        QFETCH(QString, codePage);
        QFETCH(QString, mode);
        // Without fpc the row is skipped, not failed.
        const QString fpc = QStandardPaths::findExecutable("fpc");
        if (fpc.isEmpty())
            QSKIP("the Free Pascal compiler (fpc) is not installed");
        QTemporaryDir dir;
        // The space in the copy's name makes the unit name go through the same conversion as "my
        // texts" in unitPath.
        const QString copy = dir.filePath("Setup Texts.iss");
        QVERIFY(QFile::copy(script, copy));
        const TExtractResult result =
            ExtractResourceStrings(copy, prefix, "", TCodePage::FromName(codePage));
        QVERIFY(result.Count > 0);
        // The "out" folder must exist before the compiler runs, because -FE and -FU send its
        // output files there.
        QVERIFY(QDir(dir.path()).mkdir("out"));

        QProcess compiler;
        compiler.setWorkingDirectory(dir.path());
        // Merging the channels lets readAll return the compiler's messages when the check fails.
        compiler.setProcessChannelMode(QProcess::MergedChannels);
        compiler.start(fpc, {"-M" + mode, "-s", "-FEout", "-FUout", result.OutPath});
        // Waiting is limited to 60000 ms; a compiler still running after that fails the row.
        QVERIFY(compiler.waitForFinished(60000));
        QVERIFY2(compiler.exitStatus() == QProcess::NormalExit && compiler.exitCode() == 0,
                 compiler.readAll().constData());
    }

    // Prefix "fr" finds nothing in a script that has only "en." keys.
    void nothingFoundLeavesAnEarlierUnit()
    {
        QTemporaryDir dir;
        const QString script = dir.filePath("setup.iss");
        WriteTestFile(script, "[CustomMessages]\nen.A=x\n");
        WriteTestFile(dir.filePath("setup.pas"), "earlier unit");

        // An empty output name would point to setup.pas, which already holds an earlier unit.
        const TExtractResult result = ExtractResourceStrings(script, "fr", "");

        QCOMPARE(result.Count, 0);
        QVERIFY(result.OutPath.isEmpty());
        QCOMPARE(result.StatusText, "No messages found for ID: \"fr\"");
        // When nothing is found, no unit is written, so the earlier file keeps its content.
        QCOMPARE(ReadTestFile(dir.filePath("setup.pas")), "earlier unit");
    }

    void missingScriptFindsNothing()
    {
        QTemporaryDir dir;
        // A script that does not exist gives no exception, a count of zero and no new file in the
        // folder.
        const TExtractResult result = ExtractResourceStrings(dir.filePath("none.iss"), "en", "");
        QCOMPARE(result.Count, 0);
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    void failures_data()
    {
        QTest::addColumn<QString>("scriptName");
        QTest::addColumn<QString>("outName");
        QTest::addColumn<QString>("message");
        // folder.iss is created as a directory in failures, so opening it as a script fails.
        QTest::newRow("a script that cannot be opened") << "folder.iss"
                                                        << ""
                                                        << "Cannot open file \"%1/folder.iss\".";
        // The message is compared only up to the colon, because the write error may be followed by
        // more text.
        QTest::newRow("an output folder that does not exist")
            << "setup.iss"
            << "missing/Texts"
            << "Cannot write \"%1/missing/Texts.pas\":";
        // An empty output name for a script named Texts.pas gives the script's own path as the
        // unit path, so writing it is refused.
        QTest::newRow("a unit that would replace the script")
            << "Texts.pas"
            << ""
            << "The unit would replace the script \"%1/Texts.pas\".";
    }
    void failures()
    {
        QFETCH(QString, scriptName);
        QFETCH(QString, outName);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // The directory and the two files are created in every row, so each row has the same
        // setup.
        QVERIFY(QDir(dir.path()).mkdir("folder.iss"));
        const QByteArray script("[CustomMessages]\nen.A=x\n");
        WriteTestFile(dir.filePath("setup.iss"), script);
        WriteTestFile(dir.filePath("Texts.pas"), script);

        try {
            // Each row must end in EUserError; returning normally reaches QFAIL.
            ExtractResourceStrings(dir.filePath(scriptName), "en", outName);
            QFAIL("no error raised");
        } catch (const EUserError &error) {
            // %1 in the expected message is the temporary folder's path.
            QVERIFY2(error.message().startsWith(message.arg(dir.path())),
                     qPrintable(error.message()));
        }
        // Texts.pas keeps the script bytes it was written with, so no failure overwrote it.
        QCOMPARE(ReadTestFile(dir.filePath("Texts.pas")), script);
        // QDir::Files ignores the folder.iss directory, so two entries mean only setup.iss and
        // Texts.pas exist and no unit was created.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);
    }
};

VANTEREL_TEST_MAIN(TestResourceStrings)
#include "TestResourceStrings.moc"
