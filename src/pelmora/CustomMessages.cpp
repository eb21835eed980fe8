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

/// The first "#:" line and the first "#." line of lines, without their line feeds, in one
/// pass; a null view for one that is missing.
void FindPlaceComments(const TPoCommentLines &lines, QByteArrayView &ref, QByteArrayView &name)
{
    for (auto line = lines.begin(); line != lines.end() && (ref.isNull() || name.isNull());
         ++line) {
        const QByteArrayView text = line.Utf8();
        if (text.size() < 2 || text[0] != '#')
            continue;
        if (text[1] == ':' && ref.isNull())
            ref = text;
        else if (text[1] == '.' && name.isNull())
            name = text;
    }
}

// Decimal, leading blanks and a sign allowed, nothing after the digits, 32 bits.
bool ParseRefNumber(QByteArrayView text, qint32 &value)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size())
        return false;
    qint64 magnitude = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > qint64(1) << 31)
            return false;
    }
    const qint64 result = negative ? -magnitude : magnitude;
    if (result > std::numeric_limits<qint32>::max())
        return false;
    value = qint32(result);
    return true;
}

/// The place of an entry with its name as the UTF-8 of its "#." comment line after the colon.
bool ReadPlace(const TPoEntry &entry, qint32 &refNumber, QByteArrayView &name)
{
    // The header has an empty msgid; an entry with a context and an empty msgid does not.
    if ((entry.MsgId.isEmpty() && !entry.HasMsgCtxt) || entry.AutoCommentList.isEmpty())
        return false;
    QByteArrayView ref;
    QByteArrayView nameComment;
    FindPlaceComments(entry.AutoCommentList, ref, nameComment);
    if (ref.isNull() || nameComment.isNull())
        return false;
    const qsizetype refColon = ref.indexOf(':', 2);
    const qsizetype nameColon = nameComment.indexOf(':');
    if (refColon < 0 || nameColon < 0)
        return false;
    // Digits, blanks and signs are one byte each: until the number ends, bytes count as
    // characters.
    if (!ParseRefNumber(
            ref.sliced(refColon + 1).first(qMin(ref.size() - refColon - 1, MaxCommentValue)),
            refNumber))
        return false;
    name = nameComment.sliced(nameColon + 1);
    return true;
}

/// The name that a "#." comment gives after its colon (as ReadPlace finds it), trimmed, in
/// buffer.
QStringView NameText(QByteArrayView name, QString &buffer)
{
    // A UTF-16 unit takes at most three bytes of UTF-8.
    buffer = QString::fromUtf8(name.first(qMin(name.size(), 3 * MaxCommentValue + 3)));
    return TrimmedView(QStringView(buffer).first(qMin(buffer.size(), MaxCommentValue)));
}

/// The text up to the first NUL: the first form of a plural text.
QStringView FirstForm(const QString &text)
{
    const qsizetype length = text.indexOf(QChar(0));
    return length < 0 ? QStringView(text) : QStringView(text).first(length);
}

/// The text a line of entry takes, as a view into its msgstr or msgid; false when the entry
/// gives no line.
bool ReadValueForm(const TPoEntry &entry, TUntranslated untranslated, QStringView &form,
                   TLineText &text)
{
    if (!entry.Fuzzy) {
        form = FirstForm(entry.MsgStr);
        text = ltTranslation;
        // An empty source text has nothing to translate: its empty translation is one.
        if (!form.isEmpty() || FirstForm(entry.MsgId).isEmpty())
            return true;
    }
    text = entry.Fuzzy ? ltFuzzy : ltUntranslated;
    switch (untranslated) {
    case unOmit:
        return false;
    case unEmpty:
        form = QStringView();
        return true;
    case unSource:
        form = FirstForm(entry.MsgId);
        return true;
    }
    return false;
}

/// form, its line breaks written as "%n": a line break would end the line in the installer
/// script. CR LF is one break.
void AppendWithBreaks(QString &line, QStringView form)
{
    // Most texts have no break: two vectorised searches pass over them faster than one look
    // at each character.
    if (!form.contains(u'\n') && !form.contains(u'\r')) {
        line.append(form);
        return;
    }
    qsizetype done = 0;
    for (qsizetype i = 0; i < form.size(); ++i) {
        if (form[i] != u'\n' && form[i] != u'\r')
            continue;
        line.append(form.sliced(done, i - done)).append(QLatin1StringView("%n"));
        if (form[i] == u'\r' && i + 1 < form.size() && form[i + 1] == u'\n')
            ++i;
        done = i + 1;
    }
    line.append(form.sliced(done));
}

/// name without the characters up to 32 around it.
QByteArrayView TrimmedBytes(QByteArrayView name)
{
    while (!name.isEmpty() && uchar(name.front()) <= 32)
        name = name.sliced(1);
    while (!name.isEmpty() && uchar(name.back()) <= 32)
        name.chop(1);
    return name;
}

/// A line to be: the entry and its place, the name the UTF-8 of the entry's comment after
/// its colon, the text the line takes.
struct TMessageLine {
    TPoEntry *Entry;
    QByteArrayView Name;
    QStringView Form;
    qint32 RefNumber;
    TLineText Text;
};

/// head + Name=text, built in one piece into line; nameSize receives the name's length.
void BuildMessageLine(const QString &head, const TMessageLine &message, QString &line,
                      qsizetype &nameSize)
{
    QString buffer;
    const QStringView name = NameText(message.Name, buffer);
    nameSize = name.size();
    line.resize(0);
    line.reserve(head.size() + name.size() + message.Form.size() + 1);
    line.append(head).append(name).append(u'=');
    AppendWithBreaks(line, message.Form);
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
    const TMessageLine *Message;
    qsizetype NameSize;
};

// Lines of one reference number: by text without regard to case (the user's collation), then
// by the case-folded text, so that lines equal apart from case end up next to each other in the
// order they were added and only the first of them is kept.
void SortAndDropCaseDuplicates(std::vector<TMessageLine>::iterator begin,
                               std::vector<TMessageLine>::iterator end, const QString &head,
                               const QCollator &collator,
                               const std::function<void(const TCustomMessage &)> &add)
{
    std::vector<TFoldedLine> lines;
    for (auto message = begin; message != end; ++message) {
        QString line;
        qsizetype nameSize = 0;
        BuildMessageLine(head, *message, line, nameSize);
        QString folded = line.toCaseFolded();
        lines.push_back({std::move(line), std::move(folded), &*message, nameSize});
    }
    std::stable_sort(lines.begin(), lines.end(),
                     [&collator](const TFoldedLine &a, const TFoldedLine &b) {
                         const int order = collator.compare(a.Text, b.Text);
                         return order != 0 ? order < 0 : a.Folded < b.Folded;
                     });
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == 0 || lines[i].Folded != lines[i - 1].Folded)
            add({lines[i].Text, *lines[i].Message->Entry, head.size(), lines[i].NameSize,
                 lines[i].Message->Text, TrimmedBytes(lines[i].Message->Name)});
    }
}

} // namespace

bool ReadMessagePlace(const TPoEntry &entry, TMessagePlace &place)
{
    QByteArrayView name;
    if (!ReadPlace(entry, place.RefNumber, name))
        return false;
    QString buffer;
    place.Name = NameText(name, buffer).toString();
    return true;
}

bool ReadUntranslated(const QString &name, TUntranslated &value)
{
    for (const TUntranslated candidate : {unOmit, unEmpty, unSource}) {
        if (name.compare(UntranslatedName(candidate), Qt::CaseInsensitive) == 0) {
            value = candidate;
            return true;
        }
    }
    return false;
}

QString UntranslatedName(TUntranslated value)
{
    switch (value) {
    case unEmpty:
        return QStringLiteral("empty");
    case unSource:
        return QStringLiteral("source");
    case unOmit:
        break;
    }
    return QStringLiteral("omit");
}

QStringList BuildCustomMessages(const TLineStyle &style, const TPoEntryList &list)
{
    QStringList result;
    ForEachCustomMessage(style, list,
                         [&result](const TCustomMessage &message) { result.append(message.Line); });
    return result;
}

TUntranslatedCount ForEachCustomMessage(const TLineStyle &style, const TPoEntryList &list,
                                        const std::function<void(const TCustomMessage &)> &add)
{
    // The catalogue's walk order decides only among lines of one reference number: the lines
    // are gathered in the cheaper order of Entries(), and only such groups are put into the
    // walk's order.
    TUntranslatedCount count;
    std::vector<TMessageLine> lines;
    lines.reserve(std::size_t(list.TotalEntries()));
    for (TPoEntry *entry : list.Entries()) {
        TMessageLine line{entry, {}, {}, 0, ltTranslation};
        if (!ReadPlace(*entry, line.RefNumber, line.Name))
            continue;
        const bool given = ReadValueForm(*entry, style.Untranslated, line.Form, line.Text);
        if (line.Text == ltFuzzy)
            ++count.Fuzzy;
        else if (line.Text == ltUntranslated)
            ++count.Untranslated;
        if (given)
            lines.push_back(line);
    }
    const auto byNumber = [](const TMessageLine &a, const TMessageLine &b) {
        return a.RefNumber < b.RefNumber;
    };
    // A catalogue made from its script is mostly in the order of its numbers already.
    if (!std::is_sorted(lines.begin(), lines.end(), byNumber))
        std::stable_sort(lines.begin(), lines.end(), byNumber);
    const QString head = style.Head();
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    QString line;
    for (auto begin = lines.begin(); begin != lines.end();) {
        auto end = std::next(begin);
        while (end != lines.end() && end->RefNumber == begin->RefNumber)
            ++end;
        if (std::next(begin) == end) {
            qsizetype nameSize = 0;
            BuildMessageLine(head, *begin, line, nameSize);
            add({line, *begin->Entry, head.size(), nameSize, begin->Text,
                 TrimmedBytes(begin->Name)});
        } else {
            InWalkOrder(begin, end, list);
            SortAndDropCaseDuplicates(begin, end, head, collator, add);
        }
        begin = end;
    }
    return count;
}
