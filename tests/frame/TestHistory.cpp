/*
 * Checks the history list helpers. AddToHistory keeps a most-recent-first list limited in length,
 * and LoadHistory and SaveHistory move such a list to and from numbered keys of an ini section,
 * optionally storing double quotes as "#".
 */
#include "History.h"
#include "IniFile.h"
#include "TestMain.h"

class TestHistory : public QObject
{
    Q_OBJECT

private slots:
    void addToHistory_data();
    void addToHistory();
    void loadHistory();
    void saveHistory();
    void quoteConversion();
};

void TestHistory::addToHistory_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("result");
    const QStringList eight{"a", "b", "c", "d", "e", "f", "g", "h"};
    // Entry 3 is "d"; it moves to the top, and the others keep their order.
    QTest::newRow("entry 3 moves to the top, the others keep their order")
        << eight << "d" << QStringList{"d", "a", "b", "c", "e", "f", "g", "h"};
    // Entries are compared without regard to letter case, and the new spelling replaces the old
    // one.
    QTest::newRow("an entry in other letter case takes the new spelling")
        << QStringList{"/x/a.po", "/po/de.po"} << "/Po/DE.po" << QStringList{"/Po/DE.po", "/x/a.po"};
    // With eight entries and a limit of 8, "h" is dropped.
    QTest::newRow("a new text on a full list drops the oldest")
        << eight << "new" << QStringList{"new", "a", "b", "c", "d", "e", "f", "g"};
    QTest::newRow("a new text on a short list is inserted")
        << QStringList{"a"} << "b" << QStringList{"b", "a"};
    QTest::newRow("the empty text changes nothing") << QStringList{"a"} << "" << QStringList{"a"};
    QTest::newRow("the top entry again changes its spelling only")
        << QStringList{"de", "fr"} << "DE" << QStringList{"DE", "fr"};
}

void TestHistory::addToHistory()
{
    QFETCH(QStringList, list);
    QFETCH(QString, text);
    QFETCH(QStringList, result);
    AddToHistory(list, text, 8);
    QCOMPARE(list, result);
}

// A missing section leaves the list as it was. An existing section replaces it with the values of
// the keys numbered 0 to the limit minus one, skipping missing and empty keys, so History9 is
// never read.
void TestHistory::loadHistory()
{
    TMemIniFile ini;
    ini.SetText("[PoFiles]\nHistory0=/a.po\nHistory2=/c.po\nHistory3=\nHistory9=/late.po\n"
                "[Other]\nHistory0=x\n");
    QStringList list{"kept"};
    LoadHistory(ini, "Missing", "", false, 8, list);
    QCOMPARE(list, QStringList{"kept"});
    // The section name is matched without regard to letter case.
    LoadHistory(ini, "pofiles", "", false, 8, list);
    QCOMPARE(list, (QStringList{"/a.po", "/c.po"}));
    LoadHistory(ini, "PoFiles", "", false, 1, list);
    QCOMPARE(list, QStringList{"/a.po"});
    // The section exists but has no "Nothing" keys, so the list ends up empty.
    LoadHistory(ini, "PoFiles", "Nothing", false, 8, list);
    QVERIFY(list.isEmpty());
}

// With true as the last argument the old keys are removed first, so old3 and old4 are gone.
void TestHistory::saveHistory()
{
    TMemIniFile ini;
    ini.SetText("[H]\nHistory0=old0\nHistory1=old1\nHistory2=old2\nHistory3=old3\nHistory4=old4\n");
    SaveHistory(ini, "H", "", false, 8, {"n0", "n1", "n2"}, true);
    QCOMPARE(ini.ReadSectionValues("H"), (QStringList{"History0=n0", "History1=n1", "History2=n2"}));

    // With false the History keys stay, and the limit of 2 writes only "a" and "b" under the
    // prefix "Item".
    SaveHistory(ini, "H", "Item", false, 2, {"a", "b", "c"}, false);
    QCOMPARE(ini.ReadSection("H"),
             (QStringList{"History0", "History1", "History2", "Item0", "Item1"}));
}

// With the flag set, each double quote is stored as "#" and each "#" is read back as a double
// quote, even one written without the conversion; without the flag, values are read as stored.
void TestHistory::quoteConversion()
{
    TMemIniFile ini;
    SaveHistory(ini, "H", "", true, 8, {"say \"hi\""}, true);
    QCOMPARE(ini.ReadString("H", "History0", ""), "say #hi#");
    ini.WriteString("H", "History1", "a#b");
    QStringList list;
    LoadHistory(ini, "H", "", true, 8, list);
    QCOMPARE(list, (QStringList{"say \"hi\"", "a\"b"}));
    LoadHistory(ini, "H", "", false, 8, list);
    QCOMPARE(list, (QStringList{"say #hi#", "a#b"}));
}

VANTEREL_TEST_MAIN(TestHistory)
#include "TestHistory.moc"
