/*
 * Runs the spelling check of the built program against gettext po catalogues, mostly by starting
 * it as a child process and comparing its exit code, standard output and error text. initTestCase
 * must run first. It copies a small German Hunspell dictionary into a temporary folder and writes
 * two catalogues and an English word list there. The other tests reach those files through the F
 * fields. Two tests call the code in process instead: options parses argument lists with
 * TCheckOptions::Read, and filePositions maps a word back to its place in the file with
 * TEntryFilePositions. The expected lines and columns depend on the exact layout of Catalogue and
 * Placed, so any edit to those constants changes the numbers below.
 */
#include "BatchCheck.h"
#include "EntryFilePositions.h"

#include <ProgramRun.h>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <TestFiles.h>
#include <TestMain.h>

using namespace Qt::StringLiterals;

namespace
{

// Path of the program under test, set at build time; only engineLibraryMissing runs a different
// copy.
const QString Program = QStringLiteral(QUINDLE_PROGRAM);

// Line 5: "Fensster" and "Hauss"; line 9: all known; line 12 is untranslated; line 15: "Apfell".
const QByteArray Catalogue = "msgid \"\"\n"
                             "msgstr \"Language: de\\n\"\n"
                             "\n"
                             "#: main.c:1\n"
                             "msgid \"Window house\"\n"
                             "msgstr \"Fensster 12 %s Hauss\"\n"
                             "\n"
                             "#, fuzzy\n"
                             "msgid \"File\"\n"
                             "msgstr \"&Datei\"\n"
                             "\n"
                             "msgid \"Street\"\n"
                             "msgstr \"\"\n"
                             "\n"
                             // Walked first (its key sorts first), reported last (file order).
                             "msgid \"Apple\"\n"
                             "msgstr \"Apfell\"\n";

// Words in continuation lines, after escapes and in plural forms; "One" is not in the source
// dictionary.
const QByteArray Placed = "msgid \"\"\n"
                          "msgstr \"Language: de\\n\"\n"
                          "\n"
                          "msgid \"Window house\"\n"
                          "msgstr \"\"\n"
                          "\"Haus \\\"Fensster\\\"\\n\"\n"
                          "\"  Hauss\"\n"
                          "\n"
                          "#, fuzzy\n"
                          "msgid \"One file\"\n"
                          "msgid_plural \"%d files\"\n"
                          "msgstr[0] \"Datei\"\n"
                          "msgstr[1] \"%d Dateienn\\tApfell\"\n";

/// Line, column, end column and word of each finding of a json report.
QStringList JsonPlaces(const QString &report)
{
    // A parse failure or a top level that is not an array gives a single entry holding the
    // parser's message, so the comparison fails and shows why.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(report.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return {u"not a json array: "_s + error.errorString()};
    QStringList places;
    for (const QJsonValue finding : document.array())
        places << u"%1:%2-%3 %4 %5"_s.arg(finding["line"].toInt())
                      .arg(finding["column"].toInt())
                      .arg(finding["endColumn"].toInt())
                      .arg(finding["rule"].toString(), finding["word"].toString());
    return places;
}

// Lets most tests name only the arguments; only engineLibraryMissing passes another program.
TProgramRun Check(const QStringList &arguments, const QString &program = Program)
{
    return RunProgram(program, arguments);
}

} // namespace

// Qt Test calls initTestCase first and then the slots in their declared order; each _data slot
// fills the rows for the slot of the same name.
class TestBatchCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void options_data();
    void options();
    void reportsMisspelledWords();
    void suggestions();
    void personalWordsAreKnownWhenAsked();
    void formats_data();
    void formats();
    void filePositions_data();
    void filePositions();
    void severalDictionaries();
    void dictionariesByName();
    void projectWordLists();
    void entryFilters_data();
    void entryFilters();
    void wordRules_data();
    void wordRules();
    void failures_data();
    void failures();
    void engineLibraryMissing();
    void helpAndVersion_data();
    void helpAndVersion();

private:
    // Removed with its content when the test object goes, which also deletes every file the tests
    // write into it.
    QTemporaryDir FFolder;
    // The matching .aff is copied beside it under the same base name, de_DE.aff.
    QString FDic;
    // Catalogue as written to de.po.
    QString FPo;
    // Placed as written to placed.po; it holds the continuation lines, escapes and plural forms
    // that the format and filter tests measure.
    QString FPlaced;
    // Used as a second dictionary by path, and through DICPATH by the name "en"; it holds Hauss,
    // so with it loaded that word counts as known.
    QString FEnglish;
};

void TestBatchCheck::initTestCase()
{
    const QString mini = TTestEnvironment::dataFile(u"quindle/de_DE_mini"_s);
    FDic = FFolder.filePath(u"de_DE.dic"_s);
    QVERIFY(QFile::copy(mini + u".dic"_s, FDic));
    QVERIFY(QFile::copy(mini + u".aff"_s, FFolder.filePath(u"de_DE.aff"_s)));
    FPo = FFolder.filePath(u"de.po"_s);
    WriteTestFile(FPo, Catalogue);
    FPlaced = FFolder.filePath(u"placed.po"_s);
    WriteTestFile(FPlaced, Placed);
    FEnglish = FFolder.filePath(u"words/en.dic"_s);
    // The leading 5 is the word count a Hunspell .dic begins with, followed by the five words.
    WriteTestFile(FEnglish, "5\nWindow\nhouse\nfile\nfiles\nHauss\n");
    // The .aff only sets the encoding, but the list still needs one beside it to load as a
    // dictionary.
    WriteTestFile(FFolder.filePath(u"words/en.aff"_s), "SET UTF-8\n");
}

void TestBatchCheck::options_data()
{
    // Each column after the first is the expected value of the TCheckOptions field with the
    // matching name.
    QTest::addColumn<QStringList>("parameters");
    QTest::addColumn<bool>("check");
    QTest::addColumn<QString>("dict");
    QTest::addColumn<bool>("suggest");
    QTest::addColumn<QString>("poFile");
    QTest::addColumn<QString>("rules");
    QTest::addColumn<bool>("keep");

    QTest::newRow("full names")
        << QStringList{u"-check"_s,       u"-dict:a.dic"_s,        u"-suggest"_s,
                       u"-rules:plain"_s, u"-keep-source-words"_s, u"x.po"_s}
        << true << u"a.dic"_s << true << u"x.po"_s << u"plain"_s << true;
    // Names match in any case and as prefixes (-C, -D, -R, -K). -lang and -portable are passed
    // over, the value keeps its case ("Plain"), and only the first file name, y.po, is kept.
    QTest::newRow("shortened, any case, the frame's options around")
        << QStringList{u"-lang:de"_s, u"-C"_s, u"-D:b.dic"_s, u"-portable"_s,
                       u"-R:Plain"_s, u"-K"_s, u"y.po"_s,     u"z.po"_s}
        << true << u"b.dic"_s << false << u"y.po"_s << u"Plain"_s << true;
    // Neither "-:de" nor "-" counts as a check option, so Check stays false and the other fields
    // keep their empty defaults, while x.po is still taken as the file.
    QTest::newRow("no check; an empty option name is not ours")
        << QStringList{u"-:de"_s, u"-"_s, u"x.po"_s} << false << QString() << false << u"x.po"_s
        << QString() << false;
}

void TestBatchCheck::options()
{
    // No process is started here; QTEST compares each field with the column of the same name.
    QFETCH(QStringList, parameters);
    const TCheckOptions options = TCheckOptions::Read(parameters);
    QTEST(options.Check, "check");
    QTEST(options.DictFile, "dict");
    QTEST(options.Suggest, "suggest");
    QTEST(options.PoFile, "poFile");
    QTEST(options.Rules, "rules");
    QTEST(options.KeepSourceWords, "keep");
}

void TestBatchCheck::reportsMisspelledWords()
{
    const TProgramRun result = Check({u"-check"_s, u"-dict:"_s + FDic, FPo});
    QCOMPARE(result.ExitCode, int(ceMisspelled));
    // gcc format gives the msgid's line and the column in the translated text. In "Fensster 12 %s
    // Hauss", Hauss starts at character 16, and "12" and "%s" are not reported. The untranslated
    // Street entry and the fuzzy "&Datei" give nothing.
    QCOMPARE(result.Out, FPo + u":5:1: Fensster\n"_s + FPo + u":5:16: Hauss\n"_s + FPo +
                             u":15:1: Apfell\nMisspelled or unknown words found: 3\n"_s);
    QCOMPARE(result.Err, QString());

    // A catalogue whose only translation the dictionary knows must give the clean exit code and
    // message.
    WriteTestFile(FFolder.filePath(u"clean.po"_s), "msgid \"House\"\nmsgstr \"Haus\"\n");
    const TProgramRun clean =
        Check({u"-check"_s, u"-dict:"_s + FDic, FFolder.filePath(u"clean.po"_s)});
    QCOMPARE(clean.ExitCode, int(ceClean));
    QCOMPARE(clean.Out, u"No misspelled words found!\n"_s);
}

void TestBatchCheck::suggestions()
{
    const TProgramRun result = Check({u"-check"_s, u"-suggest"_s, u"-dict:"_s + FDic, FPo});
    QCOMPARE(result.ExitCode, int(ceMisspelled));
    // contains() is used so that only the two line-5 findings are pinned, not Apfell's suggestion
    // or the total.
    QVERIFY2(result.Out.contains(FPo + u":5:1: Fensster -> Fenster\n"_s), qPrintable(result.Out));
    QVERIFY2(result.Out.contains(FPo + u":5:16: Hauss -> Haus\n"_s), qPrintable(result.Out));
}

void TestBatchCheck::personalWordsAreKnownWhenAsked()
{
    const QString personal =
        qEnvironmentVariable("XDG_CONFIG_HOME") + u"/SpellCheck/de-de.Quindle.dic"_s;
    // Written with CR LF line ends, as such lists are stored.
    WriteTestFile(personal, "Hauss\r\n");
    // Without -personal the list of whoever runs the check counts for nothing.
    const TProgramRun without = Check({u"-check"_s, u"-dict:"_s + FDic, FPo});
    QVERIFY(without.Out.contains(u"Misspelled or unknown words found: 3"_s));
    const TProgramRun result = Check({u"-check"_s, u"-personal"_s, u"-dict:"_s + FDic, FPo});
    // Removed before the comparisons, because a failing QCOMPARE returns at once and would leave
    // the list in place for later tests.
    QFile::remove(personal);
    QCOMPARE(result.ExitCode, int(ceMisspelled));
    QVERIFY2(!result.Out.contains(u"Hauss"_s), qPrintable(result.Out));
    // Of the three findings Hauss drops out, which leaves two.
    QVERIFY(result.Out.contains(u"Misspelled or unknown words found: 2"_s));

    // A list that is not UTF-8 stops the check and stays as it is.
    const QByteArray latin1("Hauss\r\nGr\xFC\xDF" "e\r\n");
    WriteTestFile(personal, latin1);
    // -per is accepted as a shortening of -personal.
    const TProgramRun refused = Check({u"-check"_s, u"-per"_s, u"-dict:"_s + FDic, FPo});
    QCOMPARE(refused.ExitCode, int(ceError));
    QVERIFY2(refused.Err.contains(personal + u"\" is not UTF-8 text"_s), qPrintable(refused.Err));
    // Compared byte for byte: the refused list must not be rewritten or converted.
    QCOMPARE(ReadTestFile(personal), latin1);
    QFile::remove(personal);
}

void TestBatchCheck::formats_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("out");
    // gcc: the msgid's line and the column in the text; the others: the place in the file.
    QTest::newRow("gcc, the default")
        << u""_s
        << u"%1:4:7: Fensster\n%1:4:19: Hauss\n%1:10:10: Dateienn\n%1:10:19: Apfell\n"
           u"Misspelled or unknown words found: 4\n"_s;
    QTest::newRow("gcc by name") << u"-format:GCC"_s
                                 << u"%1:4:7: Fensster\n%1:4:19: Hauss\n%1:10:10: Dateienn\n"
                                    u"%1:10:19: Apfell\nMisspelled or unknown words found: 4\n"_s;
    QTest::newRow("github")
        << u"-format:github"_s
        << u"::warning file=%1,line=6,col=9,endColumn=17,title=quindle spelling::Unknown word "
           u"\"Fensster\"\n"
           u"::warning file=%1,line=7,col=4,endColumn=9,title=quindle spelling::Unknown word "
           u"\"Hauss\"\n"
           u"::warning file=%1,line=13,col=15,endColumn=23,title=quindle spelling::Unknown word "
           u"\"Dateienn\"\n"
           u"::warning file=%1,line=13,col=25,endColumn=31,title=quindle spelling::Unknown word "
           u"\"Apfell\"\n"
           u"Misspelled or unknown words found: 4\n"_s;
}

void TestBatchCheck::formats()
{
    QFETCH(QString, format);
    QFETCH(QString, out);
    QStringList arguments{u"-check"_s, u"-dict:"_s + FDic, FPlaced};
    // An empty format row adds no option, which tests the default.
    if (!format.isEmpty())
        arguments << format;
    const TProgramRun result = Check(arguments);
    QCOMPARE(result.ExitCode, int(ceMisspelled));
    QCOMPARE(result.Out, out.arg(FPlaced));

    const TProgramRun json = Check({u"-check"_s, u"-dict:"_s + FDic, u"-format:json"_s, FPlaced});
    QCOMPARE(json.ExitCode, int(ceMisspelled));
    QCOMPARE(JsonPlaces(json.Out), (QStringList{u"6:9-17 spelling Fensster"_s,
                                                u"7:4-9 spelling Hauss"_s,
                                                u"13:15-23 spelling Dateienn"_s,
                                                u"13:25-31 spelling Apfell"_s}));
    const TProgramRun sarif = Check({u"-check"_s, u"-dict:"_s + FDic, u"-f:sarif"_s, FPlaced});
    const QJsonDocument log = QJsonDocument::fromJson(sarif.Out.toUtf8());
    const QJsonArray results = log["runs"][0]["results"].toArray();
    QCOMPARE(results.size(), 4);
    QCOMPARE(results[3]["locations"][0]["physicalLocation"]["region"]["startLine"].toInt(), 13);
    // The sarif properties carry the msgid of a plural entry with singular and plural joined by a
    // NUL character.
    QCOMPARE(results[3]["properties"]["msgid"].toString(), u"One file"_s + QChar(0) + u"%d files"_s);

    // An unknown format is an error that names it and prints nothing on standard output.
    const TProgramRun unknown = Check({u"-check"_s, u"-dict:"_s + FDic, u"-format:xml"_s, FPlaced});
    QCOMPARE(unknown.ExitCode, int(ceError));
    QVERIFY2(unknown.Err.contains(u"Unknown report format \"xml\""_s), qPrintable(unknown.Err));
    QCOMPARE(unknown.Out, QString());
}

void TestBatchCheck::filePositions_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("place");
    QTest::newRow("after a byte-order mark and blanks, with CR LF")
        << QByteArray("\xEF\xBB\xBFmsgid \"a\"\r\n  msgstr  \"x Wort\"\r\n") << u"Wort"_s
        << u"2:14-18"_s;
    // Columns count the escape text as written. The quote is at 8, the two escapes fill 9–16, a
    // blank follows, and Wort starts at 18, even though the escapes decode to a single letter.
    QTest::newRow("after an octal escape that makes one letter")
        << QByteArray("msgid \"a\"\nmsgstr \"\\303\\244 Wort\"\n") << u"Wort"_s
        << u"2:18-22"_s;
    // The word starts at the backslash (column 9) because its first letter comes from \x57, and it
    // ends after "ort" at 16.
    QTest::newRow("a word made by escapes covers them")
        << QByteArray("msgid \"a\"\nmsgstr \"\\x57ort\"\n") << u"Wort"_s << u"2:9-16"_s;
    // A four-byte UTF-8 character counts as one column, even though it takes two UTF-16 units in
    // QString, so Wort is at 11.
    QTest::newRow("after a letter beyond 16 bits")
        << QByteArray("msgid \"a\"\nmsgstr \"\xF0\x9F\x98\x80 Wort\"\n") << u"Wort"_s
        << u"2:11-15"_s;
    // When the given text is not in the file, only the msgstr keyword's line is known and both
    // columns are 0.
    QTest::newRow("a text the file does not give has the keyword's line only")
        << QByteArray("msgid \"a\"\nmsgstr \"Anders\"\n") << u"Wort"_s << u"2:0-0"_s;
}

void TestBatchCheck::filePositions()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, word);
    QFETCH(QString, place);
    TEntryFilePositions positions(file);
    // Builds the decoded msgstr text by hand, replacing the two escapes these rows use with the
    // bytes they stand for.
    QString text = QString::fromUtf8(QByteArray(file).replace("\\303\\244", "\xC3\xA4")
                                         .replace("\\x57", "W"));
    // Keeps what lies between the first pair of quotes after msgstr; none of the rows has an
    // escaped quote there.
    text = text.sliced(text.indexOf(u"msgstr"_s));
    text = text.sliced(text.indexOf(u'"') + 1);
    text.truncate(text.indexOf(u'"'));
    // Only the last row takes this path, so Locate gets a text that the file does not hold.
    if (!text.contains(word))
        text = u"x "_s + word;
    // Locate gets the decoded text plus the word's offset and length in it, and returns the file
    // line with a start column and a column one past the end.
    const TFilePosition at = positions.Locate(1, etMsgStr, text, text.indexOf(word), word.size());
    QCOMPARE(u"%1:%2-%3"_s.arg(at.Line).arg(at.Column).arg(at.EndColumn), place);
}

void TestBatchCheck::severalDictionaries()
{
    // Right when any dictionary knows the word, suggestions from the first.
    const TProgramRun result =
        Check({u"-check"_s, u"-suggest"_s, u"-dict:"_s + FDic + u","_s + FEnglish, FPo});
    QCOMPARE(result.ExitCode, int(ceMisspelled));
    // Hauss is in the English list, so it is known even though the German one rejects it.
    QVERIFY2(!result.Out.contains(u"Hauss"_s), qPrintable(result.Out));
    QVERIFY2(result.Out.contains(u":5:1: Fensster -> Fenster\n"_s), qPrintable(result.Out));
    // Three findings less Hauss.
    QVERIFY(result.Out.contains(u"Misspelled or unknown words found: 2"_s));
}

void TestBatchCheck::dictionariesByName()
{
    const QString words = FFolder.filePath(u"words"_s);
    // DICPATH lists folders separated by colons. The first does not exist and must be passed over,
    // and en.dic is found in the second.
    qputenv("DICPATH", (FFolder.filePath(u"none"_s) + u':' + words).toLocal8Bit());
    const TProgramRun byName = Check({u"-check"_s, u"-dict:en"_s, FPo});
    QCOMPARE(byName.ExitCode, int(ceMisspelled));
    QVERIFY2(byName.Out.contains(u":5:1: Fensster\n"_s), qPrintable(byName.Out));
    QVERIFY2(!byName.Out.contains(u"Hauss"_s), qPrintable(byName.Out));

    const TProgramRun missing = Check({u"-check"_s, u"-dict:xx_YY"_s, FPo});
    // Unset before the comparisons so that a failure does not leave DICPATH set for later tests.
    qunsetenv("DICPATH");
    QCOMPARE(missing.ExitCode, int(ceError));
    // The error lists every folder searched, in order, starting with the DICPATH entries.
    QVERIFY2(missing.Err.contains(u"No dictionary \"xx_YY\" found. Looked in: "_s +
                                  FFolder.filePath(u"none"_s) + u", "_s + words + u", "_s),
             qPrintable(missing.Err));
    QVERIFY2(missing.Err.contains(u"/usr/share/hunspell, /usr/share/myspell."_s), qPrintable(missing.Err));
    QVERIFY2(missing.Err.contains(u"Dictionaries there: "_s), qPrintable(missing.Err));
    // The names found are listed in the same sentence, so [^.]* stays inside it and \b demands
    // "en" as a whole name.
    QVERIFY2(QRegularExpression(u"Dictionaries there: [^.]*\\ben\\b"_s).match(missing.Err).hasMatch(),
             qPrintable(missing.Err));
}

void TestBatchCheck::projectWordLists()
{
    const QString list = FFolder.filePath(u"project.txt"_s);
    // Lines starting with #, even indented, and blank lines are not words, so this list adds only
    // Fensster.
    WriteTestFile(list, "# words of the project\nFensster\n  # indented comment\n\n");
    // A list as the window's Add writes it: CR LF, sorted.
    const QString added = FFolder.filePath(u"added.dic"_s);
    WriteTestFile(added, "Apfell\r\n");
    // -words: and its short form -w: can both be given, and each list adds its words.
    const TProgramRun result = Check(
        {u"-check"_s, u"-dict:"_s + FDic, u"-words:"_s + list, u"-w:"_s + added, FPo});
    QCOMPARE(result.ExitCode, int(ceMisspelled));
    QCOMPARE(result.Out, FPo + u":5:16: Hauss\nMisspelled or unknown words found: 1\n"_s);

    // A list that is not UTF-8 is refused, as with the personal list.
    WriteTestFile(list, "Gr\xFC\xDF" "e\n");
    const TProgramRun refused = Check({u"-check"_s, u"-dict:"_s + FDic, u"-words:"_s + list, FPo});
    QCOMPARE(refused.ExitCode, int(ceError));
    QVERIFY2(refused.Err.contains(u"is not UTF-8 text"_s), qPrintable(refused.Err));
    // A list file that does not exist is an error too.
    const TProgramRun missing = Check(
        {u"-check"_s, u"-dict:"_s + FDic, u"-words:"_s + FFolder.filePath(u"no.txt"_s), FPo});
    QCOMPARE(missing.ExitCode, int(ceError));
}

void TestBatchCheck::entryFilters_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("places");
    QTest::newRow("fuzzy entries are checked by default")
        << QStringList{} << QStringList{u"6:9-17 spelling Fensster"_s, u"13:15-23 spelling Dateienn"_s,
                                        u"13:25-31 spelling Apfell"_s};
    // Skipping fuzzy entries drops both findings in the plural entry.
    QTest::newRow("-fuzzy:skip leaves them out")
        << QStringList{u"-fuzzy:skip"_s} << QStringList{u"6:9-17 spelling Fensster"_s};
    QTest::newRow("-source-dict checks the msgids too, fuzzy or not")
        << QStringList{u"-fuzzy:skip"_s, u"-source-dict:"_s + FFolder.filePath(u"words/en.dic"_s)}
        << QStringList{u"6:9-17 spelling Fensster"_s, u"10:8-11 source One"_s};
}

void TestBatchCheck::entryFilters()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, places);
    // Added to every row so that Hauss never appears in the expected lists.
    const QString list = FFolder.filePath(u"hauss.txt"_s);
    WriteTestFile(list, "Hauss\n");
    const TProgramRun result = Check(QStringList{u"-check"_s, u"-dict:"_s + FDic, u"-format:json"_s,
                                                 u"-words:"_s + list, FPlaced} +
                                     options);
    QCOMPARE(result.ExitCode, int(ceMisspelled));
    QCOMPARE(JsonPlaces(result.Out), places);

    // A wrong value is an error whose message names the accepted -fuzzy:skip.
    const TProgramRun wrong = Check({u"-check"_s, u"-dict:"_s + FDic, u"-fuzzy:maybe"_s, FPlaced});
    QCOMPARE(wrong.ExitCode, int(ceError));
    QVERIFY2(wrong.Err.contains(u"-fuzzy:skip"_s), qPrintable(wrong.Err));
}

void TestBatchCheck::wordRules_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("out");

    // Line 1: markup, an accelerator mark (the plain rules count its column) and a name that
    // stands in the msgid.
    QTest::newRow("program rules by default")
        << QStringList{} << u"%1:1:14: Fensster\nMisspelled or unknown words found: 1\n"_s;
    // The option name matches in any case; -keep-source-words brings Notewise back, at 23.
    QTest::newRow("program rules by name, keeping the words of the msgid")
        << QStringList{u"-RULES:program"_s, u"-keep-source-words"_s}
        << u"%1:1:14: Fensster\n%1:1:23: Notewise\nMisspelled or unknown words found: 2\n"_s;
    // Plain rules take "b>Haus</b" as one word at 2 and report Fensster from the & at 13. They
    // keep Notewise without -keep-source-words.
    QTest::newRow("plain rules") << QStringList{u"-rules:plain"_s}
                                 << u"%1:1:2: b>Haus</b\n%1:1:13: Fensster\n%1:1:23: Notewise\n"
                                    u"Misspelled or unknown words found: 3\n"_s;
}

void TestBatchCheck::wordRules()
{
    QFETCH(QStringList, options);
    QFETCH(QString, out);
    const QString po = FFolder.filePath(u"rules.po"_s);
    WriteTestFile(po, "msgid \"House window in Notewise\"\n"
                      "msgstr \"<b>Haus</b> &Fensster Notewise\"\n");
    const TProgramRun result =
        Check(QStringList{u"-check"_s, u"-dict:"_s + FDic} + options + QStringList{po});
    QCOMPARE(result.ExitCode, int(ceMisspelled));
    QCOMPARE(result.Out, out.arg(po));

    // An unknown rules name is an error that names it.
    const TProgramRun unknown = Check({u"-check"_s, u"-dict:"_s + FDic, u"-rules:loose"_s, po});
    QCOMPARE(unknown.ExitCode, int(ceError));
    QVERIFY2(unknown.Err.contains(u"Unknown word rules \"loose\""_s), qPrintable(unknown.Err));
}

void TestBatchCheck::failures_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    // The folder does not exist, so neither file can be found.
    const QString missing = QDir::tempPath() + u"/no-such-folder/x"_s;
    QTest::newRow("no dictionary given")
        << QStringList{u"-check"_s, u"x.po"_s} << u"No dictionary given"_s;
    QTest::newRow("no po file given")
        << QStringList{u"-check"_s, u"-dict:x.dic"_s} << u"No po file given"_s;
    QTest::newRow("missing dictionary")
        << QStringList{u"-check"_s, u"-dict:"_s + missing + u".dic"_s, u"x.po"_s}
        << u"File not found: "_s + missing + u".dic"_s;
    // The empty -dict: is filled in with the test dictionary by failures.
    QTest::newRow("missing po file") << QStringList{u"-check"_s, u"-dict:"_s, missing + u".po"_s}
                                     << u"File not found: "_s + missing + u".po"_s;
    QTest::newRow("a syntax error") << QStringList{u"-check"_s, u"-dict:"_s, u"broken.po"_s}
                                    << u"broken.po:3: Error in line 3 of po file!"_s;
}

void TestBatchCheck::failures()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    // An empty dictionary option stands for the test dictionary.
    for (QString &argument : arguments) {
        if (argument == u"-dict:")
            argument += FDic;
    }
    // Written again for each row; only the syntax-error row reads it.
    WriteTestFile(FFolder.filePath(u"broken.po"_s), "msgid \"a\"\nmsgstr \"b\"\nmsgid \n");
    const TProgramRun result = RunProgram(Program, arguments, FFolder.path());
    QCOMPARE(result.ExitCode, int(ceError));
    QVERIFY2(result.Err.contains(message), qPrintable(result.Err));
    // No failure may print anything on standard output.
    QCOMPARE(result.Out, QString());
}

void TestBatchCheck::engineLibraryMissing()
{
    // A copy of the program in a folder without the engine library.
    const QString copy = FFolder.filePath(u"alone/quindle"_s);
    // The copy has no engine library beside it, so it cannot load Hunspell and must fail with an
    // error.
    QDir().mkpath(FFolder.filePath(u"alone"_s));
    QVERIFY(QFile::copy(Program, copy));
    const TProgramRun result = Check({u"-check"_s, u"-dict:"_s + FDic, FPo}, copy);
    QCOMPARE(result.ExitCode, int(ceError));
    QVERIFY2(result.Err.contains(u"Error loading Hunspell library!"_s), qPrintable(result.Err));
}

void TestBatchCheck::helpAndVersion_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("output");

    const QString usage = u"Usage:\n  quindle [FILE.po]\n"_s;
    QTest::newRow("--help shows the usage") << QStringList{u"--help"_s} << usage;
    // --help wins over the check options and the file given with it.
    QTest::newRow("--help rather than a check")
        << QStringList{u"-check"_s, u"-dict:x.dic"_s, u"--help"_s, u"x.po"_s} << usage;
    QTest::newRow("--version shows the version label")
        << QStringList{u"--version"_s}
        << u"Quindle (Version %1)\n"_s.arg(QStringLiteral(VANTEREL_PROJECT_VERSION));
}

void TestBatchCheck::helpAndVersion()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, output);
    const TProgramRun result = Check(arguments);
    QCOMPARE(result.ExitCode, 0);
    // startsWith is used because the help text goes on past the usage line.
    QVERIFY2(result.Out.startsWith(output), qPrintable(result.Out));
    QCOMPARE(result.Err, QString());
}

// Builds the test's main from the class; the .moc include after it is needed because the Q_OBJECT
// class is declared in this .cpp.
VANTEREL_TEST_MAIN(TestBatchCheck)
#include "TestBatchCheck.moc"
