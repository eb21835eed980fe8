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
#include "UserError.h"
#include "WindowSettings.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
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

/// A button with a picture from the icon theme, or from the style where the theme has none.
QPushButton *PictureButton(QWidget *parent, const char *name, const char *themeIcon,
                           QStyle::StandardPixmap styleIcon, const char *hint)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(
        QIcon::fromTheme(QString::fromLatin1(themeIcon), parent->style()->standardIcon(styleIcon)));
    button->setToolTip(QString::fromUtf8(hint));
    return button;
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
    bbIssFile = PictureButton(client, "bbIssFile", "document-open", QStyle::SP_DialogOpenButton,
                              N_("Select iss file"));
    layout->addWidget(bbIssFile, {475, 53, 26, 26}, akTop | akRight);

    Label1 = new QLabel(QStringLiteral(N_("Language prefix")), client);
    Label1->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(Label1, {10, 85, 78, 13});
    edLanguage = new QComboBox(client);
    edLanguage->setObjectName(QStringLiteral("edLanguage"));
    InitHistoryCombo(edLanguage);
    Label1->setBuddy(edLanguage);
    layout->addWidget(edLanguage, {10, 100, 51, 21});

    laOutName = new QLabel(QStringLiteral(N_("Output file:")), client);
    laOutName->setObjectName(QStringLiteral("laOutName"));
    layout->addWidget(laOutName, {110, 85, 60, 13});
    edOutName = new QLineEdit(client);
    edOutName->setObjectName(QStringLiteral("edOutName"));
    laOutName->setBuddy(edOutName);
    layout->addWidget(edOutName, {110, 100, 361, 21}, akLeft | akTop | akRight);
    bbCopyName = PictureButton(client, "bbCopyName", "go-down", QStyle::SP_ArrowDown,
                               N_("Output file name from the script's name"));
    layout->addWidget(bbCopyName, {475, 98, 26, 26}, akTop | akRight);

    bbSave = PictureButton(client, "bbSave", "document-save", QStyle::SP_DialogSaveButton,
                           N_("Extract strings from InnoSetup script"));
    bbSave->setText(QStringLiteral(N_("Extract strings")));
    bbSave->setDefault(true);
    layout->addWidget(bbSave, {155, 135, 236, 31}, akRight | akBottom);
    bbTemplate = PictureButton(client, "bbTemplate", "document-new", QStyle::SP_FileIcon,
                               N_("Make a PO template of the messages of this language, for "
                                  "translators"));
    bbTemplate->setText(QStringLiteral(N_("Make PO template")));
    layout->addWidget(bbTemplate, {155, 171, 236, 31}, akRight | akBottom);
    btnHelp = PictureButton(client, "btnHelp", "help-contents", QStyle::SP_MessageBoxQuestion,
                            N_("Help"));
    layout->addWidget(btnHelp, {400, 135, 31, 31}, akRight | akBottom);
    bbInfo = PictureButton(client, "bbInfo", "help-about", QStyle::SP_MessageBoxInformation,
                           N_("About the program"));
    layout->addWidget(bbInfo, {435, 135, 31, 31}, akRight | akBottom);
    bbExit = PictureButton(client, "bbExit", "application-exit", QStyle::SP_DialogCloseButton,
                           N_("Quit program"));
    layout->addWidget(bbExit, {470, 135, 31, 31}, akRight | akBottom);

    setCentralWidget(client);
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    statusBar()->setSizeGripEnabled(false);
    statusBar()->setFixedHeight(19);
    resize(511, 232);

    connect(bbIssFile, &QPushButton::clicked, this, &TfrmMain::bbIssFileClick);
    connect(edIssFile, &QComboBox::activated, this, &TfrmMain::edIssFileSelect);
    connect(edLanguage, &QComboBox::activated, this, &TfrmMain::edLanguageCloseUp);
    connect(bbCopyName, &QPushButton::clicked, this, &TfrmMain::bbCopyNameClick);
    connect(bbSave, &QPushButton::clicked, this, &TfrmMain::bbSaveClick);
    connect(bbTemplate, &QPushButton::clicked, this, &TfrmMain::bbTemplateClick);
    connect(btnHelp, &QPushButton::clicked, this, &TfrmMain::btnHelpClick);
    connect(bbInfo, &QPushButton::clicked, this, &TfrmMain::bbInfoClick);
    connect(bbExit, &QPushButton::clicked, this, &TfrmMain::bbExitClick);
}

void TfrmMain::FormCreate(const QStringList &parameters)
{
    TranslateComponent(this);
    const QString title = _("Convert CustomMessages from iss to pas");
    QGuiApplication::setApplicationDisplayName(title);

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
}

void TfrmMain::ReadSettings()
{
    const TSettingsFile settings = ReadWindowSettings(IniName, *this);
    IssName = settings.ReadString(Config, QStringLiteral("LastFile"), QString());
    LangId = settings.ReadString(Config, QStringLiteral("LastLanguage"), QStringLiteral("en"));
    CodePage = settings.ReadString(Config, QStringLiteral("Codepage"), QString());
    LoadHistoryToCombo(settings, IssFilesSection, edIssFile, false, 0);
    LoadHistoryToCombo(settings, LanguagesSection, edLanguage, false, 0);
}

void TfrmMain::ReadCommandLine(const QStringList &parameters)
{
    const TOstrapinOptions options = TOstrapinOptions::Read(parameters);
    if (options.HasPrefix)
        LangId = options.Prefix;
    if (options.HasOutName)
        PasName = options.OutName;
    if (options.HasCodePage)
        CodePage = options.CodePage;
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
    QTimer::singleShot(0, this, &TfrmMain::FormShow);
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
        SaveComboHistory(settings, IssFilesSection, edIssFile, false, 0);
        SaveComboHistory(settings, LanguagesSection, edLanguage, false, 0);
    });
    CloseHelpWindows();
}

bool TfrmMain::SelectIssFile()
{
    const QString folder = IssName.isEmpty() ? UserPath : ExistingFolder(IssName, UserPath);
    const QString fileName = Dialogs().OpenFileName(this, _("Select iss file"), folder,
                                                    Format(_("iss files|*.%s|all|*.*"), "iss"));
    if (fileName.isEmpty())
        return false;
    IssName = QFileInfo(fileName).absoluteFilePath();
    AddToComboHistory(edIssFile, IssName);
    return true;
}

void TfrmMain::bbIssFileClick()
{
    SelectIssFile();
}

void TfrmMain::edIssFileSelect(int index)
{
    if (index < 0)
        return;
    IssName = edIssFile->itemText(index);
    AddToComboHistory(edIssFile, IssName);
}

void TfrmMain::edLanguageCloseUp(int index)
{
    if (index >= 0)
        LangId = edLanguage->itemText(index);
}

void TfrmMain::bbCopyNameClick()
{
    PasName = DefaultPasName(IssName);
    edOutName->setText(PasName);
}

void TfrmMain::bbSaveClick()
{
    PasName = edOutName->text();
    LangId = edLanguage->currentText();
    try {
        const TCodePage codePage =
            CodePage.isEmpty() ? TCodePage::System() : TCodePage::FromName(CodePage);
        const TExtractResult result = ExtractResourceStrings(IssName, LangId, PasName, codePage);
        statusBar()->showMessage(result.StatusText);
    } catch (const EUserError &error) {
        ErrorDialog(error.message());
    }
}

void TfrmMain::bbTemplateClick()
{
    LangId = edLanguage->currentText();
    try {
        const TCodePage codePage =
            CodePage.isEmpty() ? TCodePage::System() : TCodePage::FromName(CodePage);
        const TTemplateResult result =
            MakeScriptCatalogue(IssName, LangId, QString(), QString(),
                                ScriptReadOptionsFor(codePage, QString(), true));
        statusBar()->showMessage(result.StatusText);
    } catch (const EUserError &error) {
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
