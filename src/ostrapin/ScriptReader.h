#pragma once

#include "CodePage.h"
#include "UserError.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

/// A script, or a file it includes, that cannot be read as a whole: a missing or unreadable
/// file, an include cycle.
class EScriptError : public EUserError
{
public:
    using EUserError::EUserError;
};

/// One entry of a script's [CustomMessages]: "Key=Value" as it stands in File (an absolute
/// path) at Line (1-based).
struct TScriptMessage {
    QString Key;
    QString Value;
    QString File;
    int Line = 0;
    /// The section it stands in when that is not [CustomMessages] (a language file's [Messages]).
    QString Section = {};
};

/// How a script and the files it includes are read.
struct TScriptReadOptions {
    /// Follow "#include" lines as the preprocessor of the installer compiler does.
    bool FollowIncludes = true;
    /// Without a byte-order mark, text that is valid UTF-8 is read as UTF-8 ...
    bool DetectUtf8 = true;
    /// ... and anything else in this code page.
    TCodePage PlainCodePage = TCodePage::System();
    /// When set, the file is a language file of this language: its unprefixed [CustomMessages]
    /// lines are read as "Language.Name=Text" (see ReadLanguageFile) ...
    QString LanguageFile;
    /// ... and, with this, also its [Messages].
    bool LanguageFileMessages = false;
};

/// One line of a script or of a file it includes, as the preprocessor hands it on: neither
/// empty, nor a comment line (";" or "//"), nor a preprocessor line ("#...").
struct TScriptLine {
    QString File;    ///< absolute path
    int Line = 0;    ///< 1-based
    QString Section; ///< the heading the line stands under, without brackets; empty before any
    bool IsHeading = false;
    /// The line as written, untrimmed, so that columns count from its first character.
    QStringView Text;
    /// The file was neither marked nor valid UTF-8, so it was read in the plain code page.
    bool InPlainCodePage = false;
};

/// Receives the lines of a script in the order the preprocessor reads them.
using TScriptLineVisitor = std::function<void(const TScriptLine &line)>;

/// Hands every line of the script (and, with FollowIncludes, of the files it includes, in
/// place of their "#include" line) to visit. A missing script has no lines. Raises
/// EScriptError and fills notes as ReadScriptMessages does.
void WalkScript(const QString &scriptPath, const TScriptReadOptions &options,
                const TScriptLineVisitor &visit, QStringList *notes = nullptr);

/// WalkScript of a script whose text is already read.
void WalkScriptText(const QString &text, const QString &scriptPath,
                    const TScriptReadOptions &options, const TScriptLineVisitor &visit,
                    QStringList *notes = nullptr);

/// The entries of every [CustomMessages] heading of the script, in file order: the headings
/// count as one section, and with FollowIncludes the lines of an included file stand in place
/// of its "#include" line (searched beside the including file, then beside the script).
/// Comment lines (";" or "//") and preprocessor lines ("#...") are no entries, nor are lines
/// without "=". A missing script reads as empty. Raises EScriptError, naming the file and line,
/// for an included file that is missing, an include cycle or a file that cannot be read.
/// notes receives the "#include" lines that were not followed because their file name is an
/// expression.
QList<TScriptMessage> ReadScriptMessages(const QString &scriptPath,
                                         const TScriptReadOptions &options = {},
                                         QStringList *notes = nullptr);

/// ReadScriptMessages of a script whose text is already read (includes are searched beside
/// scriptPath).
QList<TScriptMessage> ReadScriptText(const QString &text, const QString &scriptPath,
                                     const TScriptReadOptions &options = {},
                                     QStringList *notes = nullptr);

/// The text of a script file's bytes by the rules of TScriptReadOptions: a byte-order mark
/// selects UTF-8, UTF-16LE or UTF-16BE; a NUL ends the text. inPlainCodePage, when given,
/// tells whether the plain code page was used.
QString DecodeScriptBytes(const QByteArray &bytes, const TScriptReadOptions &options,
                          bool *inPlainCodePage = nullptr);
