/*
 * Maps between numeric language identifiers, short codes such as "de-at" and display names, using
 * the fixed table exposed as Languages. GetLanguageIndex and LangIdFromShortName first look for an
 * exact code match and then fall back to a looser two-letter match. LanguageNameOf turns an
 * identifier into a name from Qt's locale data through RowName, preferring rows whose territory Qt
 * recognizes.
 */
#include "SpellChecker.h"

#include <QLocale>

namespace {

// Identifiers repeat (0x0809 for en-uk and en-gb, 0x0412 for ko and ko-ko), and every lookup takes
// the first matching row, so row order decides the results.
constexpr TLanguage LanguageTable[] = {
    {0x0436, "af"},    {0x041C, "sq"},    {0x0401, "ar-sa"}, {0x0801, "ar-iq"},
    {0x0C01, "ar-eg"}, {0x1001, "ar-ly"}, {0x1401, "ar-dz"}, {0x1801, "ar-ma"},
    {0x1C01, "ar-tn"}, {0x2001, "ar-om"}, {0x2401, "ar-ye"}, {0x2801, "ar-sy"},
    {0x2C01, "ar-jo"}, {0x3001, "ar-lb"}, {0x3401, "ar-kw"}, {0x3801, "ar-ae"},
    {0x3C01, "ar-bh"}, {0x4001, "ar-qa"}, {0x042D, "eu"},    {0x0023, "be"},
    {0x0002, "bg"},    {0x0003, "ca"},    {0x0004, "zh"},    {0x0404, "zh-tw"},
    {0x0804, "zh-cn"}, {0x0C04, "zh-hk"}, {0x1004, "zh-sg"}, {0x001A, "hr"},
    {0x0005, "cs"},    {0x0006, "da"},    {0x0413, "nl-nl"}, {0x0813, "nl-be"},
    {0x0409, "en-us"}, {0x0809, "en-uk"}, {0x0809, "en-gb"}, {0x0C09, "en-au"},
    {0x1009, "en-ca"}, {0x1409, "en-nz"}, {0x1809, "en-ie"}, {0x1C09, "en-za"},
    {0x2009, "en-jm"}, {0x2409, "en-cb"}, {0x2809, "en-bz"}, {0x2C09, "en-tt"},
    {0x0025, "et"},    {0x0038, "fo"},    {0x0029, "fa"},    {0x000B, "fi"},
    {0x040C, "fr-fr"}, {0x080C, "fr-be"}, {0x0C0C, "fr-ca"}, {0x100C, "fr-ch"},
    {0x140C, "fr-lu"}, {0x0407, "de-de"}, {0x0807, "de-ch"}, {0x0C07, "de-at"},
    {0x1007, "de-lu"}, {0x1407, "de-li"}, {0x0008, "el"},    {0x000D, "he"},
    {0x000E, "hu"},    {0x000F, "is"},    {0x0021, "id"},    {0x0410, "it-it"},
    {0x0810, "it-ch"}, {0x0011, "ja"},    {0x0412, "ko"},    {0x0412, "ko-ko"},
    {0x0812, "ko-kp"}, {0x0426, "lv"},    {0x0427, "lt"},    {0x0414, "no"},
    {0x0814, "no-no"}, {0x0415, "pl"},    {0x0816, "pt-pt"}, {0x0016, "pt-br"},
    {0x0418, "ro"},    {0x0419, "ru"},    {0x041A, "sr"},    {0x041B, "sk"},
    {0x0424, "sl"},    {0x040A, "es"},    {0x080A, "es-mx"}, {0x100A, "es-gt"},
    {0x140A, "es-cr"}, {0x180A, "es-pa"}, {0x1C0A, "es-do"}, {0x200A, "es-ve"},
    {0x240A, "es-co"}, {0x280A, "es-pe"}, {0x2C0A, "es-ar"}, {0x300A, "es-ec"},
    {0x340A, "es-cl"}, {0x380A, "es-uy"}, {0x3C0A, "es-py"}, {0x400A, "es-bo"},
    {0x440A, "es-sv"}, {0x480A, "es-hn"}, {0x4C0A, "es-ni"}, {0x500A, "es-pr"},
    {0x041D, "sv"},    {0x081D, "sv-fi"}, {0x041E, "th"},    {0x041F, "tr"},
    {0x0422, "uk"},    {0x042A, "vi"},
};

} // namespace

const std::span<const TLanguage> Languages(LanguageTable);

namespace {

bool SameName(QStringView a, const char *b)
{
    // The comparison is case-insensitive, so "DE-AT" matches "de-at".
    return a.compare(QLatin1StringView(b), Qt::CaseInsensitive) == 0;
}

/// The display name of one table row; empty when Qt knows no such language.
QString RowName(const TLanguage &row, bool &territoryKnown)
{
    const QString name = QString::fromLatin1(row.Shortname);
    const qsizetype dash = name.indexOf(u'-');
    const QString languageCode = dash < 0 ? name : name.left(dash);
    // "de-at" splits into "de" and "AT"; the territory is upper-cased for codeToTerritory.
    const QString territoryCode = dash < 0 ? QString() : name.mid(dash + 1).toUpper();
    const QLocale::Language language = QLocale::codeToLanguage(languageCode);
    const QLocale::Territory territory =
        territoryCode.isEmpty() ? QLocale::AnyTerritory : QLocale::codeToTerritory(territoryCode);
    // A row with no territory counts as known.
    territoryKnown = territoryCode.isEmpty() || territory != QLocale::AnyTerritory;
    if (language == QLocale::AnyLanguage)
        return {};
    // Qt names languages in English and in their own language only.
    const bool native = language != QLocale::English && QLocale().language() == language;
    QString result = native ? QLocale(language).nativeLanguageName() : QLocale::languageToString(language);
    if (territoryCode.isEmpty())
        return result;
    const QLocale locale(language, territory);
    // An unknown territory shows its raw upper-case code. The native territory name is used only
    // when Qt built a locale with exactly that territory.
    const QString territoryName = territory == QLocale::AnyTerritory ? territoryCode
                                  : native && locale.territory() == territory
                                      ? locale.nativeTerritoryName()
                                      : QLocale::territoryToString(territory);
    return result + QStringLiteral(" (") + territoryName + u')';
}

} // namespace

int TSpellCheck::GetLanguageIndex(const QString &AShortname)
{
    // Five characters cover "xx-yy". "de_AT.UTF-8" becomes "de_AT", then "de-AT", which matches
    // the de-at row.
    const QStringView head = QStringView(AShortname).left(5);
    QString dashed = head.toString();
    dashed.replace(u'_', u'-');
    for (size_t i = 0; i < Languages.size(); ++i)
        if (SameName(head, Languages[i].Shortname) || SameName(dashed, Languages[i].Shortname))
            return static_cast<int>(i);
    // This compares two letters with the whole code, so it finds only rows that are a bare
    // language: "sv_SE" finds the sv row, while "de_BE" finds none, since no row is a bare "de".
    const QStringView language = QStringView(AShortname).left(2);
    for (size_t i = 0; i < Languages.size(); ++i)
        if (SameName(language, Languages[i].Shortname))
            return static_cast<int>(i);
    return -1;
}

quint16 LangIdFromShortName(const QString &AShortname)
{
    // The name is compared whole, with no underscore conversion. "de_AT" misses here and then
    // takes the first row starting with "de", giving 0x0407 rather than 0x0C07.
    for (const TLanguage &row : Languages)
        if (SameName(AShortname, row.Shortname))
            return row.Id;
    const QStringView language = QStringView(AShortname).left(2);
    for (const TLanguage &row : Languages)
        if (language.compare(QLatin1StringView(row.Shortname).left(2), Qt::CaseInsensitive) == 0)
            return row.Id;
    // When nothing matches, the result is the identifier of the en-us row.
    return 0x0409;
}

QString LanguageNameOf(quint16 AId)
{
    // Names are cut to 84 characters.
    constexpr qsizetype MaxLength = 84;
    // A row whose territory code Qt does not know ("en-uk") gives way to a later row of the
    // same identifier that it does know ("en-gb").
    QString fallback;
    for (const TLanguage &row : Languages) {
        if (row.Id != AId)
            continue;
        bool territoryKnown;
        const QString name = RowName(row, territoryKnown);
        // Rows that Qt cannot name are skipped, so another row with the same identifier may name
        // it.
        if (name.isEmpty())
            continue;
        if (territoryKnown)
            return name.left(MaxLength);
        if (fallback.isEmpty())
            fallback = name;
    }
    // "<?>" is returned when no row of this identifier yields a name.
    return fallback.isEmpty() ? QStringLiteral("<?>") : fallback.left(MaxLength);
}
