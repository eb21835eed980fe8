#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class TCodePage;
class TPoEntryList;

/// What a conversion wrote.
struct TConversionResult {
    qsizetype Count = 0;
    QString OutputPath;
    /// Lines that lost characters the code page cannot hold (written as "?").
    qsizetype LossyLines = 0;
    QString CodePageName;
};

/// The output file: outName with the extension "txt" ensured, in the folder of poFile.
QString ConversionOutputPath(const QString &poFile, const QString &outName);
/// The backup of the previous output: poFile with the extension "~" + the output's extension.
QString ConversionBackupPath(const QString &poFile, const QString &outputPath);

/// The code page named by the option or setting "codepage"; the system's when the name is
/// empty. Raises EUserError for a name the platform does not know.
TCodePage OutputCodePage(const QString &name);

/// The lines in the code page, each ending with CR LF; UTF-8 starts with a byte-order mark.
QByteArray EncodeCustomMessages(const QStringList &lines, const TCodePage &codePage,
                                qsizetype &lossyLines);

/// Writes the custom-message lines of list, with the language prefix langId, to the output
/// file beside poFile and keeps the previous output as a backup. Raises EUserError when the
/// file cannot be written; nothing is changed then.
TConversionResult ConvertToCustomMessages(const QString &langId, const TPoEntryList &list,
                                          const QString &poFile, const QString &outName,
                                          const TCodePage &codePage);

/// The status text of a conversion: "%u strings written to "%s"", and how many lines lost
/// characters when there are any.
QString ConversionStatusText(const TConversionResult &result);
