#include "HelpWindows.h"

#include "HelpFile.h"

#include <QList>
#include <QPointer>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>

namespace {

QList<QPointer<QTextBrowser>> &Windows()
{
    // A closed window is deleted later, by the event loop: it no longer counts once hidden.
    static QList<QPointer<QTextBrowser>> windows;
    windows.removeIf([](const QPointer<QTextBrowser> &window) { return !window || !window->isVisible(); });
    return windows;
}

QUrl TargetUrl(const QString &target)
{
    const QString page = HelpPage(target);
    QUrl url = QUrl::fromLocalFile(page);
    if (page.size() < target.size())
        url.setFragment(target.mid(page.size() + 1));
    return url;
}

QTextBrowser *NewHelpWindow()
{
    auto *window = new QTextBrowser;
    window->setObjectName(QStringLiteral("HelpWindow"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The program ends with its main window, whatever help is still open.
    window->setAttribute(Qt::WA_QuitOnClose, false);
    window->setOpenExternalLinks(true);
    window->resize(760, 600);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
    QObject::connect(window, &QTextBrowser::sourceChanged, window,
                     [window] { window->setWindowTitle(window->documentTitle()); });
    Windows().append(window);
    return window;
}

} // namespace

void OpenHelpWindow(const QString &target)
{
    QTextBrowser *window = Windows().isEmpty() ? NewHelpWindow() : Windows().last().data();
    window->setSource(TargetUrl(target));
    window->show();
    window->raise();
    window->activateWindow();
}

void CloseAllHelpWindows()
{
    // Deleted at once: the program may be about to end, with no event loop left to do it.
    const QList<QPointer<QTextBrowser>> windows = Windows();
    for (const QPointer<QTextBrowser> &window : windows)
        delete window.data();
}

int HelpWindowCount()
{
    return int(Windows().size());
}
