// Ostrapin's check on arbitrary scripts: it must not fail, and every finding must name the
// script it read and a line and column that exist in it.
#include "FuzzCheck.h"
#include "ScriptCheck.h"
#include "ScriptReader.h"
#include "ScriptTexts.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

namespace
{

/// The lines of text as the script reader counts them: CR, LF and CR LF end a line.
QList<QStringView> LinesOf(const QString &text)
{
    QList<QStringView> lines;
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        lines.append(QStringView(text).sliced(start, end - start));
        start = end + (end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n' ? 2 : 1);
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    TCheckOptions options;
    options.ReportUnused = true;
    options.Reading.FollowIncludes = false;
    options.Reading.PlainCodePage = TCodePage(QStringLiteral("windows-1252"));
    const QString scriptPath = QStringLiteral("/work/project/setup.iss");
    const QString text = DecodeScriptBytes(input, options.Reading);
    const TCheckResult result =
        CheckScriptTexts(ReadScriptTextsOf(text, scriptPath, options.Reading),
                         QStringLiteral("/work/project/"), options);

    const QList<QStringView> lines = LinesOf(text);
    for (const TFinding &finding : result.Findings) {
        FUZZ_CHECK(finding.File == scriptPath, finding.File);
        FUZZ_CHECK(finding.Line >= 1 && finding.Line <= lines.size(), finding.Line << lines.size());
        const QStringView line = lines[finding.Line - 1];
        FUZZ_CHECK(finding.Column >= 1 && finding.Column <= ColumnOf(line, line.size()),
                   finding.Line << finding.Column << line.toString());
        FUZZ_CHECK(!finding.Message.isEmpty() && finding.GccText.endsWith(finding.Message),
                   finding.GccText);
    }
    return 0;
}
