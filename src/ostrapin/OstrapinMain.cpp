#include "OstrapinMain.h"

#include "AboutBox.h"
#include "AnchorLayout.h"
#include "CodePage.h"
#include "Dialogs.h"
#include "Format.h"
#include "Gettext.h"
#include "HistoryCombo.h"
#include "OstrapinOptions.h"
#include "PathHelpers.h"
#include "ProgramFolders.h"
#include "ProgramInfo.h"
#include "ResourceStrings.h"
#include "ScriptTemplate.h"
#include "TranslateComponent.h"
#include "TextHelpers.h"
#include "UserError.h"
#include "WindowControls.h"
#include "WindowSettings.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

namespace
{

const QString Config = QStringLiteral("Config");
const QString IssFilesSection = QStringLiteral("IssFiles");
const QString LanguagesSection = QStringLiteral("Languages");

/// The output name that belongs to a script: its name with the extension ".pas" (".pas" alone
/// when no script is known).
QString DefaultPasName(const QString &issName)
{
    return RemoveExtension(ExtractFileName(issName)) + QStringLiteral(".pas");
}

} // namespace

TfrmMain::TfrmMain(const QStringList &parameters, QWidget *parent) : QMainWindow(parent)
{
    CreateControls();
    FormCreate(parameters);
}

void TfrmMain::CreateControls()
{
    setObjectName(QStringLiteral("frmMain"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    auto *client = new QWidget(this);
    auto *layout = new TAnchorLayout(QSize(511, 213), client);

    laTitle = new QLabel(QStringLiteral(N_("Convert CustomMessages from Inno Setup script to "
                                            "Pascal resource strings")),
                         client);
    laTitle->setObjectName(QStringLiteral("laTitle"));
    QFont bold = laTitle->font();
    bold.setBold(true);
    laTitle->setFont(bold);
    laTitle->setWordWrap(true);
    layout->addWidget(laTitle, {10, 5, 491, 26}, akLeft | akTop | akRight);

    Label2 = new QLabel(QStringLiteral(N_("Extract from iss script:")), client);
    Label2->setObjectName(QStringLiteral("Label2"));
    layout->addWidget(Label2, {10, 40, 108, 13});
    edIssFile = new QComboBox(client);
    edIssFile->setObjectName(QStringLiteral("edIssFile"));
    InitHistoryCombo(edIssFile);
    Label2->setBuddy(edIssFile);
    layout->addWidget(edIssFile, {10, 55, 461, 21}, akLeft | akTop | akRight);
    bbIssFile = PictureButton(client, "bbIssFile", paOpenFile, N_("Select iss file"));
    layout->addWidget(bbIssFile, {475, 53, 26, 26}, akTop | akRight);

    Label1 = new QLabel(QStringLiteral(N_("Language prefix")), client);
    Label1->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(Label1, {10, 85, 78, 13});
    edLanguage = new QComboBox(client);
    edLanguage->setObjectName(QStringLiteral("edLanguage"));
    InitHistoryCombo(edLanguage);
    // A prefix is typed in full: completing "en" to a listed "english" would take another
    // language's messages.
    edLanguage->setCompleter(nullptr);
    Label1->setBuddy(edLanguage);
    // Wide enough for prefixes such as "english" and "german".
    layout->addWidget(edLanguage, {10, 100, 95, 21});

    laOutName = new QLabel(QStringLiteral(N_("Output file:")), client);
    laOutName->setObjectName(QStringLiteral("laOutName"));
    layout->addWidget(laOutName, {110, 85, 60, 13});
    edOutName = new QLineEdit(client);
    edOutName->setObjectName(QStringLiteral("edOutName"));
    laOutName->setBuddy(edOutName);
    layout->addWidget(edOutName, {110, 100, 361, 21}, akLeft | akTop | akRight);
    bbCopyName = PictureButton(client, "bbCopyName", paCopyName,
                               N_("Output file name from the script's name"));
    layout->addWidget(bbCopyName, {475, 98, 26, 26}, akTop | akRight);

    laCodePage = new QLabel(QStringLiteral(N_("Code page:")), client);
    laCodePage->setObjectName(QStringLiteral("laCodePage"));
    layout->addWidget(laCodePage, {10, 127, 140, 13}, akLeft | akBottom);
    edCodePage = new QComboBox(client);
    edCodePage->setObjectName(QStringLiteral("edCodePage"));
    edCodePage->setToolTip(QStringLiteral(N_("Code page of the unit")));
    laCodePage->setBuddy(edCodePage);
    layout->addWidget(edCodePage, {10, 142, 140, 21}, akLeft | akBottom);

    bbSave = PictureButton(client, "bbSave", paRun, N_("Extract strings from InnoSetup script"));
    bbSave->setText(QStringLiteral(N_("Extract strings")));
    bbSave->setDefault(true);
    layout->addWidget(bbSave, {155, 135, 236, 31}, akRight | akBottom);
    bbTemplate = PictureButton(client, "bbTemplate", paMakeTemplate,
                               N_("Make a PO template of the messages of this language, for "
                                  "translators"));
    bbTemplate->setText(QStringLiteral(N_("Make PO template")));
    layout->addWidget(bbTemplate, {155, 171, 236, 31}, akRight | akBottom);
    btnHelp = PictureButton(client, "btnHelp", paHelp, N_("Help"));
    layout->addWidget(btnHelp, {400, 135, 31, 31}, akRight | akBottom);
    bbInfo = PictureButton(client, "bbInfo", paAbout, N_("About the program"));
    layout->addWidget(bbInfo, {435, 135, 31, 31}, akRight | akBottom);
    bbExit = PictureButton(client, "bbExit", paExit, N_("Quit program"));
    layout->addWidget(bbExit, {470, 135, 31, 31}, akRight | akBottom);

    setCentralWidget(client);
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    statusBar()->setSizeGripEnabled(false);
    statusBar()->setFixedHeight(19);
    resize(511, 232);

    connect(bbIssFile, &QPushButton::clicked, this,
            GuardedHandler(this, &TfrmMain::bbIssFileClick));
    connect(edIssFile, &QComboBox::activated, this,
            GuardedHandler(this, &TfrmMain::edIssFileSelect));
    connect(edLanguage, &QComboBox::activated, this,
            GuardedHandler(this, &TfrmMain::edLanguageCloseUp));
    connect(edCodePage, &QComboBox::activated, this,
            GuardedHandler(this, &TfrmMain::edCodePageSelect));
    connect(edOutName, &QLineEdit::textEdited, this, [this] { FOutNameTyped = true; });
    connect(bbCopyName, &QPushButton::clicked, this,
            GuardedHandler(this, &TfrmMain::bbCopyNameClick));
    connect(bbSave, &QPushButton::clicked, this, GuardedHandler(this, &TfrmMain::bbSaveClick));
    connect(bbTemplate, &QPushButton::clicked, this,
            GuardedHandler(this, &TfrmMain::bbTemplateClick));
    connect(btnHelp, &QPushButton::clicked, this, GuardedHandler(this, &TfrmMain::btnHelpClick));
    connect(bbInfo, &QPushButton::clicked, this, GuardedHandler(this, &TfrmMain::bbInfoClick));
    connect(bbExit, &QPushButton::clicked, this, GuardedHandler(this, &TfrmMain::bbExitClick));
}

void TfrmMain::FormCreate(const QStringList &parameters)
{
    TranslateComponent(this);
    // The application title is the start of the window's caption; as Qt's display name it
    // would be appended to every caption a second time.
    const QString title = _("Convert CustomMessages from iss to pas");

    const TProgramFolders folders = InitProgramFolders(true);
    AppPath = folders.AppPath;
    UserPath = folders.UserPath;
    ProgPath = folders.ProgPath;

    const TProgramVersion version = SuiteProgramVersion(title);
    ProgVersName = version.VersName;
    ProgVersDate = version.VersDate;
    setWindowTitle(ProgVersName);

    IniName = SettingsFileName(AppPath);
    ReadSettings();

    PasName.clear();
    ReadCommandLine(parameters);
    if (PasName.isEmpty())
        PasName = DefaultPasName(IssName);

    AddToComboHistory(edIssFile, IssName);
    AddToComboHistory(edLanguage, LangId);
    edOutName->setText(PasName);
    InitCodePageCombo(edCodePage, CodePage);
}

void TfrmMain::ReadSettings()
{
    const TSettingsFile settings = ReadWindowSettings(IniName, *this);
    IssName = settings.ReadString(Config, QStringLiteral("LastFile"), QString());
    LangId = settings.ReadString(Config, QStringLiteral("LastLanguage"), QStringLiteral("en"));
    FCodePageSetting = settings.ReadString(Config, QStringLiteral("Codepage"), QString());
    CodePage = FCodePageSetting;
    FollowIncludes = settings.ReadBool(Config, QStringLiteral("FollowIncludes"), true);
    LoadHistoryToCombo(settings, IssFilesSection, edIssFile, false, 0);
    LoadHistoryToCombo(settings, LanguagesSection, edLanguage, false, 0);
}

void TfrmMain::ReadCommandLine(const QStringList &parameters)
{
    const TOstrapinOptions options = TOstrapinOptions::Read(parameters);
    if (options.HasPrefix)
        LangId = options.Prefix;
    if (options.HasOutName) {
        PasName = options.OutName;
        FOutNameTyped = true;
    }
    if (options.HasCodePage)
        CodePage = options.CodePage;
    if (options.NoInclude)
        FollowIncludes = false;
    if (!options.Script.isEmpty())
        IssName = QFileInfo(options.Script).absoluteFilePath();
}

void TfrmMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (FShown)
        return;
    FShown = true;
    // Once the window is on the screen, so that the file dialog opens over it.
    QTimer::singleShot(0, this, [this] { RunGuarded([this] { FormShow(); }); });
}

void TfrmMain::FormShow()
{
    if (!QFileInfo(IssName).isFile())
        SelectIssFile();
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();
}

void TfrmMain::FormClose()
{
    WriteWindowSettings(IniName, *this, [this](TSettingsFile &settings) {
        settings.WriteString(Config, QStringLiteral("LastFile"), IssName);
        settings.WriteString(Config, QStringLiteral("LastLanguage"), LangId);
        settings.WriteString(Config, QStringLiteral("Codepage"), FCodePageSetting);
        SaveComboHistory(settings, IssFilesSection, edIssFile, false, 0);
        SaveComboHistory(settings, LanguagesSection, edLanguage, false, 0);
    });
    CloseHelpWindows();
}

bool TfrmMain::SelectIssFile()
{
    const QString folder = IssName.isEmpty() ? UserPath : ExistingFolder(IssName, UserPath);
    // Language files (.isl) hold [CustomMessages] too.
    const QString fileName = Dialogs().OpenFileName(
        this, _("Select iss file"), folder, Format(_("iss files|*.%s|all|*.*"), "iss;*.isl"));
    if (fileName.isEmpty())
        return false;
    SetIssName(QFileInfo(fileName).absoluteFilePath());
    return true;
}

void TfrmMain::SetIssName(const QString &path)
{
    IssName = path;
    AddToComboHistory(edIssFile, IssName);
    if (!FOutNameTyped) {
        PasName = DefaultPasName(IssName);
        edOutName->setText(PasName);
    }
}

void TfrmMain::TakeTypedIssFile()
{
    const QString typed = Trim(edIssFile->currentText());
    if (!typed.isEmpty() && typed != IssName)
        SetIssName(QFileInfo(typed).absoluteFilePath());
}

void TfrmMain::bbIssFileClick()
{
    SelectIssFile();
}

void TfrmMain::edIssFileSelect(int index)
{
    if (index >= 0)
        SetIssName(edIssFile->itemText(index));
}

void TfrmMain::edLanguageCloseUp(int index)
{
    if (index >= 0)
        LangId = edLanguage->itemText(index);
}

void TfrmMain::edCodePageSelect(int index)
{
    if (index < 0)
        return;
    CodePage = edCodePage->itemText(index);
    FCodePageSetting = CodePage;
}

void TfrmMain::bbCopyNameClick()
{
    TakeTypedIssFile();
    PasName = DefaultPasName(IssName);
    edOutName->setText(PasName);
    FOutNameTyped = false;
}

bool TfrmMain::TakeExistingScript()
{
    TakeTypedIssFile();
    if (IssName.isEmpty()) {
        InfoDialog(_("Choose a script first"));
        return false;
    }
    if (!QFileInfo(IssName).isFile()) {
        InfoDialog(Format(_("File not found: %s"), IssName));
        return false;
    }
    return true;
}

void TfrmMain::bbSaveClick()
{
    if (!TakeExistingScript())
        return;
    PasName = edOutName->text();
    LangId = edLanguage->currentText();
    try {
        const TCodePage codePage = TCodePage::FromName(edCodePage->currentText());
        ShowExtractResult(ExtractResourceStrings(
            IssName, LangId, PasName, codePage,
            ScriptReadOptionsFor(codePage, QString(), FollowIncludes)));
    } catch (const EScriptError &error) {
        // The script could not be read whole: the status line tells which file and line.
        ShowStatusText(statusBar(), error.message());
        ErrorDialog(error.message());
    }
}

void TfrmMain::ShowExtractResult(const TExtractResult &result)
{
    ShowStatusText(statusBar(), result.StatusText);
    if (!result.Losses.isEmpty())
        WarningDialog(CharacterLossWarning(result.Losses, result.CodePageName));
}

void TfrmMain::bbTemplateClick()
{
    if (!TakeExistingScript())
        return;
    LangId = edLanguage->currentText();
    try {
        // The template is UTF-8 whatever the box says; a script that is not UTF-8 is read in
        // the box's code page, as for the unit.
        const TCodePage codePage = TCodePage::FromName(edCodePage->currentText());
        const TTemplateResult result =
            MakeScriptCatalogue(IssName, LangId, QString(), QString(),
                                ScriptReadOptionsFor(codePage, QString(), FollowIncludes));
        ShowStatusText(statusBar(), result.StatusText);
    } catch (const EScriptError &error) {
        ShowStatusText(statusBar(), error.message());
        ErrorDialog(error.message());
    }
}

void TfrmMain::btnHelpClick()
{
    ShowHelp(QStringLiteral("tools.html#isstrans"));
}

void TfrmMain::bbInfoClick()
{
    ShowAboutBox(ProgVersName, ProgVersDate);
}

void TfrmMain::bbExitClick()
{
    close();
}
