/*
 * Checks TMisspellingSearch, which walks a PO catalogue's translations word by word and stops at
 * each word the dictionary callback rejects, and the free function ReplaceWholeWord. Each test
 * builds a catalogue from TRow values, gives the search the counting checker of a TFakeDictionary,
 * and drives it with StartCheck and then NextWord until either returns false. Between stops it
 * reads the current word, its entry, position and progress, or replaces the word. Data-driven
 * slots pin down how a translation is split into candidates under plain and program word rules,
 * and how columns, offsets and percentages are counted.
 */
#include "MisspellingSearch.h"
#include "WordText.h"

#include <PoEntryList.h>
#include <QSet>
#include <TestMain.h>

using namespace Qt::StringLiterals;

namespace
{

// One catalogue entry: the msgid as UTF-8, the translation, the line stored as IdLine, and whether
// it is fuzzy.
struct TRow {
    const char *MsgId;
    QString MsgStr;
    int Line;
    bool Fuzzy = false;
};

// A catalogue from rows; the header entry counts as a row with an empty msgid.
void Fill(TPoEntryList &list, const QList<TRow> &rows)
{
    for (const TRow &row : rows) {
        TPoEntry entry;
        entry.MsgId = QString::fromUtf8(row.MsgId);
        entry.MsgStr = row.MsgStr;
        entry.IdLine = row.Line;
        entry.Fuzzy = row.Fuzzy;
        // Entries are added in the order given, which is the file order a woFile walk follows.
        list.AddEntry(entry);
    }
}

// A dictionary that knows the given words; it counts what it was asked.
struct TFakeDictionary {
    QSet<QString> Known;
    int Checks = 0;

    // The lambda holds this, so the fake dictionary must outlive every search that stores the
    // checker.
    TCheckWordFunc Checker()
    {
        return [this](const QString &word) {
            ++Checks;
            return Known.contains(word);
        };
    }
};

// Every word the search stops at, in order, with the line of its entry.
QStringList Walk(TMisspellingSearch &search, TPoEntryList &list)
{
    QStringList found;
    // Each walk starts from StartCheck, so a second walk on the same search starts over at the
    // first entry.
    for (bool ok = search.StartCheck(list); ok; ok = search.NextWord())
        found << QStringLiteral("%1:%2").arg(search.CurEntry()->IdLine).arg(search.LastWord());
    return found;
}

} // namespace

class TestMisspellingSearch : public QObject
{
    Q_OBJECT

private slots:
    void candidates_data();
    void candidates();
    void wordColumn_data();
    void wordColumn();
    void isWord_data();
    void isWord();
    void ignoreAll();
    void dictionaryIsAskedOncePerWord();
    void entriesChecked();
    void walkOrder_data();
    void walkOrder();
    void wordPosition_data();
    void wordPosition();
    void recheckEntry();
    void percentOfShownEntry();
    void headerOnlyCatalogue();
    void emptyCatalogue();
    void endOfCatalogueIsNotScannedTwice();
    void dictionaryAcceptingEverythingFindsNothing();
    void replaceWord_data();
    void replaceWord();
    void replacingGoesOnAfterTheReplacedWord();
    void replacementKeepsTheAcceleratorMark_data();
    void replacementKeepsTheAcceleratorMark();
    void replaceWithoutCurrentEntry();
};

void TestMisspellingSearch::candidates_data()
{
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("words");

    const QString c = QStringLiteral("C");
    QTest::newRow("brackets and a full stop are stripped")
        << u"Datei (öffnen)."_s << c << QStringList{u"Datei"_s, u"öffnen"_s};
    // The hyphen splits off "E", and a single letter is not a candidate.
    QTest::newRow("a hyphen separates words, one letter is skipped")
        << u"E-Mail"_s << c << QStringList{u"Mail"_s};
    QTest::newRow("accelerator marks are removed wherever they stand")
        << u"&Speichern Spei&chern"_s << c << QStringList{u"Speichern"_s, u"Speichern"_s};
    // The three placeholders go even inside brackets and quotes, while the percentage keeps its
    // sign.
    QTest::newRow("placeholders are skipped, a percentage is not")
        << u"%s (%d) '%1' 50%"_s << c << QStringList{u"50%"_s};
    // All five forms give nothing, the negative number and the $ and 0x hexadecimal forms
    // included.
    QTest::newRow("numbers in point notation, exponents and hexadecimal are skipped")
        << u"3.5 1e3 -12 $1F 0x1f"_s << c << QStringList{};
    QTest::newRow("a decimal comma is a word in a point locale")
        << u"3,5"_s << c << QStringList{u"3,5"_s};
    // In a comma locale "3,5" is a number, and "3.5" is skipped too, as point notation is in any
    // locale.
    QTest::newRow("a decimal comma is a number in a comma locale")
        << u"3,5 3.5"_s << u"de_DE"_s << QStringList{};
    QTest::newRow("nan and inf are words") << u"nan inf"_s << c << QStringList{u"nan"_s, u"inf"_s};
    // Only blanks and line feeds separate words; a tab stays inside the candidate.
    QTest::newRow("a tab joins two words") << u"eins\tzwei"_s << c << QStringList{u"eins\tzwei"_s};
    // Empty candidates are never reported, and the check count below shows they are not sent to
    // the dictionary either.
    QTest::newRow("two spaces and a space after a hyphen give empty candidates")
        << u"ab  cd- ef"_s << c << QStringList{u"ab"_s, u"cd"_s, u"ef"_s};
    // Plain rules strip angle brackets only at the ends of a candidate, so the inner tag text
    // stays.
    QTest::newRow("markup loses only its outer angle brackets")
        << u"<b>Datei</b>"_s << c << QStringList{u"b>Datei</b"_s};
    QTest::newRow("line feeds separate words, blanks around the text are trimmed")
        << u"  Zeile eins\nZeile zwei.\n"_s << c
        << QStringList{u"Zeile"_s, u"eins"_s, u"Zeile"_s, u"zwei"_s};
    QTest::newRow("quotes and closing punctuation are stripped")
        << u"\"Hallo\", 'Welt'?! [ok]:"_s << c << QStringList{u"Hallo"_s, u"Welt"_s, u"ok"_s};
    // A NUL character separates plural forms, and each form is split on its own.
    QTest::newRow("plural forms are separate texts")
        << u"Datei\u0000Dateien"_s << c << QStringList{u"Datei"_s, u"Dateien"_s};
}

void TestMisspellingSearch::candidates()
{
    QFETCH(QString, translation);
    QFETCH(QString, locale);
    QFETCH(QStringList, words);

    TPoEntryList list;
    Fill(list, {{"Source", translation, 7}});
    TFakeDictionary dictionary;
    TMisspellingSearch search(dictionary.Checker(), QLocale(locale));
    // Plain rules are set because program rules treat markup differently, as wordColumn shows.
    search.SetWordRules(wrPlain);
    QStringList found;
    for (bool ok = search.StartCheck(list); ok; ok = search.NextWord())
        found << search.LastWord();
    QCOMPARE(found, words);
    // The fake knows no word, so each candidate sent to it is reported; the count equals the
    // distinct words because a repeat such as the second Speichern costs no new check.
    QCOMPARE(dictionary.Checks, QSet<QString>(words.begin(), words.end()).size());
}

void TestMisspellingSearch::wordColumn_data()
{
    QTest::addColumn<bool>("plain");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QStringList>("found");

    // Columns count characters of the msgstr from 1: blanks before the text, line feeds and
    // the two halves of a character beyond U+FFFF count once.
    const QString text = u"  Die <b>Dtei</b>\n\U0001D518 Fensster"_s;
    // Under program rules the tag is skipped and Dtei starts at column 10; the line feed takes
    // column 18, the character beyond U+FFFF column 19, and Fensster starts at 21.
    QTest::newRow("program rules")
        << false << text
        << QStringList{u"3:Die"_s, u"10:Dtei"_s, u"19:\U0001D518"_s, u"21:Fensster"_s};
    // Plain rules drop only the opening bracket, so the candidate starts at the b in column 8.
    QTest::newRow("plain rules") << true << text
                                 << QStringList{u"3:Die"_s, u"8:b>Dtei</b"_s, u"19:\U0001D518"_s,
                                                u"21:Fensster"_s};
}

void TestMisspellingSearch::wordColumn()
{
    QFETCH(bool, plain);
    QFETCH(QString, translation);
    TPoEntryList list;
    Fill(list, {{"Source", translation, 3}});
    TFakeDictionary dictionary;
    TMisspellingSearch search(dictionary.Checker());
    search.SetWordRules(plain ? wrPlain : wrProgram);
    QStringList found;
    for (bool ok = search.StartCheck(list); ok; ok = search.NextWord())
        found << QString::number(search.WordColumn()) + u':' + search.LastWord();
    QTEST(found, "found");
}

void TestMisspellingSearch::isWord_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("program");
    QTest::addColumn<bool>("plain");

    QTest::newRow("a word") << u" Anzeige "_s << true << true;
    QTest::newRow("markup") << u"b>Anzeige</b"_s << false << true;
    QTest::newRow("a compound") << u"E-Mail"_s << true << false;
    QTest::newRow("two words") << u"zwei Wörter"_s << false << false;
    QTest::newRow("an accelerator mark") << u"Spei&chern"_s << false << false;
    QTest::newRow("typographic quotes") << u"„ja“"_s << false << true;
    QTest::newRow("quotes") << u"\"ja\""_s << false << false;
    QTest::newRow("a placeholder") << u"%s"_s << false << false;
    QTest::newRow("a number") << u"42"_s << false << false;
    QTest::newRow("a single letter") << u"x"_s << false << false;
    QTest::newRow("a file name") << u"setup.exe"_s << false << true;
}

void TestMisspellingSearch::isWord()
{
    QFETCH(QString, text);
    TMisspellingSearch search([](const QString &) { return false; });
    // A new search applies program rules, so the first check needs no SetWordRules; the checker
    // plays no part in IsWord.
    QTEST(search.IsWord(text), "program");
    search.SetWordRules(wrPlain);
    QTEST(search.IsWord(text), "plain");
}

void TestMisspellingSearch::ignoreAll()
{
    TPoEntryList list;
    Fill(list, {{"a", u"Fensster Hauss"_s, 5}, {"b", u"Fensster Apfell"_s, 9}});
    TFakeDictionary dictionary;
    TMisspellingSearch search(dictionary.Checker());
    QVERIFY(search.StartCheck(list));
    QCOMPARE(search.LastWord(), u"Fensster"_s);
    search.IgnoreAll(search.LastWord());
    // IgnoreAll skips Fensster in both entries; Hauss is found again because the walk restarts at
    // StartCheck.
    QCOMPARE(Walk(search, list), (QStringList{u"5:Hauss"_s, u"9:Apfell"_s}));
}

void TestMisspellingSearch::dictionaryIsAskedOncePerWord()
{
    TPoEntryList list;
    Fill(list, {{"a", u"Haus Fensster Haus"_s, 5}, {"b", u"Fensster, Haus."_s, 9}});
    TFakeDictionary dictionary;
    dictionary.Known = {u"Haus"_s};
    TMisspellingSearch search(dictionary.Checker());
    // Haus is asked once and Fensster once across both entries, the copies with a comma and a full
    // stop included.
    QCOMPARE(Walk(search, list), (QStringList{u"5:Fensster"_s, u"9:Fensster"_s}));
    QCOMPARE(dictionary.Checks, 2);

    // A word added to the dictionary is asked about again.
    dictionary.Known.insert(u"Fensster"_s);
    search.ForgetCheckedWords();
    QCOMPARE(Walk(search, list), QStringList());
    // ForgetCheckedWords drops the remembered answers, so the second walk asks both words again: 2
    // more checks, 4 in all.
    QCOMPARE(dictionary.Checks, 4);
}

void TestMisspellingSearch::entriesChecked()
{
    TPoEntryList list;
    Fill(list, {{"", u"Project-Id-Version: Wrongg\n"_s, 2},
                {"Alpha", u"Fehlerr"_s, 10},
                {"Alpha2", u"%s <br/>"_s, 15},
                {"Beta", u""_s, 20},
                {"Gamma", u"gAMMA"_s, 30},
                {"Delta", u"Unscharff"_s, 40, true}});
    TFakeDictionary dictionary;
    TMisspellingSearch search(dictionary.Checker());
    // Only Fehlerr and Unscharff are reported: the header's text, a placeholder with a tag, an
    // empty translation and gAMMA give nothing, and a fuzzy entry is still checked.
    QCOMPARE(Walk(search, list), (QStringList{u"10:Fehlerr"_s, u"40:Unscharff"_s}));
}

void TestMisspellingSearch::walkOrder_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("walk");
    QTest::addColumn<QList<int>>("percents");
    QTest::newRow("by key") << int(woKey) << QStringList{u"9:Eins"_s, u"2:Drei"_s, u"5:Zwei"_s}
                            << QList<int>{33, 67, 100};
    QTest::newRow("in file order")
        << int(woFile) << QStringList{u"2:Drei"_s, u"5:Zwei"_s, u"9:Eins"_s}
        << QList<int>{33, 67, 100};
}

void TestMisspellingSearch::walkOrder()
{
    QFETCH(int, order);
    QFETCH(QStringList, walk);
    QFETCH(QList<int>, percents);
    TPoEntryList list;
    Fill(list, {{"", u"Language: de\n"_s, 1},
                {"Mike", u"Drei"_s, 2},
                {"Zulu", u"Zwei"_s, 5},
                {"Alpha", u"Eins"_s, 9}});
    TFakeDictionary dictionary;
    TMisspellingSearch search(dictionary.Checker());
    // A new search walks by key.
    QCOMPARE(search.WalkOrder(), woKey);
    search.SetWalkOrder(TWalkOrder(order));
    QCOMPARE(Walk(search, list), walk);
    QList<int> seen;
    // EntryPercent is read at each stop, with three checkable entries giving 33, 67 and 100.
    for (bool ok = search.StartCheck(list); ok; ok = search.NextWord())
        seen << search.EntryPercent();
    QCOMPARE(seen, percents);
}

void TestMisspellingSearch::wordPosition_data()
{
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QStringList>("known");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    // WordStart is an offset from 0 in the msgstr: two blanks and a bracket put Hauss at 3.
    QTest::newRow("after blanks and an opening bracket")
        << u"  (Hauss)"_s << QStringList() << 3 << 5;
    QTest::newRow("an accelerator mark counts in the length")
        << u"Spei&chern"_s << QStringList() << 0 << 10;
    // Datei takes offsets 0 to 4 and the NUL separator 5, so the second form starts at 6.
    QTest::newRow("in the second plural form")
        << u"Datei\u0000Dateiien"_s << QStringList{u"Datei"_s} << 6 << 8;
    QTest::newRow("after a line feed") << u"Eins\nZwei"_s << QStringList{u"Eins"_s} << 5 << 4;
}

void TestMisspellingSearch::wordPosition()
{
    QFETCH(QString, translation);
    QFETCH(QStringList, known);
    QFETCH(int, start);
    QFETCH(int, length);
    TPoEntryList list;
    Fill(list, {{"a", translation, 3}});
    TFakeDictionary dictionary;
    dictionary.Known = QSet<QString>(known.cbegin(), known.cend());
    TMisspellingSearch search(dictionary.Checker());
    QVERIFY(search.StartCheck(list));
    QCOMPARE(search.WordStart(), start);
    QCOMPARE(search.WordLength(), length);
}

void TestMisspellingSearch::recheckEntry()
{
    TPoEntryList list;
    Fill(list, {{"a", u"Hauss Fensster"_s, 3}, {"b", u"Tirr"_s, 6}});
    TFakeDictionary dictionary;
    TMisspellingSearch search(dictionary.Checker());
    QVERIFY(search.StartCheck(list));
    QVERIFY(search.NextWord());
    QCOMPARE(search.LastWord(), u"Fensster"_s);
    // TakeShownEntry hands over the entry of the last stop and clears it; a second call with no
    // new stop returns nullptr.
    search.TakeShownEntry();

    // Another dictionary: the entry is scanned again from its start.
    QVERIFY(search.RecheckEntry());
    QCOMPARE(search.LastWord(), u"Hauss"_s);
    QCOMPARE(search.TakeShownEntry()->IdLine, 3);
    dictionary.Known = {u"Hauss"_s, u"Fensster"_s};
    search.ForgetCheckedWords();
    // Now entry a yields nothing, and the recheck goes on to Tirr in entry b.
    QVERIFY(search.RecheckEntry());
    QCOMPARE(search.LastWord(), u"Tirr"_s);
    QVERIFY(!search.NextWord());
    // Once the walk has ended there is no entry left to recheck.
    QVERIFY(!search.RecheckEntry());
}

void TestMisspellingSearch::percentOfShownEntry()
{
    TPoEntryList list;
    Fill(list, {{"", u"Language: de\n"_s, 2},
                {"a", u"Eins"_s, 5},
                {"b", u"Zwei"_s, 9},
                {"c", u"Drei"_s, 13}});
    TFakeDictionary dictionary;
    dictionary.Known = {u"Zwei"_s};
    TMisspellingSearch search(dictionary.Checker());

    QVERIFY(search.StartCheck(list));
    QCOMPARE(search.TakeShownEntry()->IdLine, 5);
    // The header counts as a row before entry a, which gives 1 of 3 entries, 33.
    QCOMPARE(search.EntryPercent(), 33);
    QVERIFY(search.NextWord());
    // Zwei is known, so the stop after entry a is entry c, 3 of 3.
    QCOMPARE(search.TakeShownEntry()->IdLine, 13);
    QCOMPARE(search.EntryPercent(), 100);
    QCOMPARE(search.TakeShownEntry(), nullptr);

    TPoEntryList noHeader;
    Fill(noHeader, {{"a", u"Eins"_s, 1}, {"b", u"Zwei"_s, 5}});
    QVERIFY(search.StartCheck(noHeader));
    // Without a header nothing precedes entry a, so it starts at 0 of 2.
    QCOMPARE(search.EntryPercent(), 0);
}

void TestMisspellingSearch::headerOnlyCatalogue()
{
    TPoEntryList list;
    Fill(list, {{"", u"Language: de\n"_s, 2}});
    TFakeDictionary dictionary;
    TMisspellingSearch search(dictionary.Checker());
    // Nothing is checkable, yet the header is shown, at 100 percent.
    QVERIFY(!search.StartCheck(list));
    const TPoEntry *shown = search.TakeShownEntry();
    QVERIFY(shown != nullptr);
    QCOMPARE(shown->IdLine, 2);
    QCOMPARE(search.EntryPercent(), 100);
}

void TestMisspellingSearch::emptyCatalogue()
{
    TPoEntryList list;
    TFakeDictionary dictionary;
    TMisspellingSearch search(dictionary.Checker());
    QVERIFY(!search.StartCheck(list));
    QCOMPARE(search.TakeShownEntry(), nullptr);
    // NextWord after a failed start also returns false instead of scanning anything.
    QVERIFY(!search.NextWord());
}

void TestMisspellingSearch::endOfCatalogueIsNotScannedTwice()
{
    TPoEntryList list;
    Fill(list, {{"a", u"Eins"_s, 5}, {"b", u"Zwei Drei"_s, 9}, {"c", u"c"_s, 12}});
    TFakeDictionary dictionary;
    TMisspellingSearch search(dictionary.Checker());
    QVERIFY(search.StartCheck(list));
    QVERIFY(search.NextWord());
    QVERIFY(search.NextWord());
    QCOMPARE(search.LastWord(), u"Drei"_s);
    // Entry c holds only a single letter, so no stop remains after Drei.
    search.TakeShownEntry();
    const int checks = dictionary.Checks;

    // Each of two calls past the end shows the last entry again and asks the dictionary nothing
    // more.
    for (int attempt = 0; attempt < 2; ++attempt) {
        QVERIFY(!search.NextWord());
        QCOMPARE(search.CurEntry(), nullptr);
        // The last entry of the catalogue is displayed, whether checkable or not.
        QCOMPARE(search.TakeShownEntry()->IdLine, 12);
        // Without a header entry the count ends one short of the total.
        QCOMPARE(search.EntryPercent(), 67);
        QCOMPARE(dictionary.Checks, checks);
    }
}

void TestMisspellingSearch::dictionaryAcceptingEverythingFindsNothing()
{
    TPoEntryList list;
    Fill(list, {{"a", u"Eins zwei"_s, 5}, {"b", u"Drei"_s, 9}});
    TMisspellingSearch search([](const QString &) { return true; });
    QVERIFY(!search.StartCheck(list));
    QCOMPARE(search.CurEntry(), nullptr);
    // With no stop at all, the last entry is still the one shown.
    QCOMPARE(search.TakeShownEntry()->IdLine, 9);
}

void TestMisspellingSearch::replaceWord_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("result");

    // Letter case is ignored, and "tehnical" is untouched because only whole words match.
    QTest::newRow("whole words only, letter case ignored")
        << u"teh tehnical Teh"_s << u"teh"_s << u"the"_s << u"the tehnical the"_s;
    // The blank and the full stop around a deleted word stay.
    QTest::newRow("an empty replacement deletes the word")
        << u"teh tehnical teh."_s << u"teh"_s << QString() << u" tehnical ."_s;
    QTest::newRow("an accelerator mark is not part of the word")
        << u"&Speichern unter"_s << u"Speichern"_s << u"Sichern"_s << u"&Sichern unter"_s;
    // Digits and accented letters extend Haus2 and Hausé into other words, while the hyphen leaves
    // Haus in E-Haus a whole word.
    QTest::newRow("digits and letters with accents join a word, hyphens do not")
        << u"Haus2 Hausé E-Haus"_s << u"Haus"_s << u"Heim"_s << u"Haus2 Hausé E-Heim"_s;
    // The scan goes on after each inserted text, so the replacement's own "to" is not replaced
    // again.
    QTest::newRow("a replacement containing the word is not replaced again")
        << u"to to"_s << u"to"_s << u"to to"_s << u"to to to to"_s;
    QTest::newRow("an empty word replaces nothing") << u"abc"_s << QString() << u"x"_s << u"abc"_s;
}

void TestMisspellingSearch::replaceWord()
{
    QFETCH(QString, text);
    QFETCH(QString, word);
    QFETCH(QString, replacement);
    QFETCH(QString, result);
    ReplaceWholeWord(text, word, replacement);
    QCOMPARE(text, result);
}

void TestMisspellingSearch::replacingGoesOnAfterTheReplacedWord()
{
    TPoEntryList list;
    Fill(list, {{"a", u" teh tehnical Teh teh fin"_s, 5}, {"b", u"Ende"_s, 9}});
    TFakeDictionary dictionary;
    dictionary.Known = {u"tehnical"_s, u"thee"_s};
    TMisspellingSearch search(dictionary.Checker());
    QVERIFY(search.StartCheck(list));
    QCOMPARE(search.LastWord(), u"teh"_s);
    // Only the occurrence shown, which the replacement then is.
    QVERIFY(search.ReplaceWord(u"thee"_s));
    QCOMPARE(search.CurEntry()->MsgStr, u" thee tehnical Teh teh fin"_s);
    // The search now stands on the known replacement, 4 characters long.
    QCOMPARE(search.LastWord(), u"thee"_s);
    QCOMPARE(search.WordLength(), 4);
    QVERIFY(search.NextWord());
    QCOMPARE(search.LastWord(), u"Teh"_s);
    // " thee tehnical " takes offsets 0 to 14, so Teh starts at 15; it was never asked before,
    // because the dictionary is asked about exact spellings.
    QCOMPARE(search.WordStart(), 15);

    // In the entry: every whole word of the same spelling, before and after the one shown.
    QVERIFY(search.NextWord());
    QCOMPARE(search.WordStart(), 19);
    // Teh at 15 is left as it is, so letter case counts here, unlike in ReplaceWholeWord; the one
    // replacement gives 1.
    QCOMPARE(search.ReplaceWordInEntry(u"the"_s), 1);
    QCOMPARE(search.CurEntry()->MsgStr, u" thee tehnical Teh the fin"_s);
    QVERIFY(search.NextWord());
    // The replacement at 19 is not checked, though the dictionary does not know it; the walk goes
    // on after it to fin at 23.
    QCOMPARE(search.LastWord(), u"fin"_s);
    QCOMPARE(search.WordStart(), 23);

    // Deleting the last word moves on to the next entry.
    QVERIFY(search.ReplaceWord(QString()));
    // The blank before the deleted word stays.
    QCOMPARE(search.CurEntry()->MsgStr, u" thee tehnical Teh the "_s);
    QVERIFY(search.NextWord());
    QCOMPARE(search.LastWord(), u"Ende"_s);
}

void TestMisspellingSearch::replacementKeepsTheAcceleratorMark_data()
{
    QTest::addColumn<TWordRules>("rules");
    QTest::newRow("program rules") << wrProgram;
    QTest::newRow("plain rules") << wrPlain;
}

void TestMisspellingSearch::replacementKeepsTheAcceleratorMark()
{
    QFETCH(TWordRules, rules);
    TPoEntryList list;
    Fill(list, {{"a", u"Spei&chern unter"_s, 5}});
    TFakeDictionary dictionary;
    dictionary.Known = {u"unter"_s};
    TMisspellingSearch search(dictionary.Checker());
    search.SetWordRules(rules);
    QVERIFY(search.StartCheck(list));
    QCOMPARE(search.LastWord(), u"Speichern"_s);
    QVERIFY(search.ReplaceWord(u"Sichern"_s));
    // The mark stays at offset 4 of the text under both rules, even though the letter before it
    // changes.
    QCOMPARE(search.CurEntry()->MsgStr, u"Sich&ern unter"_s);
    // Unter is known, and the replacement is not checked again, so the entry has no stop left.
    QVERIFY(!search.NextWord());
}

void TestMisspellingSearch::replaceWithoutCurrentEntry()
{
    TPoEntryList list;
    Fill(list, {{"a", u"Eins"_s, 5}});
    TFakeDictionary dictionary;
    TMisspellingSearch search(dictionary.Checker());
    QVERIFY(search.StartCheck(list));
    QVERIFY(!search.NextWord());
    // With the walk ended there is no word to replace, and the catalogue keeps its text.
    QVERIFY(!search.ReplaceWord(u"Zwei"_s));
    QCOMPARE(list.FindFirst()->MsgStr, u"Eins"_s);
}

VANTEREL_TEST_MAIN(TestMisspellingSearch)
#include "TestMisspellingSearch.moc"
