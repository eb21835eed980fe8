// Checks the words of a large catalogue's German translations through TSpellCheck and through
// Debian's "hunspell -l" with the same dictionary, and prints the throughput of both.
//
// Usage: bench_spelling [entries] [dictionary base path]
//   defaults: 100000 entries of the generated benchmark catalogue, /usr/share/hunspell/de_DE

#include "CatalogueWords.h"
#include "HunspellLib.h"
#include "PoEntryList.h"
#include "SpellChecker.h"
#include "SpellingBenchSetup.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // A first argument that is not a number gives a count of 0.
    const int count = args.size() > 1 ? args[1].toInt() : 100000;
    const QString dictionary = args.size() > 2 ? args[2] : QStringLiteral("/usr/share/hunspell/de_DE");
    // The engine library has to be in memory before LoadBenchDictionary runs.
    if (!LoadHunspellLibrary())
        FailBenchmark(QStringLiteral("Error loading Hunspell library!"));

    // The temporary folder holds the generated catalogue and hunspell's word files, and is removed
    // with its contents when main returns.
    QTemporaryDir folder;
    TPoEntryList catalogue;
    LoadGeneratedCatalogue(count, folder.filePath(QStringLiteral("de.po")), catalogue);
    const QStringList words = TranslationWords(catalogue);

    TSpellCheck spellCheck;
    QElapsedTimer timer;
    timer.start();
    // The dictionary load is timed apart, so that ourSeconds, like hunspell's figure, counts
    // checking only.
    LoadBenchDictionary(spellCheck, dictionary);
    const double ourLoad = timer.nsecsElapsed() / 1e9;
    qsizetype ourRejected = 0;
    timer.restart();
    // Each word that CheckWord rejects adds 1, as the negated bool converts to 0 or 1.
    for (const QString &word : words)
        ourRejected += !spellCheck.CheckWord(word);
    const double ourSeconds = timer.nsecsElapsed() / 1e9;

    const THunspellRun theirs = RunHunspell(dictionary, words, folder.path());

    // Both rates divide the same word count, so the ratio below is hunspell's checking time over
    // ours: 0.80 means ours takes 25 % longer.
    const double ourRate = words.size() / ourSeconds;
    const double theirRate = words.size() / theirs.Seconds;
    std::printf("Spelling benchmark: catalogue of %d entries, %lld words, dictionary %s\n", count,
                static_cast<long long>(words.size()), qPrintable(dictionary));
    std::printf("  TSpellCheck::CheckWord  %7.3f s  %9.0f words/s  %lld rejected  (dictionary load %.3f s)\n",
                ourSeconds, ourRate, static_cast<long long>(ourRejected), ourLoad);
    std::printf("  hunspell -l             %7.3f s  %9.0f words/s  %lld rejected  (start and load %.3f s)\n",
                theirs.Seconds, theirRate, static_cast<long long>(theirs.Rejected), theirs.StartSeconds);
    // Equal rejected counts show that both checkers judged the words alike. A difference only adds
    // the note and does not end the run.
    std::printf("  ratio %.2f (goal >= 0.80)%s\n", ourRate / theirRate,
                ourRejected == theirs.Rejected ? "" : "  NOTE: the rejected counts differ");
    return 0;
}
