/*
 * Combo boxes serve as history lists: each operation copies the box's item texts into a
 * QStringList, runs the matching History function on it, and writes the result back through
 * SetItems. SetItems also selects the first item and refreshes the list-button style, which
 * depends on the item count. Whether the button is shown is remembered in a dynamic property on
 * the box, so repeated updates leave the style sheet alone when nothing changes.
 */
#include "HistoryCombo.h"

#include "History.h"
#include "IniFile.h"

#include <QComboBox>

namespace {

// The property is absent until SetHistoryComboStyle first runs on a box.
const char *const DropDownProperty = "historyDropDown";

QStringList Items(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    return items;
}

void SetItems(QComboBox *box, const QStringList &items)
{
    box->clear();
    box->addItems(items);
    // clear() leaves no current item; selecting index 0 puts the newest entry in the edit field.
    if (box->count() > 0)
        box->setCurrentIndex(0);
    UpdateHistoryComboStyle(box);
}

int MaxCount(const QComboBox *box, int maxCount)
{
    // After InitHistoryCombo, 0 gives 8.
    return maxCount == 0 ? box->maxVisibleItems() : maxCount;
}

} // namespace

void InitHistoryCombo(QComboBox *box)
{
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMaxVisibleItems(8);
    UpdateHistoryComboStyle(box);
}

void LoadHistoryToCombo(const TMemIniFile &settings, const QString &section, QComboBox *box,
                        bool convertQuotes, int maxCount)
{
    QStringList items = Items(box);
    LoadHistory(settings, section, QString(), convertQuotes, MaxCount(box, maxCount), items);
    SetItems(box, items);
}

void SaveHistoryFromCombo(TMemIniFile &settings, const QString &section, bool eraseFirst,
                          bool convertQuotes, int maxCount, const QComboBox *box)
{
    SaveHistory(settings, section, QString(), convertQuotes, MaxCount(box, maxCount), Items(box),
                eraseFirst);
}

void SaveComboHistory(TMemIniFile &settings, const QString &section, const QComboBox *box,
                      bool convertQuotes, int maxCount)
{
    SaveHistoryFromCombo(settings, section, true, convertQuotes, maxCount, box);
}

void AddToComboHistory(QComboBox *box, const QString &text)
{
    QStringList items = Items(box);
    // The limit here is always the box's drop-down count, with no override.
    AddToHistory(items, text, box->maxVisibleItems());
    SetItems(box, items);
}

void UpdateHistoryComboStyle(QComboBox *box)
{
    SetHistoryComboStyle(box, box->count() > 1);
}

void SetHistoryComboStyle(QComboBox *box, bool dropDown)
{
    // The first call on a box always sets a style sheet, since the property is not yet valid.
    if (box->property(DropDownProperty).isValid() && IsDropDownStyle(box) == dropDown)
        return;
    box->setProperty(DropDownProperty, dropDown);
    // setStyleSheet replaces the box's whole style sheet; the empty one restores the default look
    // with its button.
    box->setStyleSheet(dropDown ? QString()
                                : QStringLiteral("QComboBox::drop-down { width: 0px; border: none; }"
                                                 "QComboBox::down-arrow { image: none; }"));
}

bool IsDropDownStyle(const QComboBox *box)
{
    return box->property(DropDownProperty).toBool();
}
