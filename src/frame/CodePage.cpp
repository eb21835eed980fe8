#include "CodePage.h"

#include "Format.h"
#include "Gettext.h"
#include "UserError.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

/// The language and territory of a locale name such as "de_DE.UTF-8@euro".
void SplitLocaleName(const QString &localeName, QString &language, QString &territory)
{
    QString name = localeName.section(u'.', 0, 0).section(u'@', 0, 0);
    language = name.section(u'_', 0, 0).toLower();
    territory = name.section(u'_', 1, 1).toUpper();
}

/// The locale that decides character handling, by the POSIX order of precedence.
QString CharacterLocaleName()
{
    for (const char *variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return value;
    }
    return QString();
}

} // namespace

QString AnsiCodePageOfLanguage(const QString &language, const QString &territory)
{
    static const struct {
        const char *codePage;
        const char *languages;
    } table[] = {
        {"windows-1250", " cs hu pl ro hr sk sl sq "},
        {"windows-1251", " ru uk bg be sr mk "},
        {"windows-1253", " el "},
        {"windows-1254", " tr "},
        {"windows-1255", " he "},
        {"windows-1256", " ar fa "},
        {"windows-1257", " et lv lt "},
        {"windows-1258", " vi "},
        {"windows-874", " th "},
        {"windows-932", " ja "},
        {"windows-949", " ko "},
    };
    if (language == u"zh") {
        const bool traditional = territory == u"TW" || territory == u"HK" || territory == u"MO";
        return QString::fromLatin1(traditional ? "windows-950" : "windows-936");
    }
    if (!language.isEmpty()) {
        const QString key = u' ' + language + u' ';
        for (const auto &row : table) {
            if (QString::fromLatin1(row.languages).contains(key))
                return QString::fromLatin1(row.codePage);
        }
    }
    return QStringLiteral("windows-1252");
}

QString SystemAnsiCodePage()
{
    QString language, territory;
    SplitLocaleName(CharacterLocaleName(), language, territory);
    return AnsiCodePageOfLanguage(language, territory);
}

QStringList AnsiCodePageNames()
{
    return {QStringLiteral("windows-1250"), QStringLiteral("windows-1251"),
            QStringLiteral("windows-1252"), QStringLiteral("windows-1253"),
            QStringLiteral("windows-1254"), QStringLiteral("windows-1255"),
            QStringLiteral("windows-1256"), QStringLiteral("windows-1257"),
            QStringLiteral("windows-1258"), QStringLiteral("windows-874"),
            QStringLiteral("windows-932"),  QStringLiteral("windows-936"),
            QStringLiteral("windows-949"),  QStringLiteral("windows-950")};
}

TCodePage::TCodePage(const QString &name)
    : FName(name), FConverterName(name.trimmed().toLatin1())
{
    const auto utf8 = QStringConverter::encodingForName(FConverterName.constData());
    FUtf8 = utf8 && *utf8 == QStringConverter::Utf8;
    FValid = !FConverterName.isEmpty() && QStringEncoder(FConverterName.constData()).isValid()
             && QStringDecoder(FConverterName.constData()).isValid();
}

TCodePage TCodePage::FromName(const QString &name)
{
    TCodePage codePage(name);
    if (!codePage.IsValid())
        throw EUserError(Format(_("Unknown code page: \"%s\""), name));
    return codePage;
}

QByteArray TCodePage::Encode(QStringView text, qsizetype *lostCharacters) const
{
    if (lostCharacters)
        *lostCharacters = 0;
    if (!FValid || text.isEmpty())
        return QByteArray();
    const auto flags = QStringConverter::Flag::Stateless;
    QStringEncoder encoder(FConverterName.constData(), flags);
    QByteArray whole = encoder.encode(text);
    // UTF-8 has a place for every character, and its encoder reports lone surrogates: only
    // the other code pages need the check that the text reads back.
    if (!encoder.hasError() && (FUtf8 || Decode(whole) == text))
        return whole;

    // Some characters have no place in the code page: convert one code point at a time so
    // that each of them becomes exactly one "?" and can be counted. Not every converter
    // reports the characters it substitutes, hence the check that the piece reads back. A
    // converter that met an error keeps reporting it, so a fresh one takes over after each.
    QByteArray result;
    result.reserve(whole.size());
    qsizetype lost = 0;
    QStringEncoder pieces(FConverterName.constData(), flags);
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        const QStringView character = text.sliced(i, length);
        const QByteArray piece = pieces.encode(character);
        if (pieces.hasError() || Decode(piece) != character) {
            result += '?';
            ++lost;
            pieces = QStringEncoder(FConverterName.constData(), flags);
        } else {
            result += piece;
        }
        i += length;
    }
    if (lostCharacters)
        *lostCharacters = lost;
    return result;
}

QString TCodePage::Decode(const QByteArray &bytes) const
{
    if (!FValid)
        return QString();
    QStringDecoder decoder(FConverterName.constData(), QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}
