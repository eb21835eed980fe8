#include "BatchReplace.h"

#include "BatchParameters.h"
#include "DictionaryLookup.h"
#include "PoFileSave.h"
#include "QuindleSpellCheck.h"
#include "WordText.h"

#include <Format.h>
#include <Gettext.h>
#include <HunspellLib.h>
#include <PoEntryList.h>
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
    return false;
}

/// Adds every NEW that the dictionary does not know to the personal list, as the window's
/// Replace does.
void AddUnknownWords(const TReplaceOptions &options, QTextStream &err)
{
    // The personal list is only read, and written, when asked for.
    if (options.Dictionaries.Dicts.isEmpty() || !options.Dictionaries.Personal)
        return;
    if (!HunspellLoaded) {
        Fail(err, _("Error loading Hunspell library!"));
        return;
    }
    QString message;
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
        for (const auto &[oldWord, newWord] : options.Pairs)
            if (!newWord.isEmpty() && !spellCheck.CheckWord(newWord))
                spellCheck.AddDictWord(newWord);
        spellCheck.CloseDictionary();
    } catch (const EUserError &error) {
        Fail(err, error.message());
    }
}

} // namespace

TReplaceOptions TReplaceOptions::Read(const QStringList &parameters)
{
    TReplaceOptions options;
    ReadBatchParameters(parameters, options.PoFile, options.DictFile, [&](QString word) {
        if (IsSwitchOption(word, QStringLiteral("ignore-case"))) {
            options.IgnoreCase = true;
            return;
        }
        if (options.Dictionaries.ReadSwitch(word) ||
            !ReadOptionValue(word, QString::fromLatin1(ReplaceOption)))
            return;
        QPair<QString, QString> pair;
        if (SplitPair(word, pair) && !pair.first.isEmpty())
            options.Pairs << pair;
        else
            options.Malformed = true;
    });
    options.Dictionaries.SetDicts(options.DictFile);
    return options;
}

bool TReplaceOptions::Asked(const QStringList &parameters)
{
    return std::any_of(parameters.begin(), parameters.end(), [](const QString &parameter) {
        QString word = parameter.mid(1);
        return IsSwitchWord(parameter) && !word.startsWith(u':') &&
               ReadOptionValue(word, QString::fromLatin1(ReplaceOption));
    });
}

TReplaceExitCode RunBatchReplace(const TReplaceOptions &options, QTextStream &out,
                                 QTextStream &err)
{
    if (options.Malformed || options.Pairs.isEmpty())
        return Fail(err, _("Write each replacement as -replace:OLD=NEW (\\= for an = inside)."),
                    reIncomplete);
    if (options.PoFile.isEmpty())
        return Fail(err, _("No po file given. \"quindle --help\" shows how to call the program."),
                    reIncomplete);
    if (!QFileInfo(options.PoFile).isFile())
        return Fail(err, Format(_("File not found: %s"), options.PoFile));
    TPoEntryList list;
    try {
        QString reason;
        if (const int line = list.LoadFromFile(options.PoFile, &reason); line > 0)
            return Fail(err, options.PoFile + u':' + QString::number(line) + QStringLiteral(": ") +
                                 Format(_("Error in line %u of po file!"), line) + u' ' + reason);
    } catch (const EUserError &error) {
        return Fail(err, options.PoFile + QStringLiteral(": ") + error.message());
    }

    std::vector<TPoEntry *> entries;
    for (TPoEntry *entry = list.FindFirst(); entry; entry = list.FindNext(entry))
        if (!entry->MsgId.isEmpty() && !entry->IsObsolete())
            entries.push_back(entry);
    std::stable_sort(entries.begin(), entries.end(),
                     [](const TPoEntry *a, const TPoEntry *b) { return a->IdEntry < b->IdEntry; });
    qsizetype replaced = 0;
    qsizetype changedEntries = 0;
    for (TPoEntry *entry : entries) {
        bool changed = false;
        for (const auto &[oldWord, newWord] : options.Pairs) {
            const qsizetype count = ReplaceWholeWord(
                entry->MsgStr, oldWord, newWord, options.IgnoreCase ? rcIgnoreKeepCapital : rcExact);
            if (count == 0)
                continue;
            replaced += count;
            changed = true;
            out << options.PoFile << ':' << entry->IdLine << ": " << oldWord << " -> " << newWord
                << '\n';
        }
        changedEntries += changed ? 1 : 0;
    }
    if (replaced == 0) {
        out << _("Nothing replaced: no word to replace was found.") << Qt::endl;
        return reNotFound;
    }
    try {
        SavePoFileWithBackup(list, options.PoFile, true);
    } catch (const EUserError &error) {
        return Fail(err, error.message());
    }
    out << Format(_("%u replacements in %u entries."), int(replaced), int(changedEntries))
        << Qt::endl;
    AddUnknownWords(options, err);
    return reReplaced;
}
