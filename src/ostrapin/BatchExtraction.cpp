/*
 * Runs the extract mode and holds the usage text. RunBatchExtraction checks the command line with
 * CheckUsage and checks that the script exists. It then resolves the unit's code page and the
 * reading options, picks the language whose messages are taken, and calls ExtractResourceStrings.
 * Skipped keys and notes go to err, the status text to out, and each message that lost characters
 * becomes one err line. A single catch around the extraction turns any EUserError into beFailed.
 * CheckUsage is also used by the template mode.
 */
#include "BatchExtraction.h"

#include "CodePage.h"
#include "FileNames.h"
#include "Format.h"
#include "Gettext.h"
#include "LanguageFile.h"
#include "OstrapinOptions.h"
#include "ProgramStart.h"
#include "ResourceStrings.h"
#include "UserError.h"

#include <QTextStream>

namespace
{

// Writes the line with the program prefix and returns code, so that a caller can report and exit
// in one statement.
TBatchExitCode Fail(QTextStream &err, const QString &message, TBatchExitCode code = beFailed)
{
    err << "ostrapin: " << message << Qt::endl;
    return code;
}

/// The code page of the -codepage option; an unknown name is reported with names to use.
TCodePage BatchCodePage(const QString &name)
{
    // An empty -codepage means the system's ANSI code page.
    if (name.isEmpty())
        return TCodePage::System();
    try {
        return TCodePage::FromName(name);
    } catch (const EUserError &error) {
        // The hint is appended after a line break. The caller splits the message on '\n', so the
        // hint is printed as a line of its own.
        throw EUserError(error.message() + u'\n' +
                         _("Give a code page such as windows-1252, windows-1251, iso-8859-2 or "
                           "utf-8 with -codepage:NAME."));
    }
}

// Only reports what was left out. The exit code is decided by the caller from Count and Losses.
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
    // The checks run in this order: unknown option, then more than one file, then no script. Only
    // the first that applies is reported. The last check tests Script rather than Files.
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
    // Any usage error ends the run before the file system is touched.
    if (const TBatchExitCode usage = CheckUsage(options, err); usage != beSuccess)
        return usage;
    // The absolute name is used in messages, while existence is tested on the name as given.
    const QString script = AbsoluteFileName(options.Script);
    // A missing script would read as one without messages; in a build that is a mistake in
    // the command, so say what is wrong.
    if (!IsExistingPath(options.Script))
        return Fail(err, Format(_("File not found: %s"), script));
    // Without -prefix, the keys of "en" are extracted.
    const QString prefix = options.HasPrefix ? options.Prefix : QStringLiteral("en");

    try {
        // Resolved inside the try, so an unknown code page name ends with beFailed and the hint,
        // not with beUsage.
        const TCodePage codePage = BatchCodePage(options.CodePage);
        // -incodepage is passed even when empty, and includes are followed unless -noinclude is
        // given. For the language-file test that follows, the language given is -language when
        // present, else the -prefix text whatever HasPrefix says.
        TScriptReadOptions reading =
            ScriptReadOptionsFor(codePage, options.InCodePage, !options.NoInclude);
        // A language file's messages are those of its language, whatever -prefix says.
        reading.LanguageFile = LanguageFileLanguage(
            script, options.HasLanguage,
            options.HasLanguage ? options.Language : options.Prefix, reading);
        // A language file's own language replaces the prefix. For a script, -prefix:de on
        // Setup.iss takes the keys de.Name, and without -prefix the keys en.Name.
        const TExtractResult result = ExtractResourceStrings(
            script, reading.LanguageFile.isEmpty() ? prefix : reading.LanguageFile,
            options.OutName, codePage, reading, options.Fallback);
        WarnSkipped(err, result);
        // When nothing was extracted, the status text comes first, then a hint that names the
        // prefix used, and the exit code is beNothingFound.
        if (result.Count == 0) {
            Fail(err, result.StatusText);
            return Fail(err,
                        Format(_("No key in the [CustomMessages] section of \"%s\" begins with "
                                 "\"%s.\": give the language prefix of the keys with -prefix:xx."),
                               script, prefix),
                        beNothingFound);
        }
        // The status goes to out even when characters were lost. Each loss is then one line on
        // err, and the exit code becomes beCharactersLost instead of beSuccess.
        out << result.StatusText << Qt::endl;
        for (const TCharacterLoss &loss : result.Losses)
            err << CharacterLossLine(loss, result.CodePageName) << Qt::endl;
        return result.Losses.isEmpty() ? beSuccess : beCharactersLost;
    } catch (const EUserError &error) {
        // A failure of several lines is printed line by line, each with the program prefix.
        for (const QString &line : error.message().split(u'\n'))
            Fail(err, line);
        return beFailed;
    }
}

// Built from several translatable pieces joined around CommonOptionsUsage. The exit codes listed
// in the text have to stay equal to the TBatchExitCode values they describe.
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
             "                  FollowIncludes=0 does the same)\n"
             "  -fallback       a name the language lacks is taken from the line Name=Text\n"
             "                  for every language, as the installer shows it (in the window\n"
             "                  the setting Fallback=1); without it only lines xx.Name count\n"
             "  -language:xx    reads the file as a language file of the language xx: its\n"
             "                  lines Name=Text are that language's messages. A file whose\n"
             "                  name ends in .isl is one; its language is -prefix:xx, else\n"
             "                  the LanguageName of its [LangOptions]\n") +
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
             "      de.Name=Text.\n"
             "  ostrapin -template [-prefix:xx] [-messages] LANGUAGE.isl\n"
             "      writes the template LANGUAGE.pot of the file's [CustomMessages] (with\n"
             "      -messages also of its [Messages]), or with -prefix:xx the catalogue xx.po\n"
             "      that holds them as translations too.\n") +
           u'\n' +
           _("Checking translations before the build:\n"
             "  ostrapin -check [-source:xx] [-incodepage:NAME] [-noinclude] [-unused]\n"
             "           [-format:NAME] SCRIPT.iss...\n"
             "      Reads each script with its #include files and reports, one line\n"
             "      FILE:LINE:COL: warning: TEXT each, prefixes that no [Languages] entry\n"
             "      declares, messages that a language lacks while the source language\n"
             "      (-source:xx, default: en, else the first language) or another has them,\n"
             "      {cm:Name} and CustomMessage('Name') of names that no language defines,\n"
             "      %1...%9 that differ from the source language's line, names defined twice\n"
             "      for one language (the installer uses the last line), and characters that\n"
             "      a language's code page cannot hold when the script is not UTF-8. The\n"
             "      custom messages of the compiler's own language files count as defined\n"
             "      for the languages that use them; a MessagesFile beside the script is read.\n"
             "      -unused also notes the messages that nothing uses (\"note:\" lines, which\n"
             "      do not count). -format:json, sarif or github writes the findings in that\n"
             "      form (default: gcc). A language file (.isl) is checked for names defined\n"
             "      twice and characters its LanguageCodePage cannot hold.\n"
             "      Exit code: 0 when nothing was found, 5 when something was, 1 when a file\n"
             "      could not be read, 2 when the command line is incomplete.\n") +
           _("\n"
             "-extract and -template take one script and refuse several with exit code 2, as\n"
             "they refuse an option that they do not know. \"--\" ends the options, so that\n"
             "SCRIPT.iss may begin with \"-\".\n");
}
