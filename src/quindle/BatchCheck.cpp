#include "BatchCheck.h"

#include "MisspellingSearch.h"
#include "QuindleSpellCheck.h"

#include <Format.h>
#include <Gettext.h>
#include <HunspellLib.h>
#include <PoEntryList.h>
#include <QFileInfo>
#include <QTextStream>
#include <SpellChecker.h>
#include <Translation.h>

namespace
{

// Our own options need a name: an empty one (":x", or "-" alone) belongs to the frame's.
bool IsOption(const QString &word, const char *name)
{
    return !word.isEmpty() && !word.contains(u':') && OptionNameMatches(word, QLatin1String(name));
}

// Reports a failure; the batch check then ends with ceError.
TCheckExitCode Fail(QTextStream &err, const QString &message)
{
    err << "quindle: " << message << Qt::endl;
    return ceError;
}

bool LoadCatalogue(const QString &poFile, TPoEntryList &list, QTextStream &err)
{
    if (!QFileInfo(poFile).isFile()) {
        Fail(err, Format(_("File not found: %s"), poFile));
        return false;
    }
    try {
        QString reason;
        const int line = list.LoadFromFile(poFile, &reason);
        if (line > 0) {
            QString message = Format(_("Error in line %u of po file!"), line);
            if (!reason.isEmpty())
                message += u' ' + reason;
            Fail(err, poFile + u':' + QString::number(line) + QStringLiteral(": ") + message);
            return false;
        }
    } catch (const EUserError &error) {
        Fail(err, poFile + QStringLiteral(": ") + error.message());
        return false;
    }
    return true;
}

bool LoadDictionary(const QString &dictFile, TSpellCheck &spellCheck, QTextStream &err)
{
    if (!QFileInfo(dictFile).isFile()) {
        Fail(err, Format(_("File not found: %s"), dictFile));
        return false;
    }
    try {
        if (LoadAndSelectDictionary(spellCheck, dictFile))
            return true;
        Fail(err, dictFile + QStringLiteral(": ") + _("Error reading dictionary file!"));
    } catch (const EUserError &error) {
        Fail(err, error.message());
    }
    return false;
}

} // namespace

TCheckOptions TCheckOptions::Read(const QStringList &parameters)
{
    TCheckOptions options;
    for (const QString &parameter : parameters) {
        if (!parameter.startsWith(u'-')) {
            if (options.PoFile.isEmpty())
                options.PoFile = parameter;
            continue;
        }
        QString word = parameter.mid(1);
        if (!word.startsWith(u':') && ReadOptionValue(word, QStringLiteral("dict")))
            options.DictFile = word;
        else if (IsOption(word, "check"))
            options.Check = true;
        else if (IsOption(word, "suggest"))
            options.Suggest = true;
    }
    return options;
}

TCheckExitCode RunBatchCheck(const TCheckOptions &options, QTextStream &out, QTextStream &err)
{
    if (options.DictFile.isEmpty())
        return Fail(err, _("No dictionary given: name it with -dict:FILE.dic"));
    if (options.PoFile.isEmpty())
        return Fail(err, _("No po file given: name it after the options"));
    if (!HunspellLoaded)
        return Fail(err, _("Error loading Hunspell library!"));

    TSpellCheck spellCheck;
    SetUpSpellCheck(spellCheck);
    TPoEntryList list;
    if (!LoadDictionary(options.DictFile, spellCheck, err) ||
        !LoadCatalogue(options.PoFile, list, err))
        return ceError;

    TMisspellingSearch search(
        [&spellCheck](const QString &word) { return spellCheck.CheckWord(word); });
    int found = 0;
    for (bool ok = search.StartCheck(list); ok; ok = search.NextWord()) {
        ++found;
        out << options.PoFile << ':' << search.CurEntry()->IdLine << ": " << search.LastWord();
        if (options.Suggest) {
            QStringList suggestions;
            if (spellCheck.GetSuggestions(search.LastWord(), &suggestions) > 0)
                out << " -> " << suggestions.join(QStringLiteral(", "));
        }
        out << '\n';
    }
    if (found == 0)
        out << _("No misspelled words found!") << Qt::endl;
    else
        out << Format(_("Misspelled or unknown words found: %u"), found) << Qt::endl;

    try {
        spellCheck.CloseDictionary();
    } catch (const EUserError &error) {
        Fail(err, error.message());
    }
    return found == 0 ? ceClean : ceMisspelled;
}
