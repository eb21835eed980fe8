/*
 * Runs Quindle's spelling check without a window and writes what it finds as one report in gcc,
 * JSON, SARIF or GitHub form. RunBatchCheck first rejects a bad command line, a missing dictionary
 * or a missing Hunspell library, then loads the dictionaries and hands each po file to
 * CheckCatalogue with one shared entry list and one shared report. CheckCatalogue loads the file
 * and collects the unknown words of the translations, and of the msgids when source dictionaries
 * are given. It then sorts them into file order and adds them to the report with a summary. The
 * exit code is the largest of the per-file codes, and Finish closes the report once after the last
 * file.
 */
#include "BatchCheck.h"

#include "BatchDictionaries.h"
#include "BatchParameters.h"
#include "FileNames.h"
#include "MisspellingSearch.h"
#include "ProgramStart.h"

#include <FindingReport.h>
#include <Format.h>
#include <Gettext.h>
#include <HunspellLib.h>
#include <PoEntryList.h>
#include <PoError.h>
#include <ProgramStart.h>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <Translation.h>
#include <algorithm>
#include <optional>
#include <tuple>

namespace
{

// Reports a failure; the batch check then ends with ceError.
TCheckExitCode Fail(QTextStream &err, const QString &message)
{
    err << "quindle: " << message << Qt::endl;
    // Returning ceError lets a caller end with return Fail(...); LoadCatalogue ignores the value
    // and returns false instead.
    return ceError;
}

// Reports each failure on err with its reason and returns false: a missing file, a syntax error
// shown as FILE:LINE: followed by the translated error text, or an EUserError that LoadFromFile
// raises.
bool LoadCatalogue(const QString &poFile, TPoEntryList &list, QTextStream &err)
{
    if (!IsExistingFile(poFile)) {
        Fail(err, Format(_("File not found: %s"), poFile));
        return false;
    }
    try {
        QString reason;
        const int line = list.LoadFromFile(poFile, &reason);
        // LoadFromFile gives 0 when the whole file was read and otherwise the line where reading
        // stopped.
        if (line > 0) {
            Fail(err, poFile + u':' + QString::number(line) + QStringLiteral(": ") +
                          SyntaxErrorText(line, reason));
            return false;
        }
    } catch (const EUserError &error) {
        // The EUserError is caught here, so one unreadable catalogue ends as ceError for that file
        // while the others are still checked.
        Fail(err, poFile + QStringLiteral(": ") + error.message());
        return false;
    }
    return true;
}

/// Walks the translations, or the source texts, of the catalogue and collects the unknown words.
void CollectFindings(TPoEntryList &list, const TCheckOptions &options, TWordRules rules,
                     TEntryText text, const TBatchDictionaries &dictionaries,
                     QList<TWordFinding> &findings)
{
    // The search tests each word through this callback, which asks the loaded dictionaries.
    TMisspellingSearch search(
        [&dictionaries](const QString &word) { return dictionaries.CheckWord(word); });
    search.SetWordRules(rules);
    search.SetSkipSourceWords(!options.KeepSourceWords);
    // Fuzzy entries are left out only for -fuzzy:skip, in any letter case; an empty value or check
    // keeps them.
    search.SetSkipFuzzy(options.Fuzzy.compare(u"skip", Qt::CaseInsensitive) == 0);
    // With etMsgId the search reads the msgids instead of the translations.
    search.SetWalkSources(text == etMsgId);
    // A report reads best in file order; walking in it spares the sort by key.
    search.SetWalkOrder(woFile);
    // Each turn records the word the search stands on, and StartCheck or NextWord returning false
    // ends the walk. Suggestions are asked for only with -suggest; otherwise the finding gets an
    // empty list.
    for (bool ok = search.StartCheck(list); ok; ok = search.NextWord())
        findings.append(FindingOf(search, options.Suggest
                                              ? dictionaries.Suggestions(search.LastWord())
                                              : QStringList()));
}

// 0 gives the success message; 3 gives "Misspelled or unknown words found: 3".
QString SummaryText(int found)
{
    return found == 0 ? _("No misspelled words found!")
                      : Format(_("Misspelled or unknown words found: %u"), found);
}

// Line and Column start as the msgid's line and the word's column in its text. AddCheckFindings
// overwrites them with file positions for formats other than gcc, while GccLine and GccColumn keep
// these first values.
TFinding ReportedFinding(const TWordFinding &found, const QString &poFile)
{
    TFinding finding;
    finding.File = poFile;
    finding.Line = found.Entry->IdLine;
    finding.Column = found.Column;
    finding.GccLine = found.Entry->IdLine;
    finding.GccColumn = found.Column;
    const bool source = found.Text == etMsgId;
    finding.Rule = source ? QStringLiteral("source") : QStringLiteral("spelling");
    finding.Word = found.Word;
    finding.Suggestions = found.Suggestions;
    finding.MsgId = found.Entry->MsgId;
    // Source words are marked in the gcc text, e.g. "msgid: Fiel -> Feld, Fell" with two
    // suggestions.
    finding.GccText = source ? QStringLiteral("msgid: ") + found.Word : found.Word;
    if (!found.Suggestions.isEmpty())
        finding.GccText += QStringLiteral(" -> ") + found.Suggestions.join(QStringLiteral(", "));
    finding.Message = Format(source ? _("Unknown word \"%s\" in the source text")
                                    : _("Unknown word \"%s\""),
                             found.Word);
    if (!found.Suggestions.isEmpty())
        finding.Message += u' ' + Format(_("(suggestions: %s)"),
                                         found.Suggestions.join(QStringLiteral(", ")));
    return finding;
}

// The rule "source" is described only when some finding comes from a msgid, so a report of
// translations alone does not list it.
void AddCheckFindings(TFindingReport &report, const QList<TWordFinding> &findings,
                      const QString &poFile, const QByteArray &fileBytes)
{
    if (std::any_of(findings.begin(), findings.end(),
                    [](const TWordFinding &found) { return found.Text == etMsgId; }))
        report.DescribeRule(QStringLiteral("source"),
                            _("A word of a source text that the source dictionary does not know"));
    const TReportFormat format = report.Format();
    // Where the words stand in the file is only asked for by the formats for programs.
    std::optional<TEntryFilePositions> positions;
    // The gcc format uses only the msgid's line, so the file's bytes are indexed just for the
    // other formats, once per call.
    if (format != TReportFormat::rfGcc)
        positions.emplace(fileBytes);
    for (const TWordFinding &found : findings) {
        TFinding finding = ReportedFinding(found, poFile);
        if (positions) {
            const TPoEntry &entry = *found.Entry;
            // Locate maps the entry's line, which text the word is in, and the word's start and
            // length within that text to a line and columns in the file.
            const TFilePosition at =
                positions->Locate(entry.IdLine, found.Text,
                                  found.Text == etMsgId ? entry.MsgId : entry.MsgStr, found.Start,
                                  found.Length);
            // When Locate gives no line above 0, the msgid's line stands in; the columns are taken
            // as Locate gives them.
            finding.Line = at.Line > 0 ? at.Line : entry.IdLine;
            finding.Column = at.Column;
            finding.EndColumn = at.EndColumn;
        }
        report.Add(finding);
    }
}

// The rule "spelling" is described in every report, before any finding is added.
void DescribeCheckRules(TFindingReport &report)
{
    report.DescribeRule(QStringLiteral("spelling"),
                        _("A word of a translation that no dictionary knows"));
}

} // namespace

// Writes a complete report for one catalogue's findings, with the same rules, findings and summary
// as the batch check but without the file name before the summary. fileBytes is only read for
// formats other than gcc.
void WriteCheckReport(const QList<TWordFinding> &findings, const QString &poFile,
                      const QByteArray &fileBytes, TReportFormat format, QTextStream &out)
{
    TFindingReport report(format, QStringLiteral("quindle"), out);
    DescribeCheckRules(report);
    AddCheckFindings(report, findings, poFile, fileBytes);
    report.Summary(SummaryText(int(findings.size())));
    report.Finish();
}

// Matches each option against quindle's own names in order. The callback returns true for a name
// it knows and leaves every other one to the dictionary options, whose ReadSwitch decides.
TCheckOptions TCheckOptions::Read(const QStringList &parameters)
{
    TCheckOptions options;
    // "-source-dict:de_DE,,en_US" gives two names; empty ones are dropped.
    const TBatchParameters read = ReadBatchParameters(parameters, [&](QString word) {
        if (IsSwitchOption(word, QString::fromLatin1(CheckSwitch)))
            options.Check = true;
        else if (ReadOptionValue(word, QStringLiteral("rules")))
            options.Rules = word;
        else if (IsSwitchOption(word, QStringLiteral("suggest")))
            options.Suggest = true;
        else if (IsSwitchOption(word, QStringLiteral("keep-source-words")))
            options.KeepSourceWords = true;
        else if (ReadOptionValue(word, QStringLiteral("format")))
            options.Format = word;
        else if (ReadOptionValue(word, QStringLiteral("fuzzy")))
            options.Fuzzy = word;
        else if (ReadOptionValue(word, QStringLiteral("source-dict")))
            options.SourceDicts = word.split(u',', Qt::SkipEmptyParts);
        else
            return options.Dictionaries.ReadSwitch(word);
        return true;
    });
    TakeBatchParameters(read, options);
    return options;
}

namespace
{

/// Checks one catalogue and adds its findings to the report.
TCheckExitCode CheckCatalogue(const QString &poFile, const TCheckOptions &options,
                              TWordRules rules, const TBatchDictionaries &dictionaries,
                              const TBatchDictionaries &sourceDictionaries, TPoEntryList &list,
                              TFindingReport &report, QTextStream &err)
{
    // A file that fails to load yields ceError for itself; RunBatchCheck still checks the files
    // after it.
    if (!LoadCatalogue(poFile, list, err))
        return ceError;
    QList<TWordFinding> findings;
    CollectFindings(list, options, rules, etMsgStr, dictionaries, findings);
    // Source words are appended after the translation words, so only the sort below brings them
    // into file order.
    if (!options.SourceDicts.isEmpty())
        CollectFindings(list, options, rules, etMsgId, sourceDictionaries, findings);
    // By line, the msgid's words before the translation's, then by column.
    std::stable_sort(findings.begin(), findings.end(),
                     [](const TWordFinding &a, const TWordFinding &b) {
                         return std::tuple(a.Entry->IdLine, a.Text != etMsgId, a.Column) <
                                std::tuple(b.Entry->IdLine, b.Text != etMsgId, b.Column);
                     });
    QByteArray fileBytes;
    // Only formats other than gcc need the file's bytes; if the file cannot be opened, they stay
    // empty.
    if (report.Format() != TReportFormat::rfGcc) {
        QFile file(poFile);
        if (file.open(QIODevice::ReadOnly))
            fileBytes = file.readAll();
    }
    AddCheckFindings(report, findings, poFile, fileBytes);
    // With several files, each summary says which file it is about.
    const QString summary = SummaryText(int(findings.size()));
    report.Summary(options.PoFiles.size() > 1 ? poFile + QStringLiteral(": ") + summary : summary);
    // RunBatchCheck keeps the largest of these codes over all files with std::max.
    return findings.isEmpty() ? ceClean : ceMisspelled;
}

} // namespace

// Takes the word the search stands on into a finding that keeps it after the search moves on; the
// text kind follows WalkSources.
TWordFinding FindingOf(const TMisspellingSearch &search, const QStringList &suggestions)
{
    return {search.CurEntry(), search.WalkSources() ? etMsgId : etMsgStr, search.WordColumn(),
            search.WordStart(), search.WordLength(), search.LastWord(), suggestions};
}

// Each check of the command line ends the run with ceError before any dictionary is loaded. The
// order is: unknown option, no dictionary, no po file, unknown rules, unknown format or -fuzzy
// value, then a missing Hunspell library.
TCheckExitCode RunBatchCheck(const TCheckOptions &options, TPoEntryList &list, QTextStream &out,
                             QTextStream &err)
{
    if (!options.UnknownOption.isEmpty())
        return Fail(err, UnknownOptionMessage(options.UnknownOption, QStringLiteral("quindle")));
    if (options.Dictionaries.Dicts.isEmpty())
        return Fail(err, _("No dictionary given: name one with -dict:NAME or -dict:FILE.dic, "
                           "such as -dict:de_DE or -dict:/usr/share/hunspell/de_DE.dic."));
    if (options.PoFiles.isEmpty())
        return Fail(err, _("No po file given. \"quindle --help\" shows how to call the program."));
    TWordRules rules = wrProgram;
    if (!ReadWordRules(options.Rules, rules))
        return Fail(err, Format(_("Unknown word rules \"%s\": use -rules:program or -rules:plain."),
                                options.Rules));
    TReportFormat format = TReportFormat::rfGcc;
    // An empty -format keeps gcc.
    if (!options.Format.isEmpty() && !ParseReportFormat(options.Format, format))
        return Fail(err, UnknownReportFormatMessage(options.Format));
    // -fuzzy accepts only skip or check, in any letter case; an empty value means check.
    if (!options.Fuzzy.isEmpty() && options.Fuzzy.compare(u"skip", Qt::CaseInsensitive) != 0 &&
        options.Fuzzy.compare(u"check", Qt::CaseInsensitive) != 0)
        return Fail(err, Format(_("Unknown value \"%s\" of -fuzzy: use -fuzzy:skip or "
                                  "-fuzzy:check."),
                                options.Fuzzy));
    // Two lines go to err: the load failure, then where the engine is looked for.
    if (!HunspellLoaded) {
        Fail(err, _("Error loading Hunspell library!"));
        return Fail(err, Format(_("Quindle looks for its spelling engine %s beside the program "
                                  "and in %s; it also needs the Hunspell library. "
                                  "Install them again."),
                                QString::fromLatin1(HunspellLibraryName),
                                QStringLiteral(VANTEREL_ENGINE_FOLDER)));
    }

    TBatchDictionaries dictionaries;
    TBatchDictionaries sourceDictionaries;
    // The source dictionaries share every dictionary option except their names.
    TDictionaryOptions sourceOptions = options.Dictionaries;
    sourceOptions.Dicts = options.SourceDicts;
    // The check never saves the catalogue.
    list.SetKeepLayout(false);
    // Load reports its own failures on err. The source dictionaries are loaded only when
    // -source-dict named some, and either failure ends the run with ceError.
    if (!dictionaries.Load(options.Dictionaries, err) ||
        (!options.SourceDicts.isEmpty() && !sourceDictionaries.Load(sourceOptions, err)))
        return ceError;

    TFindingReport report(format, QStringLiteral("quindle"), out);
    DescribeCheckRules(report);
    TCheckExitCode worst = ceClean;
    // One entry list serves every catalogue in turn, and every file's findings go into the same
    // report.
    for (const QString &poFile : options.PoFiles)
        worst = std::max(worst, CheckCatalogue(poFile, options, rules, dictionaries,
                                               sourceDictionaries, list, report, err));
    // Finish runs once after the last file, so several catalogues make one report, such as one
    // JSON array.
    report.Finish();
    return worst;
}

// The help text is four translated pieces, with CommonOptionsUsage after the first.
QString UsageText()
{
    return _("Usage:\n"
             "  quindle [FILE.po]\n"
             "      Opens the window and checks FILE.po with the dictionary used last.\n"
             "  quindle -check -dict:NAME[,NAME2...] [options] FILE.po\n"
             "      Lists the words of the translations in FILE.po that no dictionary\n"
             "      knows, without a window. In the default format, one line\n"
             "      FILE.po:LINE:COL: word each: LINE is the line of the entry's msgid, COL\n"
             "      the word's column in the msgstr text (counted in characters from 1;\n"
             "      line feeds count as one).\n"
             "  quindle -replace:OLD=NEW [-replace:OLD2=NEW2 ...] [-ignore-case]\n"
             "          [-dict:NAME -personal] FILE.po\n"
             "      Replaces OLD, spelt as written, by NEW wherever it is a whole word of a\n"
             "      translation, saves FILE.po as it was but for the changed entries (the old\n"
             "      file stays as FILE.po.bak) and lists every changed entry as\n"
             "      FILE.po:LINE: OLD -> NEW. -ignore-case also replaces OLD in other letter\n"
             "      cases; where such a match begins with a capital and OLD does not, NEW gets\n"
             "      a capital first letter. An = inside OLD or NEW is written \\=. With -dict\n"
             "      and -personal, a NEW that the dictionary does not know goes into the\n"
             "      personal word list. Exit code: 0 when something was replaced, 3 when no\n"
             "      OLD was found (nothing written), 1 on errors, 2 for an incomplete command\n"
             "      line.\n"
             "\n"
             "Options (names may be shortened, letter case does not matter):\n"
             "  -dict:NAME[,NAME2...]  Hunspell dictionaries: names such as de_DE, looked for\n"
             "                  in $DICPATH, the hunspell folder of the XDG data folders,\n"
             "                  /usr/share/hunspell and /usr/share/myspell, or paths of\n"
             "                  .dic files (the .aff beside them). A word is right when\n"
             "                  any of them knows it; suggestions come from the first\n"
             "  -dict-lang:LANG language (such as fr_FR) of a dictionary whose file name and\n"
             "                  .aff file name none; it names the personal word list\n"
             "  -words:FILE     a project word list: UTF-8, one word a line, lines that\n"
             "                  begin with # are comments; may be given more than once\n"
             "  -personal       also reads the personal word list of each dictionary's\n"
             "                  language, as the window does (the batch modes leave it out)\n"
             "  -format:gcc     the default: FILE.po:LINE:COL: word lines and a summary\n"
             "  -format:json    one JSON array with an object per word: file, line,\n"
             "                  column, endColumn, rule, severity, message, word,\n"
             "                  suggestions, msgid\n"
             "  -format:sarif   a SARIF 2.1.0 log, for code scanning\n"
             "  -format:github  GitHub Actions annotations (::warning file=...)\n"
             "                  json, sarif and github give the line and column of the word\n"
             "                  in the file\n"
             "  -suggest        adds the dictionary's suggestions to every word\n"
             "  -fuzzy:check    checks fuzzy entries too (the default)\n"
             "  -fuzzy:skip     leaves fuzzy entries out\n"
             "  -source-dict:NAME[,NAME2...]  also checks the msgids with these\n"
             "                  dictionaries; their words are reported with the rule\n"
             "                  \"source\" (gcc: FILE.po:LINE:COL: msgid: word)\n"
             "  -rules:program  words as program texts hold them (the default): placeholders,\n"
             "                  markup, addresses, paths, file names and patterns, options,\n"
             "                  key names and identifiers are left out, accelerator marks\n"
             "                  removed, keyword lists (a;b;c) checked word by word\n"
             "  -rules:plain    cuts words at blanks and hyphens only and leaves out numbers,\n"
             "                  words that begin with %, and single letters\n"
             "  -keep-source-words  also checks the words that stand in the msgid as they\n"
             "                  are (names and terms), which program rules leave out\n"
             ) +
           CommonOptionsUsage() +
           _("\n"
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
             "                  with CR LF line ends\n") +
           _("\n"
             "Several catalogues: -check and -replace go through each and report on each;\n"
             "the exit code is the worst of theirs (-check: 2 before 1 before 0; -replace: 1\n"
             "before 3 before 0). An unknown option is an incomplete command line. \"--\"\n"
             "ends the options, so that a file name may begin with \"-\".\n");
}
