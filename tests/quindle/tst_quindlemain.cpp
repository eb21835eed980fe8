/*
 * Drives the spell-check window TfrmMain through its own controls, using a temporary copy of a
 * small German Hunspell dictionary and a two-entry po catalogue. The tests check the word found,
 * the text shown, the status label, which buttons are enabled, the files written and the settings
 * saved. Before each test, init builds a fresh temporary folder, a settings file naming the
 * dictionary, scripted dialogs and a list-select popup published through the global
 * ListSelectDialog. The scripted dialogs record messages, file requests and help calls, and answer
 * from queued replies. After each test, cleanup unhooks and destroys these, then deletes the
 * settings file and the personal word-list folder. Open builds and shows a window from
 * command-line parameters, and Close shuts it before destroying it, so questions and settings
 * writes that happen at close are still seen by the test.
 */
#include "CloseUpComboBox.h"
#include "ListSelectDlg.h"
#include "QuindleMain.h"

#include <HunspellLib.h>
#include <IniFile.h>
#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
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

// Opens the box's list and clicks one of its rows, as a user does.
void ChooseFromList(QComboBox *box, int row)
{
    box->showPopup();
    QAbstractItemView *list = box->view();
    QTRY_VERIFY(list->isVisible());
    // The row rectangle is in viewport coordinates, so the click goes to the viewport at its
    // centre. Waiting for the list to hide shows the click was taken as a choice, and
    // processEvents lets pending events reach the window before the caller checks.
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    QTRY_VERIFY(!list->isVisible());
    QCoreApplication::processEvents();
}

// Opens the box's list and closes it again without a choice.
void OpenAndCloseList(QComboBox *box)
{
    // Produces a close-up with no row clicked. In dictionaryChoices the box is at ItemIndex 0 and
    // the scan restarts; in catalogueChoiceTypedIsIgnored typed text leaves ItemIndex at -1 and
    // nothing reloads.
    box->showPopup();
    box->hidePopup();
    QCoreApplication::processEvents();
}

} // namespace

// Qt Test runs each private slot as a test. initTestCase runs once, init and cleanup run around
// every test, and a slot ending in _data supplies the rows for the slot of the same name.
class TestQuindleMain : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsWithTheCommandLineFile();
    void designPositionsAnchorsAndKeyboardOrder();
    void replaceWord();
    void saveWithBackup_data();
    void saveWithBackup();
    void questionBeforeReload_data();
    void questionBeforeReload();
    void declinedSaveKeepsChangesInMemory();
    void dictionaryChoices();
    void catalogueChoiceTypedIsIgnored();
    void endOfCatalogue();
    void nothingToFind();
    void catalogueErrors_data();
    void catalogueErrors();
    void noDictionaryEndsTheProgram();
    void suggestions();
    void settingsAndHistories();
    void helpAndAbout();

private:
    /// The settings file as the window finds it.
    void WriteSettings(const QByteArray &text);
    std::unique_ptr<TfrmMain> Open(const QStringList &parameters = {});
    void Close(std::unique_ptr<TfrmMain> &window);

    // Replaced in every init; destroying the old QTemporaryDir removes the previous test's
    // dictionary and catalogue copies.
    std::unique_ptr<QTemporaryDir> FFolder;
    // Tests queue file names and answers here before the action that asks for them, then read
    // Messages, FileRequests, HelpTargets and CloseHelpCalls.
    std::unique_ptr<TScriptedDialogs> FDialogs;
    // Published as ListSelectDialog so the window's suggestion list opens in this instance, whose
    // position, width and rows the suggestions test inspects.
    std::unique_ptr<TListSelectDialog> FPopup;
    QString FDic;
    QString FPo;
    // Settings path, fixed once in initTestCase; every test writes it in init and cleanup deletes
    // it.
    QString FIni;
};

void TestQuindleMain::initTestCase()
{
    QCoreApplication::setApplicationName(u"Quindle"_s);
    // If the Hunspell library cannot be loaded, no window can check a word, so the whole run stops
    // here.
    QVERIFY(LoadHunspellLibrary());
    FIni = qEnvironmentVariable("XDG_CONFIG_HOME") + u"/Quindle.ini"_s;
}

void TestQuindleMain::init()
{
    FFolder = std::make_unique<QTemporaryDir>();
    const QString mini = TTestEnvironment::dataFile(u"quindle/de_DE_mini"_s);
    FDic = FFolder->filePath(u"de_DE.dic"_s);
    // The .dic and .aff are copied under the same base name, de_DE, because Hunspell reads the
    // affix file that sits beside the dictionary.
    QVERIFY(QFile::copy(mini + u".dic"_s, FDic));
    QVERIFY(QFile::copy(mini + u".aff"_s, FFolder->filePath(u"de_DE.aff"_s)));
    FPo = FFolder->filePath(u"messages.po"_s);
    WriteTestFile(FPo, Catalogue);
    // Only LastDic is set, so a window finds its dictionary without asking;
    // noDictionaryEndsTheProgram empties the file to force the request.
    WriteSettings("[Config]\nLastDic=" + FDic.toUtf8() + "\n");
    FDialogs = std::make_unique<TScriptedDialogs>();
    FPopup = std::make_unique<TListSelectDialog>();
    // Published only after the popup exists; cleanup clears this pointer before destroying the
    // popup, so it never points at a deleted dialog.
    ListSelectDialog = FPopup.get();
}

void TestQuindleMain::cleanup()
{
    ListSelectDialog = nullptr;
    FPopup.reset();
    FDialogs.reset();
    // Deleting the settings file and the SpellCheck folder keeps window positions, histories and
    // words added to the personal list (see replaceWord) from leaking into the next test.
    QFile::remove(FIni);
    QDir(qEnvironmentVariable("XDG_CONFIG_HOME") + u"/SpellCheck"_s).removeRecursively();
}

void TestQuindleMain::WriteSettings(const QByteArray &text)
{
    // Replaces the whole file, so a test calling this after init drops the default LastDic unless
    // it writes it again.
    WriteTestFile(FIni, text);
}

std::unique_ptr<TfrmMain> TestQuindleMain::Open(const QStringList &parameters)
{
    // Tests read the first misspelled word straight after Open, so construction and show already
    // load the dictionary and catalogue and run the first search.
    auto window = std::make_unique<TfrmMain>(parameters);
    window->show();
    return window;
}

void TestQuindleMain::Close(std::unique_ptr<TfrmMain> &window)
{
    // close() runs first so the window's close handling, the save question and the settings write,
    // happens while the test still holds FDialogs and can read FIni afterwards.
    window->close();
    window.reset();
}

void TestQuindleMain::startsWithTheCommandLineFile()
{
    // LastPo points elsewhere, so finding messages.po proves the command-line file wins. The name
    // is relative and is resolved against the current folder set on the next line.
    WriteSettings("[Config]\nLastDic=" + FDic.toUtf8() + "\nLastPo=/elsewhere/old.po\n");
    QDir::setCurrent(FFolder->path());
    auto window = Open({u"-lang:de"_s, u"messages.po"_s});
    QCOMPARE(Control<QLineEdit>(window.get(), "edWord")->text(), u"teh"_s);
    QCOMPARE(Control<QPlainTextEdit>(window.get(), "meTrans")->toPlainText(),
             u"teh tehnical teh"_s);
    QCOMPARE(Control<QLabel>(window.get(), "laEntry")->text(), u"Line number: 4 (50%)"_s);
    for (const char *name : {"btAdd", "btReplace", "btNext", "btGetSuggestion"})
        QVERIFY(Control<QPushButton>(window.get(), name)->isEnabled());
    // Nothing has been replaced yet, so there is nothing to save.
    QVERIFY(!Control<QPushButton>(window.get(), "bbSave")->isEnabled());
    QVERIFY(FDialogs->Messages.isEmpty());
    Close(window);

    const TSettingsFile settings(FIni);
    // The relative command-line name is stored as the full path.
    QCOMPARE(settings.ReadString(u"Config"_s, u"LastPo"_s, QString()), FPo);
    QCOMPARE(settings.ReadString(u"Config"_s, u"LastDic"_s, QString()), FDic);
}

void TestQuindleMain::designPositionsAnchorsAndKeyboardOrder()
{
    auto window = Open({FPo});
    QCOMPARE(window->size(), QSize(481, 321));
    QCOMPARE(Control<QWidget>(window.get(), "edDictionary")->geometry(), QRect(10, 20, 431, 21));
    QCOMPARE(Control<QWidget>(window.get(), "btNext")->geometry(), QRect(240, 290, 121, 26));

    // The window grows by 100 by 50. Stretched controls widen by 100, for example edDictionary
    // from 431 to 531. Controls anchored right and bottom move by the same amounts, for example
    // btNext from (240,290) to (340,340).
    window->resize(581, 371);
    const struct {
        const char *Name;
        QRect Rect;
    } anchored[] = {
        {"edDictionary", QRect(10, 20, 531, 21)}, {"bbDictionary", QRect(547, 18, 24, 24)},
        {"meTrans", QRect(10, 105, 561, 131)},    {"laEntry", QRect(10, 240, 0, 0)},
        {"edWord", QRect(10, 270, 421, 24)},      {"btGetSuggestion", QRect(435, 270, 24, 24)},
        {"btAdd", QRect(10, 305, 451, 26)},       {"btNext", QRect(340, 340, 121, 26)},
        {"bbExit", QRect(540, 335, 31, 31)},
    };
    for (const auto &control : anchored) {
        const QRect actual = Control<QWidget>(window.get(), control.Name)->geometry();
        // A width of 0 in the table marks a control whose size is not fixed, such as the
        // auto-sized laEntry, so only its top-left corner is compared.
        if (control.Rect.width() == 0)
            QCOMPARE(actual.topLeft(), control.Rect.topLeft());
        else
            QCOMPARE(actual, control.Rect);
    }

    const char *const order[] = {
        "edDictionary",    "bbDictionary", "edTranslation", "bbTranslation", "edWord",
        "btGetSuggestion", "btAdd",        "btReplace",     "btNext",        "bbSave",
        "bbReload",        "bbInfo",       "bbExit",        "btnHelp"};
    // Starting at each listed control, the loop follows the focus chain to the next direct child
    // that takes tab focus, which must be the following name in order.
    for (std::size_t i = 1; i < std::size(order); ++i) {
        QWidget *previous = Control<QWidget>(window.get(), order[i - 1]);
        QWidget *next = previous->nextInFocusChain();
        // Labels take no focus; editable combo boxes pass it through their line edit.
        while (next->parentWidget() != window.get() || !(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        QCOMPARE(next->objectName(), QLatin1String(order[i]));
    }
    // meTrans takes focus by click only, which keeps it out of the tab order checked above.
    QCOMPARE(Control<QWidget>(window.get(), "meTrans")->focusPolicy(), Qt::ClickFocus);
    Close(window);
}

void TestQuindleMain::replaceWord()
{
    auto window = Open({FPo});
    auto *edWord = Control<QLineEdit>(window.get(), "edWord");
    edWord->setText(u"Hauss"_s);
    // Replace changes every "teh" in the entry, so both occurrences become "Hauss" while
    // "tehnical" stays, because it is a different word.
    Control<QPushButton>(window.get(), "btReplace")->click();
    QCOMPARE(Control<QPlainTextEdit>(window.get(), "meTrans")->toPlainText(),
             u"Hauss tehnical Hauss"_s);
    QVERIFY(Control<QPushButton>(window.get(), "bbSave")->isEnabled());
    // The scan goes on in the text as it was shown.
    Control<QPushButton>(window.get(), "btNext")->click();
    // After the first "teh" the walk reaches "tehnical", not a second "Hauss", so the replacement
    // did not move the scan position.
    QCOMPARE(edWord->text(), u"tehnical"_s);

    // The answer is queued before Close because the save question comes up during close; declining
    // it leaves the file byte for byte as written.
    FDialogs->QueueAnswer(dbNo);
    Close(window);
    QCOMPARE(FDialogs->MessageTexts(), QStringList{u"Save changed po file?"_s});
    QCOMPARE(ReadTestFile(FPo), Catalogue);
    // The unknown replacement went into the personal list.
    QCOMPARE(
        ReadTestFile(qEnvironmentVariable("XDG_CONFIG_HOME") + u"/SpellCheck/de-de.Quindle.dic"_s),
        QByteArray("Hauss\r\n"));
}

void TestQuindleMain::saveWithBackup_data()
{
    QTest::addColumn<QByteArray>("keepLayout");
    QTest::addColumn<QByteArray>("saved");
    // Only the changed msgstr line is rewritten, so the LF endings and layout of every other line
    // survive.
    QTest::newRow("By default only the changed line changes")
        << QByteArray() << QByteArray(Catalogue).replace("teh tehnical teh", "Haus tehnical Haus");
    // The full rewrite uses CR LF, writes the header as an empty msgstr with a continuation line,
    // and puts a blank line after every entry.
    QTest::newRow("KeepLayout=0 writes the whole catalogue with CR LF")
        << QByteArray("KeepLayout=0\n")
        << QByteArray("msgid \"\"\r\nmsgstr \"\"\r\n\"Language: de\\n\"\r\n\r\nmsgid \"Beta\"\r\n"
                      "msgstr \"Haus tehnical Haus\"\r\n\r\nmsgid \"Gamma\"\r\n"
                      "msgstr \"Fensster\"\r\n\r\n");
}

void TestQuindleMain::saveWithBackup()
{
    QFETCH(QByteArray, keepLayout);
    WriteSettings("[Config]\nLastDic=" + FDic.toUtf8() + "\n" + keepLayout);
    // A stale backup is planted so the test can see that saving replaces it with the catalogue as
    // it was before the save.
    WriteTestFile(FPo + u".bak"_s, "older backup");
    auto window = Open({FPo});
    Control<QLineEdit>(window.get(), "edWord")->setText(u"Haus"_s);
    Control<QPushButton>(window.get(), "btReplace")->click();
    Control<QPushButton>(window.get(), "bbSave")->click();
    QVERIFY(!Control<QPushButton>(window.get(), "bbSave")->isEnabled());
    QTEST(ReadTestFile(FPo), "saved");
    QCOMPARE(ReadTestFile(FPo + u".bak"_s), Catalogue);
    // No .tmp file may be left beside the catalogue after the save.
    QVERIFY(!QFile::exists(FPo + u".tmp"_s));
    Close(window);
    QVERIFY(FDialogs->Messages.isEmpty());
    // The setting is written back at close.
    QCOMPARE(TSettingsFile(FIni).ReadInteger(u"Config"_s, u"KeepLayout"_s, -1),
             keepLayout.isEmpty() ? 1 : 0);
}

void TestQuindleMain::questionBeforeReload_data()
{
    QTest::addColumn<TDialogButton>("answer");
    QTest::addColumn<bool>("saved");
    QTest::newRow("yes saves the changes before the reload") << dbYes << true;
    QTest::newRow("no discards them") << dbNo << false;
}

void TestQuindleMain::questionBeforeReload()
{
    QFETCH(TDialogButton, answer);
    QFETCH(bool, saved);
    auto window = Open({FPo});
    Control<QLineEdit>(window.get(), "edWord")->setText(u"Haus"_s);
    Control<QPushButton>(window.get(), "btReplace")->click();
    // Queued before Reload is clicked, because the question is asked before the catalogue is read
    // again.
    FDialogs->QueueAnswer(answer);
    Control<QPushButton>(window.get(), "bbReload")->click();

    QCOMPARE(FDialogs->Messages.size(), 1);
    const auto &question = FDialogs->Messages.front();
    QCOMPARE(question.Text, u"Save changed po file?"_s);
    QCOMPARE(question.DefaultButton, dbYes);
    // The question defaults to Yes and opens at the top-left corner of bbReload on screen.
    QCOMPARE(question.Position, TopLeftOnScreen(Control<QWidget>(window.get(), "bbReload")));
    QCOMPARE(Control<QPlainTextEdit>(window.get(), "meTrans")->toPlainText(),
             saved ? u"Haus tehnical Haus"_s : u"teh tehnical teh"_s);
    // A backup exists only when Yes saved the file; No reloads the untouched file without writing
    // anything.
    QCOMPARE(QFile::exists(FPo + u".bak"_s), saved);
    Close(window);
    // Still one message: after the reload nothing is unsaved, so closing asks nothing.
    QCOMPARE(FDialogs->Messages.size(), 1);
}

void TestQuindleMain::declinedSaveKeepsChangesInMemory()
{
    auto window = Open({FPo});
    auto *edWord = Control<QLineEdit>(window.get(), "edWord");
    auto *bbSave = Control<QPushButton>(window.get(), "bbSave");
    edWord->setText(u"Haus"_s);
    Control<QPushButton>(window.get(), "btReplace")->click();

    // The file name is queued first and the answer second, because the button asks for the file
    // first and then whether to save the pending change.
    FDialogs->QueueFileName(FDic);
    FDialogs->QueueAnswer(dbNo);
    Control<QPushButton>(window.get(), "bbDictionary")->click();
    // Declining clears the unsaved mark, yet the first "Haus" replacement stays in memory and
    // appears in the file saved below.
    QVERIFY(!bbSave->isEnabled());
    // The search stays where it was; the next replacement brings the save back.
    Control<QPushButton>(window.get(), "btNext")->click();
    QCOMPARE(edWord->text(), u"tehnical"_s);
    edWord->setText(u"Fenster"_s);
    Control<QPushButton>(window.get(), "btReplace")->click();
    QVERIFY(bbSave->isEnabled());
    bbSave->click();
    QVERIFY(ReadTestFile(FPo).contains("msgstr \"Haus Fenster Haus\"\n"));
    Close(window);
}

void TestQuindleMain::dictionaryChoices()
{
    auto window = Open({FPo});
    auto *edWord = Control<QLineEdit>(window.get(), "edWord");
    auto *edDictionary = Control<TCloseUpComboBox>(window.get(), "edDictionary");
    // Moves the scan from the first "teh" to "tehnical" so the effect of each dictionary choice
    // shows in the next word.
    Control<QPushButton>(window.get(), "btNext")->click();
    QCOMPARE(edWord->text(), u"tehnical"_s);

    // Chosen with the button, the dictionary leaves the search where it was.
    FDialogs->QueueFileName(FDic);
    Control<QPushButton>(window.get(), "bbDictionary")->click();
    // The file request opens in the current dictionary's folder, written with a trailing slash.
    QCOMPARE(FDialogs->FileRequests.front().Folder, FFolder->path() + u'/');
    Control<QPushButton>(window.get(), "btNext")->click();
    // From "tehnical" the walk goes on to the second "teh", so picking with the button did not
    // restart the scan.
    QCOMPARE(edWord->text(), u"teh"_s);

    // Chosen in the box, it reloads the catalogue and starts over.
    QCOMPARE(edDictionary->ItemIndex(), 0);
    OpenAndCloseList(edDictionary);
    QCOMPARE(edWord->text(), u"teh"_s);
    // Had the close-up not restarted the scan, Next from the second "teh" would give "Fensster".
    // "tehnical" shows the scan began again at the top.
    Control<QPushButton>(window.get(), "btNext")->click();
    QCOMPARE(edWord->text(), u"tehnical"_s);
    Close(window);
}

void TestQuindleMain::catalogueChoiceTypedIsIgnored()
{
    const QString other = FFolder->filePath(u"other.po"_s);
    WriteTestFile(other, "msgid \"A\"\nmsgstr \"Fensster\"\n");
    // History0 is other.po and History1 is the opened catalogue, so row 0 of the box is the other
    // file.
    WriteSettings("[Config]\nLastDic=" + FDic.toUtf8() + "\n[Translations]\nHistory0=" +
                  other.toUtf8() + "\nHistory1=" + FPo.toUtf8() + "\n");
    auto window = Open({FPo});
    auto *edTranslation = Control<TCloseUpComboBox>(window.get(), "edTranslation");
    auto *edWord = Control<QLineEdit>(window.get(), "edWord");
    QCOMPARE(edWord->text(), u"teh"_s);

    // Typing into the box drops its selection to -1, and the following close-up is then ignored.
    QTest::keyClicks(edTranslation->lineEdit(), u"x"_s);
    QCOMPARE(edTranslation->ItemIndex(), -1);
    OpenAndCloseList(edTranslation);
    QCOMPARE(edWord->text(), u"teh"_s);

    ChooseFromList(edTranslation, 0);
    // The only entry of other.po is "Fensster", so seeing it proves the chosen file was loaded.
    QCOMPARE(edWord->text(), u"Fensster"_s);
    Close(window);
    QCOMPARE(TSettingsFile(FIni).ReadString(u"Config"_s, u"LastPo"_s, QString()), other);
}

void TestQuindleMain::endOfCatalogue()
{
    auto window = Open({FPo});
    auto *btNext = Control<QPushButton>(window.get(), "btNext");
    // Three steps through the walk: "teh", then "tehnical", then the second "teh", ending on
    // "Fensster".
    for (int i = 0; i < 3; ++i)
        btNext->click();
    QCOMPARE(Control<QLineEdit>(window.get(), "edWord")->text(), u"Fensster"_s);
    btNext->click();
    btNext->click();
    // Each step past the end shows the error again, placed under edWord's bottom-left corner.
    QCOMPARE(FDialogs->MessageTexts(),
             (QStringList{u"No more words found!"_s, u"No more words found!"_s}));
    QCOMPARE(FDialogs->Messages.front().Kind, dkError);
    QCOMPARE(FDialogs->Messages.front().Position,
             BottomLeftOnScreen(Control<QWidget>(window.get(), "edWord")));
    QCOMPARE(Control<QLabel>(window.get(), "laEntry")->text(), u"Line number: 7 (100%)"_s);
    // Next stays enabled after the end, and Replace with no current word marks nothing as changed.
    QVERIFY(btNext->isEnabled());
    // Replacing after the end changes nothing.
    Control<QPushButton>(window.get(), "btReplace")->click();
    QVERIFY(!Control<QPushButton>(window.get(), "bbSave")->isEnabled());
    Close(window);
}

void TestQuindleMain::nothingToFind()
{
    // A catalogue with only the header has no words to check.
    WriteTestFile(FPo, "msgid \"\"\nmsgstr \"Language: de\\n\"\n");
    auto window = Open({FPo});
    QCOMPARE(FDialogs->MessageTexts(), QStringList{u"No misspelled words found!"_s});
    // This message is placed under bbTranslation rather than under edWord.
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
    QTest::newRow("a missing file") << QByteArray() << u"File not found: %1"_s;
    QTest::newRow("a syntax error")
        << QByteArray("msgid \"a\"\nmsgstr \"b\"\nmsgid \n")
        << u"Error in line 3 of po file! Illegal line: "_s;
    QTest::newRow("a duplicate msgid")
        << QByteArray("msgid \"a\"\nmsgstr \"b\"\n\nmsgid \"a\"\nmsgstr \"c\"\n")
        << u"Error reading po file: %1"_s;
}

void TestQuindleMain::catalogueErrors()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, status);
    // An empty content row stands for a missing file, so the catalogue is removed instead of
    // written.
    if (content.isEmpty())
        QFile::remove(FPo);
    else
        WriteTestFile(FPo, content);
    auto window = Open({FPo});
    auto *laEntry = Control<QLabel>(window.get(), "laEntry");
    QCOMPARE(laEntry->text(), status.arg(FPo));
    // Load errors are shown only in the status label in red; the check below confirms no message
    // box was raised.
    QCOMPARE(laEntry->palette().color(QPalette::WindowText), QColor(Qt::red));
    QVERIFY(Control<QLineEdit>(window.get(), "edWord")->text().isEmpty());
    QVERIFY(!Control<QPushButton>(window.get(), "btNext")->isEnabled());
    QVERIFY2(FDialogs->Messages.isEmpty(), qPrintable(FDialogs->MessageTexts().join(u'|')));
    Close(window);
}

void TestQuindleMain::noDictionaryEndsTheProgram()
{
    // An empty settings file has no LastDic, so the window must ask for a dictionary.
    WriteSettings("");
    auto window = Open({FPo});
    // No file name is queued, and after the single request the window is expected to hide on its
    // own.
    QCOMPARE(FDialogs->FileRequests.size(), 1);
    QCOMPARE(FDialogs->FileRequests.front().Title, u"Select dictionary file"_s);
    QCOMPARE(FDialogs->FileRequests.front().Filter, u"dictionaries|*.dic|all|*.*"_s);
    // The program has no dictionary folder of its own here.
    QCOMPARE(FDialogs->FileRequests.front().Folder, u"/usr/share/hunspell"_s);
    QTRY_VERIFY(!window->isVisible());
}

void TestQuindleMain::suggestions()
{
    WriteTestFile(FPo, "msgid \"a\"\nmsgstr \"Hauss\"\n");
    auto window = Open({FPo});
    auto *edWord = Control<QLineEdit>(window.get(), "edWord");
    QCOMPARE(edWord->text(), u"Hauss"_s);
    Control<QPushButton>(window.get(), "btGetSuggestion")->click();
    QVERIFY(FPopup->isVisible());
    // The popup opens 2 pixels below edWord's bottom-left corner and is as wide as edWord.
    QCOMPARE(FPopup->pos(), BottomLeftOnScreen(edWord, QPoint(0, 2)));
    QCOMPARE(FPopup->width(), edWord->width());
    QListWidget *rows = FPopup->lbSelect();
    QVERIFY(rows->count() >= 1);
    const QList<QListWidgetItem *> haus = rows->findItems(u"Haus"_s, Qt::MatchExactly);
    QCOMPARE(haus.size(), 1);
    // Clicking the "Haus" row copies it into edWord and closes the popup.
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                      rows->visualItemRect(haus.front()).center());
    QCOMPARE(edWord->text(), u"Haus"_s);
    QVERIFY(!FPopup->isVisible());
    Close(window);
}

void TestQuindleMain::settingsAndHistories()
{
    // History5 leaves a gap after History0 in the dictionary history; the checks at the end show
    // the list closed up when saved.
    WriteSettings("[Config]\nTop=33\nLeft=44\nLastDic=" + FDic.toUtf8() +
                  "\nLastPo=" + FPo.toUtf8() + "\n[Translations]\nHistory0=" + FPo.toUtf8() +
                  "\n[Dictionaries]\nHistory0=" + FDic.toUtf8() + "\nHistory5=/x/en_US.dic\n");
    // With no parameters, the window opens the catalogue named by LastPo.
    auto window = Open();
    // Left=44 and Top=33 give the position (44,33).
    QCOMPARE(window->pos(), QPoint(44, 33));
    QCOMPARE(Control<QLineEdit>(window.get(), "edWord")->text(), u"teh"_s);
    auto *edDictionary = Control<TCloseUpComboBox>(window.get(), "edDictionary");
    QCOMPARE(edDictionary->count(), 2);
    QCOMPARE(edDictionary->currentText(), FDic);

    const QString other = FFolder->filePath(u"other.po"_s);
    WriteTestFile(other, "msgid \"A\"\nmsgstr \"Fenster\"\n");
    FDialogs->QueueFileName(other);
    Control<QPushButton>(window.get(), "bbTranslation")->click();
    QCOMPARE(FDialogs->FileRequests.front().Title, u"Select po file for spell checking"_s);
    QCOMPARE(FDialogs->FileRequests.front().Filter, u"po files|*.po|all|*.*"_s);
    // The window title shows the chosen catalogue path.
    QCOMPARE(window->windowTitle(), other);
    window->move(55, 66);
    Close(window);

    const TSettingsFile settings(FIni);
    QCOMPARE(settings.ReadInteger(u"Config"_s, u"Left"_s, 0), 55);
    QCOMPARE(settings.ReadInteger(u"Config"_s, u"Top"_s, 0), 66);
    QCOMPARE(settings.ReadString(u"Config"_s, u"LastPo"_s, QString()), other);
    // The newly chosen file moves to the front of the history and the previous one shifts to
    // History1.
    QCOMPARE(settings.ReadString(u"Translations"_s, u"History0"_s, QString()), other);
    QCOMPARE(settings.ReadString(u"Translations"_s, u"History1"_s, QString()), FPo);
    QCOMPARE(settings.ReadString(u"Dictionaries"_s, u"History1"_s, QString()), u"/x/en_US.dic"_s);
    // The gap is closed: /x/en_US.dic is rewritten as History1 and History5 is gone.
    QVERIFY(!settings.ValueExists(u"Dictionaries"_s, u"History5"_s));
}

void TestQuindleMain::helpAndAbout()
{
    auto window = Open({FPo});
    const QString caption = window->windowTitle();
    Control<QPushButton>(window.get(), "btnHelp")->click();
    QCOMPARE(FDialogs->HelpTargets.size(), 1);
    // The help target is checked only by its ending, since the part before it depends on where
    // help is installed.
    QVERIFY2(FDialogs->HelpTargets.front().endsWith(u"tools.html#spell"_s),
             qPrintable(FDialogs->HelpTargets.front()));
    Control<QPushButton>(window.get(), "bbInfo")->click();
    QCOMPARE(FDialogs->Messages.size(), 1);
    QCOMPARE(FDialogs->Messages.front().Kind, dkInformation);
    // The info text starts with the window caption followed by " - ".
    QVERIFY(FDialogs->Messages.front().Text.startsWith(caption + u" - "_s));
    Close(window);
    // Closing the window closes the help once, even though help was opened only once.
    QCOMPARE(FDialogs->CloseHelpCalls, 1);
}

VANTEREL_GUI_TEST_MAIN(TestQuindleMain)
#include "tst_quindlemain.moc"
