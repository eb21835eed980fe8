#pragma once

#include <QList>
#include <QString>
#include <QStringView>

/// A word of a translation as the spell check asks the dictionary about it.
struct TWordCandidate {
    /// Index of the word's first character in the text it was cut from.
    qsizetype Start = 0;
    /// Characters the word covers in the text, accelerator marks included.
    qsizetype Length = 0;
    /// The word when accelerator marks were taken out of the characters it covers; empty when
    /// the word is those characters as they stand, as most are.
    QString Unmarked;
    /// The parts of a word with inner hyphens, apostrophes or slashes (E-Mail: E and Mail),
    /// checked when the dictionary rejects the whole word.
    QList<TWordCandidate> Parts;
    /// A full stop followed the word: the dictionary may know it as an abbreviation (bzw.).
    bool FullStop = false;

    /// The word without accelerator marks; text is the text it was cut from.
    QStringView WordIn(QStringView text) const
    {
        return Unmarked.isEmpty() ? text.sliced(Start, Length) : QStringView(Unmarked);
    }

    bool operator==(const TWordCandidate &) const = default;
};

/// Cuts program text into the words a spell check asks about. Words end at white space of any
/// kind and at placeholders (printf, Qt, Inno Setup, braces, shell variables), tags and
/// entities; URLs, e-mail addresses, paths, file names, command-line options, key names and
/// identifiers are no words; accelerator marks are removed and punctuation at either end is
/// stripped. source is the entry's source text: it tells an accelerator "_" from an
/// identifier's, and with skipSourceWords a word that stands in it as it is is left out.
/// Numbers and one-letter words are returned; the search skips them.
QList<TWordCandidate> ProgramWords(QStringView text, QStringView source, bool skipSourceWords);
/// The same, appended to words: a caller that cuts many texts keeps one list for them.
void AppendProgramWords(QStringView text, QStringView source, bool skipSourceWords,
                        QList<TWordCandidate> &words);
