// Takes a picture of one tool's main window, headless (QT_QPA_PLATFORM=offscreen): the window is
// started as the program starts it, given a moment to load its files, and drawn with a caption
// bar, since the offscreen platform draws no window frames. Messages the window would show
// are printed instead and make the run fail, so a picture never shows a half-started window.
#include VANTEREL_MAIN_WINDOW_HEADER

#include "Dialogs.h"
#include "ProgramStart.h"

#ifdef VANTEREL_TOOL_QUINDLE
#include "HunspellLib.h"
#endif

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleHints>
#include <QTextStream>
#include <QTimer>

namespace
{

/// Answers every question without a person: messages are printed and counted.
class TScreenshotDialogs : public TDialogs
{
public:
    int Messages = 0;

    TDialogButton ShowMessageDialog(const QString &text, TDialogKind, const TDialogButtons &,
                                    TDialogButton, QPoint) override
    {
        ++Messages;
        QTextStream(stderr) << "screenshot: the window showed a message: " << text << Qt::endl;
        return dbNo;
    }

    QString OpenFileName(QWidget *, const QString &title, const QString &, const QString &) override
    {
        ++Messages;
        QTextStream(stderr) << "screenshot: the window asked for a file: " << title << Qt::endl;
        return QString();
    }

    QString SaveFileName(QWidget *parent, const QString &title, const QString &fileName,
                         const QString &filter) override
    {
        return OpenFileName(parent, title, fileName, filter);
    }

    void ShowChoiceList(const QWidget *, const QStringList &, int, TOnChoose) override {}
    void CloseChoiceList() override {}
    void ShowReport(const QString &title, const QStringList &) override
    {
        ++Messages;
        QTextStream(stderr) << "screenshot: the window showed a report: " << title << Qt::endl;
    }
    void OpenHelp(const QString &) override {}
    void CloseHelp() override {}
};

/// The window's picture under a caption bar with its title, framed like a window.
QImage WindowPicture(QWidget &window)
{
    const QPixmap content = window.grab();
    const QPalette palette = window.palette();
    QFont captionFont = QApplication::font();
    captionFont.setBold(true);
    const int captionHeight = QFontMetrics(captionFont).height() + 10;
    QImage picture(content.width() + 2, content.height() + captionHeight + 1,
                   QImage::Format_RGB32);
    picture.fill(palette.color(QPalette::Dark));
    QPainter painter(&picture);
    painter.fillRect(1, 1, content.width(), captionHeight - 1, palette.color(QPalette::Highlight));
    painter.setPen(palette.color(QPalette::HighlightedText));
    painter.setFont(captionFont);
    painter.drawText(QRect(9, 1, content.width() - 16, captionHeight - 1),
                     Qt::AlignVCenter | Qt::AlignLeft, window.windowTitle());
    painter.drawPixmap(1, captionHeight, content);
    return picture;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QTextStream err(stderr);
    if (QCoreApplication::arguments().size() < 2) {
        err << "Usage: screenshot-" << QStringLiteral(VANTEREL_TOOL_NAME).toLower()
            << " PICTURE.png [ARGUMENTS...]\n"
               "Saves a picture of the window that the program opens with these arguments."
            << Qt::endl;
        return 2;
    }
    const QString pictureFile = QCoreApplication::arguments().at(1);
    // A text cursor that does not blink, so that the same window gives the same picture.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    StartProgram(QStringLiteral(VANTEREL_TOOL_NAME));
#ifdef VANTEREL_TOOL_QUINDLE
    HunspellLoaded = LoadHunspellLibrary();
#endif
    TScreenshotDialogs dialogs;
    SetDialogs(&dialogs);

    TfrmMain frmMain(QCoreApplication::arguments().mid(2));
    frmMain.show();
    bool saved = false;
    // The windows load their files when they are first shown, some of them a moment later.
    QTimer::singleShot(500, &frmMain, [&] {
        saved = WindowPicture(frmMain).save(pictureFile);
        if (!saved)
            err << "screenshot: cannot write " << pictureFile << Qt::endl;
        frmMain.close();
        QCoreApplication::quit();
    });
    application.exec();
    SetDialogs(nullptr);
    return saved && dialogs.Messages == 0 ? 0 : 1;
}
