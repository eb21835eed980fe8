/*
 * Maps the header text of a catalogue to and from the values in TPoHeader. Both ParseHeader and
 * BuildHeader cut the text into lines with CutFirstLine and name a line's field by a
 * case-insensitive prefix match against HeaderNames. Parsing stores the trimmed values. Building
 * keeps every line with no known key, rewrites known lines in place from the stored values, and
 * appends the known fields the text lacked.
 */
#include "PoHeader.h"

#include "TextHelpers.h"

// FHeaderItems and FieldOfLine use an index into this array as a TPoHeaderIds value, so its order
// must follow the enum.
const std::array<QLatin1StringView, PoHeaderCount> HeaderNames = {
    QLatin1StringView("Project-Id-Version:"),
    QLatin1StringView("POT-Creation-Date:"),
    QLatin1StringView("PO-Revision-Date:"),
    QLatin1StringView("Last-Translator:"),
    QLatin1StringView("Language-Team:"),
    QLatin1StringView("Language:"),
    QLatin1StringView("MIME-Version:"),
    QLatin1StringView("Content-Type:"),
    QLatin1StringView("Content-Transfer-Encoding:"),
    QLatin1StringView("Plural-Forms:"),
    QLatin1StringView("X-Generator:"),
    QLatin1StringView("X-Poedit-SourceCharset:"),
};

namespace
{

/// Takes the text before the next line feed off the front of text.
QStringView CutFirstLine(QStringView &text)
{
    const qsizetype lf = text.indexOf(QLatin1Char('\n'));
    const QStringView line = lf < 0 ? text : text.left(lf);
    // With no line feed, the whole rest is the line and text becomes empty, which ends the
    // callers' loops.
    text = lf < 0 ? QStringView() : text.mid(lf + 1);
    return line;
}

/// The field whose key begins line, or -1.
int FieldOfLine(QStringView line)
{
    // The first key that matches wins.
    for (int i = 0; i < PoHeaderCount; ++i)
        if (line.startsWith(HeaderNames[i], Qt::CaseInsensitive))
            return i;
    return -1;
}

} // namespace

void TPoHeader::ParseHeader(QStringView text)
{
    do {
        const QStringView line = CutFirstLine(text);
        const int field = FieldOfLine(line);
        if (field >= 0)
            FHeaderItems[field] = Trim(line.mid(HeaderNames[field].size()));
    } while (!text.isEmpty());
}

QString TPoHeader::BuildHeader(QStringView previous) const
{
    auto fieldLine = [this](int field) {
        return HeaderNames[field] + QLatin1Char(' ') + FHeaderItems[field] + QLatin1Char('\n');
    };
    std::array<bool, PoHeaderCount> written{};
    QString result;
    while (!previous.isEmpty()) {
        // A last line without a line feed is copied without one.
        const bool hadLineFeed = previous.indexOf(QLatin1Char('\n')) >= 0;
        const QStringView line = CutFirstLine(previous);
        const int field = FieldOfLine(line);
        if (field < 0) {
            result += line;
            if (hadLineFeed)
                result += QLatin1Char('\n');
        } else if (!written[field] && !FHeaderItems[field].isEmpty()) {
            result += fieldLine(field);
            written[field] = true;
        }
    }
    for (int field = 0; field < PoHeaderCount; ++field) {
        if (written[field] || FHeaderItems[field].isEmpty())
            continue;
        // A line feed is added only when a copied last line lacked one.
        if (!result.isEmpty() && !result.endsWith(QLatin1Char('\n')))
            result += QLatin1Char('\n');
        result += fieldLine(field);
    }
    return result;
}
