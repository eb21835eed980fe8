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

/// True when word (a switch word without its "-") names the switch switchName, shortened to
/// any leading part and in any letter case. The empty word (the "portable" option) and a word
/// with ":" (an option with a value) name no switch.
bool IsSwitchOption(const QString &word, const QString &switchName);

/// What the command line asks for before anything else is decided.
enum TRunMode { rmWindow, rmBatch, rmHelp, rmVersion };

/// rmHelp when a parameter is "--help", else rmVersion for "--version", else rmBatch when a
/// switch word names the batch switch (see IsSwitchOption), else rmWindow.
TRunMode RunModeOf(const QStringList &parameters, const QString &batchSwitch);

/// The lines of --help that describe the options every program of the suite knows.
QString CommonOptionsUsage();
