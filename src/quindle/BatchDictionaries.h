#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class QTextStream;
class TSpellCheck;
struct TDictionaryOptions;

/// The dictionaries of a batch mode with its word lists: a word is right when any dictionary,
/// a project word list or (with -personal) a personal list knows it; suggestions come from the
/// first dictionary. The engines live until the process ends (see SpellCheckUntilExit).
class TBatchDictionaries
{
public:
    /// Finds, loads and selects every dictionary of options and reads the word lists; false,
    /// with the reason written to err as "quindle: …", when one is missing or unreadable.
    bool Load(const TDictionaryOptions &options, QTextStream &err);

    bool CheckWord(const QString &word) const;
    QStringList Suggestions(const QString &word) const;
    /// The first dictionary; null before Load.
    TSpellCheck *First() const { return FDicts.isEmpty() ? nullptr : FDicts.front(); }

    /// The words of a project word list file: UTF-8, one word a line, "#" begins a comment
    /// line. Throws ESpellCheckError when the file cannot be read or is not UTF-8.
    static QStringList ReadWordList(const QString &fileName);

private:
    bool LoadDictionary(const QString &nameOrPath, const TDictionaryOptions &options,
                        QTextStream &err);

    QList<TSpellCheck *> FDicts;
    QSet<QString> FWords;
};
