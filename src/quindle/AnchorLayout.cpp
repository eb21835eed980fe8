/*
 * Lays out child widgets by anchors against a fixed design size. Each item keeps its designed
 * rectangle, and each setGeometry moves or stretches it by how far the given rectangle differs
 * from that size. The layout owns every QLayoutItem in its list and deletes those it still holds
 * when destroyed; addWidget also makes the widget a child and invalidates the layout.
 */
#include "AnchorLayout.h"

#include <QWidget>
#include <QWidgetItem>

TAnchorLayout::TAnchorLayout(QWidget *parent, QSize designSize)
    : QLayout(parent), FDesignSize(designSize)
{
    setContentsMargins(0, 0, 0, 0);
    // SetMinimumSize makes the parent widget's minimum follow minimumSize.
    setSizeConstraint(QLayout::SetMinimumSize);
}

TAnchorLayout::~TAnchorLayout()
{
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void TAnchorLayout::addWidget(QWidget *widget, QRect designRect, TAnchors anchors)
{
    addChildWidget(widget);
    FItems.append({new QWidgetItem(widget), designRect, anchors});
    invalidate();
}

void TAnchorLayout::addWidget(QWidget *widget, QPoint designPos, TAnchors anchors)
{
    addWidget(widget, QRect(designPos, QSize()), anchors);
}

void TAnchorLayout::addItem(QLayoutItem *item)
{
    // Items added this way sit at the origin with their size hint, anchored top-left.
    FItems.append({item, QRect(QPoint(0, 0), item->sizeHint()), akLeft | akTop});
}

QLayoutItem *TAnchorLayout::itemAt(int index) const
{
    return index >= 0 && index < FItems.size() ? FItems[index].Item : nullptr;
}

QLayoutItem *TAnchorLayout::takeAt(int index)
{
    if (index < 0 || index >= FItems.size())
        return nullptr;
    return FItems.takeAt(index).Item;
}

int TAnchorLayout::count() const
{
    return int(FItems.size());
}

QSize TAnchorLayout::sizeHint() const
{
    return FDesignSize;
}

// The window may not become smaller than designed: below that size the controls would overlap.
QSize TAnchorLayout::minimumSize() const
{
    return FDesignSize;
}

void TAnchorLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    // Designed 400×300 and given 500×320, dx is 100 and dy is 20. An item anchored left and right
    // that is 380 wide becomes 480 wide; one anchored right only moves 100 to the right.
    const int dx = rect.width() - FDesignSize.width();
    const int dy = rect.height() - FDesignSize.height();
    for (const TAnchoredItem &anchored : FItems) {
        QRect r = anchored.DesignRect;
        // A rect built from a point alone has an empty, invalid size, so the size hint fills it.
        if (!r.isValid())
            r.setSize(anchored.Item->sizeHint());
        const TAnchors a = anchored.Anchors;
        if (a.testFlag(akRight)) {
            if (a.testFlag(akLeft))
                r.setWidth(r.width() + dx);
            else
                r.translate(dx, 0);
        }
        if (a.testFlag(akBottom)) {
            if (a.testFlag(akTop))
                r.setHeight(r.height() + dy);
            else
                r.translate(0, dy);
        }
        // Straight to the widget: the item would keep a fixed-height button at its hint.
        if (QWidget *widget = anchored.Item->widget())
            widget->setGeometry(r.translated(rect.topLeft()));
        else
            anchored.Item->setGeometry(r.translated(rect.topLeft()));
    }
}
