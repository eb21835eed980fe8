#pragma once

#include "PoBlockParts.h"
#include "PoEntryList.h"
#include "PoFingerprint.h"

#include <QByteArray>
#include <QByteArrayView>

class TPoCharset;
class TPoLineReader;

/// Reads PO text line by line and hands back an entry whenever a block of lines ends.
/// Errors in a line are thrown as EPoSyntaxError.
class TPoParser
{
public:
    TPoParser() = default;
    TPoParser(const TPoParser &) = delete;
    TPoParser &operator=(const TPoParser &) = delete;
    virtual ~TPoParser() = default;

    /// Feeds one line; returns the finished entry when this line ends a block, else nullptr.
    /// An empty line ends a block that has keyword or obsolete lines; comment lines alone
    /// join the next block. The entry is the parser's own and stays valid until the next
    /// non-empty line.
    TPoEntry *AddLine(const QString &line);
    /// The same for a line in UTF-8; a line that is not UTF-8 is an error.
    TPoEntry *AddLine(QByteArrayView line);
    /// Reads lines until an entry is complete; nullptr at the end of the file.
    TPoEntry *ReadNextEntry(TPoLineReader &file);
    /// The number of lines fed so far.
    int CurrentLineNumber() const { return LineNumber; }
    /// Lines are in this charset from now on (nullptr: UTF-8); the parser does not own it.
    void SetCharset(const TPoCharset *charset) { FCharset = charset; }
    /// The offset, in the text that ReadNextEntry reads, of the first line of the block that
    /// it returned last.
    qsizetype BlockStart() const { return FBlockStart; }
    /// Whether ReadNextEntry found comment lines after the last entry, from BlockStart() on.
    bool EndedInComments() const { return FEndedInComments; }
    /// Whether the parser takes the fingerprint of every entry (it does unless told otherwise).
    void SetTakeFingerprints(bool take) { FTakePrints = take; }
    /// The fingerprint of the entry that ReadNextEntry or AddLine returned last, as read; 0
    /// when the parser takes none.
    size_t EntryFingerprint() const { return FEntryPrint; }
    /// Whether ReadNextEntry records where the parts of each block lie (it does not unless
    /// told).
    void SetRecordParts(bool record) { FRecordParts = record; }
    /// The parts of the block that ReadNextEntry returned last, as offsets from BlockStart().
    const TPoBlockParts &BlockParts() const { return FParts; }

private:
    void ProcessLine(QByteArrayView line);
    void AddFlags(QByteArrayView flags);
    void AddString(QByteArrayView line);
    bool OnlyComments() const;
    TPoEntry *FinishEntry();
    void RecordLine(bool opensBlock, qsizetype lineStart, qsizetype lineEnd, bool finished);

    int HistCount = 0;
    int LineNumber = 0;
    bool IsMsgId = false;
    // The last keyword was msgctxt: strings go into the context.
    bool IsMsgCtxt = false;
    bool FKeywordSeen = false; ///< the block has keyword or string lines
    // How the parser classed the last line fed.
    TPoLineKind FLineKind = lkEmpty;
    TPoKeyword FLineKeyword = kwNone;
    bool FLineSelects = false; ///< the line names msgid, msgid_plural or msgstr
    TPoEntry entry;
    bool entryhasdata = false;
    const TPoCharset *FCharset = nullptr;
    qsizetype FBlockStart = 0;
    bool FEndedInComments = false;
    QByteArray FDecoded;
    // The texts of the open block, kept as UTF-8 until the block ends.
    QByteArray FMsgCtxt;
    QByteArray FMsgId;
    QByteArray FMsgStr;
    QByteArray FFlags;
    bool FTakePrints = true;
    TPoFingerprint FPrint;
    size_t FEntryPrint = 0;
    bool FRecordParts = false;
    TPoBlockParts FParts;
    // The flags of the last entry that had any: entries with the same flags share the string.
    QByteArray FLastFlags;
    QString FLastFlagsText;
};
