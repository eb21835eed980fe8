/*
 * Builds the translated text of a syntax error, with the reader's reason added.
 */
#include "PoError.h"

#include "Format.h"
#include "Gettext.h"

QString SyntaxErrorText(int line, const QString &reason)
{
    const QString text = Format(_("Error in line %u of po file!"), line);
    return reason.isEmpty() ? text : text + u' ' + reason;
}
