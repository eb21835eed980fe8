#include "BatchParameters.h"

#include <ProgramStart.h>
#include <Translation.h>

void ReadBatchParameters(const QStringList &parameters, QString &poFile, QString &dictFile,
                         const std::function<void(const QString &word)> &readSwitch)
{
    for (const QString &parameter : parameters) {
        if (!IsSwitchWord(parameter)) {
            if (poFile.isEmpty())
                poFile = parameter;
            continue;
        }
        QString word = parameter.mid(1);
        if (word.startsWith(u':'))
            continue;
        if (ReadOptionValue(word, QStringLiteral("dict")))
            dictFile = word;
        else
            readSwitch(word);
    }
}

void TDictionaryOptions::SetDicts(const QString &value)
{
    Dicts.clear();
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
