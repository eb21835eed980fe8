/*
 * Tests TCheckHistory, which records the stops and undoable steps of a spell-check walk that
 * TMisspellingSearch makes through a catalogue. Every test gets a new search whose dictionary is
 * the fixture's FKnown set. A test that changes FKnown calls ForgetCheckedWords so the search asks
 * again. Leaving must be called before each NextWord so the history has a stop to go back to. The
 * tests cover going back, undoing replacements, added words and replace-all in reverse order, and
 * CatalogueState, which tells the catalogue states apart.
 */
#include "CheckHistory.h"

#include <PoEntryList.h>
#include <QSet>
#include <TestMain.h>

using namespace Qt::StringLiterals;

namespace
{

// A catalogue of translations, the msgids "a", "b", ... in file order, with a header.
void Fill(TPoEntryList &list, const QStringList &translations)
{
    // The header has an empty msgid, so FindEntry(QString()) reaches it later.
    TPoEntry header;
    header.MsgStr = u"Language: de\n"_s;
    list.AddEntry(header);
    // Letters 'a', 'b', … become the msgids, so FindEntry(u"b") finds the second translation.
    char msgid = 'a';
    for (const QString &translation : translations) {
        TPoEntry entry;
        entry.MsgId = QString(QChar(msgid++));
        entry.MsgStr = translation;
        list.AddEntry(entry);
    }
}

// The entry's line and the word the search stands at.
QString Where(const TMisspellingSearch &search)
{
    // Renders a stop as "msgid:word@offset", for example "a:teh@0", or as "end" when the search
    // has no entry.
    return search.CurEntry() ? search.CurEntry()->MsgId + u':' + search.LastWord() + u'@' +
                                   QString::number(search.WordStart())
                             : u"end"_s;
}

} // namespace

class TestCheckHistory : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void backReturnsToEachStopPassed();
    void undoTakesBackTheStepsInTurn();
    void replaceAllInTheCatalogue_data();
    void replaceAllInTheCatalogue();
    void returningToAnEntryChangedBeforeTheWordScansItAgain();

private:
    // Words the dictionary accepts. The lambda reads this set at every call, so changes take
    // effect once the search forgets its checked words.
    QSet<QString> FKnown;
    std::unique_ptr<TMisspellingSearch> FSearch;
};

void TestCheckHistory::init()
{
    FKnown = {u"gut"_s, u"Haus"_s};
    // init runs before each test function, so each test starts with a fresh search and known set.
    FSearch = std::make_unique<TMisspellingSearch>(
        [this](const QString &word) { return FKnown.contains(word); });
}

void TestCheckHistory::backReturnsToEachStopPassed()
{
    TPoEntryList list;
    Fill(list, {u"teh gut tehnical"_s, u"Fensster"_s});
    TCheckHistory history(*FSearch);
    QVERIFY(FSearch->StartCheck(list));
    QVERIFY(!history.CanGoBack());
    QVERIFY(!history.GoBack());
    QStringList walked;
    // "gut" is known, so the walk over "teh gut tehnical" stops at offsets 0 and 8 ("teh " and
    // "gut " are 4 characters each), then in entry b.
    do {
        walked << Where(*FSearch);
        history.Leaving();
    } while (FSearch->NextWord());
    QCOMPARE(walked, (QStringList{u"a:teh@0"_s, u"a:tehnical@8"_s, u"b:Fensster@0"_s}));
    // From the end back over every stop; the walk goes on from there as before.
    for (qsizetype i = walked.size() - 1; i >= 0; --i) {
        QVERIFY(history.GoBack());
        QCOMPARE(Where(*FSearch), walked[i]);
    }
    QVERIFY(!history.CanGoBack());
    // Going back moves the search itself: the next word after the first stop is the second stop
    // again.
    QVERIFY(FSearch->NextWord());
    QCOMPARE(Where(*FSearch), walked[1]);

    // A stop where a replacement was made shows the replacement, even a known one.
    QVERIFY(history.Replace(u"Haus"_s));
    history.Leaving();
    QVERIFY(FSearch->NextWord());
    QVERIFY(history.GoBack());
    QCOMPARE(Where(*FSearch), u"a:Haus@8"_s);
    QVERIFY(FSearch->NextWord());
    QCOMPARE(Where(*FSearch), walked[2]);
}

void TestCheckHistory::undoTakesBackTheStepsInTurn()
{
    TPoEntryList list;
    Fill(list, {u"teh gut teh"_s, u"Fensster teh"_s});
    TCheckHistory history(*FSearch);
    QVERIFY(FSearch->StartCheck(list));
    QCOMPARE(history.CatalogueState(), 0u);
    QVERIFY(!history.CanUndo());

    // The first step changes CatalogueState from 0. The added word is recorded as a step of its
    // own after it.
    QVERIFY(history.Replace(u"grün"_s));
    const quint64 replaced = history.CatalogueState();
    QVERIFY(replaced != 0);
    history.WordAdded(u"grün"_s);
    FKnown.insert(u"grün"_s);
    FSearch->ForgetCheckedWords();
    history.Leaving();
    QVERIFY(FSearch->NextWord());
    // After the replacement the text is "grün gut teh": "grün gut " is 9 characters, so the next
    // rejected word starts at 9.
    QCOMPARE(Where(*FSearch), u"a:teh@9"_s);
    // The word found, replaced by itself, is no step.
    QVERIFY(history.Replace(u"teh"_s));
    QCOMPARE(history.LastStep(), ukAddWord);
    history.Leaving();
    QVERIFY(FSearch->NextWord());
    qsizetype entries = 0;
    // The one occurrence in "Fensster teh" changes, so the return value is 1 and one entry is
    // counted through the out parameter.
    QCOMPARE(history.ReplaceAll(list, u"Fenster"_s, entries), 1);
    QCOMPARE(entries, 1);
    QVERIFY(history.CatalogueState() != replaced);

    QStringList forgotten;
    const auto forget = [&](const QString &word) {
        forgotten << word;
        FKnown.remove(word);
        FSearch->ForgetCheckedWords();
    };
    QString word;
    // LastStep also reports the word the step was about, here the misspelling that was replaced.
    QCOMPARE(history.LastStep(&word), ukReplaceAll);
    QCOMPARE(word, u"Fensster"_s);
    // Undo takes back the last step, restores the text, puts the search at the step's word, and
    // returns CatalogueState to the value it had before the step.
    QCOMPARE(history.Undo(forget), ukReplaceAll);
    QCOMPARE(list.FindEntry(u"b"_s)->MsgStr, u"Fensster teh"_s);
    QCOMPARE(Where(*FSearch), u"b:Fensster@0"_s);
    QCOMPARE(history.CatalogueState(), replaced);
    // The word added goes out of the list, and the search is at it again.
    QCOMPARE(history.Undo(forget), ukAddWord);
    QCOMPARE(forgotten, QStringList{u"grün"_s});
    QCOMPARE(Where(*FSearch), u"a:grün@0"_s);
    QCOMPARE(history.CatalogueState(), replaced);
    // Undoing the first step brings back state 0, the value at the start, not a new value.
    QCOMPARE(history.Undo(forget), ukReplace);
    QCOMPARE(list.FindEntry(u"a"_s)->MsgStr, u"teh gut teh"_s);
    QCOMPARE(Where(*FSearch), u"a:teh@0"_s);
    QCOMPARE(history.CatalogueState(), 0u);
    // The stops passed after the first step are gone with it.
    QVERIFY(!history.CanGoBack());
    QCOMPARE(history.Undo(forget), ukNone);
    QVERIFY(FSearch->NextWord());
    // The walk goes on from the restored first stop, to the second "teh" at offset 8.
    QCOMPARE(Where(*FSearch), u"a:teh@8"_s);
}

void TestCheckHistory::replaceAllInTheCatalogue_data()
{
    QTest::addColumn<QStringList>("translations");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("entries");
    // "Teh" with a capital is not replaced. "&teh" counts, since "&" does not join the word. The
    // count is 4 in 3 entries.
    QTest::newRow("whole words of the same spelling in every entry")
        << QStringList{u"teh tehnical teh"_s, u"Teh, teh!"_s, u"&teh"_s}
        << u"the"_s << QStringList{u"the tehnical the"_s, u"Teh, the!"_s, u"&the"_s} << 4 << 3;
    // Plural forms are separated by U+0000, and each form is searched: 1 + 2 = 3 in 2 entries.
    QTest::newRow("plural forms too")
        << QStringList{u"teh"_s, u"ein teh\u0000zwei teh"_s} << u"the"_s
        << QStringList{u"the"_s, u"ein the\u0000zwei the"_s} << 3 << 2;
    QTest::newRow("an empty replacement deletes the word")
        << QStringList{u"teh gut"_s, u"gut teh"_s} << QString()
        << QStringList{u" gut"_s, u"gut "_s} << 2 << 2;
    // Replacing the word by itself counts no change and leaves no undo step.
    QTest::newRow("the word itself changes nothing")
        << QStringList{u"teh"_s, u"teh"_s} << u"teh"_s << QStringList{u"teh"_s, u"teh"_s} << 0
        << 0;
}

void TestCheckHistory::replaceAllInTheCatalogue()
{
    QFETCH(QStringList, translations);
    QFETCH(QString, replacement);
    QFETCH(QStringList, after);
    QFETCH(int, count);
    QFETCH(int, entries);
    TPoEntryList list;
    Fill(list, translations);
    TCheckHistory history(*FSearch);
    QVERIFY(FSearch->StartCheck(list));
    // The search starts at the first word the dictionary rejects, and ReplaceAll replaces every
    // whole-word copy of that word.
    QCOMPARE(FSearch->LastWord(), u"teh"_s);
    // -1 proves that ReplaceAll writes the entry count even when it is 0.
    qsizetype changed = -1;
    QCOMPARE(history.ReplaceAll(list, replacement, changed), count);
    QCOMPARE(changed, entries);
    for (qsizetype i = 0; i < translations.size(); ++i)
        QCOMPARE(list.FindEntry(QString(QChar(char16_t(u'a' + i))))->MsgStr, after[i]);
    // The header is no translation.
    QCOMPARE(list.FindEntry(QString())->MsgStr, u"Language: de\n"_s);
    QCOMPARE(history.CanUndo(), entries > 0);
    // An empty callback is enough, since no added word has to be forgotten.
    history.Undo({});
    for (qsizetype i = 0; i < translations.size(); ++i)
        QCOMPARE(list.FindEntry(QString(QChar(char16_t(u'a' + i))))->MsgStr, translations[i]);
}

void TestCheckHistory::returningToAnEntryChangedBeforeTheWordScansItAgain()
{
    TPoEntryList list;
    Fill(list, {u"teh gut tehnical"_s, u"Fensster"_s});
    TCheckHistory history(*FSearch);
    QVERIFY(FSearch->StartCheck(list));
    // Two Leaving/NextWord rounds record the stops "teh"@0 and "tehnical"@8 and leave the search
    // in entry b.
    history.Leaving();
    QVERIFY(FSearch->NextWord());
    history.Leaving();
    QVERIFY(FSearch->NextWord());
    // The translation changed before the words of both stops since: the scan starts again at
    // its beginning and stops at the first word the dictionary rejects.
    list.FindEntry(u"a"_s)->MsgStr = u"the tehnical"_s;
    QVERIFY(history.GoBack());
    // "the" is rejected until the next line adds it to the known words.
    QCOMPARE(Where(*FSearch), u"a:the@0"_s);
    FKnown.insert(u"the"_s);
    FSearch->ForgetCheckedWords();
    QVERIFY(history.GoBack());
    // The second step back rescans the changed text from its start and now stops at "tehnical",
    // which sits at offset 4 in "the tehnical".
    QCOMPARE(Where(*FSearch), u"a:tehnical@4"_s);
}

VANTEREL_TEST_MAIN(TestCheckHistory)
#include "TestCheckHistory.moc"
