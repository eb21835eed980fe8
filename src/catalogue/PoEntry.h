#pragma once

#include "PoCommentLines.h"

#include <QString>

class TPoWriter;
class TPoEntry;

/// The message for a character of entry that the catalogue's charset cannot hold.
QString UnencodableMessage(char32_t character, const TPoEntry &entry);

/// One entry of a PO catalogue. Line breaks inside MsgId and MsgStr are single line feeds;
/// plural parts are joined by NUL characters.
class TPoEntry
{
public:
    TPoEntry() = default;
    TPoEntry(const TPoEntry &) = delete;
    TPoEntry &operator=(const TPoEntry &) = delete;

    /// Copies the texts, the comment lists, the flags and the numbers of po.
    void Assign(const TPoEntry &po);
    /// Empties texts, lists and flags; IdEntry -1, IdLine 0, Fuzzy false.
    void Clear();
    /// Writes the entry's block (with its closing empty line) as PO text.
    void WriteToStream(TPoWriter &str) const;
    /// Writes the comment lines and the flag line of the entry's block.
    void WriteCommentLines(TPoWriter &str) const;

    /// An obsolete block: a synthetic "##n" key and the "#~" lines it came from.
    bool IsObsolete() const;
    /// The key the catalogue finds the entry by: MsgId, or with a context MsgCtxt, U+0004 and
    /// MsgId (gettext's own form of the pair).
    QString Key() const;

    /// Translator comments ("# ..." and a lone "#"), each line whole, marker included.
    TPoCommentLines UserCommentList;
    /// Other comments: "#.", "#:", "#|" and any other "#" line but a lone "#".
    TPoCommentLines AutoCommentList;
    /// Lines of an obsolete entry ("#~ ...").
    TPoCommentLines HistCommentList;
    /// Ordinal of the block in its file (0 for the first); -1 until numbered.
    qint32 IdEntry = -1;
    /// 1-based line of the msgid keyword; 0 when not read from a file.
    qint32 IdLine = 0;
    /// The context of the msgid (msgctxt); empty when the entry has none (see HasMsgCtxt).
    QString MsgCtxt;
    /// Source text; plural: singular, NUL, plural; obsolete block: "##" and a counter.
    QString MsgId;
    /// Translation; plural: the forms in index order joined by NUL.
    QString MsgStr;
    /// The flags other than fuzzy, in file order, joined by ", " (for example "c-format").
    QString Flags;
    bool Fuzzy = false;
    /// The entry has a context, which may be empty: msgctxt "" differs from no msgctxt.
    bool HasMsgCtxt = false;

private:
    void WriteBlock(TPoWriter &str) const;

    friend class TPoKeyIndex;
    friend class TPoEntryList;
    /// Position in the index's key order; -1 while the entry waits to be sorted in.
    qint32 FOrderPos = -1;
};
