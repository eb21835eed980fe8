/*
 * Runs the poresave program as a separate process and checks its exit code, output and the file it
 * writes. The cases cover command-line handling, a catalogue larger than 2 MiB, and a duplicate
 * msgid that must fail without writing any output.
 */
#include "ProgramRun.h"
#include "TestMain.h"

#include <QFile>
#include <QTemporaryDir>

class TestPoresave : public QObject
{
    Q_OBJECT

private slots:
    void answersCommandLine_data();
    void answersCommandLine();
    void largeCatalogueIsSavedOnce();
    void duplicateMsgIdNamesTheFileAndBothLines();
};

void TestPoresave::answersCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    // An empty out or err column means that stream must be empty; otherwise it must contain the
    // given text.
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "Usage: poresave IN OUT" << "";
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "poresave (Version " << "";
    QTest::newRow("No files") << QStringList{} << 2 << "" << "Usage: poresave IN OUT";
    QTest::newRow("An unknown option")
        << QStringList{"in.po", "out.po", "--sorted"} << 2 << "" << "Unknown option \"--sorted\"";
}

void TestPoresave::answersCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    // No folder is passed, so the child runs in the test process's own working directory.
    const TProgramRun run = RunProgram(QStringLiteral(PORESAVE_PROGRAM), arguments);
    QCOMPARE(run.ExitCode, exitCode);
    QVERIFY2(out.isEmpty() ? run.Out.isEmpty() : run.Out.contains(out), qPrintable(run.Out));
    QVERIFY2(err.isEmpty() ? run.Err.isEmpty() : run.Err.contains(err), qPrintable(run.Err));
}

void TestPoresave::largeCatalogueIsSavedOnce()
{
    // A file this large takes a heap reserve for its entries: the job is still done once.
    QTemporaryDir folder;
    QByteArray text = "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n";
    // 23000 entries plus the header entry make a file larger than the bound checked below.
    const int entries = 23000;
    for (int i = 0; i < entries; ++i)
        text += "\n#: src/file.c:" + QByteArray::number(i) + "\nmsgid \"Message number " +
                QByteArray::number(i) + " of the catalogue\"\nmsgstr \"Meldung Nummer " +
                QByteArray::number(i) + " des Katalogs\"\n";
    // Shift binds tighter than comparison, so this demands more than 2 << 20 = 2097152 bytes.
    QVERIFY(text.size() > 2 << 20);
    QFile in(folder.filePath(QStringLiteral("in.po")));
    QVERIFY(in.open(QIODevice::WriteOnly) && in.write(text) == text.size());
    in.close();

    const QByteArray saved = qgetenv("GLIBC_TUNABLES");
    // RunProgram copies this process's environment, so unsetting the variable here keeps the child
    // on glibc's default tunables; the line after the run puts back the value, or its absence.
    qunsetenv("GLIBC_TUNABLES");
    const TProgramRun run = RunProgram(QStringLiteral(PORESAVE_PROGRAM),
                                       {in.fileName(), folder.filePath(QStringLiteral("out.po"))});
    saved.isNull() ? qunsetenv("GLIBC_TUNABLES") : qputenv("GLIBC_TUNABLES", saved);

    QCOMPARE(run.ExitCode, 0);
    // The word written must appear exactly once in standard output, so a repeated write is caught.
    QCOMPARE(run.Out.count(QStringLiteral("written")), 1);
    QVERIFY(run.Out.startsWith(QString::number(entries) + QStringLiteral(" entries")));
    QFile out(folder.filePath(QStringLiteral("out.po")));
    QVERIFY(out.open(QIODevice::ReadOnly));
    // Each of the 23000 translations must reach the output, counted by its msgstr prefix.
    QCOMPARE(out.readAll().count("msgstr \"Meldung Nummer"), entries);
}

void TestPoresave::duplicateMsgIdNamesTheFileAndBothLines()
{
    QTemporaryDir folder;
    QFile in(folder.filePath(QStringLiteral("in.po")));
    QVERIFY(in.open(QIODevice::WriteOnly));
    in.write("msgid \"Open\"\nmsgstr \"Auf\"\n\nmsgid \"Close\"\nmsgstr \"Zu\"\n\n"
             "msgid \"Open\"\nmsgstr \"Offen\"\n");
    in.close();
    const TProgramRun run = RunProgram(QStringLiteral(PORESAVE_PROGRAM),
                                       {in.fileName(), folder.filePath(QStringLiteral("out.po"))});
    QCOMPARE(run.ExitCode, 1);
    QCOMPARE(run.Err, in.fileName() +
                          QStringLiteral(": This list of translations cannot handle MsgId "
                                         "duplicates. Please remove the duplicate of \"Open\". "
                                         "Its msgid lines are 1 and 7.\n"));
    // A failed run must leave no output file at all, not even a partial one.
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("out.po"))));
}

// The macro supplies main with the isolated test environment; the moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
VANTEREL_TEST_MAIN(TestPoresave)
#include "TestPoresave.moc"
