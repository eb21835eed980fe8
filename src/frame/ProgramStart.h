#pragma once

#include <QString>
#include <QStringList>

// What every program of the suite does first: read its command line, name itself, choose its
// interface language and decide whether it opens its window or runs without one.

/// The command line without the program name, decoded as the system hands it over.
QStringList CommandLineParameters(int argc, char **argv);

/// Names the program (the application name, which ProgramName gives back) and prepares its
/// interface translation: InitTranslation with the settings folder "Vanterel/", the default
/// language file and the domains ToolkitDomain and "units". Needs the QCoreApplication.
void StartProgram(const QString &name);

/// True for a switch word: a parameter that begins with "-". Only "-" starts an option, so
/// that absolute paths stay file names.
bool IsSwitchWord(const QString &parameter);

/// A command line split into its options and its file names.
struct TCommandLine {
    /// The switch words in order, each without its first "-" ("--help" gives "-help").
    QStringList Options;
    /// Every other parameter, in order: the ones that are no switch word, and every one after
    /// "--", which ends the options (so "-- -file.po" names the file "-file.po").
    QStringList Files;
};

/// Splits parameters (the command line without the program name) at their switch words and
/// the first "--", which is left out.
TCommandLine SplitCommandLine(const QStringList &parameters);

/// True for the options that every program reads at start (see ReadLanguageOption): "lang:",
/// "ini:", "portable" and the words of "--help" and "--version". word is without its "-".
bool IsCommonOption(const QString &word);

/// The usage error for an option (as given, with its "-") that program does not know.
QString UnknownOptionMessage(const QString &option, const QString &program);

/// The usage error for several files where program takes one.
QString OneFileMessage(const QStringList &files, const QString &program);

/// True when word (a switch word without its "-") names the switch switchName, shortened to
/// any leading part and in any letter case. The empty word (the "portable" option) and a word
/// with ":" (an option with a value) name no switch.
bool IsSwitchOption(const QString &word, const QString &switchName);

/// What the command line asks for before anything else is decided.
enum TRunMode { rmWindow, rmBatch, rmHelp, rmVersion };

/// rmHelp when an option is "--help", else rmVersion for "--version", else rmBatch when a
/// switch word names the batch switch (see IsSwitchOption), else rmWindow. Parameters after
/// "--" are file names and count for none of these.
TRunMode RunModeOf(const QStringList &parameters, const QString &batchSwitch);

/// The lines of --help that describe the options every program of the suite knows.
QString CommonOptionsUsage();
