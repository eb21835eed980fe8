#pragma once

#include "IniFile.h"

#include <QString>
#include <functional>

class QWidget;

// The settings file of a main window: read whole when the window is created and written whole
// when it closes, with the window's position in "Config"/"Left" and "Config"/"Top". The
// position is that of the window's inside, below its title bar: it is known exactly when it is
// stored and it places the window exactly when it is read back, whatever frame the window
// manager draws around it, so that the window does not creep from one start to the next.

/// The settings file as stored, after moving window to the stored position (moved into the
/// work area of the nearest monitor when the title bar above it would not lie wholly inside a
/// work area). A file that cannot be read counts as an empty one, so that the defaults apply.
TSettingsFile ReadWindowSettings(const QString &fileName, QWidget &window);

/// Writes the window's position and the keys that writeKeys sets into the settings file, in
/// one step and keeping the rest of the file. A failure is shown in an error dialog.
void WriteWindowSettings(const QString &fileName, const QWidget &window,
                         const std::function<void(TSettingsFile &)> &writeKeys);
