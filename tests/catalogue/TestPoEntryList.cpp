/*
 * Checks TPoEntryList as a keyed store of TPoEntry objects. Entries go in through AddEntry and
 * come out by key through FindEntry, or in sorted order through the FindFirst/FindNext walk. They
 * leave through DeleteEntry or Clear. The two helpers below build entries from a msgid and a
 * translation and collect the walk order, so a case can compare a whole order at once. Further
 * cases cover TPoCommentLines and the header entry with the empty msgid, whose fields are read
 * with GetHeader, changed with SetHeader and written back by UpdateHeader.
 */
#include "PoEntryList.h"
#include "TestMain.h"

#include <QRandomGenerator>

namespace
{

// Builds a fresh entry on each call, so no field set for an earlier entry carries over into the
// next AddEntry.
void Add(TPoEntryList &list, const QString &msgId, const QString &msgStr = QString())
{
    TPoEntry entry;
    entry.MsgId = msgId;
    entry.MsgStr = msgStr;
    list.AddEntry(entry);
}

// Walks from FindFirst and calls FindNext on each returned entry until it gives null, so the
// result is the list's full sort order; an empty list gives an empty result.
QStringList WalkedMsgIds(const TPoEntryList &list)
{
    QStringList ids;
    for (const TPoEntry *entry = list.FindFirst(); entry; entry = list.FindNext(entry))
        ids << entry->MsgId;
    return ids;
}

} // namespace

class TestPoEntryList : public QObject
{
    Q_OBJECT

private slots:
    // The walk order follows the default locale, which walksKeysInLocaleOrder changes; restoring
    // the C locale after every case keeps later cases from depending on which case ran before.
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void walksKeysInLocaleOrder_data();
    void walksKeysInLocaleOrder();
    void keepsEntriesOfOneKeyInAdditionOrder();
    void sortsLateAdditionsIn();
    void rejectsDuplicates();
    void addEntryCopiesAndNumbers();
    void keepsCommentLines_data();
    void keepsCommentLines();
    void deletesEntries();
    void findsEntriesAfterManyDeletions();
    void findNextOfForeignEntry();
    void countsEntriesWithoutHeader();
    void readsHeaderFields();
    void updatesHeaderKeepingOtherLines();
};

void TestPoEntryList::walksKeysInLocaleOrder_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("order");

    // The empty header key comes first, and numbered keys compare as text, so "##10" sorts before
    // "##2".
    QTest::newRow("German collation: umlauts beside their letter, lower case first")
        << "de_DE"
        << QStringList{"", "##1", "##10", "##2", "apfel", "Apfel", u"Äpfel"_qs, "banane", "Zebra"};
    // By character code all upper case letters come before the lower case ones, and the letter
    // beyond ASCII comes last.
    QTest::newRow("The C locale orders by character code")
        << "C"
        << QStringList{"", "##1", "##10", "##2", "Apfel", "Zebra", "apfel", "banane", u"Äpfel"_qs};
}

void TestPoEntryList::walksKeysInLocaleOrder()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, order);
    QLocale::setDefault(QLocale(locale));
    // Enough entries that sorting goes through the collation sort keys.
    QStringList filler;
    // The 100 zero-padded fillers, zz000 to zz099, only enlarge the list; they are removed again
    // before the order is compared.
    for (int i = 0; i < 100; ++i)
        filler << QStringLiteral("zz%1").arg(i, 3, 10, QLatin1Char('0'));
    TPoEntryList list;
    QStringList shuffled = order + filler;
    // Adding in random order shows that the walk order comes from sorting, not from the order of
    // the AddEntry calls.
    std::shuffle(shuffled.begin(), shuffled.end(), *QRandomGenerator::global());
    for (const QString &msgId : shuffled)
        Add(list, msgId);
    QStringList walked = WalkedMsgIds(list);
    // Comparing sizes before the fillers are removed shows that no entry was lost or walked twice.
    QCOMPARE(walked.size(), shuffled.size());
    walked.removeIf([&filler](const QString &msgId) { return filler.contains(msgId); });
    QCOMPARE(walked, order);
}

void TestPoEntryList::keepsEntriesOfOneKeyInAdditionOrder()
{
    TPoEntryList list;
    Add(list, "Line\nsecond", "A");
    Add(list, "Line", "B");
    Add(list, "Another");
    Add(list, "Line\nthird", "C");
    // A key sorts by its text before the line feed, and equal first lines keep their addition
    // order: "Line\nsecond" was added before "Line", so it comes first.
    QCOMPARE(WalkedMsgIds(list), (QStringList{"Another", "Line\nsecond", "Line", "Line\nthird"}));
    QCOMPARE(list.FindEntry(u"Line\nthird")->MsgStr, "C");
    QCOMPARE(list.FindEntry(u"Line")->MsgStr, "B");
    // FindEntry matches the whole msgid, so "Line\n" finds nothing although three keys begin with
    // it.
    QVERIFY(!list.FindEntry(u"Line\n"));
    // The entry added last under the last first line ends the walk.
    QVERIFY(!list.FindNext(list.FindEntry(u"Line\nthird")));

    TPoEntryList empty;
    QVERIFY(!empty.FindFirst());
}

void TestPoEntryList::sortsLateAdditionsIn()
{
    // Entries added after a walk are merged into the order, behind equal keys.
    TPoEntryList list;
    QStringList expected;
    // Even keys 0000 to 0298 go in first, and the FindFirst call below sorts them; then the odd
    // keys arrive from 0299 down to 0001.
    for (int i = 0; i < 300; i += 2) {
        Add(list, QStringLiteral("key %1").arg(i, 4, 10, QLatin1Char('0')));
        expected << QStringLiteral("key %1").arg(i, 4, 10, QLatin1Char('0'));
    }
    QCOMPARE(list.FindFirst()->MsgId, "key 0000");
    for (int i = 299; i > 0; i -= 2) {
        Add(list, QStringLiteral("key %1").arg(i, 4, 10, QLatin1Char('0')));
        expected << QStringLiteral("key %1").arg(i, 4, 10, QLatin1Char('0'));
        // A walk every 25 additions (i = 251, 201, …, 1) sorts a partly ordered list again and
        // again, with new entries added between the sorts.
        if (i % 50 == 1)
            QVERIFY(list.FindFirst());
    }
    Add(list, "key 0004\nlater");
    expected << "key 0004\nlater";
    // The first eight characters, "key " and the number, decide the order; on a tie the shorter
    // string wins, which puts "key 0004" before "key 0004\nlater".
    std::sort(expected.begin(), expected.end(), [](const QString &a, const QString &b) {
        return a.left(8) < b.left(8) || (a.left(8) == b.left(8) && a.size() < b.size());
    });
    QCOMPARE(WalkedMsgIds(list), expected);
}

void TestPoEntryList::rejectsDuplicates()
{
    TPoEntryList list;
    Add(list, "Open\nfile");
    // The two keys differ only in case, so both are kept: the duplicate check does not ignore
    // case.
    Add(list, "open\nfile");
    try {
        Add(list, "Open\nfile");
        QFAIL("a duplicate was accepted");
    } catch (const EPoError &error) {
        QCOMPARE(error.message(), "This list of translations cannot handle MsgId duplicates. "
                                  "Please remove the duplicate of \"Open\nfile\".");
    }
    // The rejected third entry leaves the count at 2.
    QCOMPARE(list.TotalEntries(), 2);
}

void TestPoEntryList::addEntryCopiesAndNumbers()
{
    TPoEntryList list;
    TPoEntry entry;
    entry.MsgId = "Save";
    entry.AutoCommentList << "#: main.c:1";
    list.AddEntry(entry);
    // AddEntry writes the number it assigns, 1 here, back into the caller's entry as well as into
    // the stored one.
    QCOMPARE(entry.IdEntry, 1);
    // Changes to the caller's entry made after the add must not reach the stored entry.
    entry.MsgStr = "changed later";
    entry.AutoCommentList.clear();
    const TPoEntry *stored = list.FindEntry(u"Save");
    QVERIFY(stored != &entry);
    QCOMPARE(stored->MsgStr, "");
    QCOMPARE(stored->AutoCommentList.ToStringList(), QStringList{"#: main.c:1"});
    QCOMPARE(stored->IdEntry, 1);
}

void TestPoEntryList::keepsCommentLines_data()
{
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("none") << QStringList() << QStringList();
    QTest::newRow("empty lines") << QStringList{"", "#", ""} << QStringList{"", "#", ""};
    // A character outside the Basic Multilingual Plane and a leading U+FEFF must come back
    // unchanged.
    QTest::newRow("beyond ASCII") << QStringList{u"# \u00fc \U0001F600"_qs, u"\uFEFF# mark"_qs}
                                  << QStringList{u"# \u00fc \U0001F600"_qs, u"\uFEFF# mark"_qs};
    QStringList many;
    // Forty lines added one at a time make the list grow step by step.
    for (int i = 0; i < 40; ++i)
        many << QStringLiteral("#: file.c:%1").arg(i);
    QTest::newRow("many lines, added one at a time") << many << many;
    // A line that holds a line feed is stored as one line for each part.
    QTest::newRow("line feed inside")
        << QStringList{"# a\n# b", "#. c"} << QStringList{"# a", "# b", "#. c"};
}

void TestPoEntryList::keepsCommentLines()
{
    QFETCH(QStringList, given);
    QFETCH(QStringList, kept);
    TPoCommentLines lines;
    for (const QString &line : given)
        lines << line;
    QCOMPARE(lines.ToStringList(), kept);
    QCOMPARE(lines.size(), kept.size());
    QCOMPARE(lines.isEmpty(), kept.isEmpty());
    QCOMPARE(lines.join(u'|'), kept.join(u'|'));
    for (qsizetype i = 0; i < kept.size(); ++i)
        QCOMPARE(lines[i], kept[i]);
    // The copy is changed after the compares, and lines must stay as it was: changing a copy does
    // not reach the original.
    TPoCommentLines copy = lines;
    QVERIFY(copy == lines);
    QVERIFY(TPoCommentLines(kept) == lines);
    copy.append(QStringLiteral("# more"));
    QCOMPARE(copy.ToStringList(), kept + QStringList{"# more"});
    QCOMPARE(lines.ToStringList(), kept);
    // An emptied list keeps its room, but nothing of its lines.
    lines.clear();
    QVERIFY(lines.isEmpty());
    QVERIFY(lines == TPoCommentLines());
    // Copying a cleared list gives an empty list.
    QVERIFY(TPoCommentLines(lines).isEmpty());
    lines << QStringLiteral("#. next");
    QCOMPARE(lines.ToStringList(), QStringList{"#. next"});
}

void TestPoEntryList::deletesEntries()
{
    TPoEntryList list;
    Add(list, "a");
    Add(list, "b\none");
    Add(list, "b\ntwo");
    Add(list, "c");
    QVERIFY(list.DeleteEntry(u"b\none"));
    QVERIFY(!list.DeleteEntry(u"b\none"));
    // "b" alone finds nothing to delete: DeleteEntry, like FindEntry, needs the whole msgid.
    QVERIFY(!list.DeleteEntry(u"b"));
    QCOMPARE(WalkedMsgIds(list), (QStringList{"a", "b\ntwo", "c"}));
    QVERIFY(list.DeleteEntry(u"b\ntwo"));
    // Once both "b\n" keys are gone, a plain "b" takes their place in the order.
    Add(list, "b");
    QCOMPARE(WalkedMsgIds(list), (QStringList{"a", "b", "c"}));
    QCOMPARE(list.TotalEntries(), 3);
}

void TestPoEntryList::findsEntriesAfterManyDeletions()
{
    // Deleting from the middle of runs of colliding slots must not hide the entries behind.
    TPoEntryList list;
    QStringList kept;
    // Of 3000 keys every third one is deleted (0, 3, 6, …), which leaves 2000 keys; each of them
    // must still be found.
    for (int i = 0; i < 3000; ++i)
        Add(list, QString::number(i));
    for (int i = 0; i < 3000; ++i) {
        if (i % 3 == 0)
            QVERIFY(list.DeleteEntry(QString::number(i)));
        else
            kept << QString::number(i);
    }
    for (const QString &msgId : kept)
        QVERIFY2(list.FindEntry(msgId), qPrintable(msgId));
    // "3" is one of the deleted keys.
    QVERIFY(!list.FindEntry(u"3"));
    QCOMPARE(list.TotalEntries(), kept.size());
}

void TestPoEntryList::findNextOfForeignEntry()
{
    TPoEntryList list;
    Add(list, "a");
    Add(list, "b");
    TPoEntry foreign;
    foreign.MsgId = "x";
    // An entry from outside the list whose key is not stored gives null.
    QVERIFY(!list.FindNext(&foreign));
    // With a stored key but another object, FindNext throws instead, so it checks the object
    // itself and not only its key.
    foreign.MsgId = "a";
    try {
        list.FindNext(&foreign);
        QFAIL("a foreign entry with a stored key was accepted");
    } catch (const EPoError &error) {
        QCOMPARE(error.message(), "Error: Specified TPoEntry was not found in list.");
    }
}

void TestPoEntryList::countsEntriesWithoutHeader()
{
    TPoEntryList list;
    Add(list, "", "Language: de\n");
    // The header entry, whose msgid is empty, is not counted.
    QCOMPARE(list.TotalEntries(), 0);
    Add(list, "k");
    // A "##1" key counts like any other key.
    Add(list, "##1");
    QCOMPARE(list.TotalEntries(), 2);
    list.Clear();
    // Clear removes the entries, but header fields read before it stay available to GetHeader.
    QCOMPARE(list.TotalEntries(), 0);
    QCOMPARE(list.GetHeader(hiLanguage), "de");
}

void TestPoEntryList::readsHeaderFields()
{
    TPoEntryList list;
    Add(list, "",
        "content-type:   text/plain; charset=UTF-8  \nReport-Msgid-Bugs-To: x\nLanguage:de");
    QCOMPARE(list.GetHeader(hiContentType), "text/plain; charset=UTF-8");
    QCOMPARE(list.GetHeader(hiLanguage), "de");
    // A field that is absent reads as an empty string.
    QCOMPARE(list.GetHeader(hiProjectId), "");
    QVERIFY(!list.IsHeaderChanged());
    // Setting a field to the value it already has does not count as a change.
    list.SetHeader(hiLanguage, "de");
    QVERIFY(!list.IsHeaderChanged());
    list.SetHeader(hiLanguage, "fr");
    QVERIFY(list.IsHeaderChanged());
}

void TestPoEntryList::updatesHeaderKeepingOtherLines()
{
    TPoEntryList list;
    Add(list, "",
        "Project-Id-Version: Demo 1\nReport-Msgid-Bugs-To: bugs@example.org\n"
        "Language: de\nX-Poedit-Basepath: ..\n");
    list.SetHeader(hiLanguage, "de_AT");
    // A null value removes the field's line.
    list.SetHeader(hiProjectId, QString());
    // A field that is not yet in the header gets a line after the existing ones.
    list.SetHeader(hiXGenerator, "Quindle");
    TPoEntry *header = list.FindEntry(u"");
    // UpdateHeader writes the changed fields into the entry's translation, keeps the text and
    // order of the lines it does not touch, and clears the changed state.
    list.UpdateHeader(*header);
    QCOMPARE(header->MsgStr, "Report-Msgid-Bugs-To: bugs@example.org\nLanguage: de_AT\n"
                             "X-Poedit-Basepath: ..\nX-Generator: Quindle\n");
    QVERIFY(!list.IsHeaderChanged());
}

VANTEREL_TEST_MAIN(TestPoEntryList)
#include "TestPoEntryList.moc"
