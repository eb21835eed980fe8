#include "PoBlockParts.h"

#include <algorithm>

const TPoBlockParts::TGroup *TPoBlockParts::Group(TPoKeyword keyword) const
{
    for (const TGroup &group : Keywords)
        if (group.Keyword == keyword)
            return &group;
    return nullptr;
}

void TPoBlockParts::Open()
{
    Keywords.clear();
    Comments = Rest = TGroup();
    Regular = true;
    EntryEnd = 0;
    OpensWithString = SelectsText = false;
    FInKeywords = FAfterEmpty = FOpened = false;
    FForms = FLastRank = 0;
}

void TPoBlockParts::AddLine(TPoLineKind kind, TPoKeyword keyword, bool selects, qsizetype begin,
                            qsizetype end)
{
    // The parser ends the entry at an empty line once keywords came: empty lines here stand
    // among the comments before them, and stay with those.
    if (kind == lkEmpty) {
        FAfterEmpty = true;
        return;
    }
    if (!FInKeywords && FAfterEmpty)
        Comments.End = begin;
    FAfterEmpty = false;
    if (kind != lkComment) {
        OpensWithString = OpensWithString || (!FOpened && kind == lkString);
        FOpened = true;
        SelectsText = SelectsText || selects;
    }
    if (kind == lkKeyword) {
        for (const TGroup &group : Keywords)
            Regular = Regular && group.Keyword != keyword;
        // msgid_plural before msgid would put the NUL before the singular; the forms must
        // come in the order of their index.
        const int rank = keyword == kwNone ? int(kwMsgStr) : std::min<int>(keyword, kwMsgStr);
        Regular = Regular && rank >= FLastRank;
        FLastRank = rank;
        if (keyword >= kwMsgStrForm)
            Regular = Regular && keyword - kwMsgStrForm == FForms++;
        // A msgstr without index holds the only form: none may stand beside it.
        if (keyword == kwMsgStr) {
            Regular = Regular && FForms == 0;
            FForms = 10;
        }
        Regular = Regular && Rest.End == 0 && keyword != kwNone;
        Keywords.push_back({keyword, begin, end});
        FInKeywords = true;
    } else if (kind == lkString && FInKeywords && Rest.End == 0) {
        Keywords.back().End = end;
    } else if (!FInKeywords) {
        Regular = Regular && kind != lkString;
        Comments.End = end;
    } else {
        Regular = Regular && kind == lkComment;
        if (Rest.End == 0)
            Rest.Begin = begin;
        Rest.End = end;
    }
}

void TPoBlockParts::Close(qsizetype entryEnd)
{
    EntryEnd = entryEnd;
    if (Rest.End == 0)
        Rest.Begin = Rest.End = FInKeywords ? EntryEnd : Comments.End;
}
