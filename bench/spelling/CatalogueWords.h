#pragma once

#include <QStringList>

class TPoEntryList;

/// The words of the catalogue's translations (header left out), cut at blanks and hyphens,
/// without numbers, placeholders, mnemonic marks, punctuation and one-letter words: what the
/// spell check asks the dictionary about.
QStringList TranslationWords(const TPoEntryList &catalogue);
