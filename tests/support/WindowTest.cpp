#include "WindowTest.h"

#include <QComboBox>
#include <QCoreApplication>

QStringList ComboItems(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    return items;
}

void ShowWindow(QWidget &window)
{
    window.show();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}
