#include "Gettext.h"

QString _(const char *msgid)
{
    return QString::fromUtf8(msgid);
}
