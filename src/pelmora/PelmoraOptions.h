#pragma once

#include <QString>
#include <QStringList>

/// The name of the batch switch: "-convert" converts without a window.
inline constexpr char ConvertSwitch[] = "convert";

/// Pelmora's own command-line arguments: the po file and the options "prefix", "out",
/// "codepage" and the batch switch "convert". Names may be shortened and written in any letter
/// case; an empty name (":xx") is "prefix". "--" ends the options.
struct TPelmoraOptions {
    bool Convert = false;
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

/// The language prefix that the folder of a po file names: that folder's name when it has
/// exactly two characters (…/fr/setup.po gives fr), otherwise empty.
QString FolderLanguage(const QString &poFile);

/// The default output name: the po file's name without folder, its extension replaced by
/// ".txt" (".txt" alone for an empty name).
QString DefaultOutName(const QString &poFile);
