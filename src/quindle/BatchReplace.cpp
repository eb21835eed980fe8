/*
 * Implements the -replace batch mode. Read parses the command line through ReadBatchParameters and
 * sorts each -replace value into Pairs, or flags it as malformed or as replacing itself.
 * RunBatchReplace rejects bad options first, then runs ReplaceInCatalogue on each file and keeps
 * the worst exit code as ranked by Severity. ReplaceInCatalogue loads a catalogue, replaces whole
 * words in its translations in IdEntry order and saves with a backup only when something changed;
 * its per-entry lines are printed only after the save. Unknown NEW words go to the personal list
 * only when some file got a replacement.
 */
#include "BatchReplace.h"

#include "BatchParameters.h"
#include "DictionaryLookup.h"
#include "FileNames.h"
#include "FileStamp.h"
#include "PoFileSave.h"
#include "QuindleSpellCheck.h"
#include "WordText.h"

#include <Format.h>
#include <Gettext.h>
#include <HunspellLib.h>
#include <PoEntryList.h>
#include <PoError.h>
#include <ProgramStart.h>
#include <QFileInfo>
#include <QTextStream>
#include <SpellChecker.h>
#include <Translation.h>
#include <UserError.h>
#include <algorithm>

namespace
{

TReplaceExitCode Fail(QTextStream &err, const QString &message, TReplaceExitCode code = reError)
{
    err << "quindle: " << message << Qt::endl;
    return code;
}

/// OLD and NEW of "OLD=NEW": split at the first "=" without a backslash before it, "\=" then
/// made "=". False when there is no such "=".
bool SplitPair(const QString &value, QPair<QString, QString> &pair)
{
    // A backslash before "=" skips that "=". So "a\=b=c" splits at the second "=" into "a=b" and
    // "c"; a backslash before any other character stays as written.
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == u'\\' && i + 1 < value.size() && value[i + 1] == u'=') {
            ++i;
        } else if (value[i] == u'=') {
            pair.first = value.first(i);
            pair.second = value.sliced(i + 1);
            pair.first.replace(QStringLiteral("\\="), QStringLiteral("="));
            pair.second.replace(QStringLiteral("\\="), QStringLiteral("="));
            return true;
        }
    }
    // There is no unescaped "=": "a\=b" alone returns false.
    return false;
}

/// Adds every NEW that the dictionary does not know to the personal list, as the window's
/// Replace does.
void AddUnknownWords(const TReplaceOptions &options, QTextStream &err)
{
    // The personal list is only read, and written, when asked for.
    if (options.Dictionaries.Dicts.isEmpty() || !options.Dictionaries.Personal)
        return;
    // Without Hunspell no engine can be made. The failure is printed, the replacements already
    // saved stay, and the exit code is unchanged.
    if (!HunspellLoaded) {
        Fail(err, _("Error loading Hunspell library!"));
        return;
    }
    QString message;
    // Only the first dictionary of -dict takes the new words.
    const QString dicFile = FindDictionary(options.Dictionaries.Dicts.value(0), message);
    if (dicFile.isEmpty()) {
        Fail(err, message);
        return;
    }
    TSpellCheck spellCheck;
    SetUpSpellCheck(spellCheck);
    try {
        if (!spellCheck.LoadDictionary(dicFile, options.Dictionaries.DictLang) ||
            !spellCheck.SelectDictionary(0)) {
            Fail(err, dicFile + QStringLiteral(": ") + _("Error reading dictionary file!"));
            return;
        }
        // An empty NEW, which deletes OLD, adds nothing.
        for (const auto &[oldWord, newWord] : options.Pairs)
            if (!newWord.isEmpty() && !spellCheck.CheckWord(newWord))
                spellCheck.AddDictWord(newWord);
        spellCheck.CloseDictionary();
    } catch (const EUserError &error) {
        // The error is reported and not rethrown, like the other failures here, so the run's exit
        // code is unaffected.
        Fail(err, error.message());
    }
}

} // namespace

TReplaceOptions TReplaceOptions::Read(const QStringList &parameters)
{
    TReplaceOptions options;
    const TBatchParameters read = ReadBatchParameters(parameters, [&](QString word) {
        // Tried in order: -ignore-case, then the dictionary switches, then -replace. A false
        // return makes ReadBatchParameters treat the word as unknown.
        if (IsSwitchOption(word, QStringLiteral("ignore-case"))) {
            options.IgnoreCase = true;
            return true;
        }
        if (options.Dictionaries.ReadSwitch(word))
            return true;
        if (!ReadOptionValue(word, QString::fromLatin1(ReplaceOption)))
            return false;
        QPair<QString, QString> pair;
        // A bad pair still returns true, so it is reported as malformed rather than as an unknown
        // option. "x=" is a valid pair that deletes x.
        if (!SplitPair(word, pair) || pair.first.isEmpty())
            options.Malformed = true;
        else if (pair.first == pair.second)
            options.ReplacesItself = true;
        else
            options.Pairs << pair;
        return true;
    });
    TakeBatchParameters(read, options);
    return options;
}

bool TReplaceOptions::Asked(const QStringList &parameters)
{
    // Only the option words count, and those beginning with ":" are skipped, as
    // ReadBatchParameters skips them.
    const QStringList words = SplitCommandLine(parameters).Options;
    return std::any_of(words.begin(), words.end(), [](QString word) {
        return !word.startsWith(u':') && ReadOptionValue(word, QString::fromLatin1(ReplaceOption));
    });
}

namespace
{

/// The exit codes from best to worst.
int Severity(TReplaceExitCode code)
{
    // The rank is not the enum value: reIncomplete (2) ranks worst, then reError (1), then
    // reNotFound (3), then reReplaced.
    switch (code) {
    case reReplaced:
        return 0;
    case reNotFound:
        return 1;
    case reError:
        return 2;
    case reIncomplete:
        break;
    }
    return 3;
}

TReplaceExitCode ReplaceInCatalogue(const TReplaceOptions &options, const QString &poFile,
                                    QTextStream &out, QTextStream &err)
{
    // A missing file fails only this catalogue; RunBatchReplace goes on with the next one.
    if (!IsExistingFile(poFile))
        return Fail(err, Format(_("File not found: %s"), poFile));
    TPoEntryList list;
    TFileStamp readStamp;
    try {
        // The stamp is taken before loading and is handed to the save, which compares it with the
        // file on disk.
        readStamp = FileStampOf(poFile);
        QString reason;
        // LoadFromFile returns the line of a syntax error; any value of 0 or less means the file
        // loaded.
        if (const int line = list.LoadFromFile(poFile, &reason); line > 0)
            return Fail(err, poFile + u':' + QString::number(line) + QStringLiteral(": ") +
                                 SyntaxErrorText(line, reason));
    } catch (const EUserError &error) {
        return Fail(err, poFile + QStringLiteral(": ") + error.message());
    }

    std::vector<TPoEntry *> entries;
    // The header (empty msgid) and obsolete entries are left out.
    for (TPoEntry *entry = list.FindFirst(); entry; entry = list.FindNext(entry))
        if (!entry->MsgId.isEmpty() && !entry->IsObsolete())
            entries.push_back(entry);
    // The report follows IdEntry order; stable_sort keeps entries with equal IdEntry in list
    // order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const TPoEntry *a, const TPoEntry *b) { return a->IdEntry < b->IdEntry; });
    qsizetype replaced = 0;
    qsizetype changedEntries = 0;
    // The changes are listed once they are saved: before, they are only in memory.
    QString changes;
    QTextStream report(&changes);
    for (TPoEntry *entry : entries) {
        bool changed = false;
        // Pairs run in order on text already changed: with -replace:a=b -replace:b=c, a whole-word
        // "a" ends up as "c".
        for (const auto &[oldWord, newWord] : options.Pairs) {
            const qsizetype count = ReplaceWholeWord(
                entry->MsgStr, oldWord, newWord, options.IgnoreCase ? rcIgnoreKeepCapital : rcExact);
            if (count == 0)
                continue;
            replaced += count;
            changed = true;
            report << poFile << ':' << entry->IdLine << ": " << oldWord << " -> " << newWord
                   << '\n';
        }
        // An entry counts once, however many pairs or occurrences changed it.
        changedEntries += changed ? 1 : 0;
    }
    // With several files, each summary says which file it is about.
    const QString summaryStart = options.PoFiles.size() > 1 ? poFile + QStringLiteral(": ") : QString();
    // Nothing is saved and no line is listed when nothing was found.
    if (replaced == 0) {
        out << summaryStart << _("Nothing replaced: no word to replace was found.") << Qt::endl;
        return reNotFound;
    }
    try {
        // When the save fails, the call returns reError and the collected lines are never printed.
        SavePoFileWithBackup(list, poFile, true, &readStamp);
    } catch (const EUserError &error) {
        return Fail(err, error.message());
    }
    // Flushing moves the report stream's buffered text into changes before changes is printed.
    report.flush();
    // Each count takes its own plural form: "2 replacements in 1 entry."
    const QString replacements =
        Format(NGettext("%u replacement", "%u replacements", static_cast<unsigned long>(replaced)),
               int(replaced));
    out << changes << summaryStart
        << Format(NGettext("%s in %u entry.", "%s in %u entries.",
                           static_cast<unsigned long>(changedEntries)),
                  replacements, int(changedEntries))
        << Qt::endl;
    return reReplaced;
}

} // namespace

TReplaceExitCode RunBatchReplace(const TReplaceOptions &options, QTextStream &out,
                                 QTextStream &err)
{
    // Option errors are checked before any file is touched, and each gives reIncomplete.
    if (!options.UnknownOption.isEmpty())
        return Fail(err, UnknownOptionMessage(options.UnknownOption, QStringLiteral("quindle")),
                    reIncomplete);
    if (options.ReplacesItself)
        return Fail(err, _("A -replace:OLD=NEW whose NEW is its OLD changes nothing: give a "
                           "different NEW."),
                    reIncomplete);
    // Pairs is empty here only when no -replace was given, because a self-replacing pair was
    // already rejected.
    if (options.Malformed || options.Pairs.isEmpty())
        return Fail(err, _("Write each replacement as -replace:OLD=NEW (\\= for an = inside)."),
                    reIncomplete);
    if (options.PoFiles.isEmpty())
        return Fail(err, _("No po file given. \"quindle --help\" shows how to call the program."),
                    reIncomplete);
    TReplaceExitCode worst = reReplaced;
    bool anyReplaced = false;
    // Each file is handled even after an earlier one fails.
    for (const QString &poFile : options.PoFiles) {
        const TReplaceExitCode code = ReplaceInCatalogue(options, poFile, out, err);
        anyReplaced = anyReplaced || code == reReplaced;
        if (Severity(code) > Severity(worst))
            worst = code;
    }
    // Words are added once for all files, and only when at least one file was saved with
    // replacements.
    if (anyReplaced)
        AddUnknownWords(options, err);
    return worst;
}
