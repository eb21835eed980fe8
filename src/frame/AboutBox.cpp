#include "AboutBox.h"

#include "Dialogs.h"
#include "Gettext.h"

QString CopyrightLine()
{
    return QStringLiteral(VANTEREL_COPYRIGHT_LINE);
}

QString ContactAddress()
{
    return QStringLiteral(VANTEREL_CONTACT_ADDRESS);
}

QString AboutText(const QString &versName, const QString &versDate)
{
    return versName + QStringLiteral(" - ") + versDate + QLatin1Char('\n') + CopyrightLine()
        + QLatin1Char('\n') + _("E-Mail: ") + ContactAddress();
}

void ShowAboutBox(const QString &versName, const QString &versDate)
{
    InfoDialog(AboutText(versName, versDate));
}
