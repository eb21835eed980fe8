#include "BatchConversion.h"

#include "CodePage.h"
#include "Conversion.h"
#include "FileNames.h"
#include "Gettext.h"
#include "PelmoraOptions.h"
#include "PoEntryList.h"
#include "PoFileLoad.h"
#include "ProgramStart.h"
#include "UserError.h"

#include <QTextStream>

namespace
{

void Report(QTextStream &err, const QString &message)
{
    err << "pelmora: " << message << Qt::endl;
}

TBatchExitCode Fail(QTextStream &err, const QString &message, TBatchExitCode code = beFailed)
{
    Report(err, message);
    return code;
}

/// The code page of the -codepage option; an unknown name is reported with names to use.
TCodePage BatchCodePage(const QString &name)
{
    try {
        return OutputCodePage(name);
    } catch (const EUserError &error) {
        throw EUserError(error.message() + u'\n' +
                         _("Give a code page such as windows-1252, windows-1251, iso-8859-2 or "
                           "utf-8 with -codepage:NAME."));
    }
}

} // namespace

TBatchExitCode RunBatchConversion(const TPelmoraOptions &options, TPoEntryList &list,
                                  QTextStream &out, QTextStream &err)
{
    if (!options.UnknownOption.isEmpty())
        return Fail(err, UnknownOptionMessage(options.UnknownOption, QStringLiteral("pelmora")),
                    beUsage);
    if (options.Files.size() > 1)
        return Fail(err, OneFileMessage(options.Files, QStringLiteral("pelmora -convert")),
                    beUsage);
    if (options.PoFile.isEmpty())
        return Fail(err, _("No po file given. \"pelmora --help\" shows how to call the program."),
                    beUsage);
    const QString poFile = AbsoluteFileName(options.PoFile);
    const QString outName = options.OutName.isEmpty() ? DefaultOutName(poFile) : options.OutName;

    try {
        const TPoFileLoad load = LoadPoCatalogue(poFile, list);
        if (load.Outcome == TPoFileLoad::loSyntaxError)
            return Fail(err, poFile + QStringLiteral(": ") + load.Message(poFile));
        if (!load.Loaded())
            return Fail(err, load.Message(poFile));
        QString langId = FolderLanguage(poFile);
        if (langId.isEmpty() && options.HasPrefix)
            langId = options.Prefix.trimmed();
        else if (langId.isEmpty())
            return Fail(err,
                        _("No language prefix given: the folder of the po file is not named "
                          "after a language, so give one with -prefix:xx."),
                        beUsage);
        const TCodePage codePage = BatchCodePage(options.CodePage);
        const TConversionResult result =
            ConvertToCustomMessages(langId, list, poFile, outName, codePage);
        out << ConversionStatusText(result) << Qt::endl;
        if (result.Count == 0)
            Report(err, _("No entry names a custom message: each needs a comment "
                          "\"#. CustomMessages:Name\" and a reference \"#: Setup.iss:LINE\"."));
        for (const TCharacterLoss &loss : result.Losses)
            err << CharacterLossLine(loss, result.CodePageName) << Qt::endl;
        return result.Losses.isEmpty() ? beSuccess : beCharactersLost;
    } catch (const EUserError &error) {
        for (const QString &line : error.message().split(u'\n'))
            Report(err, line);
        return beFailed;
    } catch (const std::exception &error) {
        return Fail(err, QString::fromUtf8(error.what()));
    }
}

QString UsageText()
{
    return _("Usage:\n"
             "  pelmora [-prefix:xx] [-out:NAME] [-codepage:NAME] [FILE.po]\n"
             "      Opens the window with these values.\n"
             "  pelmora -convert [-prefix:xx] [-out:NAME] [-codepage:NAME] FILE.po\n"
             "      Converts FILE.po into Inno Setup custom-message lines without a window.\n"
             "\n"
             "Options (names may be shortened, letter case does not matter):\n"
             "  -prefix:xx      language prefix of the lines; a folder of FILE.po with a\n"
             "                  two-letter name (de/Setup.po) gives the prefix itself\n"
             "  -out:NAME       output file, in the folder of FILE.po (default: the name of\n"
             "                  FILE.po with the extension .txt)\n"
             "  -codepage:NAME  code page of the output file, such as windows-1251 (default:\n"
             "                  the system's ANSI code page); utf-8 writes UTF-8 with a\n"
             "                  byte-order mark\n") +
           CommonOptionsUsage() +
           _("\n"
             "The previous output file is kept beside it, its extension beginning with \"~\"\n"
             "(FILE.~txt for FILE.txt). A message with characters the code page cannot hold\n"
             "is reported as FILE.po:LINE: NAME: N characters not in CODEPAGE; the characters\n"
             "are written as \"?\".\n"
             "Exit code: 0 when the file was written, 1 when the conversion failed, 2 when the\n"
             "command line is incomplete, 4 when the file was written but characters were\n"
             "lost.\n"
             "\n"
             "Example:\n"
             "  pelmora -convert -codepage:utf-8 po/de/Setup.po\n"
             "      writes po/de/Setup.txt with lines such as de.LaunchProgram=Text, one for\n"
             "      each entry with the comments \"#. CustomMessages:LaunchProgram\" and\n"
             "      \"#: Setup.iss:18\", in the order of these line numbers.\n");
}
