#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

/// The single-byte (ANSI) code page of the user's locale, as a converter name such as
/// "windows-1252": the Windows code page of the locale's language, "windows-1252" for every
/// other language and for the C locale.
QString SystemAnsiCodePage();

/// The Windows ANSI code page of a language ("ru" gives "windows-1251"; "zh" with the
/// territory "TW" gives "windows-950"), "windows-1252" for every language without one of its own.
QString AnsiCodePageOfLanguage(const QString &language, const QString &territory = QString());

/// The Windows ANSI code pages by their converter names ("windows-1250" ... "windows-950").
QStringList AnsiCodePageNames();

/// A text encoding known by name ("windows-1251", "utf-8", ...). Encoding writes "?" for every
/// character the code page cannot hold and can count them, so that losses are never silent.
class TCodePage
{
public:
    /// The code page of that name; IsValid() tells whether the platform knows it.
    explicit TCodePage(const QString &name);

    /// The code page of that name; raises EUserError when the platform does not know it.
    static TCodePage FromName(const QString &name);
    static TCodePage System() { return TCodePage(SystemAnsiCodePage()); }
    static TCodePage Utf8() { return TCodePage(QStringLiteral("utf-8")); }

    bool IsValid() const { return FValid; }
    bool IsUtf8() const { return FUtf8; }
    const QString &Name() const { return FName; }

    /// The text in this code page; lostCharacters receives the number of characters
    /// (code points) written as "?" because the code page has no place for them.
    QByteArray Encode(QStringView text, qsizetype *lostCharacters = nullptr) const;
    /// The bytes read in this code page; byte sequences it does not define become U+FFFD.
    QString Decode(const QByteArray &bytes) const;

private:
    QString FName;
    QByteArray FConverterName;
    bool FValid = false;
    bool FUtf8 = false;
};
