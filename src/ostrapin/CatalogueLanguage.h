#pragma once

#include <QString>

/// The language code that a catalogue names in its "Language" header for an installer's
/// language prefix: a code such as "de", "pt-br" or "zh_TW" in gettext's form ("pt_BR"), a
/// language name such as "german" or "brazilianportuguese" as the code of that language.
/// Empty when the prefix names no language that Qt knows.
QString CatalogueLanguageCode(const QString &prefix);

/// The "Plural-Forms" header value of a language code ("nplurals=2; plural=(n != 1);"); empty
/// for a language that the suite does not know.
QString PluralFormsOf(const QString &languageCode);

/// The language code of a language's name, in English ("German") or in the language itself
/// ("Deutsch", "Русский"), or of a code as CatalogueLanguageCode takes it; empty when no
/// language that Qt knows answers to it.
QString LanguageCodeOfName(const QString &name);
