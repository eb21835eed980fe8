#include "PoFingerprint.h"

#include "PoEntry.h"

#include <QHashFunctions>

size_t TPoFingerprint::Result(QByteArrayView msgCtxt, bool hasMsgCtxt, QByteArrayView msgId,
                              QByteArrayView msgStr, QByteArrayView flags, bool fuzzy) const
{
    return qHashMulti(0, msgCtxt, hasMsgCtxt, msgId, msgStr, flags, fuzzy, FLists[User],
                      FCounts[User], FLists[Auto], FCounts[Auto], FLists[Hist], FCounts[Hist]);
}

size_t Fingerprint(const TPoEntry &entry)
{
    TPoFingerprint print;
    for (const QString &line : entry.UserCommentList)
        print.AddComment(TPoFingerprint::User, line.toUtf8());
    for (const QString &line : entry.AutoCommentList)
        print.AddComment(TPoFingerprint::Auto, line.toUtf8());
    for (const QString &line : entry.HistCommentList)
        print.AddComment(TPoFingerprint::Hist, line.toUtf8());
    return print.Result(entry.MsgCtxt.toUtf8(), entry.HasMsgCtxt, entry.MsgId.toUtf8(),
                        entry.MsgStr.toUtf8(), entry.Flags.toUtf8(), entry.Fuzzy);
}
