/*
 * Checks the window placement helpers against fixed monitor layouts. FitToWorkArea moves a
 * window's corner so the window lies inside the work area of the monitor holding that corner,
 * keeping 20 pixels from the left, top and right edges and 30 from the bottom. FormPlacement turns
 * a requested position into a corner by centring, fitting or using the window's own coordinates,
 * and PlaceFormAt is checked on the real desktop. Each test slot takes its rows from the matching
 * _data slot.
 */
#include "Dialogs.h"
#include "TestMain.h"
#include "WindowPlacement.h"

#include <QWidget>

namespace {

// One 1920 x 1080 monitor with a 40 pixel task bar at the bottom.
const TMonitors SingleMonitor{{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)}};
// The primary monitor and a 1280 x 1024 monitor left of it with its task bar on the left.
const TMonitors LeftMonitor{{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)},
                            {QRect(-1280, 0, 1280, 1024), QRect(-1230, 0, 1230, 1024)}};

} // namespace

class TestWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void fitToWorkArea_data()
    {
        QTest::addColumn<TMonitors>("monitors");
        QTest::addColumn<QPoint>("corner");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("expected");
        // 1700 + 300 passes 1920, so x becomes 1920 - 300 - 20 = 1600; 900 + 200 passes 1040, so y
        // becomes 1040 - 200 - 30 = 810.
        QTest::newRow("a window beyond the right and bottom edges keeps 20 and 30 pixels off")
            << SingleMonitor << QPoint(1700, 900) << QSize(300, 200) << QPoint(1600, 810);
        QTest::newRow("a window ending exactly at the right and bottom edges stays")
            << SingleMonitor << QPoint(1620, 840) << QSize(300, 200) << QPoint(1620, 840);
        QTest::newRow("one pixel beyond the edges moves it")
            << SingleMonitor << QPoint(1621, 841) << QSize(300, 200) << QPoint(1600, 810);
        QTest::newRow("a window wider than the work area ends up 20 pixels from the left")
            << SingleMonitor << QPoint(100, 100) << QSize(2000, 200) << QPoint(20, 100);
        QTest::newRow("a window taller than the work area ends up 20 pixels from the top")
            << SingleMonitor << QPoint(100, 100) << QSize(200, 1100) << QPoint(100, 20);
        QTest::newRow("a point above and left of the only monitor is moved onto it")
            << SingleMonitor << QPoint(-50, -10) << QSize(300, 200) << QPoint(20, 20);
        QTest::newRow("a window on the monitor left of the primary one stays there")
            << LeftMonitor << QPoint(-900, 300) << QSize(300, 200) << QPoint(-900, 300);
        // That work area spans x from -1230 to 0, so x rises to -1230 + 20 = -1210, and y falls to
        // 1024 - 200 - 30 = 794.
        QTest::newRow("the left monitor's work area ends at its task bar")
            << LeftMonitor << QPoint(-1260, 900) << QSize(300, 200) << QPoint(-1210, 794);
        // (-100, 100) lies on the left monitor, whose right edge is 0, so x becomes 0 - 300 - 20 =
        // -320.
        QTest::newRow("the monitor is chosen by the corner, before any correction")
            << LeftMonitor << QPoint(-100, 100) << QSize(300, 200) << QPoint(-320, 100);
        QTest::newRow("without monitors nothing moves")
            << TMonitors() << QPoint(5000, 5000) << QSize(300, 200) << QPoint(5000, 5000);
    }
    void fitToWorkArea()
    {
        QFETCH(TMonitors, monitors);
        QFETCH(QPoint, corner);
        QFETCH(QSize, size);
        QFETCH(QPoint, expected);
        // FitToWorkArea takes x and y by reference; the second comparison checks that it writes
        // the fitted corner into them as well as returning it.
        int x = corner.x();
        int y = corner.y();
        QCOMPARE(FitToWorkArea(x, y, size.width(), size.height(), monitors), expected);
        QCOMPARE(QPoint(x, y), expected);
    }

    void formPlacement_data()
    {
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QPoint>("expected");
        // ((1920 - 300) / 2, (1040 - 200) / 2) gives (810, 420).
        QTest::newRow("CenterPos centres the window on the primary monitor's work area")
            << CenterPos << QPoint(810, 420);
        QTest::newRow("any two negative coordinates centre it") << QPoint(-5, -700) << QPoint(810, 420);
        QTest::newRow("a point is fitted to the work area") << QPoint(1800, 1000) << QPoint(1600, 810);
        QTest::newRow("a negative X is replaced by the window's own left")
            << QPoint(-1, 200) << QPoint(50, 200);
        QTest::newRow("a negative Y is replaced by the window's own top")
            << QPoint(200, -1) << QPoint(200, 60);
    }
    void formPlacement()
    {
        QFETCH(QPoint, position);
        QFETCH(QPoint, expected);
        QCOMPARE(FormPlacement(position, QSize(300, 200), QPoint(50, 60), SingleMonitor), expected);
    }

    void placeFormAtMovesTheWindowBeforeItIsShown()
    {
        const QRect area = DesktopMonitors().value(0).WorkArea;
        QVERIFY(!area.isEmpty());
        QWidget form;
        form.resize(300, 200);
        PlaceFormAt(&form, QPoint(area.right(), area.bottom()));
        // The window is pulled back from the bottom-right pixel by its size plus the margins: 300
        // + 20 = 320 and 200 + 30 = 230.
        QCOMPARE(form.pos(), QPoint(area.x() + area.width() - 320, area.y() + area.height() - 230));
    }
};

VANTEREL_GUI_TEST_MAIN(TestWindowPlacement)
#include "TestWindowPlacement.moc"
