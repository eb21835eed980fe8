#pragma once

#include <QString>
#include <QStringList>

class TMemIniFile;

// Lists of recently used values, most recent first, stored in a section of the settings file
// under the keys <prefix>0, <prefix>1, ... The prefix is "History" when none is given. With
// convertQuotes every double quote is stored as "#" and every "#" read becomes a double quote.

/// Replaces list by the history stored in section (reading keys 0 to maxCount - 1, skipping
/// missing and empty ones); a missing section leaves list as it was.
void LoadHistory(const TMemIniFile &settings, const QString &section, const QString &keyPrefix,
                 bool convertQuotes, int maxCount, QStringList &list);
/// Stores the first maxCount entries of list; eraseFirst removes the section beforehand.
void SaveHistory(TMemIniFile &settings, const QString &section, const QString &keyPrefix,
                 bool convertQuotes, int maxCount, const QStringList &list, bool eraseFirst);
/// Puts text at the top of list: an entry equal to it without regard to case moves up and
/// takes its spelling; otherwise it is inserted, the last entry dropped when the list is full.
/// An empty text changes nothing.
void AddToHistory(QStringList &list, const QString &text, int maxCount);
/// A copy of text with every character from replaced by to.
QString ReplaceChar(const QString &text, QChar from, QChar to);
