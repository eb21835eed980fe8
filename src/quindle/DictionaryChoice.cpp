/*
 * Parses language codes out of catalogue "Language:" values and dictionary file names, and picks
 * the dictionary that best suits a catalogue. DictionaryFiles gathers candidate .dic paths from
 * folders. DictionaryForLanguage reads each candidate's base name through LanguageCodeOf, scores
 * it with Suitability and keeps the best one.
 */
#include "DictionaryChoice.h"

#include <QDir>
#include <QFileInfo>

namespace
{

// The letters at the start of text, up to the first character that is not one.
QStringView LeadingLetters(QStringView text)
{
    // Only ASCII letters count, so "sr@latin" stops at "@" and a non-ASCII letter also ends the
    // run.
    qsizetype end = 0;
    while (end < text.size() && text[end].isLetter() && text[end].unicode() < 128)
        ++end;
    return text.first(end);
}

// How well a dictionary of code suits a catalogue of wanted: 0 best, -1 not at all.
int Suitability(const TLanguageCode &code, const TLanguageCode &wanted)
{
    if (code.Language != wanted.Language)
        return -1;
    if (!wanted.Region.isEmpty() && code.Region == wanted.Region)
        return 0;
    // Codes are lower case on both sides. For wanted de_AT: de_AT scores 0, de_DE scores 1 (its
    // region equals the language), de_CH scores 2 and fr_FR scores -1.
    return code.Region == wanted.Language ? 1 : 2;
}

} // namespace

TLanguageCode LanguageCodeOf(const QString &text)
{
    const QStringView trimmed = QStringView(text).trimmed();
    const QStringView language = LeadingLetters(trimmed);
    // Only two or three leading letters make a language: "x" and "english" give an empty code.
    if (language.size() < 2 || language.size() > 3)
        return {};
    TLanguageCode code{language.toString().toLower(), {}};
    const QStringView rest = trimmed.sliced(language.size());
    // A region needs a separator and exactly two letters, so "de_AT_frami" gives at, while
    // "de_ATX" gives no region.
    if (rest.startsWith(u'_') || rest.startsWith(u'-')) {
        const QStringView region = LeadingLetters(rest.sliced(1));
        if (region.size() == 2)
            code.Region = region.toString().toLower();
    }
    return code;
}

QString DictionaryForLanguage(const TLanguageCode &language, const QStringList &candidates)
{
    QString best;
    int bestSuitability = -1;
    for (const QString &candidate : candidates) {
        const int suitability =
            Suitability(LanguageCodeOf(QFileInfo(candidate).completeBaseName()), language);
        // The comparison is strict, so on a tie the earlier candidate stays and the list order
        // decides.
        if (suitability >= 0 && (bestSuitability < 0 || suitability < bestSuitability)) {
            best = candidate;
            bestSuitability = suitability;
        }
    }
    return best;
}

QStringList DictionaryFiles(const QStringList &folders)
{
    QStringList files;
    for (const QString &folder : folders) {
        // An empty folder is skipped rather than read as the current directory.
        if (folder.isEmpty())
            continue;
        const QDir dir(folder);
        for (const QFileInfo &dic :
             dir.entryInfoList({QStringLiteral("*.dic")}, QDir::Files, QDir::Name)) {
            // A .dic counts only with its .aff beside it, and a folder named twice adds its files
            // once.
            if (QFileInfo::exists(dir.filePath(dic.completeBaseName() + QStringLiteral(".aff"))) &&
                !files.contains(dic.absoluteFilePath()))
                files.append(dic.absoluteFilePath());
        }
    }
    return files;
}
