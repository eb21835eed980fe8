#include "WindowSettings.h"

#include "Dialogs.h"
#include "ProgramFolders.h"
#include "UserError.h"

#include <QWidget>

TSettingsFile ReadWindowSettings(const QString &fileName, QWidget &window)
{
    TSettingsFile settings(QString{});
    try {
        settings = TSettingsFile(fileName);
    } catch (const EUserError &) {
        // An unreadable settings file: the defaults apply.
    }
    window.move(ReadWindowPosition(settings, window.pos()));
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
