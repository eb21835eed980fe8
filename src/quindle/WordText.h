#pragma once

#include <QString>
#include <QStringView>

/// Removes leading characters that belong to chars.
QStringView TrimLeftChars(QStringView text, QStringView chars);

/// Removes trailing characters that belong to chars.
QStringView TrimRightChars(QStringView text, QStringView chars);

/// How a replacement compares letter case.
enum TReplaceCase {
    /// Any case matches; the replacement goes in as it is (the window's Replace).
    rcIgnore,
    /// Only the spelling as written matches.
    rcExact,
    /// Any case matches; where the match begins with a capital and the word does not, the
    /// replacement's first letter becomes a capital ("melden=anmelden": "Melden" -> "Anmelden").
    rcIgnoreKeepCapital,
};

/// Replaces every whole-word occurrence of word in text by replacement, comparing case as
/// caseRule says. An occurrence counts when neither neighbour is a letter or a digit, so a menu
/// accelerator ("&Save") does not hide the word but "Saved" does not contain it. Returns the
/// number of occurrences replaced; an empty word replaces nothing.
qsizetype ReplaceWholeWord(QString &text, const QString &word, const QString &replacement,
                           TReplaceCase caseRule = rcIgnore);
