// The ini reader on arbitrary bytes, as a settings file and as an installer script, with
// every byte-order mark and several plain code pages. Whatever it reads must come out of
// the writer in a form that reads back the same, and a value stored in a settings file must
// read back unchanged whatever characters it holds.
#include "FuzzCheck.h"
#include "IniFile.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace
{

/// A settings document built from bytes in memory, without a file.
class TFuzzSettings : public TSettingsFile
{
public:
    TFuzzSettings() : TSettingsFile(QString()) {}
};

/// Everything a reader of the document can see, to compare two documents.
QStringList Contents(const TMemIniFile &document)
{
    QStringList contents;
    for (const QString &section : document.ReadSections()) {
        contents << u'[' + section + u']';
        contents << document.ReadSectionValues(section);
        for (const QString &key : document.ReadSection(section))
            contents << key + QStringLiteral(" -> ") + document.ReadString(section, key, QString());
    }
    return contents;
}

/// The document written as its file holds it (UTF-8 with a byte-order mark) and read again.
void CheckWrittenFormReadsBack(const TMemIniFile &document, TMemIniFile &reread)
{
    const QString text = document.GetText();
    reread.SetBytes("\xEF\xBB\xBF" + text.toUtf8());
    FUZZ_CHECK(reread.GetText() == QString::fromUtf8(text.toUtf8()), text);
    if (text == QString::fromUtf8(text.toUtf8()))
        FUZZ_CHECK(Contents(reread) == Contents(document), text);
}

void CheckScript(const QByteArray &bytes, const TCodePage &codePage)
{
    TMemIniFile script(QString(), codePage);
    script.SetBytes(bytes);
    for (const QString &section : script.ReadSections()) {
        for (const QString &key : script.ReadSection(section)) {
            script.ReadInteger(section, key, 0);
            script.ReadBool(section, key, false);
        }
    }
    TMemIniFile reread(QString(), codePage);
    CheckWrittenFormReadsBack(script, reread);
}

void CheckSettings(const QByteArray &bytes)
{
    TFuzzSettings settings;
    settings.SetBytes(bytes);
    TFuzzSettings reread;
    CheckWrittenFormReadsBack(settings, reread);

    // A value holding anything at all (NUL, line ends, quotes, backslashes, blanks at
    // either end) must survive the settings file.
    const QString value = QString::fromUtf8(bytes);
    settings.WriteString(QStringLiteral("Fuzz"), QStringLiteral("Value"), value);
    TFuzzSettings written;
    written.SetBytes("\xEF\xBB\xBF" + settings.GetText().toUtf8());
    FUZZ_CHECK(written.ReadString(QStringLiteral("Fuzz"), QStringLiteral("Value"), QString()) ==
                   value,
               value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    // The first byte chooses a byte-order mark to put before the rest, the code page of
    // bytes without one and whether the text is a settings file or a script.
    static const char *const marks[] = {"", "\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"};
    static const TCodePage codePages[] = {
        TCodePage(QStringLiteral("windows-1252")), TCodePage(QStringLiteral("utf-8")),
        TCodePage(QStringLiteral("windows-1251")), TCodePage(QStringLiteral("windows-932"))};
    const uint8_t mode = data[0];
    const QByteArray bytes =
        QByteArray(marks[mode & 3]) +
        QByteArray(reinterpret_cast<const char *>(data) + 1, static_cast<qsizetype>(size - 1));
    if (mode & 4)
        CheckSettings(bytes);
    else
        CheckScript(bytes, codePages[(mode >> 3) & 3]);
    return 0;
}
