/*
 * Computes where windows go on a desktop with several monitors. DesktopMonitors takes a snapshot
 * of the screens, with the primary one first. NearestMonitor picks a monitor by the squared
 * distance from a point to its bounds. FitToWorkArea pushes a corner into that monitor's work
 * area. FormPlacement chooses between centring and fitting, and PlaceFormAt applies the result to
 * a widget.
 */
#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <limits>

namespace {

// The work-area rules count Right and Bottom as the first pixels outside; QRect's right() and
// bottom() are the last pixels inside.
int OutsideRight(const QRect &r) { return r.x() + r.width(); }
int OutsideBottom(const QRect &r) { return r.y() + r.height(); }

// Zero for a point inside. For example, the point (1925, 10) and a rectangle with x 0 and width
// 1920 give OutsideRight 1920 and dx = 1925 - 1920 + 1 = 6, so the result is 36. Squaring in
// qint64 needs no root and does not overflow.
qint64 DistanceSquared(QPoint point, const QRect &r)
{
    const qint64 dx = point.x() < r.x() ? r.x() - point.x()
                      : point.x() >= OutsideRight(r) ? point.x() - OutsideRight(r) + 1
                                                     : 0;
    const qint64 dy = point.y() < r.y() ? r.y() - point.y()
                      : point.y() >= OutsideBottom(r) ? point.y() - OutsideBottom(r) + 1
                                                      : 0;
    return dx * dx + dy * dy;
}

} // namespace

TMonitors DesktopMonitors()
{
    TMonitors monitors;
    const QScreen *primary = QGuiApplication::primaryScreen();
    if (primary)
        monitors.append({primary->geometry(), primary->availableGeometry()});
    for (const QScreen *screen : QGuiApplication::screens())
        if (screen != primary)
            monitors.append({screen->geometry(), screen->availableGeometry()});
    return monitors;
}

qsizetype NearestMonitor(QPoint point, const TMonitors &monitors)
{
    qsizetype nearest = 0;
    // The strict < keeps the first monitor on ties, so the primary monitor wins; an empty list
    // gives 0.
    qint64 best = std::numeric_limits<qint64>::max();
    for (qsizetype i = 0; i < monitors.size(); ++i) {
        const qint64 distance = DistanceSquared(point, monitors[i].Bounds);
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

QPoint FitToWorkArea(int &X, int &Y, int Width, int Height, const TMonitors &monitors)
{
    if (monitors.isEmpty())
        return {X, Y};
    // Only the top-left corner chooses the monitor, not the window's centre.
    const QRect area = monitors[NearestMonitor({X, Y}, monitors)].WorkArea;
    // The right edge is checked before the left one, so a window wider than the area ends at left
    // + 20. For example, an area 0..1920, width 2000 and X 100 give X = -100 and then 20.
    if (X + Width > OutsideRight(area))
        X = OutsideRight(area) - Width - 20;
    if (X < area.left())
        X = area.left() + 20;
    if (Y + Height > OutsideBottom(area))
        Y = OutsideBottom(area) - Height - 30;
    if (Y < area.top())
        Y = area.top() + 20;
    return {X, Y};
}

QPoint FitToWorkArea(int &X, int &Y, int Width, int Height)
{
    return FitToWorkArea(X, Y, Width, Height, DesktopMonitors());
}

QPoint CenteredIn(const QRect &area, QSize size)
{
    return {area.x() + (area.width() - size.width()) / 2,
            area.y() + (area.height() - size.height()) / 2};
}

QPoint FormPlacement(QPoint position, QSize size, QPoint current, const TMonitors &monitors)
{
    // Both coordinates negative means centring on the first monitor, which is the primary one;
    // without monitors the window stays where it is.
    if (position.x() < 0 && position.y() < 0)
        return monitors.isEmpty() ? current : CenteredIn(monitors.first().WorkArea, size);
    int x = position.x() < 0 ? current.x() : position.x();
    int y = position.y() < 0 ? current.y() : position.y();
    return FitToWorkArea(x, y, size.width(), size.height(), monitors);
}

void PlaceFormAt(QWidget *form, QPoint position)
{
    // frameGeometry includes the window frame, so the fit counts the decorations.
    form->move(FormPlacement(position, form->frameGeometry().size(), form->pos(), DesktopMonitors()));
}
