#include "CloseUpComboBox.h"

#include <QAbstractItemView>
#include <QLineEdit>

TCloseUpComboBox::TCloseUpComboBox(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    connect(this, &QComboBox::currentIndexChanged, this, [this] { FTyped = false; });
    // Emitted for a row clicked or taken with Return in the list, never for Escape.
    connect(this, &QComboBox::activated, this, [this] {
        FTyped = false;
        FChosen = true;
    });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { FTyped = true; });
}

int TCloseUpComboBox::ItemIndex() const
{
    return FTyped || !FChosen ? -1 : currentIndex();
}

void TCloseUpComboBox::showPopup()
{
    FChosen = false;
    QComboBox::showPopup();
}

void TCloseUpComboBox::hidePopup()
{
    const bool wasVisible = view()->isVisible();
    QComboBox::hidePopup();
    // A row chosen in the list becomes the current entry only after the list has closed.
    if (wasVisible)
        QMetaObject::invokeMethod(this, &TCloseUpComboBox::closeUp, Qt::QueuedConnection);
}
