#pragma once

#include <QString>
#include <QStringView>
#include <array>

/// The header fields of a catalogue that the model knows, in the order they are written.
enum TPoHeaderIds {
    hiProjectId,
    hiCreationDate,
    hiRevisionDate,
    hiLastTranslator,
    hiLanguageTeam,
    hiLanguage,
    hiMIMEVersion,
    hiContentType,
    hiContentEncoding,
    hiPluralForms,
    hiXGenerator,
    hiXSourceCharset,
};

inline constexpr int PoHeaderCount = hiXSourceCharset + 1;

/// The key that introduces each field in the header text ("Language:").
extern const std::array<QLatin1StringView, PoHeaderCount> HeaderNames;

/// The values of the known header fields (the text after the key, trimmed).
class TPoHeader
{
public:
    const QString &Item(TPoHeaderIds index) const { return FHeaderItems[index]; }
    void SetItem(TPoHeaderIds index, const QString &value) { FHeaderItems[index] = value; }

    /// Takes the value of every known field from the header lines of text; fields whose key
    /// does not occur keep their value.
    void ParseHeader(QStringView text);
    /// The header text with the known fields set to their values: the lines of previous
    /// whose key is not known stay as they are, in place; a known field that is empty is left
    /// out, and one that previous lacks is added at the end.
    QString BuildHeader(QStringView previous) const;

private:
    std::array<QString, PoHeaderCount> FHeaderItems;
};
