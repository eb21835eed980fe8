/*
 * Tests ReadScriptMessages, which collects key=value lines under CustomMessages headings of a
 * script and of the files it includes, each message keeping its file and 1-based line. Tests write
 * their files into FDir, which init empties before each test function, and compare through Read,
 * which turns messages into "relative/file:line:key=value" strings so expected lists stay short.
 * ErrorOf catches the EUserError that a failing include raises and returns its text. Options
 * switch following includes, reading valid UTF-8 as UTF-8, and the code page for other bytes; a
 * notes list collects includes that were not followed.
 */
#include "ScriptReader.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "UserError.h"

#include <QTemporaryDir>

namespace
{

/// The messages as "File:Line:Key=Value", the file relative to folder.
QStringList Listed(const QList<TScriptMessage> &messages, const QString &folder)
{
    QStringList lines;
    // folder.size() + 1 drops the folder and its separator: with folder "/t/x",
    // "/t/x/lang/english.iss" becomes "lang/english.iss". Key and Value go into one two-argument
    // arg call, so a "%" inside the key cannot be filled by a further arg call.
    for (const TScriptMessage &message : messages)
        lines << QStringLiteral("%1:%2:%3=%4")
                     .arg(message.File.mid(folder.size() + 1))
                     .arg(message.Line)
                     .arg(message.Key, message.Value);
    return lines;
}

} // namespace

class TestScriptReader : public QObject
{
    Q_OBJECT

private:
    // One temporary folder for the whole test object, deleted by QTemporaryDir when the object
    // goes; init empties it between test functions.
    QTemporaryDir FDir;

    QString Path(const QString &name) const { return FDir.filePath(name); }

    // Reads the script under FDir and lists its messages relative to FDir; notes, when given,
    // receives the reader's notes.
    QStringList Read(const QString &script, const TScriptReadOptions &options = {},
                     QStringList *notes = nullptr)
    {
        return Listed(ReadScriptMessages(Path(script), options, notes), FDir.path());
    }

    // Only EUserError is caught: a read that succeeds returns "no error", so the compare shows the
    // missing failure, and any other exception leaves the test.
    QString ErrorOf(const QString &script)
    {
        try {
            ReadScriptMessages(Path(script));
        } catch (const EUserError &error) {
            return error.message();
        }
        return QStringLiteral("no error");
    }

private slots:
    // Qt Test calls init before each test function, so no file from one test is read by the next;
    // mkpath is verified because removeRecursively deletes the folder itself too.
    void init()
    {
        QDir(FDir.path()).removeRecursively();
        QVERIFY(QDir().mkpath(FDir.path()));
    }

    void everyHeadingCountsInFileOrder()
    {
        WriteTestFile(Path("setup.iss"), "; comment\r\n"
                                         "[CustomMessages]\r\n"
                                         "en.A = first \r\n"
                                         "#if defined(X)\r\n"
                                         "// http://example.org/?id=5\r\n"
                                         "\r\n"
                                         "[Files]\r\n"
                                         "en.NotAMessage=x\r\n"
                                         "[ custommessages ]\r\n"
                                         "no separator\r\n"
                                         "en.B=second=with equals\r\n"
                                         "en.A=again\r\n");
        QCOMPARE(Read("setup.iss"),
                 QStringList({"setup.iss:3:en.A=first", "setup.iss:11:en.B=second=with equals",
                              "setup.iss:12:en.A=again"}));
    }

    void includesStandInPlaceOfTheirLine()
    {
        // Beside the including file first, then beside the script; Windows delimiters and
        // letter case as the script's author wrote them.
        WriteTestFile(Path("setup.iss"), "[CustomMessages]\n"
                                         "en.A=main\n"
                                         "  #include \"Lang\\English.iss\"\n"
                                         "en.C=after the include\n"
                                         "#include <extra.iss>\n");
        WriteTestFile(Path("lang/english.iss"), "\xEF\xBB\xBF"
                                                "en.B=included\n"
                                                "#include \"nested.iss\"\n"
                                                "#include \"common.iss\"\n");
        WriteTestFile(Path("lang/nested.iss"), "en.Nested=from beside the including file\n");
        WriteTestFile(Path("common.iss"), "en.Common=from beside the script\n");
        WriteTestFile(Path("extra.iss"), "[Setup]\nen.NotAMessage=x\n[CustomMessages]\nen.D=d\n");

        // Messages of an included file stand where its #include line stood, nested includes depth
        // first, and each keeps the file and line it came from.
        QCOMPARE(Read("setup.iss"),
                 QStringList({"setup.iss:2:en.A=main", "lang/english.iss:1:en.B=included",
                              "lang/nested.iss:1:en.Nested=from beside the including file",
                              "common.iss:1:en.Common=from beside the script",
                              "setup.iss:4:en.C=after the include", "extra.iss:4:en.D=d"}));

        // With FollowIncludes off both #include lines are passed over and only the script's own
        // messages remain.
        TScriptReadOptions noIncludes;
        noIncludes.FollowIncludes = false;
        QCOMPARE(Read("setup.iss", noIncludes),
                 QStringList({"setup.iss:2:en.A=main", "setup.iss:4:en.C=after the include"}));
    }

    void anIncludeNamedByAnExpressionIsNoted()
    {
        WriteTestFile(Path("setup.iss"), "[CustomMessages]\n#include AddBackslash(Dir) + \"x.iss\"\n"
                                         "en.A=a\n");
        QStringList notes;
        QCOMPARE(Read("setup.iss", {}, &notes), QStringList({"setup.iss:3:en.A=a"}));
        QCOMPARE(notes, QStringList({Path("setup.iss") +
                                     ":2: include not followed: its file name is an expression"}));
    }

    void includeFailuresNameFileAndLine_data()
    {
        QTest::addColumn<QByteArray>("included");
        QTest::addColumn<QString>("message");
        // %1 stands for FDir's path, filled in by the test function. Each failure names sub.iss
        // and the line of its offending #include; for a cycle the quoted path is the file that
        // would be entered a second time.
        QTest::newRow("a missing file")
            << QByteArray("en.B=b\n#include \"missing.iss\"\n")
            << "%1/sub.iss:2: included file not found: missing.iss";
        QTest::newRow("a file that includes the script again")
            << QByteArray("en.B=b\n\n#include \"setup.iss\"\n")
            << "%1/sub.iss:3: \"%1/setup.iss\" includes itself (an include cycle)";
        QTest::newRow("a file that includes itself")
            << QByteArray("#include \"sub.iss\"\n")
            << "%1/sub.iss:1: \"%1/sub.iss\" includes itself (an include cycle)";
    }
    void includeFailuresNameFileAndLine()
    {
        QFETCH(QByteArray, included);
        QFETCH(QString, message);
        WriteTestFile(Path("setup.iss"), "[CustomMessages]\n#include \"sub.iss\"\n");
        WriteTestFile(Path("sub.iss"), included);
        QCOMPARE(ErrorOf("setup.iss"), message.arg(FDir.path()));
    }

    void encodings_data()
    {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("detectUtf8");
        QTest::addColumn<QString>("value");
        // start is written first, then the head and bytes; value is the one message's expected
        // text. PlainCodePage is windows-1252 in every row, and detectUtf8 decides whether valid
        // UTF-8 without a mark is read as UTF-8.
        QTest::newRow("valid UTF-8 without a byte-order mark is UTF-8")
            << QByteArray() << QStringLiteral(u"Grüße – Привет").toUtf8() << true
            << QStringLiteral(u"Grüße – Привет");
        QTest::newRow("other bytes are read in the code page")
            << QByteArray()
            << QByteArray("Gr\xFC\xDF"
                          "e \x96 \x80")
            << true << QStringLiteral(u"Grüße – €");
        // The same two bytes that read as one character under a byte-order mark come out as two
        // characters when the code page is forced.
        QTest::newRow("a forced input code page reads even valid UTF-8")
            << QByteArray() << QByteArray("\xC3\xBC") << false << QStringLiteral(u"Ã¼");
        QTest::newRow("a byte-order mark decides over the forced code page")
            << QByteArray("\xEF\xBB\xBF") << QByteArray("\xC3\xBC") << false
            << QStringLiteral(u"ü");
        // The value bytes contain zero bytes, so the length 4 is passed; without it the QByteArray
        // would end at the first zero.
        QTest::newRow("UTF-16 with its byte-order mark")
            << QByteArray("\xFF\xFE")
            << QByteArray("\xFC\x00\n\x00", 4) << true << QStringLiteral(u"ü");
    }
    void encodings()
    {
        QFETCH(QByteArray, start);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, detectUtf8);
        QFETCH(QString, value);
        TScriptReadOptions options;
        options.DetectUtf8 = detectUtf8;
        options.PlainCodePage = TCodePage::FromName("windows-1252");
        QByteArray head("[CustomMessages]\nde.V=");
        // For the UTF-16 row the ASCII head is rewritten as 16-bit units, so the whole file after
        // the mark is UTF-16.
        if (start == "\xFF\xFE") {
            const QString text = QString::fromLatin1(head);
            head = QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
        }
        WriteTestFile(Path("setup.iss"), start + head + bytes);
        const QList<TScriptMessage> messages = ReadScriptMessages(Path("setup.iss"), options);
        // Exactly one message is expected, so a head that was read wrongly fails here rather than
        // at the value.
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].Value, value);
    }

    void eachIncludedFileHasItsOwnEncoding()
    {
        // The script is UTF-8 without a mark while ansi.isl is a single-byte file, and each file's
        // bytes are judged on their own: UTF-8 for one, the code page for the other.
        WriteTestFile(Path("setup.iss"), QStringLiteral(u"[CustomMessages]\nde.A=Grüße\n"
                                                        u"#include \"ansi.isl\"\n")
                                             .toUtf8());
        WriteTestFile(Path("ansi.isl"), "de.B=K\xF6ln\n");
        TScriptReadOptions options;
        options.PlainCodePage = TCodePage::FromName("windows-1252");
        const QList<TScriptMessage> messages = ReadScriptMessages(Path("setup.iss"), options);
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages[0].Value, QStringLiteral(u"Grüße"));
        QCOMPARE(messages[1].Value, QStringLiteral(u"Köln"));
    }

    void aMissingScriptReadsAsEmpty()
    {
        // A script that does not exist gives an empty list, not an EUserError, unlike a missing
        // included file.
        QVERIFY(ReadScriptMessages(Path("none.iss")).isEmpty());
    }
};

VANTEREL_TEST_MAIN(TestScriptReader)
#include "TestScriptReader.moc"
