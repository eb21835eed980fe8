#pragma once

#include <QByteArrayView>
#include <QHashFunctions>
#include <cstddef>

class TPoEntry;

/// A hash of everything an entry holds that a PO file shows (context, texts, flags, comments),
/// to tell whether an entry still holds what was read. It is taken over the UTF-8 form of the
/// texts, so that the reader can build it from the bytes it has before they become strings.
class TPoFingerprint
{
public:
    enum TCommentList { User, Auto, Hist };

    /// Adds the next line of one of the entry's comment lists.
    void AddComment(TCommentList list, QByteArrayView utf8)
    {
        FLists[list] = qHashMulti(FLists[list], utf8);
        ++FCounts[list];
    }
    /// The fingerprint of the comments added so far and these parts.
    size_t Result(QByteArrayView msgCtxt, bool hasMsgCtxt, QByteArrayView msgId,
                  QByteArrayView msgStr, QByteArrayView flags, bool fuzzy) const;

private:
    size_t FLists[3] = {};
    qsizetype FCounts[3] = {};
};

/// The fingerprint of what entry holds now.
size_t Fingerprint(const TPoEntry &entry);
