/*
 * Keeps a sorted personal word list and moves it to and from UTF-8 files. Add, Remove and Contains
 * all go through Find, a binary search with the collator's order, so FWords must stay sorted by
 * that same comparison. Add and Remove change the list only as Find allows and then call the
 * change handler, as Clear does. ReadFile checks the bytes are valid UTF-8 before ParseText splits
 * them, and WriteFile turns WriteFileSafely's EUserError into ESpellCheckError.
 */
#include "UserWordList.h"

#include "Format.h"
#include "Gettext.h"
#include "SafeWrite.h"
#include "TextHelpers.h"
#include "SpellCheckError.h"

#include <QFile>
#include <QStringDecoder>
#include <cerrno>

TUserWordList::TUserWordList()
{
    // Case-sensitive, so "Word" and "word" are separate entries.
    FCollator.setCaseSensitivity(Qt::CaseSensitive);
}

qsizetype TUserWordList::Find(const QString &word, bool &found) const
{
    // The locale's order, and the code order between words the locale counts as equal, so
    // that only identical words are duplicates.
    const auto less = [this](const QString &a, const QString &b) {
        const int order = FCollator.compare(a, b);
        return order != 0 ? order < 0 : a < b;
    };
    const auto it = std::lower_bound(FWords.cbegin(), FWords.cend(), word, less);
    found = it != FWords.cend() && *it == word;
    // When found is false, the index keeps the list sorted: for ["apple", "pear"] and "melon",
    // lower_bound stops at "pear" and 1 is returned.
    return it - FWords.cbegin();
}

bool TUserWordList::Add(const QString &word)
{
    bool found;
    const qsizetype index = Find(word, found);
    if (found)
        return false;
    FWords.insert(index, word);
    if (FOnChange)
        FOnChange();
    return true;
}

bool TUserWordList::Remove(const QString &word)
{
    bool found;
    const qsizetype index = Find(word, found);
    if (!found)
        return false;
    FWords.removeAt(index);
    if (FOnChange)
        FOnChange();
    return true;
}

bool TUserWordList::Contains(const QString &word) const
{
    bool found;
    Find(word, found);
    return found;
}

void TUserWordList::Clear()
{
    // An empty list skips the handler, so clearing twice calls it once.
    if (FWords.isEmpty())
        return;
    FWords.clear();
    if (FOnChange)
        FOnChange();
}

QStringList TUserWordList::ParseText(const QByteArray &text)
{
    QByteArrayView bytes(text);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    QString decoded = QString::fromUtf8(bytes);
    // Turning each CR into LF makes CR LF, a lone CR and LF all line ends; the empty lines this
    // creates are dropped by SkipEmptyParts.
    decoded.replace(u'\r', u'\n');
    QStringList words;
    for (const QStringView line : QStringView(decoded).tokenize(u'\n', Qt::SkipEmptyParts)) {
        QString word = Trim(line);
        if (!word.isEmpty())
            words.append(std::move(word));
    }
    return words;
}

QByteArray TUserWordList::ToText() const
{
    QByteArray text;
    for (const QString &word : FWords)
        text += word.toUtf8() + "\r\n";
    return text;
}

QStringList TUserWordList::ReadFile(const QString &fileName)
{
    QFile file(fileName);
    QByteArray text;
    if (file.open(QIODevice::ReadOnly))
        text = file.readAll();
    if (!file.isOpen() || file.error() != QFileDevice::NoError)
        throw ESpellCheckError(Format(_("Cannot open file \"%s\". %s"), fileName, file.errorString()));
    // Read with replacement characters, such a list would be written back damaged.
    QStringDecoder utf8(QStringDecoder::Utf8);
    (void)QString(utf8(text));
    if (utf8.hasError())
        throw ESpellCheckError(Format(_("The personal word list \"%s\" is not UTF-8 text. It is "
                                        "left as it is and not used; save it as UTF-8 to use it."),
                                      fileName));
    return ParseText(text);
}

void TUserWordList::WriteFile(const QString &fileName) const
{
    try {
        WriteFileSafely(fileName, ToText());
    } catch (const EUserError &error) {
        throw ESpellCheckError(error.message());
    }
}
