#pragma once

#include <QStatusBar>

/// A status bar whose message, where the bar is too narrow for it, is shown shortened in its
/// middle, so that both the beginning and the end of a long status (a path, and the counts
/// after it) stay readable; currentMessage and the tool tip keep the whole text. For a bar that
/// holds no widgets besides its message.
class TElidingStatusBar : public QStatusBar
{
    Q_OBJECT

public:
    using QStatusBar::QStatusBar;

    /// The message as the bar shows it at its present width.
    QString ShownMessage() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    /// Where the message is drawn: the bar without Qt's margins for it.
    QRect MessageRect() const;
};
