/*
 * Assembles the about message and shows it through InfoDialog, so any dialogs installed by a test
 * receive it.
 */
#include "AboutBox.h"

#include "Dialogs.h"
#include "Gettext.h"
#include "ProgramInfo.h"

QString ContactAddress()
{
    return QStringLiteral(VANTEREL_CONTACT_ADDRESS);
}

QString AboutText(const QString &versName, const QString &versDate)
{
    // Only the e-mail label is translated; the other parts are joined as given.
    return versName + QStringLiteral(" - ") + versDate + QLatin1Char('\n') + CopyrightLine()
        + QLatin1Char('\n') + _("E-Mail: ") + ContactAddress();
}

void ShowAboutBox(const QString &versName, const QString &versDate)
{
    InfoDialog(AboutText(versName, versDate));
}
