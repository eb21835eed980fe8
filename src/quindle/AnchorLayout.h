#pragma once

#include <QFlags>
#include <QLayout>
#include <QList>
#include <QRect>

enum TAnchorKind { akLeft = 0x1, akTop = 0x2, akRight = 0x4, akBottom = 0x8 };
Q_DECLARE_FLAGS(TAnchors, TAnchorKind)
Q_DECLARE_OPERATORS_FOR_FLAGS(TAnchors)

/// Places widgets at their design positions in a window designed for a given client size and
/// keeps them anchored when it is resized: a widget anchored left and right stretches with
/// the width, one anchored right only keeps its distance to the right edge (likewise for top
/// and bottom). A widget designed without a size takes its own size hint.
class TAnchorLayout : public QLayout
{
public:
    TAnchorLayout(QWidget *parent, QSize designSize);
    ~TAnchorLayout() override;

    void addWidget(QWidget *widget, QRect designRect, TAnchors anchors);
    void addWidget(QWidget *widget, QPoint designPos, TAnchors anchors);

    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

private:
    struct TAnchoredItem {
        QLayoutItem *Item;
        QRect DesignRect;
        TAnchors Anchors;
    };

    QSize FDesignSize;
    QList<TAnchoredItem> FItems;
};
