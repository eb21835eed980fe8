#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

/// One monitor of the desktop: its whole rectangle and its work area (without docked bars).
struct TMonitor
{
    QRect Bounds;
    QRect WorkArea;
};
/// The monitors of a desktop, the primary one first.
using TMonitors = QList<TMonitor>;

/// The monitors of the running desktop, read anew at each call.
TMonitors DesktopMonitors();

/// Index of the monitor nearest to a point (0 when there are none).
qsizetype NearestMonitor(QPoint point, const TMonitors &monitors);

/// Moves the top-left corner (X, Y) of a Width x Height window so that it lies inside the
/// work area of the monitor nearest to that corner: 20 pixels from the right, left and top
/// edges and 30 from the bottom edge where it had to be moved. Returns the corrected corner.
QPoint FitToWorkArea(int &X, int &Y, int Width, int Height, const TMonitors &monitors);
QPoint FitToWorkArea(int &X, int &Y, int Width, int Height);

/// The top-left corner that centres a window of the given size in an area.
QPoint CenteredIn(const QRect &area, QSize size);

/// Where PlaceFormAt puts a window of the given size whose top-left corner is now at current:
/// centred on the primary monitor when both coordinates of position are negative, otherwise at
/// position moved by FitToWorkArea; a single negative coordinate is replaced by the window's own.
QPoint FormPlacement(QPoint position, QSize size, QPoint current, const TMonitors &monitors);

/// Centres the window (position is CenterPos or any point with both coordinates negative) or
/// puts its top-left corner at position, inside the work area of the nearest monitor.
void PlaceFormAt(QWidget *form, QPoint position);
