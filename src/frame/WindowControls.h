#pragma once

#include "Dialogs.h"
#include "UserError.h"

#include <QString>
#include <exception>

class QComboBox;
class QLabel;
class QPushButton;
class QStatusBar;
class QWidget;

// Controls and habits that the main windows share, so that the same action looks and behaves
// the same in every window.

/// Runs an event handler; the message of an error that leaves it goes to report, and the
/// window goes on.
template <typename THandler, typename TReport> void RunGuarded(THandler handler, TReport report)
{
    try {
        handler();
    } catch (const EUserError &error) {
        report(error.message());
    } catch (const std::exception &error) {
        report(QString::fromUtf8(error.what()));
    }
}

/// Runs an event handler; an error that leaves it is shown in the error dialog, and the window
/// goes on.
template <typename THandler> void RunGuarded(THandler handler)
{
    RunGuarded(handler, [](const QString &message) { ErrorDialog(message); });
}

/// A new control of type T in parent, found by its object name name.
template <typename T> T *NamedControl(QWidget *parent, const char *name)
{
    auto *control = new T(parent);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

/// A label with caption (a window text, translated with the window); a mnemonic in it leads
/// to buddy.
QLabel *CaptionLabel(QWidget *parent, const char *name, const char *caption,
                     QWidget *buddy = nullptr);

/// The actions that have a picture of their own.
enum TPictureAction {
    paOpenFile,
    paCopyName,
    paRun,
    paMakeTemplate,
    paReload,
    paSave,
    paSuggestions,
    paHelp,
    paAbout,
    paExit
};

/// A button with the picture of action (from the icon theme, or from the style where the
/// theme has none) and the tool tip hint (a window text, translated with the window).
QPushButton *PictureButton(QWidget *parent, const char *name, TPictureAction action,
                           const char *hint);

/// A button with caption and the tool tip hint, both window texts.
QPushButton *CaptionButton(QWidget *parent, const char *name, const char *caption,
                           const char *hint);

/// Shows text in the status bar; the tool tip holds it in full where the bar cuts it.
void ShowStatusText(QStatusBar *statusBar, const QString &text);

/// Fills a box with the code pages a user can choose for an output file (the ANSI code pages
/// and utf-8) and selects codePage (added when it is not among them; the system's ANSI code
/// page when it is empty).
void InitCodePageCombo(QComboBox *box, const QString &codePage);
