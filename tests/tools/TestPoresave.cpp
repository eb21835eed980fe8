#include "ProgramRun.h"
#include "TestMain.h"

#include <QFile>
#include <QTemporaryDir>

class TestPoresave : public QObject
{
    Q_OBJECT

private slots:
    void largeCatalogueIsSavedOnce();
};

void TestPoresave::largeCatalogueIsSavedOnce()
{
    // A file this large makes the program start again on huge pages: the job is done once.
    QTemporaryDir folder;
    QByteArray text = "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n";
    const int entries = 46000;
    for (int i = 0; i < entries; ++i)
        text += "\n#: src/file.c:" + QByteArray::number(i) + "\nmsgid \"Message number " +
                QByteArray::number(i) + " of the catalogue\"\nmsgstr \"Meldung Nummer " +
                QByteArray::number(i) + " des Katalogs\"\n";
    QVERIFY(text.size() > 4 << 20);
    QFile in(folder.filePath(QStringLiteral("in.po")));
    QVERIFY(in.open(QIODevice::WriteOnly) && in.write(text) == text.size());
    in.close();

    const QByteArray saved = qgetenv("GLIBC_TUNABLES");
    qunsetenv("GLIBC_TUNABLES");
    const TProgramRun run = RunProgram(QStringLiteral(PORESAVE_PROGRAM),
                                       {in.fileName(), folder.filePath(QStringLiteral("out.po"))});
    saved.isNull() ? qunsetenv("GLIBC_TUNABLES") : qputenv("GLIBC_TUNABLES", saved);

    QCOMPARE(run.ExitCode, 0);
    QCOMPARE(run.Out.count(QStringLiteral("written")), 1);
    QVERIFY(run.Out.startsWith(QString::number(entries) + QStringLiteral(" entries")));
    QFile out(folder.filePath(QStringLiteral("out.po")));
    QVERIFY(out.open(QIODevice::ReadOnly));
    QCOMPARE(out.readAll().count("msgstr \"Meldung Nummer"), entries);
}

VANTEREL_TEST_MAIN(TestPoresave)
#include "TestPoresave.moc"
