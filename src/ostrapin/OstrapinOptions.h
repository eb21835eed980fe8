#pragma once

#include <QString>
#include <QStringList>

/// The name of the batch switch: "-extract" extracts without a window.
inline constexpr char ExtractSwitch[] = "extract";
/// The name of the batch switch that makes a PO template or catalogue from the script.
inline constexpr char TemplateSwitch[] = "template";

/// The name of the batch switch that checks the translations of scripts.
inline constexpr char CheckSwitch[] = "check";

/// The switch that reads "#include" lines as ordinary lines instead of following them.
inline constexpr char NoIncludeSwitch[] = "noinclude";

/// Ostrapin's own command-line arguments: the script, the options "prefix", "out", "codepage",
/// "incodepage" and "source", the batch switches "extract" and "template" and the switch
/// "noinclude". Option names may be shortened and written in any letter case (an empty name,
/// as in ":de", is "prefix"). "--" ends the options.
struct TOstrapinOptions {
    bool Extract = false;
    bool Template = false;
    /// "source": the language whose messages give the msgids of a template.
    bool HasSource = false;
    QString Source;
    bool HasPrefix = false;
    QString Prefix;
    bool HasOutName = false;
    QString OutName;
    bool HasCodePage = false;
    QString CodePage;
    bool HasInCodePage = false;
    QString InCodePage;
    bool NoInclude = false;
    bool Check = false;
    /// "unused": the check also notes messages that nothing uses.
    bool Unused = false;
    /// "fallback": the extraction fills a language's missing names with the lines for every
    /// language.
    bool Fallback = false;
    /// "messages": a template of a language file also takes its [Messages].
    bool Messages = false;
    /// "language": the scripts are language files of that language (the name must be longer
    /// than "lang", the option of the program's own language).
    bool HasLanguage = false;
    QString Language;
    /// "format": how the check reports its findings (gcc, json, sarif, github).
    bool HasFormat = false;
    QString Format;
    /// The last non-empty parameter that is not an option, as given (empty when there is none).
    QString Script;
    /// Every non-empty parameter that is not an option, in order.
    QStringList Files;
    /// The first option that is neither Ostrapin's nor one of every program's, with its "-";
    /// the window ignores it, the batch modes refuse it.
    QString UnknownOption;

    /// Reads the parameters (without the program name) in order; a later value wins.
    static TOstrapinOptions Read(const QStringList &parameters);
};
