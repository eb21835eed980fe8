/*
 * Tests SourceLine, the one-line text shown for an entry's source: the msgid plus markers for a
 * context and for the fuzzy flag.
 */
#include "EntrySource.h"

#include <PoEntry.h>
#include <TestMain.h>

using namespace Qt::StringLiterals;

class TestEntrySource : public QObject
{
    Q_OBJECT

private slots:
    void sourceLine_data();
    void sourceLine();
};

void TestEntrySource::sourceLine_data()
{
    QTest::addColumn<QString>("msgId");
    QTest::addColumn<bool>("hasContext");
    QTest::addColumn<QString>("context");
    QTest::addColumn<bool>("fuzzy");
    QTest::addColumn<QString>("line");
    QTest::newRow("a plain msgid") << u"Save"_s << false << QString() << false << u"Save"_s;
    // Plural forms, separated by U+0000, are joined with " | ", and each line break shows as
    // U+21B5.
    QTest::newRow("both forms of a plural, line breaks marked")
        << u"%d file\nremoved\u0000%d files\nremoved"_s << false << QString() << false
        << u"%d file\u21B5removed | %d files\u21B5removed"_s;
    QTest::newRow("a context") << u"Open"_s << true << u"menu"_s << false
                               << u"Open   [context: \"menu\"]"_s;
    // HasMsgCtxt decides, not whether the context is empty, so an empty context still prints as
    // "".
    QTest::newRow("an empty context is a context")
        << u"Open"_s << true << QString() << false << u"Open   [context: \"\"]"_s;
    QTest::newRow("fuzzy") << u"Open"_s << false << QString() << true << u"Open   [fuzzy]"_s;
    // Both markers share one bracket after three spaces, the context first, and line breaks in the
    // context are marked too.
    QTest::newRow("a context and fuzzy") << u"Open"_s << true << u"file\nmenu"_s << true
                                         << u"Open   [context: \"file\u21B5menu\", fuzzy]"_s;
}

void TestEntrySource::sourceLine()
{
    QFETCH(QString, msgId);
    QFETCH(bool, hasContext);
    QFETCH(QString, context);
    QFETCH(bool, fuzzy);
    QFETCH(QString, line);
    TPoEntry entry;
    entry.MsgId = msgId;
    entry.HasMsgCtxt = hasContext;
    entry.MsgCtxt = context;
    entry.Fuzzy = fuzzy;
    QCOMPARE(SourceLine(entry), line);
}

VANTEREL_TEST_MAIN(TestEntrySource)
#include "TestEntrySource.moc"
