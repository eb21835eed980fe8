#pragma once

#include <QtGlobal>
#include <vector>

/// A keyword line as the parser read it: one of the keywords gettext writes, in the order it
/// writes them. A translation with an index is kwMsgStrForm + the index (0 to 9); kwNone is a
/// line of two keywords run together or a msgstr whose index is no digit.
enum TPoKeyword : qint8 { kwNone = -1, kwMsgCtxt, kwMsgId, kwMsgIdPlural, kwMsgStr, kwMsgStrForm };

/// How the parser classed a line of a block.
enum TPoLineKind : qint8 { lkEmpty, lkComment, lkString, lkKeyword };

/// Where the parts of one block lie, as offsets from its first line: the comment lines before
/// the first keyword (with the empty lines among them), each keyword line with its string
/// lines, the lines after the keywords up to the empty line that ends the entry, and where the
/// entry ends (what follows, empty lines or comments after the last entry of the file, belongs
/// to no entry). The parser fills it while it reads the block.
struct TPoBlockParts {
    struct TGroup {
        TPoKeyword Keyword = kwNone; // kwNone for the comments and the rest
        qsizetype Begin = 0;
        qsizetype End = 0;
    };
    TGroup Comments;
    std::vector<TGroup> Keywords;
    TGroup Rest;
    /// Comments, then each keyword once with its strings, in the order gettext writes them,
    /// then comments: the groups can be kept or replaced one by one.
    bool Regular = true;
    qsizetype EntryEnd = 0;
    /// The first line that is not a comment is a string: it continues the text that the
    /// last msgid, msgid_plural or msgstr of the blocks before opened.
    bool OpensWithString = false;
    /// A line names msgid, msgid_plural or msgstr: what follows no longer depends on the
    /// blocks before.
    bool SelectsText = false;

    /// The keyword line of keyword with its strings, or nullptr.
    const TGroup *Group(TPoKeyword keyword) const;

    /// Empties the parts for a new block.
    void Open();
    /// Adds a line of the block, from begin to end (its line feed included); selects: the
    /// line names msgid, msgid_plural or msgstr.
    void AddLine(TPoLineKind kind, TPoKeyword keyword, bool selects, qsizetype begin,
                 qsizetype end);
    /// The entry ends at entryEnd: at its closing empty line, or at the end of the text.
    void Close(qsizetype entryEnd);

private:
    bool FInKeywords = false;
    bool FAfterEmpty = false; // empty lines among the comments before the keywords
    bool FOpened = false;     // a line that is not a comment came
    int FForms = 0;
    int FLastRank = 0;
};
