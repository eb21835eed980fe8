#pragma once

#include <QString>
#include <QStringList>

class TPoEntryList;
class TSpellCheck;

// What the spelling benchmarks share: the generated catalogue, the dictionary, and Debian's
// "hunspell -l" as the figure to compare with. A step that fails ends the benchmark with
// exit code 2 and a message.

/// Ends the benchmark: the message goes to standard error, the exit code is 2.
[[noreturn]] void FailBenchmark(const QString &message);

/// Writes a generated catalogue of that many entries to fileName and loads it into list.
void LoadGeneratedCatalogue(int entries, const QString &fileName, TPoEntryList &list);

/// Loads the dictionary (its path without ".dic") into spellCheck and selects it, without a
/// personal word list and with the options Quindle uses. The engine library must be loaded.
void LoadBenchDictionary(TSpellCheck &spellCheck, const QString &dictionary);

/// What "hunspell -l" made of a list of words.
struct THunspellRun {
    double Seconds = 0;      ///< checking only: its start and dictionary load are taken out
    double StartSeconds = 0; ///< its start and dictionary load, measured on an empty list
    qsizetype Rejected = 0;
};

/// Checks the words, one a line of a file in folder, with "hunspell -l" and the dictionary.
THunspellRun RunHunspell(const QString &dictionary, const QStringList &words,
                         const QString &folder);
