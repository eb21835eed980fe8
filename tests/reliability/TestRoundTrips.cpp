// Every catalogue of the test data and of the benchmark's generator goes through the reader and
// the writer: read, written and read again it must be the same catalogue, and GNU gettext must
// read the written file as the same messages as the original.
#include "CatalogueContents.h"
#include "CatalogueGenerator.h"
#include "PoEntryList.h"
#include "TestMain.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace
{

/// The messages as gettext reads them, in one canonical form; empty with the reason in
/// error when gettext refuses the file. gettext takes the carriage return of a CR LF line
/// end into the text of a comment line; blanks at the end of comment lines are left out.
QByteArray GettextMessages(const QString &msgcat, const QString &fileName, QString &error)
{
    QProcess process;
    process.start(msgcat, {"--no-wrap", "--sort-output", "--to-code=UTF-8", "-o", "-", fileName});
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        error = QString::fromLocal8Bit(process.readAllStandardError());
        return QByteArray();
    }
    QByteArrayList lines = process.readAllStandardOutput().split('\n');
    for (QByteArray &line : lines)
        line = line.trimmed();
    return lines.join('\n');
}

} // namespace

class TestRoundTrips : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir FDir;

    /// Loads a catalogue; false (and why) when the reader does not take it whole.
    static bool Load(TPoEntryList &list, const QString &fileName, QString &why)
    {
        try {
            QString reason;
            if (const int line = list.LoadFromFile(fileName, &reason); line != 0) {
                why = QStringLiteral("the reader stops at line %1: %2").arg(line).arg(reason);
                return false;
            }
        } catch (const EUserError &error) {
            why = error.message();
            return false;
        }
        return true;
    }

private slots:
    void initTestCase()
    {
        for (int entries : {1, 25, 400}) {
            QFile file(FDir.filePath(QStringLiteral("generated-%1.po").arg(entries)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            GenerateCatalogue(entries, file);
        }
    }

    void catalogues_data()
    {
        QTest::addColumn<QString>("fileName");
        const QString data = TTestEnvironment::dataFile(QString());
        QDirIterator it(data, {"*.po"}, QDir::Files, QDirIterator::Subdirectories);
        QStringList files;
        while (it.hasNext())
            files << it.next();
        files.sort();
        for (const QString &file : files)
            QTest::newRow(qPrintable("tests/data/" + QDir(data).relativeFilePath(file))) << file;
        QDirIterator generated(FDir.path(), {"generated-*.po"}, QDir::Files);
        while (generated.hasNext()) {
            const QString file = generated.next();
            QTest::newRow(qPrintable("benchmark generator: " + QFileInfo(file).fileName())) << file;
        }
    }

    void readWrittenReadAgainIsTheSame_data() { catalogues_data(); }

    void readWrittenReadAgainIsTheSame()
    {
        QFETCH(QString, fileName);
        TPoEntryList original;
        if (QString why; !Load(original, fileName, why))
            QSKIP(qPrintable("not a catalogue that can be saved: " + why));
        const QString written = FDir.filePath(QStringLiteral("written.po"));
        original.SaveToFile(written, true);

        TPoEntryList reread;
        QString why;
        QVERIFY2(Load(reread, written, why), qPrintable(why));
        QCOMPARE(CatalogueContents(reread), CatalogueContents(original));
        QCOMPARE(reread.TotalEntries(), original.TotalEntries());
        // Written once more, the file does not change, unless it holds ten or more obsolete
        // entries: they are written in the order of their keys ("##1", "##10", "##2"), which
        // the reader numbers anew.
        if (reread.FindEntry(u"##10"))
            return;
        const QString again = FDir.filePath(QStringLiteral("again.po"));
        reread.SaveToFile(again, true);
        QFile first(written), second(again);
        QVERIFY(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
        QCOMPARE(second.readAll(), first.readAll());
    }

    void gettextReadsTheSameMessages_data() { catalogues_data(); }

    void gettextReadsTheSameMessages()
    {
        const QString msgcat = QStandardPaths::findExecutable(QStringLiteral("msgcat"));
        if (msgcat.isEmpty())
            QSKIP("GNU gettext's msgcat is not installed");
        QFETCH(QString, fileName);
        TPoEntryList list;
        if (QString why; !Load(list, fileName, why))
            QSKIP(qPrintable("not a catalogue that can be saved: " + why));
        // gettext does not take a byte-order mark, which the reader skips: it reads a copy
        // without one.
        QString original = fileName;
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        if (const QByteArray bytes = file.readAll(); bytes.startsWith("\xEF\xBB\xBF")) {
            original = FDir.filePath(QStringLiteral("original.po"));
            QFile copy(original);
            QVERIFY(copy.open(QIODevice::WriteOnly));
            copy.write(bytes.sliced(3));
        }
        QString error;
        const QByteArray expected = GettextMessages(msgcat, original, error);
        if (expected.isEmpty())
            QSKIP(qPrintable("gettext does not read the original: " + error));
        const QString written = FDir.filePath(QStringLiteral("written.po"));
        list.SaveToFile(written, true);
        const QByteArray actual = GettextMessages(msgcat, written, error);
        QVERIFY2(!actual.isEmpty(), qPrintable(error));
        QCOMPARE(QString::fromUtf8(actual), QString::fromUtf8(expected));
    }
};

VANTEREL_TEST_MAIN(TestRoundTrips)
#include "TestRoundTrips.moc"
