#include "QuindleMain.h"

#include "CloseUpComboBox.h"
#include "ListSelectDlg.h"
#include "PoFileSave.h"
#include "QuindleSpellCheck.h"

#include <AboutBox.h>
#include <Dialogs.h>
#include <Format.h>
#include <Gettext.h>
#include <HistoryCombo.h>
#include <PathHelpers.h>
#include <PoEntryList.h>
#include <ProgramFolders.h>
#include <ProgramInfo.h>
#include <ProgramStart.h>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <SpellChecker.h>
#include <TranslateComponent.h>
#include <WindowSettings.h>

namespace
{

const QString ConfigSection = QStringLiteral("Config");
const QString TranslationsSection = QStringLiteral("Translations");
const QString DictionariesSection = QStringLiteral("Dictionaries");
const QString SystemDictionaryFolder = QStringLiteral("/usr/share/hunspell");

QString ApplicationTitle()
{
    return _("Spell checking of PO translations");
}

// Plural forms are joined by NUL characters; each goes on a line of its own.
QString DisplayText(QString msgStr)
{
    return msgStr.replace(QChar(0), u'\n');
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
    : QWidget(parent), Search([this](const QString &word) { return SpellCheck->CheckWord(word); })
{
    setObjectName(QStringLiteral("frmMain"));
    CreateControls();
    FormCreate(parameters);
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::Run(void (TfrmMain::*handler)())
{
    try {
        (this->*handler)();
    } catch (const EUserError &error) {
        ErrorDialog(error.message());
    } catch (const std::exception &error) {
        ErrorDialog(QString::fromLocal8Bit(error.what()));
    }
}

void TfrmMain::FormCreate(const QStringList &parameters)
{
    TranslateComponent(this);
    QGuiApplication::setApplicationDisplayName(ApplicationTitle());
    const TProgramFolders folders = InitProgramFolders(true);
    AppPath = folders.AppPath;
    UserPath = folders.UserPath;
    ProgPath = folders.ProgPath;
    const TProgramVersion version = SuiteProgramVersion(ApplicationTitle());
    ProgVersName = version.VersName;
    ProgVersDate = version.VersDate;
    setWindowTitle(ProgVersName);

    PoFile = FirstFileArgument(parameters);
    IniName = SettingsFileName(AppPath);
    const TSettingsFile settings = ReadWindowSettings(IniName, *this);
    if (PoFile.isEmpty())
        PoFile = settings.ReadString(ConfigSection, QStringLiteral("LastPo"), QString());
    DicFile = settings.ReadString(ConfigSection, QStringLiteral("LastDic"), QString());
    KeepLayout = settings.ReadInteger(ConfigSection, QStringLiteral("KeepLayout"), 1) != 0;
    const struct {
        TCloseUpComboBox *Box;
        const QString &Section;
        const QString &Text;
    } histories[] = {{edTranslation, TranslationsSection, PoFile},
                     {edDictionary, DictionariesSection, DicFile}};
    for (const auto &history : histories) {
        InitHistoryCombo(history.Box);
        LoadHistoryToCombo(settings, history.Section, history.Box, false, 0);
        history.Box->setEditText(history.Text);
    }

    PoList = std::make_unique<TPoEntryList>();
    SpellCheck = std::make_unique<TSpellCheck>();
    SetUpSpellCheck(*SpellCheck);
}

void TfrmMain::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!FShown) {
        FShown = true;
        FormShow();
    }
}

void TfrmMain::FormShow()
{
    if (ListSelectDialog != nullptr) {
        ListSelectDialog->SetSorted(true);
        ListSelectDialog->SetWidth(edWord->width());
        ListSelectDialog->SetOnSelect([this](int AIndex) { SuggestionSelected(AIndex); });
    }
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

void TfrmMain::closeEvent(QCloseEvent *event)
{
    if (!FClosed) {
        try {
            QuerySave();
        } catch (const EUserError &error) {
            // The changes could not be saved: the window stays open with them.
            ErrorDialog(error.message());
            event->ignore();
            return;
        }
        FClosed = true;
        FormClose();
    }
    QWidget::closeEvent(event);
}

void TfrmMain::FormClose()
{
    WriteWindowSettings(IniName, *this, [this](TSettingsFile &settings) {
        settings.WriteString(ConfigSection, QStringLiteral("LastPo"), PoFile);
        settings.WriteString(ConfigSection, QStringLiteral("LastDic"), DicFile);
        settings.WriteInteger(ConfigSection, QStringLiteral("KeepLayout"), KeepLayout ? 1 : 0);
        SaveComboHistory(settings, TranslationsSection, edTranslation, false, 0);
        SaveComboHistory(settings, DictionariesSection, edDictionary, false, 0);
    });
    SuggList.clear();
    try {
        SpellCheck->CloseDictionary();
    } catch (const EUserError &error) {
        ErrorDialog(error.message());
    }
    SpellCheck.reset();
    Search.Forget();
    PoList.reset();
    CloseHelpWindows();
}

void TfrmMain::bbDictionaryClick()
{
    if (SelectDictFile())
        LoadDictFile();
}

void TfrmMain::edDictionaryCloseUp()
{
    const int index = edDictionary->ItemIndex();
    if (index < 0)
        return;
    DicFile = edDictionary->itemText(index);
    LoadDictFile();
    bbReloadClick();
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
    PoFile = edTranslation->itemText(index);
    StartCheck(LoadPoFile());
}

void TfrmMain::bbReloadClick()
{
    QuerySave();
    StartCheck(LoadPoFile());
}

void TfrmMain::bbSaveClick()
{
    SavePoFile();
}

void TfrmMain::btAddClick()
{
    SpellCheck->AddDictWord(edWord->text());
    if (!NextWord())
        ShowNoMoreWords();
}

void TfrmMain::btReplaceClick()
{
    ReplaceWord(edWord->text());
}

void TfrmMain::btNextClick()
{
    if (!NextWord())
        ShowNoMoreWords();
}

void TfrmMain::btGetSuggestionClick()
{
    SuggList.clear();
    if (ListSelectDialog == nullptr)
        return;
    ListSelectDialog->Clear();
    SpellCheck->GetSuggestions(edWord->text(), &SuggList);
    for (qsizetype i = 0; i < SuggList.size(); ++i)
        ListSelectDialog->AddItem(SuggList[i], int(i));
    ListSelectDialog->ShowList(BottomLeftOnScreen(edWord, QPoint(0, 2)), 0);
}

void TfrmMain::SuggestionSelected(int AIndex)
{
    if (AIndex >= 0 && AIndex < SuggList.size())
        edWord->setText(SuggList[AIndex]);
}

void TfrmMain::btnHelpClick()
{
    ShowHelp(QStringLiteral("tools.html#spell"));
}

void TfrmMain::bbInfoClick()
{
    ShowAboutBox(ProgVersName, ProgVersDate);
}

void TfrmMain::bbExitClick()
{
    close();
}

void TfrmMain::QuerySave()
{
    if (Changed && ConfirmDialogAt(TopLeftOnScreen(bbReload), _("Save changed po file?"), dbYes)) {
        SavePoFile();
        return;
    }
    bbSave->setEnabled(false);
    Changed = false;
}

bool TfrmMain::SelectPoFile()
{
    const QString folder = PoFile.isEmpty() ? UserPath : ExtractFilePath(PoFile);
    const QString fileName =
        Dialogs().OpenFileName(this, _("Select po file for spell checking"), folder,
                               Format(_("po files|*.%s|all|*.*"), "po"));
    if (fileName.isEmpty())
        return false;
    PoFile = fileName;
    setWindowTitle(PoFile);
    AddToComboHistory(edTranslation, PoFile);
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
    setWindowTitle(DicFile);
    AddToComboHistory(edDictionary, DicFile);
    return true;
}

void TfrmMain::SavePoFile()
{
    if (LoadedPoFile.isEmpty())
        return;
    SavePoFileWithBackup(*PoList, LoadedPoFile, KeepLayout);
    bbSave->setEnabled(false);
    Changed = false;
}

void TfrmMain::ShowStatus(const QString &text, bool isError)
{
    QPalette palette = laEntry->palette();
    palette.setColor(QPalette::WindowText, isError ? Qt::red : Qt::blue);
    laEntry->setPalette(palette);
    laEntry->setText(text);
    laEntry->setToolTip(QString());
}

bool TfrmMain::LoadPoFile()
{
    QuerySave();
    meTrans->clear();
    Search.Forget();
    if (!QFileInfo(PoFile).isFile()) {
        ShowStatus(Format(_("File not found: %s"), PoFile), true);
        return false;
    }
    Changed = false;
    LoadedPoFile = PoFile;
    try {
        QString reason;
        const int line = PoList->LoadFromFile(PoFile, &reason);
        if (line > 0) {
            ShowStatus(Format(_("Error in line %u of po file!"), line) + u' ' + reason, true);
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

bool TfrmMain::LoadDictFile()
{
    QuerySave();
    meTrans->clear();
    if (!QFileInfo(DicFile).isFile()) {
        ShowStatus(Format(_("File not found: %s"), DicFile), true);
        return false;
    }
    const bool ok = LoadAndSelectDictionary(*SpellCheck, DicFile);
    if (!ok)
        ShowStatus(_("Error reading dictionary file!"), true);
    return ok;
}

void TfrmMain::ReplaceWord(const QString &newText)
{
    if (!Search.ReplaceWord(newText))
        return;
    meTrans->setPlainText(DisplayText(Search.CurEntry()->MsgStr));
    bbSave->setEnabled(true);
    Changed = true;
    // A replacement the dictionary does not know goes into the personal list.
    if (Search.IsMisspelled(newText))
        SpellCheck->AddDictWord(newText);
}

bool TfrmMain::StartCheck(bool loaded)
{
    bool ok = false;
    if (!loaded) {
        meTrans->clear();
        edWord->clear();
    } else {
        ok = Search.StartCheck(*PoList);
        ShowSearchState();
        if (ok)
            edWord->setText(Search.LastWord());
        else
            ErrorDialogAt(BottomLeftOnScreen(bbTranslation), _("No misspelled words found!"));
    }
    EnableSearchButtons(loaded && ok);
    return ok;
}

bool TfrmMain::NextWord()
{
    const bool ok = Search.NextWord();
    ShowSearchState();
    if (ok)
        edWord->setText(Search.LastWord());
    return ok;
}

void TfrmMain::ShowNoMoreWords()
{
    ErrorDialogAt(BottomLeftOnScreen(edWord), _("No more words found!"));
}

// Displays the entry the search showed last, with its line and how far into the catalogue it
// is.
void TfrmMain::ShowSearchState()
{
    const TPoEntry *entry = Search.TakeShownEntry();
    if (entry == nullptr)
        return;
    meTrans->setPlainText(DisplayText(entry->MsgStr));
    ShowStatus(_("Line number: ") + QString::number(entry->IdLine) + QStringLiteral(" (") +
                   QString::number(Search.EntryPercent()) + QStringLiteral("%)"),
               false);
}

void TfrmMain::EnableSearchButtons(bool enabled)
{
    for (QPushButton *button : {btAdd, btReplace, btNext, btGetSuggestion})
        button->setEnabled(enabled);
}
