/*
 * Walks a window with all its descendant widgets and actions and replaces each fixed text with its
 * gettext translation. TranslateProperty reads a text through a getter and writes the translation
 * back through the matching setter only when there is text. TranslateWidget handles the four texts
 * every QWidget has and then picks one type-specific property by the widget's class.
 */
#include "TranslateComponent.h"

#include "Gettext.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>

namespace {

// gettext answers the catalogue header for an empty text: empty texts stay empty.
QString Translated(const QString &text)
{
    return text.isEmpty() ? text : _(text.toUtf8().constData());
}

template <typename TObject>
void TranslateProperty(TObject *object, QString (TObject::*get)() const,
                       void (TObject::*set)(const QString &))
{
    const QString text = (object->*get)();
    if (!text.isEmpty())
        (object->*set)(Translated(text));
}

void TranslateAction(QAction *action)
{
    // Until a tool tip is set, an action derives it from its text: such a tool tip follows
    // the translated text by itself, only one that was set stays unchanged and is translated.
    const QString toolTip = action->toolTip();
    // A tool tip derived from the text now reports the new text and no longer equals the saved
    // one, so it is left alone. An explicitly set tool tip still matches and is translated.
    action->setText(Translated(action->text()));
    if (action->toolTip() == toolTip)
        action->setToolTip(Translated(toolTip));
    TranslateProperty(action, &QAction::statusTip, &QAction::setStatusTip);
    TranslateProperty(action, &QAction::whatsThis, &QAction::setWhatsThis);
}

void TranslateWidget(QWidget *widget)
{
    TranslateProperty(widget, &QWidget::windowTitle, &QWidget::setWindowTitle);
    TranslateProperty(widget, &QWidget::toolTip, &QWidget::setToolTip);
    TranslateProperty(widget, &QWidget::statusTip, &QWidget::setStatusTip);
    TranslateProperty(widget, &QWidget::whatsThis, &QWidget::setWhatsThis);

    // The chain stops at the first matching class, so each widget gets at most one of these
    // properties.
    if (auto *label = qobject_cast<QLabel *>(widget))
        TranslateProperty(label, &QLabel::text, &QLabel::setText);
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        TranslateProperty(button, &QAbstractButton::text, &QAbstractButton::setText);
    else if (auto *group = qobject_cast<QGroupBox *>(widget))
        TranslateProperty(group, &QGroupBox::title, &QGroupBox::setTitle);
    else if (auto *menu = qobject_cast<QMenu *>(widget))
        TranslateProperty(menu, &QMenu::title, &QMenu::setTitle);
    else if (auto *edit = qobject_cast<QLineEdit *>(widget))
        TranslateProperty(edit, &QLineEdit::placeholderText, &QLineEdit::setPlaceholderText);
    else if (auto *tabs = qobject_cast<QTabWidget *>(widget)) {
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setTabText(i, Translated(tabs->tabText(i)));
            // Empty tab texts and tool tips pass through Translated unchanged.
            tabs->setTabToolTip(i, Translated(tabs->tabToolTip(i)));
        }
    } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        // An editable combo box holds what the user types, so only its placeholder is translated;
        // a fixed one has its item texts translated.
        if (combo->isEditable())
            TranslateProperty(combo, &QComboBox::placeholderText, &QComboBox::setPlaceholderText);
        else
            for (int i = 0; i < combo->count(); ++i)
                combo->setItemText(i, Translated(combo->itemText(i)));
    }
}

} // namespace

void TranslateComponent(QWidget *component)
{
    TranslateWidget(component);
    // findChildren searches every level, so nested widgets and actions are reached without
    // recursion here. The component is not its own child, hence the separate call above.
    for (QWidget *child : component->findChildren<QWidget *>())
        TranslateWidget(child);
    for (QAction *action : component->findChildren<QAction *>())
        TranslateAction(action);
}
