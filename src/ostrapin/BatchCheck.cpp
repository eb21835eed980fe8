/*
 * Runs the command-line check. RunBatchCheck first validates the command line. It then checks each
 * file in turn, through CheckOneFile, and feeds every finding into one TFindingReport, which gets
 * its rule descriptions first and is finished after the last file. Notes and errors go to err,
 * each with the program name in front. A file that fails does not stop the files after it.
 * beFailed, once reached, is kept; beFindings replaces only beSuccess.
 */
#include "BatchCheck.h"

#include "CodePage.h"
#include "FileNames.h"
#include "FindingReport.h"
#include "Format.h"
#include "Gettext.h"
#include "LanguageFile.h"
#include "OstrapinOptions.h"
#include "ProgramStart.h"
#include "ResourceStrings.h"
#include "ScriptCheck.h"
#include "UserError.h"

#include <QFileInfo>
#include <QTextStream>

namespace
{

// Writes the line and returns code, so a caller can report and return in one statement. Where only
// the message matters, the return value is dropped.
TBatchExitCode Fail(QTextStream &err, const QString &message, TBatchExitCode code = beFailed)
{
    err << "ostrapin: " << message << Qt::endl;
    return code;
}

// Each rule id gets its translated description before any finding is added to the report.
void DescribeRules(TFindingReport &report)
{
    report.DescribeRule(QStringLiteral("unknown-language"),
                        _("A prefix that no [Languages] entry declares"));
    report.DescribeRule(QStringLiteral("missing-message"),
                        _("A message that one language lacks while another has it"));
    report.DescribeRule(QStringLiteral("undefined-message"),
                        _("A custom message used but defined for no language"));
    report.DescribeRule(QStringLiteral("placeholder"),
                        _("Placeholders %1 to %9 that differ from the source language's"));
    report.DescribeRule(QStringLiteral("duplicate-message"),
                        _("A name defined twice for one language"));
    report.DescribeRule(QStringLiteral("code-page"),
                        _("Characters that the code page of the language cannot hold"));
    report.DescribeRule(QStringLiteral("unused-message"), _("A custom message that is not used"));
}

TCheckResult CheckOneFile(const QString &path, const TOstrapinOptions &options,
                          const TCheckOptions &checking)
{
    // Without -language, only a file that IsLanguageFileName accepts is read as a language file;
    // any other file is checked as a script. With -language, every file is read as a language
    // file.
    if (!options.HasLanguage && !IsLanguageFileName(path))
        return CheckScript(path, checking);
    // -language wins over -prefix. With neither, given is empty and LanguageOfFile decides from
    // the file's own contents.
    const QString given = options.HasLanguage ? options.Language
                                              : (options.HasPrefix ? options.Prefix : QString());
    const QString language =
        LanguageOfFile(ReadLanguageFile(path, checking.Reading), given, path);
    return CheckLanguageFile(path, language, checking);
}

} // namespace

TBatchExitCode RunBatchCheck(const TOstrapinOptions &options, QTextStream &out, QTextStream &err)
{
    if (!options.UnknownOption.isEmpty())
        return Fail(err, UnknownOptionMessage(options.UnknownOption, QStringLiteral("ostrapin")),
                    beUsage);
    if (options.Files.isEmpty())
        return Fail(err, _("No script given. \"ostrapin --help\" shows how to call the program."),
                    beUsage);
    TReportFormat format = TReportFormat::rfGcc;
    if (options.HasFormat && !ParseReportFormat(options.Format, format))
        return Fail(err, UnknownReportFormatMessage(options.Format), beUsage);

    TCheckOptions checking;
    checking.SourceLanguage = options.HasSource ? options.Source : QString();
    checking.ReportUnused = options.Unused;
    TFindingReport report(format, QStringLiteral("ostrapin"), out);
    DescribeRules(report);
    TBatchExitCode code = beSuccess;
    for (const QString &script : options.Files) {
        // Messages show the absolute path, while the existence test below uses the name as given.
        const QString path = AbsoluteFileName(script);
        try {
            if (!IsExistingPath(script))
                throw EUserError(Format(_("File not found: %s"), path));
            checking.Reading = ScriptReadOptionsFor(
                TCodePage::System(), options.HasInCodePage ? options.InCodePage : options.CodePage,
                !options.NoInclude);
            const TCheckResult result = CheckOneFile(path, options, checking);
            for (const QString &note : result.Notes)
                Fail(err, note);
            for (const TFinding &finding : result.Findings)
                report.Add(finding);
            // Only warnings raise the exit code, and only from beSuccess. A beFailed from an
            // earlier file stays.
            if (result.Warnings() > 0 && code == beSuccess)
                code = beFindings;
        } catch (const EUserError &error) {
            // A message of several lines is split, so that every line gets the "ostrapin: "
            // prefix.
            for (const QString &line : error.message().split(u'\n'))
                Fail(err, line);
            code = beFailed;
        }
    }
    // Called once after every file, also when some failed, so the report is finished whatever the
    // exit code.
    report.Finish();
    return code;
}
