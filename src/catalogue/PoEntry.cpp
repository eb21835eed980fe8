/*
 * Copies, empties and keys one PO entry. Assign and Clear leave FOrderPos alone, because the index
 * sets it.
 */
#include "PoEntry.h"

void TPoEntry::Assign(const TPoEntry &po)
{
    UserCommentList = po.UserCommentList;
    AutoCommentList = po.AutoCommentList;
    HistCommentList = po.HistCommentList;
    IdEntry = po.IdEntry;
    IdLine = po.IdLine;
    MsgCtxt = po.MsgCtxt;
    HasMsgCtxt = po.HasMsgCtxt;
    MsgId = po.MsgId;
    MsgStr = po.MsgStr;
    Fuzzy = po.Fuzzy;
    Flags = po.Flags;
}

void TPoEntry::Clear()
{
    UserCommentList.clear();
    AutoCommentList.clear();
    HistCommentList.clear();
    IdEntry = -1;
    IdLine = 0;
    MsgCtxt.clear();
    HasMsgCtxt = false;
    MsgId.clear();
    MsgStr.clear();
    Fuzzy = false;
    Flags.clear();
}

bool TPoEntry::IsObsolete() const
{
    // A real msgid may begin with "##" too; only the reader's synthetic keys come with "#~" lines.
    return !HistCommentList.isEmpty() && MsgId.startsWith(QLatin1StringView("##"));
}

QString TPoEntry::Key() const
{
    // With context "menu" and msgid "Open" the key is "menu", U+0004, "Open". An empty context
    // still adds the separator when HasMsgCtxt is set.
    return HasMsgCtxt ? MsgCtxt + QChar(4) + MsgId : MsgId;
}
