#pragma once

#include "CodePage.h"

#include <QList>
#include <QString>
#include <QStringList>

class TMemIniFile;

/// One declaration of the unit: a Pascal identifier and its text.
struct TResourceString {
    QString Name;
    QString Value;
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
    QStringList RepeatedKeys;     ///< see TResourceStrings
    QStringList UnnamedKeys;      ///< see TResourceStrings
};

/// The keys "Prefix.Name" of the script's "CustomMessages" section, in file order, each with
/// the value of its first entry. Prefix compares without regard to case and may be given with
/// its dot ("en" or "en.").
TResourceStrings CollectResourceStrings(const TMemIniFile &script, const QString &prefix);

/// Where the unit of a script goes: outName (or, when it is empty, the script's name) taken
/// relative to the script's folder, with the extension ".pas". A name that no Pascal unit can
/// carry is made into one, since the unit name and the file name must agree.
QString ResourceUnitPath(const QString &scriptPath, const QString &outName);

/// The unit's text: header, one declaration per string, footer; CR LF after every line.
QString ResourceUnitText(const QString &unitName, const QList<TResourceString> &strings);

/// Reads the script (plain bytes in codePage), collects the messages of prefix and, when there
/// are any, writes them as a unit (in codePage; UTF-8 with a byte-order mark) at
/// ResourceUnitPath. Raises EUserError when the script cannot be read or the unit cannot be
/// written; the file system is then left as it was.
TExtractResult ExtractResourceStrings(const QString &scriptPath, const QString &prefix,
                                      const QString &outName,
                                      const TCodePage &codePage = TCodePage::System());
