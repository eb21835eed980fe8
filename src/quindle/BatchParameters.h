#pragma once

#include <QString>
#include <QStringList>
#include <functional>

/// What every batch mode of Quindle reads from its command line.
struct TBatchParameters {
    /// The catalogues: every parameter that is no option (all after "--"), in order.
    QStringList PoFiles;
    /// The value of the last "-dict:FILE".
    QString DictFile;
    /// The first option, with its "-", that neither the mode nor every program knows.
    QString UnknownOption;
};

/// Walks the parameters of a batch mode (without the program name). Every option other than
/// "-dict:FILE" goes to readSwitch without its "-", which tells whether the mode knows it.
/// Options that begin with ":" name no option of Quindle.
TBatchParameters ReadBatchParameters(const QStringList &parameters,
                                     const std::function<bool(const QString &word)> &readSwitch);

/// The dictionaries and word lists of a batch mode: "-dict:NAME,NAME2" (dictionary names or
/// paths of .dic files), "-words:FILE" (repeatable), "-personal" and "-dict-lang:LANG".
struct TDictionaryOptions {
    /// Each dictionary of -dict in order; the first gives the suggestions.
    QStringList Dicts;
    /// The project word lists, in order.
    QStringList WordLists;
    /// Reads the personal word list of each dictionary's language.
    bool Personal = false;
    /// The language of a dictionary whose name and .aff file name none.
    QString DictLang;

    /// Takes the value of -dict as ReadBatchParameters gave it: names and paths split at ",".
    void SetDicts(const QString &value);
    /// Reads a switch word (without its "-") of these options; false for another word.
    bool ReadSwitch(QString word);
};

/// Puts what every batch mode reads into the mode's options: the catalogues, the first of
/// them, -dict (also split into options.Dictionaries) and the unknown option.
template <typename TOptions>
void TakeBatchParameters(const TBatchParameters &read, TOptions &options)
{
    options.PoFiles = read.PoFiles;
    options.PoFile = read.PoFiles.value(0);
    options.DictFile = read.DictFile;
    options.UnknownOption = read.UnknownOption;
    options.Dictionaries.SetDicts(options.DictFile);
}
