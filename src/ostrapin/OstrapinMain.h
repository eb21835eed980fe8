#pragma once

#include "ScriptReader.h"
#include "ToolWindow.h"

#include <QStringList>

class QComboBox;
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

    void bbIssFileClick();
    void edIssFileSelect(int index);
    void edLanguageCloseUp(int index);
    void edCodePageSelect(int index);
    void bbCopyNameClick();
    void bbSaveClick();
    /// Writes the PO template of the messages of the language in the prefix box.
    void bbTemplateClick();
    /// Checks the script's translations and lists the findings.
    void bbCheckClick();
    /// How the script is read: a language file (.isl) as one of the prefix's language.
    TScriptReadOptions ReadOptions(const TCodePage &codePage) const;

    QLabel *laTitle = nullptr;
    QLabel *Label2 = nullptr;
    QComboBox *edIssFile = nullptr;
    QPushButton *bbIssFile = nullptr;
    QLabel *Label1 = nullptr;
    QComboBox *edLanguage = nullptr;
    QLabel *laOutName = nullptr;
    QLineEdit *edOutName = nullptr;
    QPushButton *bbCopyName = nullptr;
    QLabel *laCodePage = nullptr;
    QComboBox *edCodePage = nullptr;
    QPushButton *bbSave = nullptr;
    QPushButton *bbTemplate = nullptr;
    QPushButton *bbCheck = nullptr;
    /// "Config"/"Codepage" as stored; changed by a choice in edCodePage.
    QString FCodePageSetting;
    /// The output name was typed (or given with -out), so choosing a script keeps it.
    bool FOutNameTyped = false;
};
