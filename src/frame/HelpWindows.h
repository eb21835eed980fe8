#pragma once

#include <QString>

/// Shows a help target (an HTML file, optionally followed by "#anchor") in the help window,
/// opening one when none is open. Help windows have no owner: they stay open beside the
/// program's windows until closed.
void OpenHelpWindow(const QString &target);

/// Closes every help window.
void CloseAllHelpWindows();

/// The number of help windows open.
int HelpWindowCount();
