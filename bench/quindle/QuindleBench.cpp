// Runs Quindle's misspelling search over the translations of a large generated German
// catalogue, as "Next word" does from the first entry to the last, and checks the same words
// with Debian's "hunspell -l" and the same dictionary, in one run. Prints the throughput of both
// and how much memory the search takes beyond the catalogue, for the catalogue and for one of
// half its size.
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
#include <cstdio>

namespace
{

struct TSearchRun {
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

// The words the search asks the dictionary about, in order: a dictionary that knows every
// word lets the search run through the whole catalogue in one go.
QStringList AskedWords(TPoEntryList &list)
{
    QStringList words;
    TMisspellingSearch search([&words](const QString &word) {
        words.append(word);
        return true;
    });
    search.StartCheck(list);
    return words;
}

TSearchRun Search(TPoEntryList &list, TSpellCheck &spellCheck)
{
    TSearchRun run;
    TMisspellingSearch search([&](const QString &word) {
        ++run.Words;
        return spellCheck.CheckWord(word);
    });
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
        half = Search(list, spellCheck);
    }
    TPoEntryList list;
    LoadGeneratedCatalogue(entries, folder.filePath(QStringLiteral("full.po")), list);
    const qint64 catalogueKb = StatusKb("VmRSS:");
    const TSearchRun ours = Search(list, spellCheck);

    QElapsedTimer cutting;
    cutting.start();
    const QStringList words = AskedWords(list);
    const double cuttingSeconds = cutting.nsecsElapsed() / 1e9;
    // Both figures count checking (and, for the search, cutting the words), not hunspell's
    // start and dictionary load.
    const THunspellRun theirs = RunHunspell(dictionary, words, folder.path());

    const double ourRate = ours.Words / ours.Seconds;
    const double theirRate = words.size() / theirs.Seconds;
    std::printf("Quindle search benchmark: %d entries (%d translated and checked words), "
                "dictionary %s\n",
                entries, int(ours.Words), qPrintable(dictionary));
    std::printf("  misspelling search  %7.3f s  %9.0f words/s  %lld stops\n", ours.Seconds, ourRate,
                static_cast<long long>(ours.Found));
    std::printf("  the same search with a dictionary that knows every word  %.3f s\n",
                cuttingSeconds);
    std::printf("  hunspell -l         %7.3f s  %9.0f words/s  %lld rejected  (start and load "
                "%.3f s)\n",
                theirs.Seconds, theirRate, static_cast<long long>(theirs.Rejected),
                theirs.StartSeconds);
    std::printf("  ratio %.2f (goal >= 0.80)\n", ourRate / theirRate);
    // hunspell -l cuts each line into words by its own rules (it drops quotation marks and
    // underscores, for one), so it rejects fewer words than the search stops at.
    if (words.size() != ours.Words)
        std::printf("  NOTE: the search asked about %lld words when every word was known\n",
                    static_cast<long long>(words.size()));
    std::printf("  memory: process with the catalogue %lld kB; the search's peak beyond it "
                "%lld kB (%d entries: %lld kB)\n",
                static_cast<long long>(catalogueKb), static_cast<long long>(ours.PeakGrowthKb),
                entries / 2, static_cast<long long>(half.PeakGrowthKb));
    return 0;
}
