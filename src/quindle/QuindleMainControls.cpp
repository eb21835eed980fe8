#include "CloseUpComboBox.h"
#include "QuindleMain.h"

#include <AnchorLayout.h>
#include <Gettext.h>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

namespace
{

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

    Label5 = Label(this, "Label5", N_("Dictionary file:"));
    edDictionary = Named<TCloseUpComboBox>(this, "edDictionary");
    bbDictionary =
        ImageButton(this, "bbDictionary", QStyle::SP_DirOpenIcon, N_("Select dictionary"));
    Label2 = Label(this, "Label2", N_("PO file to be checked:"));
    edTranslation = Named<TCloseUpComboBox>(this, "edTranslation");
    bbTranslation = ImageButton(this, "bbTranslation", QStyle::SP_DirOpenIcon, N_("Open po file"));
    Label3 = Label(this, "Label3", N_("Translation (msgstr)"));
    meTrans = Named<QPlainTextEdit>(this, "meTrans");
    meTrans->setReadOnly(true);
    meTrans->setFocusPolicy(Qt::ClickFocus);
    laEntry = Named<QLabel>(this, "laEntry");
    QFont bold = laEntry->font();
    bold.setBold(true);
    laEntry->setFont(bold);
    Label1 = Label(this, "Label1", N_("Mispelled or unknown word:"));
    edWord = Named<QLineEdit>(this, "edWord");
    QFont wordFont = edWord->font();
    wordFont.setPixelSize(13);
    edWord->setFont(wordFont);
    btGetSuggestion =
        ImageButton(this, "btGetSuggestion", QStyle::SP_ArrowDown, N_("Show suggestions"));
    btAdd = TextButton(this, "btAdd", N_("Add to dictionary and goto next"),
                       N_("Add word to dictionary"));
    btReplace = TextButton(this, "btReplace", N_("Replace word"), N_("Replace this word"));
    btNext = TextButton(this, "btNext", N_("Next word"), N_("Find next misspelled word"));
    btIgnoreAll = TextButton(this, "btIgnoreAll", N_("Ignore all"),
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
    layout->addWidget(meTrans, QRect(10, 105, 461, 81), akLeft | akTop | akRight | akBottom);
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
