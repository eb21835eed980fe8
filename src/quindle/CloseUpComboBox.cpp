#include "CloseUpComboBox.h"

#include <QAbstractItemView>
#include <QLineEdit>

TCloseUpComboBox::TCloseUpComboBox(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    connect(this, &QComboBox::currentIndexChanged, this, [this] { FTyped = false; });
    connect(this, &QComboBox::activated, this, [this] { FTyped = false; });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { FTyped = true; });
}

int TCloseUpComboBox::ItemIndex() const
{
    return FTyped ? -1 : currentIndex();
}

void TCloseUpComboBox::hidePopup()
{
    const bool wasVisible = view()->isVisible();
    QComboBox::hidePopup();
    // A row chosen with the mouse becomes the current entry only after the list has closed.
    if (wasVisible)
        QMetaObject::invokeMethod(this, &TCloseUpComboBox::closeUp, Qt::QueuedConnection);
}
