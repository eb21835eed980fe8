// Runs Quindle's misspelling search over the translations of a large generated German
// catalogue, as "Next word" does from the first entry to the last, under the program rules and
// under the plain rules, and checks the same words with Debian's "hunspell -l" and the same
// dictionary, in one run. Prints the throughput of each, the ratio of the two walks, and how
// much memory the search takes beyond the catalogue, for the catalogue and for one of half its
// size.
//
// Usage: bench_quindle [entries] [dictionary base path]
//   defaults: 100000 entries, /usr/share/hunspell/de_DE

#include "MisspellingSearch.h"
#include "SpellingBenchSetup.h"

#include <HunspellLib.h>
#include <PoEntryList.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <SpellChecker.h>
#include <algorithm>
#include <cstdio>

namespace
{

struct TSearchRun {
    /// Distinct words: the search asks the dictionary once about each.
    qsizetype Words = 0;
    qsizetype Found = 0;
    double Seconds = 0;
    qint64 PeakGrowthKb = 0;
};

qint64 StatusKb(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').front().toLongLong();
    }
    return -1;
}

// Makes VmHWM start again from the present resident size.
void ResetPeak()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

// Every word the search would check, in order and as often as it stands in the catalogue: a
// dictionary that knows no word makes the search stop at each.
QStringList CheckedWords(TPoEntryList &list, TWordRules rules)
{
    QStringList words;
    TMisspellingSearch search([](const QString &) { return false; });
    search.SetWordRules(rules);
    for (bool ok = search.StartCheck(list); ok; ok = search.NextWord())
        words.append(search.LastWord());
    return words;
}

TSearchRun Search(TPoEntryList &list, TSpellCheck &spellCheck, TWordRules rules)
{
    TSearchRun run;
    TMisspellingSearch search([&](const QString &word) {
        ++run.Words;
        return spellCheck.CheckWord(word);
    });
    search.SetWordRules(rules);
    const qint64 before = StatusKb("VmRSS:");
    ResetPeak();
    QElapsedTimer timer;
    timer.start();
    for (bool ok = search.StartCheck(list); ok; ok = search.NextWord())
        ++run.Found;
    run.Seconds = timer.nsecsElapsed() / 1e9;
    run.PeakGrowthKb = StatusKb("VmHWM:") - before;
    return run;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int entries = args.size() > 1 ? args[1].toInt() : 100000;
    const QString dictionary =
        args.size() > 2 ? args[2] : QStringLiteral("/usr/share/hunspell/de_DE");
    if (!LoadHunspellLibrary())
        FailBenchmark(QStringLiteral("Error loading Hunspell library!"));
    TSpellCheck spellCheck;
    LoadBenchDictionary(spellCheck, dictionary);

    QTemporaryDir folder;
    TSearchRun half;
    {
        TPoEntryList list;
        LoadGeneratedCatalogue(entries / 2, folder.filePath(QStringLiteral("half.po")), list);
        list.FindFirst();
        half = Search(list, spellCheck, wrProgram);
    }
    TPoEntryList list;
    LoadGeneratedCatalogue(entries, folder.filePath(QStringLiteral("full.po")), list);
    const qint64 catalogueKb = StatusKb("VmRSS:");
    // The first walk in key order sorts the index; neither search is to pay for that.
    list.FindFirst();
    TSearchRun ours = Search(list, spellCheck, wrProgram);
    TSearchRun plain = Search(list, spellCheck, wrPlain);
    // Best of three, the two walks taking turns, for a machine that does other work too.
    for (int round = 0; round < 2; ++round) {
        ours.Seconds = std::min(ours.Seconds, Search(list, spellCheck, wrProgram).Seconds);
        plain.Seconds = std::min(plain.Seconds, Search(list, spellCheck, wrPlain).Seconds);
    }

    std::printf("Quindle search benchmark: %d entries, dictionary %s\n", entries,
                qPrintable(dictionary));
    for (const TWordRules rules : {wrProgram, wrPlain}) {
        const TSearchRun &run = rules == wrProgram ? ours : plain;
        const QStringList words = CheckedWords(list, rules);
        // Both figures count checking (and, for the search, cutting the words), not
        // hunspell's start and dictionary load.
        const THunspellRun theirs = RunHunspell(dictionary, words, folder.path());
        const double ourRate = words.size() / run.Seconds;
        const double theirRate = words.size() / theirs.Seconds;
        std::printf("  %-7s rules: %lld words checked, %lld distinct\n",
                    qPrintable(WordRulesName(rules)), static_cast<long long>(words.size()),
                    static_cast<long long>(run.Words));
        std::printf("    misspelling search  %7.3f s  %9.0f words/s  %lld stops\n", run.Seconds,
                    ourRate, static_cast<long long>(run.Found));
        std::printf("    hunspell -l         %7.3f s  %9.0f words/s  %lld rejected  (start and "
                    "load %.3f s)\n",
                    theirs.Seconds, theirRate, static_cast<long long>(theirs.Rejected),
                    theirs.StartSeconds);
        std::printf("    ratio to hunspell -l %.2f (goal >= 0.80)\n", ourRate / theirRate);
    }
    // Time for the whole catalogue: the program rules leave out words the plain ones check.
    std::printf("  program rules against plain rules, catalogue walked per second (best of 3): "
                "%.2f (goal >= 0.80)\n",
                plain.Seconds / ours.Seconds);
    std::printf("  memory: process with the catalogue %lld kB; the search's peak beyond it "
                "%lld kB (%d entries: %lld kB)\n",
                static_cast<long long>(catalogueKb), static_cast<long long>(ours.PeakGrowthKb),
                entries / 2, static_cast<long long>(half.PeakGrowthKb));
    return 0;
}
