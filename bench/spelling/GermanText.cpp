/*
 * Produces reproducible German-like interface texts, and cuts texts into the words a spell check
 * would look up. GenerateTranslations takes every draw from one TRandom started at a fixed seed.
 * Each text takes its draws in the same order whatever the count, so the first k texts of a larger
 * run equal those of a run of k. Word picks a vocabulary entry and sometimes turns it into a
 * compound or a misspelling. CheckedWords does not use the generator.
 */
#include "GermanText.h"

#include <QRegularExpression>
#include <cstdint>

namespace {

// The first 47 entries are capitalised nouns, and Word draws the second half of its compounds from
// them only, so new words must keep the nouns in front.
const char *const Words[] = {
    "Datei", "Dateien", "Ordner", "Fenster", "Einstellungen", "Übersetzung", "Übersetzungen",
    "Wörterbuch", "Wörterbücher", "Eintrag", "Einträge", "Zeile", "Zeilen", "Spalte", "Text",
    "Texte", "Sprache", "Sprachen", "Programm", "Programme", "Benutzer", "Fehler", "Meldung",
    "Meldungen", "Hilfe", "Version", "Name", "Namen", "Pfad", "Größe", "Schrift", "Farbe",
    "Verzeichnis", "Laufwerk", "Speicher", "Vorlage", "Vorlagen", "Ergebnis", "Suche", "Änderung",
    "Änderungen", "Sicherung", "Sicherungskopie", "Seite", "Liste", "Auswahl", "Schaltfläche",
    "öffnen", "speichern", "schließen", "löschen", "kopieren", "einfügen", "suchen", "ersetzen",
    "übersetzen", "prüfen", "wählen", "anzeigen", "beenden", "starten", "laden", "schreiben",
    "lesen", "ändern", "hinzufügen", "entfernen", "wiederholen", "übernehmen", "abbrechen",
    "konnte", "wurde", "wurden", "wird", "werden", "ist", "sind", "kann", "können", "soll",
    "nicht", "kein", "keine", "alle", "neue", "neuen", "aktuelle", "aktuellen", "vorhandene",
    "gewählte", "gewählten", "ungültige", "ungültiger", "fehlende", "nächste", "nächsten",
    "vorherige", "letzte", "erste", "eigene", "gespeichert", "geöffnet", "gefunden", "geändert",
    "gelöscht", "übersetzt", "geprüft", "erstellt", "verfügbar", "erforderlich", "möglich",
    "die", "der", "das", "den", "dem", "des", "ein", "eine", "einer", "einen", "und", "oder",
    "mit", "ohne", "für", "von", "aus", "nach", "vor", "bei", "über", "unter", "zum", "zur",
    "im", "in", "auf", "an", "als", "wenn", "bitte", "jetzt", "noch", "schon", "nur", "auch",
    "Sie", "Ihre", "Ihren", "diese", "dieser", "dieses", "wirklich", "automatisch", "manuell",
};
constexpr int WordCount = sizeof Words / sizeof *Words;

const char *const Extras[] = {"%s", "%d", "\"%s\"", "(%u)", "&Datei", "3,5", "1.024", "…", "–"};
constexpr int ExtraCount = sizeof Extras / sizeof *Extras;

/// A fixed linear congruential generator: the same sequence on every system.
class TRandom
{
public:
    int Next(int range)
    {
        FState = FState * 6364136223846793005ULL + 1442695040888963407ULL;
        // The top 31 bits of the state feed the modulo, which gives 0 to range - 1, so range must
        // be positive.
        return static_cast<int>((FState >> 33) % static_cast<uint64_t>(range));
    }

private:
    uint64_t FState = 20260101;
};

QString Word(TRandom &random)
{
    QString word = QString::fromUtf8(Words[random.Next(WordCount)]);
    const int kind = random.Next(100);
    // kind runs from 0 to 99: values 0 to 5 (6 %) try a compound, 6 to 8 (3 %) try a swapped pair,
    // and the rest keep the word as drawn.
    if (kind < 6) {
        // A compound of two nouns, as German writes them.
        QString second = QString::fromUtf8(Words[random.Next(47)]);
        // Only a noun takes a second noun, lowercased: "Datei" and "Ordner" give "Dateiordner". A
        // lowercase first word stays as drawn, even on this branch.
        if (word.front().isUpper() && second.size() > 1)
            word += second.front().toLower() + second.mid(1);
    } else if (kind < 9 && word.size() > 3) {
        // A typing error: two neighbouring letters swapped.
        const int at = 1 + random.Next(static_cast<int>(word.size()) - 2);
        // at lies in 1 to size - 2, so the first letter never moves and at + 1 stays inside the
        // word: for "Fehler" (6 letters) at is 1 to 4.
        std::swap(word[at], word[at + 1]);
    }
    return word;
}

} // namespace

QStringList GenerateTranslations(int count)
{
    TRandom random;
    QStringList texts;
    texts.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Each text has 2 to 12 words. On average one word in 20 is a placeholder, number,
        // mnemonic or dash from Extras instead of a vocabulary word.
        const int length = 2 + random.Next(11);
        QStringList words;
        for (int w = 0; w < length; ++w)
            words.append(random.Next(20) == 0 ? QString::fromUtf8(Extras[random.Next(ExtraCount)]) : Word(random));
        // The text starts with a capital, as a sentence does; an extra such as "%s" stays as it
        // is.
        words.front()[0] = words.front()[0].toUpper();
        QString text = words.join(u' ');
        // On average one text in three ends in a full stop.
        if (random.Next(3) == 0)
            text += u'.';
        texts.append(text);
    }
    return texts;
}

QStringList CheckedWords(const QStringList &texts)
{
    static const QRegularExpression separators(QStringLiteral("[\\s\\-–]+"));
    static const QRegularExpression punctuation(QStringLiteral("^[^\\w%]+|[^\\w%]+$"));
    static const QRegularExpression number(QStringLiteral("^[\\d.,]+$"));
    QStringList words;
    for (const QString &text : texts) {
        for (QString word : text.split(separators, Qt::SkipEmptyParts)) {
            // Leading and trailing characters that are neither word characters nor % go first,
            // then every &. "\"%s\"" becomes "%s" and is dropped as a placeholder; "&Datei,"
            // becomes "Datei".
            word.remove(punctuation);
            word.remove(u'&');
            if (word.size() < 2 || word.startsWith(u'%') || number.match(word).hasMatch())
                continue;
            words.append(word);
        }
    }
    return words;
}
