/*
 * Builds the kinds of controls the main windows share: named labels and buttons with captions,
 * pictures and tool tips, a status-bar message and the code-page box. Each builder creates its
 * control as a child of parent through NamedControl, so parent owns it and name becomes its object
 * name.
 */
#include "WindowControls.h"

#include "CodePage.h"

#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>

namespace
{

// The theme icon name is tried first; the style's standard pixmap is the fallback when the theme
// lacks it.
struct TPicture {
    const char *ThemeIcon;
    QStyle::StandardPixmap StyleIcon;
};

TPicture PictureOf(TPictureAction action)
{
    switch (action) {
    case paOpenFile: return {"document-open", QStyle::SP_DialogOpenButton};
    case paCopyName: return {"edit-copy", QStyle::SP_ArrowLeft};
    case paRun: return {"system-run", QStyle::SP_DialogApplyButton};
    case paMakeTemplate: return {"document-new", QStyle::SP_FileIcon};
    case paReload: return {"view-refresh", QStyle::SP_BrowserReload};
    case paSave: return {"document-save", QStyle::SP_DialogSaveButton};
    case paSuggestions: return {"go-down", QStyle::SP_ArrowDown};
    case paHelp: return {"help-contents", QStyle::SP_MessageBoxQuestion};
    case paAbout: return {"help-about", QStyle::SP_MessageBoxInformation};
    case paExit: return {"application-exit", QStyle::SP_DialogCloseButton};
    }
    // Reached only for a value outside the enumeration: no theme name and SP_CustomBase.
    return {"", QStyle::SP_CustomBase};
}

} // namespace

QLabel *CaptionLabel(QWidget *parent, const char *name, const char *caption, QWidget *buddy)
{
    auto *label = NamedControl<QLabel>(parent, name);
    label->setText(QString::fromUtf8(caption));
    label->setBuddy(buddy);
    return label;
}

QPushButton *PictureButton(QWidget *parent, const char *name, TPictureAction action,
                           const char *hint)
{
    const TPicture picture = PictureOf(action);
    auto *button = NamedControl<QPushButton>(parent, name);
    // The fallback icon comes from parent's style, so parent is dereferenced here and must not be
    // null.
    button->setIcon(QIcon::fromTheme(QLatin1StringView(picture.ThemeIcon),
                                     parent->style()->standardIcon(picture.StyleIcon)));
    button->setToolTip(QString::fromUtf8(hint));
    return button;
}

QPushButton *CaptionButton(QWidget *parent, const char *name, const char *caption,
                           const char *hint)
{
    auto *button = NamedControl<QPushButton>(parent, name);
    button->setText(QString::fromUtf8(caption));
    button->setToolTip(QString::fromUtf8(hint));
    return button;
}

void ShowStatusText(QStatusBar *statusBar, const QString &text)
{
    statusBar->showMessage(text);
    statusBar->setToolTip(text);
}

void InitCodePageCombo(QComboBox *box, const QString &codePage)
{
    box->clear();
    box->addItems(AnsiCodePageNames());
    box->addItem(QStringLiteral("utf-8"));
    // A blank or whitespace-only codePage selects the system's ANSI code page; any other value is
    // used trimmed.
    const QString wanted = codePage.trimmed().isEmpty() ? SystemAnsiCodePage() : codePage.trimmed();
    // MatchFixedString compares without regard to case, so "UTF-8" finds the "utf-8" item.
    int index = box->findText(wanted, Qt::MatchFixedString);
    // An unknown code page is appended as the last item and selected, so a stored choice is shown
    // even when it is not in the list.
    if (index < 0) {
        box->addItem(wanted);
        index = box->count() - 1;
    }
    box->setCurrentIndex(index);
}
