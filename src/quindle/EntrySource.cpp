#include "EntrySource.h"

#include <Gettext.h>
#include <PoEntry.h>
#include <QStringList>

QString SourceLine(const TPoEntry &entry)
{
    QString line = entry.MsgId;
    line.replace(QChar(0), QStringLiteral(" | "));
    line.replace(u'\n', QChar(0x21B5));
    QStringList marks;
    if (entry.Fuzzy)
        marks.append(_("fuzzy"));
    if (!marks.isEmpty())
        line += QStringLiteral("   [") + marks.join(QStringLiteral(", ")) + u']';
    return line;
}
