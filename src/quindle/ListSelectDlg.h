#pragma once

#include <QPoint>
#include <QtDialogs.h>
#include <QStringList>
#include <QWidget>
#include <functional>

class QListWidget;

/// Called with the tag of the row the user chose.
using TOnSelect = std::function<void(int AIndex)>;

/// A borderless pop-up holding one list, shown below a control. The arrow keys and a click
/// select a row; Return or a double-click chooses it, which reports its tag and closes the
/// list; Escape and losing the focus close it without a choice. As the program's choice
/// pop-up it shows the choice lists that windows ask for through the dialogs.
class TListSelectDialog : public QWidget, public TChoicePopup
{
    Q_OBJECT

public:
    explicit TListSelectDialog(QWidget *parent = nullptr);

    bool Sorted() const { return FSorted; }
    void SetSorted(bool sorted);
    /// Minimum client width in pixels (0 after creation).
    int Width() const { return FWidth; }
    void SetWidth(int width) { FWidth = width; }
    TOnSelect OnSelect() const { return FOnSelect; }
    void SetOnSelect(TOnSelect onSelect) { FOnSelect = std::move(onSelect); }

    void Clear();
    /// Replaces the rows by list (each tagged with its position there); selects row index when
    /// it is 0 or more.
    void Assign(const QStringList &list, int index);
    /// Adds a row; with sorting on it lands in its sorted place and keeps its tag.
    void AddItem(const QString &text, int tag);
    /// Selects the row with this tag, wherever the sorting put it.
    void SelectTag(int tag);
    /// Sizes the list to its rows, puts its top-left corner at APos inside the work area and
    /// shows it; AHeight limits the height (0: no limit). An empty list is not shown.
    void ShowList(QPoint APos, int AHeight);
    /// Shows the list below control, gap pixels away, or above it when the work area has no
    /// room below: the list never covers the control. Where neither side has room for all
    /// rows, the roomier side takes the list at its height.
    void ShowListBeside(const QWidget *control, int gap);

    /// Shows rows sorted below control (above it when there is no room below), at least as
    /// wide as control, with row selected highlighted; a choice reports its index into rows.
    void Offer(const QWidget *control, const QStringList &rows, int selected,
               TOnChoose onChoose) override;
    /// Closes the list; a choice no longer reaches the previous handler.
    void Withdraw() override;

    /// The list control, for tests.
    QListWidget *lbSelect() const { return FList; }

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void lbSelectClick();
    /// The size of the list for its rows; AHeight limits the height (0: no limit).
    QSize ListSize(int AHeight) const;
    void Popup(QSize size, QPoint position);

    QListWidget *FList;
    bool FSorted = false;
    int FWidth = 0;
    TOnSelect FOnSelect;
};

/// Screen point of the top-left corner of control, plus offset.
QPoint TopLeftOnScreen(const QWidget *control, QPoint offset = {});
/// Screen point of the bottom-left corner of control, plus offset.
QPoint BottomLeftOnScreen(const QWidget *control, QPoint offset = {});
