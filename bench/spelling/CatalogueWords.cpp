/*
 * Collects, from every catalogue entry with a non-empty MsgId, the words of its translation as the
 * spell check looks them up. Words stay in entry order, and duplicates are kept.
 */
#include "CatalogueWords.h"

#include "PoEntryList.h"

#include <QRegularExpression>

namespace {

void AppendWords(const QString &text, QStringList &words)
{
    static const QRegularExpression separators(QStringLiteral("[\\s\\-–\\x00]+"));
    static const QRegularExpression punctuation(QStringLiteral("^[^\\w%]+|[^\\w%]+$"));
    static const QRegularExpression number(QStringLiteral("^[\\d.,]+$"));
    for (QString word : text.split(separators, Qt::SkipEmptyParts)) {
        // Underscores and ampersands go from anywhere in the word before the ends are trimmed, so
        // "(_Datei)." gives "Datei".
        word.remove(u'_');
        word.remove(u'&');
        word.remove(punctuation);
        if (word.size() < 2 || word.startsWith(u'%') || number.match(word).hasMatch())
            continue;
        words.append(word);
    }
}

} // namespace

QStringList TranslationWords(const TPoEntryList &catalogue)
{
    QStringList words;
    for (const TPoEntry *entry = catalogue.FindFirst(); entry; entry = catalogue.FindNext(entry))
        if (!entry->MsgId.isEmpty())
            AppendWords(entry->MsgStr, words);
    return words;
}
