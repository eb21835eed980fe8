#include "PoEntryList.h"
#include "TestMain.h"

#include <QFile>
#include <QTemporaryDir>

namespace
{

QByteArray Catalogue(const QByteArray &charset, const QByteArray &translation)
{
    return "# " + translation + "\nmsgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=" +
           charset + "\\n\"\n\nmsgid \"k\"\nmsgstr \"" + translation + "\"\n";
}

} // namespace

class TestPoCharsets : public QObject
{
    Q_OBJECT

private slots:
    void readsAndWritesCharset_data();
    void readsAndWritesCharset();
    void stopsAtInvalidBytes();
    void refusesUnknownCharset();
    void charsetComesFromTheHeaderEntry();
    void refusesUnencodableCharacter();
};

void TestPoCharsets::readsAndWritesCharset_data()
{
    QTest::addColumn<QByteArray>("charset");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("ISO-8859-15 with its euro sign")
        << QByteArray("ISO-8859-15") << QByteArray("Gr\xfc\xdf" "e \xa4") << u"Grüße €"_qs;
    QTest::newRow("A Latin-1 alias in lower case")
        << QByteArray("latin1") << QByteArray("Gr\xfc\xdf" "e") << u"Grüße"_qs;
    QTest::newRow("windows-1251 as CP1251")
        << QByteArray("CP1251") << QByteArray("\xcf\xf0\xe8\xe2\xe5\xf2") << u"Привет"_qs;
    QTest::newRow("KOI8-R") << QByteArray("KOI8-R") << QByteArray("\xf0\xd2\xc9\xd7\xc5\xd4")
                            << u"Привет"_qs;
    QTest::newRow("EUC-JP") << QByteArray("EUC-JP") << QByteArray("\xc6\xfc\xcb\xdc\\n")
                            << u"日本\n"_qs;
    QTest::newRow("Shift_JIS: a backslash as second byte is no escape")
        << QByteArray("Shift_JIS") << QByteArray("\x95\\n") << u"表n"_qs;
    QTest::newRow("GB18030 and an escaped byte of the charset")
        << QByteArray("GB18030") << QByteArray("\xd6\xd0\\xce\\xc4") << u"中文"_qs;
}

void TestPoCharsets::readsAndWritesCharset()
{
    QFETCH(QByteArray, charset);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const QByteArray po = Catalogue(charset, bytes);
    TPoEntryList list;
    QString reason;
    QCOMPARE(list.LoadFromText(po, &reason), 0);
    QCOMPARE(reason, QString());
    QCOMPARE(list.FindEntry(u"k")->MsgStr, text);
    // The comments are in the charset too; escapes there are text.
    QVERIFY(list.FindEntry(u"")->UserCommentList.front().sliced(2).startsWith(text.first(1)));
    // Written back in the same charset: the file order form reads back the same, the
    // layout-keeping save gives the same bytes.
    QCOMPARE(list.SaveToTextKeepingLayout(), po);
    TPoEntryList reread;
    QCOMPARE(reread.LoadFromText(list.SaveToText(true)), 0);
    QCOMPARE(reread.FindEntry(u"k")->MsgStr, text);
    QVERIFY(list.SaveToText(true).contains(bytes.startsWith("\xd6") ? "\xd6\xd0\xce\xc4" : bytes));
}

void TestPoCharsets::stopsAtInvalidBytes()
{
    TPoEntryList list;
    QString reason;
    // The comment line that holds the bytes stops the load.
    QCOMPARE(list.LoadFromText(Catalogue("EUC-JP", "\xc6"), &reason), 1);
    QCOMPARE(reason, "Invalid byte sequence for the charset EUC-JP.");
    QCOMPARE(list.LoadFromText(Catalogue("CHARSET", "\xc6"), &reason), 1);
    QCOMPARE(reason, "Invalid byte sequence for the charset UTF-8.");
}

void TestPoCharsets::refusesUnknownCharset()
{
    TPoEntryList list;
    for (const QByteArray &charset : {QByteArray("NO-SUCH-CHARSET"), QByteArray("UTF-16")}) {
        try {
            list.LoadFromText(Catalogue(charset, "x"));
            QFAIL("an unusable charset was accepted");
        } catch (const EPoError &error) {
            QCOMPARE(error.message(), "The charset " + charset + " of the catalogue is not "
                                                                 "supported.");
        }
    }
}

void TestPoCharsets::charsetComesFromTheHeaderEntry()
{
    // Only the header's msgstr names the charset; a comment above it is text.
    TPoEntryList list;
    QCOMPARE(list.LoadFromText("# was charset=no-such-charset\nmsgid \"\"\nmsgstr \"\"\n"
                               "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"),
             0);
    QCOMPARE(list.LoadFromText("# charset=no-such-charset\nmsgid \"\"\nmsgstr \"\"\n"), 0);
    // Strings before any keyword are read as the header's translation, so their charset
    // counts: a catalogue written from them must open again.
    QVERIFY_THROWS_EXCEPTION(EPoError, list.LoadFromText("\"Content-Type: text/plain; "
                                                         "charset=no-such-charset\\n\"\n"));
    // A header after other messages, and one below a block of comments, names it as well:
    // the file is written with the header first.
    QCOMPARE(list.LoadFromText("msgid \"k\"\nmsgstr \"Gr\xfc\xdf\"\n\n# c\n\nmsgid \"\"\n"
                               "msgstr \"Content-Type: text/plain; charset=ISO-8859-1\\n\"\n"),
             0);
    QCOMPARE(list.FindEntry(u"k")->MsgStr, u"Grüß"_qs);
    // Bytes that are UTF-8 too are read again in the charset named; what follows the header
    // is read in it alone: in UTF-8 the two msgids below would be the same key.
    const QByteArray lateHeader =
        "msgid \"k\"\nmsgstr \"Gr\xc3\xbc\"\n\nmsgid \"\"\n"
        "msgstr \"Content-Type: text/plain; charset=ISO-8859-1\\n\"\n\n"
        "msgid \"\xc3\xa9\"\nmsgstr \"a\"\n\nmsgid \"\\xe9\"\nmsgstr \"b\"\n";
    QCOMPARE(list.LoadFromText(lateHeader), 0);
    QCOMPARE(list.FindEntry(u"k")->MsgStr, u"Gr\u00c3\u00bc"_qs);
    QCOMPARE(list.FindEntry(u"\u00e9")->MsgStr, u"b"_qs);
    // In Shift_JIS the backslash after 0x95 ends a character; read byte by byte it escapes the
    // next one, so the header names Shift_JIS only when read in another charset.
    try {
        list.LoadFromText("msgid \"\"\nmsgstr \"X-Note: \x95\\\\xcharset=Shift_JIS\\n\"\n");
        QFAIL("a header that names its charset ambiguously was accepted");
    } catch (const EPoError &error) {
        QVERIFY(error.message().contains(u"Content-Type"));
    }
}

void TestPoCharsets::refusesUnencodableCharacter()
{
    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("de.po"));
    const QByteArray po = Catalogue("ISO-8859-1", "Gr\xfc\xdf" "e");
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(po);
    file.close();
    TPoEntryList list;
    QCOMPARE(list.LoadFromFile(fileName), 0);
    list.FindEntry(u"k")->MsgStr = u"Grüße €"_qs;
    const QString message = "The character \"€\" (U+20AC) of the entry \"k\" cannot be written in "
                            "the charset of the catalogue. Replace it; the file was not changed.";
    for (bool keepLayout : {false, true}) {
        try {
            if (keepLayout)
                list.SaveToFileKeepingLayout(fileName);
            else
                list.SaveToFile(fileName, true);
            QFAIL("an unencodable character was written");
        } catch (const EPoError &error) {
            QCOMPARE(error.message(), message);
        }
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), po);
        file.close();
    }
}

VANTEREL_TEST_MAIN(TestPoCharsets)
#include "TestPoCharsets.moc"
