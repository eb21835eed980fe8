#include "OstrapinOptions.h"

#include "Translation.h"

namespace
{

// Only "-" starts an option, so that absolute paths stay file names.
bool IsSwitchWord(const QString &parameter)
{
    return parameter.startsWith(u'-');
}

bool IsExtractSwitch(const QString &word)
{
    // The empty word is the "portable" option of the program start.
    return !word.isEmpty() && !word.contains(u':') &&
           OptionNameMatches(word, QStringLiteral("extract"));
}

} // namespace

TOstrapinOptions TOstrapinOptions::Read(const QStringList &parameters)
{
    TOstrapinOptions options;
    for (const QString &parameter : parameters) {
        if (parameter.isEmpty())
            continue;
        if (!IsSwitchWord(parameter)) {
            options.Script = parameter;
            continue;
        }
        QString word = parameter.mid(1);
        if (ReadOptionValue(word, QStringLiteral("prefix"))) {
            options.HasPrefix = true;
            options.Prefix = word;
        } else if (ReadOptionValue(word, QStringLiteral("out"))) {
            options.HasOutName = true;
            options.OutName = word;
        } else if (ReadOptionValue(word, QStringLiteral("codepage"))) {
            options.HasCodePage = true;
            options.CodePage = word;
        } else if (IsExtractSwitch(word)) {
            options.Extract = true;
        }
    }
    return options;
}

TRunMode RunModeOf(const QStringList &parameters)
{
    if (parameters.contains(QLatin1StringView("--help")))
        return rmHelp;
    if (parameters.contains(QLatin1StringView("--version")))
        return rmVersion;
    return TOstrapinOptions::Read(parameters).Extract ? rmExtract : rmWindow;
}
