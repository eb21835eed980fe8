/*
 * Exercises the batch replacement command end to end. TReplaceOptions::Read turns a command line
 * into options, and RunBatchReplace applies them to a catalogue. Each file test writes the fixed
 * catalogue into a fresh temporary folder, so no run sees another's changes. Run captures what the
 * command prints in strings. The tests check the exit code, the report lines, the rewritten bytes
 * and the ".bak" copy.
 */
#include "BatchReplace.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <TestFiles.h>
#include <TestMain.h>

namespace
{

// CRLF line endings, a header entry, "Farbe" both as a whole word and inside "Farbenlehre", and a
// plural entry whose second form holds "a=b". The files are compared byte for byte, so a
// replacement must keep the CRLF endings.
const QByteArray Catalogue = "msgid \"\"\r\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\r\n"
                             "\r\n#: a.c:1\r\nmsgid \"Colour\"\r\nmsgstr \"Farbe, Farbenlehre\"\r\n"
                             "\r\nmsgid \"%d file\"\r\nmsgid_plural \"%d files\"\r\n"
                             "msgstr[0] \"%d Farbe\"\r\nmsgstr[1] \"%d a=b Farben\"\r\n";

// Outcome of one command run: the exit code and everything written to the output and error
// streams.
struct TRun {
    int Code;
    QString Out;
    QString Err;
};

// Parses the parameters exactly as the command line would and runs the command on string-backed
// streams, so no console output is needed.
TRun Run(const QStringList &parameters)
{
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const int code = RunBatchReplace(TReplaceOptions::Read(parameters), outStream, errStream);
    return {code, out, err};
}

} // namespace

class TestBatchReplace : public QObject
{
    Q_OBJECT

private slots:
    void readsOptions();
    void replacesWholeWordsInTranslations();
    void countsInTheSummary_data();
    void countsInTheSummary();
    void reportsNothingFound();
    void reportsIncompleteCommandLine();
    void letterCase_data();
    void letterCase();
};

void TestBatchReplace::readsOptions()
{
    // "-REP:" is accepted, so option names match regardless of case and "-rep" stands for
    // "-replace".
    QVERIFY(TReplaceOptions::Asked({"-REP:a=b", "x.po"}));
    QVERIFY(!TReplaceOptions::Asked({"-check", "x.po"}));
    // A backslash escapes an "=" inside OLD or NEW, and the first unescaped "=" splits the pair.
    // "x=" gives an empty NEW. "-dict:" fills both DictFile and the dictionary list.
    const TReplaceOptions options =
        TReplaceOptions::Read({"-replace:a\\=b=c\\=d", "-rep:x=", "-dict:de.dic", "x.po"});
    QCOMPARE(options.Pairs, (QList<QPair<QString, QString>>{{"a=b", "c=d"}, {"x", ""}}));
    QCOMPARE(options.DictFile, "de.dic");
    QCOMPARE(options.PoFile, "x.po");
    QVERIFY(!options.Malformed);
    QVERIFY(!options.IgnoreCase);
    QCOMPARE(options.Dictionaries.Dicts, QStringList{"de.dic"});
    QVERIFY(TReplaceOptions::Read({"-replace:a=b", "-ignore", "x.po"}).IgnoreCase);
    // A pair with no unescaped "=", or with an empty OLD, marks the options as malformed instead
    // of being dropped.
    QVERIFY(TReplaceOptions::Read({"-replace:ab", "x.po"}).Malformed);
    QVERIFY(TReplaceOptions::Read({"-replace:=b", "x.po"}).Malformed);
}

void TestBatchReplace::replacesWholeWordsInTranslations()
{
    QTemporaryDir folder;
    const QString po = folder.filePath(QStringLiteral("de.po"));
    WriteTestFile(po, Catalogue);
    const TRun run = Run({"-replace:Farbe=Farbton", "-replace:a\\=b=c", po});
    QCOMPARE(run.Code, int(reReplaced));
    // Report lines number the entry's msgid line, not its "#:" comment: 5 for "Colour" and 8 for
    // the plural entry. "Farbe" in msgstr[0] and "a=b" in msgstr[1] give two lines for entry 8, so
    // the summary reads 3 in 2.
    QCOMPARE(run.Out, po + ":5: Farbe -> Farbton\n" + po + ":8: Farbe -> Farbton\n" + po +
                          ":8: a=b -> c\n3 replacements in 2 entries.\n");
    // Whole words only, in every plural form; the layout of the file stays.
    QCOMPARE(ReadTestFile(po), QByteArray(Catalogue)
                                   .replace("\"Farbe, ", "\"Farbton, ")
                                   .replace("\"%d Farbe\"", "\"%d Farbton\"")
                                   .replace("a=b", "c"));
    // The backup keeps the catalogue's bytes from before the run.
    QCOMPARE(ReadTestFile(po + QStringLiteral(".bak")), Catalogue);
}

void TestBatchReplace::countsInTheSummary_data()
{
    QTest::addColumn<QStringList>("replacements");
    QTest::addColumn<QString>("summary");
    // "Farbenlehre" is a whole word of its own and matches, even though "Farbe" inside it did not.
    QTest::newRow("one word in one entry") << QStringList{"-replace:Farbenlehre=x"}
                                           << "1 replacement in 1 entry.";
    // "Farben" and "a=b" are both in msgstr[1] of the plural entry, so two replacements count as
    // one entry.
    QTest::newRow("two words in one entry")
        << QStringList{"-replace:Farben=x", "-replace:a\\=b=c"} << "2 replacements in 1 entry.";
}

void TestBatchReplace::countsInTheSummary()
{
    QFETCH(QStringList, replacements);
    QFETCH(QString, summary);
    QTemporaryDir folder;
    const QString po = folder.filePath(QStringLiteral("de.po"));
    WriteTestFile(po, Catalogue);
    const TRun run = Run(replacements << po);
    QCOMPARE(run.Code, int(reReplaced));
    // The output ends with a newline, so section -1 is empty and section -2 is the summary line.
    QCOMPARE(run.Out.section(u'\n', -2, -2), summary);
}

void TestBatchReplace::reportsNothingFound()
{
    QTemporaryDir folder;
    const QString po = folder.filePath(QStringLiteral("de.po"));
    WriteTestFile(po, Catalogue);
    // Only in a msgid, or only as part of a word: no change, nothing written.
    const TRun run = Run({"-replace:Colour=x", "-replace:Farb=x", po});
    QCOMPARE(run.Code, int(reNotFound));
    QCOMPARE(ReadTestFile(po), Catalogue);
    // No backup is written when nothing changes.
    QVERIFY(!QFile::exists(po + QStringLiteral(".bak")));
    // A catalogue that cannot be read gives reError, not reNotFound.
    QCOMPARE(Run({"-replace:a=b", folder.filePath("missing.po")}).Code, int(reError));
}

void TestBatchReplace::reportsIncompleteCommandLine()
{
    QCOMPARE(Run({"-replace:a=b"}).Code, int(reIncomplete));
    // A malformed pair ends the run with the same code as a missing catalogue.
    QCOMPARE(Run({"-replace:ab", "x.po"}).Code, int(reIncomplete));
}

void TestBatchReplace::letterCase_data()
{
    QTest::addColumn<QString>("replace");
    QTest::addColumn<bool>("ignoreCase");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::newRow("only the spelling as written, by default")
        << "-replace:MELDEN=XQXQ" << false << "Melden, melden, MELDEN" << "Melden, melden, XQXQ";
    QTest::newRow("a lower-case OLD leaves a capitalised word alone")
        << "-replace:melden=anmelden" << false << "Melden und melden" << "Melden und anmelden";
    // With case ignored, a lower-case OLD matches any case, and NEW gets a capital first letter
    // where the match had one. "MELDEN" becomes "Anmelden", not "ANMELDEN".
    QTest::newRow("-ignore-case: a capital at the start where OLD has none stays")
        << "-replace:melden=anmelden" << true << "Melden, melden, MELDEN"
        << "Anmelden, anmelden, Anmelden";
    QTest::newRow("-ignore-case with a capitalised OLD takes NEW as it is")
        << "-replace:Melden=anmelden" << true << "Melden, melden" << "anmelden, anmelden";
    QTest::newRow("-ignore-case keeps to whole words")
        << "-replace:farbe=ton" << true << "Farbenlehre Farbe" << "Farbenlehre Ton";
}

void TestBatchReplace::letterCase()
{
    QFETCH(QString, replace);
    QFETCH(bool, ignoreCase);
    QFETCH(QString, text);
    QFETCH(QString, result);
    QTemporaryDir folder;
    const QString po = folder.filePath(QStringLiteral("de.po"));
    // A single LF-ended entry whose msgstr is the row's text, encoded as UTF-8.
    WriteTestFile(po, "msgid \"Report\"\nmsgstr \"" + text.toUtf8() + "\"\n");
    QStringList parameters{replace, po};
    // The flag goes after the catalogue name, so the option may follow the file.
    if (ignoreCase)
        parameters << QStringLiteral("-ignore-case");
    QCOMPARE(Run(parameters).Code, int(reReplaced));
    QCOMPARE(ReadTestFile(po), "msgid \"Report\"\nmsgstr \"" + result.toUtf8() + "\"\n");
}

VANTEREL_TEST_MAIN(TestBatchReplace)
#include "TestBatchReplace.moc"
