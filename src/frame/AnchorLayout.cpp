#include "AnchorLayout.h"

#include <QLabel>
#include <QWidget>
#include <QWidgetItem>

namespace
{

/// Position and length along one axis after the parent grew by delta.
void Stretch(int &position, int &length, int delta, bool nearAnchor, bool farAnchor)
{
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
    setSizeConstraint(QLayout::SetMinimumSize);
}

TAnchorLayout::~TAnchorLayout()
{
    for (const TAnchoredItem &anchored : std::as_const(FItems))
        delete anchored.Item;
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

// The parent may not become smaller than designed: below that size the controls would overlap.
QSize TAnchorLayout::minimumSize() const
{
    return FDesignSize;
}

void TAnchorLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    const int dx = rect.width() - FDesignSize.width();
    const int dy = rect.height() - FDesignSize.height();
    for (const TAnchoredItem &anchored : std::as_const(FItems)) {
        QRect r = anchored.DesignRect;
        if (!r.isValid())
            r.setSize(anchored.Item->sizeHint());
        // Labels size themselves to their text, as translations differ in length.
        const auto *label = qobject_cast<const QLabel *>(anchored.Item->widget());
        if (label && !label->wordWrap())
            r.setSize(r.size().expandedTo(label->sizeHint()));
        int x = r.x(), width = r.width();
        int y = r.y(), height = r.height();
        Stretch(x, width, dx, anchored.Anchors.testFlag(akLeft),
                anchored.Anchors.testFlag(akRight));
        Stretch(y, height, dy, anchored.Anchors.testFlag(akTop),
                anchored.Anchors.testFlag(akBottom));
        const QRect geometry(rect.x() + x, rect.y() + y, width, height);
        // Straight to the control: its layout item would shrink it to its size hint, or keep
        // a button of fixed height at its hint.
        if (QWidget *widget = anchored.Item->widget())
            widget->setGeometry(geometry);
        else
            anchored.Item->setGeometry(geometry);
    }
}
