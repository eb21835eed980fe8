#pragma once

#include <QComboBox>

/// An editable combo box that reports when its drop-down list closes, and that knows whether
/// one of its entries is selected: typing into the box leaves no entry selected.
class TCloseUpComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit TCloseUpComboBox(QWidget *parent = nullptr);

    /// The selected entry, or -1 when none is (the box is empty, or the user typed).
    int ItemIndex() const;

    void hidePopup() override;

signals:
    /// The drop-down list closed, whether an entry was chosen or not (reported once the
    /// choice has taken effect).
    void closeUp();

private:
    bool FTyped = false;
};
