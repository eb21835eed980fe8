/*
 * Checks the combo box history helpers. A box holds the eight newest texts with the newest on top
 * and selected, and is in drop-down style with two or more items but not with zero or one. Loading
 * and saving use numbered ini keys, as the plain history list does.
 */
#include "HistoryCombo.h"
#include "IniFile.h"
#include "TestMain.h"

#include <QComboBox>

class TestHistoryCombo : public QObject
{
    Q_OBJECT

private slots:
    void styleFollowsTheCount();
    void loadAndSave();
};

void TestHistoryCombo::styleFollowsTheCount()
{
    QComboBox box;
    InitHistoryCombo(&box);
    QCOMPARE(box.maxVisibleItems(), 8);
    QVERIFY(!IsDropDownStyle(&box));
    AddToComboHistory(&box, "/po/de.po");
    QVERIFY(!IsDropDownStyle(&box));
    QCOMPARE(box.currentText(), "/po/de.po");
    AddToComboHistory(&box, "/po/fr.po");
    QVERIFY(IsDropDownStyle(&box));
    QCOMPARE(box.currentText(), "/po/fr.po");
    // A text differing only in letter case replaces the old entry and moves it to the top, so the
    // count stays 2.
    AddToComboHistory(&box, "/PO/DE.po");
    QCOMPARE(box.count(), 2);
    QCOMPARE(box.itemText(0), "/PO/DE.po");
    QCOMPARE(box.currentText(), "/PO/DE.po");
    // Ten more texts leave only the eight newest, "9" down to "2".
    for (int i = 0; i < 10; ++i)
        AddToComboHistory(&box, QString::number(i));
    QCOMPARE(box.count(), 8);
    QCOMPARE(box.itemText(7), "2");
}

void TestHistoryCombo::loadAndSave()
{
    TMemIniFile ini;
    // History1 is missing and History8 lies beyond the eight items the box shows, so only two
    // texts are loaded.
    ini.SetText("[Dicts]\nHistory0=de_DE\nHistory2=en_US\nHistory8=beyond the drop-down count\n");
    QComboBox box;
    InitHistoryCombo(&box);
    // A missing section adds nothing, and the box stays in its non-drop-down style.
    LoadHistoryToCombo(ini, "Missing", &box, false, 0);
    QCOMPARE(box.count(), 0);
    QVERIFY(!IsDropDownStyle(&box));
    LoadHistoryToCombo(ini, "Dicts", &box, false, 0);
    QCOMPARE(box.count(), 2);
    QCOMPARE(box.currentText(), "de_DE");
    QVERIFY(IsDropDownStyle(&box));

    AddToComboHistory(&box, "fr_FR");
    // Entries are saved from top to bottom as History0, History1 and so on.
    SaveComboHistory(ini, "Dicts", &box, false, 0);
    QCOMPARE(ini.ReadSectionValues("Dicts"),
             (QStringList{"History0=fr_FR", "History1=de_DE", "History2=en_US"}));
    SaveHistoryFromCombo(ini, "Dicts", false, false, 1, &box);
    QCOMPARE(ini.ReadSection("Dicts").size(), 3);
}

VANTEREL_GUI_TEST_MAIN(TestHistoryCombo)
#include "TestHistoryCombo.moc"
