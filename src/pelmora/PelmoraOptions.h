#pragma once

#include <QString>
#include <QStringList>

/// The names of the batch switches: "-convert" converts without a window, "-check" reports
/// what a conversion would report and writes nothing. "-c" is "-convert".
inline constexpr char ConvertSwitch[] = "convert";
inline constexpr char CheckSwitch[] = "check";

/// Pelmora's own command-line arguments: the po files and the options "prefix", "out",
/// "codepage", "untranslated", "format", the switch "noprefix" and the batch switches. Names
/// may be shortened and written in any letter case; an empty name (":xx") is "prefix". "--"
/// ends the options.
struct TPelmoraOptions {
    bool Convert = false;
    bool Check = false;
    bool NoPrefix = false;
    bool HasUntranslated = false;
    QString Untranslated;
    /// The report's format of -check ("gcc", "json", "sarif", "github"); empty for gcc.
    QString Format;
    bool HasPrefix = false;
    QString Prefix;
    QString OutName;
    bool HasCodePage = false;
    QString CodePage;
    /// The last parameter that is not an option, as given (empty when there is none).
    QString PoFile;
    /// Every parameter that is not an option, in order.
    QStringList Files;
    /// The first option that is neither Pelmora's nor one of every program's, with its "-";
    /// the window ignores it, the batch conversion refuses it.
    QString UnknownOption;

    /// Reads the parameters (without the program name) in order; a later value wins.
    static TPelmoraOptions Read(const QStringList &parameters);
};

/// The language prefix that the folder of a po file names: that folder's name when it is a
/// two-letter language code (…/fr/setup.po gives fr), otherwise empty (…/po/setup.po).
QString FolderLanguage(const QString &poFile);

/// The default output name: the po file's name without folder, its extension replaced by
/// ".txt" (".txt" alone for an empty name).
QString DefaultOutName(const QString &poFile);
