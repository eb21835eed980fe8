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
