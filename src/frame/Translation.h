#pragma once

#include <QString>
#include <QStringList>

// Choosing the interface language at program start: from the command line ("-lang:xx",
// "-ini:path", "-portable"), then the language file (section "Language", key "LangID"), then
// the system's language. A language code has at most two letters; empty means undecided.

/// The name of the toolkit's own message domain: Qt's "qtbase_<code>.qm" catalogue.
inline constexpr char ToolkitDomain[] = "qtbase";

/// Prepares the interface translation once per run. settingsFolder is relative to the
/// application-data folder ("Vanterel/", which then becomes SuiteFolder) or absolute;
/// languageFileName defaults to "<ProgramName>.cfg"; extraDomains are registered in order
/// (normally ToolkitDomain and "units"). Needs the QCoreApplication for the toolkit's texts.
void InitTranslation(const QString &settingsFolder, const QString &languageFileName,
                     const QStringList &extraDomains);
/// ReadLanguageOption, or SystemLanguageCode when that is empty.
QString SelectLanguage();
/// The code given by the program's command-line options or its language file; may move
/// LanguageFile (options "ini" and "portable").
QString ReadLanguageOption();
/// The same for the given parameters (the command line without the program's name).
QString ReadLanguageOption(const QStringList &parameters);
/// The code of the user's interface language, when it is one of the supported ones.
QString SystemLanguageCode();
/// The code of a Windows language identifier (only its low 10 bits count); empty when the
/// language is not one of the supported ones.
QString LanguageCodeOf(int languageId);
/// True when word, lower-cased, is a leading part of the option's name (the empty word too).
bool OptionNameMatches(const QString &word, const QString &optionName);
/// True when word is "name:value" for a leading part of the option's name; word then keeps
/// only the value.
bool ReadOptionValue(QString &word, const QString &optionName);
/// The full path of the language file.
QString LanguageFile();
void SetLanguageFile(const QString &fileName);
/// Uses the catalogues of that language from now on (gettext and the toolkit's own texts) and
/// makes it QLocale's default; the empty code leaves the choice to the environment (LANGUAGE,
/// LC_ALL, LC_MESSAGES, LANG) and QLocale to the system's locale.
void UseLanguage(const QString &code);
/// The folder with the catalogues, <code>/LC_MESSAGES/<domain>.mo: "locale" beside the
/// program, or the installed "../share/vanterel/locale".
QString TranslationFolder();
