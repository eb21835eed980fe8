// Typos seeded into real program translations, with Debian's dictionaries: the search under
// the program rules must stop at every one of them, however the word is wrapped in placeholders,
// markup, accelerator marks and punctuation.
#include "MisspellingSearch.h"
#include "ProgramWords.h"

#include <HunspellLib.h>
#include <PoEntryList.h>
#include <QRandomGenerator>
#include <QSet>
#include <SpellChecker.h>
#include <TestMain.h>

using namespace Qt::StringLiterals;

namespace
{

// One catalogue entry as the test feeds it to the search; in Texts, MsgStr may hold several plural
// forms separated by NUL characters.
struct TText {
    QString MsgId;
    QString MsgStr;
};

// Program texts as translators write them; plural forms are joined by NUL.
QList<TText> Texts(const QString &language)
{
    // Any language other than de_DE and fr_FR falls through to the last set, so the ru_RU data row
    // gets the Russian texts.
    if (language == u"de_DE")
        return {
            {u"Could not open %s.%nPlease check the file name."_s,
             u"Die Datei %s konnte nicht geöffnet werden.%nBitte prüfen Sie den Dateinamen."_s},
            {u"<b>Warning:</b> the folder {0} is not empty."_s,
             u"<b>Warnung:</b> Der Ordner {0} ist nicht leer."_s},
            {u"&Save as…"_s, u"Speichern &unter…"_s},
            {u"_Open Recent"_s, u"Zuletzt ge_öffnet"_s},
            {u"Press Ctrl+S to save the document."_s,
             u"Drücken Sie Strg+S, um das Dokument zu speichern."_s},
            {u"See https://example.org/help or write to help@example.org."_s,
             u"Siehe https://example.org/help oder schreiben Sie an help@example.org."_s},
            {u"Settings are stored in %APPDATA%\\Vanterel."_s,
             u"Die Einstellungen werden in %APPDATA%\\Vanterel gespeichert."_s},
            {u"Run setup.exe with --silent to install without questions."_s,
             u"Führen Sie setup.exe mit --silent aus, um ohne Rückfragen zu installieren."_s},
            {u"The value of max_size must be a number."_s,
             u"Der Wert von max_size muss eine Zahl sein."_s},
            {u"Your e-mail address"_s, u"Ihre E-Mail-Adresse"_s},
            {u"Do you really want to delete “%s”?"_s, u"Wollen Sie „%s“ wirklich löschen?"_s},
            {u"%d file was copied.\0%d files were copied."_s,
             u"%d Datei wurde kopiert.\0%d Dateien wurden kopiert."_s},
            {u"Installing {#AppName} into {app}&hellip;"_s,
             u"{#AppName} wird in {app} installiert&hellip;"_s},
        };
    if (language == u"fr_FR")
        return {
            {u"Cannot open the file “%s”."_s, u"Impossible d'ouvrir le fichier « %s »."_s},
            {u"<i>Warning:</i> the folder {0} is not empty."_s,
             u"<i>Attention :</i> le dossier {0} n'est pas vide."_s},
            {u"&Save as…"_s, u"&Enregistrer sous…"_s},
            {u"Press Ctrl+O to open a document."_s,
             u"Appuyez sur Ctrl+O pour ouvrir un document."_s},
            {u"%1 of %2 files were copied."_s, u"%1 fichiers sur %2 ont été copiés."_s},
            {u"The e-mail address is not valid: %s"_s,
             u"L'adresse électronique n'est pas valide : %s"_s},
            {u"Do you really want to delete “%s”?"_s, u"Voulez-vous vraiment supprimer « %s » ?"_s},
        };
    return {
        {u"Cannot open the file “%s”."_s, u"Не удалось открыть файл «%s»."_s},
        {u"<b>Warning:</b> the folder {0} is not empty."_s,
         u"<b>Внимание:</b> папка {0} не пуста."_s},
        {u"&Save as…"_s, u"&Сохранить как…"_s},
        {u"Press Ctrl+S to save the document."_s, u"Нажмите Ctrl+S, чтобы сохранить документ."_s},
        {u"%1 of %2 files were copied."_s, u"Скопировано %1 из %2 файлов."_s},
        {u"For details see https://example.org/help."_s,
         u"Подробности см. на https://example.org/help."_s},
    };
}

// The text the search scans: plural forms side by side.
QString ScanText(QString msgStr)
{
    // Each NUL becomes exactly one space, so the length stays the same and every index into the
    // scanned text is also an index into MsgStr. DictionaryWords collects indices in the scanned
    // text, and typosInRealTranslations writes the typo into MsgStr at those same indices.
    return msgStr.replace(QChar(0), u' ');
}

// A typo the search must stop at: Line is the entry's IdLine and Column is the 1-based index of
// the typo's first character within the whole translation, newlines included, in the same form
// Stops produces.
struct TSeed {
    int Line;
    int Column;
    QString Typo;
};

// A word of a translation and the index of its first character.
struct TPlacedWord {
    // Index into ScanText of the translation, which is equally an index into its MsgStr.
    qsizetype Start;
    QString Word;
};

// Holds a reference to the caller's spell checker, which must stay alive and keep its dictionary
// selected while the seeder is used.
class TSeeder
{
public:
    explicit TSeeder(TSpellCheck &spellCheck) : FSpellCheck(spellCheck) {}

    /// The dictionary's own words of a translation that stand in it without marks, each with
    /// its index: the words a typo can go into.
    QList<TPlacedWord> DictionaryWords(const TText &text) const
    {
        // Each candidate from ProgramWords is taken whole, or through its Parts when it has any. A
        // word is kept only if it has at least four characters, its text stands unchanged at its
        // Start in the scanned text, every character is a letter and the dictionary accepts it.
        // Four is the least length for which Typo can swap anything.
        QList<TPlacedWord> words;
        const QString scan = ScanText(text.MsgStr);
        for (const TWordCandidate &candidate : ProgramWords(scan, text.MsgId, true)) {
            for (const TWordCandidate &word :
                 candidate.Parts.isEmpty() ? QList<TWordCandidate>{candidate} : candidate.Parts) {
                // If the word's text differs from the characters at Start, for example because a
                // mark sits inside it, the slice comparison drops it. The typo is later written
                // over MsgStr in place, so it must match those characters exactly.
                const QString letters = word.WordIn(scan).toString();
                if (letters.size() >= 4 && scan.sliced(word.Start, letters.size()) == letters &&
                    std::all_of(letters.cbegin(), letters.cend(),
                                [](QChar c) { return c.isLetter(); }) &&
                    FSpellCheck.CheckWord(letters))
                    words.append({word.Start, letters});
            }
        }
        return words;
    }

    /// The word with two neighbouring letters after the first swapped so that the dictionary
    /// rejects it; empty when no swap does.
    QString Typo(const QString &word) const
    {
        // The first and last letters are never moved: k runs from 1 while k + 2 < size, so the
        // swapped pair is k and k + 1 with k + 1 at most size − 2. For "Datei" (size 5) it tries
        // "Dtaei" (k = 1), then "Daeti" (k = 2). The first swap the dictionary rejects is
        // returned. A swap of two equal letters leaves the word unchanged and is skipped. The typo
        // always has the word's length.
        for (qsizetype k = 1; k + 2 < word.size(); ++k) {
            QString typo = word;
            std::swap(typo[k], typo[k + 1]);
            if (typo != word && !FSpellCheck.CheckWord(typo))
                return typo;
        }
        return QString();
    }

private:
    TSpellCheck &FSpellCheck;
};

// Every word the search stops at, as "line:column:word".
QSet<QString> Stops(TPoEntryList &list, TSpellCheck &spellCheck)
{
    // The search asks the same checker as the seeder, so it stops at exactly the words this
    // dictionary rejects. Keys use the same "line:column:word" form as the seeds, so the sets can
    // be compared as strings.
    TMisspellingSearch search([&](const QString &word) { return spellCheck.CheckWord(word); });
    QSet<QString> stops;
    for (bool ok = search.StartCheck(list); ok; ok = search.NextWord())
        stops.insert(u"%1:%2:%3"_s.arg(search.CurEntry()->IdLine)
                         .arg(search.WordColumn())
                         .arg(search.LastWord()));
    return stops;
}

// Builds one catalogue entry. IdLine is the value Stops reports as the line of every stop within
// it.
void AddEntry(TPoEntryList &list, const QString &msgId, const QString &msgStr, int line)
{
    TPoEntry entry;
    entry.MsgId = msgId;
    entry.MsgStr = msgStr;
    entry.IdLine = line;
    list.AddEntry(entry);
}

} // namespace

class TestSeededTypos : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void typosInRealTranslations_data();
    void typosInRealTranslations();
    void typosInGeneratedCatalogues_data();
    void typosInGeneratedCatalogues();

private:
    void LoadDictionary(TSpellCheck &spellCheck, const QString &language);
};

void TestSeededTypos::initTestCase()
{
    QVERIFY(LoadHunspellLibrary());
}

void TestSeededTypos::LoadDictionary(TSpellCheck &spellCheck, const QString &language)
{
    // The personal list is turned off so that words from a user's own list cannot make a seeded
    // typo pass. Single characters are ignored, as the search would otherwise also stop at stray
    // one-letter pieces.
    spellCheck.SetUseUserDictionary(false);
    spellCheck.SetOptions(sscoIgnoreSingleChars);
    // Reads the system's Hunspell dictionary for the language, so these tests need those packages
    // installed.
    const QString file = u"/usr/share/hunspell/"_s + language + u".dic"_s;
    QVERIFY2(spellCheck.LoadDictionary(file) && spellCheck.SelectDictionary(0), qPrintable(file));
}

void TestSeededTypos::typosInRealTranslations_data()
{
    QTest::addColumn<QString>("language");
    // One data row per language. Texts picks the word set from the row's name.
    for (const char *language : {"de_DE", "fr_FR", "ru_RU"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// Round r puts a typo into the r-th dictionary word of every translation, until every such
// word had its typo.
void TestSeededTypos::typosInRealTranslations()
{
    QFETCH(QString, language);
    TSpellCheck spellCheck;
    LoadDictionary(spellCheck, language);
    const TSeeder seeder(spellCheck);
    // The dictionary words of each text are collected once. Every round then indexes into them,
    // and words[i][round] is the word text i gets in that round.
    const QList<TText> texts = Texts(language);
    QList<QList<TPlacedWord>> words;
    for (const TText &text : texts)
        words.append(seeder.DictionaryWords(text));

    int seeded = 0;
    for (qsizetype round = 0;; ++round) {
        TPoEntryList list;
        QList<TSeed> seeds;
        for (qsizetype i = 0; i < texts.size(); ++i) {
            QString msgStr = texts[i].MsgStr;
            // Entry i gets line i·10+1 (1, 11, 21, …), so every entry has its own line and the
            // keys of different entries cannot collide.
            const int line = int(i) * 10 + 1;
            // A text with fewer dictionary words than the round number takes part unchanged, as a
            // correct entry.
            if (round < words[i].size()) {
                const TPlacedWord &word = words[i][round];
                const QString typo = seeder.Typo(word.Word);
                if (!typo.isEmpty()) {
                    // The typo has the word's length, so this overwrites exactly the word's
                    // characters and leaves everything around it in place.
                    msgStr.replace(word.Start, typo.size(), typo);
                    // Start is 0-based and the search reports 1-based columns: a word at index 12
                    // is expected at column 13.
                    seeds.append({line, int(word.Start) + 1, typo});
                }
            }
            AddEntry(list, texts[i].MsgId, msgStr, line);
        }
        // The loop ends at the first round in which no text received a typo.
        if (seeds.isEmpty())
            break;
        // Each round builds a fresh list, so every translation carries at most one typo at a time.
        const QSet<QString> stops = Stops(list, spellCheck);
        for (const TSeed &seed : std::as_const(seeds)) {
            const QString expected = u"%1:%2:%3"_s.arg(seed.Line).arg(seed.Column).arg(seed.Typo);
            QVERIFY2(stops.contains(expected), qPrintable(expected));
        }
        seeded += int(seeds.size());
    }
    // Across all rounds at least ten typos must have been checked, so an empty word set cannot
    // pass quietly.
    QVERIFY2(seeded >= 10, qPrintable(QString::number(seeded)));
}

void TestSeededTypos::typosInGeneratedCatalogues_data()
{
    typosInRealTranslations_data();
}

// Catalogues made of the dictionary words of the translations above, each wrapped at random
// in program text, with names that are no words between them and typos in a third of the
// words: the search stops at the typos and nowhere else.
void TestSeededTypos::typosInGeneratedCatalogues()
{
    QFETCH(QString, language);
    TSpellCheck spellCheck;
    LoadDictionary(spellCheck, language);
    const TSeeder seeder(spellCheck);
    QStringList pool;
    // The pool may hold the same word more than once, which only weights the random choice.
    for (const TText &text : Texts(language)) {
        for (const TPlacedWord &word : seeder.DictionaryWords(text))
            pool.append(word.Word);
    }
    QVERIFY(pool.size() >= 10);

    // Strings that must never make the search stop. They are put in front of words with a trailing
    // space; any stop inside them shows up as an unexpected stop.
    const QStringList noWords = {u"https://example.org/x?a=1"_s,
                                 u"--verbose"_s,
                                 u"Ctrl+Q"_s,
                                 u"setup.exe"_s,
                                 u"/usr/share/doc"_s,
                                 u"%d"_s,
                                 u"{0}"_s,
                                 u"&amp;"_s,
                                 u"<br/>"_s,
                                 u"camelCase"_s,
                                 u"x64"_s,
                                 u"C:\\Temp"_s};
    // A fixed seed makes every run build the same catalogue, so a failing key can be reproduced.
    QRandomGenerator random(20240611);
    const auto pick = [&random](const QStringList &from) {
        return from[random.bounded(int(from.size()))];
    };
    TPoEntryList list;
    QSet<QString> seeded;
    for (int entry = 0; entry < 200; ++entry) {
        const int line = entry * 5 + 1;
        QString msgStr;
        // bounded(6) yields 0–5, so each translation has three to eight words.
        const int count = 3 + random.bounded(6);
        for (int n = 0; n < count; ++n) {
            if (!msgStr.isEmpty())
                msgStr += random.bounded(8) == 0 ? u"\n"_s : u" "_s;
            // One word in five is preceded by a string from noWords.
            if (random.bounded(5) == 0) {
                msgStr += pick(noWords) + u' ';
            }
            QString word = pick(pool);
            // One word in three should become a typo. When no swap is rejected, typo stays empty
            // and the correct word is used.
            const QString typo = random.bounded(3) == 0 ? seeder.Typo(word) : QString();
            if (!typo.isEmpty())
                word = typo;
            // Where the word begins in the translation, and how it is wrapped.
            QString before;
            QString after;
            QString marked = word;
            // Ten equally likely cases; case 9 and default leave the word bare. Cases 6 and 7 put
            // an accelerator mark after the first letter, yet the expected stop still names the
            // typo without the mark, at the column where the marked word begins. Case 8 joins a
            // correct pool word with a hyphen.
            switch (random.bounded(10)) {
            case 0:
                before = u"<b>"_s;
                after = u"</b>"_s;
                break;
            case 1:
                before = u"„"_s;
                after = u"“,"_s;
                break;
            case 2:
                before = u"("_s;
                after = u")."_s;
                break;
            case 3:
                before = u"%s"_s;
                break;
            case 4:
                after = u"%1"_s;
                break;
            case 5:
                before = u"{name}"_s;
                after = u"…"_s;
                break;
            case 6:
                marked.insert(1, u'&');
                break;
            case 7:
                marked.insert(1, u'_');
                break;
            case 8:
                after = u"-"_s + pick(pool);
                break;
            default:
                break;
            }
            msgStr += before;
            if (!typo.isEmpty())
                seeded.insert(u"%1:%2:%3"_s.arg(line).arg(msgStr.size() + 1).arg(typo));
            msgStr += marked + after;
        }
        AddEntry(list, u"Generated _entry %1"_s.arg(entry), msgStr, line);
    }
    // With about 1100 words and a third of them drawn for typos, at least 50 typos are required so
    // the test actually exercises the search.
    QVERIFY(seeded.size() >= 50);
    const QSet<QString> stops = Stops(list, spellCheck);
    for (const QString &seed : std::as_const(seeded))
        QVERIFY2(stops.contains(seed), qPrintable(seed));
    // Any stop that is not a seeded typo lands here, in a wrapper, a non-word or a correct word,
    // and all of them are listed in the failure message.
    QSet<QString> others = stops - seeded;
    QVERIFY2(others.isEmpty(), qPrintable(QStringList(others.begin(), others.end()).join(u", ")));
}

VANTEREL_TEST_MAIN(TestSeededTypos)
#include "TestSeededTypos.moc"
