/*
 * Produces a deterministic, gettext-style PO catalogue for the benchmarks. MakeText draws one
 * English source text and its German translation from fixed word tables, and Escaped and
 * WriteKeyword turn texts into quoted, wrapped keyword lines. GenerateCatalogue then assembles the
 * header, comments, flags and keywords of each entry. One TRandom, which starts from the same
 * state on each call, drives every choice, so the output depends only on the entry count. Entries
 * collect in a byte block that is written out whenever it passes 1 MiB, and once more at the end.
 */
#include "CatalogueGenerator.h"

#include <QHash>
#include <QIODevice>
#include <QStringList>

namespace
{

/// A small deterministic random source (a 64-bit linear congruential generator).
class TRandom
{
public:
    // Advances the 64-bit state with wraparound arithmetic and returns its upper bits modulo n, a
    // value in 0..n-1; n must be positive.
    int Below(int n)
    {
        FState = FState * 6364136223846793005ULL + 1442695040888963407ULL;
        // Shifting by 33 drops the low bits, which in a generator with a power-of-two modulus
        // repeat with short periods.
        return int((FState >> 33) % quint64(n));
    }
    // True for about p calls out of 100; p 0 is never true and p 100 always is, since Below(100)
    // gives 0..99.
    bool Percent(int p) { return Below(100) < p; }
    // Picks one element uniformly through Below; the array length N comes from the type, so the
    // tables need no separate count.
    template <typename T, size_t N> const T &Pick(const T (&items)[N])
    {
        return items[Below(int(N))];
    }

private:
    // A fixed starting state, so every new TRandom yields the same sequence.
    quint64 FState = 20240301;
};

// Verbs and VerbsDe, Objects and ObjectsDe, Adjectives and AdjectivesDe, and Reasons and ReasonsDe
// are parallel tables. One index picks a word and its German counterpart, so each pair must keep
// the same order and length.
const char *const Verbs[] = {"Open",   "Save", "Close",  "Delete", "Rename",  "Export", "Import",
                             "Print",  "Copy", "Move",   "Search", "Replace", "Show",   "Hide",
                             "Select", "Load", "Reload", "Check",  "Convert", "Sort"};
const char *const VerbsDe[] = {
    "öffnen",    "speichern", "schließen",   "löschen", "umbenennen", "exportieren", "importieren",
    "drucken",   "kopieren",  "verschieben", "suchen",  "ersetzen",   "anzeigen",    "ausblenden",
    "auswählen", "laden",     "neu laden",   "prüfen",  "umwandeln",  "sortieren"};
const char *const Objects[] = {"file",    "folder",   "document", "project",   "bookmark",
                               "session", "template", "toolbar",  "selection", "dictionary",
                               "image",   "table",    "column",   "message",   "profile",
                               "backup",  "archive",  "plugin",   "theme",     "shortcut"};
const char *const ObjectsDe[] = {"Datei",       "Ordner",      "Dokument", "Projekt",
                                 "Lesezeichen", "Sitzung",     "Vorlage",  "Werkzeugleiste",
                                 "Auswahl",     "Wörterbuch",  "Bild",     "Tabelle",
                                 "Spalte",      "Nachricht",   "Profil",   "Sicherung",
                                 "Archiv",      "Erweiterung", "Design",   "Tastenkürzel"};
const char *const Adjectives[] = {"current", "selected", "recent",    "default", "shared",
                                  "hidden",  "external", "temporary", "remote",  "new"};
const char *const AdjectivesDe[] = {"aktuelle",   "ausgewählte", "letzte",  "vorgegebene",
                                    "gemeinsame", "verborgene",  "externe", "temporäre",
                                    "entfernte",  "neue"};
const char *const Reasons[] = {"because it is locked by another program",
                               "because the disk is full",
                               "because you do not have the rights to change it",
                               "because its name contains characters that are not allowed",
                               "because the network connection was lost"};
const char *const ReasonsDe[] = {
    "weil sie von einem anderen Programm gesperrt ist", "weil der Datenträger voll ist",
    "weil Ihnen die Rechte fehlen, sie zu ändern", "weil ihr Name unzulässige Zeichen enthält",
    "weil die Netzwerkverbindung unterbrochen wurde"};
// Only names folders in the generated references and has no German counterpart.
const char *const Modules[] = {"editor",  "search",  "prefs",    "export",   "project",
                               "session", "plugins", "printing", "spelling", "toolbar"};

// One generated entry: the source text, its translation, and for plural entries the plural source
// and the second translation. CFormat marks texts that carry %s or %d.
struct TText {
    QString Id;
    QString Str;
    QString Plural;
    QString StrPlural;
    bool CFormat = false;
};

// Draws the verb, object and adjective indices first, then one of eight templates. Case 1 and the
// default take further draws, so the number of draws per entry varies, yet stays the same from run
// to run.
TText MakeText(TRandom &random)
{
    const int verb = random.Below(20);
    const int object = random.Below(20);
    const int adjective = random.Below(10);
    TText text;
    const QString verbEn = QString::fromUtf8(Verbs[verb]);
    const QString objectEn = QString::fromUtf8(Objects[object]);
    const QString adjectiveEn = QString::fromUtf8(Adjectives[adjective]);
    const QString verbDe = QString::fromUtf8(VerbsDe[verb]);
    const QString objectDe = QString::fromUtf8(ObjectsDe[object]);
    const QString adjectiveDe = QString::fromUtf8(AdjectivesDe[adjective]);
    // Below(8) gives 0..7, and 7 falls to the default, the long sentence.
    switch (random.Below(8)) {
    case 0:
        text.Id = verbEn + QStringLiteral(" the ") + adjectiveEn + u' ' + objectEn;
        text.Str = QStringLiteral("Die ") + adjectiveDe + u' ' + objectDe + u' ' + verbDe;
        break;
    case 1: {
        const int reason = random.Below(5);
        // arg fills %1 to %3, while %s stays in the text as a C format directive.
        text.Id = QStringLiteral("Could not %1 the %2 \"%s\" %3.")
                      .arg(verbEn.toLower(), objectEn, QString::fromUtf8(Reasons[reason]));
        text.Str = QStringLiteral("%1 „%s“ konnte nicht %2 werden, %3.")
                       .arg(objectDe, verbDe, QString::fromUtf8(ReasonsDe[reason]));
        text.CFormat = true;
        break;
    }
    case 2:
        // For example, verb Open and object file give msgid Open %d file and msgid_plural Open %d
        // files.
        text.Id = QStringLiteral("%1 %d %2").arg(verbEn, objectEn);
        text.Plural = text.Id + u's';
        text.Str = QStringLiteral("%d %1 %2").arg(objectDe, verbDe);
        text.StrPlural = QStringLiteral("%d %1en %2").arg(objectDe, verbDe);
        text.CFormat = true;
        break;
    case 3:
        // The embedded newline makes WriteKeyword spread this text over several lines.
        text.Id = QStringLiteral("The %1 %2 has been changed.\nDo you want to %3 it now?")
                      .arg(adjectiveEn, objectEn, verbEn.toLower());
        text.Str = QStringLiteral("Die %1 %2 wurde geändert.\nMöchten Sie sie jetzt %3?")
                       .arg(adjectiveDe, objectDe, verbDe);
        break;
    case 4:
        // The tab reaches the file as \t through Escaped.
        text.Id = QStringLiteral("%1 %2:\t%3").arg(verbEn, objectEn, adjectiveEn);
        text.Str = QStringLiteral("%1 %2:\t%3").arg(objectDe, verbDe, adjectiveDe);
        break;
    case 5:
        text.Id = QStringLiteral("_%1 %2…").arg(verbEn, objectEn);
        text.Str = QStringLiteral("%1 _%2 …").arg(objectDe, verbDe);
        break;
    case 6:
        // Escaped doubles this backslash in the file.
        text.Id = QStringLiteral("Path of the %1 (use \\ or / between folders)").arg(objectEn);
        text.Str = QStringLiteral("Pfad der %1 (Ordner mit \\ oder / trennen)").arg(objectDe);
        break;
    default:
        // Two more objects are drawn for the English text and a third for the German one, each on
        // its own.
        text.Id = QStringLiteral("When this option is on, the %1 %2 is kept in the %3 of the "
                                 "%4 and will be %5ed again the next time that you start "
                                 "the program.")
                      .arg(adjectiveEn, objectEn, QString::fromUtf8(Objects[random.Below(20)]),
                           QString::fromUtf8(Objects[random.Below(20)]), verbEn.toLower());
        text.Str =
            QStringLiteral("Ist diese Option eingeschaltet, bleibt die %1 %2 in der "
                           "%3 erhalten und wird beim nächsten Programmstart erneut "
                           "%4.")
                .arg(adjectiveDe, objectDe, QString::fromUtf8(ObjectsDe[random.Below(20)]), verbDe);
        break;
    }
    return text;
}

QByteArray Escaped(const QString &text)
{
    QByteArray result = text.toUtf8();
    result.replace("\\", "\\\\").replace("\"", "\\\"").replace("\t", "\\t").replace("\n", "\\n");
    return result;
}

/// keyword "text" as gettext writes it: on one line when it fits into 79 columns, else an
/// empty first string and lines cut after blanks and after each \n.
void WriteKeyword(QByteArray &out, const QByteArray &keyword, const QString &text,
                  const QByteArray &prefix = QByteArray())
{
    const QByteArray escaped = Escaped(text);
    // The 3 counts the blank and the two quotes. With no prefix, msgid (5 bytes) plus a 71-byte
    // text makes 79 and stays on one line, while 72 bytes do not. A text with an escaped newline
    // always takes the long form.
    if (prefix.size() + keyword.size() + escaped.size() + 3 <= 79 && !escaped.contains("\\n")) {
        out += prefix + keyword + " \"" + escaped + "\"\n";
        return;
    }
    out += prefix + keyword + " \"\"\n";
    qsizetype start = 0;
    while (start < escaped.size()) {
        // Each continuation line holds at most 77 bytes minus the prefix, leaving room for its two
        // quotes.
        qsizetype end = qMin(escaped.size(), start + 77 - prefix.size());
        const qsizetype newline = escaped.indexOf("\\n", start);
        // An escaped newline inside the window ends the line right after its \n.
        if (newline >= 0 && newline + 2 <= end) {
            end = newline + 2;
        } else if (end < escaped.size()) {
            // Otherwise, unless this is the last piece, the cut moves back to just after the last
            // blank in the window. With no blank after start, the cut stays at the full width,
            // inside a word.
            const qsizetype blank = escaped.lastIndexOf(' ', end - 1);
            if (blank > start)
                end = blank + 1;
        }
        out += prefix + '"' + escaped.mid(start, end - start) + "\"\n";
        start = end;
    }
}

} // namespace

// Writes the header entry, then for each entry its comments, flags and keywords, with blank lines
// between entries.
void GenerateCatalogue(int entries, QIODevice &out)
{
    TRandom random;
    QByteArray block;
    block += "# German translation of Tintenfass.\n"
             "# Copyright (C) 2024 the Tintenfass authors\n"
             "# Jana Weber <jana.weber@example.org>, 2024.\n"
             "#\n"
             "msgid \"\"\n"
             "msgstr \"\"\n"
             "\"Project-Id-Version: Tintenfass 3.1\\n\"\n"
             "\"Report-Msgid-Bugs-To: bugs@tintenfass.example.org\\n\"\n"
             "\"POT-Creation-Date: 2024-03-02 18:11+0100\\n\"\n"
             "\"PO-Revision-Date: 2024-03-09 21:40+0100\\n\"\n"
             "\"Last-Translator: Jana Weber <jana.weber@example.org>\\n\"\n"
             "\"Language-Team: German <de@li.example.org>\\n\"\n"
             "\"Language: de\\n\"\n"
             "\"MIME-Version: 1.0\\n\"\n"
             "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
             "\"Content-Transfer-Encoding: 8bit\\n\"\n"
             "\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"\n\n";
    // Counts how often each msgid was drawn, so that repeats can be told apart.
    QHash<QString, int> uses;
    // The last entries/50 entries are obsolete: 1000 entries give 20, and fewer than 50 entries
    // give none.
    const int obsolete = entries / 50;
    for (int i = 0; i < entries; ++i) {
        TText text = MakeText(random);
        // Texts repeat in real catalogues only with a context; here a number keeps them apart.
        const int use = ++uses[text.Id];
        // The second draw of a text gets #2 appended, the third #3 and so on, so the repeats of
        // one text get different msgids.
        if (use > 1)
            text.Id += QStringLiteral(" #%1").arg(use);
        const bool isObsolete = i >= entries - obsolete;
        // Obsolete entries get #~ before every keyword line, and no comments, references or fuzzy
        // flag.
        const QByteArray prefix = isObsolete ? "#~ " : "";
        if (!isObsolete) {
            if (random.Percent(5))
                block += "# Keep the accelerator on a letter of the translation.\n";
            if (random.Percent(20))
                block += "#. TRANSLATORS: " + Escaped(text.Id).left(40) + " is a label.\n";
            // Every live entry gets one reference to a line in 1..3000, and about 30 percent get a
            // second one to common.c.
            block += "#: src/" + QByteArray(random.Pick(Modules)) + '/' +
                     QByteArray(random.Pick(Objects)) +
                     ".c:" + QByteArray::number(random.Below(3000) + 1);
            if (random.Percent(30))
                block += " src/" + QByteArray(random.Pick(Modules)) +
                         "/common.c:" + QByteArray::number(random.Below(900) + 1);
            block += '\n';
        }
        // About 8 percent of live entries are fuzzy; when both hold, one flag line carries fuzzy
        // and c-format together.
        const bool fuzzy = !isObsolete && random.Percent(8);
        if (fuzzy || text.CFormat)
            block += QByteArray("#, ") +
                     (fuzzy ? (text.CFormat ? "fuzzy, c-format" : "fuzzy") : "c-format") + '\n';
        // A fuzzy entry keeps a previous msgid, the first half of its text, in #| lines.
        if (fuzzy)
            WriteKeyword(block, "msgid", text.Id.left(text.Id.size() / 2), "#| ");
        // About 4 percent of entries get empty msgstr values; this draw is made for every entry,
        // obsolete ones included.
        const bool translated = !random.Percent(4);
        WriteKeyword(block, "msgid", text.Id, prefix);
        if (!text.Plural.isEmpty()) {
            WriteKeyword(block, "msgid_plural", text.Plural, prefix);
            // Plural entries write two msgstr forms, matching nplurals=2 in the header.
            WriteKeyword(block, "msgstr[0]", translated ? text.Str : QString(), prefix);
            WriteKeyword(block, "msgstr[1]", translated ? text.StrPlural : QString(), prefix);
        } else {
            WriteKeyword(block, "msgstr", translated ? text.Str : QString(), prefix);
        }
        // No blank line follows the last entry.
        if (i + 1 < entries)
            block += '\n';
        // The block is written out once it passes 1 MiB, so the buffer stays near that size
        // however many entries are asked for.
        if (block.size() > (1 << 20)) {
            out.write(block);
            block.clear();
        }
    }
    out.write(block);
}
