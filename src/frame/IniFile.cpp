/*
 * An ini document is held as an ordered list of sections, each an ordered list of entries, so
 * GetText writes them back in the order read. Loading decodes the bytes by their byte-order mark
 * or the plain code page, then SetText parses line by line. Reads and writes find sections and
 * keys without regard to case, always taking the first match; writes append a section or entry
 * when none matches. With escaped values, every parsed value goes through UnescapeValue and every
 * written one through EscapeValue. UpdateFile hands the UTF-8 text with a byte-order mark to
 * WriteFileSafely.
 */
#include "IniFile.h"

#include "Format.h"
#include "Gettext.h"
#include "SafeWrite.h"
#include "TextHelpers.h"
#include "UserError.h"

#include <QFile>
#include <QStringDecoder>

namespace {

QString DecodeIniBytes(const QByteArray &bytes, const TCodePage &plainCodePage)
{
    QString text;
    // The mark itself is dropped: UTF-8 decoding starts at byte 3, UTF-16 at byte 2.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        text = QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    else if (bytes.startsWith("\xFF\xFE"))
        text = QStringDecoder(QStringConverter::Utf16LE).decode(bytes.sliced(2));
    else if (bytes.startsWith("\xFE\xFF"))
        text = QStringDecoder(QStringConverter::Utf16BE).decode(bytes.sliced(2));
    else
        text = plainCodePage.Decode(bytes);
    // Everything from the first NUL on is discarded.
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    return text;
}

bool NeedsEscape(const QString &value)
{
    // Only values that SetText would alter get quotes: its Trim removes leading and trailing
    // characters up to code 32, and a leading quote would be unescaped.
    if (value.isEmpty())
        return false;
    // A value ending with "]" behind a key beginning with "[" would make the line a section
    // heading.
    if (value.front().unicode() <= 32 || value.back().unicode() <= 32 || value.front() == u'"'
        || value.back() == u']')
        return true;
    // A CR or LF inside would split the line, so any control character forces quoting.
    for (QChar c : value) {
        if (c.unicode() < 32)
            return true;
    }
    return false;
}

QString EscapeValue(const QString &value)
{
    if (!NeedsEscape(value))
        return value;
    QString result = QStringLiteral("\"");
    for (QChar c : value) {
        switch (c.unicode()) {
        case '\\': result += QStringLiteral("\\\\"); break;
        case '"': result += QStringLiteral("\\\""); break;
        case '\n': result += QStringLiteral("\\n"); break;
        case '\r': result += QStringLiteral("\\r"); break;
        case '\t': result += QStringLiteral("\\t"); break;
        default:
            // Other control characters become two hex digits, e.g. code 1 as "\x01".
            if (c.unicode() < 32)
                result += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar(u'0'));
            else
                result += c;
        }
    }
    return result + u'"';
}

QString UnescapeValue(const QString &value)
{
    // Unquoted values, and a lone quote character, come back unchanged.
    if (value.size() < 2 || value.front() != u'"' || value.back() != u'"')
        return value;
    QString result;
    const qsizetype end = value.size() - 1;
    for (qsizetype i = 1; i < end; ++i) {
        const QChar c = value[i];
        // Past the last inner character next is QChar(), so a backslash just before the closing
        // quote falls to the final branch and is kept.
        const QChar next = i + 1 < end ? value[i + 1] : QChar();
        bool hex = false;
        // Two hex digits are parsed only when both lie before the closing quote. Example: "\x0a"
        // has size 6, end 5; at i = 1, 4 < 5 holds and "0a" gives 10.
        const ushort code = next == u'x' && i + 3 < end ? value.mid(i + 2, 2).toUShort(&hex, 16) : 0;
        if (c != u'\\') {
            result += c;
        } else if (next == u'\\' || next == u'"') {
            result += next;
            ++i;
        } else if (next == u'n' || next == u'r' || next == u't') {
            result += next == u'n' ? u'\n' : next == u'r' ? u'\r' : u'\t';
            ++i;
        } else if (hex) {
            result += QChar(code);
            // Skips the "x" and both digits; the loop's ++i skips the backslash.
            i += 3;
        } else {
            result += c; // not an escape written here (a quoted value typed by hand): keep it
        }
    }
    return result;
}

bool ParseInteger(const QString &text, int &value)
{
    bool ok = false;
    // "$1F" and "0x1F" both give 31; trailing text or overflow makes toInt fail, so ReadInteger
    // falls back to its Default.
    if (text.startsWith(u'$'))
        value = text.mid(1).toInt(&ok, 16);
    else if (text.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive))
        value = text.mid(2).toInt(&ok, 16);
    else
        value = text.toInt(&ok, 10);
    return ok;
}

} // namespace

TMemIniFile::TMemIniFile(const QString &fileName, const TCodePage &plainCodePage)
    : TMemIniFile(fileName, plainCodePage, false)
{
}

TMemIniFile::TMemIniFile(const QString &fileName, const TCodePage &plainCodePage,
                         bool escapedValues)
    : FFileName(fileName), FPlainCodePage(plainCodePage), FEscapedValues(escapedValues)
{
    LoadFile();
}

void TMemIniFile::LoadFile()
{
    // No file means an empty document without an error.
    if (FFileName.isEmpty() || !QFile::exists(FFileName))
        return;
    QFile file(FFileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EUserError(Format(_("Cannot open file \"%s\". %s"), FFileName, file.errorString()));
    SetBytes(file.readAll());
}

void TMemIniFile::SetBytes(const QByteArray &bytes)
{
    SetText(DecodeIniBytes(bytes, FPlainCodePage));
}

void TMemIniFile::SetText(const QString &text)
{
    FSections.clear();
    TSection *current = nullptr;
    qsizetype start = 0;
    // The <= lets a last line without a line end be parsed; start == size then yields one empty
    // line, which is skipped.
    while (start <= text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        const QString line = Trim(QStringView(text).sliced(start, end - start));
        // CR LF counts as one line end. Example: in "a\r\nb", end is 1 and start moves to 3.
        start = end + (end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n' ? 2 : 1);

        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        // "[ Main ]" gives the name "Main". A repeated heading becomes a second TSection, which
        // lookups never reach.
        if (line.startsWith(u'[') && line.endsWith(u']') && line.size() >= 2) {
            FSections.append({Trim(QStringView(line).sliced(1, line.size() - 2)), {}});
            // Taken again after each append, since appending may move the sections in memory.
            current = &FSections.back();
            continue;
        }
        // Entries before the first heading are dropped.
        if (!current)
            continue;
        // The first "=" splits, so "a=b=c" gives key "a" and value "b=c".
        const qsizetype separator = line.indexOf(u'=');
        if (separator < 0) {
            current->Entries.append({QString(), line, false});
            continue;
        }
        QString value = Trim(QStringView(line).sliced(separator + 1));
        // Unescaping after Trim lets blanks inside the quotes survive.
        if (FEscapedValues)
            value = UnescapeValue(value);
        current->Entries.append({Trim(QStringView(line).first(separator)), value, true});
    }
}

QString TMemIniFile::GetText() const
{
    QString text;
    for (const TSection &section : FSections) {
        // Section names are written without escaping, and each section ends with a blank line.
        text += u'[' + section.Name + QStringLiteral("]\n");
        for (const TEntry &entry : section.Entries) {
            if (entry.HasSeparator)
                text += entry.Key + u'=' + (FEscapedValues ? EscapeValue(entry.Value) : entry.Value);
            else
                text += entry.Value;
            text += u'\n';
        }
        text += u'\n';
    }
    return text;
}

const TMemIniFile::TSection *TMemIniFile::FindSection(const QString &Section) const
{
    for (const TSection &section : FSections) {
        if (section.Name.compare(Section, Qt::CaseInsensitive) == 0)
            return &section;
    }
    return nullptr;
}

TMemIniFile::TSection *TMemIniFile::FindSection(const QString &Section)
{
    // The non-const overload is only reached on a non-const document, so the section may be
    // changed through the result.
    return const_cast<TSection *>(std::as_const(*this).FindSection(Section));
}

qsizetype TMemIniFile::FindEntry(const TSection &section, const QString &Ident)
{
    for (qsizetype i = 0; i < section.Entries.size(); ++i) {
        const TEntry &entry = section.Entries[i];
        // Lines without "=" never match, even for an empty Ident.
        if (entry.HasSeparator && entry.Key.compare(Ident, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString TMemIniFile::ReadString(const QString &Section, const QString &Ident,
                                const QString &Default) const
{
    const TSection *section = FindSection(Section);
    const qsizetype entry = section ? FindEntry(*section, Ident) : -1;
    return entry >= 0 ? section->Entries[entry].Value : Default;
}

void TMemIniFile::WriteString(const QString &Section, const QString &Ident, const QString &Value)
{
    TSection *section = FindSection(Section);
    if (!section) {
        // A new section goes at the end with the name spelled as given.
        FSections.append({Section, {}});
        section = &FSections.back();
    }
    if (const qsizetype entry = FindEntry(*section, Ident); entry >= 0)
        section->Entries[entry].Value = Value;
    else
        section->Entries.append({Ident, Value, true});
}

int TMemIniFile::ReadInteger(const QString &Section, const QString &Ident, int Default) const
{
    int value = 0;
    return ParseInteger(ReadString(Section, Ident, QString()), value) ? value : Default;
}

void TMemIniFile::WriteInteger(const QString &Section, const QString &Ident, int Value)
{
    WriteString(Section, Ident, QString::number(Value));
}

bool TMemIniFile::ReadBool(const QString &Section, const QString &Ident, bool Default) const
{
    // "2" reads as true; "yes" is no integer and gives Default.
    return ReadInteger(Section, Ident, Default ? 1 : 0) != 0;
}

void TMemIniFile::WriteBool(const QString &Section, const QString &Ident, bool Value)
{
    WriteString(Section, Ident, Value ? QStringLiteral("1") : QStringLiteral("0"));
}

QStringList TMemIniFile::ReadSection(const QString &Section) const
{
    QStringList keys;
    if (const TSection *section = FindSection(Section)) {
        for (const TEntry &entry : section->Entries)
            keys.append(entry.Key);
    }
    return keys;
}

QStringList TMemIniFile::ReadSections() const
{
    QStringList names;
    for (const TSection &section : FSections) {
        // A repeated section name is listed at its first occurrence only, the one FindSection
        // returns.
        if (FindSection(section.Name) == &section)
            names.append(section.Name);
    }
    return names;
}

QStringList TMemIniFile::ReadSectionValues(const QString &Section) const
{
    QStringList lines;
    if (const TSection *section = FindSection(Section)) {
        for (const TEntry &entry : section->Entries)
            lines.append(entry.HasSeparator ? entry.Key + u'=' + entry.Value : entry.Value);
    }
    return lines;
}

bool TMemIniFile::SectionExists(const QString &Section) const
{
    return FindSection(Section) != nullptr;
}

bool TMemIniFile::ValueExists(const QString &Section, const QString &Ident) const
{
    const TSection *section = FindSection(Section);
    return section && FindEntry(*section, Ident) >= 0;
}

void TMemIniFile::EraseSection(const QString &Section)
{
    // Unlike the lookups, this removes every heading of that name.
    FSections.removeIf([&](const TSection &section) {
        return section.Name.compare(Section, Qt::CaseInsensitive) == 0;
    });
}

void TMemIniFile::DeleteKey(const QString &Section, const QString &Ident)
{
    if (TSection *section = FindSection(Section)) {
        section->Entries.removeIf([&](const TEntry &entry) {
            return entry.HasSeparator && entry.Key.compare(Ident, Qt::CaseInsensitive) == 0;
        });
    }
}

void TMemIniFile::UpdateFile() const
{
    // With the mark prepended, the file reads back as UTF-8 whatever plain code page the reader
    // uses.
    WriteFileSafely(FFileName, "\xEF\xBB\xBF" + GetText().toUtf8());
}

// UTF-8 as plain code page and escaped values make any written value read back unchanged.
TSettingsFile::TSettingsFile(const QString &fileName)
    : TMemIniFile(fileName, TCodePage::Utf8(), true)
{
}
