#pragma once

#include <QString>

/// The version record of a program file.
struct TFileVersionInfo
{
    QString Company;
    QString Description;
    QString Version;
    QString InternalName;
    QString Copyright;
    QString Comments;
};

/// The version record of the running program, filled by InitVersionInfo.
extern TFileVersionInfo ProgramVersionInfo;

/// Fills info from the version record compiled into a program file (see
/// vanterel_version_record in VersionRecord.cmake); all fields are cleared first, a value the
/// record lacks stays empty. False when the file has no version record.
bool ReadFileVersionInfo(const QString &fileName, TFileVersionInfo &info);

/// The translated word "Version", a blank and the version cut to its first parts
/// dot-separated parts: VersionText("3.1.1.0", 3) is "Version 3.1.1".
QString VersionText(const QString &version, int parts);

/// VersionText of the version of ProgramVersionInfo.
QString GetVersionText(int parts);

/// The modification date of a file in the user's short date format.
QString FileDateText(const QString &fileName);

struct TVersionLabelParts
{
    QString Name;   ///< the internal name
    QString Suffix; ///< " (Version 1.0.0)"
    QString Date;   ///< the program date
};

/// Fills ProgramVersionInfo from the record of the executable (the running program unless
/// given); without a record the title, the fallback version and the fallback copyright stand
/// in, and an empty internal name is replaced by the title.
TVersionLabelParts InitVersionInfo(const QString &title, const QString &fallbackVersion,
                                   const QString &fallbackCopyright, int parts);
TVersionLabelParts InitVersionInfo(const QString &title, const QString &fallbackVersion,
                                   const QString &fallbackCopyright, int parts,
                                   const QString &executable);

struct TProgramVersion
{
    QString VersName; ///< "Pelmora (Version 1.0.0)": the window caption
    QString VersDate; ///< the program date for the about box
};

/// What a main window shows: its version label and the program date (InitVersionInfo).
TProgramVersion GetProgramVersion(const QString &title, const QString &fallbackVersion,
                                  const QString &fallbackCopyright, int parts);
