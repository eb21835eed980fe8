// Runs Quindle's misspelling search over the translations of a large generated German
// catalogue, as "Next word" does from the first entry to the last, and checks the same words
// with Debian's "hunspell -l" and the same dictionary, in one run. Prints the throughput of both
// and how much memory the search takes beyond the catalogue, for the catalogue and for one of
// half its size.
//
// Usage: bench_quindle [entries] [dictionary base path]
//   defaults: 100000 entries, /usr/share/hunspell/de_DE

#include "CatalogueGenerator.h"
#include "MisspellingSearch.h"

#include <HunspellLib.h>
#include <PoEntryList.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <SpellChecker.h>
#include <cstdio>
#include <cstdlib>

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

[[noreturn]] void Fail(const QString &message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    std::exit(2);
}

void LoadCatalogue(int entries, const QString &fileName, TPoEntryList &list)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        Fail(file.errorString());
    GenerateCatalogue(entries, file);
    file.close();
    if (list.LoadFromFile(fileName) != 0)
        Fail(QStringLiteral("The generated catalogue does not read back"));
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

struct THunspellRun {
    double Seconds = 0;
    qsizetype Rejected = 0;
};

// hunspell -l over a file of words, one a line; the time includes its start.
THunspellRun RunHunspell(const QString &dictionary, const QString &wordFile)
{
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral("hunspell"),
                  {QStringLiteral("-d"), dictionary, QStringLiteral("-i"), QStringLiteral("utf-8"),
                   QStringLiteral("-l"), wordFile});
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        Fail(QStringLiteral("hunspell failed: ") + process.errorString());
    THunspellRun run;
    run.Seconds = timer.nsecsElapsed() / 1e9;
    run.Rejected = process.readAllStandardOutput().count('\n');
    return run;
}

void WriteWords(const QString &fileName, const QStringList &words)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        Fail(file.errorString());
    for (const QString &word : words)
        file.write(word.toUtf8() + '\n');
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
        Fail(QStringLiteral("Error loading Hunspell library!"));
    TSpellCheck spellCheck;
    spellCheck.SetUseUserDictionary(false);
    spellCheck.SetOptions(sscoIgnoreSingleChars | sscoSuggestWords);
    if (!spellCheck.LoadDictionary(dictionary + QStringLiteral(".dic")) ||
        !spellCheck.SelectDictionary(0))
        Fail(QStringLiteral("Cannot load the dictionary ") + dictionary);

    QTemporaryDir folder;
    TSearchRun half;
    {
        TPoEntryList list;
        LoadCatalogue(entries / 2, folder.filePath(QStringLiteral("half.po")), list);
        half = Search(list, spellCheck);
    }
    TPoEntryList list;
    LoadCatalogue(entries, folder.filePath(QStringLiteral("full.po")), list);
    const qint64 catalogueKb = StatusKb("VmRSS:");
    const TSearchRun ours = Search(list, spellCheck);

    const QString wordFile = folder.filePath(QStringLiteral("words.txt"));
    const QString emptyFile = folder.filePath(QStringLiteral("empty.txt"));
    QElapsedTimer cutting;
    cutting.start();
    const QStringList words = AskedWords(list);
    const double cuttingSeconds = cutting.nsecsElapsed() / 1e9;
    WriteWords(wordFile, words);
    WriteWords(emptyFile, {});
    // hunspell's start and dictionary load, measured on an empty input, is taken out of its
    // time, so that both figures count checking (and, for the search, cutting the words).
    const THunspellRun start = RunHunspell(dictionary, emptyFile);
    const THunspellRun theirs = RunHunspell(dictionary, wordFile);
    const double theirSeconds = std::max(theirs.Seconds - start.Seconds, 1e-6);

    const double ourRate = ours.Words / ours.Seconds;
    const double theirRate = words.size() / theirSeconds;
    std::printf("Quindle search benchmark: %d entries (%d translated and checked words), "
                "dictionary %s\n",
                entries, int(ours.Words), qPrintable(dictionary));
    std::printf("  misspelling search  %7.3f s  %9.0f words/s  %lld stops\n", ours.Seconds, ourRate,
                static_cast<long long>(ours.Found));
    std::printf("  the same search with a dictionary that knows every word  %.3f s\n",
                cuttingSeconds);
    std::printf("  hunspell -l         %7.3f s  %9.0f words/s  %lld rejected  (start and load "
                "%.3f s)\n",
                theirSeconds, theirRate, static_cast<long long>(theirs.Rejected), start.Seconds);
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
