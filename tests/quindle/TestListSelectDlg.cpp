/*
 * Drives the pop-up choice list TListSelectDialog through its public calls and real input: the
 * size it takes from row text, minimum width and height limit, sorting that keeps each row's tag,
 * keyboard and mouse choice, closing on an outside click, placement inside the screen's work area
 * and beside a control, and the choice lists TQtDialogs shows through it. Rows reach the dialog
 * through AddItem or Assign. ShowList or ShowListBeside then shows it, and a choice reports a
 * row's tag through the callback given to SetOnSelect and closes the list.
 */
#include "ListSelectDlg.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QVBoxLayout>
#include <TestMain.h>

using namespace Qt::StringLiterals;

namespace
{

// The texts in display order, which after sorting differs from the order they were added in.
QStringList Rows(const TListSelectDialog &dialog)
{
    QStringList rows;
    for (int i = 0; i < dialog.lbSelect()->count(); ++i)
        rows << dialog.lbSelect()->item(i)->text();
    return rows;
}

void DoubleClickRow(TListSelectDialog &dialog, const QString &text)
{
    QListWidget *list = dialog.lbSelect();
    const QList<QListWidgetItem *> items = list->findItems(text, Qt::MatchExactly);
    // QVERIFY returns only from this helper, so a failed lookup still lets the calling test go on
    // to its own checks.
    QVERIFY(items.size() == 1);
    // As a user double-clicks: a click, then the double-click.
    const QPoint center = list->visualItemRect(items.front()).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, center);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, center);
}

} // namespace

class TestListSelectDialog : public QObject
{
    Q_OBJECT

private slots:
    void size_data();
    void size();
    void emptyListIsNotShown();
    void rowsAreSortedAndKeepTheirTags();
    void arrowKeysMoveReturnChooses();
    void clickOutsideClosesWithoutChoice();
    void placedInsideTheWorkArea();
    void besideAControlWithoutCoveringIt_data();
    void besideAControlWithoutCoveringIt();
    void anchorsOfAControl();
    void choiceListsOfTheProgramAreOfferedHere();
};

void TestListSelectDialog::size_data()
{
    // Widths are given over the widest row text w: the minimum width is w + minOverText
    // (none when 0), the list comes out w + widthOverText wide.
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("minOverText");
    QTest::addColumn<int>("heightLimit");
    QTest::addColumn<int>("widthOverText");
    QTest::addColumn<int>("height");

    const QStringList three{u"Hase"_s, u"Haus"_s, u"Hause"_s};
    // Three rows at 17 pixels plus 6 give 57; with the minimum set to w + 12 the list keeps that
    // minimum.
    QTest::newRow("narrow rows take the minimum width, 17 pixels a row plus 6")
        << three << 12 << 0 << 12 << 57;
    // Moving the minimum one pixel closer to the text, to w + 11, is enough for the list to be w +
    // 22 wide instead.
    QTest::newRow("a row not 11 pixels narrower than the minimum widens the list to w + 22")
        << three << 11 << 0 << 22 << 57;
    // Four rows would need 4 × 17 + 6 = 74 pixels, so the limit of 40 wins.
    QTest::newRow("a height limit below the rows' height is the height")
        << QStringList{u"a1"_s, u"b2"_s, u"c3"_s, u"d4"_s} << 0 << 40 << 22 << 40;
    // Two rows need 2 × 17 + 6 = 40 pixels, below the limit of 200.
    QTest::newRow("a height limit above the rows' height does not count")
        << QStringList{u"a1"_s, u"b2"_s} << 0 << 200 << 22 << 40;
}

void TestListSelectDialog::size()
{
    QFETCH(QStringList, rows);
    QFETCH(int, minOverText);
    QFETCH(int, heightLimit);
    QFETCH(int, widthOverText);
    QFETCH(int, height);

    TListSelectDialog dialog;
    // The rows are measured with the list's own font, the one the dialog uses to size itself.
    const QFontMetrics metrics(dialog.lbSelect()->font());
    int w = 0;
    for (const QString &row : rows)
        w = std::max(w, metrics.horizontalAdvance(row));
    dialog.SetWidth(minOverText == 0 ? 0 : w + minOverText);
    for (qsizetype i = 0; i < rows.size(); ++i)
        dialog.AddItem(rows[i], int(i));
    dialog.ShowList(QPoint(10, 10), heightLimit);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.size(), QSize(w + widthOverText, height));
}

void TestListSelectDialog::emptyListIsNotShown()
{
    TListSelectDialog dialog;
    dialog.AddItem(u"Haus"_s, 0);
    // Clear drops the row added before, and ShowList leaves a list with no rows hidden.
    dialog.Clear();
    dialog.ShowList(QPoint(10, 10), 0);
    QVERIFY(!dialog.isVisible());
}

void TestListSelectDialog::rowsAreSortedAndKeepTheirTags()
{
    TListSelectDialog dialog;
    dialog.SetSorted(true);
    QList<int> chosen;
    dialog.SetOnSelect([&chosen](int AIndex) { chosen << AIndex; });
    const QStringList engineOrder{u"Hause"_s, u"Hase"_s, u"Haus"_s};
    for (qsizetype i = 0; i < engineOrder.size(); ++i)
        dialog.AddItem(engineOrder[i], int(i));
    QCOMPARE(Rows(dialog), (QStringList{u"Hase"_s, u"Haus"_s, u"Hause"_s}));

    dialog.ShowList(QPoint(10, 10), 0);
    DoubleClickRow(dialog, u"Haus"_s);
    // Haus was added third, with tag 2, and shows in row 1; the callback receives the tag, not the
    // row.
    QCOMPARE(chosen, QList<int>{2});
    QVERIFY(!dialog.isVisible());
    // A closed list keeps its rows until the next Clear.
    QCOMPARE(dialog.lbSelect()->count(), 3);

    // The index counts the rows as shown.
    dialog.Assign({u"b"_s, u"c"_s, u"a"_s}, 1);
    QCOMPARE(Rows(dialog), (QStringList{u"a"_s, u"b"_s, u"c"_s}));
    QCOMPARE(dialog.lbSelect()->currentItem()->text(), u"b"_s);
    // A tag leads to its row wherever the sorting put it.
    dialog.SelectTag(0);
    QCOMPARE(dialog.lbSelect()->currentItem()->text(), u"b"_s);
    dialog.SelectTag(2);
    // "a", third in the list given to Assign, carries tag 2, and Assign tags each text with its
    // place in that list.
    QCOMPARE(dialog.lbSelect()->currentItem()->text(), u"a"_s);
}

void TestListSelectDialog::arrowKeysMoveReturnChooses()
{
    TListSelectDialog dialog;
    QList<int> chosen;
    dialog.SetOnSelect([&chosen](int AIndex) { chosen << AIndex; });
    dialog.Assign({u"eins"_s, u"zwei"_s, u"drei"_s}, 0);

    dialog.ShowList(QPoint(10, 10), 0);
    QTest::keyClick(dialog.lbSelect(), Qt::Key_Down);
    // Escape closes the list without a choice, even after the selection moved.
    QTest::keyClick(dialog.lbSelect(), Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QVERIFY(chosen.isEmpty());

    dialog.ShowList(QPoint(10, 10), 0);
    QTest::keyClick(dialog.lbSelect(), Qt::Key_Down);
    QTest::keyClick(dialog.lbSelect(), Qt::Key_Down);
    QVERIFY(dialog.isVisible());
    QVERIFY(chosen.isEmpty());
    // Assign selected row 0, and two Down presses reach "drei" in row 2; arrow keys only move, and
    // Return makes the choice.
    QTest::keyClick(dialog.lbSelect(), Qt::Key_Return);
    QCOMPARE(chosen, QList<int>{2});
    QVERIFY(!dialog.isVisible());
}

void TestListSelectDialog::clickOutsideClosesWithoutChoice()
{
    QWidget window;
    auto *field = new QLineEdit(&window);
    window.resize(300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    TListSelectDialog dialog;
    int choices = 0;
    dialog.SetOnSelect([&choices](int) { ++choices; });
    dialog.AddItem(u"Haus"_s, 0);
    // The anchor is 2 pixels below the field's bottom-left corner, so the click at (250, 150)
    // lands outside the list.
    dialog.ShowList(BottomLeftOnScreen(field, QPoint(0, 2)), 0);
    QVERIFY(dialog.isVisible());
    // Through the window system, as a real click arrives.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(250, 150));
    // The close may happen only after further events, so this waits for it rather than checking
    // once.
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(choices, 0);
}

void TestListSelectDialog::placedInsideTheWorkArea()
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    TListSelectDialog dialog;
    dialog.SetWidth(100);
    dialog.Assign({u"eins"_s, u"zwei"_s, u"drei"_s}, -1);

    dialog.ShowList(QPoint(area.left() + 40, area.top() + 50), 0);
    // With room enough, the top-left corner lands exactly on the requested point.
    QCOMPARE(dialog.pos(), QPoint(area.left() + 40, area.top() + 50));
    dialog.close();

    // Below a field at the bottom of the screen the list moves up into the work area.
    dialog.ShowList(QPoint(area.left() + 40, area.bottom() - 10), 0);
    // The requested point lies 10 pixels above the area's bottom, too low for the 57-pixel list,
    // so the list is moved up until it ends inside the work area.
    QCOMPARE(dialog.pos(), QPoint(area.left() + 40, area.bottom() + 1 - 57 - 30));
}

void TestListSelectDialog::besideAControlWithoutCoveringIt_data()
{
    QTest::addColumn<int>("fieldTop"); // pixels below the top of the work area
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("below");
    QTest::addColumn<int>("height");
    QTest::newRow("room below: below the field") << 100 << 3 << true << 57;
    // The field's top is 40 pixels above the area's bottom, so only 16 pixels stay free under the
    // 24-pixel field, too few for 57 plus the gap of 2.
    QTest::newRow("no room below: above the field") << -40 << 3 << false << 57;
    // 200 rows at 17 pixels are taller than either side; with the field 60 pixels from the top,
    // the larger space lies below.
    QTest::newRow("room on neither side: the roomier side, the list cut to it")
        << 60 << 200 << true << -1;
}

void TestListSelectDialog::besideAControlWithoutCoveringIt()
{
    QFETCH(int, fieldTop);
    QFETCH(int, rows);
    QFETCH(bool, below);
    QFETCH(int, height);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window(nullptr, Qt::FramelessWindowHint);
    auto *field = new QLineEdit(&window);
    field->setGeometry(0, 0, 200, 24);
    window.resize(200, 24);
    // A negative fieldTop counts up from the work area's bottom edge; a positive one counts down
    // from its top.
    window.move(area.left() + 40,
                fieldTop < 0 ? area.bottom() + 1 + fieldTop : area.top() + fieldTop);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    TListSelectDialog dialog;
    QStringList texts;
    for (int i = 0; i < rows; ++i)
        texts << u"Zeile %1"_s.arg(i);
    dialog.Assign(texts, -1);
    dialog.ShowListBeside(field, 2);
    const QRect fieldRect(field->mapToGlobal(QPoint(0, 0)), field->size());
    const QRect list = dialog.frameGeometry();
    // The whole frame counts: it must keep clear of the field and stay fully inside the work area.
    QVERIFY(!list.intersects(fieldRect));
    QVERIFY(area.contains(list));
    if (below)
        QCOMPARE(list.top(), fieldRect.bottom() + 1 + 2);
    else
        QCOMPARE(list.bottom() + 1, fieldRect.top() - 2);
    // A height of -1 marks the cut list, which reaches from its top down to the work area's bottom
    // edge.
    QCOMPARE(list.height(), height < 0 ? area.bottom() + 1 - list.top() : height);
}

void TestListSelectDialog::anchorsOfAControl()
{
    QWidget window;
    window.move(100, 80);
    auto *layout = new QVBoxLayout(&window);
    auto *field = new QLineEdit(&window);
    layout->addWidget(field);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QPoint corner = field->mapToGlobal(QPoint(0, 0));
    QCOMPARE(TopLeftOnScreen(field), corner);
    // The offset is added below the field's bottom edge: the corner plus the field's height and
    // then 2 pixels more.
    QCOMPARE(BottomLeftOnScreen(field, QPoint(0, 2)), corner + QPoint(0, field->height() + 2));
    // A window has no parent: its own position counts.
    QCOMPARE(TopLeftOnScreen(&window, QPoint(1, 1)), window.pos() + QPoint(1, 1));
}

// The program's dialogs show a window's choice list in the installed pop-up: sorted, at least
// as wide as its control, beside it, with the first choice selected; the choice reports its
// place in the list the window gave.
void TestListSelectDialog::choiceListsOfTheProgramAreOfferedHere()
{
    QWidget window;
    window.move(100, 80);
    auto *layout = new QVBoxLayout(&window);
    auto *field = new QLineEdit(&window);
    field->setMinimumWidth(250);
    layout->addWidget(field);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    TListSelectDialog dialog;
    // The dialog is a local, so it is uninstalled at the end before it is destroyed.
    SetChoicePopup(&dialog);
    TQtDialogs dialogs;
    int chosen = -1;
    dialogs.ShowChoiceList(field, {u"Hause"_s, u"Hase"_s, u"Haus"_s}, 0,
                           [&](int row) { chosen = row; });
    QVERIFY(dialog.isVisible());
    QCOMPARE(Rows(dialog), (QStringList{u"Hase"_s, u"Haus"_s, u"Hause"_s}));
    // Index 0 names "Hause", first in the order the window gave, which is selected although
    // sorting puts it last.
    QCOMPARE(dialog.lbSelect()->currentItem()->text(), u"Hause"_s);
    // The dialog's width is checked against the field's width, so a field with a minimum of 250
    // pixels brings the list to that width.
    QCOMPARE(dialog.width(), field->width());
    QCOMPARE(dialog.pos(), BottomLeftOnScreen(field, QPoint(0, 2)));
    DoubleClickRow(dialog, u"Haus"_s);
    // Haus is third in the order given, so the callback gets 2, not its sorted row 1.
    QCOMPARE(chosen, 2);
    QVERIFY(!dialog.isVisible());

    // Withdrawn, an open list closes and a late choice reaches nobody.
    dialogs.ShowChoiceList(field, {u"Hase"_s}, 0, [&](int row) { chosen = row + 10; });
    dialogs.CloseChoiceList();
    QVERIFY(!dialog.isVisible());
    // The withdrawn list never calls the second callback, which would have set 10.
    QCOMPARE(chosen, 2);
    SetChoicePopup(nullptr);
}

VANTEREL_GUI_TEST_MAIN(TestListSelectDialog)
#include "TestListSelectDlg.moc"
