/*
 * Runs the template mode. After the shared usage checks, it refuses -extract given alongside and
 * checks that the script exists. It then builds reading options for the script's own code page and
 * calls MakeScriptCatalogue with the source language and, with -prefix, the target language. A
 * language file's own language replaces both, so that its texts serve as msgids and, with -prefix,
 * also as translations. Notes and failures go to err, the status text to out.
 */
#include "BatchTemplate.h"

#include "CodePage.h"
#include "FileNames.h"
#include "Format.h"
#include "Gettext.h"
#include "LanguageFile.h"
#include "OstrapinOptions.h"
#include "ResourceStrings.h"
#include "ScriptTemplate.h"
#include "UserError.h"

#include <QTextStream>

namespace
{

TBatchExitCode Fail(QTextStream &err, const QString &message, TBatchExitCode code = beFailed)
{
    err << "ostrapin: " << message << Qt::endl;
    return code;
}

} // namespace

TBatchExitCode RunBatchTemplate(const TOstrapinOptions &options, QTextStream &out, QTextStream &err)
{
    if (const TBatchExitCode usage = CheckUsage(options, err); usage != beSuccess)
        return usage;
    // Tested after CheckUsage, so an unknown option or a second script is reported first.
    if (options.Extract)
        return Fail(err, _("Give either -extract or -template."), beUsage);
    const QString script = AbsoluteFileName(options.Script);
    if (!IsExistingPath(options.Script))
        return Fail(err, Format(_("File not found: %s"), script));
    // Without -source, the texts of "en" give the msgids.
    const QString source = options.HasSource ? options.Source : QStringLiteral("en");

    try {
        // The catalogue is UTF-8 whatever the script's code page; the code pages name the
        // script's only.
        const QString scriptCodePage =
            options.HasInCodePage ? options.InCodePage : options.CodePage;
        // -incodepage wins over -codepage for reading the script's files. The system code page is
        // always the first argument here.
        TScriptReadOptions reading =
            ScriptReadOptionsFor(TCodePage::System(), scriptCodePage, !options.NoInclude);
        // A language file's texts are its language's: they give the msgids, and with -prefix
        // also the translations.
        reading.LanguageFile = LanguageFileLanguage(
            script, options.HasLanguage,
            options.HasLanguage ? options.Language : options.Prefix, reading);
        // -messages makes a language file's [Messages] count too, besides its [CustomMessages].
        reading.LanguageFileMessages = options.Messages;
        const QString &language = reading.LanguageFile;
        // For Setup.iss with -source:en -prefix:de, the source is en and the target is de. For a
        // language file of language xx, the source is xx and, with -prefix, so is the target,
        // whatever -prefix says. Without -prefix the target is empty, and a template is written.
        const TTemplateResult result = MakeScriptCatalogue(
            script, language.isEmpty() ? source : language,
            options.HasPrefix ? (language.isEmpty() ? options.Prefix : language) : QString(),
            options.OutName, reading);
        for (const QString &note : result.Notes)
            Fail(err, note);
        // The hint names the source language, since that language's keys were missing.
        if (result.Count == 0) {
            Fail(err, result.StatusText);
            return Fail(err,
                        Format(_("No key in the [CustomMessages] section of \"%s\" begins with "
                                 "\"%s.\": give the language of the texts with -source:xx."),
                               script, source),
                        beNothingFound);
        }
        out << result.StatusText << Qt::endl;
        return beSuccess;
    } catch (const EUserError &error) {
        for (const QString &line : error.message().split(u'\n'))
            Fail(err, line);
        return beFailed;
    }
}
