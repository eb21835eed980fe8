/*
 * Handles a program's start: it turns argv into decoded parameters, names the program, sets up its
 * translation and splits the parameters into switch words and file names. SplitCommandLine alone
 * decides what counts as an option. RunModeOf and the option tests work on its Options list, whose
 * words have lost their first "-". The messages and usage text are passed through _() for
 * translation.
 */
#include "ProgramStart.h"

#include "FileNames.h"
#include "Format.h"
#include "Gettext.h"
#include "Translation.h"

#include <QCoreApplication>

QStringList CommandLineParameters(int argc, char **argv)
{
    QStringList parameters;
    // Starts at 1 because argv[0] is the program itself, not a parameter.
    for (int i = 1; i < argc; ++i)
        parameters.append(DecodeFileName(argv[i]));
    return parameters;
}

void StartProgram(const QString &name)
{
    QCoreApplication::setApplicationName(name);
    InitTranslation(QStringLiteral("Vanterel/"), QString(),
                    {QString::fromLatin1(ToolkitDomain), QStringLiteral("units")});
}

bool IsSwitchWord(const QString &parameter)
{
    return parameter.startsWith(u'-');
}

TCommandLine SplitCommandLine(const QStringList &parameters)
{
    TCommandLine commandLine;
    bool options = true;
    for (const QString &parameter : parameters) {
        // Only the first "--" is dropped; a later one is a file name. For example, ["-lang:de",
        // "--", "--", "-x"] gives Options ["lang:de"] and Files ["--", "-x"].
        if (options && parameter == QLatin1StringView("--"))
            options = false;
        else if (options && IsSwitchWord(parameter))
            commandLine.Options << parameter.mid(1);
        else
            commandLine.Files << parameter;
    }
    return commandLine;
}

bool IsCommonOption(const QString &word)
{
    // ReadOptionValue is handed a copy, so whatever it does to its argument leaves word unchanged
    // for the tests after it.
    QString value = word;
    return ReadOptionValue(value, QStringLiteral("lang")) ||
           ReadOptionValue(value, QStringLiteral("ini")) ||
           OptionNameMatches(word, QStringLiteral("portable")) ||
           word == QLatin1StringView("-help") || word == QLatin1StringView("-version");
}

QString UnknownOptionMessage(const QString &option, const QString &program)
{
    return Format(_("Unknown option \"%s\". \"%s --help\" lists the options; put \"--\" before "
                    "a file name that begins with \"-\"."),
                  option, program);
}

QString OneFileMessage(const QStringList &files, const QString &program)
{
    return Format(_("%s takes one file, but %u were given: %s. Run it once for each file."),
                  program, int(files.size()), files.join(QStringLiteral(", ")));
}

bool IsSwitchOption(const QString &word, const QString &switchName)
{
    return !word.isEmpty() && !word.contains(u':') && OptionNameMatches(word, switchName);
}

TRunMode RunModeOf(const QStringList &parameters, const QString &batchSwitch)
{
    const QStringList options = SplitCommandLine(parameters).Options;
    // Help is checked before version, so a command line with both gives rmHelp. The batch switch
    // counts only when neither is present.
    if (options.contains(QLatin1StringView("-help")))
        return rmHelp;
    if (options.contains(QLatin1StringView("-version")))
        return rmVersion;
    for (const QString &word : options) {
        // For example, with batchSwitch "batch" the word "B" gives rmBatch, while "b:x" does not
        // because of its ":".
        if (IsSwitchOption(word, batchSwitch))
            return rmBatch;
    }
    return rmWindow;
}

QString CommonOptionsUsage()
{
    return _("  -lang:xx        language of the program's texts\n"
             "  -ini:FILE|FOLDER/  where to look for the language file: a folder (ending\n"
             "                  with /) or a file whose folder is used\n"
             "  -portable, -    looks for the language file in the program's folder\n"
             "  --help          shows this text\n"
             "  --version       shows the program's version\n");
}
