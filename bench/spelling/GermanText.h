#pragma once

#include <QStringList>

/// Deterministic German-like translations of a program's texts: sentences from a fixed
/// vocabulary of interface words, their inflections and compounds, with a few typing errors,
/// numbers and placeholders, as a large catalogue holds them. The same count always gives the
/// same texts.
QStringList GenerateTranslations(int count);

/// The words of texts cut at blanks and hyphens, without numbers, placeholders, punctuation
/// and one-letter words: what the spell check asks the dictionary about.
QStringList CheckedWords(const QStringList &texts);
