#pragma once

#include <QString>

class TPoEntryList;

/// The language prefix that a loaded catalogue stands for: the two-letter name of the folder
/// that holds poFile (de/Setup.po), else the language of its "Language" header in two
/// lower-case letters ("de_DE" gives "de"); empty when neither names one.
QString PoFileLanguage(const QString &poFile, const TPoEntryList &list);

/// True when the prefix of the lines and the language of the catalogue name one language: the
/// same letters whatever their case, or a prefix that begins with the language and a
/// separator ("de_DE", "de-AT").
bool SameLanguage(const QString &prefix, const QString &language);
