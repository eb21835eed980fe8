/*
 * Checks the custom messages of an installer script, or of one language file, and gathers findings
 * that carry a file, line, column, rule and severity. A TScriptChecker built over texts that are
 * already read first collects the languages, from [Languages] entries or, when there are none,
 * from the message prefixes, together with the names and code page their messages files supply.
 * Each check then appends to the same FResult, and the findings are stably sorted by place.
 * CheckScript reads a script and passes it to CheckScriptTexts. CheckLanguageFile checks each
 * section of a language file on its own, running only the duplicate and code-page checks.
 */
#include "ScriptCheck.h"

#include "CatalogueLanguage.h"
#include "CodePage.h"
#include "Format.h"
#include "Gettext.h"
#include "LanguageFile.h"
#include "PathHelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace
{

/// A language of the script with what its messages files give it.
struct TLanguageInfo {
    QString Name;
    // Names in here count as defined for this language, so they suppress missing-message and
    // undefined-message findings.
    QSet<QString> Provided; ///< custom messages of its messages files, case-folded
    // When this is empty, CheckCodePages skips the language's texts.
    QString CodePage;       ///< the code page its texts are held in; empty for any
};

// Names and languages are compared case-folded throughout, and every hash key below is built from
// folded text.
QString Folded(const QString &text)
{
    return text.toCaseFolded();
}

/// "line 12", or "other.iss:12" when the place is in another file than from.
QString PlaceText(const TScriptPlace &place, const TScriptPlace &from)
{
    if (place.File == from.File)
        return Format(_("line %u"), place.Line);
    return ExtractFileName(place.File) + u':' + QString::number(place.Line);
}

/// The "%1"…"%9" of an installer text, in order and once each ("%%" is a percent sign).
QString PlaceholdersOf(const QString &text)
{
    // The index skips the character after every "%", so "%%1" yields no placeholder. The digits
    // are sorted, which makes two texts compare equal whatever the order of their placeholders:
    // "%2 of %1 %2" gives "12".
    QString digits;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'%')
            continue;
        const QChar next = text[i + 1];
        if (next >= u'1' && next <= u'9' && !digits.contains(next))
            digits += next;
        ++i;
    }
    std::sort(digits.begin(), digits.end());
    return digits;
}

QString PlaceholderList(const QString &digits)
{
    if (digits.isEmpty())
        return _("no placeholder");
    // "12" becomes "%1 %2".
    QStringList list;
    for (const QChar digit : digits)
        list << u'%' + QString(digit);
    return list.join(u' ');
}

/// The code page a compiler language file ("compiler:Languages\\German.isl") holds its texts
/// in; empty for the default file, which may hold any.
QString CompilerFileCodePage(const QString &file)
{
    // Backslashes become slashes so that QFileInfo finds the base name on any platform:
    // "Languages\German.isl" gives "German".
    const QString base = QFileInfo(QString(file).replace(u'\\', u'/')).completeBaseName();
    if (base.compare(u"Default", Qt::CaseInsensitive) == 0)
        return QString();
    const QString code = LanguageCodeOfName(base);
    if (code.isEmpty())
        return QString();
    // The code is split at "_" into a language and a region for the code-page lookup. A name that
    // has no known code gives an empty result, so its texts are not checked.
    return AnsiCodePageOfLanguage(code.section(u'_', 0, 0), code.section(u'_', 1, 1));
}

// Holds references to the texts and options, so it must not outlive them. Run and
// RunForLanguageFile move FResult out, so each instance runs once.
class TScriptChecker
{
public:
    TScriptChecker(const TScriptTexts &texts, const QString &folder, const TCheckOptions &options)
        : FTexts(texts), FFolder(folder), FOptions(options)
    {
    }

    TCheckResult Run();
    /// The checks of a language file, whose texts are all of language.
    TCheckResult RunForLanguageFile(const TLanguageInfo &language);

private:
    void CollectLanguages();
    void AddMessagesFile(TLanguageInfo &language, const QString &file);
    const TLanguageInfo *LanguageNamed(const QString &name) const;
    QString SourceLanguage() const;
    /// The definitions of declared languages and those for every language.
    QList<const TMessageDefinition *> Definitions() const;
    /// The key as the file writes it: "de.Name", or "Name" in a language file.
    QString Key(const TMessageDefinition &definition) const;
    void Add(const TScriptPlace &place, const char *rule, const QString &message,
             const QString &severity = QStringLiteral("warning"));

    void CheckPrefixes();
    void CheckMissing();
    void CheckUses();
    void CheckUnused();
    void CheckPlaceholders();
    void CheckDuplicates();
    void CheckCodePages();

    const TScriptTexts &FTexts;
    QString FFolder;
    const TCheckOptions &FOptions;
    QList<TLanguageInfo> FLanguages;
    /// The script has a [Languages] entry; without one, its prefixes are its languages.
    bool FDeclared = false;
    bool FLanguageFile = false;
    TCheckResult FResult;
};

TCheckResult TScriptChecker::Run()
{
    // CollectLanguages must come first, because every check reads FLanguages and FDeclared. The
    // sort is stable, so findings at the same place keep the order of the checks.
    FResult.Notes = FTexts.Notes;
    CollectLanguages();
    CheckPrefixes();
    CheckDuplicates();
    CheckMissing();
    CheckUses();
    CheckPlaceholders();
    CheckCodePages();
    if (FOptions.ReportUnused)
        CheckUnused();
    std::stable_sort(FResult.Findings.begin(), FResult.Findings.end(),
                     [](const TFinding &a, const TFinding &b) {
                         return std::tie(a.File, a.Line, a.Column) <
                                std::tie(b.File, b.Line, b.Column);
                     });
    return std::move(FResult);
}

TCheckResult TScriptChecker::RunForLanguageFile(const TLanguageInfo &language)
{
    // In a language file, keys carry no prefix (see Key), and the single given language is treated
    // as declared.
    FDeclared = true;
    FLanguageFile = true;
    FLanguages = {language};
    CheckDuplicates();
    CheckCodePages();
    return std::move(FResult);
}

void TScriptChecker::CollectLanguages()
{
    FDeclared = !FTexts.Languages.isEmpty();
    for (const TDeclaredLanguage &declared : FTexts.Languages) {
        // A language declared twice, in any letter case, keeps its first entry and that entry's
        // messages files.
        if (LanguageNamed(declared.Name))
            continue;
        TLanguageInfo language{declared.Name, {}, {}};
        for (const QString &file : declared.MessagesFiles)
            AddMessagesFile(language, file);
        FLanguages.append(language);
    }
    if (FDeclared)
        return;
    // A script without [Languages] has the compiler's default language file; its languages are
    // the ones its prefixes name.
    for (const TMessageDefinition &definition : FTexts.CustomMessages) {
        // A line for every language has no prefix and adds no language.
        if (definition.Language.isEmpty() || LanguageNamed(definition.Language))
            continue;
        TLanguageInfo language{definition.Language, {}, {}};
        AddMessagesFile(language, QStringLiteral("compiler:Default.isl"));
        FLanguages.append(language);
    }
}

void TScriptChecker::AddMessagesFile(TLanguageInfo &language, const QString &file)
{
    if (file.startsWith(u"compiler:", Qt::CaseInsensitive)) {
        // A "compiler:" file provides the compiler's built-in custom message names. mid(9) drops
        // the nine characters of "compiler:".
        for (const QString &name : CompilerCustomMessageNames())
            language.Provided.insert(Folded(name));
        language.CodePage = CompilerFileCodePage(file.mid(9));
        return;
    }
    // A relative path is taken from the script's folder. A file that is not found adds a note and
    // provides nothing, and the language's code page stays as it was.
    const QString path = QDir::cleanPath(AddPath(FFolder, QString(file).replace(u'\\', u'/')));
    if (!QFileInfo(path).isFile()) {
        FResult.Notes.append(Format(_("messages file of the language \"%s\" not found, its "
                                      "messages are not looked at: %s"),
                                    language.Name, path));
        return;
    }
    const TLanguageFile messages = ReadLanguageFile(path, FOptions.Reading);
    for (const TScriptMessage &message : messages.CustomMessages)
        language.Provided.insert(Folded(message.Key));
    // Each messages file sets the code page again, so the last file read decides it.
    language.CodePage = LanguageCodePageName(messages.CodePage);
}

const TLanguageInfo *TScriptChecker::LanguageNamed(const QString &name) const
{
    // The returned pointer points into FLanguages and stays valid only while that list is not
    // changed.
    for (const TLanguageInfo &language : FLanguages)
        if (language.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &language;
    return nullptr;
}

QString TScriptChecker::SourceLanguage() const
{
    // The option wins. Otherwise "en" is used when it is a language or when there are no languages
    // at all, and the first collected language in any other case.
    if (!FOptions.SourceLanguage.isEmpty())
        return FOptions.SourceLanguage;
    if (LanguageNamed(QStringLiteral("en")) || FLanguages.isEmpty())
        return QStringLiteral("en");
    return FLanguages.front().Name;
}

QList<const TMessageDefinition *> TScriptChecker::Definitions() const
{
    // Definitions whose prefix names no language are left out of every other check; CheckPrefixes
    // reports them on their own.
    QList<const TMessageDefinition *> definitions;
    for (const TMessageDefinition &definition : FTexts.CustomMessages)
        if (definition.Language.isEmpty() || LanguageNamed(definition.Language))
            definitions.append(&definition);
    return definitions;
}

QString TScriptChecker::Key(const TMessageDefinition &definition) const
{
    if (FLanguageFile || definition.Language.isEmpty())
        return definition.Name;
    return definition.Language + u'.' + definition.Name;
}

void TScriptChecker::Add(const TScriptPlace &place, const char *rule, const QString &message,
                         const QString &severity)
{
    TFinding finding;
    finding.File = place.File;
    finding.Line = place.Line;
    finding.Column = place.Column;
    finding.Rule = QString::fromLatin1(rule);
    finding.Severity = severity;
    finding.Message = message;
    // The message in the compiler-style form "warning: text", without the place.
    finding.GccText = severity + QStringLiteral(": ") + message;
    FResult.Findings.append(finding);
}

void TScriptChecker::CheckPrefixes()
{
    // Without [Languages], every prefix has become a language, so none can be unknown. Both the
    // custom messages and the messages are checked.
    if (!FDeclared)
        return;
    for (const auto *list : {&FTexts.CustomMessages, &FTexts.Messages})
        for (const TMessageDefinition &definition : *list)
            if (!definition.Language.isEmpty() && !LanguageNamed(definition.Language))
                Add(definition.Place, "unknown-language",
                    Format(_("\"%s\": no [Languages] entry declares the language \"%s\"; the "
                             "installer compiler stops here"),
                           Key(definition), definition.Language));
}

void TScriptChecker::CheckMissing()
{
    const QString source = SourceLanguage();
    // For each name: the line to show it at (the source language's, else the first) and the
    // languages that have it.
    QHash<QString, const TMessageDefinition *> shownAt;
    QHash<QString, QSet<QString>> languagesOf;
    QSet<QString> forEveryLanguage;
    QStringList order;
    for (const TMessageDefinition *definition : Definitions()) {
        const QString name = Folded(definition->Name);
        if (definition->Language.isEmpty()) {
            forEveryLanguage.insert(name);
            continue;
        }
        if (!shownAt.contains(name))
            order.append(name);
        if (!shownAt.contains(name) ||
            (definition->Language.compare(source, Qt::CaseInsensitive) == 0 &&
             shownAt.value(name)->Language.compare(source, Qt::CaseInsensitive) != 0))
            shownAt.insert(name, definition);
        languagesOf[name].insert(Folded(definition->Language));
    }
    for (const QString &name : std::as_const(order)) {
        // A name defined for every language is present in all of them.
        if (forEveryLanguage.contains(name))
            continue;
        const TMessageDefinition &at = *shownAt.value(name);
        for (const TLanguageInfo &language : FLanguages)
            if (!languagesOf.value(name).contains(Folded(language.Name)) &&
                !language.Provided.contains(name))
                Add(at.Place, "missing-message",
                    Format(_("the language \"%s\" lacks the message \"%s\" that %s defines "
                             "here"),
                           language.Name, at.Name, Key(at)));
    }
}

void TScriptChecker::CheckUses()
{
    QSet<QString> defined;
    for (const TMessageDefinition *definition : Definitions())
        defined.insert(Folded(definition->Name));
    // A use is defined when any known language, or any line for every language, defines the name,
    // or when any language's files provide it.
    for (const TLanguageInfo &language : std::as_const(FLanguages))
        defined.unite(language.Provided);
    for (const TMessageUse &use : FTexts.Uses)
        if (!defined.contains(Folded(use.Name)))
            Add(use.Place, "undefined-message",
                Format(_("the custom message \"%s\" is defined for no language"), use.Name));
}

void TScriptChecker::CheckUnused()
{
    QSet<QString> used;
    for (const TMessageUse &use : FTexts.Uses)
        used.insert(Folded(use.Name));
    // Each unused name is reported once, at its first definition. Its severity "note" keeps it out
    // of Warnings().
    QSet<QString> reported;
    for (const TMessageDefinition *definition : Definitions()) {
        const QString name = Folded(definition->Name);
        if (used.contains(name) || reported.contains(name))
            continue;
        reported.insert(name);
        Add(definition->Place, "unused-message",
            Format(_("the custom message \"%s\" is not used in the script"), definition->Name),
            QStringLiteral("note"));
    }
}

void TScriptChecker::CheckPlaceholders()
{
    const QString source = SourceLanguage();
    // The line the installer uses is the last of a name and language: the source's text, else
    // the text for every language, is what the others are compared with.
    QHash<QString, const TMessageDefinition *> reference;
    QHash<QString, const TMessageDefinition *> used;
    // A source-language line always replaces the reference, so the last one wins. A line for every
    // language becomes the reference only while no source line has been taken. The table "used"
    // keeps the last line of each language and name.
    for (const TMessageDefinition *definition : Definitions()) {
        const QString name = Folded(definition->Name);
        if (definition->Language.compare(source, Qt::CaseInsensitive) == 0 ||
            (definition->Language.isEmpty() &&
             (!reference.contains(name) || reference.value(name)->Language.isEmpty())))
            reference.insert(name, definition);
        if (!definition->Language.isEmpty())
            used.insert(Folded(definition->Language) + u'.' + name, definition);
    }
    for (const TMessageDefinition *definition : Definitions()) {
        const QString name = Folded(definition->Name);
        const TMessageDefinition *wanted = reference.value(name);
        if (!wanted || definition->Language.isEmpty() ||
            definition->Language.compare(wanted->Language, Qt::CaseInsensitive) == 0 ||
            used.value(Folded(definition->Language) + u'.' + name) != definition)
            continue;
        const QString has = PlaceholdersOf(definition->Value);
        const QString should = PlaceholdersOf(wanted->Value);
        if (has != should)
            Add({definition->Place.File, definition->Place.Line, definition->ValueColumn},
                "placeholder",
                Format(_("%s has %s, but %s (%s) has %s"), Key(*definition),
                       PlaceholderList(has), Key(*wanted),
                       PlaceText(wanted->Place, definition->Place), PlaceholderList(should)));
    }
}

void TScriptChecker::CheckDuplicates()
{
    // A later line of a name and language replaces the earlier one; a line for every language
    // replaces the lines of that name of every language above it.
    QHash<QString, const TMessageDefinition *> earlier;
    QHash<QString, QList<const TMessageDefinition *>> byName;
    for (const TMessageDefinition *definition : Definitions()) {
        const QString name = Folded(definition->Name);
        // A line for every language gets the key "." plus the name, so a repeat of it is found
        // like any other repeat.
        const QString key = Folded(definition->Language) + u'.' + name;
        if (const TMessageDefinition *before = earlier.value(key))
            Add(definition->Place, "duplicate-message",
                Format(_("%s is defined again (before at %s); the installer uses this line"),
                       Key(*definition), PlaceText(before->Place, definition->Place)));
        else if (definition->Language.isEmpty() && !byName.value(name).isEmpty()) {
            QStringList replaced;
            for (const TMessageDefinition *other : byName.value(name))
                replaced << Key(*other) + QStringLiteral(" (") +
                                PlaceText(other->Place, definition->Place) + u')';
            Add(definition->Place, "duplicate-message",
                Format(_("%s for every language replaces %s above it; the installer uses this "
                         "line for every language"),
                       definition->Name, replaced.join(QStringLiteral(", "))));
        }
        earlier.insert(key, definition);
        if (definition->Language.isEmpty())
            byName.remove(name);
        else
            byName[name].append(definition);
    }
}

/// The characters of text that codePage cannot hold, each once.
QString LostCharacters(const QString &text, const TCodePage &codePage, qsizetype &count)
{
    QString lost;
    count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is tested and counted as one character, so a character outside the BMP
        // counts once. count counts every occurrence, while the returned text lists each character
        // once: "a€€" in a code page without "€" gives a count of 2 and the text "€".
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QStringView character = QStringView(text).sliced(i, length);
        qsizetype missing = 0;
        codePage.Encode(character, &missing);
        if (missing > 0) {
            ++count;
            if (!lost.contains(character))
                lost += character;
        }
        i += length - 1;
    }
    return lost;
}

void TScriptChecker::CheckCodePages()
{
    for (const TMessageDefinition *definition : Definitions()) {
        // Only texts read in a plain code page are tested, and lines for every language are
        // skipped because no single code page applies to them. The language is found for the rest,
        // since Definitions keeps only known languages.
        if (!definition->InPlainCodePage || definition->Language.isEmpty())
            continue;
        const TLanguageInfo *language = LanguageNamed(definition->Language);
        // An empty or unknown code-page name turns the check off for that language.
        if (language->CodePage.isEmpty() || !TCodePage(language->CodePage).IsValid())
            continue;
        qsizetype count = 0;
        const QString lost = LostCharacters(definition->Value, TCodePage(language->CodePage), count);
        if (count > 0)
            Add({definition->Place.File, definition->Place.Line, definition->ValueColumn},
                "code-page",
                Format(_("%s holds %u characters that the code page %s of the language \"%s\" "
                         "cannot hold: %s"),
                       Key(*definition), count, language->CodePage, language->Name, lost));
    }
}

} // namespace

int TCheckResult::Warnings() const
{
    // Every finding except a note counts as a warning.
    return int(std::count_if(Findings.begin(), Findings.end(), [](const TFinding &finding) {
        return finding.Severity != u"note";
    }));
}

TCheckResult CheckScriptTexts(const TScriptTexts &texts, const QString &scriptFolder,
                              const TCheckOptions &options)
{
    return TScriptChecker(texts, scriptFolder, options).Run();
}

TCheckResult CheckScript(const QString &scriptPath, const TCheckOptions &options)
{
    // Made absolute, so that the folder used for messages files and references is absolute too.
    const QString absolute = QFileInfo(scriptPath).absoluteFilePath();
    return CheckScriptTexts(ReadScriptTexts(absolute, options.Reading), ExtractFilePath(absolute),
                            options);
}

TCheckResult CheckLanguageFile(const QString &path, const QString &language,
                               const TCheckOptions &options)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const TLanguageFile file = ReadLanguageFile(absolute, options.Reading);
    // The language file is read as script text, without following includes.
    TScriptReadOptions reading = options.Reading;
    reading.FollowIncludes = false;
    const TScriptTexts read = ReadScriptTextsOf(file.Text, absolute, reading);
    const TLanguageInfo info{language, {}, LanguageCodePageName(file.CodePage)};
    TCheckResult result;
    // The two sections are checked apart: a message and a custom message may share a name.
    for (const QList<TMessageDefinition> *section : {&read.CustomMessages, &read.Messages}) {
        TScriptTexts texts;
        texts.CustomMessages = *section;
        // Each line gets the given language and the file's plain-code-page flag, so Key, the
        // duplicate check and the code-page check treat the lines as that language's.
        for (TMessageDefinition &definition : texts.CustomMessages) {
            definition.Language = language;
            definition.InPlainCodePage = file.InPlainCodePage;
        }
        result.Findings += TScriptChecker(texts, ExtractFilePath(absolute), options)
                               .RunForLanguageFile(info)
                               .Findings;
    }
    // Both passes report places in the same file, so sorting by line alone is enough. The sort is
    // stable, so custom messages stay before messages on a shared line.
    std::stable_sort(result.Findings.begin(), result.Findings.end(),
                     [](const TFinding &a, const TFinding &b) { return a.Line < b.Line; });
    return result;
}
