/*
 * Implements a frameless popup list from which the user picks one row; the chosen row's tag goes
 * to FOnSelect. Each row carries an integer tag in TagRole, so a choice keeps its meaning after
 * sorting. Offer fills, sorts and places the list beside a control. ShowListBeside picks the side
 * with more room on the nearest monitor, and Popup sizes, shows and focuses the popup.
 * Double-click, Return and Enter choose through lbSelectClick; Escape, loss of activation and
 * Withdraw close it without a choice.
 */
#include "ListSelectDlg.h"

#include <QCollator>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QListWidget>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <WindowPlacement.h>
#include <algorithm>

namespace
{

// ListSize takes the list height as count × RowHeight, so the delegate must give every row this
// height.
constexpr int RowHeight = 17;
// Between an offered list and its control.
constexpr int OfferGap = 2;
constexpr int TagRole = Qt::UserRole;

// Rows sort by the user's collation, without regard to letter case.
class TSortedRow : public QListWidgetItem
{
public:
    using QListWidgetItem::QListWidgetItem;

    // QListWidget sorting calls this operator.
    bool operator<(const QListWidgetItem &other) const override
    {
        // The collator is built once at the first comparison and keeps the locale of that moment.
        static const QCollator collator = [] {
            QCollator c;
            c.setCaseSensitivity(Qt::CaseInsensitive);
            return c;
        }();
        return collator.compare(text(), other.text()) < 0;
    }
};

class TFixedRowHeight : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The delegate's width is kept and only the height is fixed, so ListSize's arithmetic
        // matches the rows as drawn.
        return {QStyledItemDelegate::sizeHint(option, index).width(), RowHeight};
    }
};

} // namespace

TListSelectDialog::TListSelectDialog(QWidget *parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("ListSelectDialog"));
    QFont font = this->font();
    font.setPixelSize(11);
    setFont(font);
    // This size is only a default; Popup resizes the popup before each showing.
    resize(304, 242);

    FList = new QListWidget(this);
    FList->setObjectName(QStringLiteral("lbSelect"));
    FList->setItemDelegate(new TFixedRowHeight(FList));
    FList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FList->setSelectionMode(QAbstractItemView::SingleSelection);
    // The filter lets Escape and Return act before the list handles those keys itself.
    FList->installEventFilter(this);
    connect(FList, &QListWidget::itemDoubleClicked, this, [this] { lbSelectClick(); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // ShowList decides the size, also below the list's own minimum.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    FList->setMinimumSize(1, 1);
    layout->addWidget(FList);
    // Focusing the popup hands focus on to the list.
    setFocusProxy(FList);
}

void TListSelectDialog::SetSorted(bool sorted)
{
    if (sorted == FSorted)
        return;
    FSorted = sorted;
    FList->setSortingEnabled(sorted);
    if (sorted)
        FList->sortItems();
}

void TListSelectDialog::Clear()
{
    FList->clear();
}

void TListSelectDialog::Assign(const QStringList &list, int index)
{
    FList->clear();
    // Each tag is the item's position in list, so the tag still names the item after sorting moves
    // its row.
    for (qsizetype i = 0; i < list.size(); ++i)
        AddItem(list[i], int(i));
    if (index >= 0 && index < FList->count())
        FList->setCurrentRow(index);
}

void TListSelectDialog::AddItem(const QString &text, int tag)
{
    auto *row = new TSortedRow(text);
    row->setData(TagRole, tag);
    FList->addItem(row);
}

void TListSelectDialog::SelectTag(int tag)
{
    for (int row = 0; row < FList->count(); ++row) {
        // The first row with the tag becomes current; with no match, the current row is left as it
        // was.
        if (FList->item(row)->data(TagRole).toInt() == tag) {
            FList->setCurrentRow(row);
            return;
        }
    }
}

QSize TListSelectDialog::ListSize(int AHeight) const
{
    const QFontMetrics metrics(FList->font());
    int w = 0;
    for (int i = 0; i < FList->count(); ++i)
        w = std::max(w, metrics.horizontalAdvance(FList->item(i)->text()));
    // For example, with FWidth 120 and a widest text of 100, 120 > 111 gives 120; with a widest
    // text of 115, 120 > 126 fails and the width is 137.
    const int width = FWidth > w + 11 ? FWidth : w + 22;
    const int h = FList->count() * RowHeight;
    // AHeight 0 means no limit. Ten rows make 170: a limit of 100 gives 100, while a limit of 200
    // gives 176.
    const int height = AHeight != 0 && h > AHeight ? AHeight : h + 6;
    return {width, height};
}

void TListSelectDialog::Popup(QSize size, QPoint position)
{
    resize(size);
    PlaceFormAt(this, position);
    show();
    activateWindow();
    FList->setFocus(Qt::PopupFocusReason);
    // A current row far down the list is scrolled into view.
    if (FList->currentItem() != nullptr)
        FList->scrollToItem(FList->currentItem());
}

void TListSelectDialog::ShowList(QPoint APos, int AHeight)
{
    // An empty list shows nothing and leaves the callback as it is.
    if (FList->count() == 0)
        return;
    Popup(ListSize(AHeight), APos);
}

void TListSelectDialog::ShowListBeside(const QWidget *control, int gap)
{
    if (FList->count() == 0)
        return;
    const QPoint below = BottomLeftOnScreen(control, QPoint(0, gap));
    // below lies gap pixels under the control's bottom edge; aboveEnd lies gap pixels over its top
    // edge.
    const int aboveEnd = TopLeftOnScreen(control).y() - gap;
    QSize size = ListSize(0);
    const TMonitors monitors = DesktopMonitors();
    // Without monitor data the list opens below the control at full height.
    if (monitors.isEmpty()) {
        Popup(size, below);
        return;
    }
    const QRect area = monitors[NearestMonitor(below, monitors)].WorkArea;
    // QRect::bottom is inclusive, hence the +1.
    const int roomBelow = area.bottom() + 1 - below.y();
    const int roomAbove = aboveEnd - area.top();
    // The list opens below when it fits or when there is at least as much room below as above,
    // clipped to that room. Otherwise its bottom edge is put at aboveEnd: with 80 pixels below,
    // 300 above and a 200-pixel list, it spans aboveEnd-200 to aboveEnd.
    if (size.height() <= roomBelow || roomBelow >= roomAbove) {
        size.setHeight(std::min(size.height(), roomBelow));
        Popup(size, below);
    } else {
        size.setHeight(std::min(size.height(), roomAbove));
        Popup(size, QPoint(below.x(), aboveEnd - size.height()));
    }
}

void TListSelectDialog::Offer(const QWidget *control, const QStringList &rows, int selected,
                              TOnChoose onChoose)
{
    SetSorted(true);
    // The control's width becomes FWidth, the floor for the popup's width in ListSize.
    SetWidth(control->width());
    SetOnSelect(std::move(onChoose));
    Clear();
    for (qsizetype i = 0; i < rows.size(); ++i)
        AddItem(rows[i], int(i));
    // selected is a position in rows, which is also its tag, so it survives the sort.
    SelectTag(selected);
    ShowListBeside(control, OfferGap);
}

void TListSelectDialog::Withdraw()
{
    // Dropping the callback keeps an earlier offer's handler from running on a later choice.
    SetOnSelect(nullptr);
    close();
}

void TListSelectDialog::lbSelectClick()
{
    // A choice counts only while the popup is shown.
    if (!isVisible())
        return;
    if (FOnSelect && FList->currentItem() != nullptr)
        FOnSelect(FList->currentItem()->data(TagRole).toInt());
    close();
}

void TListSelectDialog::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Once another window becomes active, for example after a click elsewhere, the popup closes.
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow())
        close();
}

bool TListSelectDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true consumes the key so that the list never sees it.
    if (watched == FList && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Escape) {
            close();
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            lbSelectClick();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QPoint TopLeftOnScreen(const QWidget *control, QPoint offset)
{
    const QWidget *parent = control->parentWidget();
    // pos() is relative to the parent, so it is mapped to the screen; for a top-level control it
    // is already in screen coordinates.
    const QPoint corner = control->pos();
    return (parent != nullptr ? parent->mapToGlobal(corner) : corner) + offset;
}

QPoint BottomLeftOnScreen(const QWidget *control, QPoint offset)
{
    // The control's height moves the point to its bottom-left corner before offset applies.
    return TopLeftOnScreen(control, offset + QPoint(0, control->height()));
}
