/*
 * Implements pelmora's two command-line modes: -convert writes one catalogue's custom-message
 * lines, and -check reports on several catalogues without writing. Both modes first reject usage
 * errors with beUsage and read the shared options into a TLineStyle through ReadLineStyle. The
 * work then runs inside Guarded, which turns a raised EUserError or std::exception into reports on
 * err and the result beFailed. For each catalogue, LoadForBatch loads it into the caller's list,
 * the language prefix is set, and the conversion or check result is passed through a
 * TFindingReport. ExitCodeOf maps that result to an exit code, and -check combines the per-file
 * codes with WorseExitCode.
 */
#include "BatchConversion.h"

#include "CodePage.h"
#include "Conversion.h"
#include "FileNames.h"
#include "FindingReport.h"
#include "Format.h"
#include "Gettext.h"
#include "PelmoraOptions.h"
#include "PoEntryList.h"
#include "PoFileLoad.h"
#include "ProgramStart.h"
#include "UserError.h"

#include <QTextStream>

namespace
{

// Every message gets the "pelmora: " prefix and its own line.
void Report(QTextStream &err, const QString &message)
{
    err << "pelmora: " << message << Qt::endl;
}

// Reports and returns the code in one step, so each usage check is a single return. The code is
// beFailed unless one is given.
TBatchExitCode Fail(QTextStream &err, const QString &message, TBatchExitCode code = beFailed)
{
    Report(err, message);
    return code;
}

/// The code page of the -codepage option; an unknown name is reported with names to use.
TCodePage BatchCodePage(const QString &name)
{
    // The hint is added after a line break; Guarded splits the message at line breaks, so each
    // line is reported with its own prefix.
    try {
        return OutputCodePage(name);
    } catch (const EUserError &error) {
        throw EUserError(error.message() + u'\n' +
                         _("Give a code page such as windows-1252, windows-1251, iso-8859-2 or "
                           "utf-8 with -codepage:NAME."));
    }
}

/// The options both modes share, read into style; the message of a usage error otherwise.
QString ReadLineStyle(const TPelmoraOptions &options, TLineStyle &style)
{
    // The checks run in this order and the first problem found is returned, so giving both
    // -convert and -check is reported before a bad -untranslated value.
    if (options.Convert && options.Check)
        return _("Give either -convert or -check.");
    // The value is parsed only when -untranslated was given; otherwise style keeps its default.
    if (options.HasUntranslated && !ReadUntranslated(options.Untranslated, style.Untranslated))
        return Format(_("Unknown value \"%s\" of -untranslated: give omit, empty or source."),
                      options.Untranslated);
    if (options.NoPrefix && options.HasPrefix)
        return _("-noprefix writes the lines without a language prefix: leave out -prefix.");
    // Only NoPrefix is set here. The Prefix may depend on each file's folder, so the callers set
    // it after loading each file.
    style.NoPrefix = options.NoPrefix;
    return QString();
}

/// The prefix of poFile's lines: the one given, else the folder's language code.
QString LanguagePrefix(const TPelmoraOptions &options, const QString &poFile)
{
    // A given -prefix is trimmed, so "-prefix: de " gives "de". -prefix wins over the folder even
    // when its value is empty.
    return options.HasPrefix ? options.Prefix.trimmed() : FolderLanguage(poFile);
}

TBatchExitCode ExitCodeOf(const TConversionResult &result)
{
    // Lost characters outrank other problems, so a result with both gives beCharactersLost, in
    // line with WorseExitCode's ranking. Notes alone count as success, because HasProblems ignores
    // them.
    if (!result.Losses.isEmpty())
        return beCharactersLost;
    return result.HasProblems() ? beProblems : beSuccess;
}

/// Loads poFile into list; false after reporting why it could not be loaded.
bool LoadForBatch(const QString &poFile, TPoEntryList &list, QTextStream &err)
{
    TPoFileLoad load;
    try {
        // The exception path reports the file name with the error and returns false. The other
        // paths report the load's own message and return Loaded().
        load = LoadPoCatalogue(poFile, list);
    } catch (const EPoError &error) {
        // A catalogue the list cannot take whole, such as one with a msgid twice.
        Report(err, poFile + QStringLiteral(": ") + error.message());
        return false;
    }
    if (load.Outcome == TPoFileLoad::loSyntaxError)
        Report(err, poFile + QStringLiteral(": ") + load.Message(poFile));
    else if (!load.Loaded())
        Report(err, load.Message(poFile));
    return load.Loaded();
}

/// Runs job, reporting the errors it raises; beFailed then.
template <typename TJob> TBatchExitCode Guarded(QTextStream &err, TJob job)
{
    try {
        return job();
    } catch (const EUserError &error) {
        // A message of several lines becomes several prefixed report lines. Exceptions of other
        // types are not caught here.
        for (const QString &line : error.message().split(u'\n'))
            Report(err, line);
    } catch (const std::exception &error) {
        Report(err, QString::fromUtf8(error.what()));
    }
    return beFailed;
}

} // namespace

TBatchExitCode WorseExitCode(TBatchExitCode a, TBatchExitCode b)
{
    // The rank is not the numeric value: beUsage (2) ranks above beFailed (1), which ranks above
    // beCharactersLost (4), then beProblems (5), then beSuccess. For example,
    // WorseExitCode(beProblems, beFailed) returns beFailed although 5 > 1.
    const auto rank = [](TBatchExitCode code) {
        switch (code) {
        case beSuccess:
            return 0;
        case beProblems:
            return 1;
        case beCharactersLost:
            return 2;
        case beFailed:
            return 3;
        case beUsage:
            return 4;
        }
        // A value missing from the switch ranks like success.
        return 0;
    };
    // When both codes rank equally, a is returned.
    return rank(a) >= rank(b) ? a : b;
}

TBatchExitCode RunBatchConversion(const TPelmoraOptions &options, TPoEntryList &list,
                                  QTextStream &out, QTextStream &err)
{
    if (!options.UnknownOption.isEmpty())
        return Fail(err, UnknownOptionMessage(options.UnknownOption, QStringLiteral("pelmora")),
                    beUsage);
    // Several files are refused before the check for a missing one, so "-convert a.po b.po" fails
    // with the one-file message.
    if (options.Files.size() > 1)
        return Fail(err, OneFileMessage(options.Files, QStringLiteral("pelmora -convert")),
                    beUsage);
    if (options.PoFile.isEmpty())
        return Fail(err, _("No po file given. \"pelmora --help\" shows how to call the program."),
                    beUsage);
    TLineStyle style;
    if (const QString usage = ReadLineStyle(options, style); !usage.isEmpty())
        return Fail(err, usage, beUsage);
    // The path is made absolute so that the folder's language code and the default output name are
    // taken from the actual folder.
    const QString poFile = AbsoluteFileName(options.PoFile);
    const QString outName = options.OutName.isEmpty() ? DefaultOutName(poFile) : options.OutName;

    return Guarded(err, [&] {
        if (!LoadForBatch(poFile, list, err))
            return beFailed;
        style.Prefix = LanguagePrefix(options, poFile);
        // An empty prefix is an error only when neither -prefix nor -noprefix was given, so an
        // explicit "-prefix:" with no value writes lines without a prefix.
        if (style.Prefix.isEmpty() && !options.HasPrefix && !style.NoPrefix)
            return Fail(err,
                        _("No language prefix given: the folder of the po file is not named "
                          "after a language, so give one with -prefix:xx."),
                        beUsage);
        // The code page is resolved after loading, so a catalogue that cannot be loaded is
        // reported before an unknown code-page name.
        const TCodePage codePage = BatchCodePage(options.CodePage);
        const TConversionResult result =
            ConvertToCustomMessages(style, list, poFile, outName, codePage);
        out << ConversionStatusText(result) << Qt::endl;
        // The hint is given only when no entry matched at all: none written, none untranslated and
        // none fuzzy.
        if (result.Count == 0 && result.UntranslatedCount.Untranslated == 0 &&
            result.UntranslatedCount.Fuzzy == 0)
            Report(err, _("No entry names a custom message: each needs a comment "
                          "\"#. CustomMessages:Name\" and a reference \"#: Setup.iss:LINE\"."));
        // -convert always reports its findings to err in gcc format; -check uses out and -format
        // instead.
        TFindingReport report(TReportFormat::rfGcc, QStringLiteral("pelmora"), err);
        result.ForEachFinding([&report](const TFinding &finding) { report.Add(finding); });
        report.Finish();
        return ExitCodeOf(result);
    });
}

TBatchExitCode RunBatchCheck(const TPelmoraOptions &options, TPoEntryList &list, QTextStream &out,
                             QTextStream &err)
{
    if (!options.UnknownOption.isEmpty())
        return Fail(err, UnknownOptionMessage(options.UnknownOption, QStringLiteral("pelmora")),
                    beUsage);
    if (options.Files.isEmpty())
        return Fail(err, _("No po file given. \"pelmora --help\" shows how to call the program."),
                    beUsage);
    TLineStyle style;
    if (const QString usage = ReadLineStyle(options, style); !usage.isEmpty())
        return Fail(err, usage, beUsage);
    TReportFormat format = TReportFormat::rfGcc;
    if (!options.Format.isEmpty() && !ParseReportFormat(options.Format, format))
        return Fail(err, UnknownReportFormatMessage(options.Format), beUsage);

    // The code page is resolved once, before any file, inside Guarded. An unknown name ends the
    // run with beFailed before any catalogue is loaded; on success the initial value is replaced.
    TCodePage codePage = TCodePage::Utf8();
    if (const TBatchExitCode code = Guarded(err,
                                            [&] {
                                                codePage = BatchCodePage(options.CodePage);
                                                return beSuccess;
                                            });
        code != beSuccess)
        return code;
    // One report serves every file and is finished once, after the loop, so formats such as json
    // or sarif can cover all files together.
    TFindingReport report(format, QStringLiteral("pelmora"), out);
    TBatchExitCode exitCode = beSuccess;
    // Each file has its own Guarded call, so one failing file does not stop the rest. The same
    // list is filled again for each catalogue.
    for (const QString &given : options.Files) {
        const QString poFile = AbsoluteFileName(given);
        exitCode = WorseExitCode(
            exitCode, Guarded(err, [&] {
                if (!LoadForBatch(poFile, list, err))
                    return beFailed;
                // The prefix is worked out again for each file, because the files may lie in
                // different language folders.
                style.Prefix = LanguagePrefix(options, poFile);
                // Reported under the name given, so that a pipeline's annotations find the file.
                const TConversionResult result = CheckCustomMessages(style, list, given, codePage);
                for (const TFinding &finding : result.AllFindings())
                    report.Add(finding);
                // For example, a file with 3 lines to write and 2 untranslated entries gets
                // "po/de/Setup.po: 3 strings to write", followed by the untranslated text.
                report.Summary(Format(NGettext("%s: %u string to write", "%s: %u strings to write",
                                               static_cast<unsigned long>(result.Count)),
                                      given, result.Count) +
                               UntranslatedCountText(result));
                return ExitCodeOf(result);
            }));
    }
    report.Finish();
    return exitCode;
}
QString UsageText()
{
    // The exit codes listed here must match TBatchExitCode, and the rules listed must match
    // ExitCodeOf and WorseExitCode.
    return _("Usage:\n"
             "  pelmora [-prefix:xx] [-out:NAME] [-codepage:NAME] [FILE.po]\n"
             "      Opens the window with these values.\n"
             "  pelmora -convert [-prefix:xx|-noprefix] [-out:NAME] [-codepage:NAME]\n"
             "          [-untranslated:omit|empty|source] FILE.po\n"
             "      Converts FILE.po into Inno Setup custom-message lines without a window.\n"
             "  pelmora -check [-prefix:xx|-noprefix] [-codepage:NAME]\n"
             "          [-untranslated:omit|empty|source] [-format:gcc|json|sarif|github]\n"
             "          FILE.po...\n"
             "      Reports for each FILE.po what the conversion would report, and writes\n"
             "      nothing.\n"
             "\n"
             "Options (names may be shortened, letter case does not matter; -c is -convert):\n"
             "  -prefix:xx      language prefix of the lines; without it, a folder of FILE.po\n"
             "                  named with a two-letter language code (de/Setup.po) gives\n"
             "                  the prefix (po/Setup.po gives none)\n"
             "  -noprefix       lines without a prefix (Name=Text), as a language file\n"
             "                  (.isl) holds its messages\n"
             "  -out:NAME       output file, in the folder of FILE.po (default: the name of\n"
             "                  FILE.po with the extension .txt)\n"
             "  -codepage:NAME  code page of the output file, such as windows-1251 (default:\n"
             "                  the system's ANSI code page); utf-8 writes UTF-8 with a\n"
             "                  byte-order mark\n"
             "  -untranslated:  what an entry without translation, or a fuzzy one, gives:\n"
             "                  omit: no line, so that the installer shows the script's\n"
             "                  default message (the default); empty: a line ending with\n"
             "                  \"=\"; source: the source text (msgid)\n"
             "  -format:NAME    the report of -check: gcc (the default), json, sarif or\n"
             "                  github\n") +
           CommonOptionsUsage() +
           _("\n"
             "The previous output file is kept beside it, its extension beginning with \"~\"\n"
             "(FILE.~txt for FILE.txt). Every line written is checked, and each problem is\n"
             "reported as FILE.po:LINE:COL: NAME: text, LINE being the line of the msgid:\n"
             "  - a %1 to %9 or an Inno Setup constant such as {app}, {cm:Name} or\n"
             "    {#AppName} that the translation lacks (\"... of the source text is\n"
             "    missing\", COL 1) or that only the translation has (\"... is not in the\n"
             "    source text\", COL its place in the translation);\n"
             "  - a name that an earlier line gives too, or that is not an identifier;\n"
             "  - plural forms after the first, and text after a NUL character, left out;\n"
             "  - a line break on one side only (a note, which leaves the exit code alone);\n"
             "  - characters the code page cannot hold, written as \"?\"\n"
             "    (FILE.po:LINE: NAME: N characters not in CODEPAGE).\n"
             "Exit code: 0 when the file was written (or checked) without problems, 1 when\n"
             "the conversion failed, 2 when the command line is incomplete, 4 when\n"
             "characters were lost (also when there were other problems), 5 when problems\n"
             "were reported. With several files, the worst of them.\n"
             "\n"
             "Examples:\n"
             "  pelmora -convert -codepage:utf-8 po/de/Setup.po\n"
             "      writes po/de/Setup.txt with lines such as de.LaunchProgram=Text, one for\n"
             "      each entry with the comments \"#. CustomMessages:LaunchProgram\" and\n"
             "      \"#: Setup.iss:18\", in the order of these line numbers.\n"
             "  pelmora -check -codepage:windows-1252 po/*/Setup.po\n"
             "      checks the catalogues of every language.\n") +
           _("\n"
             "-convert takes one po file and refuses several with exit code 2, as it refuses\n"
             "an option that it does not know. \"--\" ends the options, so that FILE.po may\n"
             "begin with \"-\".\n");
}
