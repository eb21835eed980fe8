#pragma once

#include <QList>
#include <QString>

class TPoEntry;
class TPoEntryList;

/// An entry's translation as it was before a change.
struct TTranslationChange {
    TPoEntry *Entry = nullptr;
    QString Before;
};

/// Replaces every whole-word occurrence of word, in its letter case as written, by replacement
/// in the translations of the catalogue (plural forms included; not in the header, obsolete
/// entries or the entry except). Appends every entry changed, with its translation before, to
/// changes and returns the number of occurrences replaced.
qsizetype ReplaceInTranslations(TPoEntryList &list, const QString &word,
                                const QString &replacement, const TPoEntry *except,
                                QList<TTranslationChange> &changes);
