#include "BatchExtraction.h"

#include "CodePage.h"
#include "FileNames.h"
#include "Format.h"
#include "Gettext.h"
#include "OstrapinOptions.h"
#include "ProgramStart.h"
#include "ResourceStrings.h"
#include "UserError.h"

#include <QTextStream>

namespace
{

TBatchExitCode Fail(QTextStream &err, const QString &message, TBatchExitCode code = beFailed)
{
    err << "ostrapin: " << message << Qt::endl;
    return code;
}

/// The code page of the -codepage option; an unknown name is reported with names to use.
TCodePage BatchCodePage(const QString &name)
{
    if (name.isEmpty())
        return TCodePage::System();
    try {
        return TCodePage::FromName(name);
    } catch (const EUserError &error) {
        throw EUserError(error.message() + u'\n' +
                         _("Give a code page such as windows-1252, windows-1251, iso-8859-2 or "
                           "utf-8 with -codepage:NAME."));
    }
}

void WarnSkipped(QTextStream &err, const TExtractResult &result)
{
    for (const QString &note : result.Notes)
        err << "ostrapin: " << note << Qt::endl;
    for (const QString &key : result.RepeatedKeys)
        err << "ostrapin: " << Format(_("Key \"%s\" left out: its name was declared already"), key)
            << Qt::endl;
    for (const QString &key : result.UnnamedKeys)
        err << "ostrapin: "
            << Format(_("Key \"%s\" left out: its name is no Pascal identifier"), key) << Qt::endl;
}

} // namespace

TBatchExitCode CheckUsage(const TOstrapinOptions &options, QTextStream &err)
{
    if (!options.UnknownOption.isEmpty())
        return Fail(err, UnknownOptionMessage(options.UnknownOption, QStringLiteral("ostrapin")),
                    beUsage);
    if (options.Files.size() > 1)
        return Fail(err, OneFileMessage(options.Files, QStringLiteral("ostrapin")), beUsage);
    if (options.Script.isEmpty())
        return Fail(err, _("No script given. \"ostrapin --help\" shows how to call the program."),
                    beUsage);
    return beSuccess;
}

TBatchExitCode RunBatchExtraction(const TOstrapinOptions &options, QTextStream &out,
                                  QTextStream &err)
{
    if (const TBatchExitCode usage = CheckUsage(options, err); usage != beSuccess)
        return usage;
    const QString script = AbsoluteFileName(options.Script);
    // A missing script would read as one without messages; in a build that is a mistake in
    // the command, so say what is wrong.
    if (!IsExistingPath(options.Script))
        return Fail(err, Format(_("File not found: %s"), script));
    const QString prefix = options.HasPrefix ? options.Prefix : QStringLiteral("en");

    try {
        const TCodePage codePage = BatchCodePage(options.CodePage);
        const TScriptReadOptions reading =
            ScriptReadOptionsFor(codePage, options.InCodePage, !options.NoInclude);
        const TExtractResult result = ExtractResourceStrings(
            script, prefix, options.OutName, codePage, reading);
        WarnSkipped(err, result);
        if (result.Count == 0) {
            Fail(err, result.StatusText);
            return Fail(err,
                        Format(_("No key in the [CustomMessages] section of \"%s\" begins with "
                                 "\"%s.\": give the language prefix of the keys with -prefix:xx."),
                               script, prefix),
                        beNothingFound);
        }
        out << result.StatusText << Qt::endl;
        for (const TCharacterLoss &loss : result.Losses)
            err << CharacterLossLine(loss, result.CodePageName) << Qt::endl;
        return result.Losses.isEmpty() ? beSuccess : beCharactersLost;
    } catch (const EUserError &error) {
        for (const QString &line : error.message().split(u'\n'))
            Fail(err, line);
        return beFailed;
    }
}

QString UsageText()
{
    return _("Usage:\n"
             "  ostrapin [-prefix:xx] [-out:NAME] [-codepage:NAME] [SCRIPT.iss]\n"
             "      Opens the window with these values.\n"
             "  ostrapin -extract [-prefix:xx] [-out:NAME] [-codepage:NAME]\n"
             "           [-incodepage:NAME] [-noinclude] SCRIPT.iss\n"
             "      Writes the [CustomMessages] of one language as a Pascal unit of resource\n"
             "      strings without a window.\n"
             "\n"
             "Options (names may be shortened, letter case does not matter):\n"
             "  -prefix:xx      language prefix of the keys, as in xx.Name=Text (default: en)\n"
             "  -out:NAME       unit file, in the folder of SCRIPT.iss, extension .pas\n"
             "                  (default: the name of SCRIPT.iss)\n"
             "  -codepage:NAME  code page of the unit, such as windows-1251 (default: the\n"
             "                  system's ANSI code page); utf-8 writes UTF-8 with a\n"
             "                  byte-order mark\n"
             "  -incodepage:NAME  code page of script files without byte-order mark (default:\n"
             "                  UTF-8 when the file is valid UTF-8, else the unit's code page)\n"
             "  -noinclude      does not follow #include lines (in the window the setting\n"
             "                  FollowIncludes=0 does the same)\n") +
           CommonOptionsUsage() +
           _("\n"
             "Every [CustomMessages] heading of the script and of the files it includes\n"
             "counts. A message with characters the code page cannot hold is reported as\n"
             "FILE:LINE: NAME: N characters not in CODEPAGE; the characters are written as \"?\".\n"
             "\n"
             "Exit code: 0 when the unit was written, 1 when the script (or a file it\n"
             "includes) could not be read or the unit not written, 2 when the command line is\n"
             "incomplete, 3 when the script holds no messages with that prefix, 4 when the unit\n"
             "was written but characters were lost.\n"
             "\n"
             "Example:\n"
             "  ostrapin -extract -prefix:de -out:Texts Setup.iss\n"
             "      writes Texts.pas beside Setup.iss, a unit with one resource string for\n"
             "      each key de.Name=Text of the [CustomMessages] section.\n") +
           u'\n' +
           _("PO templates and catalogues for translators:\n"
             "  ostrapin -template [-source:xx] [-prefix:xx] [-out:NAME] [-incodepage:NAME]\n"
             "           [-noinclude] SCRIPT.iss\n"
             "      Writes the PO template SCRIPT.pot of the messages of the source language\n"
             "      (-source:xx, default: en): for each key en.Name=Text an entry with the\n"
             "      comments \"#. CustomMessages:Name\" and \"#: SCRIPT.iss:LINE\" and the text\n"
             "      (%n as a line break). With -prefix:xx it writes the catalogue xx.po with\n"
             "      the translations of the keys xx.Name=Text instead. -out:NAME names the\n"
             "      file in the folder of SCRIPT.iss. The file is UTF-8. An entry whose text\n"
             "      is empty or repeats another's has the message's name as its context.\n"
             "      Exit code: 0 when the file was written, 1 and 2 as above, 3 when the\n"
             "      script holds no messages of the source language.\n"
             "  ostrapin -template -source:en -prefix:de Setup.iss\n"
             "      writes de.po beside Setup.iss, which Pelmora turns back into the lines\n"
             "      de.Name=Text.\n");
}
