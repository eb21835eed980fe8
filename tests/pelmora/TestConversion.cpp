/*
 * Checks how a loaded gettext catalogue becomes installer CustomMessages lines of the form
 * "prefix.Name=text". BuildCustomMessages picks and orders the lines, and ConversionOutputPath and
 * ConversionBackupPath work out where they go. ConvertToCustomMessages writes them in a code page
 * and keeps the previous output as a backup, while CheckCustomMessages reports findings and writes
 * nothing. Each test builds catalogue text with Entry, requires LoadFromText to return 0, then
 * compares lines, paths, bytes, status texts or findings. File tests run in a QTemporaryDir so
 * that a final folder listing shows every file a run left behind.
 */
#include "CodePage.h"
#include "Conversion.h"
#include "CustomMessages.h"
#include "PoEntryList.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "UserError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace
{

// One catalogue entry in the form Pelmora reads.
QByteArray Entry(const QByteArray &ref, const QByteArray &name, const QByteArray &msgid,
                 const QByteArray &msgstr)
{
    return "#. CustomMessages:" + name + "\n#: Setup.iss:" + ref + "\nmsgid \"" + msgid +
           "\"\nmsgstr \"" + msgstr + "\"\n\n";
}

// Sets only the prefix and the rule for untranslated entries. The default rule, unOmit, leaves
// untranslated entries out of the lines.
TLineStyle Style(const QString &prefix, TUntranslated untranslated = unOmit)
{
    TLineStyle style;
    style.Prefix = prefix;
    style.Untranslated = untranslated;
    return style;
}

} // namespace

class TestConversion : public QObject
{
    Q_OBJECT

private slots:
    // QtTest pairs each _data slot with the slot of the same name and runs that slot once per row
    // added with newRow.
    void buildLines_data();
    void buildLines();
    void outputPaths_data();
    void outputPaths();
    void writesLinesInTheCodePage_data();
    void writesLinesInTheCodePage();
    void convertingTwiceKeepsTheFirstOutputAsBackup();
    void failureLeavesPreviousFilesAlone_data();
    void failureLeavesPreviousFilesAlone();
    void unknownCodePageIsAnError();
    void untranslatedEntries_data();
    void untranslatedEntries();
    void linesThatBreakTheInstaller_data();
    void linesThatBreakTheInstaller();
    void checkingWritesNothing();
};

void TestConversion::buildLines_data()
{
    QTest::addColumn<QByteArray>("po");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QStringList>("lines");

    // A header entry with an empty msgid; like the entries after it, it lacks one of the two
    // comments and so adds no line.
    const QByteArray header = "msgid \"\"\nmsgstr \"Language: de\\n\"\n\n";
    // A line needs both a CustomMessages extracted comment and a Setup.iss reference. The first
    // entry has only the reference, the second only the name and the third neither, so the list is
    // empty.
    QTest::newRow("entries without both comments give no lines")
        << header + "#: Setup.iss:3\nmsgid \"a\"\nmsgstr \"A\"\n\n"
                    "#. CustomMessages:B\nmsgid \"b\"\nmsgstr \"B\"\n\n"
                    "msgid \"c\"\nmsgstr \"C\"\n\n"
        << QString("de") << QStringList();
    // References compare as integers, 7 < 120 < 1500. As text they would sort "120" < "1500" <
    // "7".
    QTest::newRow("lines are ordered by reference number, not by msgid")
        << Entry("1500", "Last", "a", "1") + Entry("7", "First", "b", "2") +
               Entry("120", "Middle", "c", "3")
        << QString("de") << QStringList{"de.First=2", "de.Middle=3", "de.Last=1"};
    // "12 Setup.iss:14" holds more than one number, "x" holds none, 99999999999 is too large for a
    // 32-bit int, and the empty reference has no digits. Only Kept, with 12, survives.
    QTest::newRow("a reference that is not a single number leaves the entry out")
        << Entry("12 Setup.iss:14", "Two", "a", "x") + Entry("x", "Word", "b", "y") +
               Entry("99999999999", "Huge", "c", "z") + Entry("", "Empty", "d", "w") +
               Entry("12", "Kept", "e", "v")
        << QString("de") << QStringList{"de.Kept=v"};
    // Leading blanks and a sign are accepted, so -3 sorts before +2.
    QTest::newRow("blanks and a sign before the number are allowed")
        << QByteArray("#. CustomMessages:Neg\n#: Setup.iss: -3\nmsgid \"a\"\nmsgstr \"n\"\n\n"
                      "#. CustomMessages:Pos\n#: Setup.iss:+2\nmsgid \"b\"\nmsgstr \"p\"\n\n")
        << QString("de") << QStringList{"de.Neg=n", "de.Pos=p"};
    // Entry a takes its name from the first extracted comment, First, but its first reference "x"
    // is no number, so the later Setup.iss:5 does not rescue it. Entry b is kept with reference 6,
    // not 1.
    QTest::newRow("only the first reference and extracted comment count")
        << "#. CustomMessages:First\n#. CustomMessages:Second\n#: Setup.iss:x\n"
           "#: Setup.iss:5\nmsgid \"a\"\nmsgstr \"A\"\n\n"
           "#. CustomMessages:Name\n#: Setup.iss:6\n#: Setup.iss:1\nmsgid \"b\"\nmsgstr \"B\"\n\n"_qba
        << QString("de") << QStringList{"de.Name=B"};
    // The colon is looked for after the two characters "#:". In "#:Setup.iss:4" it is found before
    // 4; "#:4" has no further colon, so that entry is dropped.
    QTest::newRow("the reference colon is looked for from the third character on")
        << "#. CustomMessages:A\n#:Setup.iss:4\nmsgid \"a\"\nmsgstr \"A\"\n\n"
           "#. CustomMessages:B\n#:4\nmsgid \"b\"\nmsgstr \"B\"\n\n"_qba
        << QString("de") << QStringList{"de.A=A"};
    // The name is whatever follows the first colon, trimmed, whatever word comes before it.
    // "CustomMessages:" gives an empty name, "Name:  Spaced " gives Spaced, and "NoColon" gives no
    // name at all.
    QTest::newRow("the name is trimmed and may be empty; a name line without colon counts not")
        << "#. CustomMessages:\n#: Setup.iss:1\nmsgid \"a\"\nmsgstr \"A\"\n\n"
           "#. Name:  Spaced \n#: Setup.iss:2\nmsgid \"b\"\nmsgstr \"B\"\n\n"
           "#. NoColon\n#: Setup.iss:3\nmsgid \"c\"\nmsgstr \"C\"\n\n"_qba
        << QString("de") << QStringList{"de.=A", "de.Spaced=B"};
    // Ties on the number are broken by comparing the whole line ignoring case: fr.Alpha, fr.beta,
    // fr.Gamma.
    QTest::newRow("equal numbers are ordered by the line without regard to case")
        << Entry("5", "beta", "a", "1") + Entry("5", "Gamma", "b", "2") +
               Entry("5", "Alpha", "c", "3")
        << QString("fr") << QStringList{"fr.Alpha=3", "fr.beta=1", "fr.Gamma=2"};
    // Lines count as duplicates only under the same reference number. The second line under 5 is
    // dropped, while the equal line under 6 stays.
    QTest::newRow("a line equal to an earlier one of the same number apart from case is left out")
        << Entry("5", "Name", "a", "Text") + Entry("5", "NAME", "b", "TEXT") +
               Entry("6", "NAME", "c", "TEXT")
        << QString("de") << QStringList{"de.Name=Text", "de.NAME=TEXT"};
    QTest::newRow("an empty prefix gives lines beginning with a dot")
        << Entry("1", "Name", "a", "A") << QString("") << QStringList{".Name=A"};
    // A LF, a lone CR and a CR LF pair each become a single %n: x CR LF y CR z gives x%ny%nz.
    QTest::newRow("line breaks in a translation are written as %n")
        << Entry("1", "Two", "a", "one\\ntwo\\n") + Entry("2", "Crlf", "b", "x\\x0d\\ny\\x0dz")
        << QString("de") << QStringList{"de.Two=one%ntwo%n", "de.Crlf=x%ny%nz"};
    // Only msgstr[0] is used; the other plural forms never reach the line.
    QTest::newRow("a plural entry gives its first form")
        << "#. CustomMessages:Files\n#: Setup.iss:1\nmsgid \"%1 file\"\n"
           "msgid_plural \"%1 files\"\nmsgstr[0] \"%1 Datei\"\nmsgstr[1] \"%1 Dateien\"\n\n"_qba
        << QString("de") << QStringList{"de.Files=%1 Datei"};
    // An empty msgid with a context is an ordinary entry, not the header, and its empty
    // translation still gives a line even under unOmit.
    QTest::newRow("an empty source text is translated by an empty text")
        << "#. CustomMessages:Empty\n#: Setup.iss:1\nmsgctxt \"Empty\"\nmsgid \"\"\nmsgstr \"\"\n\n"_qba
        << QString("de") << QStringList{"de.Empty="};
    // Catalogue escapes are decoded, so \" becomes a quote and \t a real tab, and the decoded text
    // is written without being escaped again.
    QTest::newRow("escapes, quotes and umlauts are taken as the catalogue holds them")
        << Entry("1", "Q", "a", "\\\"Öl\\\"\\tß") << QString("de") << QStringList{"de.Q=\"Öl\"\tß"};
}

void TestConversion::buildLines()
{
    QFETCH(QByteArray, po);
    QFETCH(QString, prefix);
    QFETCH(QStringList, lines);
    TPoEntryList list;
    // Every row must load without error (result 0) before its lines are compared.
    QCOMPARE(list.LoadFromText(po), 0);
    QCOMPARE(BuildCustomMessages(Style(prefix), list), lines);
}

void TestConversion::outputPaths_data()
{
    QTest::addColumn<QString>("outName");
    QTest::addColumn<QString>("outputPath");
    QTest::addColumn<QString>("backupPath");

    // Names resolve against the po file's folder /po/de, and .txt is added unless the name already
    // ends in .txt in any letter case. The backup inserts "~" after the extension's dot and keeps
    // its case, so .TXT becomes .~TXT.
    QTest::newRow("a name without extension gets .txt")
        << u"messages"_qs << u"/po/de/messages.txt"_qs << u"/po/de/messages.~txt"_qs;
    QTest::newRow("a name ending in .TXT is used unchanged")
        << u"Out.TXT"_qs << u"/po/de/Out.TXT"_qs << u"/po/de/Out.~TXT"_qs;
    QTest::newRow("a trailing dot is replaced")
        << u"out."_qs << u"/po/de/out.txt"_qs << u"/po/de/out.~txt"_qs;
    // .dat is not .txt, so .txt is appended rather than put in its place.
    QTest::newRow("another extension is kept in front of .txt")
        << u"out.dat"_qs << u"/po/de/out.dat.txt"_qs << u"/po/de/out.dat.~txt"_qs;
    QTest::newRow("a name with a folder is taken relative to the po file's folder")
        << u"iss/de.txt"_qs << u"/po/de/iss/de.txt"_qs << u"/po/de/iss/de.~txt"_qs;
    // A name that is only an extension has an empty base, so it takes the po file's base name,
    // Setup. The row with "iss/." does the same inside a subfolder.
    QTest::newRow("a name that is only an extension takes the po file's name")
        << u".txt"_qs << u"/po/de/Setup.txt"_qs << u"/po/de/Setup.~txt"_qs;
    QTest::newRow("an absolute name as it stands")
        << u"/home/me/out/Out"_qs << u"/home/me/out/Out.txt"_qs << u"/home/me/out/Out.~txt"_qs;
    QTest::newRow("also in a folder")
        << u"iss/."_qs << u"/po/de/iss/Setup.txt"_qs << u"/po/de/iss/Setup.~txt"_qs;
}

void TestConversion::outputPaths()
{
    QFETCH(QString, outName);
    QFETCH(QString, outputPath);
    QFETCH(QString, backupPath);
    const QString poFile = QStringLiteral("/po/de/Setup.po");
    const QString output = ConversionOutputPath(poFile, outName);
    QCOMPARE(output, outputPath);
    QCOMPARE(ConversionBackupPath(output), backupPath);
}

void TestConversion::writesLinesInTheCodePage_data()
{
    QTest::addColumn<QString>("codePage");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("losses");

    // A loss line names the po file, the catalogue line of the entry's msgid and the count of
    // characters lost. In C the emoji, two UTF-16 units, becomes one "?" and counts as one of the
    // 2 lost characters.
    QTest::newRow("windows-1252 holds the umlauts; Cyrillic becomes ?")
        << u"windows-1252"_qs << QByteArray("de.A=\xd6l\r\nde.B=???\r\nde.C=x?\xe4?\r\n")
        << QStringList{"%1:8: B: 3 characters not in windows-1252",
                       "%1:13: C: 2 characters not in windows-1252"};
    // Here the Ö of A is lost instead (1 character), while C loses ä and the emoji (2).
    QTest::newRow("windows-1251 holds the Cyrillic letters")
        << u"windows-1251"_qs << QByteArray("de.A=?l\r\nde.B=\xe4\xe0\xe0\r\nde.C=x\xf4??\r\n")
        << QStringList{"%1:3: A: 1 character not in windows-1251",
                       "%1:13: C: 2 characters not in windows-1251"};
    // UTF-8 output starts with a byte-order mark and can hold every character, so no losses are
    // listed.
    QTest::newRow("utf-8 is written with a byte-order mark and loses nothing")
        << u"utf-8"_qs
        << QByteArray("\xef\xbb\xbf"
                      "de.A=\xc3\x96l\r\nde.B=\xd0\xb4\xd0\xb0\xd0\xb0\r\n"
                      "de.C=x\xd1\x84\xc3\xa4\xf0\x9f\x98\x80\r\n")
        << QStringList();
}

void TestConversion::writesLinesInTheCodePage()
{
    QFETCH(QString, codePage);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, losses);
    // QTemporaryDir deletes the folder and its contents on destruction. The po file is never
    // written: its path only places the output and names the file in loss lines.
    QTemporaryDir folder;
    const QString poFile = folder.filePath("Setup.po");
    TPoEntryList list;
    QCOMPARE(list.LoadFromText(Entry("1", "A", "a", "Öl") + Entry("2", "B", "b", "даа") +
                               Entry("3", "C", "c", "xфä😀")),
             0);

    // The output name "Setup" gets .txt added, so the lines go to Setup.txt beside the po path.
    const TConversionResult result =
        ConvertToCustomMessages(Style("de"), list, poFile, "Setup", TCodePage::FromName(codePage));
    QCOMPARE(result.Count, 3);
    QCOMPARE(result.OutputPath, folder.filePath("Setup.txt"));
    QCOMPARE(ReadTestFile(result.OutputPath), bytes);
    // With nothing untranslated or fuzzy, the status has no suffix after the path.
    QCOMPARE(ConversionStatusText(result),
             QStringLiteral("3 strings written to \"%1\"").arg(result.OutputPath));
    QStringList lines;
    for (const TCharacterLoss &loss : result.Losses)
        lines << CharacterLossLine(loss, result.CodePageName);
    // The expected lines hold %1 for the po path, which differs on every run because the temporary
    // folder does.
    for (QString &line : losses)
        line = line.arg(poFile);
    QCOMPARE(lines, losses);
    // Hidden files are listed too, so a leftover temporary file or a backup made without an
    // earlier output would fail this comparison.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Setup.txt"});
}

void TestConversion::convertingTwiceKeepsTheFirstOutputAsBackup()
{
    QTemporaryDir folder;
    const QString poFile = folder.filePath("Setup.po");
    // Before the first run there is both an earlier output and a stale backup.
    WriteTestFile(folder.filePath("Setup.txt"), "an earlier output");
    WriteTestFile(folder.filePath("Setup.~txt"), "an older backup");
    TPoEntryList list;
    QCOMPARE(list.LoadFromText(Entry("1", "A", "a", "first")), 0);
    const TCodePage codePage = TCodePage::FromName("windows-1252");
    // The first run moves the earlier output into the backup, so the stale backup's text is lost.
    ConvertToCustomMessages(Style("de"), list, poFile, "Setup.txt", codePage);
    QCOMPARE(ReadTestFile(folder.filePath("Setup.txt")), QByteArray("de.A=first\r\n"));
    QCOMPARE(ReadTestFile(folder.filePath("Setup.~txt")), QByteArray("an earlier output"));

    // Loading new text replaces the list's entries, so the second run writes "second" and the
    // first run's output becomes the backup.
    QCOMPARE(list.LoadFromText(Entry("1", "A", "a", "second")), 0);
    ConvertToCustomMessages(Style("de"), list, poFile, "Setup.txt", codePage);
    QCOMPARE(ReadTestFile(folder.filePath("Setup.txt")), QByteArray("de.A=second\r\n"));
    QCOMPARE(ReadTestFile(folder.filePath("Setup.~txt")), QByteArray("de.A=first\r\n"));

    // Nothing to back up: an older backup goes, as it belongs to an output that is gone.
    QVERIFY(QFile::remove(folder.filePath("Setup.txt")));
    ConvertToCustomMessages(Style("de"), list, poFile, "Setup.txt", codePage);
    QVERIFY(!QFile::exists(folder.filePath("Setup.~txt")));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Setup.txt"});

    // Each output has its own backup: writing another one leaves the first one's alone.
    ConvertToCustomMessages(Style("de"), list, poFile, "Setup.txt", codePage);
    // "Other" becomes Other.txt. Its first run has nothing to back up, and its second makes
    // Other.~txt. Setup.~txt, made by the run just before, stays as it is.
    ConvertToCustomMessages(Style("de"), list, poFile, "Other", codePage);
    ConvertToCustomMessages(Style("de"), list, poFile, "Other", codePage);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({"Other.txt", "Other.~txt", "Setup.txt", "Setup.~txt"}));
}

void TestConversion::failureLeavesPreviousFilesAlone_data()
{
    // folderToCreate names a folder put where the output or backup would go; when it is empty, a
    // previous backup file is written instead. message is only the start of the error, since the
    // system's reason follows the colon, and %1 stands for the temporary folder.
    QTest::addColumn<QString>("outName");
    QTest::addColumn<QString>("folderToCreate");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("message");

    QTest::newRow("an empty output name")
        << u""_qs << u""_qs << false << u"No output file name given."_qs;
    // The output's folder does not exist and is not created.
    QTest::newRow("an output folder that does not exist")
        << u"missing/out.txt"_qs << u""_qs << false << u"Cannot write \"%1/missing/out.txt\": "_qs;
    QTest::newRow("an output name that is a folder")
        << u"taken.txt"_qs << u"taken.txt"_qs << false << u"Cannot write \"%1/taken.txt\": "_qs;
    // The output name is valid but Setup.~txt is a folder, so the backup step fails and the error
    // names the backup.
    QTest::newRow("a backup name that is a folder")
        << u"Setup.txt"_qs << u"Setup.~txt"_qs << false
        << u"Cannot write the backup \"%1/Setup.~txt\": "_qs;
    QTest::newRow("a folder without write permission")
        << u"Setup.txt"_qs << u""_qs << true << u"Cannot write \"%1/Setup.txt\": "_qs;
    // In this row the po file itself is Setup.po.txt. The name already ends in .txt, so the output
    // path equals the po file and is refused.
    QTest::newRow("an output name that would replace the po file")
        << u"Setup.po.txt"_qs << u""_qs << false
        << u"The po file \"%1/Setup.po.txt\" would be overwritten: choose another output file name."_qs;
}

void TestConversion::failureLeavesPreviousFilesAlone()
{
    QFETCH(QString, outName);
    QFETCH(QString, folderToCreate);
    QFETCH(bool, readOnly);
    QFETCH(QString, message);
    QTemporaryDir folder;
    // The po file is called Setup.po.txt only for the row that aims at it.
    const QString poFile = folder.filePath(outName == "Setup.po.txt" ? "Setup.po.txt" : "Setup.po");
    // The po file really exists here, because LoadFromFile reads it and its content is checked
    // again at the end.
    WriteTestFile(poFile, Entry("1", "A", "a", "new"));
    WriteTestFile(folder.filePath("Setup.txt"), "previous output");
    if (!folderToCreate.isEmpty())
        QVERIFY(QDir(folder.path()).mkdir(folderToCreate));
    else
        WriteTestFile(folder.filePath("Setup.~txt"), "previous backup");
    // A listing of every entry, including hidden ones and the created folder, so the check can
    // prove a failed run added, removed or renamed nothing.
    const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden);
    TPoEntryList list;
    QCOMPARE(list.LoadFromFile(poFile), 0);
    // Only read and search rights are left for the owner, so creating or renaming files in the
    // folder should fail.
    if (readOnly)
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);

    QString raised;
    try {
        ConvertToCustomMessages(Style("de"), list, poFile, outName, TCodePage::FromName("utf-8"));
    } catch (const EUserError &error) {
        raised = error.message();
    }
    // Write rights come back before any check, so QTemporaryDir can still delete the folder when a
    // check fails.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A user such as root on Unix can write despite the missing right; then no error arises and
    // the row is skipped instead of failing.
    if (readOnly && raised.isEmpty())
        QSKIP("The file system lets this user write into read-only folders.");
    // The error must begin with the expected text, with %1 replaced by the temporary folder's
    // path.
    QVERIFY2(raised.startsWith(QString(message).replace("%1", folder.path())), qPrintable(raised));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
    QCOMPARE(ReadTestFile(folder.filePath("Setup.txt")), QByteArray("previous output"));
    // The previous backup exists only in rows that created no folder.
    if (folderToCreate.isEmpty())
        QCOMPARE(ReadTestFile(folder.filePath("Setup.~txt")), QByteArray("previous backup"));
    QCOMPARE(ReadTestFile(poFile), Entry("1", "A", "a", "new"));
}

void TestConversion::unknownCodePageIsAnError()
{
    // An empty name gives the system's ANSI code page and a known name is taken as it is. An
    // unknown name throws EUserError rather than falling back to a default.
    QCOMPARE(OutputCodePage("").Name(), SystemAnsiCodePage());
    QCOMPARE(OutputCodePage("windows-1251").Name(), "windows-1251");
    QVERIFY_THROWS_EXCEPTION(EUserError, OutputCodePage("no-such-code-page"));
}

void TestConversion::untranslatedEntries_data()
{
    // The catalogue below has a fuzzy entry, an entry with an empty msgstr, a translated entry and
    // a plural entry whose first form is empty. That makes two untranslated entries and one fuzzy
    // entry for the status text.
    QTest::addColumn<int>("untranslated");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("status");

    // Only Done has a usable translation, so one line is written and three entries are counted as
    // left out.
    QTest::newRow("omit: no lines, so that the installer shows the default messages")
        << int(unOmit) << QStringList{"de.Done=Fertig"}
        << u"1 string written to \"/po/de/Setup.txt\"; 2 untranslated and 1 fuzzy entry left "
           "out"_qs;
    // Lines keep their reference order, 1 to 4, and each entry without a usable translation ends
    // at the equals sign.
    QTest::newRow("empty: lines ending with the equals sign")
        << int(unEmpty) << QStringList{"de.Fuzzy=", "de.Empty=", "de.Done=Fertig", "de.Files="}
        << u"4 strings written to \"/po/de/Setup.txt\"; 2 untranslated and 1 fuzzy entry "
           "written empty"_qs;
    // Fuzzy gets its msgid rather than its fuzzy translation, Empty's \n becomes %n, and Files
    // takes the singular msgid.
    QTest::newRow("source: the msgid's first form, its line breaks as %n")
        << int(unSource)
        << QStringList{"de.Fuzzy=Open %1", "de.Empty=Two%nlines", "de.Done=Fertig",
                       "de.Files=%1 file"}
        << u"4 strings written to \"/po/de/Setup.txt\"; 2 untranslated and 1 fuzzy entry "
           "written with its source text"_qs;
}

void TestConversion::untranslatedEntries()
{
    QFETCH(int, untranslated);
    QFETCH(QStringList, lines);
    QFETCH(QString, status);
    // A plural entry whose first form is empty has no translation either.
    TPoEntryList list;
    // The fuzzy entry is written out in full because Entry cannot add a flags line.
    QCOMPARE(list.LoadFromText(
                 "#. CustomMessages:Fuzzy\n#: Setup.iss:1\n#, fuzzy\nmsgid \"Open %1\"\n"
                 "msgstr \"%1 öffnen\"\n\n"_qba +
                 Entry("2", "Empty", "Two\\nlines", "") + Entry("3", "Done", "Done", "Fertig") +
                 "#. CustomMessages:Files\n#: Setup.iss:4\nmsgid \"%1 file\"\n"
                 "msgid_plural \"%1 files\"\nmsgstr[0] \"\"\nmsgstr[1] \"%1 Dateien\"\n\n"),
             0);
    const TLineStyle style = Style("de", TUntranslated(untranslated));
    QCOMPARE(BuildCustomMessages(style, list), lines);
    // OutputPath is set by hand so that the status text has a path to name.
    TConversionResult result =
        CheckCustomMessages(style, list, "/po/de/Setup.po", TCodePage::Utf8());
    result.OutputPath = "/po/de/Setup.txt";
    QCOMPARE(ConversionStatusText(result), status);
    // Lines filled in for a missing translation are not compared with their source text.
    QCOMPARE(result.AllFindings().size(), 0);
}

void TestConversion::linesThatBreakTheInstaller_data()
{
    // A finding is rendered as "line:column: text", where line is the catalogue line of the
    // entry's msgid. problems tells whether the findings include more than notes.
    QTest::addColumn<QByteArray>("po");
    QTest::addColumn<QStringList>("findings");
    QTest::addColumn<bool>("problems");

    // Placeholders are compared as sets, so %2 and %1 may change places.
    QTest::newRow("%1 to %9 as a set: the order may differ")
        << Entry("1", "Copy", "Copy %1 to %2", "%2 erhält %1") << QStringList() << false;
    // A placeholder missing from the translation has no place in it, so column 1 is reported.
    QTest::newRow("a %1 the translation lacks: column 1")
        << Entry("1", "Hello", "Hello %1, welcome to %2", "Hallo %2")
        << QStringList{"3:1: Hello: %1 of the source text is missing"} << true;
    // Columns count characters from 1. In "Öffne %2 und %2 😀 %3" the first %2 starts at 7 and %3
    // at 19, with the emoji counted as one character. The repeated %2 gives only one finding.
    QTest::newRow("a placeholder only the translation has: its column, in characters")
        << Entry("1", "Open", "Open", "Öffne %2 und %2 😀 %3")
        << QStringList{"3:7: Open: %2 is not in the source text",
                       "3:19: Open: %3 is not in the source text"}
        << true;
    // %% and %n are not placeholders and %0 is not compared. So "%%1" in the translation is a
    // percent sign followed by 1, not %1, and the row has no findings.
    QTest::newRow("%% is a percent sign, %n a line break, %0 nothing")
        << Entry("1", "Pct", "100%% sure%nyes %0", "%%1 sicher%nja") << QStringList() << false;
    QTest::newRow("constants in braces as a set, letter case aside, nested ones whole")
        << Entry("1", "Run", "Run {#AppName} from {app}", "{APP}: {#AppName} starten") +
               Entry("2", "Ver", "{cm:NameAndVersion,{#AppName},1.0} {{not}", "Version {{not}")
        << QStringList{"8:1: Ver: {cm:NameAndVersion,{#AppName},1.0} of the source text is "
                       "missing"}
        << true;
    // A brace that is never closed starts no constant. In "Ordner { in {userdocs}", {userdocs}
    // starts at column 13.
    QTest::newRow("a constant only the translation has, an unclosed brace none")
        << Entry("1", "Dir", "Folder {", "Ordner { in {userdocs}")
        << QStringList{"3:13: Dir: {userdocs} is not in the source text"} << true;
    // The translation has 18 characters, a tab and five more before %1, which fills columns 25 and
    // 26. So {app} starts at column 27: columns count characters, not bytes.
    QTest::newRow("long texts, other scripts and tabs: every placeholder is found")
        << Entry("1", "Long", "A text longer than sixteen characters, with a\\ttab, ends in %1",
                 "日本語の長い翻訳文、十六文字を超える\\tタブ付き、%1{app}")
        << QStringList{"3:27: Long: {app} is not in the source text"} << true;
    // A break written as %n on one side and \n on the other counts as the same break, so Two gets
    // nothing. A break on one side only is a note, which does not count as a problem.
    QTest::newRow("a line break on one side only is a note")
        << Entry("1", "Two", "One%nTwo", "Eins\\nZwei") +
               Entry("2", "Lost", "One\\nTwo", "Eins Zwei") +
               Entry("3", "Added", "One", "Eins%nZwei")
        << QStringList{"8:1: Lost: note: the source text breaks the line, the translation does not",
                       "13:1: Added: note: the translation breaks the line, the source text does "
                       "not"}
        << false;
    QTest::newRow("a name given twice, letter case aside: the later line is the one kept")
        << Entry("20", "Quit", "Quit", "Beenden") + Entry("10", "QUIT", "Exit", "Verlassen")
        << QStringList{"3:1: Quit: the entry at line 8 gives this name too; the installer keeps "
                       "only the later line, this one"}
        << true;
    // A name must start with a letter or "_" and hold only letters, digits and "_". An empty name
    // is shown as "", and _Ok_2 passes.
    QTest::newRow("names that are no identifiers")
        << Entry("1", "My Name", "a", "A") + Entry("2", "1st", "b", "B") +
               Entry("3", "", "c", "C") + Entry("4", "_Ok_2", "d", "D")
        << QStringList{"3:1: My Name: not a name the installer takes: use letters, digits and "
                       "\"_\", and no digit first",
                       "8:1: 1st: not a name the installer takes: use letters, digits and \"_\", "
                       "and no digit first",
                       "13:1: \"\": not a name the installer takes: use letters, digits and "
                       "\"_\", and no digit first"}
        << true;
    QTest::newRow("plural forms after the first and text after a NUL are left out")
        << "#. CustomMessages:Files\n#: Setup.iss:1\nmsgid \"%1 file\"\nmsgid_plural \"%1 files\"\n"
           "msgstr[0] \"%1 Datei\"\nmsgstr[1] \"%1 Dateien\"\n\n"_qba +
               Entry("2", "Nul", "Text", "Text\\0hidden")
        << QStringList{"3:1: Files: only the first of the plural forms is written",
                       "10:1: Nul: the text after the NUL character is left out"}
        << true;
}

void TestConversion::linesThatBreakTheInstaller()
{
    QFETCH(QByteArray, po);
    QFETCH(QStringList, findings);
    QFETCH(bool, problems);
    TPoEntryList list;
    QCOMPARE(list.LoadFromText(po), 0);
    const TConversionResult result =
        CheckCustomMessages(Style("de"), list, "Setup.po", TCodePage::Utf8());
    QStringList lines;
    // Every finding must name the file given to CheckCustomMessages. The rendered lines are
    // compared in the order AllFindings returns them.
    for (const TFinding &finding : result.AllFindings()) {
        QCOMPARE(finding.File, "Setup.po");
        lines << QString("%1:%2: %3").arg(finding.Line).arg(finding.Column).arg(finding.GccText);
    }
    QCOMPARE(lines, findings);
    QCOMPARE(result.HasProblems(), problems);
}

void TestConversion::checkingWritesNothing()
{
    QTemporaryDir folder;
    const QString poFile = folder.filePath("Setup.po");
    TPoEntryList list;
    // A's translation loses its one letter in windows-1252 and also lacks %1. B is untranslated,
    // so under unOmit it gives no line and Count is 1.
    QCOMPARE(list.LoadFromText(Entry("1", "A", "a %1", "д") + Entry("2", "B", "b", "")), 0);
    const TConversionResult result =
        CheckCustomMessages(Style("de"), list, poFile, TCodePage::FromName("windows-1252"));
    QCOMPARE(result.Count, 1);
    QCOMPARE(result.UntranslatedCount.Untranslated, 1);
    // The loss and the finding of one entry, in the order of their columns.
    QStringList lines;
    for (const TFinding &finding : result.AllFindings())
        lines << finding.Rule + u' ' + finding.GccText;
    QCOMPARE(lines, QStringList({"lost-characters A: 1 character not in windows-1252",
                                 "placeholder A: %1 of the source text is missing"}));
    // NoDotAndDotDot makes the listing empty exactly when nothing at all was written to the
    // folder.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// The test class is declared in this source file, so the moc output included after the macro
// supplies its meta-object code.
VANTEREL_TEST_MAIN(TestConversion)
#include "TestConversion.moc"
