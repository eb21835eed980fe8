#include "HelpFile.h"

#include "Gettext.h"

#include <QCoreApplication>
#include <QFileInfo>

QString HelpFileName()
{
    return _("help/en/index.html");
}

QString HelpTarget(const QString &topic)
{
    const QString file = QCoreApplication::applicationDirPath() + QLatin1Char('/') + HelpFileName();
    if (topic.isEmpty())
        return file;
    return QFileInfo(file).path() + QLatin1Char('/') + topic;
}

QString HelpPage(const QString &target)
{
    const qsizetype hash = target.indexOf(QLatin1Char('#'), target.lastIndexOf(QLatin1Char('/')) + 1);
    return hash < 0 ? target : target.left(hash);
}
