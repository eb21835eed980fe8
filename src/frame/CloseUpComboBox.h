#pragma once

#include <QComboBox>

/// An editable combo box that reports when its drop-down list closes, and that knows whether
/// one of its entries was chosen there: closing the list with Escape or a click outside it is
/// no choice, and typing into the box leaves no entry selected.
class TCloseUpComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit TCloseUpComboBox(QWidget *parent = nullptr);

    /// The entry chosen in the list that closed last, or -1 when the list was closed without
    /// a choice, the box is empty or the user typed.
    int ItemIndex() const;

    void showPopup() override;
    void hidePopup() override;

signals:
    /// The drop-down list closed, whether an entry was chosen or not (reported once the
    /// choice has taken effect).
    void closeUp();

private:
    bool FTyped = false;
    bool FChosen = false;
};
