#include "HelpFile.h"

#include "Gettext.h"
#include "ProgramFolders.h"

#include <QDir>
#include <QFileInfo>

QString HelpFileName()
{
    return _("help/en/index.html");
}

QString HelpTarget(const QString &topic)
{
    QString file = ProgramFolder() + HelpFileName();
    // An installed program finds its help in the shared data folder, not beside it in bin/.
    const QString installed =
        QDir::cleanPath(ProgramFolder() + QStringLiteral("../share/vanterel/") + HelpFileName());
    if (!QFileInfo::exists(file) && QFileInfo::exists(installed))
        file = installed;
    if (topic.isEmpty())
        return file;
    return QFileInfo(file).path() + QLatin1Char('/') + topic;
}

QString HelpPage(const QString &target)
{
    const qsizetype hash = target.indexOf(QLatin1Char('#'), target.lastIndexOf(QLatin1Char('/')) + 1);
    return hash < 0 ? target : target.left(hash);
}
