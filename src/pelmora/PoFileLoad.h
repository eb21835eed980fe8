#pragma once

#include <QString>

class TPoEntryList;

/// How loading a po file ended.
struct TPoFileLoad {
    enum TOutcome { loLoaded, loNotFound, loSyntaxError };
    TOutcome Outcome = loLoaded;
    /// The line at which reading stopped, for loSyntaxError.
    int Line = 0;
    /// Why reading stopped there, for loSyntaxError.
    QString Reason;

    bool Loaded() const { return Outcome == loLoaded; }
    /// "File not found: %s" or "Error in line %u of po file!" and the reason, translated;
    /// empty when loaded.
    QString Message(const QString &poFile) const;
};

/// Loads poFile into list. A missing file leaves list as it was; after a syntax error it holds
/// the entries read before the offending line. Other failures (a duplicate msgid, an
/// unreadable file) raise their error.
TPoFileLoad LoadPoCatalogue(const QString &poFile, TPoEntryList &list);
