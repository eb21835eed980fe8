#pragma once

#include "CustomMessages.h"
#include "ToolWindow.h"

#include <QStringList>
#include <memory>

class QComboBox;
class TCloseUpComboBox;
class QLabel;
class QLineEdit;
class QStatusBar;
class TPoEntryList;
struct TConversionResult;

/// Pelmora's window: choose a po file, a language prefix and an output name, and convert the
/// catalogue into Inno Setup custom-message lines.
class TfrmMain : public TToolWindow
{
    Q_OBJECT

public:
    /// parameters: the command line without the program name.
    explicit TfrmMain(const QStringList &parameters, QWidget *parent = nullptr);
    ~TfrmMain() override;

    // The window's state, as its handlers change it.
    QString PoFile;
    QString LangId;
    QString OutName;
    std::unique_ptr<TPoEntryList> PoList;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void CreateControls();
    void LayOutControls(QWidget *client);
    void ConnectHandlers();
    void FormCreate(const QStringList &parameters);
    void ReadCommandLine(const QStringList &parameters);

    bool LoadPoFile();
    bool SelectPoFile();
    /// Makes path the po file; the output name follows it unless the user typed one, and the
    /// prefix box takes the language of its folder (de/Setup.po).
    void SetPoFile(const QString &path);
    /// Takes a path typed or pasted into the po file box.
    void TakeTypedPoFile();

    void bbPoFileClick();
    /// The prefix of the lines: the box's, or where the box is empty the catalogue's language
    /// (PoFileLanguage); when the two differ, the user is asked. False when nothing may be
    /// written.
    bool TakePrefix();

    void edPoFileCloseUp();
    void edLanguageCloseUp();
    void edCodePageSelect(int index);
    void bbCopyNameClick();
    void bbConvertClick();
    /// The findings of a conversion, with its lost characters, in the report dialog.
    void ShowConversionReport(const TConversionResult &result);

    QLabel *laTitle = nullptr;
    QLabel *Label2 = nullptr;
    TCloseUpComboBox *edPoFile = nullptr;
    QPushButton *bbPoFile = nullptr;
    QLabel *Label1 = nullptr;
    TCloseUpComboBox *edLanguage = nullptr;
    QLabel *laOutName = nullptr;
    QLineEdit *edOutName = nullptr;
    QPushButton *bbCopyName = nullptr;
    QLabel *laCodePage = nullptr;
    QComboBox *edCodePage = nullptr;
    QPushButton *bbConvert = nullptr;
    QStatusBar *StatusBar = nullptr;

    /// "Config"/"Codepage": the code page of the output; the system's when empty.
    QString FCodePageSetting;
    /// "Config"/"Untranslated": what entries without translation and fuzzy ones give
    /// ("omit", "empty", "source").
    TUntranslated FUntranslated = unOmit;
    /// The code page given with -codepage, for this run only.
    QString FCodePageOption;
    bool FHasCodePageOption = false;
    /// The output name was typed (or given with -out), so choosing a po file keeps it.
    bool FOutNameTyped = false;
};
