/*
 * Provides the steps the spelling benchmark shares: writing and reading back a generated
 * catalogue, loading the dictionary into TSpellCheck, and timing the external hunspell on the same
 * words. Every failure goes through FailBenchmark, which ends the process, so callers never go on
 * after a failed step. RunHunspell writes its word files into the caller's folder and runs
 * hunspell twice, on an empty file and on the words, so that its start can be subtracted.
 */
#include "SpellingBenchSetup.h"

#include "CatalogueGenerator.h"

#include <PoEntryList.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <SpellChecker.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace
{

void WriteWords(const QString &fileName, const QStringList &words)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        FailBenchmark(file.errorString());
    // Each word goes out as UTF-8 on a line of its own, to match hunspell's "-i utf-8". The file
    // is flushed and closed when QFile goes out of scope.
    for (const QString &word : words)
        file.write(word.toUtf8() + '\n');
}

struct TTimedRun {
    double Seconds = 0;
    qsizetype Rejected = 0;
};

// hunspell -l over a file of words, one a line; the time includes its start.
TTimedRun RunHunspellOn(const QString &dictionary, const QString &wordFile)
{
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral("hunspell"),
                  {QStringLiteral("-d"), dictionary, QStringLiteral("-i"), QStringLiteral("utf-8"),
                   QStringLiteral("-l"), wordFile});
    // There is no timeout, so a large word list takes as long as it needs. A failure to start or a
    // non-zero exit ends the benchmark.
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        FailBenchmark(QStringLiteral("hunspell failed: ") + process.errorString());
    TTimedRun run;
    run.Seconds = timer.nsecsElapsed() / 1e9;
    // hunspell -l prints each rejected word on a line, so the line count is the number rejected.
    run.Rejected = process.readAllStandardOutput().count('\n');
    return run;
}

} // namespace

void FailBenchmark(const QString &message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    std::exit(2);
}

void LoadGeneratedCatalogue(int entries, const QString &fileName, TPoEntryList &list)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        FailBenchmark(file.errorString());
    GenerateCatalogue(entries, file);
    // Closing writes everything out before LoadFromFile reads the file by its name. Any non-zero
    // result from LoadFromFile counts as failure.
    file.close();
    if (list.LoadFromFile(fileName) != 0)
        FailBenchmark(QStringLiteral("The generated catalogue does not read back"));
}

void LoadBenchDictionary(TSpellCheck &spellCheck, const QString &dictionary)
{
    spellCheck.SetUseUserDictionary(false);
    spellCheck.SetOptions(sscoIgnoreSingleChars | sscoSuggestWords);
    // Index 0 is the dictionary loaded here when spellCheck held none before.
    if (!spellCheck.LoadDictionary(dictionary + QStringLiteral(".dic")) ||
        !spellCheck.SelectDictionary(0))
        FailBenchmark(QStringLiteral("Cannot load the dictionary ") + dictionary);
}

THunspellRun RunHunspell(const QString &dictionary, const QStringList &words, const QString &folder)
{
    const QString wordFile = QDir(folder).filePath(QStringLiteral("words.txt"));
    const QString emptyFile = QDir(folder).filePath(QStringLiteral("empty.txt"));
    WriteWords(wordFile, words);
    WriteWords(emptyFile, {});
    // hunspell's start and dictionary load, measured on an empty input, is taken out of its
    // time, so that the figure counts checking only.
    const TTimedRun start = RunHunspellOn(dictionary, emptyFile);
    const TTimedRun checked = RunHunspellOn(dictionary, wordFile);
    THunspellRun run;
    // The floor of a microsecond keeps the caller's words per second finite and positive when
    // timing noise makes the empty run as slow as the full one, or slower.
    run.Seconds = std::max(checked.Seconds - start.Seconds, 1e-6);
    run.StartSeconds = start.Seconds;
    run.Rejected = checked.Rejected;
    return run;
}
