/*
 * Recent-value lists are kept in a settings section under numbered keys: LoadHistory reads keys 0
 * to maxCount - 1 into a list, SaveHistory writes the list back under the same keys, and
 * AddToHistory puts a value at the top in memory. With convertQuotes both directions go through
 * ReplaceChar.
 */
#include "History.h"

#include "IniFile.h"

namespace {

QString KeyPrefix(const QString &keyPrefix)
{
    return keyPrefix.isEmpty() ? QStringLiteral("History") : keyPrefix;
}

} // namespace

void LoadHistory(const TMemIniFile &settings, const QString &section, const QString &keyPrefix,
                 bool convertQuotes, int maxCount, QStringList &list)
{
    // Returning before clear() keeps the caller's list when the section is absent; a present
    // section with only empty keys still empties it.
    if (!settings.SectionExists(section))
        return;
    const QString prefix = KeyPrefix(keyPrefix);
    list.clear();
    for (int i = 0; i < maxCount; ++i) {
        const QString value = settings.ReadString(section, prefix + QString::number(i), QString());
        // Empty values are skipped, so keys 0 and 2 alone give a two-entry list.
        if (!value.isEmpty())
            list.append(convertQuotes ? ReplaceChar(value, u'#', u'"') : value);
    }
}

void SaveHistory(TMemIniFile &settings, const QString &section, const QString &keyPrefix,
                 bool convertQuotes, int maxCount, const QStringList &list, bool eraseFirst)
{
    const QString prefix = KeyPrefix(keyPrefix);
    // Without eraseFirst, keys at count and above from an earlier, longer save stay in the
    // section.
    if (eraseFirst)
        settings.EraseSection(section);
    const qsizetype count = qMin<qsizetype>(maxCount, list.size());
    for (qsizetype i = 0; i < count; ++i) {
        settings.WriteString(section, prefix + QString::number(i),
                             convertQuotes ? ReplaceChar(list[i], u'"', u'#') : list[i]);
    }
}

void AddToHistory(QStringList &list, const QString &text, int maxCount)
{
    if (text.isEmpty())
        return;
    qsizetype found = 0;
    while (found < list.size() && list[found].compare(text, Qt::CaseInsensitive) != 0)
        ++found;
    if (found == list.size()) {
        // The isEmpty test stops removeLast on an empty list when maxCount is 0 or less; with
        // maxCount 3 and three entries, the last is dropped before the prepend, keeping three.
        if (list.size() >= maxCount && !list.isEmpty())
            list.removeLast();
        list.prepend(text);
        return;
    }
    // Example: ["abc", "Foo"] with text "foo" becomes ["foo", "abc"].
    list.move(found, 0);
    list[0] = text;
}

QString ReplaceChar(const QString &text, QChar from, QChar to)
{
    QString result = text;
    return result.replace(from, to);
}
