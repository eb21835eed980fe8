/*
 * Reads a program's version record from a section of its ELF file and builds from it the texts a
 * main window shows. InitVersionInfo fills the shared ProgramVersionInfo, either from
 * ReadFileVersionInfo or from the fallbacks. It then stores the shortened version text in Comments
 * and returns the name, the suffix and the file date. GetProgramVersion joins name and suffix for
 * the caption. GetVersionText reads ProgramVersionInfo, so its result depends on InitVersionInfo
 * having run first.
 */
#include "VersionInfo.h"

#include "ElfSection.h"
#include "Gettext.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>

TFileVersionInfo ProgramVersionInfo;

bool ReadFileVersionInfo(const QString &fileName, TFileVersionInfo &info)
{
    info = {};
    QByteArray record = ReadElfSection(fileName, ".vanterel_version");
    if (record.isEmpty())
        return false;
    // Dropping the final terminator keeps an empty last item out of the split, so the list holds
    // only the name and value items.
    if (record.endsWith('\0'))
        record.chop(1);
    const QList<QByteArray> items = record.split('\0');
    const struct { const char *name; QString TFileVersionInfo::*field; } mapping[] = {
        {"CompanyName", &TFileVersionInfo::Company},
        {"FileDescription", &TFileVersionInfo::Description},
        {"FileVersion", &TFileVersionInfo::Version},
        {"InternalName", &TFileVersionInfo::InternalName},
        {"LegalCopyright", &TFileVersionInfo::Copyright},
        {"Comments", &TFileVersionInfo::Comments},
    };
    // Items alternate name and value; a trailing name without a value is skipped by i + 1 < size.
    // Names outside the mapping are ignored, and a repeated name keeps its last value.
    for (qsizetype i = 0; i + 1 < items.size(); i += 2)
        for (const auto &value : mapping)
            if (items[i] == value.name)
                info.*value.field = QString::fromUtf8(items[i + 1]);
    return true;
}

QString VersionText(const QString &version, int parts)
{
    QString shortened = version;
    for (int cut = parts; cut < 4; ++cut) {
        const qsizetype dot = shortened.lastIndexOf(QLatin1Char('.'));
        if (dot >= 0)
            shortened.truncate(dot);
    }
    return ResourceText("Version") + QLatin1Char(' ') + shortened;
}

QString GetVersionText(int parts)
{
    return VersionText(ProgramVersionInfo.Version, parts);
}

QString FileDateText(const QString &fileName)
{
    return QLocale::system().toString(QFileInfo(fileName).lastModified().date(),
                                      QLocale::ShortFormat);
}

TVersionLabelParts InitVersionInfo(const QString &title, const QString &fallbackVersion,
                                   const QString &fallbackCopyright, int parts)
{
    return InitVersionInfo(title, fallbackVersion, fallbackCopyright, parts,
                           QCoreApplication::applicationFilePath());
}

TVersionLabelParts InitVersionInfo(const QString &title, const QString &fallbackVersion,
                                   const QString &fallbackCopyright, int parts,
                                   const QString &executable)
{
    if (!ReadFileVersionInfo(executable, ProgramVersionInfo)) {
        ProgramVersionInfo.InternalName = title;
        ProgramVersionInfo.Version = fallbackVersion;
        ProgramVersionInfo.Copyright = fallbackCopyright;
    } else if (ProgramVersionInfo.InternalName.isEmpty()) {
        ProgramVersionInfo.InternalName = title;
    }
    // This overwrites any Comments value read from the record.
    ProgramVersionInfo.Comments = GetVersionText(parts);
    return {ProgramVersionInfo.InternalName,
            QStringLiteral(" (") + ProgramVersionInfo.Comments + QLatin1Char(')'),
            FileDateText(executable)};
}

TProgramVersion GetProgramVersion(const QString &title, const QString &fallbackVersion,
                                  const QString &fallbackCopyright, int parts)
{
    const TVersionLabelParts label = InitVersionInfo(title, fallbackVersion, fallbackCopyright, parts);
    return {label.Name + label.Suffix, label.Date};
}
