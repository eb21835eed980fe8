#include "HelpWindows.h"

#include "HelpFile.h"

#include <QList>
#include <QPointer>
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
    window->setOpenExternalLinks(true);
    window->resize(760, 600);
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
    for (const QPointer<QTextBrowser> &window : Windows())
        window->close();
}

int HelpWindowCount()
{
    return int(Windows().size());
}
