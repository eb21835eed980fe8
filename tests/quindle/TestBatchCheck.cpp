#include "BatchCheck.h"

#include <ProgramRun.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <TestFiles.h>
#include <TestMain.h>

using namespace Qt::StringLiterals;

namespace
{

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

TProgramRun Check(const QStringList &arguments, const QString &program = Program)
{
    return RunProgram(program, arguments);
}

} // namespace

class TestBatchCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void options_data();
    void options();
    void reportsMisspelledWords();
    void suggestions();
    void personalWordsAreKnown();
    void wordRules_data();
    void wordRules();
    void failures_data();
    void failures();
    void engineLibraryMissing();
    void helpAndVersion_data();
    void helpAndVersion();

private:
    QTemporaryDir FFolder;
    QString FDic;
    QString FPo;
};

void TestBatchCheck::initTestCase()
{
    const QString mini = TTestEnvironment::dataFile(u"quindle/de_DE_mini"_s);
    FDic = FFolder.filePath(u"de_DE.dic"_s);
    QVERIFY(QFile::copy(mini + u".dic"_s, FDic));
    QVERIFY(QFile::copy(mini + u".aff"_s, FFolder.filePath(u"de_DE.aff"_s)));
    FPo = FFolder.filePath(u"de.po"_s);
    WriteTestFile(FPo, Catalogue);
}

void TestBatchCheck::options_data()
{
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
    QTest::newRow("shortened, any case, the frame's options around")
        << QStringList{u"-lang:de"_s, u"-C"_s, u"-D:b.dic"_s, u"-portable"_s,
                       u"-R:Plain"_s, u"-K"_s, u"y.po"_s,     u"z.po"_s}
        << true << u"b.dic"_s << false << u"y.po"_s << u"Plain"_s << true;
    QTest::newRow("no check; an empty option name is not ours")
        << QStringList{u"-:de"_s, u"-"_s, u"x.po"_s} << false << QString() << false << u"x.po"_s
        << QString() << false;
}

void TestBatchCheck::options()
{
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
    QCOMPARE(result.Out, FPo + u":5:1: Fensster\n"_s + FPo + u":5:16: Hauss\n"_s + FPo +
                             u":15:1: Apfell\nMisspelled or unknown words found: 3\n"_s);
    QCOMPARE(result.Err, QString());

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
    QVERIFY2(result.Out.contains(FPo + u":5:1: Fensster -> Fenster\n"_s), qPrintable(result.Out));
    QVERIFY2(result.Out.contains(FPo + u":5:16: Hauss -> Haus\n"_s), qPrintable(result.Out));
}

void TestBatchCheck::personalWordsAreKnown()
{
    const QString personal =
        qEnvironmentVariable("XDG_CONFIG_HOME") + u"/SpellCheck/de-de.Quindle.dic"_s;
    WriteTestFile(personal, "Hauss\r\n");
    const TProgramRun result = Check({u"-check"_s, u"-dict:"_s + FDic, FPo});
    QFile::remove(personal);
    QCOMPARE(result.ExitCode, int(ceMisspelled));
    QVERIFY2(!result.Out.contains(u"Hauss"_s), qPrintable(result.Out));
    QVERIFY(result.Out.contains(u"Misspelled or unknown words found: 2"_s));

    // A list that is not UTF-8 stops the check and stays as it is.
    const QByteArray latin1("Hauss\r\nGr\xFC\xDF" "e\r\n");
    WriteTestFile(personal, latin1);
    const TProgramRun refused = Check({u"-check"_s, u"-dict:"_s + FDic, FPo});
    QCOMPARE(refused.ExitCode, int(ceError));
    QVERIFY2(refused.Err.contains(personal + u"\" is not UTF-8 text"_s), qPrintable(refused.Err));
    QCOMPARE(ReadTestFile(personal), latin1);
    QFile::remove(personal);
}

void TestBatchCheck::wordRules_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("out");

    // Line 1: markup, an accelerator mark (the plain rules count its column) and a name that
    // stands in the msgid.
    QTest::newRow("program rules by default")
        << QStringList{} << u"%1:1:14: Fensster\nMisspelled or unknown words found: 1\n"_s;
    QTest::newRow("program rules by name, keeping the words of the msgid")
        << QStringList{u"-RULES:program"_s, u"-keep-source-words"_s}
        << u"%1:1:14: Fensster\n%1:1:23: Notewise\nMisspelled or unknown words found: 2\n"_s;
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

    const TProgramRun unknown = Check({u"-check"_s, u"-dict:"_s + FDic, u"-rules:loose"_s, po});
    QCOMPARE(unknown.ExitCode, int(ceError));
    QVERIFY2(unknown.Err.contains(u"Unknown word rules \"loose\""_s), qPrintable(unknown.Err));
}

void TestBatchCheck::failures_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    const QString missing = QDir::tempPath() + u"/no-such-folder/x"_s;
    QTest::newRow("no dictionary given")
        << QStringList{u"-check"_s, u"x.po"_s} << u"No dictionary given"_s;
    QTest::newRow("no po file given")
        << QStringList{u"-check"_s, u"-dict:x.dic"_s} << u"No po file given"_s;
    QTest::newRow("missing dictionary")
        << QStringList{u"-check"_s, u"-dict:"_s + missing + u".dic"_s, u"x.po"_s}
        << u"File not found: "_s + missing + u".dic"_s;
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
    WriteTestFile(FFolder.filePath(u"broken.po"_s), "msgid \"a\"\nmsgstr \"b\"\nmsgid \n");
    const TProgramRun result = RunProgram(Program, arguments, FFolder.path());
    QCOMPARE(result.ExitCode, int(ceError));
    QVERIFY2(result.Err.contains(message), qPrintable(result.Err));
    QCOMPARE(result.Out, QString());
}

void TestBatchCheck::engineLibraryMissing()
{
    // A copy of the program in a folder without the engine library.
    const QString copy = FFolder.filePath(u"alone/quindle"_s);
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
    QVERIFY2(result.Out.startsWith(output), qPrintable(result.Out));
    QCOMPARE(result.Err, QString());
}

VANTEREL_TEST_MAIN(TestBatchCheck)
#include "TestBatchCheck.moc"
