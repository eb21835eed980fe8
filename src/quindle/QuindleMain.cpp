/*
 * Loads a Hunspell dictionary and a PO catalogue, switches either one through its button, its
 * history list or a typed path, and saves the corrected catalogue after checking it was not
 * changed on disk. FormCreate reads the settings and fills both history boxes. FormShow then loads
 * the dictionary first, closing the window when there is none, and then the catalogue, and hands
 * the outcome to StartCheck. LoadPoFile resets the search, the history and the save state before
 * reading; after a good read, MatchDictionaryToCatalogue may switch to a dictionary of the
 * catalogue's language. Changed, SavedState and bbSave are updated together wherever the catalogue
 * counts as saved.
 */
#include "QuindleMain.h"

#include "CloseUpComboBox.h"
#include "DictionaryChoice.h"
#include "DictionaryLookup.h"
#include "EntrySource.h"
#include "ListSelectDlg.h"
#include "PoFileSave.h"
#include "QuindleSpellCheck.h"
#include "StatusLabel.h"

#include <Dialogs.h>
#include <Format.h>
#include <Gettext.h>
#include <HistoryCombo.h>
#include <PathHelpers.h>
#include <PoEntryList.h>
#include <PoError.h>
#include <ProgramFolders.h>
#include <ProgramStart.h>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScopedValueRollback>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <SpellChecker.h>
#include <TextHelpers.h>

namespace
{

const QString ConfigSection = QStringLiteral("Config");
const QString TranslationsSection = QStringLiteral("Translations");
const QString DictionariesSection = QStringLiteral("Dictionaries");
// Where SelectDictFile starts when no dictionary is named and the program has no Dict folder of
// its own.
const QString SystemDictionaryFolder = QStringLiteral("/usr/share/hunspell");
// "key", in any case, selects walking by key; any other stored value walks in file order.
const QString WalkOrderKey = QStringLiteral("WalkOrder");
const QString WalkOrderFile = QStringLiteral("file");
const QString WalkOrderKeys = QStringLiteral("key");

// Quindle's boxes show their list button as soon as their history holds an entry.
void ShowHistoryButton(QComboBox *box)
{
    SetHistoryComboStyle(box, box->count() > 0);
}

// Returns the first argument that is not a switch, made absolute against the current folder; empty
// when every argument is a switch, so that FormCreate falls back to the LastPo setting.
QString FirstFileArgument(const QStringList &parameters)
{
    for (const QString &parameter : parameters) {
        if (!IsSwitchWord(parameter))
            return QFileInfo(parameter).absoluteFilePath();
    }
    return QString();
}

} // namespace

// The lambda reads SpellCheck only when it is called, so Search can be built before FormCreate
// creates the spell checker; no word may be checked before that.
TfrmMain::TfrmMain(const QStringList &parameters, QWidget *parent)
    : TToolWindow(QStringLiteral("tools.html#spell"), parent),
      Search([this](const QString &word) { return SpellCheck->CheckWord(word); })
{
    // The controls must exist first: FormCreate fills the two boxes and appends keys to the button
    // hints.
    CreateControls();
    FormCreate(parameters);
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::FormCreate(const QStringList &parameters)
{
    const TSettingsFile settings = OpenFrame(_("Spell checking of PO translations"));
    // A file named on the command line wins over the one used last.
    PoFile = FirstFileArgument(parameters);
    if (PoFile.isEmpty())
        PoFile = settings.ReadString(ConfigSection, QStringLiteral("LastPo"), QString());
    DicFile = settings.ReadString(ConfigSection, QStringLiteral("LastDic"), QString());
    // Stored as an integer: any value other than 0 keeps the layout, and a missing key gives 1.
    KeepLayout = settings.ReadInteger(ConfigSection, QStringLiteral("KeepLayout"), 1) != 0;
    const QString walkOrder = settings.ReadString(ConfigSection, WalkOrderKey, WalkOrderFile);
    // For example "KEY" gives woKey, while "file", an empty value or a misspelt value gives
    // woFile.
    Search.SetWalkOrder(walkOrder.compare(WalkOrderKeys, Qt::CaseInsensitive) == 0 ? woKey
                                                                                   : woFile);
    // An unknown name leaves the program rules.
    TWordRules rules = wrProgram;
    ReadWordRules(settings.ReadString(ConfigSection, QStringLiteral("WordRules"), QString()),
                  rules);
    Search.SetWordRules(rules);
    Search.SetSkipSourceWords(
        settings.ReadBool(ConfigSection, QStringLiteral("SkipSourceWords"), true));
    // Section and Text are references, so Text reads PoFile and DicFile as they were set just
    // above.
    const struct {
        TCloseUpComboBox *Box;
        const QString &Section;
        const QString &Text;
    } histories[] = {{edTranslation, TranslationsSection, PoFile},
                     {edDictionary, DictionariesSection, DicFile}};
    for (const auto &history : histories) {
        InitHistoryCombo(history.Box);
        LoadHistoryToCombo(settings, history.Section, history.Box, false, 0);
        ShowHistoryButton(history.Box);
        // Set after the history is loaded, so that the box shows the file in use.
        history.Box->setEditText(history.Text);
    }
    // Appends each key to its hint; it must run only once, because a second call would append the
    // keys again.
    AddShortcutsToHints();

    // PoList and SpellCheck are created only here; every handler that uses them depends on
    // FormCreate having run.
    PoList = std::make_unique<TPoEntryList>();
    SpellCheck = std::make_unique<TSpellCheck>();
    SetUpSpellCheck(*SpellCheck);
}

void TfrmMain::FormShow()
{
    // Nothing has been changed yet, so there is nothing to save.
    bbSave->setEnabled(false);
    // A dictionary file that cannot be read is reported and counts as no dictionary.
    const auto tryLoadDictFile = [this] {
        try {
            return LoadDictFile();
        } catch (const EUserError &error) {
            ErrorDialog(error.message());
            return false;
        }
    };
    // A stored dictionary that exists is tried first; when it is missing or fails, the user is
    // asked once for another file.
    bool ok = QFileInfo(DicFile).isFile() && tryLoadDictFile();
    if (!ok && SelectDictFile())
        ok = tryLoadDictFile();
    if (!ok) {
        // Without a dictionary there is nothing to do: the program ends.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return;
    }
    // The stored catalogue is used, or else one is asked for; a cancelled choice of a named but
    // missing file leaves its path in the status.
    if (QFileInfo(PoFile).isFile() || SelectPoFile()) {
        ok = LoadPoFile();
    } else {
        ok = false;
        if (!PoFile.isEmpty())
            ShowStatus(Format(_("File not found: %s"), PoFile), true);
    }
    StartCheck(ok);
    edWord->setFocus();
}

bool TfrmMain::FormCloseQuery()
{
    // False when the user cancels, or when the file changed on disk and the user keeps it.
    return QuerySave();
}

void TfrmMain::FormClose()
{
    WriteSettings([this](TSettingsFile &settings) {
        settings.WriteString(ConfigSection, QStringLiteral("LastPo"), PoFile);
        settings.WriteString(ConfigSection, QStringLiteral("LastDic"), DicFile);
        settings.WriteInteger(ConfigSection, QStringLiteral("KeepLayout"), KeepLayout ? 1 : 0);
        settings.WriteString(ConfigSection, QStringLiteral("WordRules"),
                             WordRulesName(Search.WordRules()));
        settings.WriteBool(ConfigSection, QStringLiteral("SkipSourceWords"),
                           Search.SkipSourceWords());
        SaveComboHistory(settings, TranslationsSection, edTranslation, false, 0);
        SaveComboHistory(settings, DictionariesSection, edDictionary, false, 0);
        settings.WriteString(ConfigSection, WalkOrderKey,
                             Search.WalkOrder() == woKey ? WalkOrderKeys : WalkOrderFile);
    });
    Dialogs().CloseChoiceList();
    // The working objects live until the window is destroyed: a list or a pop-up closing
    // after this point may still reach a handler, which then does nothing (Guarded).
    try {
        // A failure while closing the dictionary is shown, and closing goes on.
        SpellCheck->CloseDictionary();
    } catch (const EUserError &error) {
        ErrorDialog(error.message());
    }
}

void TfrmMain::acSaveWordListClick()
{
    // An empty personal list name is taken to mean that no dictionary is loaded.
    if (SpellCheck->UserDictFileName().isEmpty()) {
        ShowStatus(_("No dictionary loaded: there is no word list to save."), true);
        return;
    }
    // Beside the catalogue, where a project keeps its files.
    const QString folder = PoFile.isEmpty() ? QDir::homePath() : QFileInfo(PoFile).absolutePath();
    // Suggests "words.txt" in that folder.
    const QString fileName = Dialogs().SaveFileName(this, _("Save word list as"),
                                                    folder + QStringLiteral("/words.txt"),
                                                    _("word lists|*.txt;*.dic|all|*.*"));
    if (fileName.isEmpty())
        return;
    try {
        SpellCheck->UserDict().WriteFile(fileName);
        ShowStatus(Format(_("Word list saved: %s"), fileName), false);
    } catch (const EUserError &error) {
        ErrorDialog(error.message());
    }
}

void TfrmMain::bbDictionaryClick()
{
    // Kept so that ChangeDictionary can return to it when the new file cannot be loaded.
    const QString previous = DicFile;
    if (SelectDictFile())
        ChangeDictionary(previous);
}

void TfrmMain::edDictionaryEditingFinished()
{
    QString typed;
    if (!TypedFileDiffers(edDictionary, DicFile, typed))
        return;
    // Until this handler returns, OpeningTyped stays true; the editingFinished that a dialog
    // raises by taking the focus is then dropped by TypedFileDiffers.
    const QScopedValueRollback opening(OpeningTyped, true);
    const QString previous = DicFile;
    DicFile = typed;
    // The typed file joins the history before it is loaded, so it stays listed even when
    // ChangeDictionary restores the previous file.
    AddToComboHistory(edDictionary, DicFile);
    ShowHistoryButton(edDictionary);
    ChangeDictionary(previous);
}

void TfrmMain::edDictionaryCloseUp()
{
    // -1 when the list closed without an item being chosen.
    const int index = edDictionary->ItemIndex();
    if (index < 0)
        return;
    const QString previous = DicFile;
    // The item is not checked here: LoadDictFile reports a file that no longer exists.
    DicFile = edDictionary->itemText(index);
    ChangeDictionary(previous);
}

void TfrmMain::ChangeDictionary(const QString &previousDicFile)
{
    // A previous personal list that cannot be written is reported and does not keep the
    // user from changing the dictionary.
    try {
        // The personal list of the outgoing dictionary is written before LoadDictFile replaces it.
        SpellCheck->SaveUserDictionary();
    } catch (const EUserError &error) {
        ErrorDialog(error.message());
    }
    bool ok = false;
    try {
        ok = LoadDictFile();
    } catch (const EUserError &error) {
        ErrorDialog(error.message());
    }
    if (!ok) {
        // Active means a dictionary is still loaded; otherwise there is none, and StartCheck is
        // told that nothing can be checked.
        if (SpellCheck->Active()) {
            // The previous dictionary goes on checking; the box names it again.
            DicFile = previousDicFile;
            edDictionary->setEditText(DicFile);
        } else {
            StartCheck(false);
        }
        return;
    }
    // With no entry shown, there is nothing to check again.
    if (Search.CurEntry() == nullptr)
        return;
    // Checks the shown entry again with the new dictionary; when no word is found, the
    // end-of-words state is shown.
    const bool found = Search.RecheckEntry();
    ShowSearchState();
    ShowWord();
    UpdateStepButtons();
    if (!found)
        ShowNoMoreWords();
}

void TfrmMain::bbTranslationClick()
{
    // SelectPoFile has already asked QuerySave.
    if (SelectPoFile())
        StartCheck(LoadPoFile());
}

void TfrmMain::edTranslationCloseUp()
{
    const int index = edTranslation->ItemIndex();
    if (index < 0)
        return;
    // When the user cancels, the catalogue stays and the box names it again.
    if (!QuerySave()) {
        edTranslation->setEditText(PoFile);
        return;
    }
    PoFile = edTranslation->itemText(index);
    StartCheck(LoadPoFile());
}

void TfrmMain::edTranslationEditingFinished()
{
    QString typed;
    if (!TypedFileDiffers(edTranslation, PoFile, typed))
        return;
    // Set before QuerySave, because its dialog takes the focus and raises editingFinished again.
    const QScopedValueRollback opening(OpeningTyped, true);
    if (!QuerySave()) {
        edTranslation->setEditText(PoFile);
        return;
    }
    PoFile = typed;
    setWindowTitle(PoFile);
    AddToComboHistory(edTranslation, PoFile);
    ShowHistoryButton(edTranslation);
    StartCheck(LoadPoFile());
}

bool TfrmMain::TypedFileDiffers(QComboBox *box, const QString &current, QString &typed)
{
    // Re-entry while a typed file is being opened.
    if (OpeningTyped)
        return false;
    const QString text = Trim(box->currentText());
    // An emptied box shows the current file again and loads nothing.
    if (text.isEmpty()) {
        box->setEditText(current);
        return false;
    }
    // A relative path is resolved against the current folder; if "de.po" resolves to the file
    // already in use, nothing is reloaded.
    typed = QFileInfo(text).absoluteFilePath();
    if (typed == current)
        return false;
    if (!QFileInfo(typed).isFile()) {
        // The box goes on naming the file in use; the status keeps what was typed.
        ShowStatus(Format(_("File not found: %s"), typed), true);
        box->setEditText(current);
        return false;
    }
    return true;
}

void TfrmMain::bbReloadClick()
{
    if (QuerySave())
        StartCheck(LoadPoFile());
}

void TfrmMain::bbSaveClick()
{
    // Shift is read at the moment of the click.
    if (QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier))
        SaveAsClick();
    else
        SavePoFile();
}

void TfrmMain::SaveAsClick()
{
    // With no catalogue read, there is nothing to save.
    if (!CatalogueLoaded)
        return;
    const QString fileName = Dialogs().SaveFileName(this, _("Save po file as"), LoadedPoFile,
                                                    Format(_("po files|*.%s|all|*.*"), "po"));
    if (!fileName.isEmpty())
        SavePoFileAs(QFileInfo(fileName).absoluteFilePath());
}

void TfrmMain::SavePoFileAs(const QString &fileName)
{
    SavePoFileWithBackup(*PoList, fileName, KeepLayout);
    // The new file becomes the loaded one, and its stamp is taken after writing, so a later
    // SavePoFile does not ask about outside changes.
    PoFile = fileName;
    LoadedPoFile = fileName;
    LoadedStamp = FileStampOf(fileName);
    setWindowTitle(PoFile);
    AddToComboHistory(edTranslation, PoFile);
    ShowHistoryButton(edTranslation);
    bbSave->setEnabled(false);
    Changed = false;
    // Records the history state that counts as saved.
    SavedState = History.CatalogueState();
    ShowStatus(_("Saved"), false, false, PoFile);
}

bool TfrmMain::QuerySave()
{
    // Only a changed catalogue asks; Yes is the default answer.
    if (Changed) {
        const TDialogButton answer =
            ConfirmCancelDialogAt(TopLeftOnScreen(bbReload), _("Save changed po file?"), dbYes);
        if (answer == dbCancel)
            return false;
        // Yes returns the outcome of the save; No falls through and discards the changes by
        // marking the current state as saved.
        if (answer == dbYes)
            return SavePoFile();
    }
    bbSave->setEnabled(false);
    Changed = false;
    SavedState = History.CatalogueState();
    return true;
}

bool TfrmMain::SelectPoFile()
{
    // UserPath when no catalogue has been named yet.
    const QString folder = PoFile.isEmpty() ? UserPath : ExtractFilePath(PoFile);
    const QString fileName =
        Dialogs().OpenFileName(this, _("Select po file for spell checking"), folder,
                               Format(_("po files|*.%s|all|*.*"), "po"));
    // QuerySave is asked only after a file was chosen; either a cancelled dialog or a cancelled
    // question leaves PoFile unchanged.
    if (fileName.isEmpty() || !QuerySave())
        return false;
    PoFile = fileName;
    setWindowTitle(PoFile);
    AddToComboHistory(edTranslation, PoFile);
    ShowHistoryButton(edTranslation);
    return true;
}

bool TfrmMain::SelectDictFile()
{
    QString folder = ExtractFilePath(DicFile);
    if (DicFile.isEmpty()) {
        // Dictionaries installed with the program, else those of the system.
        folder = AddPath(ProgramFolder(), QStringLiteral("Dict"));
        if (!QFileInfo(folder).isDir())
            folder = SystemDictionaryFolder;
    }
    const QString fileName = Dialogs().OpenFileName(this, _("Select dictionary file"), folder,
                                                    _("dictionaries|*.dic|all|*.*"));
    if (fileName.isEmpty())
        return false;
    // Only chosen here: the callers load it.
    DicFile = fileName;
    AddToComboHistory(edDictionary, DicFile);
    ShowHistoryButton(edDictionary);
    return true;
}

bool TfrmMain::SavePoFile()
{
    // True with nothing loaded, so that QuerySave and closing go on.
    if (!CatalogueLoaded)
        return true;
    // The stamp differs from the one taken when the file was read; No is the default answer, and
    // it keeps the file on disk.
    if (FileChangedSince(LoadedPoFile, LoadedStamp) &&
        !ConfirmDialogAt(TopLeftOnScreen(bbSave),
                         Format(_("\"%s\" has changed on disk since it was loaded. Replace it "
                                  "with the catalogue as you changed it?"),
                                LoadedPoFile),
                         dbNo))
        return false;
    // The stamp now stands for the file the user agreed to replace.
    const TFileStamp agreed = FileStampOf(LoadedPoFile);
    SavePoFileWithBackup(*PoList, LoadedPoFile, KeepLayout, &agreed);
    // Taken again after writing, so that this save does not count as an outside change.
    LoadedStamp = FileStampOf(LoadedPoFile);
    bbSave->setEnabled(false);
    Changed = false;
    SavedState = History.CatalogueState();
    ShowStatus(_("Saved"), false, false, LoadedPoFile);
    return true;
}

void TfrmMain::ShowStatus(const QString &text, bool isError, bool withUndo,
                          const QString &detail, Qt::TextElideMode elide)
{
    // Red for errors, blue otherwise; an empty link text shows no Undo link.
    laEntry->SetStatus(text, isError ? Qt::red : Qt::blue, withUndo ? _("Undo") : QString(),
                       detail, elide);
}

// The callers have asked QuerySave before.
bool TfrmMain::LoadPoFile()
{
    // Everything left from the previous catalogue is reset before reading, so a failed read leaves
    // no catalogue that could be saved.
    bbSave->setEnabled(false);
    Changed = false;
    CatalogueLoaded = false;
    Checking = false;
    meTrans->clear();
    edSource->clear();
    Search.Forget();
    History.Clear();
    SavedState = 0;
    if (!QFileInfo(PoFile).isFile()) {
        ShowStatus(Format(_("File not found: %s"), PoFile), true);
        return false;
    }
    // Set before reading, so that SavePoFile writes the file that was actually read.
    LoadedPoFile = PoFile;
    LoadedStamp = FileStampOf(PoFile);
    try {
        QString reason;
        // A positive value is the line of a syntax error; for example, 12 puts SyntaxErrorText(12,
        // reason) in the status.
        const int line = PoList->LoadFromFile(PoFile, &reason);
        if (line > 0) {
            ShowStatus(SyntaxErrorText(line, reason), true);
            return false;
        }
    } catch (const EUserError &error) {
        ShowStatus(Format(_("Error reading po file: %s"), PoFile), true, false, error.message());
        return false;
    }
    // Set only after a complete read.
    CatalogueLoaded = true;
    ShowStatus(_("Po file loaded!"), false);
    MatchDictionaryToCatalogue();
    return true;
}

// A dictionary changes no entry: nothing to save first, and the shown entry stays.
bool TfrmMain::LoadDictFile()
{
    if (!QFileInfo(DicFile).isFile()) {
        ShowStatus(Format(_("File not found: %s"), DicFile), true);
        return false;
    }
    QString listProblem;
    // listProblem is filled when the personal word list could not be used, even though the
    // dictionary loaded.
    const bool ok = LoadAndSelectDictionary(*SpellCheck, DicFile, listProblem);
    // Words already judged by the previous dictionary are forgotten whether or not the load
    // succeeded.
    Search.ForgetCheckedWords();
    if (!ok)
        ShowStatus(_("Error reading dictionary file!"), true);
    else if (!listProblem.isEmpty())
        WarningDialog(listProblem + u' ' +
                      _("The dictionary is used without your word list: words added now are "
                        "known until Quindle closes or another dictionary is chosen."));
    return ok;
}

void TfrmMain::MatchDictionaryToCatalogue()
{
    // The Language header of the catalogue.
    const QString language = Trim(PoList->GetHeader(hiLanguage));
    const TLanguageCode wanted = LanguageCodeOf(language);
    const TLanguageCode inUse = LanguageCodeOf(QFileInfo(DicFile).completeBaseName());
    // Nothing changes when either language is unknown or when both languages are the same; only
    // the Language parts are compared.
    if (wanted.Language.isEmpty() || inUse.Language.isEmpty() ||
        wanted.Language == inUse.Language)
        return;
    // The dictionaries the user chose before first, then those installed.
    QStringList candidates;
    for (int i = 0; i < edDictionary->count(); ++i) {
        const QFileInfo file(edDictionary->itemText(i));
        if (file.isFile())
            candidates.append(file.absoluteFilePath());
    }
    // Then dictionaries found in the current dictionary's folder, the program's Dict folder and
    // the folders that DictionaryFolders lists.
    candidates += DictionaryFiles(
        QStringList{ExtractFilePath(DicFile), AddPath(ProgramFolder(), QStringLiteral("Dict"))} +
        DictionaryFolders());
    const QString found = DictionaryForLanguage(wanted, candidates);
    // When none is found, the check keeps the current dictionary, with a notice given as a
    // warning.
    if (found.isEmpty()) {
        SetNotice(Format(_("The catalogue's language is %s, and no dictionary of it is "
                           "installed: the check goes on with %s."),
                         language, ExtractFileName(DicFile)),
                  false, true);
        return;
    }
    const QString previous = DicFile;
    DicFile = found;
    bool ok = false;
    try {
        ok = LoadDictFile();
    } catch (const EUserError &error) {
        ErrorDialog(error.message());
    }
    // On failure the previous dictionary stays, and the box names it again.
    if (!ok) {
        DicFile = previous;
        edDictionary->setEditText(DicFile);
        return;
    }
    // Joins the history only after it has loaded.
    AddToComboHistory(edDictionary, DicFile);
    ShowHistoryButton(edDictionary);
    SetNotice(Format(_("Dictionary %s chosen for the catalogue's language %s"),
                     ExtractFileName(DicFile), language),
              false);
}
