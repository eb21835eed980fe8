/*
 * Collects what a script says about its translations: declared languages, [CustomMessages] and
 * [Messages] definitions, and every use of a custom message. The lines WalkScript passes to the
 * callback go one at a time to TTextsReader::Read, which chooses the handling by the line's
 * section. OpenComment is the one piece of state kept between lines: it lets a Pascal comment
 * opened in [Code] continue onto later lines, and a heading clears it. Positions are stored as
 * TScriptPlace, with the column from ColumnOf, so a surrogate pair counts as one column.
 */
#include "ScriptTexts.h"

#include <QHash>
#include <QRegularExpression>

namespace
{

// Section names match without regard to case, so "[code]" is read as [Code].
bool IsSection(const TScriptLine &line, QStringView name)
{
    return line.Section.compare(name, Qt::CaseInsensitive) == 0;
}

// Every code unit up to 32 counts as blank, so tabs and control characters are skipped as well as
// spaces. The result is text.size() when only blanks remain. For example, "  x" gives 2.
qsizetype FirstNonBlank(QStringView text, qsizetype from = 0)
{
    while (from < text.size() && text[from].unicode() <= 32)
        ++from;
    return from;
}

/// The parameters of an entry line, "Name: "en"; MessagesFile: "a.isl"", by their names in
/// lower case; quoted values without their quotes ("" as one quote).
QHash<QString, QString> EntryParameters(QStringView text)
{
    QHash<QString, QString> parameters;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype colon = text.indexOf(u':', i);
        const qsizetype semicolon = text.indexOf(u';', i);
        // Parsing stops at the first part that has no colon before its semicolon, and every
        // parameter after that part is dropped: in "Name: en; Flag; Other: x", only "name" is
        // read.
        if (colon < 0 || (semicolon >= 0 && semicolon < colon))
            break;
        // The name is lower-cased so that ReadLanguage's lookups of "name" and "messagesfile"
        // match however the script spells them.
        const QString name = text.sliced(i, colon - i).trimmed().toString().toLower();
        i = FirstNonBlank(text, colon + 1);
        QString value;
        // In a quoted value, a doubled quote gives one quote, and a missing closing quote takes
        // the rest of the line. Any text between the closing quote and the next semicolon is
        // skipped: for "a""b" x; the value is a"b.
        if (i < text.size() && text[i] == u'"') {
            for (++i; i < text.size(); ++i) {
                if (text[i] == u'"') {
                    if (i + 1 < text.size() && text[i + 1] == u'"') {
                        value += u'"';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                value += text[i];
            }
            const qsizetype end = text.indexOf(u';', i);
            i = end < 0 ? text.size() : end + 1;
        } else {
            // An unquoted value runs up to the next semicolon, or to the end of the line, and is
            // trimmed.
            const qsizetype end = text.indexOf(u';', i);
            value = text.sliced(i, (end < 0 ? text.size() : end) - i).trimmed().toString();
            i = end < 0 ? text.size() : end + 1;
        }
        // When a name is given twice, insert replaces the earlier value, so the last one is kept.
        parameters.insert(name, value);
    }
    return parameters;
}

// Texts is a reference to the result being filled, so the reader must not outlive that
// TScriptTexts.
struct TTextsReader {
    TScriptTexts &Texts;
    /// [Code]: a "{ }" or "(* *)" comment that goes on into the next line.
    QChar OpenComment;

    void Read(const TScriptLine &line);
    void ReadLanguage(const TScriptLine &line);
    void ReadDefinition(const TScriptLine &line, QList<TMessageDefinition> &into);
    void FindConstants(const TScriptLine &line, QStringView text, qsizetype offset);
    void ReadCode(const TScriptLine &line);
    void FindCustomMessageCall(const TScriptLine &line, qsizetype nameEnd);
};

void TTextsReader::Read(const TScriptLine &line)
{
    // A heading closes any comment left open in [Code], so an unclosed "{" cannot hide the
    // sections that follow. Headings are not scanned for constants.
    if (line.IsHeading) {
        OpenComment = QChar();
        return;
    }
    // [Code] returns here instead of reaching FindConstants on the whole line: in Pascal, "{cm:X}"
    // outside a string is a comment, so only the string literals are searched.
    if (IsSection(line, u"Code")) {
        ReadCode(line);
        return;
    }
    if (IsSection(line, u"Languages"))
        ReadLanguage(line);
    else if (IsSection(line, u"CustomMessages"))
        ReadDefinition(line, Texts.CustomMessages);
    else if (IsSection(line, u"Messages"))
        ReadDefinition(line, Texts.Messages);
    // Every other line is searched for constants, including lines of sections not listed above.
    // The offset is 0 because the text is the whole line.
    FindConstants(line, line.Text, 0);
}

void TTextsReader::ReadLanguage(const TScriptLine &line)
{
    const QHash<QString, QString> parameters = EntryParameters(line.Text);
    const QString name = parameters.value(QStringLiteral("name"));
    // An entry without a Name parameter is skipped entirely.
    if (name.isEmpty())
        return;
    QStringList files;
    // MessagesFile may list several files separated by commas. For example, "a.isl, b.isl" gives
    // two files, and empty pieces are dropped.
    for (const QString &file : parameters.value(QStringLiteral("messagesfile")).split(u','))
        if (!file.trimmed().isEmpty())
            files.append(file.trimmed());
    Texts.Languages.append(
        {name, files, {line.File, line.Line, ColumnOf(line.Text, FirstNonBlank(line.Text))}});
}

void TTextsReader::ReadDefinition(const TScriptLine &line, QList<TMessageDefinition> &into)
{
    const qsizetype separator = line.Text.indexOf(u'=');
    // A line without "=" defines nothing and is ignored.
    if (separator < 0)
        return;
    const QString key = line.Text.first(separator).trimmed().toString();
    // The key is split at its first dot. "de.Hello" gives Language "de" and Name "Hello", "a.b.c"
    // gives "a" and "b.c", and a key without a dot gets an empty Language.
    const qsizetype dot = key.indexOf(u'.');
    TMessageDefinition definition;
    definition.Language = dot < 0 ? QString() : key.left(dot);
    definition.Name = dot < 0 ? key : key.mid(dot + 1);
    definition.Value = line.Text.sliced(separator + 1).trimmed().toString();
    definition.Place = {line.File, line.Line, ColumnOf(line.Text, FirstNonBlank(line.Text))};
    // The column of the first non-blank character after "=": for "de.Hi=x" the separator is at
    // index 5 and the value at 6, so the column is 7. An empty value gives the column just past
    // the line's end.
    definition.ValueColumn = ColumnOf(line.Text, FirstNonBlank(line.Text, separator + 1));
    definition.InPlainCodePage = line.InPlainCodePage;
    into.append(definition);
}

/// "{cm:Name}" and "{cm:Name,arguments}" in text, which starts at offset of the line;
/// "{{" is a brace, not a constant.
void TTextsReader::FindConstants(const TScriptLine &line, QStringView text, qsizetype offset)
{
    // The loop stops one character before the end, because a "{" needs a following character to
    // start either "{{" or a constant.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'{')
            continue;
        // Both braces of "{{" are passed over, so "{{cm:X}" is literal text and not a use.
        if (text[i + 1] == u'{') {
            ++i;
            continue;
        }
        if (!text.sliced(i + 1).startsWith(u"cm:", Qt::CaseInsensitive))
            continue;
        // start points past "{cm:". For "x={cm:Go}", i is 2 and start is 6, so the recorded column
        // is 7.
        const qsizetype start = i + 4;
        qsizetype end = start;
        // The name ends at a comma (arguments follow), a closing brace, a nested "{" or the end of
        // the text. A trimmed empty name, as in "{cm:}", is not recorded.
        while (end < text.size() && text[end] != u',' && text[end] != u'}' && text[end] != u'{')
            ++end;
        const QString name = text.sliced(start, end - start).trimmed().toString();
        if (!name.isEmpty())
            Texts.Uses.append({name, {line.File, line.Line, ColumnOf(line.Text, offset + start)}});
    }
}

/// A Pascal line of [Code]: constants inside its string literals and calls of CustomMessage
/// with a literal name; comments are passed over, also those that span lines.
void TTextsReader::ReadCode(const TScriptLine &line)
{
    const QStringView text = line.Text;
    qsizetype i = 0;
    while (i < text.size()) {
        // Inside a brace comment that started earlier, everything up to the next "}" is skipped.
        // With no "}" on this line, the rest of the line is skipped and OpenComment stays set for
        // the next line.
        if (OpenComment == u'{') {
            const qsizetype end = text.indexOf(u'}', i);
            i = end < 0 ? text.size() : end + 1;
            if (end >= 0)
                OpenComment = QChar();
            continue;
        }
        if (OpenComment == u'(') {
            const qsizetype end = text.indexOf(u"*)", i);
            i = end < 0 ? text.size() : end + 2;
            if (end >= 0)
                OpenComment = QChar();
            continue;
        }
        const QChar c = text[i];
        // "//" comments out the rest of the line; it cannot start a comment that spans lines.
        if (c == u'/' && i + 1 < text.size() && text[i + 1] == u'/')
            return;
        // After the opener is recorded, the loop continues into the branches above, which find the
        // comment's end on this line or carry it to the next.
        if (c == u'{' || (c == u'(' && i + 1 < text.size() && text[i + 1] == u'*')) {
            OpenComment = c;
            i += c == u'{' ? 1 : 2;
            continue;
        }
        // A string literal runs to the next single quote that is not doubled. A doubled quote
        // stays in the scanned text, and an unclosed literal runs to the end of the line. The
        // offset i + 1 keeps the columns relative to the line.
        if (c == u'\'') {
            qsizetype end = i + 1;
            while (end < text.size() &&
                   (text[end] != u'\'' || (end + 1 < text.size() && text[end + 1] == u'\'')))
                end += text[end] == u'\'' ? 2 : 1;
            FindConstants(line, text.sliced(i + 1, qMin(end, text.size()) - i - 1), i + 1);
            i = end + 1;
            continue;
        }
        // Whole identifiers are read so that "MyCustomMessage" does not match. The comparison
        // ignores case, as Pascal identifiers do.
        if (c.isLetter() || c == u'_') {
            qsizetype end = i;
            while (end < text.size() && (text[end].isLetterOrNumber() || text[end] == u'_'))
                ++end;
            if (text.sliced(i, end - i).compare(u"CustomMessage", Qt::CaseInsensitive) == 0)
                FindCustomMessageCall(line, end);
            i = end;
            continue;
        }
        ++i;
    }
}

/// "CustomMessage('Name')" from the end of its identifier: the name when it is one literal.
void TTextsReader::FindCustomMessageCall(const TScriptLine &line, qsizetype nameEnd)
{
    // \G anchors the match at nameEnd, so only an opening parenthesis right after the identifier,
    // separated at most by white space, counts. The argument must be a single literal without
    // quotes, closed by ")". CustomMessage(Name) and CustomMessage('A' + B) record nothing.
    static const QRegularExpression call(QStringLiteral("\\G\\s*\\(\\s*'([^']*)'\\s*\\)"));
    const QString text = line.Text.toString();
    const QRegularExpressionMatch match = call.match(text, nameEnd);
    if (match.hasMatch() && !match.captured(1).trimmed().isEmpty())
        Texts.Uses.append({match.captured(1).trimmed(),
                           {line.File, line.Line, ColumnOf(line.Text, match.capturedStart(1))}});
}

} // namespace

int ColumnOf(QStringView text, qsizetype index)
{
    // The index is clamped to 0..size, so a position past the end gives the column just after the
    // last character.
    index = qBound(qsizetype(0), index, text.size());
    int column = 1;
    for (qsizetype i = 0; i < index; ++i)
        if (!text[i].isLowSurrogate() || i == 0 || !text[i - 1].isHighSurrogate())
            ++column;
    return column;
}

TScriptTexts ReadScriptTexts(const QString &scriptPath, const TScriptReadOptions &reading)
{
    TScriptTexts texts;
    // Each read starts with a fresh reader and no open comment, so no comment state carries from
    // one script to another.
    TTextsReader reader{texts, QChar()};
    WalkScript(scriptPath, reading, [&reader](const TScriptLine &line) { reader.Read(line); },
               &texts.Notes);
    return texts;
}

TScriptTexts ReadScriptTextsOf(const QString &text, const QString &scriptPath,
                               const TScriptReadOptions &reading)
{
    TScriptTexts texts;
    TTextsReader reader{texts, QChar()};
    WalkScriptText(text, scriptPath, reading, [&reader](const TScriptLine &line) { reader.Read(line); },
                   &texts.Notes);
    return texts;
}
