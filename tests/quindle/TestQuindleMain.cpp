/*
 * Drives the whole TfrmMain window through the test helpers. Each test writes a catalogue, a copy
 * of a small German dictionary and a settings file, opens the window, presses its buttons and
 * keys, and then checks the fields, the status label, the files written and the settings stored.
 * TScriptedDialogs, made per test, records the messages, file requests, choice lists and help the
 * window shows, and hands back answers and file names queued before the action that asks for them.
 * init and cleanup give each test a fresh folder, settings file and personal word lists, so no
 * test sees another's words.
 */
#include "CloseUpComboBox.h"
#include "ListSelectDlg.h"
#include "BatchDictionaries.h"
#include "QuindleMain.h"
#include "StatusLabel.h"

#include <HistoryCombo.h>
#include <HunspellLib.h>
#include <IniFile.h>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextCursor>
#include <ScriptedDialogs.h>
#include <TestFiles.h>
#include <TestMain.h>
#include <WindowTest.h>

using namespace Qt::StringLiterals;

namespace
{

// In the order of the walk: "teh", "tehnical", "teh" at line 4, then "Fensster" at line 7.
const QByteArray Catalogue = "msgid \"\"\n"
                             "msgstr \"Language: de\\n\"\n"
                             "\n"
                             "msgid \"Beta\"\n"
                             "msgstr \"teh tehnical teh\"\n"
                             "\n"
                             "msgid \"Gamma\"\n"
                             "msgstr \"Fensster\"\n";

// Opens the box's list and closes it again with Escape.
void OpenAndEscapeList(QComboBox *box)
{
    box->showPopup();
    QAbstractItemView *list = box->view();
    // The popup appears only once events are processed, so QTRY_VERIFY waits where a plain QVERIFY
    // could fail too early.
    QTRY_VERIFY(list->isVisible());
    QTest::keyClick(list, Qt::Key_Escape);
    QTRY_VERIFY(!list->isVisible());
    // Delivers the events left from the close, so anything the box does on it has happened before
    // the caller checks.
    QCoreApplication::processEvents();
}

// Makes the window the active one, so that its keys and focus changes work.
void Activate(QWidget &window)
{
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// Replaces the text of a box as a user types it.
void TypeInto(QComboBox *box, const QString &text)
{
    box->lineEdit()->setFocus();
    // Selecting all first makes the typed text replace the current path instead of being added to
    // it.
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), text);
}

// The text selected in the translation box.
QString SelectedTranslation(const QWidget *window)
{
    return Control<QPlainTextEdit>(window, "meTrans")->textCursor().selectedText();
}

} // namespace

class TestQuindleMain : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsWithTheCommandLineFile();
    void staysUsableWhenResized_data();
    void staysUsableWhenResized();
    void replaceWord();
    void replaceAll_data();
    void replaceAll();
    void backReturnsToThePreviousStop();
    void saveWithBackup_data();
    void saveWithBackup();
    void questionBeforeLosingChanges_data();
    void questionBeforeLosingChanges();
    void escapeInAHistoryListIsNoChoice();
    void closingWithAnOpenHistoryList_data();
    void closingWithAnOpenHistoryList();
    void historyBoxesShowTheirButtonWithOneEntry();
    void newPersonalWordsAreWrittenAtOnce();
    void wordListIsSavedForTheBatchCheck();
    void dictionaryChangeKeepsTheEntryAndChecksItAgain();
    void catalogueChoiceTypedIsIgnored();
    void walkOrderSetting_data();
    void walkOrderSetting();
    void sourceLineAndSelectedWord();
    void keyboard_data();
    void keyboard();
    void suggestionPopupFromTheKeyboard();
    void endOfCatalogue();
    void typedFileIsOpened_data();
    void typedFileIsOpened();
    void typedCatalogueKeepsChangesAndNamesAMissingFile();
    void unreadablePersonalListLeavesTheDictionaryInUse();
    void longStatusStaysReadable();
    void dictionaryFollowsTheCatalogueLanguage_data();
    void dictionaryFollowsTheCatalogueLanguage();
    void saveAs();
    void nothingToFind();
    void catalogueErrors_data();
    void catalogueErrors();
    void noDictionaryEndsTheProgram();
    void suggestions();
    void settingsAndHistories();
    void wordRulesSettings();
    void ignoreAll();
    void addRefusesWhatIsNoWord();
    void helpAndAbout();

private:
    /// The settings file as the window finds it.
    void WriteSettings(const QByteArray &text);
    // Opens a window with the given command-line parameters and shows it; with none, the window
    // opens what the settings name, as settingsAndHistories shows.
    std::unique_ptr<TfrmMain> Open(const QStringList &parameters = {});
    // Closing runs the window's close handling, which asks about unsaved changes and writes the
    // settings; tests with a change queue the answer before calling this.
    void Close(std::unique_ptr<TfrmMain> &window);
    /// The personal list of the German dictionary.
    QString PersonalList() const;
    /// An Austrian copy of the dictionary, whose personal list knows "teh".
    QString AustrianDictionary() const;

    // Recreated per test; holds the dictionary copies, the catalogue and any other file a test
    // writes.
    std::unique_ptr<QTemporaryDir> FFolder;
    // Created in init and reset in cleanup, so queued answers and recorded requests never carry
    // over between tests.
    std::unique_ptr<TScriptedDialogs> FDialogs;
    // The de_DE.dic copy that the settings name as LastDic; its .aff lies beside it under the same
    // base name.
    QString FDic;
    QString FPo;
    // Set once for all tests; cleanup removes the file after each one, and each init writes it
    // again.
    QString FIni;
};

void TestQuindleMain::initTestCase()
{
    // Set before any window opens; the expected paths below, Quindle.ini and de-de.Quindle.dic,
    // both carry this name.
    QCoreApplication::setApplicationName(u"Quindle"_s);
    // A failure in initTestCase stops every test from running, as none of them can check without
    // the library.
    QVERIFY(LoadHunspellLibrary());
    // The settings file lies in the folder given by XDG_CONFIG_HOME, where the personal lists
    // under SpellCheck lie too.
    FIni = qEnvironmentVariable("XDG_CONFIG_HOME") + u"/Quindle.ini"_s;
}

void TestQuindleMain::init()
{
    FFolder = std::make_unique<QTemporaryDir>();
    const QString mini = TTestEnvironment::dataFile(u"quindle/de_DE_mini"_s);
    FDic = FFolder->filePath(u"de_DE.dic"_s);
    // The dictionary is copied under the name de_DE; the window goes by that name, as
    // dictionaryFollowsTheCatalogueLanguage shows by copying the same files under French names.
    QVERIFY(QFile::copy(mini + u".dic"_s, FDic));
    QVERIFY(QFile::copy(mini + u".aff"_s, FFolder->filePath(u"de_DE.aff"_s)));
    FPo = FFolder->filePath(u"messages.po"_s);
    WriteTestFile(FPo, Catalogue);
    // Every test starts with settings naming FDic, so the window finds its dictionary without
    // asking; noDictionaryEndsTheProgram empties them to see the other case.
    WriteSettings("[Config]\nLastDic=" + FDic.toUtf8() + "\n");
    FDialogs = std::make_unique<TScriptedDialogs>();
}

void TestQuindleMain::cleanup()
{
    FDialogs.reset();
    QFile::remove(FIni);
    // Removes the personal lists such as de-de.Quindle.dic, which Add and Replace write at once
    // and which would otherwise make later tests' words known.
    QDir(qEnvironmentVariable("XDG_CONFIG_HOME") + u"/SpellCheck"_s).removeRecursively();
}

void TestQuindleMain::WriteSettings(const QByteArray &text)
{
    WriteTestFile(FIni, text);
}

std::unique_ptr<TfrmMain> TestQuindleMain::Open(const QStringList &parameters)
{
    auto window = std::make_unique<TfrmMain>(parameters);
    // Tests check the first stop right after Open, so by the time this returns the catalogue and
    // dictionary named by the parameters and settings have been loaded and walked to the first
    // word.
    ShowWindow(*window);
    return window;
}

void TestQuindleMain::Close(std::unique_ptr<TfrmMain> &window)
{
    window->close();
    // Destroys the window; tests read the settings file only after this.
    window.reset();
}

QString TestQuindleMain::PersonalList() const
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + u"/SpellCheck/de-de.Quindle.dic"_s;
}

QString TestQuindleMain::AustrianDictionary() const
{
    const QString austrian = FFolder->filePath(u"de_AT.dic"_s);
    QFile::copy(FDic, austrian);
    QFile::copy(FFolder->filePath(u"de_DE.aff"_s), FFolder->filePath(u"de_AT.aff"_s));
    // A personal list for the de_AT dictionary, named in lower case with a hyphen like the German
    // one, so the Austrian dictionary knows "teh" and the German does not.
    WriteTestFile(qEnvironmentVariable("XDG_CONFIG_HOME") + u"/SpellCheck/de-at.Quindle.dic"_s,
                  "teh\r\n");
    return austrian;
}

void TestQuindleMain::startsWithTheCommandLineFile()
{
    // LastPo points elsewhere, so finding messages.po proves that the command-line file wins over
    // the setting.
    WriteSettings("[Config]\nLastDic=" + FDic.toUtf8() + "\nLastPo=/elsewhere/old.po\n");
    // The relative name on the command line resolves against this folder; the stored LastPo
    // afterwards is the full FPo path.
    QDir::setCurrent(FFolder->path());
    auto window = Open({u"-lang:de"_s, u"messages.po"_s});
    QCOMPARE(Control<QLineEdit>(window.get(), "edWord")->text(), u"teh"_s);
    QCOMPARE(Control<QPlainTextEdit>(window.get(), "meTrans")->toPlainText(),
             u"teh tehnical teh"_s);
    QCOMPARE(Control<QLabel>(window.get(), "laEntry")->text(), u"Line number: 4 (50%)"_s);
    for (const char *name : {"btAdd", "btReplace", "btNext", "btGetSuggestion"})
        QVERIFY(Control<QPushButton>(window.get(), name)->isEnabled());
    // Nothing has changed yet, so Save starts disabled.
    QVERIFY(!Control<QPushButton>(window.get(), "bbSave")->isEnabled());
    // A start from the command line with a good dictionary shows no message at all.
    QVERIFY(FDialogs->Messages.isEmpty());
    Close(window);

    const TSettingsFile settings(FIni);
    // The settings are written at close, storing the full path of the catalogue opened while
    // LastDic stays.
    QCOMPARE(settings.ReadString(u"Config"_s, u"LastPo"_s, QString()), FPo);
    QCOMPARE(settings.ReadString(u"Config"_s, u"LastDic"_s, QString()), FDic);
}

void TestQuindleMain::staysUsableWhenResized_data()
{
    QTest::addColumn<QSize>("size");
    // 481 by 321 is the designed size; the last row asks for less, and the check below expects the
    // window to stay at least that big.
    QTest::newRow("at the designed size") << QSize(481, 321);
    QTest::newRow("wider") << QSize(800, 321);
    QTest::newRow("taller") << QSize(481, 600);
    QTest::newRow("wider and taller") << QSize(1000, 700);
    QTest::newRow("asked to be smaller than designed") << QSize(300, 200);
}

void TestQuindleMain::staysUsableWhenResized()
{
    QFETCH(QSize, size);
    auto window = Open({FPo});
    // Taken before the resize, at the designed size, to compare with the height afterwards.
    const int designedTranslationHeight = Control<QWidget>(window.get(), "meTrans")->height();
    ResizeWindow(*window, size);
    QVERIFY(window->width() >= 481 && window->height() >= 321);
    // LayoutFaults must find no overlapping or cut-off control at any size, including the one that
    // was refused.
    const QStringList faults = LayoutFaults(*window);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; "_s)));
    // The room a larger window gives goes to the translation.
    QCOMPARE(Control<QWidget>(window.get(), "meTrans")->height() > designedTranslationHeight,
             window->height() > 321);

    // Save takes the focus only when there is something to save.
    Control<QLineEdit>(window.get(), "edWord")->setText(u"the"_s);
    // The replacement makes a change, so Save becomes enabled and joins the tab order checked
    // below.
    Control<QPushButton>(window.get(), "btReplace")->click();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Starting from btnHelp, the last control of the round, so the list begins with the first
    // control after it and ends back on it.
    Control<QWidget>(window.get(), "btnHelp")->setFocus();
    QCOMPARE(TabRound(*window),
             (QStringList{u"edDictionary"_s, u"bbDictionary"_s, u"edTranslation"_s,
                          u"bbTranslation"_s, u"edWord"_s, u"btGetSuggestion"_s, u"btAdd"_s,
                          u"btReplace"_s, u"btNext"_s, u"btBack"_s, u"btIgnoreAll"_s, u"bbSave"_s,
                          u"bbReload"_s, u"bbInfo"_s, u"bbExit"_s, u"btnHelp"_s}));
    // The replacement is unsaved, so closing asks; dbNo answers without writing the catalogue.
    FDialogs->QueueAnswer(dbNo);
    Close(window);
}

void TestQuindleMain::replaceWord()
{
    auto window = Open({FPo});
    Activate(*window);
    auto *edWord = Control<QLineEdit>(window.get(), "edWord");
    auto *laEntry = Control<TStatusLabel>(window.get(), "laEntry");
    auto *bbSave = Control<QPushButton>(window.get(), "bbSave");
    edWord->setText(u"Hauss"_s);
    Control<QPushButton>(window.get(), "btReplace")->click();
    // Only the occurrence shown changes; the walk goes on after it.
    QCOMPARE(Control<QPlainTextEdit>(window.get(), "meTrans")->toPlainText(),
             u"Hauss tehnical teh"_s);
    QVERIFY(bbSave->isEnabled());
    QCOMPARE(edWord->text(), u"tehnical"_s);
    QCOMPARE(SelectedTranslation(window.get()), u"tehnical"_s);
    // The unknown replacement went into the personal list, and the status says so.
    QCOMPARE(ReadTestFile(PersonalList()), QByteArray("Hauss\r\n"));
    QVERIFY2(laEntry->FullText().startsWith(u"\"Hauss\" added to your word list"_s),
             qPrintable(laEntry->FullText()));
    // The status carries an Undo link; emitting linkActivated below acts as a click on it.
    QCOMPARE(laEntry->LinkText(), u"Undo"_s);

    // Its Undo takes the word out of the list and returns to it.
    emit laEntry->linkActivated(u"link"_s);
    QCOMPARE(ReadTestFile(PersonalList()), QByteArray());
    QCOMPARE(edWord->text(), u"Hauss"_s);
    // Undoing the added word also goes back one stop, to "Hauss" at the start of the translation.
    QCOMPARE(SelectedTranslation(window.get()), u"Hauss"_s);
    // Ctrl+Z then takes back the replacement: nothing is left to save.
    QTest::keyClick(edWord, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Control<QPlainTextEdit>(window.get(), "meTrans")->toPlainText(),
             u"teh tehnical teh"_s);
    QCOMPARE(edWord->text(), u"teh"_s);
    // With the replacement undone the catalogue equals the file again, so Save is disabled and the
    // status has no Undo link left.
    QVERIFY(!bbSave->isEnabled());
    QVERIFY(!laEntry->FullText().contains(u"Undo"_s));
    QTest::keyClick(edWord, Qt::Key_Z, Qt::ControlModifier);
    // A second Ctrl+Z has nothing left to take back and says so in the status.
    QCOMPARE(laEntry->FullText(), u"Nothing to undo"_s);
    Close(window);
    QVERIFY(FDialogs->Messages.isEmpty());
    // No save happened at any point, so the file is still exactly the Catalogue written in init.
    QCOMPARE(ReadTestFile(FPo), Catalogue);
}

void TestQuindleMain::replaceAll_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Shift and the Replace button") << u"click"_s;
    QTest::newRow("Shift+Return in the word field") << u"return"_s;
}

void TestQuindleMain::replaceAll()
{
    QFETCH(QString, how);
    // "teh" stands twice in Beta and once in Gamma, next to "Teh" there; the expected count of 3
    // spans both entries.
    WriteTestFile(FPo, "msgid \"\"\nmsgstr \"Language: de\\n\"\n\n"
                       "msgid \"Beta\"\nmsgstr \"teh tehnical teh\"\n\n"
                       "msgid \"Gamma\"\nmsgstr \"Teh teh.\"\n\n"
                       "msgid \"Delta\"\nmsgstr \"Fensster\"\n");
    auto window = Open({FPo});
    Activate(*window);
    auto *edWord = Control<QLineEdit>(window.get(), "edWord");
    auto *meTrans = Control<QPlainTextEdit>(window.get(), "meTrans");
    edWord->setText(u"Haus"_s);
    // Both ways carry Shift, which turns Replace into replacing every occurrence.
    if (how == u"click"_s)
        QTest::mouseClick(Control<QPushButton>(window.get(), "btReplace"), Qt::LeftButton,
                          Qt::ShiftModifier);
    else
        QTest::keyClick(edWord, Qt::Key_Return, Qt::ShiftModifier);
    // Whole words in the spelling found, in every entry: "Teh" and "tehnical" stay.
    QCOMPARE(meTrans->toPlainText(), u"Haus tehnical Haus"_s);
    const QString status = Control<TStatusLabel>(window.get(), "laEntry")->FullText();
    QVERIFY2(status.contains(u"3 occurrences of \"teh\" replaced by \"Haus\""_s),
             qPrintable(status));
    // The walk moves on from the stop in Beta, so the next word is "tehnical".
    QCOMPARE(edWord->text(), u"tehnical"_s);
    Control<QPushButton>(window.get(), "btNext")->click();
    // Gamma changed too although the walk had not reached it: "teh." became "Haus." while "Teh"
    // stayed.
    QCOMPARE(meTrans->toPlainText(), u"Teh Haus."_s);
    QCOMPARE(edWord->text(), u"Teh"_s);

    // One Undo takes back the whole replacement and returns to where it was made.
    QTest::keyClick(edWord, Qt::Key_Z, Qt::ControlModifier);
    // The walk is back in Beta, where the replacement was made, not in Gamma where Undo was
    // pressed.
    QCOMPARE(meTrans->toPlainText(), u"teh tehnical teh"_s);
    QCOMPARE(edWord->text(), u"teh"_s);
    QVERIFY(!Control<QPushButton>(window.get(), "bbSave")->isEnabled());
    // Three Next clicks walk past "tehnical" and the second "teh" into Gamma, where "Teh teh."
    // shows that Gamma was restored as well.
    Control<QPushButton>(window.get(), "btNext")->click();
    Control<QPushButton>(window.get(), "btNext")->click();
    Control<QPushButton>(window.get(), "btNext")->click();
    QCOMPARE(meTrans->toPlainText(), u"Teh teh."_s);
    Close(window);
    QVERIFY(FDialogs->Messages.isEmpty());
}

void TestQuindleMain::backReturnsToThePreviousStop()
{
    auto window = Open({FPo});
    auto *edWord = Control<QLineEdit>(window.get(), "edWord");
    auto *btNext = Control<QPushButton>(window.get(), "btNext");
    auto *btBack = Control<QPushButton>(window.get(), "btBack");
    auto *meTrans = Control<QPlainTextEdit>(window.get(), "meTrans");
    // At the first stop there is nothing to go back to.
    QVERIFY(!btBack->isEnabled());
    // Three Next clicks walk "teh", "tehnical", "teh" and land on "Fensster".
    for (int i = 0; i < 3; ++i)
        btNext->click();
    QCOMPARE(edWord->text(), u"Fensster"_s);
    btBack->click();
    QCOMPARE(edWord->text(), u"teh"_s);
    // 13 is where the second "teh" begins in "teh tehnical teh": three letters, a space, eight
    // letters, a space.
    QCOMPARE(meTrans->textCursor().selectionStart(), 13);
    QCOMPARE(Control<QLabel>(window.get(), "laEntry")->text(), u"Line number: 4 (50%)"_s);
    btBack->click();
    btBack->click();
    QCOMPARE(edWord->text(), u"teh"_s);
    QCOMPARE(meTrans->textCursor().selectionStart(), 0);
    // Two more Back clicks reach the first stop again, at offset 0, where Back is disabled once
    // more.
    QVERIFY(!btBack->isEnabled());

    // From the end, Back returns to the last word, and the buttons act on it again.
    for (int i = 0; i < 4; ++i)
        btNext->click();
    // Four clicks from the first stop: three reach "Fensster", the fourth passes the end and
    // brings the message once.
    QCOMPARE(FDialogs->MessageTexts(), QStringList{u"No more words found!"_s});
    btBack->click();
    QCOMPARE(edWord->text(), u"Fensster"_s);
    // At the end Replace is disabled, as endOfCatalogue shows; Back to the last word enables it
    // again.
    QVERIFY(Control<QPushButton>(window.get(), "btReplace")->isEnabled());
    Close(window);
}

void TestQuindleMain::saveWithBackup_data()
{
    QTest::addColumn<QByteArray>("keepLayout");
    QTest::addColumn<QByteArray>("saved");
    // Without the setting the layout is kept: only the changed msgstr line differs, LF line ends
    // included.
    QTest::newRow("By default only the changed line changes")
        << QByteArray() << QByteArray(Catalogue).replace("teh tehnical teh", "Haus tehnical teh");
    // With KeepLayout=0 the whole file is written anew: CR LF ends, a blank line after every
    // entry, and the header text moved under an empty first msgstr line.
    QTest::newRow("KeepLayout=0 writes the whole catalogue with CR LF")
        << QByteArray("KeepLayout=0\n")
        << QByteArray("msgid \"\"\r\nmsgstr \"\"\r\n\"Language: de\\n\"\r\n\r\nmsgid \"Beta\"\r\n"
                      "msgstr \"Haus tehnical teh\"\r\n\r\nmsgid \"Gamma\"\r\n"
                      "msgstr \"Fensster\"\r\n\r\n");
}

void TestQuindleMain::saveWithBackup()
{
    QFETCH(QByteArray, keepLayout);
    // keepLayout is either empty or a whole settings line, appended to the Config section.
    WriteSettings("[Config]\nLastDic=" + FDic.toUtf8() + "\n" + keepLayout);
    // An older backup, which the save must replace with the catalogue as it was before the save.
    WriteTestFile(FPo + u".bak"_s, "older backup");
    auto window = Open({FPo});
    Control<QLineEdit>(window.get(), "edWord")->setText(u"Haus"_s);
    Control<QPushButton>(window.get(), "btReplace")->click();
    Control<QPushButton>(window.get(), "bbSave")->click();
    // After the save there is nothing left to save, so the button is disabled again.
    QVERIFY(!Control<QPushButton>(window.get(), "bbSave")->isEnabled());
    QTEST(ReadTestFile(FPo), "saved");
    QCOMPARE(ReadTestFile(FPo + u".bak"_s), Catalogue);
    QVERIFY(!QFile::exists(FPo + u".tmp"_s));
    Close(window);
    QVERIFY(FDialogs->Messages.isEmpty());
    // The setting is written back at close.
    QCOMPARE(TSettingsFile(FIni).ReadInteger(u"Config"_s, u"KeepLayout"_s, -1),
             keepLayout.isEmpty() ? 1 : 0);
}

void TestQuindleMain::questionBeforeLosingChanges_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<TDialogButton>("answer");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("kept"); // the changes stay on screen, the window stays open
    // Whether a save happened is read from the .bak file, which init never writes, so only a save
    // creates it.
    QTest::newRow("yes saves the changes before the reload")
        << u"reload"_s << dbYes << true << false;
    QTest::newRow("no discards them") << u"reload"_s << dbNo << false << false;
    QTest::newRow("cancel keeps them and does not reload")
        << u"reload"_s << dbCancel << false << true;
    QTest::newRow("cancel keeps them before another file from the history")
        << u"history"_s << dbCancel << false << true;
    QTest::newRow("cancel keeps them before another file from the file dialog")
        << u"dialog"_s << dbCancel << false << true;
    // For close, kept means the window is still visible after close() was refused.
    QTest::newRow("cancel keeps the window open") << u"close"_s << dbCancel << false << true;
    QTest::newRow("yes saves before closing") << u"close"_s << dbYes << true << false;
}

void TestQuindleMain::questionBeforeLosingChanges()
{
    QFETCH(QString, action);
    QFETCH(TDialogButton, answer);
    QFETCH(bool, saved);
    QFETCH(bool, kept);
    // A second catalogue as history entry 1, so choosing it from the list switches to another
    // file.
    const QString other = FFolder->filePath(u"other.po"_s);
    WriteTestFile(other, "msgid \"A\"\nmsgstr \"Fensster\"\n");
    WriteSettings("[Config]\nLastDic=" + FDic.toUtf8() + "\n[Translations]\nHistory0=" +
                  FPo.toUtf8() + "\nHistory1=" + other.toUtf8() + "\n");
    auto window = Open({FPo});
    Control<QLineEdit>(window.get(), "edWord")->setText(u"Haus"_s);
    // The replacement leaves an unsaved change, which every action below has to ask about.
    Control<QPushButton>(window.get(), "btReplace")->click();
    // Queued before the action, since the question comes up during it.
    FDialogs->QueueAnswer(answer);
    if (action == u"reload"_s) {
        Control<QPushButton>(window.get(), "bbReload")->click();
    } else if (action == u"history"_s) {
        // Row 1 is other.po, the second history entry.
        ChooseFromList(Control<TCloseUpComboBox>(window.get(), "edTranslation"), 1);
    } else if (action == u"dialog"_s) {
        FDialogs->QueueFileName(other);
        // other.po is queued as the file the dialog returns, but the question comes first and
        // Cancel stops the switch.
        Control<QPushButton>(window.get(), "bbTranslation")->click();
    } else {
        window->close();
        QCOMPARE(window->isVisible(), kept);
    }

    QCOMPARE(FDialogs->Messages.size(), 1);
    const auto &question = FDialogs->Messages.front();
    QCOMPARE(question.Text, u"Save changed po file?"_s);
    QCOMPARE(question.Buttons, (TDialogButtons{dbYes, dbNo, dbCancel}));
    QCOMPARE(question.DefaultButton, dbYes);
    // Whichever action asked, the question appears at the top left of bbReload.
    QCOMPARE(question.Position, TopLeftOnScreen(Control<QWidget>(window.get(), "bbReload")));
    QCOMPARE(QFile::exists(FPo + u".bak"_s), saved);
    // After a reload the translation shows the file as read again: with "Haus" when Yes saved it
    // first, as in the file from init when No dropped it.
    if (action == u"reload"_s && !kept)
        QCOMPARE(Control<QPlainTextEdit>(window.get(), "meTrans")->toPlainText(),
                 saved ? u"Haus tehnical teh"_s : u"teh tehnical teh"_s);
    if (kept) {
        QCOMPARE(Control<QPlainTextEdit>(window.get(), "meTrans")->toPlainText(),
                 u"Haus tehnical teh"_s);
        QVERIFY(Control<QPushButton>(window.get(), "bbSave")->isEnabled());
        // After Cancel the box still names the first catalogue, not other.po.
        QCOMPARE(Control<QComboBox>(window.get(), "edTranslation")->currentText(), FPo);
        // Closing asks once more.
        FDialogs->QueueAnswer(dbNo);
        Close(window);
        QCOMPARE(FDialogs->Messages.size(), 2);
    } else {
        Close(window);
        QCOMPARE(FDialogs->Messages.size(), 1);
    }
}

void TestQuindleMain::escapeInAHistoryListIsNoChoice()
{
    WriteSettings("[Config]\nLastDic=" + FDic.toUtf8() + "\n[Translations]\nHistory0=" +
                  FPo.toUtf8() + "\n[Dictionaries]\nHistory0=" + FDic.toUtf8() + "\n");
    auto window = Open({FPo});
    Control<QLineEdit>(window.get(), "edWord")->setText(u"Haus"_s);
    Control<QPushButton>(window.get(), "btReplace")->click();
    // For each history box, Escape on the open list must not count as choosing the row shown,
    // which would load a file and ask about the unsaved change.
    for (const char *name : {"edTranslation", "edDictionary"}) {
        auto *box = Control<TCloseUpComboBox>(window.get(), name);
        OpenAndEscapeList(box);
        QCOMPARE(box->ItemIndex(), -1);
    }
    // No question came and the walk is where Replace left it, so neither box loaded anything.
    QVERIFY(FDialogs->Messages.isEmpty());
    QCOMPARE(Control<QPlainTextEdit>(window.get(), "meTrans")->toPlainText(),
             u"Haus tehnical teh"_s);
    QCOMPARE(Control<QLineEdit>(window.get(), "edWord")->text(), u"tehnical"_s);
    FDialogs->QueueAnswer(dbNo);
    Close(window);
}

void TestQuindleMain::closingWithAnOpenHistoryList_data()
{
    QTest::addColumn<QByteArray>("box");
    QTest::newRow("the dictionary list") << QByteArray("edDictionary");
    QTest::newRow("the catalogue list") << QByteArray("edTranslation");
}

void TestQuindleMain::closingWithAnOpenHistoryList()
{
    QFETCH(QByteArray, box);
    WriteSettings("[Config]\nLastDic=" + FDic.toUtf8() + "\n[Translations]\nHistory0=" +
                  FPo.toUtf8() + "\n[Dictionaries]\nHistory0=" + FDic.toUtf8() + "\n");
    auto window = Open({FPo});
    auto *list = Control<TCloseUpComboBox>(window.get(), box.constData());
    list->showPopup();
    QTRY_VERIFY(list->view()->isVisible());
    // The window closes while the popup is still open.
    window->close();
    QVERIFY(!window->isVisible());
    // The list closes, or is used, after the window has closed: nothing happens.
    if (list->view()->isVisible()) {
        // If the popup outlived the window, a click on its first row tries to make a choice in it.
        const QRect row = list->view()->visualRect(list->view()->model()->index(0, 0));
        QTest::mouseClick(list->view()->viewport(), Qt::LeftButton, {}, row.center());
    }
    // Two rounds of events let any handling delayed from the close or the click run while the
    // window object still exists.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // The window is destroyed only after those events, so any handler that ran found it alive.
    window.reset();
    // LastPo still names the catalogue, so nothing the list did after the close replaced it.
    QCOMPARE(TSettingsFile(FIni).ReadString(u"Config"_s, u"LastPo"_s, QString()), FPo);
}

void TestQuindleMain::historyBoxesShowTheirButtonWithOneEntry()
{
    // The dictionary history has one entry, the catalogue history none.
    WriteSettings("[Config]\nLastDic=" + FDic.toUtf8() +
                  "\n[Dictionaries]\nHistory0=" + FDic.toUtf8() + "\n");
    auto window = Open({FPo});
    auto *edDictionary = Control<TCloseUpComboBox>(window.get(), "edDictionary");
    auto *edTranslation = Control<TCloseUpComboBox>(window.get(), "edTranslation");
    // A box with one history entry already shows as a drop-down; the empty catalogue box does not.
    QVERIFY(IsDropDownStyle(edDictionary));
    QVERIFY(!IsDropDownStyle(edTranslation));
    // Opening a catalogue through the file dialog puts it in the history, so the box holds one
    // entry and turns into a drop-down.
    FDialogs->QueueFileName(FPo);
    Control<QPushButton>(window.get(), "bbTranslation")->click();
    QCOMPARE(edTranslation->count(), 1);
    QVERIFY(IsDropDownStyle(edTranslation));
    Close(window);
}

void TestQuindleMain::newPersonalWordsAreWrittenAtOnce()
{
    const QString list =
        qEnvironmentVariable("XDG_CONFIG_HOME") + u"/SpellCheck/de-de.Quindle.dic"_s;
    auto window = Open({FPo});
    // Add writes "teh" to the list file at once, as a CR LF line, before any save or close.
    Control<QPushButton>(window.get(), "btAdd")->click();
    QCOMPARE(ReadTestFile(list), QByteArray("teh\r\n"));
    // An unknown replacement goes into the list as well.
    Control<QLineEdit>(window.get(), "edWord")->setText(u"tehnisch"_s);
    Control<QPushButton>(window.get(), "btReplace")->click();
    QCOMPARE(ReadTestFile(list), QByteArray("teh\r\ntehnisch\r\n"));
    // The word found, replaced by itself, is no new word (Return pressed on it, say).
    auto *edWord = Control<QLineEdit>(window.get(), "edWord");
    QCOMPARE(edWord->text(), u"Fensster"_s);
    // Return on the unchanged "Fensster" replaces it with itself and moves past the last stop,
    // which brings the end message below.
    QTest::keyClick(edWord, Qt::Key_Return);
    QCOMPARE(ReadTestFile(list), QByteArray("teh\r\ntehnisch\r\n"));
    QCOMPARE(FDialogs->MessageTexts(), QStringList{u"No more words found!"_s});
    FDialogs->QueueAnswer(dbNo);
    Close(window);
}

void TestQuindleMain::wordListIsSavedForTheBatchCheck()
{
    auto window = Open({FPo});
    Control<QPushButton>(window.get(), "btAdd")->click();
    auto *edDictionary = Control<QComboBox>(window.get(), "edDictionary");
    // The action for saving the word list is reached through the dictionary box's context menu.
    QCOMPARE(edDictionary->contextMenuPolicy(), Qt::ActionsContextMenu);
    auto *action = window->findChild<QAction *>(u"acSaveWordList"_s);
    QVERIFY(action && edDictionary->actions().contains(action));
    const QString exported = FFolder->filePath(u"project/words.txt"_s);
    // The chosen file goes into a folder of its own, which must exist before the write.
    QDir().mkpath(FFolder->filePath(u"project"_s));
    FDialogs->QueueFileName(exported);
    action->trigger();
    // The name offered lies beside the catalogue; the file is what -words reads.
    QCOMPARE(FDialogs->FileRequests.last().Folder, FFolder->filePath(u"words.txt"_s));
    // The file holds the personal words in CR LF lines, the same form as the personal list.
    QCOMPARE(ReadTestFile(exported), QByteArray("teh\r\n"));
    QCOMPARE(TBatchDictionaries::ReadWordList(exported), QStringList{u"teh"_s});
    // Cancelled: nothing written.
    QFile::remove(exported);
    // No file name is queued this time, so the request ends without one and nothing is written.
    action->trigger();
    QVERIFY(!QFile::exists(exported));
    FDialogs->QueueAnswer(dbNo);
    Close(window);
}

void TestQuindleMain::dictionaryChangeKeepsTheEntryAndChecksItAgain()
{
    const QString austrian = FFolder->filePath(u"de_AT.dic"_s);
    QVERIFY(QFile::copy(FDic, austrian));
    QVERIFY(QFile::copy(FFolder->filePath(u"de_DE.aff"_s), FFolder->filePath(u"de_AT.aff"_s)));
    // The Austrian personal list already knows "teh", so after the switch the first stop moves
    // past it.
    WriteTestFile(qEnvironmentVariable("XDG_CONFIG_HOME") + u"/SpellCheck/de-at.Quindle.dic"_s,
                  "teh\r\n");
    WriteSettings("[Config]\nLastDic=" + FDic.toUtf8() +
                  "\n[Dictionaries]\nHistory0=" + FDic.toUtf8() + "\n");
    auto window = Open({FPo});
    const QString caption = window->windowTitle();
    auto *edWord = Control<QLineEdit>(window.get(), "edWord");
    auto *bbSave = Control<QPushButton>(window.get(), "bbSave");
    auto *meTrans = Control<QPlainTextEdit>(window.get(), "meTrans");
    QCOMPARE(edWord->text(), u"teh"_s);

    // With the button: the shown entry stays and is checked again (the Austrian personal list
    // knows "teh").
    FDialogs->QueueFileName(austrian);
    Control<QPushButton>(window.get(), "bbDictionary")->click();
    // The translation and the title are unchanged, so the catalogue was not read again; checked
    // anew with the Austrian list, "teh" is known and the stop moves to "tehnical".
    QCOMPARE(meTrans->toPlainText(), u"teh tehnical teh"_s);
    QCOMPARE(edWord->text(), u"tehnical"_s);
    QCOMPARE(window->windowTitle(), caption);

    // With changes, from the box's list: no question, the catalogue is not read again.
    edWord->setText(u"technisch"_s);
    // Replace moves on to the next stop, Gamma's "Fensster".
    Control<QPushButton>(window.get(), "btReplace")->click();
    QCOMPARE(edWord->text(), u"Fensster"_s);
    // Row 1 is the German dictionary, the Austrian one having gone to the top of the history; the
    // walk stays on Gamma, where "Fensster" is misspelled under either dictionary.
    ChooseFromList(Control<TCloseUpComboBox>(window.get(), "edDictionary"), 1);
    QVERIFY(FDialogs->Messages.isEmpty());
    QCOMPARE(edWord->text(), u"Fensster"_s);
    QCOMPARE(Control<QLabel>(window.get(), "laEntry")->text(), u"Line number: 7 (100%)"_s);
    QVERIFY(bbSave->isEnabled());
    bbSave->click();
    // The save holds the replacement of "tehnical" made before the dictionary changed.
    QVERIFY(ReadTestFile(FPo).contains("msgstr \"teh technisch teh\"\n"));
    Close(window);
}

void TestQuindleMain::catalogueChoiceTypedIsIgnored()
{
    const QString other = FFolder->filePath(u"other.po"_s);
    WriteTestFile(other, "msgid \"A\"\nmsgstr \"Fensster\"\n");
    WriteSettings("[Config]\nLastDic=" + FDic.toUtf8() + "\n[Translations]\nHistory0=" +
                  other.toUtf8() + "\nHistory1=" + FPo.toUtf8() + "\n");
    auto window = Open({FPo});
    auto *edTranslation = Control<TCloseUpComboBox>(window.get(), "edTranslation");
    auto *edWord = Control<QLineEdit>(window.get(), "edWord");
    QCOMPARE(edWord->text(), u"teh"_s);

    // Typing into the box changes its text but selects no row.
    QTest::keyClicks(edTranslation->lineEdit(), u"x"_s);
    QCOMPARE(edTranslation->ItemIndex(), -1);
    // Escaping the list after typing loads nothing: the stop is still "teh".
    OpenAndEscapeList(edTranslation);
    QCOMPARE(edWord->text(), u"teh"_s);

    // Row 0 is other.po; choosing it loads that file, whose first stop is "Fensster", with no
    // question since nothing had changed.
    ChooseFromList(edTranslation, 0);
    QCOMPARE(edWord->text(), u"Fensster"_s);
    Close(window);
    // Closing stores the file chosen from the list as LastPo.
    QCOMPARE(TSettingsFile(FIni).ReadString(u"Config"_s, u"LastPo"_s, QString()), other);
}

void TestQuindleMain::endOfCatalogue()
{
    auto window = Open({FPo});
    auto *btNext = Control<QPushButton>(window.get(), "btNext");
    auto *edWord = Control<QLineEdit>(window.get(), "edWord");
    for (int i = 0; i < 3; ++i)
        btNext->click();
    QCOMPARE(edWord->text(), u"Fensster"_s);
    btNext->click();
    QCOMPARE(FDialogs->MessageTexts(), QStringList{u"No more words found!"_s});
    QCOMPARE(FDialogs->Messages.front().Kind, dkInformation);
    // The end message is placed at the bottom left of the word field.
    QCOMPARE(FDialogs->Messages.front().Position, BottomLeftOnScreen(edWord));
    QCOMPARE(Control<QLabel>(window.get(), "laEntry")->text(), u"Line number: 7 (100%)"_s);
    // Nothing acts on a word that is no longer there.
    QVERIFY(edWord->text().isEmpty());
    for (const char *name : {"btAdd", "btReplace", "btIgnoreAll", "btGetSuggestion"})
        QVERIFY2(!Control<QPushButton>(window.get(), name)->isEnabled(), name);
    // Next stays enabled so the check can start again from the top.
    QVERIFY(btNext->isEnabled());

    // Return, as Next, offers to start again from the top.
    FDialogs->Clear();
    // dbNo declines the fresh start, and the word field stays empty.
    FDialogs->QueueAnswer(dbNo);
    QTest::keyClick(edWord, Qt::Key_Return);
    QCOMPARE(FDialogs->MessageTexts(),
             QStringList{u"The check has reached the end of the catalogue. Start again from the "
                         u"top?"_s});
    QCOMPARE(FDialogs->Messages.front().Buttons, (TDialogButtons{dbYes, dbNo}));
    QVERIFY(edWord->text().isEmpty());
    // dbYes starts the walk from the top again, at the first "teh", with nothing to save.
    FDialogs->QueueAnswer(dbYes);
    btNext->click();
    QCOMPARE(edWord->text(), u"teh"_s);
    QVERIFY(Control<QPushButton>(window.get(), "btReplace")->isEnabled());
    QVERIFY(!Control<QPushButton>(window.get(), "bbSave")->isEnabled());
    Close(window);
}

void TestQuindleMain::typedFileIsOpened_data()
{
    QTest::addColumn<QByteArray>("box");
    QTest::addColumn<bool>("leave"); // the focus leaves the box, in place of Return
    QTest::addColumn<QString>("word"); // the word found afterwards
    QTest::newRow("Return in the catalogue box") << QByteArray("edTranslation") << false
                                                 << u"Fensster"_s;
    QTest::newRow("leaving the catalogue box") << QByteArray("edTranslation") << true
                                               << u"Fensster"_s;
    // The Austrian personal list knows "teh".
    QTest::newRow("Return in the dictionary box") << QByteArray("edDictionary") << false
                                                  << u"tehnical"_s;
    QTest::newRow("leaving the dictionary box") << QByteArray("edDictionary") << true
                                                << u"tehnical"_s;
}

void TestQuindleMain::typedFileIsOpened()
{
    QFETCH(QByteArray, box);
    QFETCH(bool, leave);
    QFETCH(QString, word);
    const QString other = FFolder->filePath(u"other.po"_s);
    WriteTestFile(other, "msgid \"A\"\nmsgstr \"Fensster\"\n");
    const QString austrian = AustrianDictionary();
    const bool catalogue = box == "edTranslation";
    auto window = Open({FPo});
    Activate(*window);
    auto *edWord = Control<QLineEdit>(window.get(), "edWord");
    auto *combo = Control<TCloseUpComboBox>(window.get(), box.constData());
    // Types the full path of other.po or of the Austrian dictionary, depending on the row.
    TypeInto(combo, catalogue ? other : austrian);
    // Moving the focus to edWord is the other way to confirm, in place of Return, and opens the
    // typed name too.
    if (leave)
        edWord->setFocus();
    else
        QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    QCOMPARE(edWord->text(), word);
    // The typed file is now the first entry of the box's history.
    QCOMPARE(combo->itemText(0), catalogue ? other : austrian);
    // Reloading, and closing, act on the file the box names.
    Control<QPushButton>(window.get(), "bbReload")->click();
    // Reload read the typed file again, so the stop is the same word.
    QCOMPARE(edWord->text(), word);
    Close(window);
    // No question came up, as nothing had changed.
    QVERIFY2(FDialogs->Messages.isEmpty(), qPrintable(FDialogs->MessageTexts().join(u'|')));
    QCOMPARE(TSettingsFile(FIni).ReadString(u"Config"_s, catalogue ? u"LastPo"_s : u"LastDic"_s,
                                            QString()),
             catalogue ? other : austrian);
}

void TestQuindleMain::typedCatalogueKeepsChangesAndNamesAMissingFile()
{
    const QString other = FFolder->filePath(u"other.po"_s);
    WriteTestFile(other, "msgid \"A\"\nmsgstr \"Fensster\"\n");
    auto window = Open({FPo});
    Activate(*window);
    auto *edWord = Control<QLineEdit>(window.get(), "edWord");
    auto *edTranslation = Control<TCloseUpComboBox>(window.get(), "edTranslation");
    edWord->setText(u"Haus"_s);
    Control<QPushButton>(window.get(), "btReplace")->click();
    // Changes are asked about first; Cancel keeps them and the file they belong to.
    FDialogs->QueueAnswer(dbCancel);
    TypeInto(edTranslation, other);
    // Return on the typed name asks about the change first; after Cancel the box names FPo again
    // and the walk has not moved.
    QTest::keyClick(edTranslation->lineEdit(), Qt::Key_Return);
    QCOMPARE(FDialogs->MessageTexts(), QStringList{u"Save changed po file?"_s});
    QCOMPARE(edTranslation->currentText(), FPo);
    QCOMPARE(edWord->text(), u"tehnical"_s);

    // A file that is not there is named in the status; the loaded one stays.
    const QString missing = FFolder->filePath(u"missing.po"_s);
    TypeInto(edTranslation, missing);
    QTest::keyClick(edTranslation->lineEdit(), Qt::Key_Return);
    // The name is checked before any question: a missing file brings only this status text, and
    // the message count stays at one.
    QCOMPARE(Control<TStatusLabel>(window.get(), "laEntry")->FullText(),
             u"File not found: "_s + missing);
    QCOMPARE(edTranslation->currentText(), FPo);
    QCOMPARE(edWord->text(), u"tehnical"_s);
    QCOMPARE(FDialogs->Messages.size(), 1);
    FDialogs->QueueAnswer(dbNo);
    Close(window);
}

void TestQuindleMain::unreadablePersonalListLeavesTheDictionaryInUse()
{
    // "teh" and "Größe" in Latin-1.
    const QByteArray latin1 = "teh\r\nGr\xF6\xDF" "e\r\n";
    // Written as Latin-1 bytes, which the window does not accept as the personal list.
    WriteTestFile(PersonalList(), latin1);
    auto window = Open({FPo});
    QVERIFY(window->isVisible());
    // The window keeps the dictionary and asks for no other file.
    QVERIFY(FDialogs->FileRequests.isEmpty());
    QCOMPARE(FDialogs->Messages.size(), 1);
    QCOMPARE(FDialogs->Messages.front().Kind, dkWarning);
    const QString warning = FDialogs->Messages.front().Text;
    QVERIFY2(warning.contains(PersonalList()) &&
                 warning.contains(u"used without your word list"_s),
             qPrintable(warning));
    // The dictionary checks; the list is neither used nor written.
    QCOMPARE(Control<QLineEdit>(window.get(), "edWord")->text(), u"teh"_s);
    // Add moves on to the next stop, but the list file keeps its original bytes, as the check
    // after Close shows.
    Control<QPushButton>(window.get(), "btAdd")->click();
    QCOMPARE(Control<QLineEdit>(window.get(), "edWord")->text(), u"tehnical"_s);
    Close(window);
    QCOMPARE(ReadTestFile(PersonalList()), latin1);
}

void TestQuindleMain::longStatusStaysReadable()
{
    const QString missing =
        FFolder->filePath(u"a folder with a long name/and another one below it/missing.po"_s);
    // A missing file under long folder names gives a long status text.
    auto window = Open({missing});
    auto *laEntry = Control<QLabel>(window.get(), "laEntry");
    const QStringList faults = LayoutFaults(*window);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; "_s)));
    // LayoutFaults finds no control out of place while the tooltip holds the whole text, whatever
    // part the label shows.
    QCOMPARE(laEntry->toolTip(), u"File not found: "_s + missing);
    Close(window);
}

void TestQuindleMain::dictionaryFollowsTheCatalogueLanguage_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QStringList>("installed"); // dictionaries beside the German one
    QTest::addColumn<QString>("chosen");         // the dictionary in use afterwards
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("warning");
    // Both French dictionaries are copies of the German files under French names.
    const QStringList french{u"fr_CA"_s, u"fr_FR"_s};
    QTest::newRow("a French catalogue takes the French dictionary")
        << QByteArray("fr") << french << u"fr_FR"_s
        << u"Dictionary fr_FR.dic chosen for the catalogue's language fr"_s << false;
    QTest::newRow("a catalogue of a region takes the dictionary of the region")
        << QByteArray("fr_CA") << french << u"fr_CA"_s
        << u"Dictionary fr_CA.dic chosen for the catalogue's language fr_CA"_s << false;
    // de_AT is another region of the German already in use, so de_DE stays and the status carries
    // no notice.
    QTest::newRow("another region of the same language keeps the dictionary")
        << QByteArray("de_AT") << QStringList{u"de_AT"_s} << u"de_DE"_s << QString() << false;
    QTest::newRow("without a dictionary of the language the status warns")
        << QByteArray("sw") << french << u"de_DE"_s
        << u"The catalogue's language is sw, and no dictionary of it is installed: the check "
           u"goes on with de_DE.dic."_s
        << true;
}

void TestQuindleMain::dictionaryFollowsTheCatalogueLanguage()
{
    QFETCH(QByteArray, language);
    QFETCH(QStringList, installed);
    QFETCH(QString, chosen);
    QFETCH(QString, status);
    QFETCH(bool, warning);
    // Each installed name gets a .dic and an .aff copy of the German dictionary.
    for (const QString &name : installed)
        for (const char *extension : {".dic", ".aff"})
            QVERIFY(QFile::copy(FFolder->filePath(u"de_DE"_s + QLatin1StringView(extension)),
                                FFolder->filePath(name + QLatin1StringView(extension))));
    WriteTestFile(FPo, "msgid \"\"\nmsgstr \"Language: " + language +
                           "\\n\"\n\nmsgid \"Beta\"\nmsgstr \"teh\"\n");
    auto window = Open({FPo});
    const QString dictionary = FFolder->filePath(chosen + u".dic"_s);
    QCOMPARE(Control<QComboBox>(window.get(), "edDictionary")->currentText(), dictionary);
    auto *laEntry = Control<TStatusLabel>(window.get(), "laEntry");
    // A notice, when there is one, goes before the line status, joined to it with an en dash.
    QCOMPARE(laEntry->FullText(),
             (status.isEmpty() ? QString() : status + u" \u2013 "_s) + u"Line number: 4 (100%)"_s);
    // Red marks the row that warns, blue every other.
    QCOMPARE(laEntry->palette().color(QPalette::WindowText),
             QColor(warning ? Qt::red : Qt::blue));
    QCOMPARE(Control<QLineEdit>(window.get(), "edWord")->text(), u"teh"_s);
    Close(window);
    QVERIFY(FDialogs->Messages.isEmpty());
    QCOMPARE(TSettingsFile(FIni).ReadString(u"Config"_s, u"LastDic"_s, QString()), dictionary);
}

void TestQuindleMain::saveAs()
{
    auto window = Open({FPo});
    Activate(*window);
    auto *edWord = Control<QLineEdit>(window.get(), "edWord");
    // The focus starts in the word field.
    QCOMPARE(QApplication::focusWidget(), edWord);
    edWord->setText(u"Haus"_s);
    Control<QPushButton>(window.get(), "btReplace")->click();
    QDir(FFolder->path()).mkdir(u"out"_s);
    const QString elsewhere = FFolder->filePath(u"out/copy.po"_s);
    FDialogs->QueueFileName(elsewhere);
    // Ctrl+Shift+S opens the Save as request, answered with the path in out/ queued above.
    QTest::keyClick(edWord, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(FDialogs->FileRequests.size(), 1);
    QCOMPARE(FDialogs->FileRequests.front().Title, u"Save po file as"_s);
    // The dialog starts from the current catalogue's path.
    QCOMPARE(FDialogs->FileRequests.front().Folder, FPo);
    QCOMPARE(FDialogs->FileRequests.front().Filter, u"po files|*.po|all|*.*"_s);
    QVERIFY(ReadTestFile(elsewhere).contains("msgstr \"Haus tehnical teh\""));
    // The original file is untouched; only the copy holds the change.
    QCOMPARE(ReadTestFile(FPo), Catalogue);
    QCOMPARE(Control<TStatusLabel>(window.get(), "laEntry")->FullText(), u"Saved"_s);
    QVERIFY(!Control<QPushButton>(window.get(), "bbSave")->isEnabled());
    // The window now names the new file in its title and in the catalogue box.
    QCOMPARE(window->windowTitle(), elsewhere);
    QCOMPARE(Control<QComboBox>(window.get(), "edTranslation")->currentText(), elsewhere);

    // The catalogue now lives there: Save writes that file.
    edWord->setText(u"technisch"_s);
    Control<QPushButton>(window.get(), "btReplace")->click();
    QTest::keyClick(edWord, Qt::Key_S, Qt::ControlModifier);
    // Polls until the new file holds the second change, written by Ctrl+S.
    QTRY_VERIFY(ReadTestFile(elsewhere).contains("msgstr \"Haus technisch teh\""));
    // The original still holds the catalogue from init, so Save went to the new path.
    QCOMPARE(ReadTestFile(FPo), Catalogue);
    Close(window);
    QVERIFY(FDialogs->Messages.isEmpty());
    QCOMPARE(TSettingsFile(FIni).ReadString(u"Config"_s, u"LastPo"_s, QString()), elsewhere);
}

void TestQuindleMain::nothingToFind()
{
    // Only the header, so the walk finds no word.
    WriteTestFile(FPo, "msgid \"\"\nmsgstr \"Language: de\\n\"\n");
    auto window = Open({FPo});
    QCOMPARE(FDialogs->MessageTexts(), QStringList{u"No misspelled words found!"_s});
    QCOMPARE(FDialogs->Messages.front().Kind, dkInformation);
    QCOMPARE(FDialogs->Messages.front().Position,
             BottomLeftOnScreen(Control<QWidget>(window.get(), "bbTranslation")));
    QCOMPARE(Control<QLabel>(window.get(), "laEntry")->text(), u"Line number: 1 (100%)"_s);
    for (const char *name : {"btAdd", "btReplace", "btNext", "btGetSuggestion"})
        QVERIFY(!Control<QPushButton>(window.get(), name)->isEnabled());
    Close(window);
}

void TestQuindleMain::catalogueErrors_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("status");
    // An empty content makes the test remove the file; %1 in the status is filled with FPo.
    QTest::newRow("a missing file") << QByteArray() << u"File not found: %1"_s;
    QTest::newRow("a syntax error")
        << QByteArray("msgid \"a\"\nmsgstr \"b\"\nmsgid \n")
        << u"Error in line 3 of po file! Illegal line: "_s;
    // The same msgid twice is a read error, which names the file.
    QTest::newRow("a duplicate msgid")
        << QByteArray("msgid \"a\"\nmsgstr \"b\"\n\nmsgid \"a\"\nmsgstr \"c\"\n")
        << u"Error reading po file: %1"_s;
}

void TestQuindleMain::catalogueErrors()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, status);
    if (content.isEmpty())
        QFile::remove(FPo);
    else
        WriteTestFile(FPo, content);
    auto window = Open({FPo});
    auto *laEntry = Control<TStatusLabel>(window.get(), "laEntry");
    // Errors show only in the status, in red; no message box appears and the walk does not start.
    QCOMPARE(laEntry->FullText(), status.arg(FPo));
    QCOMPARE(laEntry->palette().color(QPalette::WindowText), QColor(Qt::red));
    QVERIFY(Control<QLineEdit>(window.get(), "edWord")->text().isEmpty());
    QVERIFY(!Control<QPushButton>(window.get(), "btNext")->isEnabled());
    QVERIFY2(FDialogs->Messages.isEmpty(), qPrintable(FDialogs->MessageTexts().join(u'|')));
    Close(window);
}

void TestQuindleMain::noDictionaryEndsTheProgram()
{
    // An empty settings file names no dictionary, so the window asks for one.
    WriteSettings("");
    auto window = Open({FPo});
    QCOMPARE(FDialogs->FileRequests.size(), 1);
    QCOMPARE(FDialogs->FileRequests.front().Title, u"Select dictionary file"_s);
    QCOMPARE(FDialogs->FileRequests.front().Filter, u"dictionaries|*.dic|all|*.*"_s);
    // The program has no dictionary folder of its own here.
    QCOMPARE(FDialogs->FileRequests.front().Folder, u"/usr/share/hunspell"_s);
    // With no file name queued the request returns none, and the window then closes itself.
    QTRY_VERIFY(!window->isVisible());
}

void TestQuindleMain::suggestions()
{
    WriteTestFile(FPo, "msgid \"a\"\nmsgstr \"Hauss\"\n");
    auto window = Open({FPo});
    auto *edWord = Control<QLineEdit>(window.get(), "edWord");
    QCOMPARE(edWord->text(), u"Hauss"_s);
    // The suggestions come as a choice list attached to edWord.
    Control<QPushButton>(window.get(), "btGetSuggestion")->click();
    QCOMPARE(FDialogs->ChoiceLists.size(), 1);
    const TScriptedDialogs::TChoiceList offered = FDialogs->ChoiceLists.front();
    QCOMPARE(offered.Control, u"edWord"_s);
    QVERIFY(offered.Rows.contains(u"Haus"_s));
    // The engine's best suggestion is selected.
    QCOMPARE(offered.Selected, 0);
    // Opening the list does not change the word.
    QCOMPARE(edWord->text(), u"Hauss"_s);
    // Choosing a row puts it in the word field.
    QVERIFY(FDialogs->Choose(u"Haus"_s));
    QCOMPARE(edWord->text(), u"Haus"_s);

    // The list is asked for the word as edited; a list the window closes chooses nothing.
    edWord->setText(u"Hase"_s);
    // The second list is asked for "Hase", the text as edited.
    Control<QPushButton>(window.get(), "btGetSuggestion")->click();
    QCOMPARE(FDialogs->ChoiceLists.size(), 2);
    Close(window);
    // Closing the window with the list open closed the list without a choice.
    QVERIFY(!FDialogs->ChoiceListOpen());
}

void TestQuindleMain::settingsAndHistories()
{
    // Top and Left set the window position; the dictionary history jumps from index 0 to 5.
    WriteSettings("[Config]\nTop=33\nLeft=44\nLastDic=" + FDic.toUtf8() +
                  "\nLastPo=" + FPo.toUtf8() + "\n[Translations]\nHistory0=" + FPo.toUtf8() +
                  "\n[Dictionaries]\nHistory0=" + FDic.toUtf8() + "\nHistory5=/x/en_US.dic\n");
    // No parameters, so the window opens LastPo from the settings.
    auto window = Open();
    QCOMPARE(window->geometry().topLeft(), QPoint(44, 33));
    QCOMPARE(Control<QLineEdit>(window.get(), "edWord")->text(), u"teh"_s);
    auto *edDictionary = Control<TCloseUpComboBox>(window.get(), "edDictionary");
    // Two entries: the gap in the numbering does not count.
    QCOMPARE(edDictionary->count(), 2);
    QCOMPARE(edDictionary->currentText(), FDic);

    const QString other = FFolder->filePath(u"other.po"_s);
    WriteTestFile(other, "msgid \"A\"\nmsgstr \"Fenster\"\n");
    FDialogs->QueueFileName(other);
    Control<QPushButton>(window.get(), "bbTranslation")->click();
    QCOMPARE(FDialogs->FileRequests.front().Title, u"Select po file for spell checking"_s);
    QCOMPARE(FDialogs->FileRequests.front().Filter, u"po files|*.po|all|*.*"_s);
    QCOMPARE(window->windowTitle(), other);
    // Moved to 55, 66 so the stored position can be checked.
    window->setGeometry(QRect(QPoint(55, 66), window->size()));
    Close(window);

    const TSettingsFile settings(FIni);
    QCOMPARE(settings.ReadInteger(u"Config"_s, u"Left"_s, 0), 55);
    QCOMPARE(settings.ReadInteger(u"Config"_s, u"Top"_s, 0), 66);
    QCOMPARE(settings.ReadString(u"Config"_s, u"LastPo"_s, QString()), other);
    // The newly opened file goes first in the history and the older one moves down.
    QCOMPARE(settings.ReadString(u"Translations"_s, u"History0"_s, QString()), other);
    QCOMPARE(settings.ReadString(u"Translations"_s, u"History1"_s, QString()), FPo);
    // History5 was stored back as History1, closing the gap.
    QCOMPARE(settings.ReadString(u"Dictionaries"_s, u"History1"_s, QString()), u"/x/en_US.dic"_s);
    QVERIFY(!settings.ValueExists(u"Dictionaries"_s, u"History5"_s));
    // Settings missing from the file are written with their defaults: program rules and source
    // words left out.
    QCOMPARE(settings.ReadString(u"Config"_s, u"WordRules"_s, QString()), u"program"_s);
    QCOMPARE(settings.ReadInteger(u"Config"_s, u"SkipSourceWords"_s, 0), 1);
}

void TestQuindleMain::wordRulesSettings()
{
    WriteTestFile(FPo, "msgid \"House Strasse\"\nmsgstr \"<b>Haus</b> Strasse\"\n");
    // WordRules=PLAIN is read in any case and stored in lower case below.
    WriteSettings("[Config]\nLastDic=" + FDic.toUtf8() + "\nWordRules=PLAIN\nSkipSourceWords=0\n");
    auto window = Open({FPo});
    auto *edWord = Control<QLineEdit>(window.get(), "edWord");
    // Under plain rules markup stays in the word; only the angle brackets at its ends are
    // stripped.
    QCOMPARE(edWord->text(), u"b>Haus</b"_s);
    Control<QPushButton>(window.get(), "btNext")->click();
    // With SkipSourceWords=0, "Strasse" from the msgid is still a stop.
    QCOMPARE(edWord->text(), u"Strasse"_s);
    Close(window);
    const TSettingsFile settings(FIni);
    QCOMPARE(settings.ReadString(u"Config"_s, u"WordRules"_s, QString()), u"plain"_s);
    QCOMPARE(settings.ReadInteger(u"Config"_s, u"SkipSourceWords"_s, 1), 0);

    // Program rules leave out the markup and the word that stands in the msgid.
    WriteSettings("[Config]\nLastDic=" + FDic.toUtf8() + "\nWordRules=program\n");
    window = Open({FPo});
    QCOMPARE(FDialogs->MessageTexts(), QStringList{u"No misspelled words found!"_s});
    Close(window);
}

void TestQuindleMain::ignoreAll()
{
    auto window = Open({FPo});
    auto *edWord = Control<QLineEdit>(window.get(), "edWord");
    auto *btIgnoreAll = Control<QPushButton>(window.get(), "btIgnoreAll");
    QVERIFY(btIgnoreAll->isEnabled());
    QCOMPARE(edWord->text(), u"teh"_s);
    // Ignore All skips both "teh" in this entry.
    btIgnoreAll->click();
    QCOMPARE(edWord->text(), u"tehnical"_s);
    Control<QPushButton>(window.get(), "btNext")->click();
    QCOMPARE(edWord->text(), u"Fensster"_s);
    // Ignored for the rest of the session, also after a reload, and never stored.
    Control<QPushButton>(window.get(), "bbReload")->click();
    // After the reload the walk starts again, but "teh" is still ignored, so the first stop is
    // "tehnical".
    QCOMPARE(edWord->text(), u"tehnical"_s);
    Close(window);
    QVERIFY(!QFile::exists(qEnvironmentVariable("XDG_CONFIG_HOME") +
                           u"/SpellCheck/de-de.Quindle.dic"_s));
}

void TestQuindleMain::addRefusesWhatIsNoWord()
{
    auto window = Open({FPo});
    auto *edWord = Control<QLineEdit>(window.get(), "edWord");
    edWord->setText(u"<b>teh</b>"_s);
    Control<QPushButton>(window.get(), "btAdd")->click();
    // Markup is not a single word, so Add shows an error and writes nothing.
    QCOMPARE(FDialogs->Messages.size(), 1);
    QCOMPARE(FDialogs->Messages.front().Kind, dkError);
    QVERIFY2(FDialogs->Messages.front().Text.startsWith(
                 u"\"<b>teh</b>\" is not a single word under the current word rules"_s),
             qPrintable(FDialogs->Messages.front().Text));
    // The search stays at the word.
    QCOMPARE(edWord->text(), u"<b>teh</b>"_s);

    edWord->setText(u"teh"_s);
    Control<QPushButton>(window.get(), "btAdd")->click();
    // The word added is known at once: the next stop is the next other word.
    QCOMPARE(edWord->text(), u"tehnical"_s);
    Control<QPushButton>(window.get(), "btNext")->click();
    QCOMPARE(edWord->text(), u"Fensster"_s);
    Close(window);
    // The list holds only the plain "teh".
    QCOMPARE(
        ReadTestFile(qEnvironmentVariable("XDG_CONFIG_HOME") + u"/SpellCheck/de-de.Quindle.dic"_s),
        QByteArray("teh\r\n"));
}

void TestQuindleMain::walkOrderSetting_data()
{
    QTest::addColumn<QByteArray>("setting");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("stored");
    QTest::newRow("without a setting the walk follows the file")
        << QByteArray() << u"Fensster"_s << u"Line number: 4 (50%)"_s << u"file"_s;
    QTest::newRow("file") << QByteArray("file") << u"Fensster"_s << u"Line number: 4 (50%)"_s
                          << u"file"_s;
    QTest::newRow("key follows the msgids")
        << QByteArray("key") << u"Hauss"_s << u"Line number: 7 (50%)"_s << u"key"_s;
    // A value that is neither file nor key is stored back as "file".
    QTest::newRow("an unknown value counts as file")
        << QByteArray("random") << u"Fensster"_s << u"Line number: 4 (50%)"_s << u"file"_s;
}

void TestQuindleMain::walkOrderSetting()
{
    QFETCH(QByteArray, setting);
    QFETCH(QString, first);
    QFETCH(QString, status);
    QFETCH(QString, stored);
    WriteTestFile(FPo,
                  "msgid \"\"\nmsgstr \"Language: de\\n\"\n\n"
                  "msgid \"Zulu\"\nmsgstr \"Fensster\"\n\nmsgid \"Alpha\"\nmsgstr \"Hauss\"\n");
    WriteSettings("[Config]\nLastDic=" + FDic.toUtf8() +
                  (setting.isEmpty() ? QByteArray() : "\nWalkOrder=" + setting) + "\n");
    auto window = Open({FPo});
    QCOMPARE(Control<QLineEdit>(window.get(), "edWord")->text(), first);
    QCOMPARE(Control<QLabel>(window.get(), "laEntry")->text(), status);
    Close(window);
    QCOMPARE(TSettingsFile(FIni).ReadString(u"Config"_s, u"WalkOrder"_s, QString()), stored);
}

void TestQuindleMain::sourceLineAndSelectedWord()
{
    // The second entry has a flag line, a context and plural forms, which the source line sums up.
    WriteTestFile(FPo, "msgid \"Save\"\nmsgstr \"Speichern\"\n\n"
                       "#, fuzzy, c-format\n"
                       "msgctxt \"list\"\n"
                       "msgid \"%d file\\nremoved\"\nmsgid_plural \"%d files\\nremoved\"\n"
                       "msgstr[0] \"%d Datei entfernt\"\nmsgstr[1] \"%d Dateiien entfernt\"\n");
    auto window = Open({FPo});
    auto *edSource = Control<QLineEdit>(window.get(), "edSource");
    QVERIFY(edSource->isReadOnly());
    QCOMPARE(Control<QLineEdit>(window.get(), "edWord")->text(), u"Speichern"_s);
    QCOMPARE(edSource->text(), u"Save"_s);
    // The word found is selected in the translation box as well.
    QCOMPARE(SelectedTranslation(window.get()), u"Speichern"_s);

    Control<QPushButton>(window.get(), "btNext")->click();
    QCOMPARE(Control<QLineEdit>(window.get(), "edWord")->text(), u"entfernt"_s);
    // Line breaks in the msgid show as an arrow, singular and plural are joined by " | ", and the
    // context and fuzzy flag follow in brackets; c-format is not shown.
    QCOMPARE(edSource->text(),
             u"%d file\u21B5removed | %d files\u21B5removed   [context: \"list\", fuzzy]"_s);
    auto *meTrans = Control<QPlainTextEdit>(window.get(), "meTrans");
    // 9 is where "entfernt" starts in "%d Datei entfernt".
    QCOMPARE(meTrans->textCursor().selectionStart(), 9);
    Control<QPushButton>(window.get(), "btNext")->click();
    // In the second plural form, which the box shows on a line of its own.
    QCOMPARE(SelectedTranslation(window.get()), u"Dateiien"_s);
    // 21: the first form has 17 characters, its line break makes 18, and "%d " adds three more.
    QCOMPARE(meTrans->textCursor().selectionStart(), 21);
    Close(window);
}

void TestQuindleMain::keyboard_data()
{
    QTest::addColumn<QByteArray>("focus"); // the control that has the focus first
    QTest::addColumn<QString>("typed");    // typed into the word field first
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("word"); // the word field afterwards
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QByteArray>("focused"); // the control that has the focus afterwards
    QTest::addColumn<bool>("saved");

    const QString shown = u"teh tehnical teh"_s;
    // The translation after the first "teh" is replaced by "the".
    const QString replaced = u"the tehnical teh"_s;
    QTest::newRow("Return in the word field replaces the word and moves on")
        << QByteArray("edWord") << u"the"_s << u"Return"_s << u"tehnical"_s << replaced
        << QByteArray("edWord") << false;
    // A focused button takes Return itself, so nothing is typed and nothing is replaced.
    QTest::newRow("Return on a focused button presses it")
        << QByteArray("btNext") << QString() << u"Return"_s << u"tehnical"_s << shown
        << QByteArray("btNext") << false;
    QTest::newRow("Alt+N: Next word") << QByteArray("edWord") << QString() << u"Alt+N"_s
                                      << u"tehnical"_s << shown << QByteArray("edWord") << false;
    // Alt+R works while btNext has the focus, and the focus stays on the button.
    QTest::newRow("Alt+R: Replace word")
        << QByteArray("btNext") << u"the"_s << u"Alt+R"_s << u"tehnical"_s << replaced
        << QByteArray("btNext") << false;
    QTest::newRow("Alt+A: Add to dictionary and goto next")
        << QByteArray("edWord") << QString() << u"Alt+A"_s << u"tehnical"_s << shown
        << QByteArray("edWord") << false;
    // Keys are a comma-separated key sequence: Return replaces, then Ctrl+S saves, which the saved
    // column checks in the file.
    QTest::newRow("Ctrl+S saves") << QByteArray("edWord") << u"the"_s << u"Return, Ctrl+S"_s
                                  << u"tehnical"_s << replaced << QByteArray("edWord") << true;
    QTest::newRow("Alt+M leads to the word field")
        << QByteArray("btNext") << QString() << u"Alt+M"_s << u"teh"_s << shown
        << QByteArray("edWord") << false;
    QTest::newRow("Alt+D leads to the dictionary box")
        << QByteArray("edWord") << QString() << u"Alt+D"_s << u"teh"_s << shown
        << QByteArray("edDictionary") << false;
    QTest::newRow("Alt+P leads to the po file box")
        << QByteArray("edWord") << QString() << u"Alt+P"_s << u"teh"_s << shown
        << QByteArray("edTranslation") << false;
    QTest::newRow("Alt+T leads to the translation")
        << QByteArray("edWord") << QString() << u"Alt+T"_s << u"teh"_s << shown
        << QByteArray("meTrans") << false;
    // Alt+N moves on to "tehnical"; F5 reloads, so the walk starts again at "teh".
    QTest::newRow("F5 reloads the catalogue") << QByteArray("edWord") << QString() << u"Alt+N, F5"_s
                                              << u"teh"_s << shown << QByteArray("edWord") << false;
}

void TestQuindleMain::keyboard()
{
    QFETCH(QByteArray, focus);
    QFETCH(QString, typed);
    QFETCH(QString, keys);
    QFETCH(QString, word);
    QFETCH(QString, translation);
    QFETCH(QByteArray, focused);
    QFETCH(bool, saved);
    auto window = Open({FPo});
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto *edWord = Control<QLineEdit>(window.get(), "edWord");
    if (!typed.isEmpty())
        edWord->setText(typed);
    QWidget *first = Control<QWidget>(window.get(), focus.constData());
    first->setFocus();
    QTRY_VERIFY(first->hasFocus());
    // QKeySequence::fromString splits the text at ", " into up to four key combinations, each sent
    // to whatever has the focus at that moment.
    const QKeySequence sequence = QKeySequence::fromString(keys);
    for (int i = 0; i < sequence.count(); ++i)
        QTest::keyClick(QApplication::focusWidget(), sequence[i].key(),
                        sequence[i].keyboardModifiers());
    // A button pressed with its key clicks after a short animation.
    QTest::qWait(250);

    QCOMPARE(edWord->text(), word);
    QCOMPARE(Control<QPlainTextEdit>(window.get(), "meTrans")->toPlainText(), translation);
    QWidget *expected = Control<QWidget>(window.get(), focused.constData());
    QWidget *actual = QApplication::focusWidget();
    // The focus may rest on a child of the expected control, such as the line edit inside a combo
    // box.
    QVERIFY2(actual == expected || expected->isAncestorOf(actual),
             qPrintable(actual ? actual->objectName() : u"none"_s));
    // saved is read from the file, not from the window's state.
    QCOMPARE(ReadTestFile(FPo).contains("msgstr \"the tehnical teh\""), saved);
    QVERIFY2(FDialogs->Messages.isEmpty(), qPrintable(FDialogs->MessageTexts().join(u'|')));
    // Queued in case the row left an unsaved change and closing asks.
    FDialogs->QueueAnswer(dbNo);
    Close(window);
}

void TestQuindleMain::suggestionPopupFromTheKeyboard()
{
    WriteTestFile(FPo, "msgid \"a\"\nmsgstr \"Stase\"\n");
    auto window = Open({FPo});
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto *edWord = Control<QLineEdit>(window.get(), "edWord");
    edWord->setFocus();
    // Alt+Down in the word field opens the suggestions for "Stase", with "Straße" as the only row.
    QTest::keyClick(edWord, Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(FDialogs->ChoiceLists.size(), 1);
    QCOMPARE(FDialogs->ChoiceLists.front().Rows, (QStringList{u"Straße"_s}));
    QVERIFY(FDialogs->Choose(0));
    QCOMPARE(edWord->text(), u"Straße"_s);
    // In the dictionary box Alt+Down opens the box's own list instead.
    Control<QWidget>(window.get(), "edDictionary")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(FDialogs->ChoiceLists.size(), 1);
    // The box's own popup is closed before the window.
    Control<QComboBox>(window.get(), "edDictionary")->hidePopup();
    Close(window);
}

void TestQuindleMain::helpAndAbout()
{
    auto window = Open({FPo});
    const QString caption = window->windowTitle();
    Control<QPushButton>(window.get(), "btnHelp")->click();
    QCOMPARE(FDialogs->HelpTargets.size(), 1);
    // Help points at the spell section of tools.html.
    QVERIFY2(FDialogs->HelpTargets.front().endsWith(u"tools.html#spell"_s),
             qPrintable(FDialogs->HelpTargets.front()));
    Control<QPushButton>(window.get(), "bbInfo")->click();
    QCOMPARE(FDialogs->Messages.size(), 1);
    QCOMPARE(FDialogs->Messages.front().Kind, dkInformation);
    // The about text starts with the window title.
    QVERIFY(FDialogs->Messages.front().Text.startsWith(caption + u" - "_s));
    Close(window);
    // Closing the window also closes the help, once.
    QCOMPARE(FDialogs->CloseHelpCalls, 1);
}

VANTEREL_GUI_TEST_MAIN(TestQuindleMain)
#include "TestQuindleMain.moc"
