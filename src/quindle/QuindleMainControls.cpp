#include "CloseUpComboBox.h"
#include "QuindleMain.h"

#include <AnchorLayout.h>
#include <Gettext.h>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>

namespace
{

const QKeySequence SuggestionsKey(Qt::ALT | Qt::Key_Down);

template <typename T> T *Named(QWidget *parent, const char *name)
{
    auto *control = new T(parent);
    control->setObjectName(QLatin1String(name));
    return control;
}

QPushButton *ImageButton(QWidget *parent, const char *name, QStyle::StandardPixmap icon,
                         const char *hint)
{
    auto *button = Named<QPushButton>(parent, name);
    button->setIcon(parent->style()->standardIcon(icon));
    if (hint != nullptr)
        button->setToolTip(QString::fromUtf8(hint));
    return button;
}

QPushButton *TextButton(QWidget *parent, const char *name, const char *caption, const char *hint)
{
    auto *button = Named<QPushButton>(parent, name);
    button->setText(QString::fromUtf8(caption));
    button->setToolTip(QString::fromUtf8(hint));
    return button;
}

QLabel *Label(QWidget *parent, const char *name, const char *caption)
{
    auto *label = Named<QLabel>(parent, name);
    label->setText(QString::fromUtf8(caption));
    return label;
}

} // namespace

// The controls at their design positions in a 481 x 321 client area, with their anchors; the
// texts are English here and translated by FormCreate.
void TfrmMain::CreateControls()
{
    QFont font = this->font();
    font.setPixelSize(11);
    setFont(font);
    setWindowTitle(QStringLiteral(N_("Spell checking of PO translations")));

    Label5 = Label(this, "Label5", N_("&Dictionary file:"));
    edDictionary = Named<TCloseUpComboBox>(this, "edDictionary");
    bbDictionary =
        ImageButton(this, "bbDictionary", QStyle::SP_DirOpenIcon, N_("Select dictionary"));
    Label2 = Label(this, "Label2", N_("&PO file to be checked:"));
    edTranslation = Named<TCloseUpComboBox>(this, "edTranslation");
    bbTranslation = ImageButton(this, "bbTranslation", QStyle::SP_DirOpenIcon, N_("Open po file"));
    Label3 = Label(this, "Label3", N_("&Translation (msgstr)"));
    meTrans = Named<QPlainTextEdit>(this, "meTrans");
    meTrans->setReadOnly(true);
    meTrans->setFocusPolicy(Qt::ClickFocus);
    // The word found is selected in the translation, also while another control has the focus.
    QPalette palette = meTrans->palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    meTrans->setPalette(palette);
    edSource = Named<QLineEdit>(this, "edSource");
    edSource->setReadOnly(true);
    edSource->setFocusPolicy(Qt::ClickFocus);
    edSource->setToolTip(QStringLiteral(N_("Source text (msgid) of the entry")));
    laEntry = Named<QLabel>(this, "laEntry");
    QFont bold = laEntry->font();
    bold.setBold(true);
    laEntry->setFont(bold);
    Label1 = Label(this, "Label1", N_("&Misspelled or unknown word:"));
    edWord = Named<QLineEdit>(this, "edWord");
    QFont wordFont = edWord->font();
    wordFont.setPixelSize(13);
    edWord->setFont(wordFont);
    btGetSuggestion =
        ImageButton(this, "btGetSuggestion", QStyle::SP_ArrowDown, N_("Show suggestions"));
    btAdd = TextButton(this, "btAdd", N_("&Add to dictionary and goto next"),
                       N_("Add word to dictionary"));
    btReplace = TextButton(this, "btReplace", N_("&Replace word"), N_("Replace this word"));
    btNext = TextButton(this, "btNext", N_("&Next word"), N_("Find next misspelled word"));
    btIgnoreAll = TextButton(this, "btIgnoreAll", N_("&Ignore all"),
                             N_("Skip this word everywhere until Quindle is closed"));
    bbReload = ImageButton(this, "bbReload", QStyle::SP_BrowserReload, N_("Reload po file"));
    bbSave = ImageButton(this, "bbSave", QStyle::SP_DialogSaveButton, N_("Save po file"));
    btnHelp = ImageButton(this, "btnHelp", QStyle::SP_MessageBoxQuestion, N_("Help"));
    bbInfo = ImageButton(this, "bbInfo", QStyle::SP_MessageBoxInformation, N_("About the program"));
    bbExit = ImageButton(this, "bbExit", QStyle::SP_DialogCloseButton, N_("Quit program"));

    const TAnchors topLeft = akLeft | akTop;
    const TAnchors topWide = akLeft | akTop | akRight;
    const TAnchors topRight = akTop | akRight;
    const TAnchors bottomLeft = akLeft | akBottom;
    const TAnchors bottomWide = akLeft | akRight | akBottom;
    const TAnchors bottomRight = akRight | akBottom;
    auto *layout = new TAnchorLayout(QSize(481, 321), this);
    layout->addWidget(Label5, QPoint(10, 5), topLeft);
    layout->addWidget(edDictionary, QRect(10, 20, 431, 21), topWide);
    layout->addWidget(bbDictionary, QRect(447, 18, 24, 24), topRight);
    layout->addWidget(Label2, QPoint(10, 50), topLeft);
    layout->addWidget(edTranslation, QRect(10, 65, 431, 21), topWide);
    layout->addWidget(bbTranslation, QRect(447, 63, 24, 24), topRight);
    layout->addWidget(Label3, QPoint(10, 90), topLeft);
    // The translation gives the lower part of its design height to the line of its source.
    layout->addWidget(meTrans, QRect(10, 105, 461, 57), akLeft | akTop | akRight | akBottom);
    layout->addWidget(edSource, QRect(10, 165, 461, 21), bottomWide);
    layout->addWidget(laEntry, QPoint(10, 190), bottomLeft);
    layout->addWidget(Label1, QPoint(10, 205), bottomLeft);
    layout->addWidget(edWord, QRect(10, 220, 321, 24), bottomWide);
    layout->addWidget(btGetSuggestion, QRect(335, 220, 24, 24), bottomRight);
    layout->addWidget(btAdd, QRect(10, 255, 351, 26), bottomWide);
    layout->addWidget(btReplace, QRect(10, 290, 226, 26), bottomWide);
    layout->addWidget(btNext, QRect(240, 290, 121, 26), bottomRight);
    // In the free room above the image buttons, so that the other controls keep their places.
    layout->addWidget(btIgnoreAll, QRect(370, 188, 101, 24), bottomRight);
    layout->addWidget(bbReload, QRect(370, 215, 101, 31), bottomRight);
    layout->addWidget(bbSave, QRect(370, 250, 101, 31), bottomRight);
    layout->addWidget(btnHelp, QRect(370, 285, 31, 31), bottomRight);
    layout->addWidget(bbInfo, QRect(405, 285, 31, 31), bottomRight);
    layout->addWidget(bbExit, QRect(440, 285, 31, 31), bottomRight);

    const QList<QWidget *> keyboardOrder = {
        edDictionary, bbDictionary, edTranslation, bbTranslation, edWord, btGetSuggestion, btAdd,
        btReplace,    btNext,       btIgnoreAll,   bbSave,        bbReload, bbInfo,        bbExit,
        btnHelp};
    for (qsizetype i = 1; i < keyboardOrder.size(); ++i)
        setTabOrder(keyboardOrder[i - 1], keyboardOrder[i]);

    CreateKeyboard();

    connect(bbDictionary, &QPushButton::clicked, this,
            [this] { Run(&TfrmMain::bbDictionaryClick); });
    connect(edDictionary, &TCloseUpComboBox::closeUp, this,
            [this] { Run(&TfrmMain::edDictionaryCloseUp); });
    connect(bbTranslation, &QPushButton::clicked, this,
            [this] { Run(&TfrmMain::bbTranslationClick); });
    connect(edTranslation, &TCloseUpComboBox::closeUp, this,
            [this] { Run(&TfrmMain::edTranslationCloseUp); });
    connect(bbReload, &QPushButton::clicked, this, [this] { Run(&TfrmMain::bbReloadClick); });
    connect(bbSave, &QPushButton::clicked, this, [this] { Run(&TfrmMain::bbSaveClick); });
    connect(btAdd, &QPushButton::clicked, this, [this] { Run(&TfrmMain::btAddClick); });
    connect(btReplace, &QPushButton::clicked, this, [this] { Run(&TfrmMain::btReplaceClick); });
    connect(btNext, &QPushButton::clicked, this, [this] { Run(&TfrmMain::btNextClick); });
    connect(btIgnoreAll, &QPushButton::clicked, this, [this] { Run(&TfrmMain::btIgnoreAllClick); });
    connect(btGetSuggestion, &QPushButton::clicked, this,
            [this] { Run(&TfrmMain::btGetSuggestionClick); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { Run(&TfrmMain::btnHelpClick); });
    connect(bbInfo, &QPushButton::clicked, this, [this] { Run(&TfrmMain::bbInfoClick); });
    connect(bbExit, &QPushButton::clicked, this, [this] { Run(&TfrmMain::bbExitClick); });
}

// Mnemonics lead from the labels to their controls; Return presses the focused button, and in
// the word field it replaces the word; the image buttons have keys of their own.
void TfrmMain::CreateKeyboard()
{
    const struct {
        QLabel *Label;
        QWidget *Buddy;
    } buddies[] = {
        {Label5, edDictionary}, {Label2, edTranslation}, {Label3, meTrans}, {Label1, edWord}};
    for (const auto &buddy : buddies)
        buddy.Label->setBuddy(buddy.Buddy);
    for (QPushButton *button : findChildren<QPushButton *>(Qt::FindDirectChildrenOnly))
        button->setAutoDefault(true);
    connect(edWord, &QLineEdit::returnPressed, btReplace, &QPushButton::click);

    bbDictionary->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    bbTranslation->setShortcut(QKeySequence::Open);
    bbReload->setShortcut(QKeySequence(Qt::Key_F5));
    bbSave->setShortcut(QKeySequence::Save);
    btnHelp->setShortcut(QKeySequence::HelpContents);
    bbExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Only in the word field: in the boxes Alt+Down opens their lists.
    auto *suggestions = new QShortcut(SuggestionsKey, edWord);
    suggestions->setContext(Qt::WidgetShortcut);
    connect(suggestions, &QShortcut::activated, btGetSuggestion, &QPushButton::click);
}

// After the translation of the hints, each image button's hint names its key.
void TfrmMain::AddShortcutsToHints()
{
    const auto addKey = [](QPushButton *button, const QKeySequence &key) {
        button->setToolTip(button->toolTip() + QStringLiteral(" (") +
                           key.toString(QKeySequence::NativeText) + u')');
    };
    for (QPushButton *button : {bbDictionary, bbTranslation, bbReload, bbSave, btnHelp, bbExit})
        addKey(button, button->shortcut());
    addKey(btGetSuggestion, SuggestionsKey);
}
