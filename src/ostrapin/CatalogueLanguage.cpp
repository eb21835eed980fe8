/*
 * Maps an installer's language prefix or name to a gettext language code and looks up the plural
 * rule for a code. CatalogueLanguageCode first reads the text as a code, normalised by CodeForm.
 * Failing that, it reads it as an English name through a short table of installer names and then
 * Qt's language list. LanguageCodeOfName adds a last try against each language's native name.
 * PluralFormsOf searches a fixed table for the full code and falls back to the base language.
 */
#include "CatalogueLanguage.h"

#include <QLocale>
#include <QRegularExpression>

namespace
{

// Name is lowercase without blanks, the form that CodeOfName compares against.
struct TNamedLanguage {
    const char *Name;
    const char *Code;
};

// Installer language names that are not the English name of one language.
constexpr TNamedLanguage NamedLanguages[] = {
    {"brazilianportuguese", "pt_BR"}, {"chinesesimplified", "zh_CN"},
    {"chinesetraditional", "zh_TW"},  {"norwegian", "nb"},
    {"serbiancyrillic", "sr"},        {"serbianlatin", "sr_Latn"},
    {"scottishgaelic", "gd"},
};

struct TPluralRule {
    const char *Language;
    const char *Rule;
};

// The rules of gettext's documentation for the languages of the spelling dictionaries.
constexpr TPluralRule PluralRules[] = {
    {"af", "nplurals=2; plural=(n != 1);"},
    {"ar", "nplurals=6; plural=(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 "
           ": n%100>=11 ? 4 : 5);"},
    {"be", "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 "
           "|| n%100>=20) ? 1 : 2);"},
    {"bg", "nplurals=2; plural=(n != 1);"},
    {"ca", "nplurals=2; plural=(n != 1);"},
    {"cs", "nplurals=3; plural=(n==1) ? 0 : (n>=2 && n<=4) ? 1 : 2;"},
    {"da", "nplurals=2; plural=(n != 1);"},
    {"de", "nplurals=2; plural=(n != 1);"},
    {"el", "nplurals=2; plural=(n != 1);"},
    {"en", "nplurals=2; plural=(n != 1);"},
    {"es", "nplurals=2; plural=(n != 1);"},
    {"et", "nplurals=2; plural=(n != 1);"},
    {"eu", "nplurals=2; plural=(n != 1);"},
    {"fa", "nplurals=2; plural=(n > 1);"},
    {"fi", "nplurals=2; plural=(n != 1);"},
    {"fo", "nplurals=2; plural=(n != 1);"},
    {"fr", "nplurals=2; plural=(n > 1);"},
    {"he", "nplurals=2; plural=(n != 1);"},
    {"hr", "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 "
           "|| n%100>=20) ? 1 : 2);"},
    {"hu", "nplurals=2; plural=(n != 1);"},
    {"id", "nplurals=1; plural=0;"},
    {"is", "nplurals=2; plural=(n%10 != 1 || n%100 == 11);"},
    {"it", "nplurals=2; plural=(n != 1);"},
    {"ja", "nplurals=1; plural=0;"},
    {"ko", "nplurals=1; plural=0;"},
    {"lt", "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && (n%100<10 || "
           "n%100>=20) ? 1 : 2);"},
    {"lv", "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n != 0 ? 1 : 2);"},
    {"nb", "nplurals=2; plural=(n != 1);"},
    {"nl", "nplurals=2; plural=(n != 1);"},
    {"nn", "nplurals=2; plural=(n != 1);"},
    {"no", "nplurals=2; plural=(n != 1);"},
    {"pl", "nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 "
           ": 2);"},
    {"pt", "nplurals=2; plural=(n != 1);"},
    {"pt_BR", "nplurals=2; plural=(n > 1);"},
    {"ro", "nplurals=3; plural=(n==1 ? 0 : (n==0 || (n%100 > 0 && n%100 < 20)) ? 1 : 2);"},
    {"ru", "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 "
           "|| n%100>=20) ? 1 : 2);"},
    {"sk", "nplurals=3; plural=(n==1) ? 0 : (n>=2 && n<=4) ? 1 : 2;"},
    {"sl", "nplurals=4; plural=(n%100==1 ? 0 : n%100==2 ? 1 : n%100==3 || n%100==4 ? 2 : 3);"},
    {"sq", "nplurals=2; plural=(n != 1);"},
    {"sr", "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 "
           "|| n%100>=20) ? 1 : 2);"},
    {"sv", "nplurals=2; plural=(n != 1);"},
    {"th", "nplurals=1; plural=0;"},
    {"tr", "nplurals=2; plural=(n != 1);"},
    {"uk", "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 "
           "|| n%100>=20) ? 1 : 2);"},
    {"vi", "nplurals=1; plural=0;"},
    {"zh", "nplurals=1; plural=0;"},
};

/// "pt-br" as "pt_BR", "sr_latn" as "sr_Latn"; empty when text is no code of a known language.
QString CodeForm(const QString &text)
{
    // Two or three letters, optionally followed by "_" or "-" and either two letters (a region) or
    // four (a script), in any letter case. It is static, so it is compiled once.
    static const QRegularExpression code(
        QStringLiteral("^([a-z]{2,3})(?:[_-]([a-z]{2}|[a-z]{4}))?$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = code.match(text);
    if (!match.hasMatch())
        return {};
    const QString language = match.captured(1).toLower();
    // A well-formed code that Qt does not know gives an empty result, and CatalogueLanguageCode
    // then tries the text as a name. The region part is not checked.
    if (QLocale::codeToLanguage(language) == QLocale::AnyLanguage)
        return {};
    const QString region = match.captured(2);
    if (region.isEmpty())
        return language;
    // Two letters are a region and are upper-cased: "pt-br" gives "pt_BR". Four letters are a
    // script and are title-cased: "sr_latn" gives "sr_Latn".
    if (region.size() == 2)
        return language + u'_' + region.toUpper();
    return language + u'_' + region.left(1).toUpper() + region.mid(1).toLower();
}

/// The code of a language named in English ("German", "ukrainian"), compared without blanks.
QString CodeOfName(const QString &text)
{
    // Lower-casing and removing blanks and underscores turns "Brazilian Portuguese" into
    // "brazilianportuguese". The installer table is searched first, so its codes win over Qt's
    // names.
    QString name = text.toLower();
    name.remove(u' ');
    name.remove(u'_');
    for (const TNamedLanguage &named : NamedLanguages)
        if (name == QLatin1StringView(named.Name))
            return QString::fromLatin1(named.Code);
    // Walks every Qt language value and returns the first whose English name, lowercased and
    // without blanks, equals the text.
    for (int value = QLocale::AnyLanguage + 1; value <= QLocale::LastLanguage; ++value) {
        const auto language = QLocale::Language(value);
        QString english = QLocale::languageToString(language).toLower();
        english.remove(u' ');
        if (english == name)
            return QLocale::languageToCode(language);
    }
    return {};
}

} // namespace

QString CatalogueLanguageCode(const QString &prefix)
{
    const QString trimmed = prefix.trimmed();
    const QString code = CodeForm(trimmed);
    // Code form comes first. "de" is taken as a code, while "German" fails the pattern and is
    // looked up as a name.
    return code.isEmpty() ? CodeOfName(trimmed) : code;
}

QString LanguageCodeOfName(const QString &name)
{
    const QString code = CatalogueLanguageCode(name);
    // A code that was found, or blank input, returns at once, so the native-name loop runs only
    // for a non-blank text that is no code and no English name.
    if (!code.isEmpty() || name.trimmed().isEmpty())
        return code;
    const QString wanted = name.trimmed();
    for (int value = QLocale::AnyLanguage + 1; value <= QLocale::LastLanguage; ++value) {
        const auto language = QLocale::Language(value);
        // Compares with each language's own name, ignoring letter case: "Deutsch" gives "de". This
        // builds one QLocale per language value.
        if (QLocale(language).nativeLanguageName().compare(wanted, Qt::CaseInsensitive) == 0)
            return QLocale::languageToCode(language);
    }
    return {};
}

QString PluralFormsOf(const QString &languageCode)
{
    // base is the part before the first '_': "pt_BR" gives "pt", and "de" stays "de".
    const QString base = languageCode.section(u'_', 0, 0);
    const char *rule = nullptr;
    // An exact row returns at once. A base row is only remembered, and is used when no exact row
    // follows. So "pt_BR" gets its own rule although "pt" comes first, and "de_AT" gets the rule
    // of "de".
    for (const TPluralRule &row : PluralRules) {
        const QLatin1StringView language(row.Language);
        if (language == languageCode)
            return QString::fromLatin1(row.Rule);
        if (language == base)
            rule = row.Rule;
    }
    // A code with no exact or base row gives an empty string.
    return rule ? QString::fromLatin1(rule) : QString();
}
