/*
 * Parses the command line into TOstrapinOptions. SplitCommandLine separates file names from option
 * words. Read tries each word against the shared options first, then ReadOwnOption tries the
 * check, fallback, message, format and language options. A word that none of these, nor
 * IsCommonOption, accepts is recorded as UnknownOption.
 */
#include "OstrapinOptions.h"

#include "ProgramStart.h"
#include "Translation.h"

namespace
{

/// The options of the check, the language files and the fallback.
bool ReadOwnOption(QString word, TOstrapinOptions &options)
{
    // word is a copy here, so when no option matches, the caller still has the word as it was
    // given.
    if (IsSwitchOption(word, QString::fromLatin1(CheckSwitch))) {
        options.Check = true;
    } else if (IsSwitchOption(word, QStringLiteral("unused"))) {
        options.Unused = true;
    } else if (IsSwitchOption(word, QStringLiteral("fallback"))) {
        options.Fallback = true;
    } else if (IsSwitchOption(word, QStringLiteral("messages"))) {
        options.Messages = true;
    } else if (ReadOptionValue(word, QStringLiteral("format"))) {
        options.HasFormat = true;
        options.Format = word;
    } else if (word.indexOf(u':') > 4 && ReadOptionValue(word, QStringLiteral("language"))) {
        options.HasLanguage = true;
        options.Language = word;
    } else {
        return false;
    }
    return true;
}

} // namespace

TOstrapinOptions TOstrapinOptions::Read(const QStringList &parameters)
{
    TOstrapinOptions options;
    const TCommandLine commandLine = SplitCommandLine(parameters);
    // Empty parameters are dropped, and Script is the last file that remains.
    for (const QString &file : commandLine.Files)
        if (!file.isEmpty())
            options.Files << file;
    if (!options.Files.isEmpty())
        options.Script = options.Files.last();
    // Each word is a copy because ReadOptionValue leaves only the value in it; option keeps the
    // text as given, with its "-".
    for (QString word : commandLine.Options) {
        const QString option = u'-' + word;
        if (ReadOptionValue(word, QStringLiteral("prefix"))) {
            options.HasPrefix = true;
            options.Prefix = word;
        } else if (ReadOptionValue(word, QStringLiteral("out"))) {
            options.HasOutName = true;
            options.OutName = word;
        } else if (ReadOptionValue(word, QStringLiteral("codepage"))) {
            options.HasCodePage = true;
            options.CodePage = word;
        } else if (ReadOptionValue(word, QStringLiteral("incodepage"))) {
            options.HasInCodePage = true;
            options.InCodePage = word;
        } else if (ReadOptionValue(word, QStringLiteral("source"))) {
            options.HasSource = true;
            options.Source = word;
        } else if (IsSwitchOption(word, QString::fromLatin1(ExtractSwitch))) {
            options.Extract = true;
        } else if (IsSwitchOption(word, QString::fromLatin1(TemplateSwitch))) {
            options.Template = true;
        } else if (IsSwitchOption(word, QString::fromLatin1(NoIncludeSwitch))) {
            options.NoInclude = true;
        } else if (!ReadOwnOption(word, options) && !IsCommonOption(word) &&
                   options.UnknownOption.isEmpty()) {
            options.UnknownOption = option;
        }
    }
    return options;
}
