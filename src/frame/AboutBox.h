#pragma once

#include <QString>

/// The address users write to, with "(a)" in place of the at sign.
QString ContactAddress();

/// The about message: the version label and the program date, the copyright line and the
/// contact address, on three lines.
QString AboutText(const QString &versName, const QString &versDate);

/// Shows the about message in an information dialog.
void ShowAboutBox(const QString &versName, const QString &versDate);
