/*
 * Turns Pelmora's command-line parameters into a TPelmoraOptions and derives a language and an
 * output name from a po file's path. Read splits the parameters once into files and options, takes
 * the last file as the po file and tests each option against Pelmora's names in a fixed order, so
 * the first test that matches decides. A repeated option overwrites the earlier value.
 */
#include "PelmoraOptions.h"

#include "PathHelpers.h"
#include "ProgramStart.h"
#include "Translation.h"

#include <QLocale>

TPelmoraOptions TPelmoraOptions::Read(const QStringList &parameters)
{
    TPelmoraOptions options;
    const TCommandLine commandLine = SplitCommandLine(parameters);
    options.Files = commandLine.Files;
    if (!options.Files.isEmpty())
        options.PoFile = options.Files.last();
    for (QString word : commandLine.Options) {
        // Built before ReadOptionValue runs, so an unknown option is kept as it was written, dash
        // included.
        const QString option = u'-' + word;
        if (ReadOptionValue(word, QStringLiteral("prefix"))) {
            options.HasPrefix = true;
            options.Prefix = word;
        } else if (ReadOptionValue(word, QStringLiteral("out"))) {
            options.OutName = word;
        } else if (ReadOptionValue(word, QStringLiteral("codepage"))) {
            options.HasCodePage = true;
            options.CodePage = word;
        } else if (ReadOptionValue(word, QStringLiteral("untranslated"))) {
            options.HasUntranslated = true;
            options.Untranslated = word;
        } else if (ReadOptionValue(word, QStringLiteral("format"))) {
            options.Format = word;
        } else if (IsSwitchOption(word, QString::fromLatin1(ConvertSwitch))) {
            options.Convert = true;
        } else if (IsSwitchOption(word, QString::fromLatin1(CheckSwitch))) {
            options.Check = true;
        } else if (IsSwitchOption(word, QStringLiteral("noprefix"))) {
            options.NoPrefix = true;
        } else if (!IsCommonOption(word) && options.UnknownOption.isEmpty()) {
            options.UnknownOption = option;
        }
    }
    return options;
}

QString FolderLanguage(const QString &poFile)
{
    const QString folder = LastFolderName(ExtractFilePath(poFile));
    // "po", "lang" and "iss" are folders of catalogues, not languages.
    if (folder.size() != 2 ||
        QLocale::codeToLanguage(folder.toLower(), QLocale::ISO639Part1) == QLocale::AnyLanguage)
        return QString();
    // The folder keeps its letter case: …/FR/setup.po gives FR.
    return folder;
}

QString DefaultOutName(const QString &poFile)
{
    // Also for an empty name, which gives ".txt".
    return RemoveExtension(ExtractFileName(poFile)) + QLatin1StringView(".txt");
}
