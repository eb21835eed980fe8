/*
 * Checks that PO catalogues survive loading and saving with TPoEntryList. Each fixture is loaded,
 * saved, reloaded and compared entry by entry through a one-line description, and some saved bytes
 * are compared with stored expected files. Other tests hand a written file to GNU msgfmt when it
 * is on the path. Others compare a load that keeps the file's layout with one switched off by
 * SetKeepLayout(false), including on a text grown past 5 MiB. Fixtures come from the catalogue/
 * test data folder through ReadData.
 */
#include "PoEntryList.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace
{

QByteArray ReadData(const QString &name)
{
    QFile file(TTestEnvironment::dataFile(QStringLiteral("catalogue/") + name));
    // qFatal ends the whole test run, so a missing fixture cannot be mistaken for an empty
    // catalogue.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing test data %s", qPrintable(name));
    return file.readAll();
}

/// Everything an entry holds, on one line, to compare catalogues.
QStringList Described(const TPoEntryList &list)
{
    // Fields are joined with the 0x1F unit separator, so a field holding blanks or bars cannot run
    // into its neighbour. The "ctxt:" prefix keeps an empty context apart from no context at all.
    QStringList entries;
    // FindFirst/FindNext give the list's own order, so two lists compare equal only with the same
    // entries in the same order.
    for (const TPoEntry *e = list.FindFirst(); e; e = list.FindNext(e))
        entries << QStringList{QString::number(e->IdEntry),
                               e->HasMsgCtxt ? "ctxt:" + e->MsgCtxt : QString(),
                               e->MsgId,
                               e->MsgStr,
                               e->Fuzzy ? "fuzzy" : "",
                               e->Flags,
                               e->UserCommentList.join('|'),
                               e->AutoCommentList.join('|'),
                               e->HistCommentList.join('|')}
                       .join(u'\x1f');
    return entries;
}

/// Writes text to a file and loads it twice: keeping its layout and without (SetKeepLayout).
/// Whether both loads read the whole file.
bool LoadBothWays(const QByteArray &text, TPoEntryList &keeping, TPoEntryList &lean)
{
    // The folder and the file in it are removed when folder goes out of scope, so both loads
    // happen inside this function.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("de.po"));
    WriteTestFile(file, text);
    // Only lean is switched; keeping loads with the list's default setting.
    lean.SetKeepLayout(false);
    // A result of 0 means the whole file was read; && skips the lean load when the first one
    // fails.
    return keeping.LoadFromFile(file) == 0 && lean.LoadFromFile(file) == 0;
}

} // namespace

class TestPoRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void writesKnownForm();
    void writesGettextForm();
    // Runs msgfmt over the same three fixtures as roundTrip.
    void msgfmtAcceptsWrittenFile_data() { roundTrip_data(); }
    void msgfmtAcceptsWrittenFile();
    void loadWithoutLayoutReadsTheSame_data();
    void loadWithoutLayoutReadsTheSame();
    void largeLoadWithoutLayoutReadsTheSame();
};

void TestPoRoundTrip::roundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("An editor catalogue with plurals, flags, escapes and obsolete entries")
        << "editor.po";
    QTest::newRow("An installer catalogue with a byte-order mark and CR LF line ends")
        << "installer.po";
    QTest::newRow("A catalogue with contexts, also empty ones, beside the same msgids")
        << "contexts.po";
}

void TestPoRoundTrip::roundTrip()
{
    QFETCH(QString, name);
    TPoEntryList original;
    QCOMPARE(original.LoadFromText(ReadData(name)), 0);
    // The argument true saves in file order, as savesInFileOrKeyOrder shows.
    const QByteArray saved = original.SaveToText(true);
    // The installer fixture's byte-order mark is not written back.
    QVERIFY(!saved.startsWith("\xef\xbb\xbf"));
    // Every line feed must belong to a CR LF pair, even for fixtures read with bare line feeds.
    QCOMPARE(saved.count('\n'), saved.count("\r\n"));

    TPoEntryList reread;
    QCOMPARE(reread.LoadFromText(saved), 0);
    QCOMPARE(Described(reread), Described(original));
    // Saving the reread list gives the same bytes again, so the output is stable after one round.
    QCOMPARE(reread.SaveToText(true), saved);
    // Key-order saves must agree as well, so the reread list sorts like the original.
    QCOMPARE(reread.SaveToText(false), original.SaveToText(false));
}

void TestPoRoundTrip::writesKnownForm()
{
    TPoEntryList list;
    QCOMPARE(list.LoadFromText(ReadData("editor.po")), 0);
    QByteArray saved = list.SaveToText(true);
    // The expected file is stored with line feeds, so CR LF is folded before the comparison.
    saved.replace("\r\n", "\n");
    QCOMPARE(saved, ReadData("editor.saved.po"));
}

void TestPoRoundTrip::writesGettextForm()
{
    // The fixture is msgcat's own output: wrapping, escapes, contexts, plurals, obsolete lines.
    const QByteArray gettextForm = ReadData("gettext-form.po");
    TPoEntryList list;
    QCOMPARE(list.LoadFromText(gettextForm), 0);
    // The Gettext form must reproduce msgcat's bytes exactly, line ends included.
    QCOMPARE(list.SaveToText(true, TPoWriteForm::Gettext()), gettextForm);
}

void TestPoRoundTrip::msgfmtAcceptsWrittenFile()
{
    const QString msgfmt = QStandardPaths::findExecutable(QStringLiteral("msgfmt"));
    // QSKIP marks the row as skipped, not failed, on machines without msgfmt.
    if (msgfmt.isEmpty())
        QSKIP("GNU msgfmt is not installed");
    QFETCH(QString, name);
    TPoEntryList list;
    QCOMPARE(list.LoadFromText(ReadData(name)), 0);
    QTemporaryDir folder;
    const QString written = folder.filePath(QStringLiteral("written.po"));
    list.SaveToFile(written, true);
    QProcess process;
    // --check-format also checks format strings against their translations; the compiled output is
    // discarded because only the exit code and messages matter.
    process.start(msgfmt, {"--check-format", "-o", "/dev/null", written});
    QVERIFY(process.waitForFinished());
    // msgfmt's stderr becomes the failure message.
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
}

void TestPoRoundTrip::loadWithoutLayoutReadsTheSame_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("An editor catalogue") << ReadData("editor.po");
    QTest::newRow("Contexts") << ReadData("contexts.po");
    QTest::newRow("A byte-order mark and CR LF line ends") << ReadData("installer.po");
    // Read twice: first in UTF-8, then in the charset of the header.
    QTest::newRow("A Latin-1 header after a message, comments after the last one")
        << QByteArray("msgid \"Gr\xfc\xdf"
                      "e\"\nmsgstr \"\"\n\n"
                      "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=ISO-8859-1\\n\"\n\n"
                      "# left over\n#~ msgid \"x\"\n");
}

void TestPoRoundTrip::loadWithoutLayoutReadsTheSame()
{
    QFETCH(QByteArray, text);
    TPoEntryList keeping;
    TPoEntryList lean;
    QVERIFY(LoadBothWays(text, keeping, lean));
    QCOMPARE(Described(lean), Described(keeping));
    // Comments after the last entry are held apart from the entries and must match too.
    QCOMPARE(lean.TrailingComments().ToStringList(), keeping.TrailingComments().ToStringList());
    QCOMPARE(lean.Charset().Name(), keeping.Charset().Name());
    QCOMPARE(lean.SaveToText(true), keeping.SaveToText(true));
    // Without the file's bytes the layout-keeping save writes gettext's form.
    TPoWriteForm gettextForm = TPoWriteForm::Gettext();
    // The form takes the charset lean found in the header, so both saves encode the text alike.
    gettextForm.Charset = &lean.Charset();
    QCOMPARE(lean.SaveToTextKeepingLayout(), lean.SaveToText(true, gettextForm));
}

void TestPoRoundTrip::largeLoadWithoutLayoutReadsTheSame()
{
    // Large enough that the load gives back pages it has read while it goes on.
    QByteArray text = ReadData("editor.po");
    // Each added entry carries a translation of 17 × 100 = 1700 characters.
    const QByteArray longText = QByteArray("Ein langer Text, ").repeated(100);
    // 5 << 20 is 5,242,880 bytes; numbered references and msgids keep every added key distinct.
    for (int i = 0; text.size() < 5 << 20; ++i)
        text += "\n#: src/file.c:" + QByteArray::number(i) + "\nmsgid \"Message " +
                QByteArray::number(i) + "\"\nmsgstr \"" + longText + "\"\n";
    TPoEntryList keeping;
    TPoEntryList lean;
    QVERIFY(LoadBothWays(text, keeping, lean));
    QCOMPARE(Described(lean), Described(keeping));
}

VANTEREL_TEST_MAIN(TestPoRoundTrip)
#include "TestPoRoundTrip.moc"
