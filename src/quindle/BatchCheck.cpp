#include "BatchCheck.h"

#include "BatchParameters.h"
#include "FileNames.h"
#include "MisspellingSearch.h"
#include "ProgramStart.h"
#include "QuindleSpellCheck.h"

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
#include <algorithm>

namespace
{

// Reports a failure; the batch check then ends with ceError.
TCheckExitCode Fail(QTextStream &err, const QString &message)
{
    err << "quindle: " << message << Qt::endl;
    return ceError;
}

bool LoadCatalogue(const QString &poFile, TPoEntryList &list, QTextStream &err)
{
    if (!IsExistingFile(poFile)) {
        Fail(err, Format(_("File not found: %s"), poFile));
        return false;
    }
    try {
        QString reason;
        const int line = list.LoadFromFile(poFile, &reason);
        if (line > 0) {
            Fail(err, poFile + u':' + QString::number(line) + QStringLiteral(": ") +
                          SyntaxErrorText(line, reason));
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
    if (!IsExistingFile(dictFile)) {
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
    const TBatchParameters read = ReadBatchParameters(parameters, [&](QString word) {
        if (IsSwitchOption(word, QString::fromLatin1(CheckSwitch)))
            options.Check = true;
        else if (ReadOptionValue(word, QStringLiteral("rules")))
            options.Rules = word;
        else if (IsSwitchOption(word, QStringLiteral("suggest")))
            options.Suggest = true;
        else if (IsSwitchOption(word, QStringLiteral("keep-source-words")))
            options.KeepSourceWords = true;
        else
            return false;
        return true;
    });
    options.PoFiles = read.PoFiles;
    options.PoFile = read.PoFiles.value(0);
    options.DictFile = read.DictFile;
    options.UnknownOption = read.UnknownOption;
    return options;
}

namespace
{

/// Checks one catalogue; the search is set up already.
TCheckExitCode CheckCatalogue(const QString &poFile, const TCheckOptions &options,
                              TMisspellingSearch &search, TPoEntryList &list,
                              TSpellCheck &spellCheck, QTextStream &out, QTextStream &err)
{
    if (!LoadCatalogue(poFile, list, err))
        return ceError;
    struct TFinding {
        int Line;
        int Column;
        QString Text;
    };
    QList<TFinding> findings;
    for (bool ok = search.StartCheck(list); ok; ok = search.NextWord()) {
        QString finding = search.LastWord();
        if (options.Suggest) {
            QStringList suggestions;
            if (spellCheck.GetSuggestions(search.LastWord(), &suggestions) > 0)
                finding += QStringLiteral(" -> ") + suggestions.join(QStringLiteral(", "));
        }
        findings.append({search.CurEntry()->IdLine, search.WordColumn(), finding});
    }
    std::stable_sort(findings.begin(), findings.end(), [](const TFinding &a, const TFinding &b) {
        return std::pair(a.Line, a.Column) < std::pair(b.Line, b.Column);
    });
    for (const TFinding &finding : std::as_const(findings))
        out << poFile << ':' << finding.Line << ':' << finding.Column << ": " << finding.Text
            << '\n';
    // With several files, each summary says which file it is about.
    if (options.PoFiles.size() > 1)
        out << poFile << ": ";
    const int found = int(findings.size());
    if (found == 0)
        out << _("No misspelled words found!") << Qt::endl;
    else
        out << Format(_("Misspelled or unknown words found: %u"), found) << Qt::endl;
    return found == 0 ? ceClean : ceMisspelled;
}

} // namespace

TCheckExitCode RunBatchCheck(const TCheckOptions &options, TPoEntryList &list,
                             TSpellCheck &spellCheck, QTextStream &out, QTextStream &err)
{
    if (!options.UnknownOption.isEmpty())
        return Fail(err, UnknownOptionMessage(options.UnknownOption, QStringLiteral("quindle")));
    if (options.DictFile.isEmpty())
        return Fail(err, _("No dictionary given: name one with -dict:FILE.dic, such as "
                           "-dict:/usr/share/hunspell/de_DE.dic."));
    if (options.PoFiles.isEmpty())
        return Fail(err, _("No po file given. \"quindle --help\" shows how to call the program."));
    TWordRules rules = wrProgram;
    if (!ReadWordRules(options.Rules, rules))
        return Fail(err, Format(_("Unknown word rules \"%s\": use -rules:program or -rules:plain."),
                                options.Rules));
    if (!HunspellLoaded) {
        Fail(err, _("Error loading Hunspell library!"));
        return Fail(err, Format(_("Quindle looks for its spelling engine %s beside the program "
                                  "and in %s; it also needs the Hunspell library. "
                                  "Install them again."),
                                QString::fromLatin1(HunspellLibraryName),
                                QStringLiteral(VANTEREL_ENGINE_FOLDER)));
    }

    SetUpSpellCheck(spellCheck);
    // The check never saves the catalogue.
    list.SetKeepLayout(false);
    if (!LoadDictionary(options.DictFile, spellCheck, err))
        return ceError;

    TMisspellingSearch search(
        [&spellCheck](const QString &word) { return spellCheck.CheckWord(word); });
    search.SetWordRules(rules);
    search.SetSkipSourceWords(!options.KeepSourceWords);
    // A report reads best in file order; walking in it spares the sort by key.
    search.SetWalkOrder(woFile);
    TCheckExitCode worst = ceClean;
    for (const QString &poFile : options.PoFiles)
        worst = std::max(worst, CheckCatalogue(poFile, options, search, list, spellCheck, out, err));
    return worst;
}

QString UsageText()
{
    return _("Usage:\n"
             "  quindle [FILE.po]\n"
             "      Opens the window and checks FILE.po with the dictionary used last.\n"
             "  quindle -check -dict:FILE.dic [-suggest] [-rules:plain] [-keep-source-words]\n"
             "          FILE.po\n"
             "      Lists the words of the translations in FILE.po that the dictionary does\n"
             "      not know, one line FILE.po:LINE:COL: word each, without a window. LINE is\n"
             "      the line of the entry's msgid, COL the word's column in the msgstr text\n"
             "      (counted in characters from 1; line feeds count as one).\n"
             "  quindle -replace:OLD=NEW [-replace:OLD2=NEW2 ...] [-dict:FILE.dic] FILE.po\n"
             "      Replaces OLD by NEW wherever it is a whole word of a translation, saves\n"
             "      FILE.po as it was but for the changed entries (the old file stays as\n"
             "      FILE.po.bak) and lists every changed entry as FILE.po:LINE: OLD -> NEW.\n"
             "      An = inside OLD or NEW is written \\=. With -dict, a NEW that the\n"
             "      dictionary does not know goes into the personal word list. Exit code: 0\n"
             "      when something was replaced, 3 when no OLD was found (nothing written),\n"
             "      1 on errors, 2 for an incomplete command line.\n"
             "\n"
             "Options (names may be shortened, letter case does not matter):\n"
             "  -dict:FILE.dic  Hunspell dictionary (FILE.aff beside it)\n"
             "  -suggest        adds the dictionary's suggestions to every word\n"
             "  -rules:program  words as program texts hold them (the default): placeholders,\n"
             "                  markup, addresses, paths, file names, options, key names and\n"
             "                  identifiers are left out, accelerator marks removed\n"
             "  -rules:plain    cuts words at blanks and hyphens only and leaves out numbers,\n"
             "                  words that begin with %, and single letters\n"
             "  -keep-source-words  also checks the words that stand in the msgid as they\n"
             "                  are (names and terms), which program rules leave out\n") +
           CommonOptionsUsage() +
           _("\n"
             "The personal word list of the dictionary's language counts as known words.\n"
             "Exit code of the check: 0 when no unknown word was found, 1 when there were\n"
             "some, 2 when the check could not run.\n") +
           _("\n"
             "Settings of the window (~/.config/Vanterel/Quindle.ini, section [Config]):\n"
             "  WalkOrder=file  the check goes through the entries in the order of the file\n"
             "                  (default)\n"
             "  WalkOrder=key   ... in the order of their source texts (msgid)\n"
             "  WordRules=program  the window reads words as program texts hold them\n"
             "                  (default); WordRules=plain cuts at blanks and hyphens only\n"
             "  SkipSourceWords=1  the window leaves out words that stand in the msgid\n"
             "                  (default); SkipSourceWords=0 checks them too\n"
             "  KeepLayout=1    saving changes only the changed entries of the file (default)\n"
             "  KeepLayout=0    saving writes the whole catalogue in the order of the file,\n"
             "                  with CR LF line ends\n");
}
