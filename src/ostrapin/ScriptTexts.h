#pragma once

#include "ScriptReader.h"

#include <QList>
#include <QString>
#include <QStringList>

/// Where something stands in a script or a file it includes: 1-based line and column (in
/// characters).
struct TScriptPlace {
    QString File;
    int Line = 0;
    int Column = 0;
};

/// One "[Languages]" entry: "Name: en; MessagesFile: "compiler:Default.isl"".
struct TDeclaredLanguage {
    QString Name;
    /// The MessagesFile parameter's files, as written ("compiler:Languages\\German.isl").
    QStringList MessagesFiles;
    TScriptPlace Place;
};

/// A message defined in the script: "Language.Name=Value", or "Name=Value" for every language.
struct TMessageDefinition {
    QString Language; ///< the prefix as written; empty for a line without one
    QString Name;
    QString Value;
    TScriptPlace Place;       ///< the key's first character
    int ValueColumn = 0;      ///< the value's first character
    bool InPlainCodePage = false; ///< its file was read in the plain code page
};

/// A use of a custom message: "{cm:Name,...}" anywhere, or "CustomMessage('Name')" in [Code].
struct TMessageUse {
    QString Name;
    TScriptPlace Place; ///< the name's first character
};

/// What a script and the files it includes say about their translations.
struct TScriptTexts {
    QList<TDeclaredLanguage> Languages;
    QList<TMessageDefinition> CustomMessages; ///< [CustomMessages], in file order
    QList<TMessageDefinition> Messages; ///< [Messages], in file order
    QList<TMessageUse> Uses;
    QStringList Notes; ///< "#include" lines not followed
};

/// Reads the script as the extraction does (see WalkScript). Raises EScriptError as that does.
TScriptTexts ReadScriptTexts(const QString &scriptPath, const TScriptReadOptions &reading);

/// ReadScriptTexts of a script whose text is already read.
TScriptTexts ReadScriptTextsOf(const QString &text, const QString &scriptPath,
                               const TScriptReadOptions &reading);

/// The 1-based column of position index of text, counted in characters (code points).
int ColumnOf(QStringView text, qsizetype index);
