#pragma once

#include "ScriptReader.h"

#include <QList>
#include <QString>
#include <QStringList>

/// What a language file (".isl") holds: the installer's own messages and the custom messages
/// of one language, without a language prefix.
struct TLanguageFile {
    /// [LangOptions] LanguageName, its "<0420>" characters decoded.
    QString LanguageName;
    /// [LangOptions] LanguageCodePage: -1 when it is not given, 0 for a file of any code page.
    int CodePage = -1;
    QList<TScriptMessage> CustomMessages; ///< [CustomMessages] "Name=Text", in file order
    QList<TScriptMessage> Messages;       ///< [Messages] "Name=Text", in file order
    /// The file was neither marked nor valid UTF-8 (then read in its LanguageCodePage).
    bool InPlainCodePage = false;
    QString Text; ///< the file's text as read
};

/// Whether path names a language file by its extension ".isl".
bool IsLanguageFileName(const QString &path);

/// Reads a language file. Without a byte-order mark, text that is not UTF-8 is read in the
/// file's own LanguageCodePage, unless reading forces a code page (DetectUtf8 off). Raises
/// EScriptError when the file cannot be read.
TLanguageFile ReadLanguageFile(const QString &path, const TScriptReadOptions &reading);

/// The language code of a language file's LanguageName, named in English or in its own
/// language ("Deutsch" gives "de"); empty when no language answers to it.
QString LanguageFileCode(const TLanguageFile &file);

/// The entries of a language file as messages of language: "Name" becomes "language.Name"; a
/// key with a prefix ("ru.Name") stays as it is.
QList<TScriptMessage> AsLanguageMessages(const QList<TScriptMessage> &messages,
                                         const QString &language);

/// The custom messages that the installer compiler's own language files define for every
/// language ("compiler:Default.isl", "compiler:Languages\\German.isl", ...).
const QStringList &CompilerCustomMessageNames();

/// The code page of a LanguageCodePage value ("windows-1251" for 1251); empty for 0 or less.
QString LanguageCodePageName(int codePage);

/// The messages of the language file at path as those of reading.LanguageFile (see
/// AsLanguageMessages): its [CustomMessages] and, with LanguageFileMessages, its [Messages].
QList<TScriptMessage> ReadLanguageFileMessages(const QString &path,
                                               const TScriptReadOptions &reading);

/// The language of the file at path when it is a language file (its name ends in ".isl", or
/// markedAsLanguageFile), else empty; see LanguageOfFile.
QString LanguageFileLanguage(const QString &path, bool markedAsLanguageFile, const QString &given,
                             const TScriptReadOptions &reading);

/// The language of a language file at path: given (the -prefix or -language of the command
/// line) when it is not empty, else LanguageFileCode. Raises EUserError, asking for -prefix,
/// when neither names one.
QString LanguageOfFile(const TLanguageFile &file, const QString &given, const QString &path);
