#include "QuindleMain.h"

#include "CloseUpComboBox.h"
#include "EntrySource.h"
#include "ListSelectDlg.h"
#include "PoFileSave.h"
#include "QuindleSpellCheck.h"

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
const QString SystemDictionaryFolder = QStringLiteral("/usr/share/hunspell");
const QString WalkOrderKey = QStringLiteral("WalkOrder");
const QString WalkOrderFile = QStringLiteral("file");
const QString WalkOrderKeys = QStringLiteral("key");

// Plural forms are joined by NUL characters; each goes on a line of its own.
QString DisplayText(QString msgStr)
{
    return msgStr.replace(QChar(0), u'\n');
}

// Quindle's boxes show their list button as soon as their history holds an entry.
void ShowHistoryButton(QComboBox *box)
{
    SetHistoryComboStyle(box, box->count() > 0);
}

QString FirstFileArgument(const QStringList &parameters)
{
    for (const QString &parameter : parameters) {
        if (!IsSwitchWord(parameter))
            return QFileInfo(parameter).absoluteFilePath();
    }
    return QString();
}

} // namespace

TfrmMain::TfrmMain(const QStringList &parameters, QWidget *parent)
    : TToolWindow(QStringLiteral("tools.html#spell"), parent),
      Search([this](const QString &word) { return SpellCheck->CheckWord(word); })
{
    CreateControls();
    FormCreate(parameters);
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::FormCreate(const QStringList &parameters)
{
    const TSettingsFile settings = OpenFrame(_("Spell checking of PO translations"));
    PoFile = FirstFileArgument(parameters);
    if (PoFile.isEmpty())
        PoFile = settings.ReadString(ConfigSection, QStringLiteral("LastPo"), QString());
    DicFile = settings.ReadString(ConfigSection, QStringLiteral("LastDic"), QString());
    KeepLayout = settings.ReadInteger(ConfigSection, QStringLiteral("KeepLayout"), 1) != 0;
    const QString walkOrder = settings.ReadString(ConfigSection, WalkOrderKey, WalkOrderFile);
    Search.SetWalkOrder(walkOrder.compare(WalkOrderKeys, Qt::CaseInsensitive) == 0 ? woKey
                                                                                   : woFile);
    // An unknown name leaves the program rules.
    TWordRules rules = wrProgram;
    ReadWordRules(settings.ReadString(ConfigSection, QStringLiteral("WordRules"), QString()),
                  rules);
    Search.SetWordRules(rules);
    Search.SetSkipSourceWords(
        settings.ReadBool(ConfigSection, QStringLiteral("SkipSourceWords"), true));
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
        history.Box->setEditText(history.Text);
    }
    AddShortcutsToHints();

    PoList = std::make_unique<TPoEntryList>();
    SpellCheck = std::make_unique<TSpellCheck>();
    SetUpSpellCheck(*SpellCheck);
}

void TfrmMain::FormShow()
{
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
    bool ok = QFileInfo(DicFile).isFile() && tryLoadDictFile();
    if (!ok && SelectDictFile())
        ok = tryLoadDictFile();
    if (!ok) {
        // Without a dictionary there is nothing to do: the program ends.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return;
    }
    if (QFileInfo(PoFile).isFile() || SelectPoFile()) {
        ok = LoadPoFile();
    } else {
        ok = false;
        if (!PoFile.isEmpty())
            ShowStatus(Format(_("File not found: %s"), PoFile), true);
    }
    StartCheck(ok);
}

bool TfrmMain::FormCloseQuery()
{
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
        SpellCheck->CloseDictionary();
    } catch (const EUserError &error) {
        ErrorDialog(error.message());
    }
}

void TfrmMain::acSaveWordListClick()
{
    if (SpellCheck->UserDictFileName().isEmpty()) {
        ShowStatus(_("No dictionary loaded: there is no word list to save."), true);
        return;
    }
    // Beside the catalogue, where a project keeps its files.
    const QString folder = PoFile.isEmpty() ? QDir::homePath() : QFileInfo(PoFile).absolutePath();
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
    const QString previous = DicFile;
    if (SelectDictFile())
        ChangeDictionary(previous);
}

void TfrmMain::edDictionaryCloseUp()
{
    const int index = edDictionary->ItemIndex();
    if (index < 0)
        return;
    const QString previous = DicFile;
    DicFile = edDictionary->itemText(index);
    ChangeDictionary(previous);
}

void TfrmMain::ChangeDictionary(const QString &previousDicFile)
{
    // A previous personal list that cannot be written is reported and does not keep the
    // user from changing the dictionary.
    try {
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
        if (SpellCheck->Active()) {
            // The previous dictionary goes on checking; the box names it again.
            DicFile = previousDicFile;
            edDictionary->setEditText(DicFile);
        } else {
            StartCheck(false);
        }
        return;
    }
    if (Search.CurEntry() == nullptr)
        return;
    const bool found = Search.RecheckEntry();
    ShowSearchState();
    if (found)
        ShowWord();
    else
        ShowNoMoreWords();
}

void TfrmMain::bbTranslationClick()
{
    if (SelectPoFile())
        StartCheck(LoadPoFile());
}

void TfrmMain::edTranslationCloseUp()
{
    const int index = edTranslation->ItemIndex();
    if (index < 0)
        return;
    if (!QuerySave()) {
        edTranslation->setEditText(PoFile);
        return;
    }
    PoFile = edTranslation->itemText(index);
    StartCheck(LoadPoFile());
}

void TfrmMain::bbReloadClick()
{
    if (QuerySave())
        StartCheck(LoadPoFile());
}

void TfrmMain::bbSaveClick()
{
    SavePoFile();
}

void TfrmMain::btAddClick()
{
    const QString word = edWord->text();
    // Markup or two words in the personal list would hide misspellings for good.
    if (!Search.IsWord(word)) {
        ErrorDialogAt(BottomLeftOnScreen(edWord),
                      Format(_("\"%s\" is not a single word under the current word rules, so it "
                               "was not added to the dictionary. Edit the word field to hold "
                               "one word, or press \"Next word\"."),
                             Trim(word)));
        return;
    }
    AddPersonalWord(word);
    if (!NextWord())
        ShowNoMoreWords();
}

void TfrmMain::btReplaceClick()
{
    if (ReplaceWord(edWord->text()) && !NextWord())
        ShowNoMoreWords();
}

void TfrmMain::btNextClick()
{
    if (!NextWord())
        ShowNoMoreWords();
}

void TfrmMain::btIgnoreAllClick()
{
    Search.IgnoreAll(Search.LastWord());
    if (!NextWord())
        ShowNoMoreWords();
}

void TfrmMain::btGetSuggestionClick()
{
    SuggList.clear();
    SpellCheck->GetSuggestions(edWord->text(), &SuggList);
    // The engine puts its best suggestion first.
    Dialogs().ShowChoiceList(edWord, SuggList, 0, Guarded(&TfrmMain::SuggestionSelected));
}

void TfrmMain::SuggestionSelected(int AIndex)
{
    if (AIndex >= 0 && AIndex < SuggList.size())
        edWord->setText(SuggList[AIndex]);
}

bool TfrmMain::QuerySave()
{
    if (Changed) {
        const TDialogButton answer =
            ConfirmCancelDialogAt(TopLeftOnScreen(bbReload), _("Save changed po file?"), dbYes);
        if (answer == dbCancel)
            return false;
        if (answer == dbYes)
            return SavePoFile();
    }
    bbSave->setEnabled(false);
    Changed = false;
    return true;
}

bool TfrmMain::SelectPoFile()
{
    const QString folder = PoFile.isEmpty() ? UserPath : ExtractFilePath(PoFile);
    const QString fileName =
        Dialogs().OpenFileName(this, _("Select po file for spell checking"), folder,
                               Format(_("po files|*.%s|all|*.*"), "po"));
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
    DicFile = fileName;
    AddToComboHistory(edDictionary, DicFile);
    ShowHistoryButton(edDictionary);
    return true;
}

bool TfrmMain::SavePoFile()
{
    if (LoadedPoFile.isEmpty())
        return true;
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
    LoadedStamp = FileStampOf(LoadedPoFile);
    bbSave->setEnabled(false);
    Changed = false;
    return true;
}

void TfrmMain::ShowStatus(const QString &text, bool isError)
{
    QPalette palette = laEntry->palette();
    palette.setColor(QPalette::WindowText, isError ? Qt::red : Qt::blue);
    laEntry->setPalette(palette);
    laEntry->setText(text);
    laEntry->setToolTip(QString());
}

// The callers have asked QuerySave before.
bool TfrmMain::LoadPoFile()
{
    bbSave->setEnabled(false);
    Changed = false;
    meTrans->clear();
    edSource->clear();
    Search.Forget();
    if (!QFileInfo(PoFile).isFile()) {
        ShowStatus(Format(_("File not found: %s"), PoFile), true);
        return false;
    }
    LoadedPoFile = PoFile;
    LoadedStamp = FileStampOf(PoFile);
    try {
        QString reason;
        const int line = PoList->LoadFromFile(PoFile, &reason);
        if (line > 0) {
            ShowStatus(SyntaxErrorText(line, reason), true);
            return false;
        }
    } catch (const EUserError &error) {
        ShowStatus(Format(_("Error reading po file: %s"), PoFile), true);
        laEntry->setToolTip(error.message());
        return false;
    }
    ShowStatus(_("Po file loaded!"), false);
    return true;
}

// A dictionary changes no entry: nothing to save first, and the shown entry stays.
bool TfrmMain::LoadDictFile()
{
    if (!QFileInfo(DicFile).isFile()) {
        ShowStatus(Format(_("File not found: %s"), DicFile), true);
        return false;
    }
    const bool ok = LoadAndSelectDictionary(*SpellCheck, DicFile);
    Search.ForgetCheckedWords();
    if (!ok)
        ShowStatus(_("Error reading dictionary file!"), true);
    return ok;
}

bool TfrmMain::ReplaceWord(const QString &newText)
{
    TPoEntry *entry = Search.CurEntry();
    if (entry == nullptr)
        return false;
    const QString before = entry->MsgStr;
    Search.ReplaceWord(newText);
    meTrans->setPlainText(DisplayText(entry->MsgStr));
    if (entry->MsgStr != before) {
        bbSave->setEnabled(true);
        Changed = true;
    }
    // A replacement the dictionary does not know goes into the personal list when it is a
    // word (a replacement by two words or by markup is not); the word found, left as it was,
    // is no replacement.
    if (newText != Search.LastWord() && Search.IsWord(newText) && Search.IsMisspelled(newText))
        AddPersonalWord(newText);
    return true;
}

void TfrmMain::AddPersonalWord(const QString &word)
{
    SpellCheck->AddDictWord(word);
    Search.ForgetCheckedWords();
    // Written at once, so that no word is lost however the program ends; the word is known
    // for this session also when the list cannot be written.
    try {
        SpellCheck->SaveUserDictionary();
    } catch (const EUserError &error) {
        ErrorDialog(error.message());
    }
}

bool TfrmMain::StartCheck(bool loaded)
{
    bool ok = false;
    if (loaded && !SpellCheck->Active()) {
        // Without an engine every word would pass: never report a clean catalogue then.
        ShowStatus(_("No dictionary is active: choose a dictionary file."), true);
        loaded = false;
    }
    if (!loaded) {
        meTrans->clear();
        edSource->clear();
        edWord->clear();
    } else {
        ok = Search.StartCheck(*PoList);
        ShowSearchState();
        if (ok)
            ShowWord();
    }
    EnableSearchButtons(loaded && ok);
    if (loaded && !ok)
        InfoDialogAt(BottomLeftOnScreen(bbTranslation), _("No misspelled words found!"));
    return ok;
}

bool TfrmMain::NextWord()
{
    const bool ok = Search.NextWord();
    ShowSearchState();
    if (ok)
        ShowWord();
    return ok;
}

void TfrmMain::ShowNoMoreWords()
{
    InfoDialogAt(BottomLeftOnScreen(edWord), _("No more words found!"));
}

void TfrmMain::ShowWord()
{
    edWord->setText(Search.LastWord());
    QTextCursor cursor(meTrans->document());
    cursor.setPosition(int(Search.WordStart()));
    cursor.setPosition(int(Search.WordStart() + Search.WordLength()), QTextCursor::KeepAnchor);
    meTrans->setTextCursor(cursor);
    meTrans->ensureCursorVisible();
}

// Displays the entry the search showed last, with its line and how far into the catalogue it
// is.
void TfrmMain::ShowSearchState()
{
    const TPoEntry *entry = Search.TakeShownEntry();
    if (entry == nullptr)
        return;
    meTrans->setPlainText(DisplayText(entry->MsgStr));
    edSource->setText(SourceLine(*entry));
    edSource->setCursorPosition(0);
    ShowStatus(_("Line number: ") + QString::number(entry->IdLine) + QStringLiteral(" (") +
                   QString::number(Search.EntryPercent()) + QStringLiteral("%)"),
               false);
}

void TfrmMain::EnableSearchButtons(bool enabled)
{
    for (QPushButton *button : {btAdd, btReplace, btNext, btIgnoreAll, btGetSuggestion})
        button->setEnabled(enabled);
}
