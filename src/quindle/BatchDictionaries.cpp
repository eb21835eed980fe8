/*
 * Loads the dictionaries and project word lists of a batch mode into one checker. Load runs
 * LoadDictionary for each -dict name in order and stops at the first failure, then reads each word
 * list into FWords and adds its words to every engine loaded. CheckWord asks the engines in load
 * order and falls back to the word set; Suggestions asks only the first engine. Every failure is
 * written to err with a "quindle: " prefix and turns into a false return.
 */
#include "BatchDictionaries.h"

#include "BatchParameters.h"
#include "DictionaryLookup.h"
#include "QuindleSpellCheck.h"

#include <FileNames.h>
#include <Format.h>
#include <Gettext.h>
#include <QTextStream>
#include <SpellChecker.h>
#include <TextHelpers.h>
#include <UserError.h>
#include <UserWordList.h>

namespace
{

bool Fail(QTextStream &err, const QString &message)
{
    err << "quindle: " << message << Qt::endl;
    return false;
}

} // namespace

QStringList TBatchDictionaries::ReadWordList(const QString &fileName)
{
    // Entries that begin with "#" are removed here; a "#" anywhere else in an entry stays part of
    // the word.
    QStringList words = TUserWordList::ReadFile(fileName);
    words.removeIf([](const QString &word) { return word.startsWith(u'#'); });
    return words;
}

bool TBatchDictionaries::LoadDictionary(const QString &nameOrPath,
                                        const TDictionaryOptions &options, QTextStream &err)
{
    QString message;
    // When no file is found, FindDictionary leaves the reason in message, and that reason is what
    // the user sees.
    const QString dicFile = FindDictionary(nameOrPath, message);
    if (dicFile.isEmpty())
        return Fail(err, message);
    // FDicts keeps only a pointer to this engine, so the engine must outlive the
    // TBatchDictionaries object.
    TSpellCheck &spellCheck = NewSpellCheckUntilExit();
    SetUpSpellCheck(spellCheck);
    spellCheck.SetUseUserDictionary(options.Personal);
    try {
        // SelectDictionary(0) runs only when loading succeeded. Either failure gives the generic
        // read error with the file's display name, while an EUserError thrown inside carries its
        // own message.
        if (!spellCheck.LoadDictionary(dicFile, options.DictLang) || !spellCheck.SelectDictionary(0))
            return Fail(err, DisplayFileName(dicFile) + QStringLiteral(": ") +
                                  _("Error reading dictionary file!"));
    } catch (const EUserError &error) {
        return Fail(err, error.message());
    }
    // An unknown language is only a warning: the dictionary is still added and Load goes on.
    if (spellCheck.LanguageSource() == dlsUnknown)
        err << "quindle: "
            << Format(_("%s: neither the name nor the LANG line of the .aff file says the "
                        "dictionary's language; its personal word list is %s. Give the "
                        "language with -dict-lang:xx_YY."),
                      dicFile, spellCheck.UserDictFileName())
            << Qt::endl;
    // Appended only after every check passed, so FDicts holds loaded, selected engines in -dict
    // order.
    FDicts << &spellCheck;
    return true;
}

bool TBatchDictionaries::Load(const TDictionaryOptions &options, QTextStream &err)
{
    for (const QString &dict : options.Dicts)
        if (!LoadDictionary(dict, options, err))
            return false;
    for (const QString &list : options.WordLists) {
        try {
            for (const QString &word : ReadWordList(list)) {
                // FWords keeps the word as read, while CheckWord trims the word it checks before
                // looking it up.
                FWords.insert(word);
                // The engines also take the word's capitalised forms, as for the personal list.
                for (TSpellCheck *spellCheck : std::as_const(FDicts))
                    spellCheck->AddEngineWord(word);
            }
        } catch (const EUserError &error) {
            // An unreadable word list aborts Load, but the words already taken stay in FWords and
            // in the engines.
            return Fail(err, error.message());
        }
    }
    return true;
}

bool TBatchDictionaries::CheckWord(const QString &word) const
{
    for (const TSpellCheck *spellCheck : FDicts)
        if (spellCheck->CheckWord(word))
            return true;
    // The set is tried only when no engine accepts the word; with no word list read, the lookup is
    // skipped.
    return !FWords.isEmpty() && FWords.contains(Trim(word));
}

QStringList TBatchDictionaries::Suggestions(const QString &word) const
{
    QStringList suggestions;
    // With no dictionary loaded the list stays empty.
    if (!FDicts.isEmpty())
        FDicts.front()->GetSuggestions(word, &suggestions);
    return suggestions;
}
