/*
 * The window of a tool that reads an installer script or language file and works on one language's
 * messages. From its buttons it can extract them into a Pascal unit, write a PO template or
 * catalogue, or check the translations. The constructor builds the controls, then FormCreate loads
 * the stored settings, lets the command line override them and fills the boxes. The fields
 * IssName, LangId, PasName and CodePage follow the boxes as the handlers change them, and
 * FormClose stores them. Each action reads the script through ScriptReading, which takes the code
 * page box and, for a .isl file, the prefix box.
 */
#include "OstrapinMain.h"

#include "AnchorLayout.h"
#include "CloseUpComboBox.h"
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
#include "ScriptLanguages.h"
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

// These section names are shared by ReadSettings and FormClose and must stay the same in both.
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
    // Controls must exist first: FormCreate writes into edIssFile, edLanguage, edOutName and
    // edCodePage, which start as nullptr.
    CreateControls();
    FormCreate(parameters);
}

void TfrmMain::CreateControls()
{
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    auto *client = new QWidget(this);
    // Each rectangle is {left, top, width, height} in the 511×249 design size, with anchors that
    // decide how it follows a resize. The title's {10, 5, 491, 26} leaves a 10-pixel margin on
    // both sides, since 10 + 491 + 10 = 511.
    auto *layout = new TAnchorLayout(QSize(511, 249), client);

    laTitle = new QLabel(QStringLiteral(N_("Convert CustomMessages from Inno Setup script to "
                                            "Pascal resource strings")),
                         client);
    laTitle->setObjectName(QStringLiteral("laTitle"));
    QFont bold = laTitle->font();
    bold.setBold(true);
    laTitle->setFont(bold);
    laTitle->setWordWrap(true);
    layout->addWidget(laTitle, {10, 5, 491, 26}, akLeft | akTop | akRight);

    edIssFile = NamedControl<TCloseUpComboBox>(client, "edIssFile");
    InitHistoryCombo(edIssFile);
    Label2 = CaptionLabel(client, "Label2", N_("&Extract from iss script:"), edIssFile);
    layout->addWidget(Label2, {10, 40, 108, 13});
    layout->addWidget(edIssFile, {10, 55, 461, 21}, akLeft | akTop | akRight);
    bbIssFile = PictureButton(client, "bbIssFile", paOpenFile, N_("Select iss file"));
    layout->addWidget(bbIssFile, {475, 53, 26, 26}, akTop | akRight);

    edLanguage = NamedControl<TCloseUpComboBox>(client, "edLanguage");
    InitHistoryCombo(edLanguage);
    // A prefix is typed in full: completing "en" to a listed "english" would take another
    // language's messages.
    edLanguage->setCompleter(nullptr);
    Label1 = CaptionLabel(client, "Label1", N_("&Language prefix"), edLanguage);
    layout->addWidget(Label1, {10, 85, 78, 13});
    // Wide enough for prefixes such as "english" and "german".
    layout->addWidget(edLanguage, {10, 100, 95, 21});

    edOutName = NamedControl<QLineEdit>(client, "edOutName");
    laOutName = CaptionLabel(client, "laOutName", N_("&Output file:"), edOutName);
    layout->addWidget(laOutName, {110, 85, 60, 13});
    layout->addWidget(edOutName, {110, 100, 361, 21}, akLeft | akTop | akRight);
    bbCopyName = PictureButton(client, "bbCopyName", paCopyName,
                               N_("Output file name from the script's name"));
    layout->addWidget(bbCopyName, {475, 98, 26, 26}, akTop | akRight);

    // The code page combo is filled in FormCreate through InitCodePageCombo.
    edCodePage = NamedControl<QComboBox>(client, "edCodePage");
    edCodePage->setToolTip(QStringLiteral(N_("Code page of the unit")));
    laCodePage = CaptionLabel(client, "laCodePage", N_("Code &page:"), edCodePage);
    layout->addWidget(laCodePage, {10, 127, 140, 13}, akLeft | akBottom);
    layout->addWidget(edCodePage, {10, 142, 140, 21}, akLeft | akBottom);

    bbSave = PictureButton(client, "bbSave", paRun, N_("Extract strings from InnoSetup script"));
    bbSave->setText(QStringLiteral(N_("E&xtract strings")));
    // The default button makes Enter start the extraction.
    bbSave->setDefault(true);
    layout->addWidget(bbSave, {155, 135, 236, 31}, akRight | akBottom);
    edSourceLanguage = NamedControl<QComboBox>(client, "edSourceLanguage");
    // It is editable so that a prefix the script does not list can still be typed; completion is
    // off, as in the prefix box.
    edSourceLanguage->setEditable(true);
    edSourceLanguage->setCompleter(nullptr);
    edSourceLanguage->setToolTip(
        QStringLiteral(N_("Language of the texts that translators translate from")));
    laSourceLanguage =
        CaptionLabel(client, "laSourceLanguage", N_("&Source language:"), edSourceLanguage);
    layout->addWidget(laSourceLanguage, {10, 168, 140, 13}, akLeft | akBottom);
    layout->addWidget(edSourceLanguage, {10, 184, 95, 21}, akLeft | akBottom);
    bbTemplate = PictureButton(client, "bbTemplate", paMakeTemplate,
                               N_("Make a PO template of the messages in the source language, "
                                  "for translators"));
    bbTemplate->setText(QStringLiteral(N_("Make PO &template")));
    layout->addWidget(bbTemplate, {155, 171, 236, 31}, akRight | akBottom);
    bbCheck = PictureButton(client, "bbCheck", paRun,
                            N_("Check the script's translations before the build"));
    bbCheck->setText(QStringLiteral(N_("Check")));
    layout->addWidget(bbCheck, {400, 171, 101, 31}, akRight | akBottom);
    bbCatalogue = PictureButton(client, "bbCatalogue", paMakeTemplate,
                                N_("Make the PO catalogue of the language prefix, with the texts "
                                   "of the source language as msgids"));
    bbCatalogue->setText(QStringLiteral(N_("Make PO &catalogue")));
    layout->addWidget(bbCatalogue, {155, 207, 236, 31}, akRight | akBottom);
    CreateFrameButtons(client);
    layout->addWidget(btnHelp, {400, 135, 31, 31}, akRight | akBottom);
    layout->addWidget(bbInfo, {435, 135, 31, 31}, akRight | akBottom);
    layout->addWidget(bbExit, {470, 135, 31, 31}, akRight | akBottom);

    setCentralWidget(client);
    // 249 for the client plus 19 for the status bar gives the height 268 passed to resize.
    CreateStatusBar()->setFixedHeight(19);
    resize(511, 268);

    OnAction(bbIssFile, &TfrmMain::bbIssFileClick);
    // Only a choice from a list acts: typed text that equals an entry is no choice.
    connect(edIssFile, &TCloseUpComboBox::closeUp, this, Guarded(&TfrmMain::edIssFileSelect));
    connect(edLanguage, &TCloseUpComboBox::closeUp, this, Guarded(&TfrmMain::edLanguageCloseUp));
    // activated fires only on a user's choice, so setting the box in code does not change the
    // stored code page.
    connect(edCodePage, &QComboBox::activated, this, Guarded(&TfrmMain::edCodePageSelect));
    // textEdited fires only on user edits, not on setText, so the name SetIssName writes is not
    // taken for a typed one.
    connect(edOutName, &QLineEdit::textEdited, this, [this] { FOutNameTyped = true; });
    OnClick(bbCopyName, &TfrmMain::bbCopyNameClick);
    OnAction(bbSave, &TfrmMain::bbSaveClick);
    OnAction(bbTemplate, &TfrmMain::bbTemplateClick);
    OnAction(bbCatalogue, &TfrmMain::bbCatalogueClick);
    OnAction(bbCheck, &TfrmMain::bbCheckClick);
}

void TfrmMain::FormCreate(const QStringList &parameters)
{
    // The settings are read before the command line so that options given there override the
    // stored values.
    ReadSettings(OpenFrame(_("Convert CustomMessages from iss to pas")));

    // Cleared so that only -out sets a name here; otherwise the name follows the script.
    PasName.clear();
    ReadCommandLine(parameters);
    if (PasName.isEmpty())
        PasName = DefaultPasName(IssName);

    AddToComboHistory(edIssFile, IssName);
    AddToComboHistory(edLanguage, LangId);
    edOutName->setText(PasName);
    InitCodePageCombo(edCodePage, CodePage);
    // This comes last because ScriptReading reads the code page and prefix boxes, which must
    // already be filled.
    FillSourceLanguages();
}

void TfrmMain::ReadSettings(const TSettingsFile &settings)
{
    IssName = settings.ReadString(Config, QStringLiteral("LastFile"), QString());
    // With no stored prefix, "en" is used.
    LangId = settings.ReadString(Config, QStringLiteral("LastLanguage"), QStringLiteral("en"));
    FCodePageSetting = settings.ReadString(Config, QStringLiteral("Codepage"), QString());
    // A -codepage option later changes CodePage but not FCodePageSetting, so only a code page
    // chosen in the box is stored at close.
    CodePage = FCodePageSetting;
    // FollowIncludes and Fallback are read here but not written by FormClose, so -noinclude and
    // -fallback last for one run only.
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
        // A name given with -out is kept when another script is chosen.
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
    // With no stored script, or one that is gone, the file dialog opens as the window shows.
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
    // The dialog opens in the script's folder if it exists, else in UserPath.
    const QString folder = IssName.isEmpty() ? UserPath : ExistingFolder(IssName, UserPath);
    // Language files (.isl) hold [CustomMessages] too.
    const QString fileName = Dialogs().OpenFileName(
        this, _("Select iss file"), folder, Format(_("iss files|*.%s|all|*.*"), "iss;*.isl"));
    // When the dialog is cancelled, nothing changes.
    if (fileName.isEmpty())
        return false;
    SetIssName(QFileInfo(fileName).absoluteFilePath());
    return true;
}

void TfrmMain::SetIssName(const QString &path)
{
    IssName = path;
    AddToComboHistory(edIssFile, IssName);
    // The source languages are read from the new script each time it changes.
    FillSourceLanguages();
    if (!FOutNameTyped) {
        PasName = DefaultPasName(IssName);
        edOutName->setText(PasName);
    }
}

void TfrmMain::TakeTypedIssFile()
{
    const QString typed = Trim(edIssFile->currentText());
    // Only a real change is taken, so pressing a button does not reread the script or reset the
    // output name.
    if (!typed.isEmpty() && typed != IssName)
        SetIssName(QFileInfo(typed).absoluteFilePath());
}

void TfrmMain::bbIssFileClick()
{
    SelectIssFile();
}

void TfrmMain::edIssFileSelect()
{
    // ItemIndex is below 0 when no list entry is chosen.
    const int index = edIssFile->ItemIndex();
    if (index >= 0)
        SetIssName(edIssFile->itemText(index));
}

void TfrmMain::edLanguageCloseUp()
{
    const int index = edLanguage->ItemIndex();
    if (index >= 0)
        LangId = edLanguage->itemText(index);
}

void TfrmMain::edCodePageSelect(int index)
{
    if (index < 0)
        return;
    CodePage = edCodePage->itemText(index);
    // Both fields are set so that this choice is also stored at close.
    FCodePageSetting = CodePage;
}

void TfrmMain::bbCopyNameClick()
{
    // The typed path is taken first, so the name comes from the script in the box and not from an
    // older IssName.
    TakeTypedIssFile();
    PasName = DefaultPasName(IssName);
    edOutName->setText(PasName);
    // The output name follows the chosen script again until the user types one.
    FOutNameTyped = false;
}

bool TfrmMain::TakeExistingScript()
{
    TakeTypedIssFile();
    if (IssName.isEmpty()) {
        ShowFailure(_("Choose a script first"), dkInformation);
        return false;
    }
    if (!QFileInfo(IssName).isFile()) {
        ShowFailure(Format(_("File not found: %s"), IssName), dkInformation);
        return false;
    }
    return true;
}

TScriptReadOptions TfrmMain::ScriptReading() const
{
    // The code page comes from the box's current text, not from the CodePage field.
    TScriptReadOptions reading = ScriptReadOptionsFor(
        TCodePage::FromName(edCodePage->currentText()), QString(), FollowIncludes);
    // A language file (.isl) holds the messages of the language in the prefix box.
    if (IsLanguageFileName(IssName)) {
        const QString language = Trim(edLanguage->currentText());
        // One trailing dot is removed, so "de." and "de" name the same language.
        reading.LanguageFile = language.endsWith(u'.') ? language.chopped(1) : language;
    }
    return reading;
}

void TfrmMain::bbSaveClick()
{
    if (!TakeExistingScript())
        return;
    // The boxes are read at click time; unlike the catalogue button, the prefix is used untrimmed
    // here.
    PasName = edOutName->text();
    LangId = edLanguage->currentText();
    // The same code page names the unit's encoding and, through ScriptReading, how a script that
    // is not UTF-8 is read.
    const TCodePage codePage = TCodePage::FromName(edCodePage->currentText());
    ShowExtractResult(
        ExtractResourceStrings(IssName, LangId, PasName, codePage, ScriptReading(), Fallback));
}

void TfrmMain::ShowExtractResult(const TExtractResult &result)
{
    ShowStatusText(result.StatusText);
    // A warning appears only when the result lists losses, and it names the code page.
    if (!result.Losses.isEmpty())
        WarningDialog(CharacterLossWarning(result.Losses, result.CodePageName));
}

void TfrmMain::FillSourceLanguages()
{
    QStringList languages;
    try {
        languages = ScriptLanguages(ReadScriptMessages(IssName, ScriptReading()));
    } catch (const EUserError &) {
        // A script that cannot be read now says why when a button reads it.
    }
    // Old entries are cleared so that no language of a previous script remains.
    edSourceLanguage->clear();
    edSourceLanguage->addItems(languages);
    edSourceLanguage->setCurrentText(DefaultSourceLanguage(languages));
}

void TfrmMain::MakeCatalogue(const QString &targetLanguage)
{
    if (!TakeExistingScript())
        return;
    const QString source = Trim(edSourceLanguage->currentText());
    // Without a source language there are no msgids, so nothing is written.
    if (source.isEmpty()) {
        ShowFailure(_("No source language: type the prefix of the texts to translate from, "
                      "such as \"en\", into the box \"Source language\"."));
        return;
    }
    const QString outPath = ScriptCatalogueOutPath(IssName, targetLanguage, QString());
    // An existing file is replaced only after confirmation, with No as the default answer.
    if (QFileInfo::exists(outPath) &&
        !ConfirmDialogAt(CenterPos, Format(_("The file \"%s\" exists. Replace it?"), outPath),
                         dbNo)) {
        ShowStatusText(_("Nothing was written."));
        return;
    }
    // The catalogue is UTF-8 whatever the box says; a script that is not UTF-8 is read in the
    // box's code page, as for the unit.
    ShowStatusText(
        MakeScriptCatalogue(IssName, source, targetLanguage, QString(), ScriptReading())
            .StatusText);
}

void TfrmMain::bbTemplateClick()
{
    MakeCatalogue(QString());
}

void TfrmMain::bbCatalogueClick()
{
    // The prefix is trimmed and stored in LangId, so it is saved at close.
    const QString target = Trim(edLanguage->currentText());
    if (target.isEmpty()) {
        ShowFailure(_("No language prefix: type the prefix of the catalogue's language, such as "
                      "\"de\", into the box \"Language prefix\"."));
        return;
    }
    LangId = target;
    MakeCatalogue(target);
}

void TfrmMain::bbCheckClick()
{
    if (!TakeExistingScript())
        return;
    LangId = edLanguage->currentText();
    TCheckOptions options;
    options.Reading = ScriptReading();
    // LanguageFile is set only for a .isl script, so every other file goes through CheckScript.
    const TCheckResult result =
        options.Reading.LanguageFile.isEmpty()
            ? CheckScript(IssName, options)
            : CheckLanguageFile(IssName, options.Reading.LanguageFile, options);
    QString text;
    QTextStream stream(&text);
    // The findings are written as gcc-style lines into text, then split into lines with the empty
    // ones dropped.
    TFindingReport report(TReportFormat::rfGcc, QStringLiteral("ostrapin"), stream);
    for (const TFinding &finding : result.Findings)
        report.Add(finding);
    report.Finish();
    // The result's notes come before the findings.
    const QStringList lines = result.Notes + text.split(u'\n', Qt::SkipEmptyParts);
    const int count = int(result.Findings.size());
    // The count chooses the plural form: 1 gives "1 finding", 2 gives "2 findings".
    ShowStatusText(Format(NGettext("%u finding in \"%s\"", "%u findings in \"%s\"",
                                   static_cast<unsigned long>(count)),
                          count, IssName));
    // With no notes and no findings, a short message replaces the report.
    if (lines.isEmpty())
        InfoDialog(Format(_("No findings in \"%s\"."), IssName));
    else
        Dialogs().ShowReport(Format(_("Check of %s"), ExtractFileName(IssName)), lines);
}
