#include "OstrapinMain.h"

#include "AnchorLayout.h"
#include "CodePage.h"
#include "Dialogs.h"
#include "FindingReport.h"
#include "Format.h"
#include "Gettext.h"
#include "HistoryCombo.h"
#include "LanguageFile.h"
#include "OstrapinOptions.h"
#include "PathHelpers.h"
#include "ResourceStrings.h"
#include "ScriptCheck.h"
#include "ScriptTemplate.h"
#include "TextHelpers.h"
#include "UserError.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTextStream>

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

TfrmMain::TfrmMain(const QStringList &parameters, QWidget *parent)
    : TToolWindow(QStringLiteral("tools.html#isstrans"), parent)
{
    CreateControls();
    FormCreate(parameters);
}

void TfrmMain::CreateControls()
{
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

    edIssFile = NamedControl<QComboBox>(client, "edIssFile");
    InitHistoryCombo(edIssFile);
    Label2 = CaptionLabel(client, "Label2", N_("Extract from iss script:"), edIssFile);
    layout->addWidget(Label2, {10, 40, 108, 13});
    layout->addWidget(edIssFile, {10, 55, 461, 21}, akLeft | akTop | akRight);
    bbIssFile = PictureButton(client, "bbIssFile", paOpenFile, N_("Select iss file"));
    layout->addWidget(bbIssFile, {475, 53, 26, 26}, akTop | akRight);

    edLanguage = NamedControl<QComboBox>(client, "edLanguage");
    InitHistoryCombo(edLanguage);
    // A prefix is typed in full: completing "en" to a listed "english" would take another
    // language's messages.
    edLanguage->setCompleter(nullptr);
    Label1 = CaptionLabel(client, "Label1", N_("Language prefix"), edLanguage);
    layout->addWidget(Label1, {10, 85, 78, 13});
    // Wide enough for prefixes such as "english" and "german".
    layout->addWidget(edLanguage, {10, 100, 95, 21});

    edOutName = NamedControl<QLineEdit>(client, "edOutName");
    laOutName = CaptionLabel(client, "laOutName", N_("Output file:"), edOutName);
    layout->addWidget(laOutName, {110, 85, 60, 13});
    layout->addWidget(edOutName, {110, 100, 361, 21}, akLeft | akTop | akRight);
    bbCopyName = PictureButton(client, "bbCopyName", paCopyName,
                               N_("Output file name from the script's name"));
    layout->addWidget(bbCopyName, {475, 98, 26, 26}, akTop | akRight);

    edCodePage = NamedControl<QComboBox>(client, "edCodePage");
    edCodePage->setToolTip(QStringLiteral(N_("Code page of the unit")));
    laCodePage = CaptionLabel(client, "laCodePage", N_("Code page:"), edCodePage);
    layout->addWidget(laCodePage, {10, 127, 140, 13}, akLeft | akBottom);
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
    bbCheck = PictureButton(client, "bbCheck", paRun,
                            N_("Check the script's translations before the build"));
    bbCheck->setText(QStringLiteral(N_("Check")));
    layout->addWidget(bbCheck, {400, 171, 101, 31}, akRight | akBottom);
    CreateFrameButtons(client);
    layout->addWidget(btnHelp, {400, 135, 31, 31}, akRight | akBottom);
    layout->addWidget(bbInfo, {435, 135, 31, 31}, akRight | akBottom);
    layout->addWidget(bbExit, {470, 135, 31, 31}, akRight | akBottom);

    setCentralWidget(client);
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    statusBar()->setSizeGripEnabled(false);
    statusBar()->setFixedHeight(19);
    resize(511, 232);

    OnClick(bbIssFile, &TfrmMain::bbIssFileClick);
    connect(edIssFile, &QComboBox::activated, this, Guarded(&TfrmMain::edIssFileSelect));
    connect(edLanguage, &QComboBox::activated, this, Guarded(&TfrmMain::edLanguageCloseUp));
    connect(edCodePage, &QComboBox::activated, this, Guarded(&TfrmMain::edCodePageSelect));
    connect(edOutName, &QLineEdit::textEdited, this, [this] { FOutNameTyped = true; });
    OnClick(bbCopyName, &TfrmMain::bbCopyNameClick);
    OnClick(bbSave, &TfrmMain::bbSaveClick);
    OnClick(bbTemplate, &TfrmMain::bbTemplateClick);
    OnClick(bbCheck, &TfrmMain::bbCheckClick);
}

void TfrmMain::FormCreate(const QStringList &parameters)
{
    ReadSettings(OpenFrame(_("Convert CustomMessages from iss to pas")));

    PasName.clear();
    ReadCommandLine(parameters);
    if (PasName.isEmpty())
        PasName = DefaultPasName(IssName);

    AddToComboHistory(edIssFile, IssName);
    AddToComboHistory(edLanguage, LangId);
    edOutName->setText(PasName);
    InitCodePageCombo(edCodePage, CodePage);
}

void TfrmMain::ReadSettings(const TSettingsFile &settings)
{
    IssName = settings.ReadString(Config, QStringLiteral("LastFile"), QString());
    LangId = settings.ReadString(Config, QStringLiteral("LastLanguage"), QStringLiteral("en"));
    FCodePageSetting = settings.ReadString(Config, QStringLiteral("Codepage"), QString());
    CodePage = FCodePageSetting;
    FollowIncludes = settings.ReadBool(Config, QStringLiteral("FollowIncludes"), true);
    Fallback = settings.ReadBool(Config, QStringLiteral("Fallback"), false);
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
    if (options.Fallback)
        Fallback = true;
    if (!options.Script.isEmpty())
        IssName = QFileInfo(options.Script).absoluteFilePath();
}

void TfrmMain::FormShow()
{
    if (!QFileInfo(IssName).isFile())
        SelectIssFile();
}

void TfrmMain::FormClose()
{
    WriteSettings([this](TSettingsFile &settings) {
        settings.WriteString(Config, QStringLiteral("LastFile"), IssName);
        settings.WriteString(Config, QStringLiteral("LastLanguage"), LangId);
        settings.WriteString(Config, QStringLiteral("Codepage"), FCodePageSetting);
        SaveComboHistory(settings, IssFilesSection, edIssFile, false, 0);
        SaveComboHistory(settings, LanguagesSection, edLanguage, false, 0);
    });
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
        ShowExtractResult(
            ExtractResourceStrings(IssName, LangId, PasName, codePage, ReadOptions(codePage), Fallback));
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
            MakeScriptCatalogue(IssName, LangId, QString(), QString(), ReadOptions(codePage));
        ShowStatusText(statusBar(), result.StatusText);
    } catch (const EScriptError &error) {
        ShowStatusText(statusBar(), error.message());
        ErrorDialog(error.message());
    }
}

TScriptReadOptions TfrmMain::ReadOptions(const TCodePage &codePage) const
{
    TScriptReadOptions reading = ScriptReadOptionsFor(codePage, QString(), FollowIncludes);
    if (IsLanguageFileName(IssName))
        reading.LanguageFile = LangId.endsWith(u'.') ? LangId.chopped(1) : LangId;
    return reading;
}

void TfrmMain::bbCheckClick()
{
    if (!TakeExistingScript())
        return;
    LangId = edLanguage->currentText();
    try {
        TCheckOptions options;
        options.Reading = ReadOptions(TCodePage::FromName(edCodePage->currentText()));
        const TCheckResult result =
            options.Reading.LanguageFile.isEmpty()
                ? CheckScript(IssName, options)
                : CheckLanguageFile(IssName, options.Reading.LanguageFile, options);
        QString text;
        QTextStream stream(&text);
        TFindingReport report(TReportFormat::rfGcc, QStringLiteral("ostrapin"), stream);
        for (const TFinding &finding : result.Findings)
            report.Add(finding);
        report.Finish();
        const QStringList lines = result.Notes + text.split(u'\n', Qt::SkipEmptyParts);
        const int count = int(result.Findings.size());
        ShowStatusText(statusBar(),
                       Format(NGettext("%u finding in \"%s\"", "%u findings in \"%s\"",
                                       static_cast<unsigned long>(count)),
                              count, IssName));
        if (lines.isEmpty())
            InfoDialog(Format(_("No findings in \"%s\"."), IssName));
        else
            Dialogs().ShowReport(Format(_("Check of %s"), ExtractFileName(IssName)), lines);
    } catch (const EUserError &error) {
        ShowStatusText(statusBar(), error.message());
        ErrorDialog(error.message());
    }
}
