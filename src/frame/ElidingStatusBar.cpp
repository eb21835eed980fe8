/*
 * Paints the status message itself, elided in the middle to fit the margins that QStatusBar
 * leaves.
 */
#include "ElidingStatusBar.h"

#include <QPainter>
#include <QStyleOption>

QRect TElidingStatusBar::MessageRect() const
{
    // The margins QStatusBar leaves around a message when it holds no widgets.
    const QRect room(6, 0, width() - 18, height());
    // Mirrors the room in right-to-left layouts, so the wider margin moves to the other side.
    return QStyle::visualRect(layoutDirection(), rect(), room);
}

QString TElidingStatusBar::ShownMessage() const
{
    // qMax keeps the width at 0 when the bar is narrower than its 18 pixels of margins.
    return fontMetrics().elidedText(currentMessage(), Qt::ElideMiddle,
                                    qMax(MessageRect().width(), 0));
}

void TElidingStatusBar::paintEvent(QPaintEvent *event)
{
    // Without a message the base class paints, as it would for a bar showing nothing.
    if (currentMessage().isEmpty()) {
        QStatusBar::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelStatusBar, &option, &painter, this);
    painter.setPen(palette().windowText().color());
    painter.drawText(MessageRect(), Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine,
                     ShownMessage());
}
