/*
 * Builds the one-line summary of an entry: NUL plural separators and line breaks are flattened in
 * the msgid and context, then the context and fuzzy marks are appended in brackets.
 */
#include "EntrySource.h"

#include <Format.h>
#include <Gettext.h>
#include <PoEntry.h>
#include <QStringList>

namespace
{

QString OneLine(QString text)
{
    text.replace(QChar(0), QStringLiteral(" | "));
    text.replace(u'\n', QChar(0x21B5));
    return text;
}

} // namespace

QString SourceLine(const TPoEntry &entry)
{
    QStringList marks;
    if (entry.HasMsgCtxt)
        marks.append(Format(_("context: \"%s\""), OneLine(entry.MsgCtxt)));
    if (entry.Fuzzy)
        marks.append(_("fuzzy"));
    QString line = OneLine(entry.MsgId);
    if (!marks.isEmpty())
        line += QStringLiteral("   [") + marks.join(QStringLiteral(", ")) + u']';
    return line;
}
