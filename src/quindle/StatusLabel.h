#pragma once

#include <QLabel>

/// A status line of one line: a text that is shortened where it does not fit (in its middle
/// unless told otherwise), with the whole text in the tool tip, and an optional link after it
/// (such as "Undo") that emits linkActivated.
class TStatusLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TStatusLabel(QWidget *parent = nullptr);

    /// Shows text in color, followed by a link captioned linkText when that is not empty;
    /// detail, when given, is added to the tool tip; elide says where a long text is cut.
    void SetStatus(const QString &text, const QColor &color, const QString &linkText = {},
                   const QString &detail = {}, Qt::TextElideMode elide = Qt::ElideMiddle);
    /// The whole text of the status, without the link.
    const QString &FullText() const { return FText; }
    /// The caption of the link shown, or empty.
    const QString &LinkText() const { return FLink; }

    /// Any width: the text is shortened to fit.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void ShowFitting();

    QString FText;
    QString FLink;
    QString FDetail;
    Qt::TextElideMode FElide = Qt::ElideMiddle;
};
