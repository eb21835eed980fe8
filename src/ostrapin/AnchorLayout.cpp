/*
 * Lays out controls from design-time rectangles. AddControl records each control with its design
 * rectangle and anchors. setGeometry compares the rectangle it is given with the design size and
 * moves or stretches every control by the difference, calling Stretch once per axis. Items that
 * arrive through QLayout's addItem sit at the origin at their size hint, anchored left and top.
 * The layout deletes the QLayoutItem wrappers it still holds when it is destroyed, and takeAt
 * hands a wrapper back to the caller.
 */
#include "AnchorLayout.h"

#include <QLabel>
#include <QWidget>

namespace
{

/// Position and length along one axis after the parent grew by delta.
void Stretch(int &position, int &length, int delta, bool nearAnchor, bool farAnchor)
{
    // With both edges anchored, the gaps to both edges stay and the length takes the whole change:
    // delta 40 makes a 100-wide control 140 wide at the same position. With neither edge anchored,
    // the control stays centred and moves by half, using integer division, so delta 41 moves it by
    // 20.
    if (nearAnchor && farAnchor)
        length += delta;
    else if (farAnchor)
        position += delta;
    else if (!nearAnchor)
        position += delta / 2;
}

} // namespace

TAnchorLayout::TAnchorLayout(QSize designSize, QWidget *parent)
    : QLayout(parent), FDesignSize(designSize)
{
    setContentsMargins(0, 0, 0, 0);
}

// Only the items still in FItems are deleted. An item taken out by takeAt is no longer in the
// list.
TAnchorLayout::~TAnchorLayout()
{
    for (const TItem &item : std::as_const(FItems))
        delete item.Item;
}

void TAnchorLayout::AddControl(QWidget *control, QRect designRect, int anchors)
{
    // Qt requires this call before the item is stored. It makes the control a child of the
    // layout's widget and takes it out of any layout that managed it.
    addChildWidget(control);
    FItems.append({new QWidgetItem(control), designRect, anchors});
    // Marks the layout dirty, so that the next layout pass calls setGeometry and places the new
    // control.
    invalidate();
}

void TAnchorLayout::addItem(QLayoutItem *item)
{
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

QSize TAnchorLayout::minimumSize() const
{
    return FDesignSize;
}

void TAnchorLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    // This is the growth since design. It is negative when rect is smaller than the design size,
    // and Stretch then shrinks or moves the controls back.
    const int dx = rect.width() - FDesignSize.width();
    const int dy = rect.height() - FDesignSize.height();
    for (const TItem &item : std::as_const(FItems)) {
        int x = item.DesignRect.x(), width = item.DesignRect.width();
        int y = item.DesignRect.y(), height = item.DesignRect.height();
        // Labels size themselves to their text, as translations differ in length.
        const auto *label = qobject_cast<const QLabel *>(item.Item->widget());
        // A label only grows past its design rectangle and never shrinks below it. A word-wrapping
        // label keeps its designed size.
        if (label && !label->wordWrap()) {
            width = qMax(width, label->sizeHint().width());
            height = qMax(height, label->sizeHint().height());
        }
        Stretch(x, width, dx, item.Anchors & akLeft, item.Anchors & akRight);
        Stretch(y, height, dy, item.Anchors & akTop, item.Anchors & akBottom);
        // Design positions are relative to the layout's area, and the margins are zero, so rect's
        // origin is added.
        const QRect geometry(rect.x() + x, rect.y() + y, width, height);
        // Straight to the control: a layout item would shrink it to its size hint.
        if (QWidget *control = item.Item->widget())
            control->setGeometry(geometry);
        else
            item.Item->setGeometry(geometry);
    }
}
