/*
 * Tests the PO writing pieces: EscapeString, FindSplitPos with PoSplitLimit, GettextKeywordLines,
 * TPoWriter driven by TPoEntry::WriteToStream and WriteCommentLines, and saving through
 * TPoEntryList. Expected texts are written with line feeds, while the writer's default form ends
 * lines with CR LF, so results are folded or expectations widened before comparing. Several tests
 * read the written text back with TPoEntryList::LoadFromText to check that writer and reader
 * agree. Two local helpers serve the tests: Written renders one entry into a buffer, and
 * TFullDevice takes only part of each write to provoke a write error.
 */
#include "PoCharset.h"
#include "PoEntryList.h"
#include "PoGettextForm.h"
#include "PoWriter.h"
#include "TestMain.h"

#include <QBuffer>

namespace
{

/// The block that WriteToStream gives for entry, with line feeds for CR LF.
QString Written(const TPoEntry &entry)
{
    // A QBuffer without a given QByteArray writes into its own internal array, read back through
    // data().
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TPoWriter writer(buffer);
    entry.WriteToStream(writer);
    // Flush comes before buffer.data() is read, so nothing the writer still holds is left out.
    writer.Flush();
    QString text = QString::fromUtf8(buffer.data());
    text.replace(QLatin1StringView("\r\n"), QLatin1StringView("\n"));
    return text;
}

/// A device that takes only the first few bytes it is given.
class TFullDevice : public QIODevice
{
public:
    TFullDevice() { open(QIODevice::WriteOnly); }

protected:
    // Reading always fails; the device is opened write-only.
    qint64 readData(char *, qint64) override { return -1; }
    // Claims at most 10 bytes per call: offered 40, it reports 10, a short write the saving code
    // has to notice.
    qint64 writeData(const char *, qint64 length) override { return qMin<qint64>(length, 10); }
};

} // namespace

class TestPoWriter : public QObject
{
    Q_OBJECT

private slots:
    void escapesText_data();
    void escapesText();
    void findsSplitPosition_data();
    void findsSplitPosition();
    void wrapsAsGettext_data();
    void wrapsAsGettext();
    void writesEntry_data();
    void writesEntry();
    void writesCommentGroups_data();
    void writesCommentGroups();
    void writesMoreThanItsBufferHolds();
    void savesInFileOrKeyOrder();
    void rewritesChangedHeader();
    void reportsRefusedBytes();
    void reportsUncreatableFile();
};

void TestPoWriter::escapesText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");

    QTest::newRow("Quotes and backslashes get a backslash; umlauts stay")
        << u"Sag \"Grüß\" \\ dich"_qs << u"Sag \\\"Grüß\\\" \\\\ dich"_qs;
    QTest::newRow("Tab, carriage return and line feed are escaped") << "a\tb\r\nc"
                                                                     << "a\\tb\\r\\nc";
    // After a \xNN escape a following hex digit would be read as part of it, so the chain goes on:
    // A, B and 1 become \x41, \x42, \x31, and the blank ends it.
    QTest::newRow("A hexadecimal digit after a numeric escape is a numeric escape too")
        << QStringLiteral("\x01"
                          "AB1 \x1f"
                          "f")
        << "\\x01\\x41\\x42\\x31 \\x1F\\x66";
    // n, t, x, G and the blank are no hex digits, so after \x1F they stay raw.
    QTest::newRow("Other characters after a numeric escape stay as they are")
        << QStringLiteral("\x1fn\x1ft\x1fx\x1fG\x1f ")
        << "\\x1Fn\\x1Ft\\x1Fx\\x1FG\\x1F ";
    // \0 counts as a numeric escape, so the 1 after it becomes \x31.
    QTest::newRow("NUL is written as \\0") << QString(QChar(0)) + QLatin1Char('1') << "\\0\\x31";
    // The emoji is a surrogate pair; neither half is escaped or split from the other.
    QTest::newRow("A character beyond the BMP after a numeric escape stays whole")
        << u"\x01\U0001F600A"_qs << u"\\x01\U0001F600A"_qs;
}

void TestPoWriter::escapesText()
{
    QFETCH(QString, text);
    QFETCH(QString, escaped);
    // false gives the bare escaped text, true wraps it in double quotes.
    QCOMPARE(EscapeString(text, false), escaped);
    QCOMPARE(EscapeString(text, true), u'"' + escaped + u'"');
    // What the writer escapes, the reader reads back, control characters included.
    TPoEntryList list;
    // The escaped form is put into a one-entry catalogue, so the reader must turn it back into the
    // original text.
    const QByteArray po = "msgid \"k\"\nmsgstr \"" + escaped.toUtf8() + "\"\n";
    QCOMPARE(list.LoadFromText(po), 0);
    QCOMPARE(list.FindEntry(u"k")->MsgStr, text);
    // The writer escapes straight into UTF-8: its pieces are the same.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TPoWriter writer(buffer);
    writer.WriteKeyword("msgstr", text, true);
    writer.Flush();
    // With its last argument true, WriteKeyword starts with an empty msgstr "" line and then
    // writes each piece FindSplitPos cuts, escaped and quoted, on its own CR LF line.
    QString pieces = QStringLiteral("msgstr \"\"\r\n");
    for (QStringView rest = text; !rest.isEmpty();) {
        const qsizetype length = FindSplitPos(rest, PoSplitLimit);
        pieces += EscapeString(rest.first(length), true) + QLatin1StringView("\r\n");
        rest = rest.sliced(length);
    }
    QCOMPARE(QString::fromUtf8(buffer.data()), pieces);
}

void TestPoWriter::findsSplitPosition_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");

    const QString words =
        QStringLiteral("word ").repeated(20); // 100 characters, blanks at 5, 10, ...
    QTest::newRow("An empty text gives 0") << "" << 0;
    // The blank at index 69 is the last one inside the limit of 70, so the cut falls just after it
    // at 70.
    QTest::newRow("100 characters with blanks: after the last blank within the first 70")
        << words << 70;
    QTest::newRow("100 characters without blanks: 70 characters") << QString(100, u'x') << 70;
    // The only blank, at index 30, lies in the first half of 70, so it is ignored and the text is
    // cut hard at 70.
    QTest::newRow("Blanks only in the first half do not count")
        << QString(30, u'x') + u' ' + QString(69, u'y') << 70;
    // The line feed at index 3 ends the first piece at 4, before any blank counts.
    QTest::newRow("A first line feed at position 3 or later: just after it")
        << u"abc\n"_qs + words << 4;
    // The leading line feed at index 0 does not end a piece; the second, at index 21, cuts at 22.
    QTest::newRow("A first line feed at position 1 or 2: after the last one within 70")
        << u"\n"_qs + QString(20, u'a') + u'\n' + QString(80, u'b') << 22;
    QTest::newRow("A short text ending in a line feed stays whole") << "Language: de\n" << 13;
    // A cut at 70 would end on the control character at index 69, so the piece stops at 69.
    QTest::newRow("A piece does not end on a control character")
        << QString(69, u'x') + QChar(1) + QString(10, u'y') << 69;
    // The pair fills indices 69 and 70; cutting at 70 would split it, so the piece stops at 69.
    QTest::newRow("A surrogate pair at the limit is not cut")
        << QString(69, u'x') + QStringLiteral("\U0001F600") + QString(10, u'y') << 69;
}

void TestPoWriter::findsSplitPosition()
{
    QFETCH(QString, text);
    QTEST(int(FindSplitPos(text, PoSplitLimit)), "position");
}

void TestPoWriter::wrapsAsGettext_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");

    const QString a75(75, u'a');
    QTest::newRow("A text that fits stands on the keyword's line") << "Open"
                                                                   << QStringList{"msgid \"Open\""};
    // The keyword line is 7 + 72 + 1 = 80 columns, yet with no blank, hyphen or line feed there is
    // nowhere to break.
    QTest::newRow("A text without a break opportunity stays on the keyword's line, however long")
        << QString(72, u'x') << QStringList{"msgid \"" + QString(72, u'x') + "\""};
    // 75 + 2 characters plus two quotes make 79 columns, which fit on a continuation line but not
    // after msgid and its blank.
    QTest::newRow("A line of 79 columns with its quotes is not wrapped")
        << a75 + " b" << QStringList{"msgid \"\"", "\"" + a75 + " b\""};
    // 78 characters plus quotes make 80 columns, one too many, so the break falls after the blank.
    QTest::newRow("One more character wraps after the blank, which stays on the first line")
        << a75 + "a b" << QStringList{"msgid \"\"", "\"" + a75 + "a \"", "\"b\""};
    QTest::newRow("A piece ends after every line feed; a final one gives no empty piece")
        << "Two\nlines\n" << QStringList{"msgid \"\"", "\"Two\\n\"", "\"lines\\n\""};
    // A single closing line feed gives only one piece, so the text fits on the keyword line.
    QTest::newRow("A text that only ends with a line feed stays on one line")
        << "Done.\n" << QStringList{"msgid \"Done.\\n\""};
    QTest::newRow("An empty text is an empty pair of quotes") << ""
                                                              << QStringList{"msgid \"\""};
    // \a and \f take two columns each: 72 + 4 + 2 + quotes is 80, so the break falls after the
    // blank, leaving 79 columns.
    QTest::newRow("Escapes count with their backslash; letter escapes for bell and form feed")
        << QString(72, u'y') + "\a\f z"
        << QStringList{"msgid \"\"", "\"" + QString(72, u'y') + "\\a\\f \"", "\"z\""};
    // w×60, the blank and "well-known-and-" make 76 characters, 78 columns with quotes; adding
    // "long-" would pass 79.
    QTest::newRow("A line may break after a hyphen")
        << QString(60, u'w') + " well-known-and-long-words"
        << QStringList{"msgid \"\"", "\"" + QString(60, u'w') + " well-known-and-\"",
                       "\"long-words\""};
    // At two columns each, 38 characters plus quotes make 78 columns and 39 would make 80.
    QTest::newRow("Wide characters take two columns")
        << QString(40, QChar(0x65E5))
        << QStringList{"msgid \"\"", "\"" + QString(38, QChar(0x65E5)) + "\"",
                       "\"" + QString(2, QChar(0x65E5)) + "\""};
}

void TestPoWriter::wrapsAsGettext()
{
    QFETCH(QString, text);
    QTEST(GettextKeywordLines("msgid", text), "lines");
}

void TestPoWriter::writesEntry_data()
{
    QTest::addColumn<QString>("msgId");
    QTest::addColumn<QString>("msgStr");
    QTest::addColumn<bool>("fuzzy");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QStringList>("autoComments");
    QTest::addColumn<QStringList>("histComments");
    QTest::addColumn<QString>("written");

    const QStringList none;
    // An empty msgid marks the header, whose msgstr starts with an empty pair of quotes.
    QTest::newRow("The header's translation starts on the line after msgstr")
        << ""
        << "Language: de\nMIME-Version: 1.0\n"
        << false << "" << none << none
        << "msgid \"\"\nmsgstr \"\"\n\"Language: de\\n\"\n\"MIME-Version: 1.0\\n\"\n\n";
    QTest::newRow("An entry without translation has an empty pair of quotes")
        << "Export"
        << "" << false << "" << QStringList{"#: src/export.c:450"} << none
        << "#: src/export.c:450\nmsgid \"Export\"\nmsgstr \"\"\n\n";
    QTest::newRow("Fuzzy comes first on the flag line, before previous-text lines")
        << "Found"
        << "Gefunden" << true << "c-format" << QStringList{"#: a.c:1", "#| msgid \"Find\""} << none
        << "#: a.c:1\n#, fuzzy, c-format\n#| msgid \"Find\"\nmsgid \"Found\"\nmsgstr "
           "\"Gefunden\"\n\n";
    QTest::newRow("A bar elsewhere in a comment does not start the previous-text lines")
        << "Found"
        << "Gefunden" << true << "" << QStringList{"#. a|b", "#. |", "#| msgid \"Find\""} << none
        << "#. a|b\n#. |\n#, fuzzy\n#| msgid \"Find\"\nmsgid \"Found\"\nmsgstr \"Gefunden\"\n\n";
    QTest::newRow("Flags without fuzzy stand alone")
        << "%d files"
        << "%d Dateien" << false << "c-format" << none << none
        << "#, c-format\nmsgid \"%d files\"\nmsgstr \"%d Dateien\"\n\n";
    QTest::newRow("A plural entry is written with msgid_plural and msgstr[n]")
        << u"file\0files"_qs << u"Datei\0Dateien"_qs << false << "" << none << none
        << "msgid \"file\"\nmsgid_plural \"files\"\nmsgstr[0] \"Datei\"\nmsgstr[1] "
           "\"Dateien\"\n\n";
    // A NUL inside the translation alone makes it plural, even without msgid_plural.
    QTest::newRow("A translation with a NUL is written as plural forms")
        << "k" << u"a\0b"_qs << false << "" << none << none
        << "msgid \"k\"\nmsgstr[0] \"a\"\nmsgstr[1] \"b\"\n\n";
    // Ten keywords msgstr[0] to msgstr[9] are written; the rest joins the tenth, and the digits
    // after each \0 are hex-escaped by the chain rule.
    QTest::newRow("Forms after the tenth stay in the tenth keyword, separated by \\0 escapes")
        << "k"
        << u"0\0"
           "1\0"
           "2\0"
           "3\0"
           "4\0"
           "5\0"
           "6\0"
           "7\0"
           "8\0"
           "9\0"
           "10\0"
           "11"_qs
        << false << "" << none << none
        << "msgid \"k\"\nmsgstr[0] \"0\"\nmsgstr[1] \"1\"\nmsgstr[2] \"2\"\nmsgstr[3] \"3\"\n"
           "msgstr[4] \"4\"\nmsgstr[5] \"5\"\nmsgstr[6] \"6\"\nmsgstr[7] \"7\"\n"
           "msgstr[8] \"8\"\nmsgstr[9] \"9\\0\\x31\\x30\\0\\x31\\x31\"\n\n";
    QTest::newRow("A multi-line text is cut after each line feed")
        << "Two\nlines"
        << "Zwei\nZeilen" << false << "" << none << none
        << "msgid \"Two\\n\"\n\"lines\"\nmsgstr \"Zwei\\n\"\n\"Zeilen\"\n\n";
    // A msgid beginning with ## and no keyword lines is written only as its #~ history lines.
    QTest::newRow("An obsolete entry is written as its obsolete lines")
        << "##3"
        << "" << false << "" << none << QStringList{"#~ msgid \"old\"", "#~ msgstr \"alt\""}
        << "#~ msgid \"old\"\n#~ msgstr \"alt\"\n\n";
    QTest::newRow("Obsolete lines inside a block of keywords stay, after the keywords")
        << "k"
        << "v" << false << "" << none << QStringList{"#~ msgstr \"alt\""}
        << "msgid \"k\"\nmsgstr \"v\"\n#~ msgstr \"alt\"\n\n";
    QTest::newRow("A real msgid that begins with ## keeps its keyword lines")
        << "## Heading" << u"## Überschrift"_qs << false << "" << none << none
        << u"msgid \"## Heading\"\nmsgstr \"## Überschrift\"\n\n"_qs;
}

void TestPoWriter::writesEntry()
{
    TPoEntry entry;
    QFETCH(QString, msgId);
    entry.MsgId = msgId;
    QFETCH(QString, msgStr);
    entry.MsgStr = msgStr;
    QFETCH(bool, fuzzy);
    entry.Fuzzy = fuzzy;
    QFETCH(QString, flags);
    entry.Flags = flags;
    QFETCH(QStringList, autoComments);
    entry.AutoCommentList = autoComments;
    QFETCH(QStringList, histComments);
    entry.HistCommentList = histComments;
    // Writing the same entry twice must give identical output, so a write leaves nothing behind
    // that changes the next one.
    QTEST(Written(entry), "written");
    QTEST(Written(entry), "written");
}

void TestPoWriter::writesCommentGroups_data()
{
    QTest::addColumn<QByteArray>("charset");
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::addColumn<QByteArray>("written");

    // The empty third user comment is dropped while blanks at the end of lines stay, which is what
    // trimming a group as a whole means here.
    const QByteArray lines = "# Gr\xC3\xBC\xC3\x9F\x65  \n#\n#. x \n#: a.c:1\n";
    QTest::newRow("UTF-8, CR LF") << QByteArray("UTF-8") << QByteArray("\r\n") << lines;
    QTest::newRow("UTF-8, line feeds") << QByteArray("UTF-8") << QByteArray("\n") << lines;
    // The Latin-1 row differs from UTF-8 only in the bytes of the comment's non-ASCII letters,
    // encoded in that charset.
    QTest::newRow("Latin-1, CR LF") << QByteArray("ISO-8859-1") << QByteArray("\r\n")
                                    << QByteArray("# Gr\xFC\xDF\x65  \n#\n#. x \n#: a.c:1\n");
}

void TestPoWriter::writesCommentGroups()
{
    // Each group is trimmed as a whole and its lines end in the form's line end.
    QFETCH(QByteArray, charset);
    QFETCH(QByteArray, lineEnd);
    const TPoCharset encoding(charset);
    TPoEntry entry;
    entry.MsgId = QStringLiteral("k");
    entry.UserCommentList = {u"# Grüße  "_qs, u"#"_qs, u""_qs};
    entry.AutoCommentList = {u"#. x "_qs, u"#: a.c:1"_qs};
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TPoWriter writer(buffer, {lineEnd, false, &encoding});
    entry.WriteCommentLines(writer);
    writer.Flush();
    QFETCH(QByteArray, written);
    // The expected text is stored with line feeds and widened to the row's line end.
    written.replace("\n", lineEnd);
    QCOMPARE(buffer.data(), written);
}

void TestPoWriter::writesMoreThanItsBufferHolds()
{
    TPoEntry entry;
    // 200,000 two-byte UTF-8 characters make a 400,000-byte translation, next to a
    // 400,003-character comment, all written three times.
    entry.MsgStr = QString(200'000, u'\u00E4');
    entry.AutoCommentList = {"#. " + QString(400'000, u'x')};
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TPoWriter writer(buffer);
    for (const char *key : {"a", "b", "c"}) {
        entry.MsgId = QLatin1StringView(key);
        entry.WriteToStream(writer);
    }
    writer.Flush();
    TPoEntryList list;
    // Reading the result back checks that no part of the large text was lost or reordered.
    QCOMPARE(list.LoadFromText(buffer.data()), 0);
    QCOMPARE(list.TotalEntries(), 3);
    QCOMPARE(list.FindEntry(u"b")->MsgStr, entry.MsgStr);
    QCOMPARE(list.FindEntry(u"c")->AutoCommentList, entry.AutoCommentList);
}

void TestPoWriter::savesInFileOrKeyOrder()
{
    TPoEntryList list;
    QCOMPARE(list.LoadFromText("msgid \"\"\nmsgstr \"Language: de\\n\"\n\n"
                               "msgid \"b\"\nmsgstr \"\"\n\n"
                               "#~ msgid \"x\"\n\n"
                               "msgid \"a\"\nmsgstr \"\"\n\n"),
             0);
    // Adds obsolete entries with keys "##2" to "##11", each holding one #~ msgid line.
    for (int i = 0; i < 10; ++i) {
        TPoEntry obsolete;
        obsolete.MsgId = QStringLiteral("##%1").arg(i + 2);
        obsolete.HistCommentList << QStringLiteral("#~ msgid \"%1\"").arg(i + 2);
        list.AddEntry(obsolete);
    }
    // Keeps only msgid and #~ lines of the CR LF-split output, joined with blanks, so only the
    // entry order is compared.
    auto order = [&list](bool orgOrder) {
        QStringList lines =
            QString::fromUtf8(list.SaveToText(orgOrder)).split(QStringLiteral("\r\n"));
        lines.removeIf([](const QString &line) {
            return !line.startsWith(u"msgid \"") && !line.startsWith(u"#~");
        });
        return lines.join(u' ');
    };
    // In file order the obsolete entries keep theirs; in key order "##10" sorts before "##2".
    QCOMPARE(order(true), "msgid \"\" msgid \"b\" msgid \"a\" #~ msgid \"x\" #~ msgid \"2\" "
                          "#~ msgid \"3\" #~ msgid \"4\" #~ msgid \"5\" #~ msgid \"6\" #~ msgid "
                          "\"7\" #~ msgid \"8\" #~ msgid \"9\" #~ msgid \"10\" #~ msgid \"11\"");
    // Key order is string order, so "b" follows "a" and "##10" and "##11" come before "##2"; the
    // header stays first in both orders.
    QCOMPARE(order(false), "msgid \"\" msgid \"a\" msgid \"b\" #~ msgid \"x\" #~ msgid \"10\" "
                           "#~ msgid \"11\" #~ msgid \"2\" #~ msgid \"3\" #~ msgid \"4\" #~ "
                           "msgid \"5\" #~ msgid \"6\" #~ msgid \"7\" #~ msgid \"8\" #~ msgid "
                           "\"9\"");
}

void TestPoWriter::rewritesChangedHeader()
{
    TPoEntryList list;
    list.LoadFromText("msgid \"\"\nmsgstr \"\"\n\"Language: de\\n\"\n\"X-Custom: 1\\n\"\n");
    // hiRevisionDate names a header field the loaded text does not have yet.
    list.SetHeader(hiRevisionDate, "2024-05-01 10:00+0200");
    // The existing header lines stay as they were, and the new field is appended after them as one
    // more line.
    QCOMPARE(QString::fromUtf8(list.SaveToText(true)),
             "msgid \"\"\r\nmsgstr \"\"\r\n\"Language: de\\n\"\r\n\"X-Custom: 1\\n\"\r\n"
             "\"PO-Revision-Date: 2024-05-01 10:00+0200\\n\"\r\n\r\n");
    // Saving clears the header's changed flag.
    QVERIFY(!list.IsHeaderChanged());
}

void TestPoWriter::reportsRefusedBytes()
{
    TPoEntryList list;
    list.LoadFromText("msgid \"k\"\nmsgstr \"v\"\n");
    TFullDevice device;
    try {
        // With TFullDevice taking only 10 bytes per write, the save has to throw rather than
        // finish.
        list.SaveToDevice(device, true);
        QFAIL("a refused write went unnoticed");
    } catch (const EPoError &error) {
        QCOMPARE(error.message(), "Error when writing to stream.");
    }
}

void TestPoWriter::reportsUncreatableFile()
{
    TPoEntryList list;
    // A file cannot be created in a folder that does not exist, so SaveToFile must throw EPoError.
    QVERIFY_THROWS_EXCEPTION(EPoError,
                             list.SaveToFile(QStringLiteral("/nonexistent/dir/x.po"), true));
}

VANTEREL_TEST_MAIN(TestPoWriter)
#include "TestPoWriter.moc"
