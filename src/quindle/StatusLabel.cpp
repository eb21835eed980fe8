/*
 * Shows a one-line status whose text is elided to the label's width: SetStatus stores text, link,
 * detail and elide mode and sets the text colour, then ShowFitting lays them out, and resizeEvent
 * runs ShowFitting again whenever the width changes.
 */
#include "StatusLabel.h"

#include <QFontMetrics>
#include <QResizeEvent>

TStatusLabel::TStatusLabel(QWidget *parent) : QLabel(parent)
{
    setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    setFocusPolicy(Qt::NoFocus);
}

void TStatusLabel::SetStatus(const QString &text, const QColor &color, const QString &linkText,
                             const QString &detail, Qt::TextElideMode elide)
{
    FText = text;
    FLink = linkText;
    FDetail = detail;
    FElide = elide;
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, color);
    setPalette(palette);
    ShowFitting();
}

QSize TStatusLabel::minimumSizeHint() const
{
    return QSize(0, QLabel::minimumSizeHint().height());
}

void TStatusLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    if (event->size().width() != event->oldSize().width())
        ShowFitting();
}

void TStatusLabel::ShowFitting()
{
    const QFontMetrics metrics(font());
    int room = contentsRect().width();
    if (!FLink.isEmpty())
        room -= metrics.horizontalAdvance(u' ' + FLink);
    // Room may go negative when the link is wider than the label, so it is clamped to zero.
    const QString shown = metrics.elidedText(FText, FElide, std::max(room, 0));
    if (FLink.isEmpty()) {
        setTextFormat(Qt::PlainText);
        setText(shown);
    } else {
        setTextFormat(Qt::RichText);
        // Both parts are escaped so that characters such as < in a status are shown as text, not
        // read as markup.
        setText(shown.toHtmlEscaped() + QStringLiteral(" <a href=\"link\">") +
                FLink.toHtmlEscaped() + QStringLiteral("</a>"));
    }
    QString tip;
    if (shown != FText || !FDetail.isEmpty())
        tip = FDetail.isEmpty() ? FText : FText + u'\n' + FDetail;
    setToolTip(tip);
}
