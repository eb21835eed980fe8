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

/// Shows the window and lets its first-display work run, also what that work queues.
void ShowWindow(QWidget &window);
