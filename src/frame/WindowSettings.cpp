#include "WindowSettings.h"

#include "Dialogs.h"
#include "ProgramFolders.h"
#include "UserError.h"
#include "WindowPlacement.h"

#include <QWidget>
#include <algorithm>

namespace
{

// The room a title bar takes above the window's inside; the real one is known only once the
// window is on the screen.
constexpr int TitleBarHeight = 30;

} // namespace

TSettingsFile ReadWindowSettings(const QString &fileName, QWidget &window)
{
    TSettingsFile settings(QString{});
    try {
        settings = TSettingsFile(fileName);
    } catch (const EUserError &) {
        // An unreadable settings file: the defaults apply.
    }
    // Without a stored place the window manager places the window, as any new one.
    const QString config = QStringLiteral("Config");
    if (!settings.ValueExists(config, QStringLiteral("Left")) &&
        !settings.ValueExists(config, QStringLiteral("Top")))
        return settings;
    // The size the window would take when shown, so that the place below is for that size.
    if (!window.testAttribute(Qt::WA_Resized))
        window.adjustSize();
    QPoint position = ReadWindowPosition(settings, window.geometry().topLeft());
    // A position from another desktop (a monitor since removed, another resolution) or above
    // the top of the screen would hide the title bar, by which the window is moved: all of it
    // must lie in some work area.
    const TMonitors monitors = DesktopMonitors();
    const QRect titleBar(position - QPoint(0, TitleBarHeight),
                         QSize(window.width(), TitleBarHeight));
    const bool visible = std::any_of(monitors.begin(), monitors.end(), [&](const TMonitor &m) {
        return m.WorkArea.contains(titleBar);
    });
    if (!visible && !monitors.isEmpty()) {
        int x = titleBar.x();
        int y = titleBar.y();
        position = FitToWorkArea(x, y, window.width(), window.height() + TitleBarHeight,
                                 monitors) +
                   QPoint(0, TitleBarHeight);
    }
    window.setGeometry(QRect(position, window.size()));
    return settings;
}

void WriteWindowSettings(const QString &fileName, const QWidget &window,
                         const std::function<void(TSettingsFile &)> &writeKeys)
{
    try {
        TSettingsFile settings(fileName);
        WriteWindowPosition(settings, window.geometry().topLeft());
        writeKeys(settings);
        settings.UpdateFile();
    } catch (const EUserError &error) {
        // The window closes all the same; the user learns that the settings are not kept.
        ErrorDialog(error.message());
    }
}
