#include "ProgramStart.h"

#include "Gettext.h"
#include "Translation.h"

#include <QCoreApplication>

QStringList CommandLineParameters(int argc, char **argv)
{
    QStringList parameters;
    for (int i = 1; i < argc; ++i)
        parameters.append(QString::fromLocal8Bit(argv[i]));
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

bool IsSwitchOption(const QString &word, const QString &switchName)
{
    return !word.isEmpty() && !word.contains(u':') && OptionNameMatches(word, switchName);
}

TRunMode RunModeOf(const QStringList &parameters, const QString &batchSwitch)
{
    if (parameters.contains(QLatin1StringView("--help")))
        return rmHelp;
    if (parameters.contains(QLatin1StringView("--version")))
        return rmVersion;
    for (const QString &parameter : parameters) {
        if (IsSwitchWord(parameter) && IsSwitchOption(parameter.mid(1), batchSwitch))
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
