#include "CustomMessages.h"

#include "PoEntryList.h"
#include "TextHelpers.h"

#include <QCollator>
#include <QHash>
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

/// The place of an entry with its name as a view into its "#." comment line.
bool ReadPlace(const TPoEntry &entry, qint32 &refNumber, QStringView &name)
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
    const QString &nameComment = entry.AutoCommentList[nameLine];
    const qsizetype refColon = ref.indexOf(u':', 2);
    const qsizetype nameColon = nameComment.indexOf(u':');
    if (refColon < 0 || nameColon < 0)
        return false;
    if (!ParseRefNumber(QStringView(ref).mid(refColon + 1, MaxCommentValue), refNumber))
        return false;
    name = TrimmedView(QStringView(nameComment).mid(nameColon + 1, MaxCommentValue));
    return true;
}

/// A line to be: the entry and its place, the name a view into the entry's comment.
struct TMessageLine {
    qint32 RefNumber;
    TPoEntry *Entry;
    QStringView Name;
};

/// prefix.Name=translation, built in one piece into line.
void BuildMessageLine(const QString &prefix, const TMessageLine &message, QString &line)
{
    const TPoEntry &entry = *message.Entry;
    qsizetype length = entry.Fuzzy ? 0 : entry.MsgStr.indexOf(QChar(0));
    if (length < 0)
        length = entry.MsgStr.size();
    const QStringView form = QStringView(entry.MsgStr).first(length);
    line.resize(0);
    line.reserve(prefix.size() + message.Name.size() + form.size() + 2);
    line.append(prefix).append(u'.').append(message.Name).append(u'=');
    if (form.contains(u'\n') || form.contains(u'\r'))
        line.append(CustomMessageText(entry));
    else
        line.append(form);
}

/// Puts lines of one reference number into the catalogue's walk order of their entries.
void InWalkOrder(std::vector<TMessageLine>::iterator begin, std::vector<TMessageLine>::iterator end,
                 const TPoEntryList &list)
{
    std::vector<TPoEntry *> entries;
    for (auto line = begin; line != end; ++line)
        entries.push_back(line->Entry);
    list.SortInWalkOrder(entries);
    QHash<const TPoEntry *, qsizetype> rank;
    for (qsizetype i = 0; i < qsizetype(entries.size()); ++i)
        rank.insert(entries[size_t(i)], i);
    std::sort(begin, end, [&rank](const TMessageLine &a, const TMessageLine &b) {
        return rank.value(a.Entry) < rank.value(b.Entry);
    });
}

struct TFoldedLine {
    QString Text;
    QString Folded;
};

// Lines of one reference number: by text without regard to case (the user's collation), then
// by the case-folded text, so that lines equal apart from case end up next to each other in the
// order they were added and only the first of them is kept.
void SortAndDropCaseDuplicates(std::vector<TMessageLine>::iterator begin,
                               std::vector<TMessageLine>::iterator end, const QString &prefix,
                               const QCollator &collator,
                               const std::function<void(const QString &line)> &add)
{
    std::vector<TFoldedLine> lines;
    for (auto message = begin; message != end; ++message) {
        QString line;
        BuildMessageLine(prefix, *message, line);
        QString folded = line.toCaseFolded();
        lines.push_back({std::move(line), std::move(folded)});
    }
    std::stable_sort(lines.begin(), lines.end(),
                     [&collator](const TFoldedLine &a, const TFoldedLine &b) {
                         const int order = collator.compare(a.Text, b.Text);
                         return order != 0 ? order < 0 : a.Folded < b.Folded;
                     });
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == 0 || lines[i].Folded != lines[i - 1].Folded)
            add(lines[i].Text);
    }
}

} // namespace

bool ReadMessagePlace(const TPoEntry &entry, TMessagePlace &place)
{
    QStringView name;
    if (!ReadPlace(entry, place.RefNumber, name))
        return false;
    place.Name = name.toString();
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
    QStringList result;
    ForEachCustomMessage(prefix, list, [&result](const QString &line) { result.append(line); });
    return result;
}

void ForEachCustomMessage(const QString &prefix, const TPoEntryList &list,
                          const std::function<void(const QString &line)> &add)
{
    // The catalogue's walk order decides only among lines of one reference number: the lines
    // are gathered in the cheaper order of Entries(), and only such groups are put into the
    // walk's order.
    std::vector<TMessageLine> lines;
    for (TPoEntry *entry : list.Entries()) {
        TMessageLine line{0, entry, {}};
        if (ReadPlace(*entry, line.RefNumber, line.Name))
            lines.push_back(line);
    }
    std::stable_sort(lines.begin(), lines.end(), [](const TMessageLine &a, const TMessageLine &b) {
        return a.RefNumber < b.RefNumber;
    });
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    QString line;
    for (auto begin = lines.begin(); begin != lines.end();) {
        auto end = std::next(begin);
        while (end != lines.end() && end->RefNumber == begin->RefNumber)
            ++end;
        if (std::next(begin) == end) {
            BuildMessageLine(prefix, *begin, line);
            add(line);
        } else {
            InWalkOrder(begin, end, list);
            SortAndDropCaseDuplicates(begin, end, prefix, collator, add);
        }
        begin = end;
    }
}
