/*
 * Implements the program's dialogs on Qt widgets. ShowMessageDialog maps the toolkit-neutral kinds
 * and buttons to a QMessageBox, runs it through the overridable ExecuteMessageBox and maps the
 * clicked standard button back. Placement waits for the box's show event and uses the monitors and
 * active-monitor index taken when the box was built. File dialogs first convert "|"-separated
 * filters. Choice lists go to the pop-up installed by SetChoicePopup and do nothing without one.
 * Help opens in help windows once the page file has proved readable.
 */
#include "QtDialogs.h"

#include "Gettext.h"
#include "HelpFile.h"
#include "HelpWindows.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Not owned. Set by SetChoicePopup and read by ShowChoiceList and CloseChoiceList; nullptr means
// choice lists are not shown.
TChoicePopup *InstalledChoicePopup = nullptr;

QMessageBox::StandardButton StandardButton(TDialogButton button)
{
    switch (button) {
    case dbOK: return QMessageBox::Ok;
    case dbYes: return QMessageBox::Yes;
    case dbNo: return QMessageBox::No;
    case dbCancel: return QMessageBox::Cancel;
    case dbNone: break;
    }
    // dbNone gives NoButton. box.button finds no button for it, so ShowMessageDialog then sets no
    // default.
    return QMessageBox::NoButton;
}

TDialogButton DialogButton(int standardButton)
{
    switch (standardButton) {
    case QMessageBox::Ok: return dbOK;
    case QMessageBox::Yes: return dbYes;
    case QMessageBox::No: return dbNo;
    // Every other standard button, including Cancel and NoButton, reports dbCancel.
    default: return dbCancel;
    }
}

/// A message box that places itself once it has sized itself to its text, which QMessageBox
/// does only when it is shown: centred on a monitor or at a point fitted to the work area.
class TPlacedMessageBox : public QMessageBox
{
public:
    TPlacedMessageBox(QPoint position, TMonitors monitors, qsizetype centreMonitor)
        : FPosition(position), FMonitors(std::move(monitors)), FCentreMonitor(centreMonitor)
    {
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        // The base event runs first so that frameGeometry holds the size the box has chosen for
        // its text. Without monitors, the box stays where Qt put it.
        QMessageBox::showEvent(event);
        if (FMonitors.isEmpty())
            return;
        const QSize size = frameGeometry().size();
        // Only when both coordinates are negative is the box centred. Centring uses the given
        // monitor's work area, or the first monitor's when that index is out of range. A point
        // with one negative coordinate goes to FitToWorkArea.
        if (FPosition.x() < 0 && FPosition.y() < 0) {
            move(CenteredIn(FMonitors.value(FCentreMonitor, FMonitors.first()).WorkArea, size));
        } else {
            int x = FPosition.x();
            int y = FPosition.y();
            move(FitToWorkArea(x, y, size.width(), size.height(), FMonitors));
        }
    }

private:
    QPoint FPosition;
    TMonitors FMonitors;
    qsizetype FCentreMonitor;
};

QMessageBox::Icon KindIcon(TDialogKind kind)
{
    switch (kind) {
    case dkError: return QMessageBox::Critical;
    case dkConfirmation: return QMessageBox::Question;
    case dkWarning: return QMessageBox::Warning;
    case dkInformation: break;
    }
    return QMessageBox::Information;
}

} // namespace

QString DialogCaption(TDialogKind kind)
{
    switch (kind) {
    case dkError: return _("Error");
    case dkConfirmation: return _("Confirm");
    case dkWarning: return _("Warning");
    case dkInformation: break;
    }
    return _("Information");
}

TDialogButton TQtDialogs::ShowMessageDialog(const QString &text, TDialogKind kind,
                                            const TDialogButtons &buttons,
                                            TDialogButton defaultButton, QPoint position)
{
    // No parent: the box is placed on the desktop by its own coordinates, and it is destroyed
    // with this scope whatever happens while it is shown.
    TPlacedMessageBox box(position, Monitors(), ActiveMonitor());
    box.setIcon(KindIcon(kind));
    box.setWindowTitle(DialogCaption(kind));
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    for (TDialogButton button : buttons)
        box.addButton(StandardButton(button));
    // A default is set only when that button was added to the box. Otherwise box.button returns
    // null and Qt's own choice stands.
    if (QAbstractButton *defaultOne = box.button(StandardButton(defaultButton)))
        box.setDefaultButton(qobject_cast<QPushButton *>(defaultOne));
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    return DialogButton(ExecuteMessageBox(box));
}

int TQtDialogs::ExecuteMessageBox(QMessageBox &box)
{
    box.exec();
    // Escape and the close button click No, or OK when it is alone; a box closed without any
    // button (rejected by the system) counts as Cancel.
    return box.clickedButton() ? box.standardButton(box.clickedButton()) : QMessageBox::Cancel;
}

TMonitors TQtDialogs::Monitors() const
{
    return DesktopMonitors();
}

qsizetype TQtDialogs::ActiveMonitor() const
{
    const QWidget *active = QApplication::activeWindow();
    // Without an active window, the first monitor is used.
    if (!active)
        return 0;
    return NearestMonitor(active->frameGeometry().center(), Monitors());
}

QString QtFileFilter(const QString &filter)
{
    // A filter without "|" is passed through unchanged.
    if (!filter.contains(QLatin1Char('|')))
        return filter;
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList choices;
    // Reads description and pattern pairs; a trailing description without a pattern is dropped.
    // For example, "po|*.po;*.pot|all|*.*" gives "po (*.po *.pot);;all (*.*)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        choices.append(parts[i] + QStringLiteral(" (")
                       + QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '))
                       + QLatin1Char(')'));
    return choices.join(QStringLiteral(";;"));
}

QString TQtDialogs::OpenFileName(QWidget *parent, const QString &title, const QString &folder,
                                 const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, title, folder, QtFileFilter(filter));
}

QString TQtDialogs::SaveFileName(QWidget *parent, const QString &title, const QString &fileName,
                                 const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, title, fileName, QtFileFilter(filter));
}

void SetChoicePopup(TChoicePopup *popup)
{
    InstalledChoicePopup = popup;
}

void TQtDialogs::ShowChoiceList(const QWidget *control, const QStringList &rows, int selected,
                                TOnChoose onChoose)
{
    // Without an installed pop-up the request is dropped and onChoose is never called.
    if (InstalledChoicePopup)
        InstalledChoicePopup->Offer(control, rows, selected, std::move(onChoose));
}

void TQtDialogs::CloseChoiceList()
{
    if (InstalledChoicePopup)
        InstalledChoicePopup->Withdraw();
}

void TQtDialogs::ShowReport(const QString &title, const QStringList &lines)
{
    // A stack dialog parented to the active window; it and its child widgets are destroyed when
    // this call returns.
    QDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(title);
    auto *meReport = new QPlainTextEdit(lines.join(u'\n'), &dialog);
    meReport->setObjectName(QStringLiteral("meReport"));
    meReport->setReadOnly(true);
    meReport->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto *bbButtons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    QPushButton *btCopy = bbButtons->addButton(_("&Copy"), QDialogButtonBox::ActionRole);
    QObject::connect(btCopy, &QPushButton::clicked, &dialog,
                     [&lines] { QGuiApplication::clipboard()->setText(lines.join(u'\n') + u'\n'); });
    // The Close button has the reject role, so it closes the dialog just as Escape does.
    QObject::connect(bbButtons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(meReport);
    layout->addWidget(bbButtons);
    dialog.resize(720, 360);
    dialog.exec();
}

void TQtDialogs::OpenHelp(const QString &target)
{
    QFile page(HelpPage(target));
    // The page is opened only to test that it can be read, then closed at once; an unreadable page
    // shows an error box instead of a help window.
    if (!page.open(QIODevice::ReadOnly)) {
        ShowMessageDialog(_("Help is not available on this system!"), dkError, {dbOK}, dbOK,
                          CenterPos);
        return;
    }
    page.close();
    OpenHelpWindow(target);
}

void TQtDialogs::CloseHelp()
{
    CloseAllHelpWindows();
}
