// Ostrapin's extraction on arbitrary scripts, prefixes and output names: the unit it makes
// must be Pascal that declares every collected message with its exact text, one declaration
// per line, and its unit name must be the name of its file.
#include "FuzzCheck.h"
#include "PascalSource.h"
#include "ResourceStrings.h"
#include "ScriptReader.h"

#include <QByteArray>
#include <QFileInfo>
#include <QRegularExpression>
#include <cstddef>
#include <cstdint>

namespace
{

/// The text of a Pascal string constant ('quoted' pieces with '' for a quote, #nn
/// characters); false when the constant is malformed.
bool ReadPascalString(QStringView literal, QString &text)
{
    text.clear();
    qsizetype i = 0;
    while (i < literal.size()) {
        if (literal[i] == u'\'') {
            for (++i;; ++i) {
                if (i >= literal.size())
                    return false;
                if (literal[i] == u'\'') {
                    if (i + 1 < literal.size() && literal[i + 1] == u'\'') {
                        text += u'\'';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                if (literal[i].unicode() < 32)
                    return false;
                text += literal[i];
            }
        } else if (literal[i] == u'#') {
            qsizetype end = i + 1;
            while (end < literal.size() && literal[end].isDigit() && literal[end].unicode() < 128)
                ++end;
            bool ok = false;
            const uint code = literal.sliced(i + 1, end - i - 1).toUInt(&ok);
            if (!ok || code > 0xFFFF)
                return false;
            text += QChar(char16_t(code));
            i = end;
        } else {
            return false;
        }
    }
    return true;
}

/// A declared name: a Pascal identifier, "&" before a reserved word, dots between parts.
bool IsDeclarationName(const QString &name)
{
    for (QString part : name.split(u'.')) {
        if (part.startsWith(u'&'))
            part.remove(0, 1);
        if (!IsPascalIdentifier(part))
            return false;
    }
    return true;
}

void CheckUnit(const QString &unitName, const TResourceStrings &collected)
{
    const QString text = ResourceUnitText(unitName, collected.Strings);
    FUZZ_CHECK(text.endsWith(QStringLiteral("\r\n")), text);
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.removeLast();
    for (const QString &line : lines)
        FUZZ_CHECK(!line.contains(u'\r') && !line.contains(u'\n'), line);
    FUZZ_CHECK(lines.size() == collected.Strings.size() + 8, text);
    FUZZ_CHECK(lines[0].startsWith(QStringLiteral("unit ")) && lines[0].endsWith(u';'), lines[0]);
    FUZZ_CHECK(IsDeclarationName(lines[0].sliced(5).chopped(1)), lines[0]);
    FUZZ_CHECK(lines[4] == QStringLiteral("resourcestring"), text);
    FUZZ_CHECK(lines[lines.size() - 2] == QStringLiteral("implementation"), text);
    FUZZ_CHECK(lines.back() == QStringLiteral("end."), text);

    for (qsizetype i = 0; i < collected.Strings.size(); ++i) {
        const QString &line = lines[5 + i];
        const qsizetype equals = line.indexOf(QStringLiteral(" = "));
        FUZZ_CHECK(line.startsWith(QStringLiteral("  ")) && equals > 2 && line.endsWith(u';'),
                   line);
        FUZZ_CHECK(IsDeclarationName(line.sliced(2, equals - 2)), line);
        QString value;
        FUZZ_CHECK(ReadPascalString(QStringView(line).sliced(equals + 3).chopped(1), value), line);
        FUZZ_CHECK(value == collected.Strings[i].Value, line << collected.Strings[i].Value);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The first line holds the prefix, the second the output name, the rest is the script.
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QList<QByteArray> parts = input.split('\n');
    if (parts.size() < 3)
        return 0;
    const QString prefix = QString::fromUtf8(parts[0]);
    const QString outName = QString::fromUtf8(parts[1]);
    const QByteArray script = input.sliced(parts[0].size() + parts[1].size() + 2);

    TScriptReadOptions reading;
    reading.FollowIncludes = false;
    reading.PlainCodePage = TCodePage(QStringLiteral("windows-1252"));
    const QString scriptPath = QStringLiteral("/work/project/setup.iss");
    const TResourceStrings collected = CollectResourceStrings(
        ReadScriptText(DecodeScriptBytes(script, reading), scriptPath, reading), prefix);
    for (const TResourceString &string : collected.Strings)
        FUZZ_CHECK(IsPascalIdentifier(string.Name), string.Name);

    const QString unitPath = ResourceUnitPath(scriptPath, outName);
    FUZZ_CHECK(unitPath.endsWith(QStringLiteral(".pas")), unitPath);
    const QString unitName = QFileInfo(unitPath).completeBaseName();
    FUZZ_CHECK(IsDeclarationName(unitName), outName << unitPath);
    CheckUnit(unitName, collected);

    qsizetype lost = 0;
    TCodePage(QStringLiteral("windows-1252"))
        .Encode(ResourceUnitText(unitName, collected.Strings), &lost);
    return 0;
}
