/*
 * Builds the window's controls, places them, gives them their keys and connects their handlers.
 * CreateControls creates every widget at its design rectangle with anchors in a TAnchorLayout,
 * sets the Tab order and adds the dictionary's Save word list action, then calls CreateKeyboard
 * and ConnectHandlers, which both need all the controls to exist. Most handlers are connected
 * through Guarded or OnClick. AddShortcutsToHints is called later from FormCreate, once the hints
 * hold their final text. eventFilter lets the word field keep Ctrl+Z for its own typing before the
 * window's Undo takes it.
 */
#include "CloseUpComboBox.h"
#include "QuindleMain.h"
#include "StatusLabel.h"

#include <AnchorLayout.h>
#include <Format.h>
#include <Gettext.h>
#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcut>

namespace
{

// Alt+Down opens the suggestions, but only in the word field.
const QKeySequence SuggestionsKey(Qt::ALT | Qt::Key_Down);
const QKeySequence SaveAsKey(Qt::CTRL | Qt::SHIFT | Qt::Key_S);

} // namespace

// The controls at their design positions in a 481 x 321 client area, with their anchors; the
// texts are English here and translated by FormCreate.
void TfrmMain::CreateControls()
{
    // An 11 pixel font for the whole window.
    QFont font = this->font();
    font.setPixelSize(11);
    setFont(font);
    // N_ only marks texts for translation; they stay English here.
    setWindowTitle(QStringLiteral(N_("Spell checking of PO translations")));

    auto *client = new QWidget(this);
    setCentralWidget(client);
    edDictionary = NamedControl<TCloseUpComboBox>(client, "edDictionary");
    Label5 = CaptionLabel(client, "Label5", N_("&Dictionary file:"), edDictionary);
    bbDictionary = PictureButton(client, "bbDictionary", paOpenFile, N_("Select dictionary"));
    edTranslation = NamedControl<TCloseUpComboBox>(client, "edTranslation");
    Label2 = CaptionLabel(client, "Label2", N_("&PO file to be checked:"), edTranslation);
    bbTranslation = PictureButton(client, "bbTranslation", paOpenFile, N_("Open po file"));
    meTrans = NamedControl<QPlainTextEdit>(client, "meTrans");
    Label3 = CaptionLabel(client, "Label3", N_("&Translation (msgstr)"), meTrans);
    // Read-only, and reached only by clicking, so Tab passes over it.
    meTrans->setReadOnly(true);
    meTrans->setFocusPolicy(Qt::ClickFocus);
    // The word found is selected in the translation, also while another control has the focus.
    QPalette palette = meTrans->palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    meTrans->setPalette(palette);
    edSource = NamedControl<QLineEdit>(client, "edSource");
    edSource->setReadOnly(true);
    edSource->setFocusPolicy(Qt::ClickFocus);
    // The tool tip is marked for translation like the other texts.
    edSource->setToolTip(QStringLiteral(N_("Source text (msgid) of the entry")));
    laEntry = NamedControl<TStatusLabel>(client, "laEntry");
    QFont bold = laEntry->font();
    bold.setBold(true);
    laEntry->setFont(bold);
    edWord = NamedControl<QLineEdit>(client, "edWord");
    Label1 = CaptionLabel(client, "Label1", N_("&Misspelled or unknown word:"), edWord);
    QFont wordFont = edWord->font();
    // Larger than the window's 11 pixels, so the word found stands out.
    wordFont.setPixelSize(13);
    edWord->setFont(wordFont);
    btGetSuggestion =
        PictureButton(client, "btGetSuggestion", paSuggestions, N_("Show suggestions"));
    btAdd = CaptionButton(client, "btAdd", N_("&Add to dictionary and goto next"),
                          N_("Add word to dictionary"));
    btReplace = CaptionButton(client, "btReplace", N_("&Replace word"), N_("Replace this word"));
    btNext = CaptionButton(client, "btNext", N_("&Next word"), N_("Find next misspelled word"));
    btBack = CaptionButton(client, "btBack", N_("&Back"), N_("Return to the previous stop"));
    btIgnoreAll = CaptionButton(client, "btIgnoreAll", N_("&Ignore all"),
                                N_("Skip this word everywhere until Quindle is closed"));
    bbReload = PictureButton(client, "bbReload", paReload, N_("Reload po file"));
    bbSave = PictureButton(client, "bbSave", paSave, N_("Save po file"));
    CreateFrameButtons(client);

    const TAnchors topLeft = akLeft | akTop;
    const TAnchors topWide = akLeft | akTop | akRight;
    const TAnchors topRight = akTop | akRight;
    const TAnchors bottomLeft = akLeft | akBottom;
    const TAnchors bottomWide = akLeft | akRight | akBottom;
    const TAnchors bottomRight = akRight | akBottom;
    auto *layout = new TAnchorLayout(QSize(481, 321), client);
    layout->addWidget(Label5, QPoint(10, 5), topLeft);
    // The box spans x 10 to 441 and its button x 447 to 471, leaving 10 pixels to the 481 edge.
    layout->addWidget(edDictionary, QRect(10, 20, 431, 21), topWide);
    layout->addWidget(bbDictionary, QRect(447, 18, 24, 24), topRight);
    layout->addWidget(Label2, QPoint(10, 50), topLeft);
    layout->addWidget(edTranslation, QRect(10, 65, 431, 21), topWide);
    layout->addWidget(bbTranslation, QRect(447, 63, 24, 24), topRight);
    layout->addWidget(Label3, QPoint(10, 90), topLeft);
    // The translation gives the lower part of its design height to the line of its source.
    layout->addWidget(meTrans, QRect(10, 105, 461, 57), akLeft | akTop | akRight | akBottom);
    layout->addWidget(edSource, QRect(10, 165, 461, 21), bottomWide);
    // Up to the button beside it: a longer status is shortened, in full in its tool tip.
    layout->addWidget(laEntry, QRect(10, 189, 356, 16), bottomWide);
    layout->addWidget(Label1, QPoint(10, 205), bottomLeft);
    layout->addWidget(edWord, QRect(10, 220, 321, 24), bottomWide);
    layout->addWidget(btGetSuggestion, QRect(335, 220, 24, 24), bottomRight);
    layout->addWidget(btAdd, QRect(10, 255, 266, 26), bottomWide);
    layout->addWidget(btBack, QRect(280, 255, 81, 26), bottomRight);
    layout->addWidget(btReplace, QRect(10, 290, 226, 26), bottomWide);
    layout->addWidget(btNext, QRect(240, 290, 121, 26), bottomRight);
    // In the free room above the image buttons, so that the other controls keep their places.
    layout->addWidget(btIgnoreAll, QRect(370, 188, 101, 24), bottomRight);
    layout->addWidget(bbReload, QRect(370, 215, 101, 31), bottomRight);
    layout->addWidget(bbSave, QRect(370, 250, 101, 31), bottomRight);
    layout->addWidget(btnHelp, QRect(370, 285, 31, 31), bottomRight);
    layout->addWidget(bbInfo, QRect(405, 285, 31, 31), bottomRight);
    layout->addWidget(bbExit, QRect(440, 285, 31, 31), bottomRight);

    // meTrans and edSource are left out, since they take the focus only by clicking.
    const QList<QWidget *> keyboardOrder = {
        edDictionary, bbDictionary, edTranslation, bbTranslation, edWord,
        btGetSuggestion, btAdd, btReplace, btNext, btBack, btIgnoreAll, bbSave, bbReload, bbInfo,
        bbExit, btnHelp};
    // Links each control to the next: 16 controls give 15 setTabOrder calls.
    for (qsizetype i = 1; i < keyboardOrder.size(); ++i)
        setTabOrder(keyboardOrder[i - 1], keyboardOrder[i]);

    // The dictionary's menu: the context menu of its box and its button.
    acSaveWordList = new QAction(_("Save word list as…"), this);
    acSaveWordList->setObjectName(QStringLiteral("acSaveWordList"));
    // Added to the window as well, so that Ctrl+Shift+W works wherever the focus is.
    acSaveWordList->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W));
    addAction(acSaveWordList);
    for (QWidget *control : {static_cast<QWidget *>(edDictionary), static_cast<QWidget *>(bbDictionary)}) {
        control->addAction(acSaveWordList);
        // Right-clicking either control shows its actions as its menu.
        control->setContextMenuPolicy(Qt::ActionsContextMenu);
    }

    // Both run after every control exists: they connect to edWord, the buttons and acSaveWordList.
    CreateKeyboard();
    ConnectHandlers();
}

void TfrmMain::ConnectHandlers()
{
    // OnClick for the buttons, Guarded for the other signals, so that a signal arriving after
    // closing does nothing.
    OnClick(bbDictionary, &TfrmMain::bbDictionaryClick);
    connect(edDictionary, &TCloseUpComboBox::closeUp, this,
            Guarded(&TfrmMain::edDictionaryCloseUp));
    connect(edDictionary->lineEdit(), &QLineEdit::editingFinished, this,
            Guarded(&TfrmMain::edDictionaryEditingFinished));
    OnClick(bbTranslation, &TfrmMain::bbTranslationClick);
    connect(edTranslation, &TCloseUpComboBox::closeUp, this,
            Guarded(&TfrmMain::edTranslationCloseUp));
    connect(edTranslation->lineEdit(), &QLineEdit::editingFinished, this,
            Guarded(&TfrmMain::edTranslationEditingFinished));
    OnClick(bbReload, &TfrmMain::bbReloadClick);
    OnClick(bbSave, &TfrmMain::bbSaveClick);
    OnClick(btAdd, &TfrmMain::btAddClick);
    OnClick(btReplace, &TfrmMain::btReplaceClick);
    OnClick(btNext, &TfrmMain::btNextClick);
    OnClick(btBack, &TfrmMain::btBackClick);
    OnClick(btIgnoreAll, &TfrmMain::btIgnoreAllClick);
    OnClick(btGetSuggestion, &TfrmMain::btGetSuggestionClick);
    // The link is the Undo text that ShowStatus adds when withUndo is set.
    connect(laEntry, &QLabel::linkActivated, this, Guarded(&TfrmMain::UndoClick));
    connect(acSaveWordList, &QAction::triggered, this, Guarded(&TfrmMain::acSaveWordListClick));
}

// Mnemonics lead from the labels to their controls; Return presses the focused button, and in
// the word field it replaces the word (Shift+Return: everywhere); the image buttons have keys of
// their own, and Ctrl+Z undoes the last replacement or word added.
void TfrmMain::CreateKeyboard()
{
    // Every button here was created on the client; autoDefault lets Return press whichever of them
    // has the focus.
    const auto buttons = centralWidget()->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly);
    for (QPushButton *button : buttons)
        button->setAutoDefault(true);
    connect(edWord, &QLineEdit::returnPressed, this, Guarded(&TfrmMain::edWordReturnPressed));
    // Routes the word field's events to eventFilter for Ctrl+Z.
    edWord->installEventFilter(this);

    bbDictionary->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    bbTranslation->setShortcut(QKeySequence::Open);
    bbReload->setShortcut(QKeySequence(Qt::Key_F5));
    bbSave->setShortcut(QKeySequence::Save);
    btnHelp->setShortcut(QKeySequence::HelpContents);
    bbExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Ctrl+Shift+S saves under a new name.
    connect(new QShortcut(SaveAsKey, this), &QShortcut::activated, this,
            Guarded(&TfrmMain::SaveAsClick));
    // Window-wide: eventFilter passes Ctrl+Z to it only when the word field has nothing of its own
    // to undo.
    connect(new QShortcut(QKeySequence::Undo, this), &QShortcut::activated, this,
            Guarded(&TfrmMain::UndoClick));
    // Only in the word field: in the boxes Alt+Down opens their lists.
    auto *suggestions = new QShortcut(SuggestionsKey, edWord);
    // WidgetShortcut limits the key to the moments when edWord has the focus.
    suggestions->setContext(Qt::WidgetShortcut);
    connect(suggestions, &QShortcut::activated, btGetSuggestion, &QPushButton::click);
}

// After the translation of the hints, each image button's hint names its key.
void TfrmMain::AddShortcutsToHints()
{
    // For example, "Save po file" becomes "Save po file (Ctrl+S)", with the key written in the
    // platform's own notation.
    const auto addKey = [](QPushButton *button, const QKeySequence &key) {
        button->setToolTip(button->toolTip() + QStringLiteral(" (") +
                           key.toString(QKeySequence::NativeText) + u')');
    };
    for (QPushButton *button : {bbDictionary, bbTranslation, bbReload, bbSave, btnHelp, bbExit})
        addKey(button, button->shortcut());
    addKey(btGetSuggestion, SuggestionsKey);
    // Shift with a button is its wider form.
    btReplace->setToolTip(btReplace->toolTip() + u'\n' +
                          _("Shift+Replace: replace it everywhere in the catalogue"));
    bbSave->setToolTip(bbSave->toolTip() + u'\n' +
                       Format(_("Save as: Shift+click or %s"),
                              SaveAsKey.toString(QKeySequence::NativeText)));
}

bool TfrmMain::eventFilter(QObject *watched, QEvent *event)
{
    // The word field keeps Ctrl+Z for the typing it can undo.
    if (watched == edWord && event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent *>(event)->matches(QKeySequence::Undo) &&
        !edWord->isUndoAvailable()) {
        // Ignoring the override stops the field from claiming the key, so Ctrl+Z reaches the
        // window's Undo shortcut; when the field can undo its typing, it handles the key itself.
        event->ignore();
        return true;
    }
    return TToolWindow::eventFilter(watched, event);
}
