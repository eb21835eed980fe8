#include "PoFingerprint.h"

#include "PoEntry.h"

#include <QHashFunctions>

size_t Fingerprint(const TPoEntry &entry)
{
    size_t hash = qHashMulti(0, entry.MsgCtxt, entry.HasMsgCtxt, entry.MsgId, entry.MsgStr,
                             entry.Flags, entry.Fuzzy);
    for (const QStringList *lines :
         {&entry.UserCommentList, &entry.AutoCommentList, &entry.HistCommentList})
        hash = qHashMulti(hash, lines->size(), qHashRange(lines->begin(), lines->end()));
    return hash;
}
