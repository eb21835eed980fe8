/*
 * The converter's window: it builds its controls, takes the last po file, language prefix, code
 * page and untranslated-entry choice from the settings, lets the command line override them, and
 * writes them back on close. PoFile, LangId, OutName and FOutNameTyped are shared by the handlers,
 * which keep the boxes and these fields in step. The constructor must run CreateControls before
 * FormCreate, which fills the boxes it makes. A conversion takes the typed path, reloads the
 * catalogue into PoList, settles the prefix and only then writes the output and reports findings
 * and lost characters.
 */
#include "PelmoraMain.h"

#include "CloseUpComboBox.h"
#include "CodePage.h"
#include "Conversion.h"
#include "Dialogs.h"
#include "FindingReport.h"
#include "Format.h"
#include "Gettext.h"
#include "HistoryCombo.h"
#include "PathHelpers.h"
#include "PelmoraOptions.h"
#include "PoEntryList.h"
#include "PoFileLanguage.h"
#include "PoFileLoad.h"
#include "TextHelpers.h"
#include "UserError.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTextStream>
#include <QVBoxLayout>

namespace
{

// The one section that FormCreate reads and FormClose writes every key of this window under.
const QString ConfigSection = QStringLiteral("Config");

// Every occurrence of from that stands alone, not as part of a longer word or number: the
// prefix "fr" in "/po/fr/setup.po" or "setup_fr.po", but not in "/home/fred".
QString ReplaceLanguage(const QString &path, const QString &from, const QString &to)
{
    // An empty from would match at every position without the search moving on, so the path comes
    // back as it is.
    if (from.isEmpty())
        return path;
    QString result;
    qsizetype done = 0;
    // The search goes on after each match, even one that is not alone. Example:
    // "/po/fr/setup_fr.po" with from "fr" and to "de" matches at 4 (between "/" and "/") and at 13
    // (between "_" and "."), neither "_" nor "." being a letter or digit, giving
    // "/po/de/setup_de.po".
    for (qsizetype at = path.indexOf(from); at >= 0; at = path.indexOf(from, at + from.size())) {
        const qsizetype end = at + from.size();
        const bool alone = (at == 0 || !path[at - 1].isLetterOrNumber()) &&
                           (end == path.size() || !path[end].isLetterOrNumber());
        if (!alone)
            continue;
        // The unchanged stretch since the last replaced match, then the new text in place of the
        // match.
        result.append(QStringView(path).sliced(done, at - done)).append(to);
        done = end;
    }
    // The tail after the last replaced match; with no match alone this is the whole path.
    return result.append(QStringView(path).sliced(done));
}

} // namespace

TfrmMain::TfrmMain(const QStringList &parameters, QWidget *parent)
    : TToolWindow(QStringLiteral("tools.html#isstrans"), parent)
{
    CreateControls();
    FormCreate(parameters);
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::CreateControls()
{
    auto *client = new QWidget(this);
    setCentralWidget(client);

    laTitle = new QLabel(
        QStringLiteral(N_("Convert po strings to CustomMessages used in Inno Setup")), client);
    laTitle->setObjectName(QStringLiteral("laTitle"));
    QFont bold = laTitle->font();
    bold.setBold(true);
    laTitle->setFont(bold);

    edPoFile = NamedControl<TCloseUpComboBox>(client, "edPoFile");
    InitHistoryCombo(edPoFile);
    edPoFile->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    Label2 = CaptionLabel(client, "Label2", N_("&Read from po file:"), edPoFile);
    bbPoFile = PictureButton(client, "bbPoFile", paOpenFile, N_("Open po file"));

    edLanguage = NamedControl<TCloseUpComboBox>(client, "edLanguage");
    InitHistoryCombo(edLanguage);
    // A prefix is typed in full: completing "en" to a listed "english" would take another
    // language's messages.
    edLanguage->setCompleter(nullptr);
    // Wide enough for prefixes such as "english" and "german".
    edLanguage->setMinimumContentsLength(8);
    Label1 = CaptionLabel(client, "Label1", N_("&Language prefix"), edLanguage);
    edOutName = NamedControl<QLineEdit>(client, "edOutName");
    laOutName = CaptionLabel(client, "laOutName", N_("&Output file:"), edOutName);
    bbCopyName = PictureButton(client, "bbCopyName", paCopyName,
                               N_("Output file name from the po file name"));

    bbConvert = PictureButton(client, "bbConvert", paRun, "");
    bbConvert->setText(QStringLiteral(N_("&Convert strings")));
    bbConvert->setDefault(true);
    edCodePage = NamedControl<QComboBox>(client, "edCodePage");
    edCodePage->setToolTip(QStringLiteral(N_("Code page of the output file")));
    laCodePage = CaptionLabel(client, "laCodePage", N_("Code &page:"), edCodePage);
    CreateFrameButtons(client);

    StatusBar = CreateStatusBar();

    LayOutControls(client);
    ConnectHandlers();
}

// Top to bottom: title, po file, language prefix beside the output name, buttons, status bar.
void TfrmMain::LayOutControls(QWidget *client)
{
    auto *poRow = new QHBoxLayout;
    poRow->addWidget(edPoFile, 1);
    poRow->addWidget(bbPoFile);
    auto *nameGrid = new QGridLayout;
    nameGrid->addWidget(Label1, 0, 0);
    nameGrid->addWidget(edLanguage, 1, 0);
    nameGrid->addWidget(laOutName, 0, 1);
    nameGrid->addWidget(edOutName, 1, 1);
    nameGrid->addWidget(bbCopyName, 1, 2);
    nameGrid->setColumnStretch(1, 1);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(bbConvert);
    buttonRow->addStretch(1);
    buttonRow->addWidget(laCodePage);
    buttonRow->addWidget(edCodePage);
    buttonRow->addWidget(btnHelp);
    buttonRow->addWidget(bbInfo);
    buttonRow->addWidget(bbExit);
    auto *column = new QVBoxLayout(client);
    column->addWidget(laTitle);
    column->addWidget(Label2);
    column->addLayout(poRow);
    column->addLayout(nameGrid);
    column->addStretch(1);
    column->addLayout(buttonRow);
    resize(511, 196);
}

void TfrmMain::ConnectHandlers()
{
    OnAction(bbPoFile, &TfrmMain::bbPoFileClick);
    // Only a choice from a list acts: typed text that equals an entry is no choice.
    connect(edPoFile, &TCloseUpComboBox::closeUp, this, Guarded(&TfrmMain::edPoFileCloseUp));
    connect(edLanguage, &TCloseUpComboBox::closeUp, this, Guarded(&TfrmMain::edLanguageCloseUp));
    connect(edCodePage, &QComboBox::activated, this, Guarded(&TfrmMain::edCodePageSelect));
    // textEdited comes only from the user's typing, not from setText, so names this window fills
    // in leave the flag alone.
    connect(edOutName, &QLineEdit::textEdited, this, [this] { FOutNameTyped = true; });
    OnClick(bbCopyName, &TfrmMain::bbCopyNameClick);
    OnAction(bbConvert, &TfrmMain::bbConvertClick);
}

void TfrmMain::FormCreate(const QStringList &parameters)
{
    const TSettingsFile settings = OpenFrame(_("Convert strings from po to iss"));
    // The default prefix is the last file's folder name when it has at most two characters
    // ("/po/fr/setup.po" gives "fr"), else "de"; a file in no folder gives an empty name and so an
    // empty default.
    PoFile = settings.ReadString(ConfigSection, QStringLiteral("LastFile"), QString());
    const QString folderName = LastFolderName(ExtractFilePath(PoFile));
    LangId = settings.ReadString(ConfigSection, QStringLiteral("LastLanguage"),
                                 folderName.size() <= 2 ? folderName : QStringLiteral("de"));
    FCodePageSetting = settings.ReadString(ConfigSection, QStringLiteral("Codepage"), QString());
    // An unknown value leaves the default.
    ReadUntranslated(settings.ReadString(ConfigSection, QStringLiteral("Untranslated"),
                                         UntranslatedName(unOmit)),
                     FUntranslated);
    LoadHistoryToCombo(settings, QStringLiteral("PoFiles"), edPoFile, false, 0);
    LoadHistoryToCombo(settings, QStringLiteral("Languages"), edLanguage, false, 0);

    // Cleared so that only -out or the name derived from the po file can fill it.
    OutName.clear();
    // Read after the settings so that what the command line gives wins over them.
    ReadCommandLine(parameters);
    if (OutName.isEmpty())
        OutName = DefaultOutName(PoFile);
    AddToComboHistory(edPoFile, PoFile);
    AddToComboHistory(edLanguage, LangId);
    edOutName->setText(OutName);
    // The -codepage value is shown for this run but FCodePageSetting stays as read, so FormClose
    // saves the setting, not the option.
    InitCodePageCombo(edCodePage, FHasCodePageOption ? FCodePageOption : FCodePageSetting);
    // Made last; FormShow and every conversion load into it.
    PoList = std::make_unique<TPoEntryList>();
}

void TfrmMain::ReadCommandLine(const QStringList &parameters)
{
    const TPelmoraOptions options = TPelmoraOptions::Read(parameters);
    if (options.HasPrefix)
        LangId = options.Prefix;
    OutName = options.OutName;
    // A name given with -out counts as typed, so choosing another po file keeps it.
    FOutNameTyped = !OutName.isEmpty();
    FHasCodePageOption = options.HasCodePage;
    FCodePageOption = options.CodePage;
    if (!options.PoFile.isEmpty()) {
        PoFile = QFileInfo(options.PoFile).absoluteFilePath();
        const QString folderLanguage = FolderLanguage(PoFile);
        // The folder's language ("de/Setup.po" gives "de") takes the prefix's place only when
        // -prefix was not given.
        if (!folderLanguage.isEmpty() && !options.HasPrefix)
            LangId = folderLanguage;
    }
}

void TfrmMain::FormShow()
{
    // A missing file is not loaded and its path is cleared from the box, leaving the history as it
    // is.
    if (QFileInfo(PoFile).isFile())
        LoadPoFile();
    else
        edPoFile->clearEditText();
}

void TfrmMain::FormClose()
{
    // The code page saved is the one chosen in the box or read at start, never the -codepage
    // option.
    WriteSettings([this](TSettingsFile &settings) {
        settings.WriteString(ConfigSection, QStringLiteral("LastFile"), PoFile);
        settings.WriteString(ConfigSection, QStringLiteral("LastLanguage"), LangId);
        settings.WriteString(ConfigSection, QStringLiteral("Codepage"), FCodePageSetting);
        settings.WriteString(ConfigSection, QStringLiteral("Untranslated"),
                             UntranslatedName(FUntranslated));
        SaveComboHistory(settings, QStringLiteral("PoFiles"), edPoFile, false, 0);
        SaveComboHistory(settings, QStringLiteral("Languages"), edLanguage, false, 0);
    });
    PoList.reset();
}

bool TfrmMain::LoadPoFile()
{
    // A missing file is told as information, a syntax error as a failure; both return false, so
    // callers write nothing.
    const TPoFileLoad load = LoadPoCatalogue(PoFile, *PoList);
    switch (load.Outcome) {
    case TPoFileLoad::loNotFound:
        ShowFailure(load.Message(PoFile), dkInformation);
        return false;
    case TPoFileLoad::loSyntaxError:
        ShowFailure(load.Message(PoFile));
        return false;
    case TPoFileLoad::loLoaded:
        break;
    }
    return true;
}

bool TfrmMain::SelectPoFile()
{
    const QString folder = PoFile.isEmpty() ? UserPath : ExistingFolder(PoFile, UserPath);
    const QString chosen = Dialogs().OpenFileName(this, _("Select po file with translation"),
                                                  folder, Format(_("po files|*.%s|all|*.*"), "po"));
    if (chosen.isEmpty())
        return false;
    SetPoFile(chosen);
    return true;
}

void TfrmMain::bbPoFileClick()
{
    if (SelectPoFile())
        LoadPoFile();
}

void TfrmMain::SetPoFile(const QString &path)
{
    PoFile = path;
    AddToComboHistory(edPoFile, PoFile);
    const QString folderLanguage = FolderLanguage(PoFile);
    if (!folderLanguage.isEmpty())
        edLanguage->setEditText(folderLanguage);
    // The output name follows the po file only while the user has not typed one.
    if (!FOutNameTyped) {
        OutName = DefaultOutName(PoFile);
        edOutName->setText(OutName);
    }
}

void TfrmMain::TakeTypedPoFile()
{
    const QString typed = Trim(edPoFile->currentText());
    // A relative typed path is made absolute against the working folder; typing the current path
    // again does nothing.
    if (!typed.isEmpty() && typed != PoFile)
        SetPoFile(QFileInfo(typed).absoluteFilePath());
}

void TfrmMain::edPoFileCloseUp()
{
    const int index = edPoFile->ItemIndex();
    // A negative index means the list closed without a choice.
    if (index >= 0)
        SetPoFile(edPoFile->itemText(index));
}

void TfrmMain::edLanguageCloseUp()
{
    const int index = edLanguage->ItemIndex();
    if (index < 0)
        return;
    const QString selected = edLanguage->itemText(index);
    // The old prefix is replaced in the path where it stands alone: with LangId "de" and the
    // choice "fr", "/po/de/setup.po" becomes "/po/fr/setup.po". Only the path text changes:
    // nothing is loaded and the output name stays.
    PoFile = ReplaceLanguage(PoFile, LangId, selected);
    LangId = selected;
    edPoFile->setEditText(PoFile);
}

void TfrmMain::edCodePageSelect(int index)
{
    // Kept in FCodePageSetting, so the choice is saved on close.
    if (index >= 0)
        FCodePageSetting = edCodePage->itemText(index);
}

void TfrmMain::bbCopyNameClick()
{
    // Taken first so the name comes from the path in the box, not from the last one chosen.
    TakeTypedPoFile();
    OutName = DefaultOutName(PoFile);
    edOutName->setText(OutName);
    // From now on, choosing a po file renames the output again.
    FOutNameTyped = false;
}

void TfrmMain::bbConvertClick()
{
    // The order matters: the typed path first, then the load, so changes to the file since the
    // last load count, and the prefix last, as TakePrefix reads the loaded catalogue.
    TakeTypedPoFile();
    if (PoFile.isEmpty()) {
        ShowFailure(_("Choose a po file first"), dkInformation);
        return;
    }
    // After a failed load the catalogue is incomplete or stale: nothing is written.
    if (!LoadPoFile() || !TakePrefix())
        return;
    TLineStyle style;
    style.Prefix = LangId;
    style.Untranslated = FUntranslated;
    // The output name is the box's text at this moment, which may differ from OutName after
    // typing.
    const TConversionResult result = ConvertToCustomMessages(
        style, *PoList, PoFile, edOutName->text(), OutputCodePage(edCodePage->currentText()));
    ShowStatusText(ConversionStatusText(result));
    // With findings, the report also tells of lost characters; without them, lost characters get a
    // warning of their own.
    if (!result.LineFindings.empty())
        ShowConversionReport(result);
    else if (!result.Losses.isEmpty())
        WarningDialog(CharacterLossWarning(result.Losses, result.CodePageName));
}

void TfrmMain::ShowConversionReport(const TConversionResult &result)
{
    QString text;
    QTextStream stream(&text);
    // The findings are written in gcc form into a string and split into lines for the dialog,
    // blank lines left out.
    TFindingReport report(TReportFormat::rfGcc, QStringLiteral("pelmora"), stream);
    result.ForEachFinding([&report](const TFinding &finding) { report.Add(finding); });
    report.Finish();
    QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
    if (!result.Losses.isEmpty())
        lines << _("Choose the code page utf-8 to keep every character.");
    Dialogs().ShowReport(
        Format(_("Lines of %s that would break the installer"), ExtractFileName(PoFile)), lines);
}

bool TfrmMain::TakePrefix()
{
    const QString typed = Trim(edLanguage->currentText());
    // Needs the catalogue loaded by the caller, as bbConvertClick does just before.
    const QString fileLanguage = PoFileLanguage(PoFile, *PoList);
    // With an empty box, the catalogue's language becomes the prefix and is shown in the box; with
    // neither, nothing may be written.
    if (typed.isEmpty()) {
        if (fileLanguage.isEmpty()) {
            ShowFailure(_("No language prefix: type the prefix of the lines, such as \"de\", "
                          "into the box \"Language prefix\"."));
            return false;
        }
        edLanguage->setEditText(fileLanguage);
        LangId = fileLanguage;
        return true;
    }
    // Asked only when both the box and the catalogue give a language and they differ; "No" is the
    // default answer, and declining writes nothing.
    if (!fileLanguage.isEmpty() && !SameLanguage(typed, fileLanguage) &&
        !ConfirmDialogAt(CenterPos,
                         Format(_("The po file \"%s\" holds the language \"%s\", but the "
                                  "prefix is \"%s\". Write lines with the prefix \"%s\" all "
                                  "the same?"),
                                PoFile, fileLanguage, typed, typed),
                         dbNo)) {
        ShowStatusText(_("Nothing was written."));
        return false;
    }
    LangId = typed;
    return true;
}
