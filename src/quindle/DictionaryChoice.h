#pragma once

#include <QString>
#include <QStringList>

/// The language and region that a catalogue's "Language:" value or a dictionary's base name
/// begins with, in lower case: "de_AT", "de-at" and "de_AT_frami" give de and at, "sr@latin"
/// gives sr and no region. The language is empty when the text begins with no language code.
struct TLanguageCode {
    QString Language;
    QString Region;
};

TLanguageCode LanguageCodeOf(const QString &text);

/// The dictionary among candidates (paths of .dic files, in the order of preference) for a
/// catalogue of language: one of the same language and region, else one of the language in its
/// own region (de_DE for de, fr_FR for fr), else the first of the language; empty when none is
/// of the language.
QString DictionaryForLanguage(const TLanguageCode &language, const QStringList &candidates);

/// The .dic files that have an .aff file beside them in the folders: by folder, in the order
/// given, and by name within each folder.
QStringList DictionaryFiles(const QStringList &folders);
