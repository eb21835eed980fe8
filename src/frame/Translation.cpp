/*
 * Picks the interface language and puts it in force for gettext, Qt's translations and QLocale.
 * InitTranslation places the language file, registers extra domains and passes SelectLanguage's
 * choice to UseLanguage. That choice is the "lang" option, else the code stored in the language
 * file (which "ini" and "portable" can move), else the system language mapped through Windows
 * language identifiers. The language file path lives in one function-static string.
 */
#include "Translation.h"

#include "Gettext.h"
#include "IniFile.h"
#include "PathHelpers.h"
#include "Placeholders.h"
#include "ProgramFolders.h"
#include "ProgramStart.h"
#include "UserError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <clocale>
#include <cstring>
#include <memory>
#include <libintl.h>

namespace {

QString &StoredLanguageFile()
{
    static QString file;
    return file;
}

/// The first two characters of a language code read from the user.
QString CutCode(const QString &code)
{
    // Keeps the language part only: "de_AT" gives "de".
    return code.left(2);
}

/// The Windows primary language identifier of a POSIX language code, 0 when unknown.
int PrimaryLanguageIdOf(const QString &language)
{
    static const struct {
        const char *code;
        int id;
    } table[] = {
        {"ar", 1},  {"bg", 2},  {"ca", 3},  {"zh", 4},  {"cs", 5},  {"da", 6},  {"de", 7},
        {"el", 8},  {"en", 9},  {"es", 10}, {"fi", 11}, {"fr", 12}, {"he", 13}, {"hu", 14},
        {"is", 15}, {"it", 16}, {"ja", 17}, {"ko", 18}, {"nl", 19}, {"no", 20}, {"nb", 20},
        {"nn", 20}, {"pl", 21}, {"pt", 22}, {"rm", 23}, {"ro", 24}, {"ru", 25}, {"hr", 26},
        {"sr", 26}, {"bs", 26}, {"sk", 27}, {"sq", 28}, {"sv", 29}, {"th", 30}, {"tr", 31},
        {"ur", 32}, {"id", 33}, {"uk", 34}, {"be", 35}, {"sl", 36}, {"et", 37}, {"lv", 38},
        {"lt", 39}, {"tg", 40}, {"fa", 41}, {"vi", 42}, {"hy", 43}, {"az", 44}, {"eu", 45},
    };
    for (const auto &row : table) {
        if (language == QLatin1StringView(row.code))
            return row.id;
    }
    return 0;
}

/// The user's interface language as gettext would take it, e.g. "de" for "de_DE.UTF-8".
QString UserInterfaceLanguage()
{
    // Only the first entry of $LANGUAGE counts. When it is empty, LC_ALL, LC_MESSAGES and LANG are
    // tried in that order.
    QString locale = qEnvironmentVariable("LANGUAGE").section(u':', 0, 0);
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (!locale.isEmpty())
            break;
        locale = qEnvironmentVariable(variable);
    }
    // Strips encoding, modifier and territory: "de_DE.UTF-8" gives "de", and "sr@latin" gives
    // "sr".
    return locale.section(u'.', 0, 0).section(u'@', 0, 0).section(u'_', 0, 0).toLower();
}

QString ReadLanguageFile(const QString &fileName)
{
    try {
        const TMemIniFile languageFile(fileName, TCodePage::Utf8());
        return CutCode(languageFile.ReadString(QStringLiteral("Language"),
                                               QStringLiteral("LangID"), QString()));
    } catch (const EUserError &) {
        return QString(); // an unreadable language file is as good as none
    }
}

/// Where the options "ini" and "portable" move the language file.
QString MovedLanguageFile(const QString &iniPath, bool portable)
{
    const QString current = LanguageFile();
    if (iniPath.endsWith(PathDelimiter))
        return iniPath + ExtractFileName(current);
    const QString name = portable ? ReplaceExtension(ExtractFileName(iniPath), QStringLiteral("cfg"))
                                  : ExtractFileName(current);
    // A bare file name stays in the program folder when portable, else in the current language
    // file's folder. A relative path is resolved against the program folder when portable, else
    // against the working folder.
    QString folder;
    if (IsRootedPath(iniPath))
        folder = ExtractFilePath(iniPath);
    else if (!iniPath.contains(PathDelimiter))
        folder = portable ? ProgramFolder() : ExtractFilePath(current);
    else if (portable)
        folder = ExtractFilePath(ProgramFolder() + iniPath);
    else
        folder = ExtractFilePath(WithTrailingDelimiter(QDir::currentPath()) + iniPath);
    return WithTrailingDelimiter(folder) + name;
}

void LoadToolkitTranslation(const QString &code)
{
    static QTranslator *translator = nullptr;
    if (!QCoreApplication::instance())
        return;
    // Removes and deletes the previous translator first, so switching languages never leaves two
    // installed; an empty code only removes it.
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
        translator = nullptr;
    }
    if (code.isEmpty())
        return;
    auto candidate = std::make_unique<QTranslator>();
    const QString name = QString::fromLatin1(ToolkitDomain) + u'_' + code;
    // The program's own translation folder is tried before Qt's. When neither loads, the
    // unique_ptr deletes the candidate and nothing is installed.
    if (candidate->load(name, TranslationFolder())
        || candidate->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        translator = candidate.release();
        QCoreApplication::installTranslator(translator);
    }
}

} // namespace

void InitTranslation(const QString &settingsFolder, const QString &languageFileName,
                     const QStringList &extraDomains)
{
    const QString name =
        languageFileName.isEmpty() ? ProgramName() + QStringLiteral(".cfg") : languageFileName;
    // A rooted settingsFolder is used as it is and clears the suite folder. A relative one is
    // placed under the app data folder and becomes the suite folder.
    QString base = settingsFolder;
    SetSuiteFolder(QString());
    if (!IsRootedPath(settingsFolder)) {
        base = WithTrailingDelimiter(GetAppDataFolder()) + settingsFolder;
        SetSuiteFolder(settingsFolder);
    }
    SetLanguageFile(WithTrailingDelimiter(base) + name);
    for (const QString &domain : extraDomains)
        AddDomainForResourceStrings(domain);
    UseLanguage(SelectLanguage());
}

QString SelectLanguage()
{
    const QString code = ReadLanguageOption();
    return code.isEmpty() ? SystemLanguageCode() : code;
}

QString ReadLanguageOption()
{
    return ReadLanguageOption(QCoreApplication::arguments().mid(1));
}

QString ReadLanguageOption(const QStringList &parameters)
{
    QString code;
    QString iniPath;
    bool portable = false;
    // Later options override earlier ones. "portable" without an earlier "ini" takes the program
    // folder, and a later "ini" replaces it.
    for (const QString &word : SplitCommandLine(parameters).Options) {
        QString value = word;
        if (ReadOptionValue(value, QStringLiteral("lang"))) {
            code = CutCode(value);
        } else if (ReadOptionValue(value, QStringLiteral("ini"))) {
            iniPath = ExpandPlaceholders(value);
        } else if (OptionNameMatches(word, QStringLiteral("portable"))) {
            portable = true;
            if (iniPath.isEmpty())
                iniPath = ProgramFolder();
        }
    }
    // The file is moved before it is read below, so the stored code comes from the moved file.
    if (!iniPath.isEmpty())
        SetLanguageFile(MovedLanguageFile(iniPath, portable));
    if (code.isEmpty())
        code = ReadLanguageFile(LanguageFile());
    return code;
}

QString SystemLanguageCode()
{
    // Only languages present in both tables get a code. "de" becomes 7 and then "de" again, while
    // "ar" becomes 1, which has no code, so the result is empty.
    return LanguageCodeOf(PrimaryLanguageIdOf(UserInterfaceLanguage()));
}

QString LanguageCodeOf(int languageId)
{
    static const char *const codes[40] = {
        nullptr, nullptr, "bg", nullptr, nullptr, "cs", "da", "de", "el", "en",
        "es", "fi", "fr", nullptr, "hu", nullptr, "it", nullptr, nullptr, "nl",
        "no", "pl", "pt", nullptr, "ro", "ru", "hr", "sk", "sq", "sv",
        nullptr, "tr", nullptr, nullptr, "uk", nullptr, "sl", "et", "lv", "lt",
    };
    // Only the low ten bits, the primary language, pick the code: 0x407 gives 7 and so "de". A
    // primary of 40 or more, or one without an entry, gives the empty text.
    const int primary = languageId & 0x3FF;
    if (primary >= 40 || !codes[primary])
        return QString();
    return QString::fromLatin1(codes[primary]);
}

bool OptionNameMatches(const QString &word, const QString &optionName)
{
    // The word may be any case-insensitive prefix of the option name, up to the whole name. "LA"
    // matches "lang", but "language" does not.
    return word.size() <= optionName.size() && word.toLower() == optionName.left(word.size());
}

bool ReadOptionValue(QString &word, const QString &optionName)
{
    // Only a word with a colon, whose part before the colon matches, counts; the word then keeps
    // just the value, so "l:de" becomes "de".
    const qsizetype colon = word.indexOf(u':');
    if (colon < 0 || !OptionNameMatches(word.left(colon), optionName))
        return false;
    word.remove(0, colon + 1);
    return true;
}

QString LanguageFile()
{
    return StoredLanguageFile();
}

void SetLanguageFile(const QString &fileName)
{
    StoredLanguageFile() = fileName;
}

void UseLanguage(const QString &code)
{
    if (!code.isEmpty()) {
        qputenv("LANGUAGE", code.toLocal8Bit());
        // glibc ignores LANGUAGE while the messages locale is the plain "C" one.
        const char *messages = std::setlocale(LC_MESSAGES, nullptr);
        if (!messages || std::strcmp(messages, "C") == 0 || std::strcmp(messages, "POSIX") == 0)
            std::setlocale(LC_MESSAGES, "C.UTF-8");
    }
    BindTextDomains(TranslationFolder());
    LoadToolkitTranslation(code);
    // Names and numbers that QLocale gives (languages, dates) follow the interface language.
    const QLocale locale(code.toLower());
    // An empty code, or one QLocale does not recognise and turns into C, leaves the system locale
    // in force.
    QLocale::setDefault(code.isEmpty() || locale.language() == QLocale::C ? QLocale::system()
                                                                           : locale);
}

QString TranslationFolder()
{
    const QString beside = ProgramFolder() + QStringLiteral("locale");
    const QString installed =
        QDir::cleanPath(ProgramFolder() + QStringLiteral("../share/vanterel/locale"));
    // The folder beside the program comes first. The installed share folder is used only when the
    // first is missing and the second exists.
    if (!QFileInfo(beside).isDir() && QFileInfo(installed).isDir())
        return installed;
    return beside;
}
