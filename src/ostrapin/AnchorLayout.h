#pragma once

#include <QLayout>
#include <QList>
#include <QRect>

/// The edges of its parent that a control keeps its distance to when the parent is resized.
enum TAnchor { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };

/// Places controls at their designed positions inside a parent of a designed size. When the
/// parent is larger, a control anchored left and right grows with it, one anchored right only
/// moves with the right edge, and likewise for top and bottom. A label may grow to fit its
/// (translated) text.
class TAnchorLayout : public QLayout
{
public:
    TAnchorLayout(QSize designSize, QWidget *parent);
    ~TAnchorLayout() override;

    /// Adds a control at its designed rectangle; anchors is a combination of TAnchor.
    void AddControl(QWidget *control, QRect designRect, int anchors = akLeft | akTop);

    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

private:
    struct TItem {
        QLayoutItem *Item;
        QRect DesignRect;
        int Anchors;
    };

    QSize FDesignSize;
    QList<TItem> FItems;
};
