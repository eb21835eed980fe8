#pragma once

#include <QFlags>
#include <QLayout>
#include <QList>
#include <QPoint>
#include <QRect>

/// The edges of its parent that a control keeps its distance to when the parent is resized.
enum TAnchorKind { akLeft = 0x1, akTop = 0x2, akRight = 0x4, akBottom = 0x8 };
Q_DECLARE_FLAGS(TAnchors, TAnchorKind)
Q_DECLARE_OPERATORS_FOR_FLAGS(TAnchors)

/// Places controls at their designed positions inside a parent of a designed size, which is
/// also the parent's smallest size. When the parent is larger, a control anchored left and
/// right grows with it, one anchored right only moves with the right edge, and one anchored on
/// neither side keeps its place in the middle; likewise for top and bottom. A control designed
/// without a size takes its size hint, and a label that does not wrap grows to fit its
/// (translated) text.
class TAnchorLayout : public QLayout
{
public:
    TAnchorLayout(QSize designSize, QWidget *parent);
    ~TAnchorLayout() override;

    /// Adds a control at its designed rectangle.
    void addWidget(QWidget *widget, QRect designRect, TAnchors anchors = akLeft | akTop);
    /// Adds a control at its designed top-left corner, in the size of its size hint.
    void addWidget(QWidget *widget, QPoint designPos, TAnchors anchors = akLeft | akTop);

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
        QRect DesignRect; ///< invalid for a control designed without a size
        TAnchors Anchors;
    };

    QSize FDesignSize;
    QList<TAnchoredItem> FItems;
};
