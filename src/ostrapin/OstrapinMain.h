#pragma once

#include "ScriptReader.h"
#include "ToolWindow.h"

#include <QStringList>

class QComboBox;
class TCloseUpComboBox;
class QLabel;
class QLineEdit;
struct TExtractResult;

/// Ostrapin's window: choose an Inno Setup script, a language prefix and an output name, and
/// extract the script's custom messages of that language into a Pascal unit.
class TfrmMain : public TToolWindow
{
    Q_OBJECT

public:
    /// parameters: the command line without the program name.
    explicit TfrmMain(const QStringList &parameters, QWidget *parent = nullptr);

    // The window's state, as its handlers change it.
    QString IssName;
    QString LangId;
    QString PasName;
    /// Code page of scripts without byte-order mark and of the unit: the setting "Codepage"
    /// or the option "codepage"; empty for the system's.
    QString CodePage;
    /// "Config"/"FollowIncludes": follow the script's "#include" lines (off with -noinclude).
    bool FollowIncludes = true;
    /// "Config"/"Fallback": the extraction fills a language's missing names from the lines for
    /// every language (on with -fallback).
    bool Fallback = false;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void CreateControls();
    void FormCreate(const QStringList &parameters);
    void ReadSettings(const TSettingsFile &settings);
    void ReadCommandLine(const QStringList &parameters);

    bool SelectIssFile();
    /// Makes path the script; the output name follows it unless the user typed one.
    void SetIssName(const QString &path);
    /// Takes a path typed or pasted into the script box.
    void TakeTypedIssFile();
    /// Takes the typed script; false, after telling the user, when there is none or it is missing.
    bool TakeExistingScript();
    void ShowExtractResult(const TExtractResult &result);
    /// How the script is read: in the code page of the box where it is not UTF-8, and a language
    /// file (.isl) as the messages of the prefix box's language.
    TScriptReadOptions ScriptReading() const;
    /// Offers the languages of the script as the source of templates and selects "en" or the
    /// script's first language.
    void FillSourceLanguages();
    /// Writes the template (targetLanguage empty) or the catalogue of targetLanguage, after
    /// asking whether to replace a file of that name.
    void MakeCatalogue(const QString &targetLanguage);

    void bbIssFileClick();
    void edIssFileSelect();
    void edLanguageCloseUp();
    void edCodePageSelect(int index);
    void bbCopyNameClick();
    void bbSaveClick();
    /// Writes the PO template of the messages of the source language.
    void bbTemplateClick();
    /// Checks the script's translations and lists the findings.
    void bbCheckClick();
    /// Writes the catalogue of the language in the prefix box, its msgids in the source
    /// language.
    void bbCatalogueClick();

    QLabel *laTitle = nullptr;
    QLabel *Label2 = nullptr;
    TCloseUpComboBox *edIssFile = nullptr;
    QPushButton *bbIssFile = nullptr;
    QLabel *Label1 = nullptr;
    TCloseUpComboBox *edLanguage = nullptr;
    QLabel *laOutName = nullptr;
    QLineEdit *edOutName = nullptr;
    QPushButton *bbCopyName = nullptr;
    QLabel *laCodePage = nullptr;
    QComboBox *edCodePage = nullptr;
    QPushButton *bbSave = nullptr;
    QLabel *laSourceLanguage = nullptr;
    QComboBox *edSourceLanguage = nullptr;
    QPushButton *bbTemplate = nullptr;
    QPushButton *bbCheck = nullptr;
    QPushButton *bbCatalogue = nullptr;
    /// "Config"/"Codepage" as stored; changed by a choice in edCodePage.
    QString FCodePageSetting;
    /// The output name was typed (or given with -out), so choosing a script keeps it.
    bool FOutNameTyped = false;
};
