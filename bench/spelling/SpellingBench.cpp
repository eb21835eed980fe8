// Checks the words of a large catalogue's German translations through TSpellCheck and through
// Debian's "hunspell -l" with the same dictionary, and prints the throughput of both.
//
// Usage: bench_spelling [entries] [dictionary base path]
//   defaults: 100000 entries of the generated benchmark catalogue, /usr/share/hunspell/de_DE

#include "CatalogueGenerator.h"
#include "CatalogueWords.h"
#include "HunspellLib.h"
#include "PoEntryList.h"
#include "SpellChecker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>

namespace {

struct TRun
{
    double Seconds = 0;
    qsizetype Rejected = 0;
};

/// hunspell -l over a file of words, one a line; the time includes the dictionary load.
TRun RunHunspell(const QString &dictionary, const QString &wordFile)
{
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral("hunspell"),
                  {QStringLiteral("-d"), dictionary, QStringLiteral("-i"), QStringLiteral("utf-8"),
                   QStringLiteral("-l"), wordFile});
    if (!process.waitForFinished(-1) || process.exitCode() != 0) {
        std::fprintf(stderr, "hunspell failed: %s\n", qPrintable(process.errorString()));
        std::exit(2);
    }
    TRun run;
    run.Seconds = timer.nsecsElapsed() / 1e9;
    run.Rejected = process.readAllStandardOutput().count('\n');
    return run;
}

void WriteWords(const QString &fileName, const QStringList &words)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        std::exit(2);
    file.write(words.join(u'\n').toUtf8() + '\n');
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int count = args.size() > 1 ? args[1].toInt() : 100000;
    const QString dictionary = args.size() > 2 ? args[2] : QStringLiteral("/usr/share/hunspell/de_DE");
    if (!LoadHunspellLibrary()) {
        std::fprintf(stderr, "Error loading Hunspell library!\n");
        return 2;
    }

    QTemporaryDir folder;
    const QString catalogueFile = folder.filePath(QStringLiteral("de.po"));
    {
        QFile file(catalogueFile);
        if (!file.open(QIODevice::WriteOnly))
            return 2;
        GenerateCatalogue(count, file);
    }
    TPoEntryList catalogue;
    if (catalogue.LoadFromFile(catalogueFile) != 0) {
        std::fprintf(stderr, "The generated catalogue does not read back\n");
        return 2;
    }
    const QStringList words = TranslationWords(catalogue);
    const QString wordFile = folder.filePath(QStringLiteral("words.txt"));
    const QString emptyFile = folder.filePath(QStringLiteral("empty.txt"));
    WriteWords(wordFile, words);
    WriteWords(emptyFile, {});

    TSpellCheck spellCheck;
    spellCheck.SetUseUserDictionary(false);
    spellCheck.SetOptions(sscoIgnoreSingleChars | sscoSuggestWords);
    QElapsedTimer timer;
    timer.start();
    if (!spellCheck.LoadDictionary(dictionary + QStringLiteral(".dic")) || !spellCheck.SelectDictionary(0)) {
        std::fprintf(stderr, "Cannot load the dictionary %s\n", qPrintable(dictionary));
        return 2;
    }
    const double ourLoad = timer.nsecsElapsed() / 1e9;
    TRun ours;
    timer.restart();
    for (const QString &word : words)
        ours.Rejected += !spellCheck.CheckWord(word);
    ours.Seconds = timer.nsecsElapsed() / 1e9;

    // hunspell's start and dictionary load, measured on an empty input, is taken out of its
    // time so that both figures count checking only.
    const TRun start = RunHunspell(dictionary, emptyFile);
    const TRun theirs = RunHunspell(dictionary, wordFile);
    const double theirChecking = std::max(theirs.Seconds - start.Seconds, 1e-6);

    const double ourRate = words.size() / ours.Seconds;
    const double theirRate = words.size() / theirChecking;
    std::printf("Spelling benchmark: catalogue of %d entries, %lld words, dictionary %s\n", count,
                static_cast<long long>(words.size()), qPrintable(dictionary));
    std::printf("  TSpellCheck::CheckWord  %7.3f s  %9.0f words/s  %lld rejected  (dictionary load %.3f s)\n",
                ours.Seconds, ourRate, static_cast<long long>(ours.Rejected), ourLoad);
    std::printf("  hunspell -l             %7.3f s  %9.0f words/s  %lld rejected  (start and load %.3f s)\n",
                theirChecking, theirRate, static_cast<long long>(theirs.Rejected), start.Seconds);
    std::printf("  ratio %.2f (goal >= 0.80)%s\n", ourRate / theirRate,
                ours.Rejected == theirs.Rejected ? "" : "  NOTE: the rejected counts differ");
    return 0;
}
