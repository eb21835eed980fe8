#pragma once

#include "MisspellingSearch.h"

#include <QStringList>
#include <QWidget>
#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TCloseUpComboBox;
class TPoEntryList;
class TSpellCheck;

/// Quindle's window: choose a Hunspell dictionary and a PO catalogue, walk the translations
/// word by word and add, replace or skip every word the dictionary does not know; the
/// corrected catalogue is saved with a backup.
class TfrmMain : public QWidget
{
    Q_OBJECT

public:
    /// parameters: the command line without the program name.
    explicit TfrmMain(const QStringList &parameters, QWidget *parent = nullptr);
    ~TfrmMain() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void CreateControls();
    /// Runs an event handler; an error that leaves it is shown in an error dialog.
    void Run(void (TfrmMain::*handler)());
    void FormCreate(const QStringList &parameters);
    void FormShow();
    void FormClose();

    void bbDictionaryClick();
    void edDictionaryCloseUp();
    void bbTranslationClick();
    void edTranslationCloseUp();
    void bbReloadClick();
    void bbSaveClick();
    void btAddClick();
    void btReplaceClick();
    void btNextClick();
    void btGetSuggestionClick();
    void SuggestionSelected(int AIndex);
    void btnHelpClick();
    void bbInfoClick();
    void bbExitClick();

    void QuerySave();
    bool SelectPoFile();
    bool SelectDictFile();
    void SavePoFile();
    void ShowStatus(const QString &text, bool isError);
    bool LoadPoFile();
    bool LoadDictFile();
    void ReplaceWord(const QString &newText);

    bool StartCheck(bool loaded);
    bool NextWord();
    void ShowNoMoreWords();
    void ShowSearchState();
    void EnableSearchButtons(bool enabled);

    QString ProgVersName;
    QString ProgVersDate;
    QString AppPath;
    QString UserPath;
    QString IniName;
    QString ProgPath;
    QString DicFile;
    QString PoFile;
    /// The file PoList was read from, which SavePoFile writes.
    QString LoadedPoFile;
    std::unique_ptr<TPoEntryList> PoList;
    std::unique_ptr<TSpellCheck> SpellCheck;
    QStringList SuggList;
    bool Changed = false;
    /// Saving keeps the file as it was read but for the changed entries ("Config"/"KeepLayout"
    /// 1, the default); 0 writes the whole catalogue in file order with CR LF line ends.
    bool KeepLayout = true;
    TMisspellingSearch Search;
    bool FShown = false;
    bool FClosed = false;

    QLabel *Label5 = nullptr;
    TCloseUpComboBox *edDictionary = nullptr;
    QPushButton *bbDictionary = nullptr;
    QLabel *Label2 = nullptr;
    TCloseUpComboBox *edTranslation = nullptr;
    QPushButton *bbTranslation = nullptr;
    QLabel *Label3 = nullptr;
    QPlainTextEdit *meTrans = nullptr;
    QLabel *laEntry = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *edWord = nullptr;
    QPushButton *btGetSuggestion = nullptr;
    QPushButton *btAdd = nullptr;
    QPushButton *btReplace = nullptr;
    QPushButton *btNext = nullptr;
    QPushButton *bbReload = nullptr;
    QPushButton *bbSave = nullptr;
    QPushButton *btnHelp = nullptr;
    QPushButton *bbInfo = nullptr;
    QPushButton *bbExit = nullptr;
};
