#pragma once

#include <QString>
#include <QStringList>
#include <functional>

/// Walks the parameters of a batch mode (without the program name): the first one that is no
/// switch is the catalogue, "-dict:FILE" names the dictionary (a later one wins), and every other
/// switch goes to readSwitch without its "-". Switches that begin with ":" name no option.
void ReadBatchParameters(const QStringList &parameters, QString &poFile, QString &dictFile,
                         const std::function<void(const QString &word)> &readSwitch);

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
