#pragma once

#include <QString>
#include <QStringView>

/// Removes leading characters that belong to chars.
QStringView TrimLeftChars(QStringView text, QStringView chars);

/// Removes trailing characters that belong to chars.
QStringView TrimRightChars(QStringView text, QStringView chars);

/// Replaces every whole-word occurrence of word in text by replacement, ignoring letter case.
/// An occurrence counts when neither neighbour is a letter or a digit, so a menu accelerator
/// ("&Save") does not hide the word but "Saved" does not contain it. Returns the number of
/// occurrences replaced; an empty word replaces nothing.
qsizetype ReplaceWholeWord(QString &text, const QString &word, const QString &replacement);
