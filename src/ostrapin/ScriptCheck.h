#pragma once

#include "FindingReport.h"
#include "ScriptReader.h"
#include "ScriptTexts.h"

#include <QList>
#include <QString>
#include <QStringList>

/// How the translations of a script are checked.
struct TCheckOptions {
    /// The language the others are compared with; empty: "en" when the script has it, else
    /// its first language.
    QString SourceLanguage;
    /// Also report, as notes, the messages that nothing in the script uses.
    bool ReportUnused = false;
    TScriptReadOptions Reading;
};

/// The findings of a check, in the order of the script's lines within each kind.
struct TCheckResult {
    QList<TFinding> Findings;
    QStringList Notes; ///< what was not looked at: includes not followed, missing language files
    /// The findings that count as failures: warnings (notes do not).
    int Warnings() const;
};

/// Checks the translations of a script and the files it includes: prefixes that no
/// [Languages] entry declares, messages that a language lacks, custom messages that are used
/// but defined for no language, "%1"…"%9" that differ from the source language's, names
/// defined twice for one language, characters that a language's code page cannot hold, and
/// (ReportUnused) messages that nothing uses. Raises EUserError when the script or a file it
/// includes cannot be read.
TCheckResult CheckScript(const QString &scriptPath, const TCheckOptions &options);

/// CheckScript of what was read from a script whose folder is scriptFolder (the folder that
/// its MessagesFile names are relative to).
TCheckResult CheckScriptTexts(const TScriptTexts &texts, const QString &scriptFolder,
                              const TCheckOptions &options);

/// Checks a language file whose messages are those of language: names defined twice in one
/// section and, when the file is not UTF-8, characters its LanguageCodePage cannot hold.
TCheckResult CheckLanguageFile(const QString &path, const QString &language,
                               const TCheckOptions &options);
