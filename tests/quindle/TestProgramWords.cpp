/*
 * Drives TMisspellingSearch over a one-entry catalogue and records, in order, every word the
 * search hands to its dictionary callback. It then compares that list with the one each data row
 * expects. rules covers how the program word rules split a translation: white space, placeholders,
 * markup, URLs and paths, accelerator marks, punctuation and compounds. sourceWords covers leaving
 * out words that also stand in the msgid, with the setting on and off. A word the callback is
 * never asked about counts as skipped, and the known column decides which compounds pass whole and
 * which are tried by their parts.
 */
#include "MisspellingSearch.h"

#include <PoEntryList.h>
#include <QSet>
#include <TestMain.h>

using namespace Qt::StringLiterals;

namespace
{

// The words a search under the program rules asks the dictionary about, in order, for one
// entry with that source and translation. The dictionary knows the words of known.
QStringList AskedWords(const QString &source, const QString &translation, const QStringList &known,
                       bool skipSourceWords = true)
{
    TPoEntryList list;
    TPoEntry entry;
    entry.MsgId = source;
    entry.MsgStr = translation;
    list.AddEntry(entry);
    QStringList asked;
    const QSet<QString> knownSet(known.begin(), known.end());
    // The callback records the word and answers from knownSet; an unknown compound answered false
    // is what makes the search go on to ask about its parts.
    TMisspellingSearch search([&](const QString &word) {
        asked << word;
        return knownSet.contains(word);
    });
    // Defaults to true here, so the rules rows run with source words left out, as the program does
    // by default.
    search.SetSkipSourceWords(skipSourceWords);
    // Walks the whole entry: StartCheck and then each NextWord return whether the search goes on,
    // and every word asked along the way, reported or not, is collected by the callback.
    for (bool ok = search.StartCheck(list); ok;)
        ok = search.NextWord();
    return asked;
}

} // namespace

class TestProgramWords : public QObject
{
    Q_OBJECT

private slots:
    void rules_data();
    void rules();
    void sourceWords_data();
    void sourceWords();
};

void TestProgramWords::rules_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QStringList>("known");
    QTest::addColumn<QStringList>("asked");

    // Most rows share this source, which shares no word with their translations, so leaving out
    // source words hides nothing in them.
    const QString source = u"Source"_s;
    const QStringList none;
    // White space and placeholders
    QTest::newRow("white space of any kind separates words")
        << source << u"eins\tzwei\u00a0drei\u2009vier\nfünf"_s << none
        << QStringList{u"eins"_s, u"zwei"_s, u"drei"_s, u"vier"_s, u"fünf"_s};
    // Worked case: "%n" splits "Fehlgeschlagen.%nBitte", and the word before it is asked first
    // without its full stop and then, being unknown, with it, as the abbreviation row below does
    // for "bzw.".
    QTest::newRow("a placeholder glued to words splits them")
        << source << u"Fehlgeschlagen.%nBitte висмикнуто%s"_s << none
        << QStringList{u"Fehlgeschlagen"_s, u"Fehlgeschlagen."_s, u"Bitte"_s, u"висмикнуто"_s};
    // Flags, widths, precisions, positions, names in parentheses, length modifiers and "%%" all
    // form whole placeholders, so the list is empty.
    QTest::newRow("printf placeholders are no words")
        << source << u"%s %5.2f %1$s %% %(count)d %-10ld %zu"_s << none << QStringList{};
    QTest::newRow("Qt, Inno Setup and Windows placeholders are no words")
        << source << u"%1 %L2 %n %t %APPDATA%"_s << none << QStringList{};
    // Whatever sits in braces is skipped whole, even the text with a space inside
    // "{cm:LaunchProgram,Mein Programm}".
    QTest::newRow("placeholders in braces are no words")
        << source << u"Öffne {0}, {name}, {app}, {cm:LaunchProgram,Mein Programm} und {#AppName}"_s
        << none << QStringList{u"Öffne"_s, u"und"_s};
    QTest::newRow("shell variables are no words")
        << source << u"$(VAR) ${var} $HOME Pfad"_s << none << QStringList{u"Pfad"_s};
    // A % right after a digit is a percent sign, and the expected list is empty, so neither the
    // numbers nor the ending "ige" is asked about.
    QTest::newRow("after a digit, % is a percent sign")
        << source << u"50% 100%ige"_s << none << QStringList{};
    // A % followed by letters that form no known directive takes the whole word with it:
    // "%Ausgabe" is not asked.
    QTest::newRow("a word that begins with an unknown % directive is skipped")
        << source << u"%Ausgabe"_s << none << QStringList{};
    // Markup
    QTest::newRow("tags are no words, the text between them is")
        << source << u"<b>fette</b> <a href=\"https://x.org/a b\">Seite</a><br/><BR>Ende"_s << none
        << QStringList{u"fette"_s, u"Seite"_s, u"Ende"_s};
    // Unlike "<b>" or "<BR>" in the row above, "Keine" in angle brackets is asked about as a word.
    QTest::newRow("a capitalised word in angle brackets is text")
        << source << u"<Keine>"_s << none << QStringList{u"Keine"_s};
    // Named, decimal and hexadecimal entities drop out and split the words around them:
    // "Drag&amp;Drop" gives "Drag" and "Drop".
    QTest::newRow("entities are no words")
        << source << u"Drag&amp;Drop &#8211; &#x2013; Ende&nbsp;gut"_s << none
        << QStringList{u"Drag"_s, u"Drop"_s, u"Ende"_s, u"gut"_s};
    // Names that are no words
    QTest::newRow("URLs and e-mail addresses are no words")
        << source << u"Siehe https://example.com/a_b?x=1, www.example.org oder <me@example.com>."_s
        << none << QStringList{u"Siehe"_s, u"oder"_s};
    // Absolute, Windows, home-relative and relative paths, a file name in typographic quotes and
    // an upper-case file name all give no word.
    QTest::newRow("paths and file names are no words")
        << source << u"/usr/share C:\\Programme ~/.config „setup.exe“ po/de/Setup.po README.TXT"_s
        << none << QStringList{};
    QTest::newRow("file-name patterns are no words")
        << source << u"Bilder fichier??.png und *.txt"_s << none
        << QStringList{u"Bilder"_s, u"und"_s};
    // The semicolons join words with no space between them; each part is asked, and the trailing
    // semicolon adds no empty word.
    QTest::newRow("a keyword list is checked word by word")
        << source << u"estimer;renommer;fichiers;dossiers;"_s << none
        << QStringList{u"estimer"_s, u"renommer"_s, u"fichiers"_s, u"dossiers"_s};
    QTest::newRow("a semicolon at a word's end is punctuation")
        << source << u"erst dies; dann das"_s << none
        << QStringList{u"erst"_s, u"dies"_s, u"dann"_s, u"das"_s};
    // A word starting with one or two hyphens is an option, and the trailing full stop of "-v."
    // does not make it a word.
    QTest::newRow("command-line options are no words")
        << source << u"Mit --amend oder -v."_s << none << QStringList{u"Mit"_s, u"oder"_s};
    // Key combinations joined by + are skipped whole, even the three-part "Ctrl+Shift+N".
    QTest::newRow("key names with + are no words")
        << source << u"Strg+S oder Ctrl+Shift+N drücken"_s << none
        << QStringList{u"oder"_s, u"drücken"_s};
    // The source "Names" differs from every word, so the empty list comes from the identifier rule
    // alone: underscores, inner capitals and digits mixed with letters.
    QTest::newRow("identifiers are no words")
        << u"Names"_s << u"snake_case camelCase MP3 x64 Win32 max_file_size"_s << none
        << QStringList{};
    // Accelerator marks
    QTest::newRow("accelerator marks are removed")
        << u"_Save _File _Open _Close"_s << u"Spei&chern &Datei Ö_ffnen _Schließen"_s << none
        << QStringList{u"Speichern"_s, u"Datei"_s, u"Öffnen"_s, u"Schließen"_s};
    // "&&" stands for one literal "&": "Drag&&Drop" is asked as the compound "Drag&Drop" and,
    // being unknown, by its parts, while the lone "&" of "Rock && Roll" is never asked.
    QTest::newRow("a doubled ampersand is a literal one")
        << source << u"Rock && Roll, Drag&&Drop"_s << none
        << QStringList{u"Rock"_s, u"Roll"_s, u"Drag&Drop"_s, u"Drag"_s, u"Drop"_s};
    // Worked case: "Date&i-Mangaer" loses its mark to become "Datei-Mangaer", unknown, so "Datei"
    // and "Mangaer" follow; "Such&&Ers&etze" keeps one literal "&" and drops the single mark,
    // giving "Such&Ersetze" and then its parts.
    QTest::newRow("the parts of a compound lose their accelerator marks")
        << source << u"Date&i-Mangaer Such&&Ers&etze"_s << none
        << QStringList{u"Datei-Mangaer"_s, u"Datei"_s, u"Mangaer"_s,
                       u"Such&Ersetze"_s,  u"Such"_s,  u"Ersetze"_s};
    // Punctuation and compounds
    QTest::newRow("punctuation at the ends is stripped, typographic too")
        << source << u"„ja“ »nein« ‹vielleicht› ¿qué? ¡Hola! — Ende… (Datei), 'x'."_s << none
        << QStringList{u"ja"_s,   u"nein"_s, u"vielleicht"_s, u"qué"_s,
                       u"Hola"_s, u"Ende"_s, u"Datei"_s};
    // The known column makes the dictionary answer yes for each whole compound, so their parts are
    // never asked; the next row shows the opposite.
    QTest::newRow("a known compound is checked whole")
        << source << u"E-Mail l'homme"_s << QStringList{u"E-Mail"_s, u"l'homme"_s}
        << QStringList{u"E-Mail"_s, u"l'homme"_s};
    // Both apostrophe forms split: "l’homme" is asked whole and then "homme", while "l" and the
    // "E" of "E-Mial" are single letters and never asked.
    QTest::newRow("an unknown compound is checked by its parts")
        << source << u"E-Mial l’homme an/aus"_s << QStringList{u"an"_s, u"aus"_s, u"homme"_s}
        << QStringList{u"E-Mial"_s, u"Mial"_s, u"l’homme"_s, u"homme"_s,
                       u"an/aus"_s, u"an"_s,   u"aus"_s};
    // The closing parenthesis is stripped as end punctuation, so "Zeile(n" is asked first and,
    // being unknown, its stem "Zeile" after it.
    QTest::newRow("an ending in parentheses is part of the word")
        << source << u"Zeile(n) Datei(en)"_s << QStringList{u"Zeile"_s, u"Datei"_s}
        << QStringList{u"Zeile(n"_s, u"Zeile"_s, u"Datei(en"_s, u"Datei"_s};
    // With a full stop the bare word is asked first and, if unknown, the word with its stop;
    // "bzw." passes that way through the known column, and "Versoin" fails both.
    QTest::newRow("an abbreviation is checked with its full stop")
        << source << u"bzw. Versoin."_s << QStringList{u"bzw."_s}
        << QStringList{u"bzw"_s, u"bzw."_s, u"Versoin"_s, u"Versoin."_s};
    // Numbers with a point, an exponent or a sign, and one-letter words such as "Ü", are never
    // asked.
    QTest::newRow("numbers and single letters are skipped")
        << source << u"3.5 1e3 -12 x Ü"_s << none << QStringList{};
    // No rule hides a misspelling beside it
    QTest::newRow("misspellings beside placeholders, markup and marks are found")
        << u"_Save"_s << u"Versoin.%n <b>Fiel</b> {0}Datie Spei&chren „Feher“ Ö_fnen Zeiel."_s
        << none << QStringList{u"Versoin"_s, u"Versoin."_s, u"Fiel"_s,  u"Datie"_s, u"Speichren"_s,
                               u"Feher"_s,   u"Öfnen"_s,    u"Zeiel"_s, u"Zeiel."_s};
}

void TestProgramWords::rules()
{
    QFETCH(QString, source);
    QFETCH(QString, translation);
    QFETCH(QStringList, known);
    // QTEST compares with the "asked" column of the current row, so the order of the words asked
    // is part of the check.
    QTEST(AskedWords(source, translation, known), "asked");
}

void TestProgramWords::sourceWords_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<bool>("skip");
    QTest::addColumn<QStringList>("asked");

    QTest::newRow("a word of the source is left out")
        << u"Welcome to Notewise"_s << u"Willkommen bei Notewise!"_s << true
        << QStringList{u"Willkommen"_s, u"bei"_s};
    QTest::newRow("unless the setting keeps it")
        << u"Welcome to Notewise"_s << u"Willkommen bei Notewise!"_s << false
        << QStringList{u"Willkommen"_s, u"bei"_s, u"Notewise"_s};
    // Only whole words count: "Dropboxes" in the source does not cover "Dropbox" in the
    // translation, so it is asked.
    QTest::newRow("only whole words of the source count")
        << u"Sync with Dropboxes"_s << u"Mit Dropbox abgleichen"_s << true
        << QStringList{u"Mit"_s, u"Dropbox"_s, u"abgleichen"_s};
    // The compound "Dropbox-Ordner" is still asked whole first; only its part "Dropbox" is left
    // out when the parts are tried.
    QTest::newRow("a part of a compound can be a source word")
        << u"Dropbox folder"_s << u"Dropbox-Ordner"_s << true
        << QStringList{u"Dropbox-Ordner"_s, u"Ordner"_s};
    // Every part of "Drag-and-Drop" is a source word, so the compound is not asked at all, not
    // even whole.
    QTest::newRow("a compound of source words alone is left out whole too")
        << u"Enable Drag and Drop"_s << u"Drag-and-Drop aktivieren"_s << true
        << QStringList{u"aktivieren"_s};
    // Here skipping is off, yet "max_size" is still not asked.
    QTest::newRow("an identifier of the source keeps its underscore")
        << u"Set max_size"_s << u"Setze max_size"_s << false << QStringList{u"Setze"_s};
}

void TestProgramWords::sourceWords()
{
    QFETCH(QString, source);
    QFETCH(QString, translation);
    QFETCH(bool, skip);
    // The known list is empty here, so every compound that reaches the dictionary is unknown and
    // has its parts asked too.
    QTEST(AskedWords(source, translation, {}, skip), "asked");
}

VANTEREL_TEST_MAIN(TestProgramWords)
#include "TestProgramWords.moc"
