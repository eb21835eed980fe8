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

TListSelectDialog *ListSelectDialog = nullptr;

namespace
{

constexpr int RowHeight = 17;
constexpr int TagRole = Qt::UserRole;

// Rows sort by the user's collation, without regard to letter case.
class TSortedRow : public QListWidgetItem
{
public:
    using QListWidgetItem::QListWidgetItem;

    bool operator<(const QListWidgetItem &other) const override
    {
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
        return {QStyledItemDelegate::sizeHint(option, index).width(), RowHeight};
    }
};

// Moving to another row with the keyboard chooses it, as a click does.
class TSelectList : public QListWidget
{
public:
    using QListWidget::QListWidget;
    std::function<void()> OnKeyboardChoice;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const int before = currentRow();
        QListWidget::keyPressEvent(event);
        if (currentRow() != before && OnKeyboardChoice)
            OnKeyboardChoice();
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
    resize(304, 242);

    auto *list = new TSelectList(this);
    FList = list;
    FList->setObjectName(QStringLiteral("lbSelect"));
    FList->setItemDelegate(new TFixedRowHeight(FList));
    FList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FList->setSelectionMode(QAbstractItemView::SingleSelection);
    FList->installEventFilter(this);
    list->OnKeyboardChoice = [this] { lbSelectClick(); };
    connect(FList, &QListWidget::itemClicked, this, [this] { lbSelectClick(); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // ShowList decides the size, also below the list's own minimum.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    FList->setMinimumSize(1, 1);
    layout->addWidget(FList);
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

void TListSelectDialog::ShowList(QPoint APos, int AHeight)
{
    const int count = FList->count();
    if (count == 0)
        return;
    const QFontMetrics metrics(FList->font());
    int w = 0;
    for (int i = 0; i < count; ++i)
        w = std::max(w, metrics.horizontalAdvance(FList->item(i)->text()));
    const int width = FWidth > w + 11 ? FWidth : w + 22;
    const int h = count * RowHeight;
    const int height = AHeight != 0 && h > AHeight ? AHeight : h + 6;
    resize(width, height);
    PlaceFormAt(this, APos);
    show();
    activateWindow();
    FList->setFocus(Qt::PopupFocusReason);
}

void TListSelectDialog::lbSelectClick()
{
    if (!isVisible())
        return;
    if (FOnSelect && FList->currentItem() != nullptr)
        FOnSelect(FList->currentItem()->data(TagRole).toInt());
    close();
}

void TListSelectDialog::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow())
        close();
}

bool TListSelectDialog::eventFilter(QObject *watched, QEvent *event)
{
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
    const QPoint corner = control->pos();
    return (parent != nullptr ? parent->mapToGlobal(corner) : corner) + offset;
}

QPoint BottomLeftOnScreen(const QWidget *control, QPoint offset)
{
    return TopLeftOnScreen(control, offset + QPoint(0, control->height()));
}
