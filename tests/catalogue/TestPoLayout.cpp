/*
 * Checks SaveToTextKeepingLayout, which writes loaded text back byte for byte where entries are
 * unchanged and rewrites only the lines a change touches. Each case loads text with LoadFromText,
 * where a result of 0 means no bad line. It then edits entries through FindEntry, SetHeader,
 * AddEntry or DeleteEntry and compares the save with the original text edited by hand. Header and
 * Body give a sample with comments, a context, a translation on two string lines, a plural and an
 * obsolete block, and WithCrLf turns them into CR LF text. The last case has msgfmt check the
 * saved file when that tool is installed.
 */
#include "PoEntryList.h"
#include "TestMain.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace
{

// A header entry with comments in front of it; its PO-Revision-Date line is the line that
// headerChangeChangesOnlyItsLine rewrites.
const QByteArray Header = "# Translators:\n#\n# Jana\nmsgid \"\"\nmsgstr \"\"\n"
                          "\"PO-Revision-Date: 2024-01-01 10:00+0100\\n\"\n"
                          "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                          "\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"\n\n";

// A block that gettext would write otherwise (cut at 70, a piece on the keyword's line):
// unchanged, it must come back as it is.
const QByteArray Body = "#: a.c:1\n#, c-format\nmsgctxt \"menu\"\nmsgid \"Open %s\"\n"
                        "msgstr \"Öffnen %s \"\n\"und so weiter\"\n\n\n"
                        "msgid \"%d file\"\nmsgid_plural \"%d files\"\nmsgstr[0] \"%d Datei\"\n"
                        "msgstr[1] \"%d Dateien\"\n\n"
                        "#~ msgid \"Old\"\n#~ msgstr \"Alt\"\n";

QByteArray WithCrLf(QByteArray text)
{
    // Replaces every line feed; callers pass text that has only LF line ends.
    return text.replace("\n", "\r\n");
}

} // namespace

class TestPoLayout : public QObject
{
    Q_OBJECT

private slots:
    void unchangedSaveIsIdentical_data();
    void unchangedSaveIsIdentical();
    // Reuses the rows of the unchanged saves, so a change is tried with each kind of line end,
    // mark and charset.
    void changedTranslationChangesOnlyItsLines_data() { unchangedSaveIsIdentical_data(); }
    void changedTranslationChangesOnlyItsLines();
    void headerChangeChangesOnlyItsLine();
    void addedAndDeletedEntries();
    void changedBlockReadsBackTheSame_data();
    void changedBlockReadsBackTheSame();
    void translationBesideIndexedFormKeepsBoth();
    void elevenFormsKeepTheirIndexes();
    void byteOrderMarkStaysBeforeChangedFirstEntry();
    void translationAddedAfterLastLineWithoutLineEnd();
    void gettextReadsChangedFile();
};

void TestPoLayout::unchangedSaveIsIdentical_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("LF line ends") << Header + Body;
    QTest::newRow("CR LF line ends") << WithCrLf(Header + Body);
    // chopped(1) drops the final line feed of the obsolete block.
    QTest::newRow("No final line end") << Header + Body.chopped(1);
    QTest::newRow("A byte-order mark and empty lines before the first block")
        << "\xef\xbb\xbf\n\n" + Header + Body;
    // Changes the declared charset and recodes the body's accented letter as the legacy charset's
    // single byte, so the save must write that byte again.
    QTest::newRow("A legacy charset")
        << QByteArray(Header + Body).replace("UTF-8", "ISO-8859-1").replace("\xc3\x96", "\xd6");
}

void TestPoLayout::unchangedSaveIsIdentical()
{
    QFETCH(QByteArray, text);
    TPoEntryList list;
    QCOMPARE(list.LoadFromText(text), 0);
    QCOMPARE(list.SaveToTextKeepingLayout(), text);
    // A change that is undone is no change.
    TPoEntry *entry = list.FindEntry(u"menu\u0004Open %s");
    const QString before = entry->MsgStr;
    entry->MsgStr = QStringLiteral("x");
    // Setting the old text back must leave the save unchanged: what counts is the final text, not
    // that the field was assigned.
    entry->MsgStr = before;
    QCOMPARE(list.SaveToTextKeepingLayout(), text);
}

void TestPoLayout::changedTranslationChangesOnlyItsLines()
{
    QFETCH(QByteArray, text);
    const bool crLf = text.contains("\r\n");
    const QByteArray lineEnd = crLf ? "\r\n" : "\n";
    const bool latin1 = text.contains("ISO-8859-1");
    // Expected lines are written in UTF-8 and then recoded the same way as the legacy-charset row,
    // so one expectation serves every row.
    auto inCharset = [latin1](QByteArray lines) {
        return latin1 ? lines.replace("\xc3\x96", "\xd6") : lines;
    };
    TPoEntryList list;
    QCOMPARE(list.LoadFromText(text), 0);
    list.FindEntry(u"menu\u0004Open %s")->MsgStr = u"Öffne %s"_qs;
    QByteArray expected = text;
    // The old translation on two string lines becomes a single new line: the changed translation
    // is written anew, not split as it was before.
    const QByteArray oldLines = inCharset(
        QByteArray("msgstr \"Öffnen %s \"\n\"und so weiter\"\n").replace("\n", lineEnd));
    const QByteArray newLines = inCharset(QByteArray("msgstr \"Öffne %s\"\n").replace("\n", lineEnd));
    // Makes sure the old lines occur in the row's text; otherwise the replace would do nothing and
    // the compare would prove nothing.
    QVERIFY(expected.indexOf(oldLines) > 0);
    expected.replace(oldLines, newLines);
    QCOMPARE(list.SaveToTextKeepingLayout(), expected);

    // One plural form changed: only its line.
    TPoEntryList plural;
    QCOMPARE(plural.LoadFromText(text), 0);
    // Plural key and translation join their parts with NUL; only the second form differs, so only
    // the msgstr[1] line changes.
    plural.FindEntry(u"%d file\u0000%d files"_qs)->MsgStr = u"%d Datei\u0000%d Dateien!"_qs;
    QCOMPARE(plural.SaveToTextKeepingLayout(),
             QByteArray(text).replace("\"%d Dateien\"", "\"%d Dateien!\""));
}

void TestPoLayout::headerChangeChangesOnlyItsLine()
{
    TPoEntryList list;
    QCOMPARE(list.LoadFromText(Header + Body), 0);
    // Only the header's date line changes; the comments and the other header lines stay byte for
    // byte.
    list.SetHeader(hiRevisionDate, QStringLiteral("2025-02-03 04:05+0100"));
    QCOMPARE(list.SaveToTextKeepingLayout(),
             QByteArray(Header + Body).replace("2024-01-01 10:00", "2025-02-03 04:05"));
}

void TestPoLayout::addedAndDeletedEntries()
{
    TPoEntryList list;
    // Loaded without its final line feed, the text ends inside the obsolete block.
    QCOMPARE(list.LoadFromText(Header + Body.chopped(1)), 0);
    QVERIFY(list.DeleteEntry(u"%d file\u0000%d files"_qs));
    TPoEntry added;
    added.MsgId = QStringLiteral("New");
    added.MsgStr = QStringLiteral("Neu");
    list.AddEntry(added);
    // The new entry goes at the end, after a line end for the unterminated last line and one empty
    // line; the deleted plural block goes together with the empty line after it.
    QByteArray expected = Header + Body.chopped(1) + "\n\nmsgid \"New\"\nmsgstr \"Neu\"\n";
    expected.remove(expected.indexOf("msgid \"%d file\""),
                    QByteArray("msgid \"%d file\"\nmsgid_plural \"%d files\"\nmsgstr[0] \"%d "
                               "Datei\"\nmsgstr[1] \"%d Dateien\"\n\n")
                        .size());
    QCOMPARE(list.SaveToTextKeepingLayout(), expected);
}

void TestPoLayout::changedBlockReadsBackTheSame_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("expected");

    // Without an empty line between them, two entries are one: its keyword lines repeat, so
    // a changed translation rewrites the whole block.
    QTest::newRow("Entries run together")
        << QByteArray("# c\nmsgid \"a\"\nmsgstr \"b\"\nmsgid \"c\"\nmsgstr \"d\"\n\n\n") << "ac"
        << QByteArray("# c\nmsgid \"ac\"\nmsgstr \"x\"\n\n\n");
    // Two keywords on one line make the block one that the save rewrites in gettext's form, with
    // the translation as form 0 of the plural.
    QTest::newRow("Two keywords on one line")
        << QByteArray("msgid \"a\"\nmsgid_plural msgid \"b\"\nmsgstr \"c\"\n")
        << u"a"_qs + QChar(0) + u"b"_qs
        << QByteArray("msgid \"a\"\nmsgid_plural \"b\"\nmsgstr[0] \"x\"\n");
    // The key shows an empty singular and a plural of "ba", and the rewrite writes exactly that.
    QTest::newRow("The plural before the singular")
        << QByteArray("msgid_plural \"b\"\nmsgid \"a\"\nmsgstr \"c\"\n")
        << QChar(0) + u"ba"_qs
        << QByteArray("msgid \"\"\nmsgid_plural \"ba\"\nmsgstr[0] \"x\"\n");
    // Only the first block is rewritten; in the result the string "d" gets a msgid keyword of its
    // own.
    QTest::newRow("A block with a context alone between them")
        << QByteArray("msgid \"a\"\n\nmsgctxt \"c\"\n\n\"d\"\nmsgstr \"e\"\n") << "a"
        << QByteArray("msgid \"a\"\nmsgstr \"x\"\n\nmsgctxt \"c\"\n\nmsgid \"d\"\nmsgstr \"e\"\n");
    QTest::newRow("Comments after the keywords stay after them, before the next block")
        << QByteArray("msgid \"a\"\nmsgstr \"b\"\n#. note\n\n# end\n") << "a"
        << QByteArray("msgid \"a\"\nmsgstr \"x\"\n#. note\n\n# end\n");
    // The string continues the msgid of the block before; once that block is written in
    // gettext's form (msgstr last) the string must not be kept as it was.
    QTest::newRow("A block opening with a string after the changed one")
        << QByteArray("msgid \"a\"\n\n\"d\"\nmsgstr \"e\"\n") << "a"
        << QByteArray("msgid \"a\"\nmsgstr \"x\"\n\nmsgid \"d\"\nmsgstr \"e\"\n");
}

void TestPoLayout::changedBlockReadsBackTheSame()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, key);
    QFETCH(QByteArray, expected);
    TPoEntryList list;
    QCOMPARE(list.LoadFromText(text), 0);
    TPoEntry *entry = list.FindEntry(key);
    QVERIFY(entry);
    entry->MsgStr = QStringLiteral("x");
    const QByteArray written = list.SaveToTextKeepingLayout();
    QCOMPARE(written, expected);
    TPoEntryList reread;
    QCOMPARE(reread.LoadFromText(written), 0);
    // Comparing the full gettext-form saves of both lists shows that the written layout reads back
    // to the same entries, not only that it matches the expected bytes.
    QCOMPARE(reread.SaveToText(true), list.SaveToText(true));
}

void TestPoLayout::translationBesideIndexedFormKeepsBoth()
{
    // "msgstr" and "msgstr[0]" both add to the one translation: keeping only the first line
    // would lose the second when another part of the entry changes.
    TPoEntryList list;
    QCOMPARE(list.LoadFromText("msgid \"a\"\nmsgstr \"b\"\nmsgstr[0] \"d\"\n"), 0);
    // Changing only the comments is enough to make the entry be rewritten.
    list.FindEntry(u"a")->UserCommentList = QStringList{u"# note"_qs};
    // The rewrite joins both translation lines into "bd" on a single msgstr line.
    QCOMPARE(list.SaveToTextKeepingLayout(), "# note\nmsgid \"a\"\nmsgstr \"bd\"\n");
}

void TestPoLayout::elevenFormsKeepTheirIndexes()
{
    // The reader takes one digit of index: forms after the tenth stay in the tenth's text.
    QByteArray text = "msgid \"a\"\nmsgid_plural \"b\"\n";
    for (int i = 0; i < 10; ++i)
        text += "msgstr[" + QByteArray::number(i) + "] \"f" + QByteArray::number(i) + "\"\n";
    // The escaped \0 in the tenth form's string makes an eleventh part inside it, so the
    // translation holds 10 NUL separators.
    text.replace("\"f9\"", "\"f9\\0f10\"");
    TPoEntryList list;
    QCOMPARE(list.LoadFromText(text), 0);
    TPoEntry *entry = list.FindEntry(u"a"_qs + QChar(0) + u"b"_qs);
    QCOMPARE(entry->MsgStr.count(QChar(0)), 10);
    // Only form 0 changes, so only its line is rewritten and the tenth line keeps its escape as it
    // was.
    entry->MsgStr.replace(u"f0"_qs, u"g0"_qs);
    QCOMPARE(list.SaveToTextKeepingLayout(), QByteArray(text).replace("f0", "g0"));
}

void TestPoLayout::byteOrderMarkStaysBeforeChangedFirstEntry()
{
    // The mark opens the first block's comment line; rewriting that entry keeps both.
    const QByteArray text = "\xEF\xBB\xBF# note\nmsgid \"a\"\nmsgstr \"b\"\n";
    TPoEntryList list;
    QCOMPARE(list.LoadFromText(text), 0);
    QCOMPARE(list.SaveToTextKeepingLayout(), text);
    list.FindEntry(u"a")->MsgStr = QStringLiteral("c");
    // After the change the mark is still the first bytes of the text, ahead of the comment.
    QCOMPARE(list.SaveToTextKeepingLayout(), QByteArray(text).replace("\"b\"", "\"c\""));
}

void TestPoLayout::translationAddedAfterLastLineWithoutLineEnd()
{
    TPoEntryList list;
    QCOMPARE(list.LoadFromText("msgid \"a\""), 0);
    list.FindEntry(u"a")->MsgStr = QStringLiteral("b");
    // With no msgstr line in the text, the new one goes after the msgid line with a line feed in
    // between, and the text still ends without a line feed.
    QCOMPARE(list.SaveToTextKeepingLayout(), "msgid \"a\"\nmsgstr \"b\"");
}

void TestPoLayout::gettextReadsChangedFile()
{
    const QString msgfmt = QStandardPaths::findExecutable(QStringLiteral("msgfmt"));
    // Skipped rather than failed when msgfmt cannot be found.
    if (msgfmt.isEmpty())
        QSKIP("GNU msgfmt is not installed");
    TPoEntryList list;
    QCOMPARE(list.LoadFromText(WithCrLf(Header + Body)), 0);
    // A long text with a line feed in it, so that gettext's form spreads it over several string
    // lines, which msgfmt must then accept.
    list.FindEntry(u"menu\u0004Open %s")->MsgStr =
        QStringLiteral("A long translation with %s that needs more than one line when gettext "
                       "writes it, and a line feed\nin the middle");
    QTemporaryDir folder;
    const QString written = folder.filePath(QStringLiteral("de.po"));
    list.SaveToFileKeepingLayout(written);
    QProcess process;
    // -c turns on msgfmt's checks; the output goes to /dev/null, so only the exit code and the
    // error output count.
    process.start(msgfmt, {"-c", "-o", "/dev/null", written});
    QVERIFY(process.waitForFinished());
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
    TPoEntryList reread;
    QCOMPARE(reread.LoadFromFile(written), 0);
    // Reading the saved file back must give the same translation.
    QCOMPARE(reread.FindEntry(u"menu\u0004Open %s")->MsgStr,
             list.FindEntry(u"menu\u0004Open %s")->MsgStr);
}

VANTEREL_TEST_MAIN(TestPoLayout)
#include "TestPoLayout.moc"
