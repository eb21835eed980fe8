#pragma once

class QIODevice;

/// Writes an Inno Setup script in UTF-8 with a byte-order mark whose [CustomMessages] section
/// holds the given number of keys: the same messages in English, German, French and Russian
/// (en.Name=..., de.Name=..., ...), with comment lines, blank lines between groups, values
/// with apostrophes, double quotes, %1 placeholders and %n line breaks, and [Setup],
/// [Languages] and [Files] sections around it. The same number always gives the same file.
void GenerateInnoScript(int keys, QIODevice &out);
