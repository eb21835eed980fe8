/*
 * Hashes what an entry shows. Each comment list folds its lines into a running hash and counts
 * them, and Result combines these with the context, texts, flags and fuzzy mark. Fingerprint
 * builds the value from a stored entry's strings turned into UTF-8, so that it can be compared
 * with one built from the bytes read.
 */
#include "PoFingerprint.h"

#include "PoEntry.h"

#include <QHashFunctions>

size_t TPoFingerprint::Result(QByteArrayView msgCtxt, bool hasMsgCtxt, QByteArrayView msgId,
                              QByteArrayView msgStr, QByteArrayView flags, bool fuzzy) const
{
    // Each list has its own hash and count, so moving a line from one list to another changes the
    // result.
    return qHashMulti(0, msgCtxt, hasMsgCtxt, msgId, msgStr, flags, fuzzy, FLists[User],
                      FCounts[User], FLists[Auto], FCounts[Auto], FLists[Hist], FCounts[Hist]);
}

size_t Fingerprint(const TPoEntry &entry)
{
    TPoFingerprint print;
    const auto addComments = [&print](TPoFingerprint::TCommentList kind,
                                      const TPoCommentLines &lines) {
        // Walks with the iterator's Utf8 to hash each line's bytes without decoding them to a
        // QString.
        for (auto line = lines.begin(); line != lines.end(); ++line)
            print.AddComment(kind, line.Utf8());
    };
    addComments(TPoFingerprint::User, entry.UserCommentList);
    addComments(TPoFingerprint::Auto, entry.AutoCommentList);
    addComments(TPoFingerprint::Hist, entry.HistCommentList);
    return print.Result(entry.MsgCtxt.toUtf8(), entry.HasMsgCtxt, entry.MsgId.toUtf8(),
                        entry.MsgStr.toUtf8(), entry.Flags.toUtf8(), entry.Fuzzy);
}
