/*
 * Helpers that drive widgets by object name as a user would, plus a layout check. LayoutFaults
 * works on the named, visible controls from VisibleControls and measures them in window
 * coordinates through RectInWindow.
 */
#include "WindowTest.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

QStringList ComboItems(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    return items;
}

void ChooseFromList(QComboBox *box, int row)
{
    box->showPopup();
    QAbstractItemView *list = box->view();
    // The popup opens asynchronously; QTRY_VERIFY polls until it shows, so the row rectangle below
    // is a real on-screen spot.
    QTRY_VERIFY(list->isVisible());
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    // Waits for the popup to close after the click, then lets the box handle the chosen row before
    // the caller reads it.
    QTRY_VERIFY(!list->isVisible());
    QCoreApplication::processEvents();
}

void ShowWindow(QWidget &window)
{
    window.show();
    QCoreApplication::processEvents();
    // The second pass runs events that the first pass queued.
    QCoreApplication::processEvents();
}

bool PressAltKey(QWidget &window, char key)
{
    window.activateWindow();
    // Key clicks only reach an active window, so the press is skipped and false returned when
    // activation times out.
    if (!QTest::qWaitForWindowActive(&window))
        return false;
    QTest::keyClick(&window, Qt::Key(key), Qt::AltModifier);
    return true;
}

QString FocusedControl()
{
    QWidget *focused = QApplication::focusWidget();
    // Climbs from an unnamed inner widget to its nearest named ancestor.
    while (focused && focused->objectName().isEmpty())
        focused = focused->parentWidget();
    return focused ? focused->objectName() : QString();
}

namespace
{

// The controls a user sees: the visible, named children of the window, without the parts of
// compound controls (a combo box's line edit, a scroll area's bars).
QList<const QWidget *> VisibleControls(const QWidget &window)
{
    QList<const QWidget *> controls;
    for (const QWidget *child : window.findChildren<QWidget *>()) {
        // Skips unnamed widgets, Qt's own qt_-prefixed parts, widgets hidden relative to the
        // window and separate top-level windows.
        if (child->objectName().isEmpty() || child->objectName().startsWith(u"qt_") ||
            !child->isVisibleTo(&window) || child->isWindow())
            continue;
        const QWidget *parent = child->parentWidget();
        bool part = false;
        // Walks every ancestor up to the window, so a widget nested anywhere inside a combo box or
        // scroll area counts as a part.
        for (; parent && parent != &window; parent = parent->parentWidget())
            part = part || qobject_cast<const QComboBox *>(parent) ||
                   qobject_cast<const QAbstractScrollArea *>(parent);
        if (!part)
            controls.append(child);
    }
    return controls;
}

QRect RectInWindow(const QWidget *control, const QWidget &window)
{
    return QRect(control->mapTo(&window, QPoint(0, 0)), control->size());
}

} // namespace

QStringList LayoutFaults(const QWidget &window)
{
    QStringList faults;
    const QList<const QWidget *> controls = VisibleControls(window);
    // window.rect() has its origin at 0,0, which matches the window coordinates that RectInWindow
    // produces.
    const QRect inside = window.rect();
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QWidget *control = controls[i];
        const QRect rect = RectInWindow(control, window);
        const QString name = control->objectName();
        if (!inside.contains(rect))
            faults << u"%1 is cut off by the window's edge"_s.arg(name);
        if (const auto *button = qobject_cast<const QPushButton *>(control)) {
            // A caption needs the room the style asks for; a picture alone only its own.
            const QSize needed = button->text().isEmpty() ? button->iconSize()
                                                          : button->minimumSizeHint();
            if (button->width() < needed.width() || button->height() < needed.height())
                faults << u"%1 is too small for its caption or picture"_s.arg(name);
        }
        // Starting j at i + 1 checks each pair once: three controls give (0,1), (0,2) and (1,2),
        // so an overlap is reported a single time.
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            // A control inside another one (a field in a group) is no overlap.
            if (control->isAncestorOf(controls[j]) || controls[j]->isAncestorOf(control))
                continue;
            if (rect.intersects(RectInWindow(controls[j], window)))
                faults << u"%1 overlaps %2"_s.arg(name, controls[j]->objectName());
        }
    }
    return faults;
}

void ResizeWindow(QWidget &window, QSize size)
{
    window.resize(size);
    QCoreApplication::processEvents();
}

QStringList TabRound(QWidget &window, int limit)
{
    QStringList names;
    QWidget *first = window.focusWidget();
    // The loop does nothing when the window has no focus widget, and limit caps it when Tab never
    // returns to the start.
    for (int i = 0; i < limit && first; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focused = QApplication::focusWidget();
        if (!focused)
            break;
        // A combo box's line edit stands for its box.
        while (focused->objectName().isEmpty() && focused->parentWidget())
            focused = focused->parentWidget();
        names << focused->objectName();
        // The starting control ends the list. Focus on A with Tab reaching B, C, then A gives B,
        // C, A.
        if (focused == first)
            break;
    }
    return names;
}
