#include "PelmoraOptions.h"

#include "PathHelpers.h"
#include "ProgramStart.h"
#include "Translation.h"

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
        } else if (IsSwitchOption(word, QString::fromLatin1(ConvertSwitch))) {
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
