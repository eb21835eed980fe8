#pragma once

#include "CharacterLoss.h"
#include "CodePage.h"
#include "ScriptReader.h"

#include <QList>
#include <QString>
#include <QStringList>

/// One declaration of the unit: a Pascal identifier and its text.
struct TResourceString {
    QString Name;
    QString Value;
    QString File; ///< where the message stands: file and line
    int Line = 0;
};

/// The messages of one language, taken from the [CustomMessages] of a script.
struct TResourceStrings {
    QList<TResourceString> Strings;
    /// Keys of that language left out because their name repeats an earlier one (Pascal
    /// ignores letter case).
    QStringList RepeatedKeys;
    /// Keys of that language left out because their name is no Pascal identifier.
    QStringList UnnamedKeys;
};

/// The outcome of one extraction.
struct TExtractResult {
    int Count = 0;      ///< message lines written; 0 when nothing matched (no file written)
    QString OutPath;    ///< the unit written; empty when nothing matched
    QString StatusText; ///< translated, for the status bar or standard output
    qsizetype LostCharacters = 0; ///< characters the code page could not hold, written as "?"
    QList<TCharacterLoss> Losses; ///< the messages that lost them, in unit order
    QString CodePageName;         ///< the unit's code page
    QStringList Notes;            ///< "#include" lines not followed (see ReadScriptMessages)
    QStringList RepeatedKeys;     ///< see TResourceStrings
    QStringList UnnamedKeys;      ///< see TResourceStrings
};

/// The messages "Prefix.Name" of a script, in file order; a name is declared once, with the
/// value of its first entry. Prefix compares without regard to case and may be given with its
/// dot ("en" or "en."). With fallback, a name that the language lacks is taken from the first
/// line "Name=Text" for every language, as the installer shows it.
TResourceStrings CollectResourceStrings(const QList<TScriptMessage> &messages,
                                        const QString &prefix, bool fallback = false);

/// Where the unit of a script goes: outName (or, when it is empty, the script's name) taken
/// relative to the script's folder unless it is absolute, with the extension ".pas". A name that no
/// Pascal unit can carry is made into one, since the unit name and the file name must agree.
QString ResourceUnitPath(const QString &scriptPath, const QString &outName);

/// The unit's text: header, one declaration per string, footer; CR LF after every line.
QString ResourceUnitText(const QString &unitName, const QList<TResourceString> &strings);

/// How a script is read when its unit is written in codePage: a file that is neither marked
/// nor valid UTF-8 is read in inputCodePage when that is given (then without looking for
/// UTF-8), else in codePage, else (codePage being UTF-8) in the system's code page. Raises
/// EUserError for an unknown inputCodePage.
TScriptReadOptions ScriptReadOptionsFor(const TCodePage &codePage, const QString &inputCodePage,
                                        bool followIncludes);

/// Reads the script (see ReadScriptMessages), collects the messages of prefix and, when there
/// are any, writes them as a unit (in codePage; UTF-8 with a byte-order mark) at
/// ResourceUnitPath. Raises EUserError when the script or a file it includes cannot be read or
/// the unit cannot be written; the file system is then left as it was.
TExtractResult ExtractResourceStrings(const QString &scriptPath, const QString &prefix,
                                      const QString &outName,
                                      const TCodePage &codePage = TCodePage::System(),
                                      const TScriptReadOptions &reading = {},
                                      bool fallback = false);
