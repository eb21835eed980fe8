#include "CustomMessages.h"

#include "PoEntryList.h"
#include "TextHelpers.h"

#include <QCollator>
#include <algorithm>
#include <limits>
#include <vector>

namespace
{

// The comment texts are looked at only this far, as the names and numbers are short.
constexpr qsizetype MaxCommentValue = 1024;

qsizetype FirstLineStartingWith(const QStringList &lines, QLatin1StringView marker)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].startsWith(marker))
            return i;
    }
    return -1;
}

// Decimal, leading blanks and a sign allowed, nothing after the digits, 32 bits.
bool ParseRefNumber(QStringView text, qint32 &value)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i == text.size())
        return false;
    qint64 magnitude = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return false;
        magnitude = magnitude * 10 + (text[i].unicode() - u'0');
        if (magnitude > qint64(1) << 31)
            return false;
    }
    const qint64 result = negative ? -magnitude : magnitude;
    if (result > std::numeric_limits<qint32>::max())
        return false;
    value = qint32(result);
    return true;
}

struct TMessageLine {
    qint32 RefNumber;
    QString Text;
};

struct TFoldedLine {
    QString Text;
    QString Folded;
};

// Lines of one reference number: by text without regard to case (the user's collation), then
// by the case-folded text, so that lines equal apart from case end up next to each other in the
// order they were added and only the first of them is kept.
void SortAndDropCaseDuplicates(std::vector<TMessageLine>::iterator begin,
                               std::vector<TMessageLine>::iterator end, const QCollator &collator,
                               QStringList &result)
{
    std::vector<TFoldedLine> lines;
    for (auto line = begin; line != end; ++line) {
        QString folded = line->Text.toCaseFolded();
        lines.push_back({std::move(line->Text), std::move(folded)});
    }
    std::stable_sort(lines.begin(), lines.end(),
                     [&collator](const TFoldedLine &a, const TFoldedLine &b) {
                         const int order = collator.compare(a.Text, b.Text);
                         return order != 0 ? order < 0 : a.Folded < b.Folded;
                     });
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == 0 || lines[i].Folded != lines[i - 1].Folded)
            result.append(std::move(lines[i].Text));
    }
}

} // namespace

bool ReadMessagePlace(const TPoEntry &entry, TMessagePlace &place)
{
    // The header has an empty msgid; an entry with a context and an empty msgid does not.
    if ((entry.MsgId.isEmpty() && !entry.HasMsgCtxt) || entry.AutoCommentList.isEmpty())
        return false;
    const qsizetype refLine = FirstLineStartingWith(entry.AutoCommentList, QLatin1StringView("#:"));
    const qsizetype nameLine =
        FirstLineStartingWith(entry.AutoCommentList, QLatin1StringView("#."));
    if (refLine < 0 || nameLine < 0)
        return false;
    const QString &ref = entry.AutoCommentList[refLine];
    const QString &name = entry.AutoCommentList[nameLine];
    const qsizetype refColon = ref.indexOf(u':', 2);
    const qsizetype nameColon = name.indexOf(u':');
    if (refColon < 0 || nameColon < 0)
        return false;
    if (!ParseRefNumber(QStringView(ref).mid(refColon + 1, MaxCommentValue), place.RefNumber))
        return false;
    place.Name = Trim(QStringView(name).mid(nameColon + 1, MaxCommentValue));
    return true;
}

QString CustomMessageText(const TPoEntry &entry)
{
    if (entry.Fuzzy)
        return QString();
    QString text = entry.MsgStr.left(entry.MsgStr.indexOf(QChar(0)));
    // A line break would end the line in the installer script: Inno Setup writes it as "%n".
    text.replace(QLatin1StringView("\r\n"), QLatin1StringView("%n"));
    text.replace(u'\n', QLatin1StringView("%n"));
    text.replace(u'\r', QLatin1StringView("%n"));
    return text;
}

QStringList BuildCustomMessages(const QString &prefix, const TPoEntryList &list)
{
    std::vector<TMessageLine> lines;
    TMessagePlace place;
    for (const TPoEntry *entry = list.FindFirst(); entry; entry = list.FindNext(entry)) {
        if (!ReadMessagePlace(*entry, place))
            continue;
        lines.push_back(
            {place.RefNumber, prefix + u'.' + place.Name + u'=' + CustomMessageText(*entry)});
    }
    std::stable_sort(lines.begin(), lines.end(), [](const TMessageLine &a, const TMessageLine &b) {
        return a.RefNumber < b.RefNumber;
    });

    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    QStringList result;
    result.reserve(qsizetype(lines.size()));
    for (auto begin = lines.begin(); begin != lines.end();) {
        auto end = std::next(begin);
        while (end != lines.end() && end->RefNumber == begin->RefNumber)
            ++end;
        if (std::next(begin) == end)
            result.append(std::move(begin->Text));
        else
            SortAndDropCaseDuplicates(begin, end, collator, result);
        begin = end;
    }
    return result;
}
