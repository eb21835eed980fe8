#pragma once

#include <QStringList>
#include <QWidget>

class QComboBox;

// Window tests find controls by their object names and drive them as a user does.

/// The window's control of that name; stops the test program when there is none.
template <typename T> T *Control(const QWidget *window, const char *name)
{
    T *control = window->findChild<T *>(QLatin1StringView(name));
    if (!control)
        qFatal("no control %s", name);
    return control;
}

/// The texts of the box's items, in order.
QStringList ComboItems(const QComboBox *box);

/// Opens the box's list and clicks one of its rows, as a user does.
void ChooseFromList(QComboBox *box, int row);

/// Shows the window and lets its first-display work run, also what that work queues.
void ShowWindow(QWidget &window);

/// Makes the window the active one and presses Alt+key in it, as a user does; false when the
/// window did not become active.
bool PressAltKey(QWidget &window, char key);

/// The object name of the control that holds the focus: the nearest named one, so a combo
/// box for its line edit; empty when no control has the focus.
QString FocusedControl();

/// What keeps a user from using the window at its present size, one line per fault: a visible
/// control that is cut off by the window's edge, that overlaps another one, or a button that
/// is too small for its caption or picture. Empty when all is well.
QStringList LayoutFaults(const QWidget &window);

/// Resizes the window (it may refuse to become smaller than designed) and lets it lay out its
/// controls.
void ResizeWindow(QWidget &window, QSize size);

/// The object names of the controls that Tab leads to, one round from the focused control
/// on; stops after limit presses when the round does not close.
QStringList TabRound(QWidget &window, int limit = 40);
