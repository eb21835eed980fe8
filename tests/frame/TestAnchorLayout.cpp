/*
 * Checks that TAnchorLayout places each control from its designed rectangle in a 200 x 100 parent
 * according to its anchors, and sizes controls from their contents.
 */
#include "AnchorLayout.h"
#include "TestMain.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

/// The layout of the main windows: controls at designed places in a parent of 200 x 100 that is
/// then resized to 300 x 160.
class TestAnchorLayout : public QObject
{
    Q_OBJECT

private slots:
    // The parent grows by 100 in width and 60 in height. Anchoring right moves x from 10 to 110,
    // anchoring left and right widens 50 to 150, anchoring top and bottom heightens 20 to 80. An
    // axis with neither anchor moves by half the growth: x 10 + 50 = 60 and y 10 + 30 = 40.
    void anchors_data()
    {
        QTest::addColumn<TAnchors>("anchors");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("left and top: stays where designed")
            << (akLeft | akTop) << QRect(10, 10, 50, 20);
        QTest::newRow("left and right: grows with the width")
            << (akLeft | akTop | akRight) << QRect(10, 10, 150, 20);
        QTest::newRow("right only: moves with the right edge")
            << (akTop | akRight) << QRect(110, 10, 50, 20);
        QTest::newRow("top and bottom: grows with the height")
            << (akLeft | akTop | akBottom) << QRect(10, 10, 50, 80);
        QTest::newRow("right and bottom: moves with the corner")
            << (akRight | akBottom) << QRect(110, 70, 50, 20);
        QTest::newRow("neither left nor right: keeps its place in the middle")
            << TAnchors(akTop) << QRect(60, 10, 50, 20);
        QTest::newRow("no anchor: keeps its place in the middle both ways")
            << TAnchors() << QRect(60, 40, 50, 20);
    }
    void anchors()
    {
        QFETCH(TAnchors, anchors);
        QWidget parent;
        // The layout is created with the parent as owner and is given the designed size the
        // anchors are measured from.
        auto *layout = new TAnchorLayout(QSize(200, 100), &parent);
        auto *control = new QWidget;
        layout->addWidget(control, QRect(10, 10, 50, 20), anchors);
        // Showing the parent before resizing lets the layout place the control for the designed
        // size first, so the resize applies the anchors.
        parent.show();
        parent.resize(300, 160);
        QTEST(control->geometry(), "expected");
    }

    void sizesFromContents()
    {
        QWidget parent;
        auto *layout = new TAnchorLayout(QSize(200, 100), &parent);
        auto *button = new QPushButton(QStringLiteral("A button designed without a size"));
        // A control added at a point only gets its size hint.
        layout->addWidget(button, QPoint(5, 60));
        auto *label = new QLabel(QStringLiteral("A translation longer than the designed label"));
        // A label whose text needs more than its designed size grows to its size hint, but the
        // word-wrapped one keeps the designed rectangle.
        layout->addWidget(label, QRect(5, 5, 20, 5));
        auto *wrapped = new QLabel(QStringLiteral("A label that wraps its long text"));
        wrapped->setWordWrap(true);
        layout->addWidget(wrapped, QRect(5, 30, 20, 5));
        parent.show();

        QCOMPARE(button->geometry(), QRect(QPoint(5, 60), button->sizeHint()));
        QCOMPARE(label->geometry(), QRect(QPoint(5, 5), label->sizeHint()));
        QCOMPARE(wrapped->geometry(), QRect(5, 30, 20, 5));
        // The designed size is the smallest.
        QCOMPARE(parent.minimumSize(), QSize(200, 100));
    }
};

VANTEREL_GUI_TEST_MAIN(TestAnchorLayout)
#include "TestAnchorLayout.moc"
