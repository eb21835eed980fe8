#pragma once

#include "ScriptReader.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

/// The outcome of making a template or catalogue from a script.
struct TTemplateResult {
    int Count = 0;      ///< entries written; 0 when the script holds no message of the source
    int Translated = 0; ///< entries with a translation
    QString OutPath;    ///< the file written; empty when nothing was written
    QString StatusText; ///< translated, for the status bar or standard output
    QStringList Notes;  ///< "#include" lines not followed (see ReadScriptMessages)
};

/// Where the file goes: outName, or the script's name for a template and the language prefix for a
/// catalogue, taken relative to the script's folder unless it is absolute, with the extension
/// ".pot" for a template and ".po" for a catalogue.
QString ScriptCatalogueOutPath(const QString &scriptPath, const QString &targetLanguage,
                               const QString &outName);

/// The "Project-Id-Version" of a script: the values of its "#define AppName" and
/// "#define AppVersion" lines ("MyAppName", "MyAppVersion" where those are missing), else the
/// script's name.
QString ScriptProjectId(const QString &scriptText, const QString &scriptPath);

/// Reads the script (see ReadScriptMessages) and writes the PO template of its messages of
/// sourceLanguage or, with a targetLanguage, the catalogue of that language's translations
/// (see BuildScriptCatalogue): UTF-8 without byte-order mark, LF line ends. Nothing is written
/// when the script holds no message of sourceLanguage. Raises EUserError when the script or a
/// file it includes cannot be read or the file cannot be written; the file system is then
/// left as it was.
TTemplateResult MakeScriptCatalogue(const QString &scriptPath, const QString &sourceLanguage,
                                    const QString &targetLanguage, const QString &outName,
                                    const TScriptReadOptions &reading = {},
                                    const QDateTime &time = QDateTime::currentDateTime());
