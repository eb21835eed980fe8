#include "WindowSettings.h"

#include "Dialogs.h"
#include "ProgramFolders.h"
#include "UserError.h"
#include "WindowPlacement.h"

#include <QWidget>
#include <algorithm>

TSettingsFile ReadWindowSettings(const QString &fileName, QWidget &window)
{
    TSettingsFile settings(QString{});
    try {
        settings = TSettingsFile(fileName);
    } catch (const EUserError &) {
        // An unreadable settings file: the defaults apply.
    }
    QPoint position = ReadWindowPosition(settings, window.pos());
    // A position from another desktop (a monitor since removed, another resolution) would put
    // the window where nobody sees it: its title bar must lie in some work area.
    const TMonitors monitors = DesktopMonitors();
    const QRect titleBar(position, QSize(window.width(), 30));
    const bool visible = std::any_of(monitors.begin(), monitors.end(), [&](const TMonitor &m) {
        return m.WorkArea.intersects(titleBar);
    });
    if (!visible && !monitors.isEmpty()) {
        int x = position.x();
        int y = position.y();
        position = FitToWorkArea(x, y, window.width(), window.height(), monitors);
    }
    window.move(position);
    return settings;
}

void WriteWindowSettings(const QString &fileName, const QWidget &window,
                         const std::function<void(TSettingsFile &)> &writeKeys)
{
    try {
        TSettingsFile settings(fileName);
        WriteWindowPosition(settings, window.pos());
        writeKeys(settings);
        settings.UpdateFile();
    } catch (const EUserError &error) {
        // The window closes all the same; the user learns that the settings are not kept.
        ErrorDialog(error.message());
    }
}
