#pragma once

#include <QString>

/// True for a plain Pascal identifier: an ASCII letter or "_", then letters, digits or "_".
bool IsPascalIdentifier(const QString &name);

/// True for a word that Delphi or Free Pascal reserves (any letter case).
bool IsPascalReservedWord(const QString &name);

/// A (possibly dotted) name as it may stand in a declaration: every part that is a reserved
/// word gets the escape "&".
QString PascalDeclarationName(const QString &name);

/// A unit name made from a file's base name, usable as the unit's file name too: dot-separated
/// identifiers are kept, every other character that an identifier cannot hold becomes "_".
QString PascalUnitName(const QString &baseName);

/// The text as a Pascal string constant: quoted, single quotes doubled, control characters
/// written as #nn outside the quotes.
QString PascalStringLiteral(const QString &text);
