#include "PelmoraOptions.h"

#include "PathHelpers.h"
#include "Translation.h"

namespace
{

bool IsSwitchWord(const QString &parameter)
{
    return parameter.startsWith(u'-');
}

bool IsConvertSwitch(const QString &word)
{
    return !word.isEmpty() && !word.contains(u':') &&
           OptionNameMatches(word, QStringLiteral("convert"));
}

} // namespace

TPelmoraOptions TPelmoraOptions::Read(const QStringList &parameters)
{
    TPelmoraOptions options;
    for (const QString &parameter : parameters) {
        if (!IsSwitchWord(parameter)) {
            options.PoFile = parameter;
            continue;
        }
        QString word = parameter.mid(1);
        if (ReadOptionValue(word, QStringLiteral("prefix"))) {
            options.HasPrefix = true;
            options.Prefix = word;
        } else if (ReadOptionValue(word, QStringLiteral("out"))) {
            options.OutName = word;
        } else if (ReadOptionValue(word, QStringLiteral("codepage"))) {
            options.HasCodePage = true;
            options.CodePage = word;
        } else if (IsConvertSwitch(word)) {
            options.Convert = true;
        }
    }
    return options;
}

QString FolderLanguage(const QString &poFile)
{
    const QString folder = LastFolderName(ExtractFilePath(poFile));
    return folder.size() == 2 ? folder : QString();
}

QString DefaultOutName(const QString &poFile)
{
    // Also for an empty name, which gives ".txt".
    return RemoveExtension(ExtractFileName(poFile)) + QLatin1StringView(".txt");
}

TRunMode RunModeOf(const QStringList &parameters)
{
    if (parameters.contains(QLatin1StringView("--help")))
        return rmHelp;
    if (parameters.contains(QLatin1StringView("--version")))
        return rmVersion;
    for (const QString &parameter : parameters) {
        if (IsSwitchWord(parameter) && IsConvertSwitch(parameter.mid(1)))
            return rmConvert;
    }
    return rmWindow;
}
