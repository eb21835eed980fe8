/*
 * Splits a batch command line into catalogues and options. It keeps -dict for itself, hands every
 * other option to the mode's callback and records the first option that neither accepts. It also
 * reads the dictionary switches that all modes share.
 */
#include "BatchParameters.h"

#include <ProgramStart.h>
#include <Translation.h>

TBatchParameters ReadBatchParameters(const QStringList &parameters,
                                     const std::function<bool(const QString &word)> &readSwitch)
{
    TBatchParameters read;
    const TCommandLine commandLine = SplitCommandLine(parameters);
    read.PoFiles = commandLine.Files;
    for (const QString &option : commandLine.Options) {
        QString word = option;
        bool known = false;
        // ":xx" is the frame's "lang" option only.
        if (!word.startsWith(u':') && ReadOptionValue(word, QStringLiteral("dict"))) {
            read.DictFile = word;
            known = true;
        } else if (!word.startsWith(u':')) {
            known = readSwitch(word);
        }
        // Only the first unknown option is kept: "-x -y" reports "-x".
        if (!known && !IsCommonOption(option) && read.UnknownOption.isEmpty())
            read.UnknownOption = u'-' + option;
    }
    return read;
}

void TDictionaryOptions::SetDicts(const QString &value)
{
    Dicts.clear();
    // "a,,b" gives a and b; " a , b " gives the trimmed a and b; a part made only of spaces is
    // dropped.
    for (const QString &dict : value.split(u',', Qt::SkipEmptyParts))
        if (!dict.trimmed().isEmpty())
            Dicts << dict.trimmed();
}

bool TDictionaryOptions::ReadSwitch(QString word)
{
    if (ReadOptionValue(word, QStringLiteral("words")))
        WordLists << word;
    else if (ReadOptionValue(word, QStringLiteral("dict-lang")))
        DictLang = word;
    else if (IsSwitchOption(word, QStringLiteral("personal")))
        Personal = true;
    else
        return false;
    return true;
}
