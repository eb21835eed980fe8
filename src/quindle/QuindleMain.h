#pragma once

#include "MisspellingSearch.h"

#include <FileStamp.h>
#include <QStringList>
#include <ToolWindow.h>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class TCloseUpComboBox;
class TPoEntryList;
class TSpellCheck;

/// Quindle's window: choose a Hunspell dictionary and a PO catalogue, walk the translations
/// word by word and add, replace or skip every word the dictionary does not know; the
/// corrected catalogue is saved with a backup.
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

private:
    void CreateControls();
    void ConnectHandlers();
    void FormCreate(const QStringList &parameters);

    void CreateKeyboard();
    void AddShortcutsToHints();

    void bbDictionaryClick();
    void edDictionaryCloseUp();
    void bbTranslationClick();
    void edTranslationCloseUp();
    void bbReloadClick();
    void bbSaveClick();
    void btAddClick();
    void btReplaceClick();
    void btNextClick();
    void btIgnoreAllClick();
    void btGetSuggestionClick();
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
    void ShowStatus(const QString &text, bool isError);
    bool LoadPoFile();
    bool LoadDictFile();
    bool ReplaceWord(const QString &newText);
    /// Loads DicFile in place of the dictionary of previousDicFile and checks the shown entry
    /// again; when it cannot be loaded, the previous dictionary stays.
    void ChangeDictionary(const QString &previousDicFile);
    /// Adds a word to the personal list and writes the list at once.
    void AddPersonalWord(const QString &word);

    bool StartCheck(bool loaded);
    bool NextWord();
    void ShowNoMoreWords();
    void ShowSearchState();
    /// Puts the word found into the word field and selects it in the translation.
    void ShowWord();
    void EnableSearchButtons(bool enabled);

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
    /// Saving keeps the file as it was read but for the changed entries ("Config"/"KeepLayout"
    /// 1, the default); 0 writes the whole catalogue in file order with CR LF line ends.
    bool KeepLayout = true;
    TMisspellingSearch Search;

    QLabel *Label5 = nullptr;
    TCloseUpComboBox *edDictionary = nullptr;
    QPushButton *bbDictionary = nullptr;
    QLabel *Label2 = nullptr;
    TCloseUpComboBox *edTranslation = nullptr;
    QPushButton *bbTranslation = nullptr;
    QLabel *Label3 = nullptr;
    QPlainTextEdit *meTrans = nullptr;
    QLineEdit *edSource = nullptr;
    QLabel *laEntry = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *edWord = nullptr;
    QPushButton *btGetSuggestion = nullptr;
    QPushButton *btAdd = nullptr;
    QPushButton *btReplace = nullptr;
    QPushButton *btNext = nullptr;
    QPushButton *btIgnoreAll = nullptr;
    QPushButton *bbReload = nullptr;
    QPushButton *bbSave = nullptr;
    /// "Save word list as…" in the dictionary's menu (the context menu of its box and button).
    QAction *acSaveWordList = nullptr;
};
