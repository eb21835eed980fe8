#pragma once

#include "CodePage.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

/// An ini document held in memory, read whole and written back whole.
///
/// Reading: a byte-order mark selects UTF-8, UTF-16LE or UTF-16BE, other bytes are decoded in
/// the plain code page given; a NUL ends the text; lines end at CR LF, CR or LF and lose their
/// leading and trailing characters up to code 32; empty lines and lines beginning with ";"
/// are skipped; "[name]" starts a section (lines before the first one are ignored); in a
/// section "key=value" is an entry (both trimmed) and a line without "=" an entry with an empty
/// key. Nothing else is interpreted (quotes and a trailing ";" belong to the value). Section
/// names and keys compare without regard to case; when a section name or a key occurs more
/// than once, the first occurrence is the one that is read and written.
///
/// Writing: UpdateFile writes every section and entry in order, in UTF-8 with a byte-order
/// mark, replacing the file in one step.
class TMemIniFile
{
public:
    /// Reads fileName; a missing file (or an empty name) gives an empty document. Raises
    /// EUserError when the file exists but cannot be read.
    explicit TMemIniFile(const QString &fileName = QString(),
                         const TCodePage &plainCodePage = TCodePage::System());

    const QString &FileName() const { return FFileName; }

    /// Replaces the document by the ini text held in bytes (see the class comment).
    void SetBytes(const QByteArray &bytes);
    /// Replaces the document by an already decoded ini text.
    void SetText(const QString &text);
    /// The document as UpdateFile writes it (without the byte-order mark).
    QString GetText() const;
    void Clear() { FSections.clear(); }

    /// The value of the key's first entry in the section; Default when there is none.
    QString ReadString(const QString &Section, const QString &Ident, const QString &Default) const;
    void WriteString(const QString &Section, const QString &Ident, const QString &Value);
    /// The value as a decimal (or "$"/"0x" hexadecimal) integer; Default when it is none.
    int ReadInteger(const QString &Section, const QString &Ident, int Default) const;
    void WriteInteger(const QString &Section, const QString &Ident, int Value);
    /// True when the value is a non-zero integer; Default when it is no integer.
    bool ReadBool(const QString &Section, const QString &Ident, bool Default) const;
    void WriteBool(const QString &Section, const QString &Ident, bool Value);

    /// Every entry's key in file order, repeated keys included (empty for lines without "=").
    QStringList ReadSection(const QString &Section) const;
    /// The names of the sections in file order, each once.
    QStringList ReadSections() const;
    /// Every entry as "key=value" (a line without "=" as it stood), in file order.
    QStringList ReadSectionValues(const QString &Section) const;
    bool SectionExists(const QString &Section) const;
    bool ValueExists(const QString &Section, const QString &Ident) const;
    /// Removes the section, every heading of that name included.
    void EraseSection(const QString &Section);
    /// Removes every entry of that key from the section.
    void DeleteKey(const QString &Section, const QString &Ident);

    /// Writes the whole document to FileName(). Raises EUserError when that fails; the
    /// file on disk is then left as it was.
    void UpdateFile() const;

protected:
    /// escapedValues: values that would not read back unchanged (leading or trailing blanks,
    /// control characters, a leading double quote) are written as a double-quoted text with
    /// backslash escapes, and such texts are unquoted when read.
    TMemIniFile(const QString &fileName, const TCodePage &plainCodePage, bool escapedValues);

private:
    struct TEntry
    {
        QString Key;
        QString Value; ///< for a line without "=": the whole line
        bool HasSeparator = true;
    };
    struct TSection
    {
        QString Name;
        QList<TEntry> Entries;
    };

    void LoadFile();
    const TSection *FindSection(const QString &Section) const;
    TSection *FindSection(const QString &Section);
    /// The index of the key's first entry, or -1.
    static qsizetype FindEntry(const TSection &section, const QString &Ident);

    QString FFileName;
    TCodePage FPlainCodePage;
    bool FEscapedValues = false;
    QList<TSection> FSections;
};

/// A program's settings file: an ini document whose bytes without a byte-order mark are UTF-8,
/// and in which every value, whatever characters it holds, reads back as it was written.
class TSettingsFile : public TMemIniFile
{
public:
    explicit TSettingsFile(const QString &fileName);
};
