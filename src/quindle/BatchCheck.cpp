#include "BatchCheck.h"

#include "BatchDictionaries.h"
#include "EntryFilePositions.h"
#include "MisspellingSearch.h"

#include <FindingReport.h>
#include <Format.h>
#include <Gettext.h>
#include <HunspellLib.h>
#include <PoEntryList.h>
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

/// A word the check found, in the text of its entry.
struct TWordFinding {
    const TPoEntry *Entry;
    TEntryText Text;
    int Column;
    qsizetype Start;
    qsizetype Length;
    QString Word;
    QStringList Suggestions;
};

/// Walks the translations, or the source texts, of the catalogue and collects the unknown words.
void CollectFindings(TPoEntryList &list, const TCheckOptions &options, TWordRules rules,
                     TEntryText text, const TBatchDictionaries &dictionaries,
                     QList<TWordFinding> &findings)
{
    TMisspellingSearch search(
        [&dictionaries](const QString &word) { return dictionaries.CheckWord(word); });
    search.SetWordRules(rules);
    search.SetSkipSourceWords(!options.KeepSourceWords);
    search.SetSkipFuzzy(options.Fuzzy.compare(u"skip", Qt::CaseInsensitive) == 0);
    search.SetWalkSources(text == etMsgId);
    // A report reads best in file order; walking in it spares the sort by key.
    search.SetWalkOrder(woFile);
    for (bool ok = search.StartCheck(list); ok; ok = search.NextWord())
        findings.append({search.CurEntry(), text, search.WordColumn(), search.WordStart(),
                         search.WordLength(), search.LastWord(),
                         options.Suggest ? dictionaries.Suggestions(search.LastWord())
                                         : QStringList()});
}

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

void Report(const QList<TWordFinding> &findings, const TCheckOptions &options,
            TReportFormat format, QTextStream &out)
{
    TFindingReport report(format, QStringLiteral("quindle"), out);
    report.DescribeRule(QStringLiteral("spelling"),
                        _("A word of a translation that no dictionary knows"));
    if (!options.SourceDicts.isEmpty())
        report.DescribeRule(QStringLiteral("source"),
                            _("A word of a source text that the source dictionary does not know"));
    // Where the words stand in the file is only asked for by the formats for programs.
    std::optional<TEntryFilePositions> positions;
    if (format != TReportFormat::rfGcc) {
        QFile file(options.PoFile);
        positions.emplace(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    for (const TWordFinding &found : findings) {
        TFinding finding = ReportedFinding(found, options.PoFile);
        if (positions) {
            const TPoEntry &entry = *found.Entry;
            const TFilePosition at =
                positions->Locate(entry.IdLine, found.Text,
                                  found.Text == etMsgId ? entry.MsgId : entry.MsgStr, found.Start,
                                  found.Length);
            finding.Line = at.Line > 0 ? at.Line : entry.IdLine;
            finding.Column = at.Column;
            finding.EndColumn = at.EndColumn;
        }
        report.Add(finding);
    }
    const int found = int(findings.size());
    report.Summary(found == 0 ? _("No misspelled words found!")
                              : Format(_("Misspelled or unknown words found: %u"), found));
    report.Finish();
}

} // namespace

TCheckOptions TCheckOptions::Read(const QStringList &parameters)
{
    TCheckOptions options;
    ReadBatchParameters(parameters, options.PoFile, options.DictFile, [&](QString word) {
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
            options.Dictionaries.ReadSwitch(word);
    });
    options.Dictionaries.SetDicts(options.DictFile);
    return options;
}

TCheckExitCode RunBatchCheck(const TCheckOptions &options, TPoEntryList &list, QTextStream &out,
                             QTextStream &err)
{
    if (options.Dictionaries.Dicts.isEmpty())
        return Fail(err, _("No dictionary given: name one with -dict:NAME or -dict:FILE.dic, "
                           "such as -dict:de_DE or -dict:/usr/share/hunspell/de_DE.dic."));
    if (options.PoFile.isEmpty())
        return Fail(err, _("No po file given. \"quindle --help\" shows how to call the program."));
    TWordRules rules = wrProgram;
    if (!ReadWordRules(options.Rules, rules))
        return Fail(err, Format(_("Unknown word rules \"%s\": use -rules:program or -rules:plain."),
                                options.Rules));
    TReportFormat format = TReportFormat::rfGcc;
    if (!options.Format.isEmpty() && !ParseReportFormat(options.Format, format))
        return Fail(err, UnknownReportFormatMessage(options.Format));
    if (!options.Fuzzy.isEmpty() && options.Fuzzy.compare(u"skip", Qt::CaseInsensitive) != 0 &&
        options.Fuzzy.compare(u"check", Qt::CaseInsensitive) != 0)
        return Fail(err, Format(_("Unknown value \"%s\" of -fuzzy: use -fuzzy:skip or "
                                  "-fuzzy:check."),
                                options.Fuzzy));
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
    TDictionaryOptions sourceOptions = options.Dictionaries;
    sourceOptions.Dicts = options.SourceDicts;
    // The check never saves the catalogue.
    list.SetKeepLayout(false);
    if (!dictionaries.Load(options.Dictionaries, err) ||
        (!options.SourceDicts.isEmpty() && !sourceDictionaries.Load(sourceOptions, err)) ||
        !LoadCatalogue(options.PoFile, list, err))
        return ceError;

    QList<TWordFinding> findings;
    CollectFindings(list, options, rules, etMsgStr, dictionaries, findings);
    if (!options.SourceDicts.isEmpty())
        CollectFindings(list, options, rules, etMsgId, sourceDictionaries, findings);
    // By line, the msgid's words before the translation's, then by column.
    std::stable_sort(findings.begin(), findings.end(),
                     [](const TWordFinding &a, const TWordFinding &b) {
                         return std::tuple(a.Entry->IdLine, a.Text != etMsgId, a.Column) <
                                std::tuple(b.Entry->IdLine, b.Text != etMsgId, b.Column);
                     });
    Report(findings, options, format, out);
    return findings.isEmpty() ? ceClean : ceMisspelled;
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
             "                  are (names and terms), which program rules leave out\n"
             "  -lang:xx        language of the program's texts\n"
             "  --help          shows this text\n"
             "  --version       shows the program's version\n"
             "\n"
             "The personal word list of the dictionary's language counts as known words.\n"
             "Exit code of the check: 0 when no unknown word was found, 1 when there were\n"
             "some, 2 when the check could not run.\n") +
           _("\n"
             "Settings of the window (~/.config/Vanterel/Quindle.ini, section [Config]):\n"
             "  WalkOrder=file  the check goes through the entries in the order of the file\n"
             "                  (default)\n"
             "  WalkOrder=key   ... in the order of their source texts (msgid)\n"
             "  KeepLayout=1    saving changes only the changed entries of the file (default)\n"
             "  KeepLayout=0    saving writes the whole catalogue in the order of the file,\n"
             "                  with CR LF line ends\n");
}
