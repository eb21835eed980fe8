#pragma once

#include "CheckHistory.h"
#include "MisspellingSearch.h"

#include <FileStamp.h>
#include <QStringList>
#include <ToolWindow.h>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class TCloseUpComboBox;
class TPoEntryList;
class TSpellCheck;
class TStatusLabel;

/// Quindle's window: choose a Hunspell dictionary and a PO catalogue, walk the translations
/// word by word and add, replace or skip every word the dictionary does not know, with Undo and
/// Back; the corrected catalogue is saved with a backup.
class TfrmMain : public TToolWindow
{
    Q_OBJECT

public:
    /// parameters: the command line without the program name.
    explicit TfrmMain(const QStringList &parameters, QWidget *parent = nullptr);
    ~TfrmMain() override;

protected:
    void FormShow() override;
    /// Asks to save the changes first; an error while saving keeps the window open.
    bool FormCloseQuery() override;
    void FormClose() override;
    /// Lets Ctrl+Z in the word field undo the last step when the field has no typing to undo.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreateControls();
    void ConnectHandlers();
    void FormCreate(const QStringList &parameters);

    void CreateKeyboard();
    void AddShortcutsToHints();

    void bbDictionaryClick();
    void edDictionaryCloseUp();
    /// Return in the box, or leaving it: the file typed there is loaded.
    void edDictionaryEditingFinished();
    void bbTranslationClick();
    void edTranslationCloseUp();
    void edTranslationEditingFinished();
    void bbReloadClick();
    /// With Shift: Save As.
    void bbSaveClick();
    void SaveAsClick();
    void btAddClick();
    /// With Shift: Replace all.
    void btReplaceClick();
    void btNextClick();
    void btBackClick();
    void btIgnoreAllClick();
    void btGetSuggestionClick();
    void edWordReturnPressed();
    void UndoClick();
    /// Exports the personal word list, for -words of the batch check.
    void acSaveWordListClick();
    void SuggestionSelected(int AIndex);

    /// Asks whether to save changes; false when the user cancels (nothing may be discarded).
    bool QuerySave();
    bool SelectPoFile();
    bool SelectDictFile();
    /// Saves the catalogue; false when the file changed on disk since it was read and the user
    /// chose to keep that file.
    bool SavePoFile();
    /// Saves the catalogue under fileName, which it is then loaded from.
    void SavePoFileAs(const QString &fileName);
    /// The status line: text in red or blue, with an Undo link when withUndo; detail goes
    /// into the tool tip. A text too long is shortened as elide says.
    void ShowStatus(const QString &text, bool isError, bool withUndo = false,
                    const QString &detail = {}, Qt::TextElideMode elide = Qt::ElideMiddle);
    /// A text that the next status of the search shows after the entry's line.
    void SetNotice(const QString &text, bool withUndo, bool isWarning = false);
    bool LoadPoFile();
    bool LoadDictFile();
    bool ReplaceWord(const QString &newText);
    /// Replaces the word found everywhere in the catalogue's translations.
    void ReplaceAllWord(const QString &newText);
    /// After a replacement: an unknown replacement goes into the personal list, and the status
    /// says so; otherwise it names the replacement.
    void LearnReplacement(const QString &found, const QString &newText, const QString &done);
    /// Whether the box holds a typed path of another existing file than current, which typed
    /// then is; a path that names no file is reported, and the box names current again.
    bool TypedFileDiffers(QComboBox *box, const QString &current, QString &typed);
    /// Chooses an installed dictionary of the loaded catalogue's language when the dictionary
    /// in use is of another language; otherwise warns that none is installed.
    void MatchDictionaryToCatalogue();
    /// Loads DicFile in place of the dictionary of previousDicFile and checks the shown entry
    /// again; when it cannot be loaded, the previous dictionary stays.
    void ChangeDictionary(const QString &previousDicFile);
    /// Adds a word to the personal list and writes the list at once.
    void AddPersonalWord(const QString &word);
    /// Writes the personal list; an error is shown, and the words stay known for the session.
    void SaveUserDictionary();

    bool StartCheck(bool loaded);
    bool NextWord();
    void ShowNoMoreWords();
    /// At the end of the catalogue: asks whether to start again from the top, and does.
    void AskToStartAgain();
    void ShowSearchState();
    /// Puts the word found into the word field and selects it in the translation; at the end
    /// of the catalogue, empties the word field.
    void ShowWord();
    void EnableSearchButtons(bool enabled);
    /// The buttons that act on the word found follow whether there is one; Back whether there
    /// is a stop to go back to.
    void UpdateStepButtons();
    /// Changed and bbSave after a step that changed the catalogue or was undone.
    void UpdateChanged();

    QString DicFile;
    QString PoFile;
    /// The file PoList was read from, which SavePoFile writes.
    QString LoadedPoFile;
    /// How LoadedPoFile was when it was read, to tell whether another program changed it.
    TFileStamp LoadedStamp;
    std::unique_ptr<TPoEntryList> PoList;
    std::unique_ptr<TSpellCheck> SpellCheck;
    QStringList SuggList;
    bool Changed = false;
    /// The catalogue was read completely, so it may be saved.
    bool CatalogueLoaded = false;
    /// The check stopped at a word since the catalogue was loaded: Next stays enabled.
    bool Checking = false;
    /// History.CatalogueState() when the catalogue was saved or its changes were declined.
    quint64 SavedState = 0;
    /// A typed file is being opened: the questions it asks take the focus from its box.
    bool OpeningTyped = false;
    QString Notice;
    bool NoticeWithUndo = false;
    bool NoticeIsWarning = false;
    /// Saving keeps the file as it was read but for the changed entries ("Config"/"KeepLayout"
    /// 1, the default); 0 writes the whole catalogue in file order with CR LF line ends.
    bool KeepLayout = true;
    TMisspellingSearch Search;
    TCheckHistory History{Search};

    QLabel *Label5 = nullptr;
    TCloseUpComboBox *edDictionary = nullptr;
    QPushButton *bbDictionary = nullptr;
    QLabel *Label2 = nullptr;
    TCloseUpComboBox *edTranslation = nullptr;
    QPushButton *bbTranslation = nullptr;
    QLabel *Label3 = nullptr;
    QPlainTextEdit *meTrans = nullptr;
    QLineEdit *edSource = nullptr;
    TStatusLabel *laEntry = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *edWord = nullptr;
    QPushButton *btGetSuggestion = nullptr;
    QPushButton *btAdd = nullptr;
    QPushButton *btReplace = nullptr;
    QPushButton *btNext = nullptr;
    QPushButton *btBack = nullptr;
    QPushButton *btIgnoreAll = nullptr;
    QPushButton *bbReload = nullptr;
    QPushButton *bbSave = nullptr;
    /// "Save word list as…" in the dictionary's menu (the context menu of its box and button).
    QAction *acSaveWordList = nullptr;
};
