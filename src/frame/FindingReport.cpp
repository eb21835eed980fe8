/*
 * Writes a check's findings in one of four formats. gcc and github lines go straight to the stream
 * on each Add. json writes each object as it comes, with the opening bracket written by the first
 * Add and the closing one by Finish. sarif keeps results and rule ids in memory and writes the
 * whole log in Finish. RuleIndex keeps FRuleIds and FRuleDescriptions parallel, so a result's
 * ruleIndex points at its entry in the driver's rules. Finish acts only once, whether called by
 * the owner or by the destructor.
 */
#include "FindingReport.h"

#include "Format.h"
#include "Gettext.h"
#include "VersionInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <QUrl>
#include <charconv>

namespace
{

/// n in decimal digits, written into buffer: a stream formats a number through its locale,
/// which costs more than the rest of a report's line.
QLatin1StringView Decimal(int n, char (&buffer)[16])
{
    // An int needs at most 11 characters with its sign, so 16 always suffice.
    const std::to_chars_result end = std::to_chars(buffer, buffer + sizeof buffer, n);
    return QLatin1StringView(buffer, end.ptr);
}

struct TFormatName {
    const char *Name;
    TReportFormat Format;
};
constexpr TFormatName FormatNames[] = {
    {"gcc", TReportFormat::rfGcc},
    {"json", TReportFormat::rfJson},
    {"sarif", TReportFormat::rfSarif},
    {"github", TReportFormat::rfGithub},
};

QString GithubCommand(const QString &severity)
{
    // Every severity besides "error" and "note", unknown ones included, becomes a warning command.
    if (severity == u"error")
        return QStringLiteral("error");
    if (severity == u"note")
        return QStringLiteral("notice");
    return QStringLiteral("warning");
}

QString SarifLevel(const QString &severity)
{
    // SARIF has the levels error, warning and note; any other severity becomes warning.
    return severity == u"error" || severity == u"note" ? severity : QStringLiteral("warning");
}

QJsonArray JsonStrings(const QStringList &texts)
{
    return QJsonArray::fromStringList(texts);
}

QJsonObject JsonFinding(const TFinding &finding)
{
    return QJsonObject{
        {QStringLiteral("file"), finding.File},
        {QStringLiteral("line"), finding.Line},
        {QStringLiteral("column"), finding.Column},
        {QStringLiteral("endColumn"), finding.EndColumn},
        {QStringLiteral("rule"), finding.Rule},
        {QStringLiteral("severity"), finding.Severity},
        {QStringLiteral("message"), finding.Message},
        {QStringLiteral("word"), finding.Word},
        {QStringLiteral("suggestions"), JsonStrings(finding.Suggestions)},
        {QStringLiteral("msgid"), finding.MsgId},
    };
}

// JSON text of a document. U+FEFF can only stand inside a string there; written as an escape, no
// reader takes it for a byte-order mark and drops it (Qt's own reader does at a string's start).
QByteArray JsonText(const QJsonDocument &document, QJsonDocument::JsonFormat format)
{
    // The replacement works on the UTF-8 bytes of U+FEFF, which toJson writes unescaped.
    return document.toJson(format).replace("\xEF\xBB\xBF", "\\ufeff");
}

} // namespace

bool ParseReportFormat(const QString &name, TReportFormat &format)
{
    for (const TFormatName &entry : FormatNames)
        if (name.compare(QLatin1String(entry.Name), Qt::CaseInsensitive) == 0) {
            format = entry.Format;
            return true;
        }
    return false;
}

QString UnknownReportFormatMessage(const QString &name)
{
    return ::Format(_("Unknown report format \"%s\": use -format:gcc, -format:json, "
                      "-format:sarif or -format:github."),
                    name);
}

QString GithubEscapeData(const QString &text)
{
    QString escaped = text;
    // "%" goes first, so that the "%0D" and "%0A" written after it are not escaped again: "50%\n"
    // becomes "50%25%0A".
    escaped.replace(u'%', QStringLiteral("%25"));
    escaped.replace(u'\r', QStringLiteral("%0D"));
    escaped.replace(u'\n', QStringLiteral("%0A"));
    return escaped;
}

QString GithubEscapeProperty(const QString &text)
{
    // Built on GithubEscapeData, so "%" is still escaped before the other characters.
    QString escaped = GithubEscapeData(text);
    escaped.replace(u':', QStringLiteral("%3A"));
    escaped.replace(u',', QStringLiteral("%2C"));
    return escaped;
}

QString SarifUri(const QString &fileName)
{
    const QString path = QDir::fromNativeSeparators(fileName);
    // Absolute paths become file: URIs; relative ones keep only unreserved characters and "/": "a
    // b/c.po" becomes "a%20b/c.po".
    if (QDir::isAbsolutePath(path))
        return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    return QString::fromLatin1(QUrl::toPercentEncoding(path, "/"));
}

// FOut is set from FOwnStream, which works because FOwnStream is declared before FOut and so is
// constructed first.
TFindingReport::TFindingReport(TReportFormat format, const QString &toolName, QIODevice &out)
    : FFormat(format), FToolName(toolName), FOwnStream(std::make_unique<QTextStream>(&out)),
      FOut(FOwnStream.get())
{
}

// The caller's stream is borrowed and must outlive the report.
TFindingReport::TFindingReport(TReportFormat format, const QString &toolName, QTextStream &out)
    : FFormat(format), FToolName(toolName), FOut(&out)
{
}

TFindingReport::~TFindingReport()
{
    // Completes a json or sarif document even when the owner never calls Finish; a call made
    // earlier makes this one do nothing.
    Finish();
}

void TFindingReport::DescribeRule(const QString &rule, const QString &description)
{
    // Registers the rule when it is new, so a described rule is listed in sarif even if it has no
    // findings, and keeps the index its results use.
    const int index = RuleIndex(rule);
    FRuleDescriptions[index] = description;
}

void TFindingReport::Add(const TFinding &finding)
{
    // Counted before AddJson, which takes a count of 1 to mean the first object.
    ++FCount;
    switch (FFormat) {
    case TReportFormat::rfGcc: {
        // GccLine > 0 swaps both line and column for the gcc pair. A line of 0 with column 5 gives
        // "file:0:5: text"; both 0 give "file: text".
        const int line = finding.GccLine > 0 ? finding.GccLine : finding.Line;
        const int column = finding.GccLine > 0 ? finding.GccColumn : finding.Column;
        // A column needs its line in front, even one the tool could not tell (0).
        char number[16];
        *FOut << finding.File;
        if (line > 0 || column > 0)
            *FOut << ':' << Decimal(line, number);
        if (column > 0)
            *FOut << ':' << Decimal(column, number);
        *FOut << ": " << finding.GccText << '\n';
        break;
    }
    case TReportFormat::rfGithub:
        *FOut << "::" << GithubCommand(finding.Severity)
              << " file=" << GithubEscapeProperty(finding.File);
        // col is written only with a line, and endColumn only when the span ends after a known
        // column.
        if (finding.Line > 0)
            *FOut << ",line=" << finding.Line;
        if (finding.Line > 0 && finding.Column > 0)
            *FOut << ",col=" << finding.Column;
        if (finding.Line > 0 && finding.EndColumn > finding.Column && finding.Column > 0)
            *FOut << ",endColumn=" << finding.EndColumn;
        // The title joins the tool's name and the rule, such as "<tool> spelling".
        if (!finding.Rule.isEmpty())
            *FOut << ",title=" << GithubEscapeProperty(FToolName + u' ' + finding.Rule);
        *FOut << "::" << GithubEscapeData(finding.Message) << '\n';
        break;
    case TReportFormat::rfJson:
        AddJson(finding);
        break;
    case TReportFormat::rfSarif:
        AddSarif(finding);
        break;
    }
}

void TFindingReport::AddJson(const TFinding &finding)
{
    // Each object is written as it comes, so a long report is not held in memory.
    *FOut << (FCount == 1 ? "[\n" : ",\n")
          << JsonText(QJsonDocument(JsonFinding(finding)), QJsonDocument::Compact);
}

void TFindingReport::AddSarif(const TFinding &finding)
{
    QJsonObject region;
    // A region is written only with a line, and columns only inside it.
    if (finding.Line > 0) {
        region.insert(QStringLiteral("startLine"), finding.Line);
        if (finding.Column > 0)
            region.insert(QStringLiteral("startColumn"), finding.Column);
        if (finding.Column > 0 && finding.EndColumn > finding.Column)
            region.insert(QStringLiteral("endColumn"), finding.EndColumn);
    }
    QJsonObject physical{
        {QStringLiteral("artifactLocation"),
         QJsonObject{{QStringLiteral("uri"), SarifUri(finding.File)}}}};
    if (!region.isEmpty())
        physical.insert(QStringLiteral("region"), region);
    QJsonObject properties;
    if (!finding.Word.isEmpty())
        properties.insert(QStringLiteral("word"), finding.Word);
    if (!finding.Suggestions.isEmpty())
        properties.insert(QStringLiteral("suggestions"), JsonStrings(finding.Suggestions));
    if (!finding.MsgId.isEmpty())
        properties.insert(QStringLiteral("msgid"), finding.MsgId);
    QJsonObject result{
        {QStringLiteral("ruleId"), finding.Rule},
        {QStringLiteral("ruleIndex"), RuleIndex(finding.Rule)},
        {QStringLiteral("level"), SarifLevel(finding.Severity)},
        {QStringLiteral("message"), QJsonObject{{QStringLiteral("text"), finding.Message}}},
        {QStringLiteral("locations"),
         QJsonArray{QJsonObject{{QStringLiteral("physicalLocation"), physical}}}},
    };
    if (!properties.isEmpty())
        result.insert(QStringLiteral("properties"), properties);
    FSarifResults.append(result);
}

int TFindingReport::RuleIndex(const QString &rule)
{
    qsizetype index = FRuleIds.indexOf(rule);
    if (index < 0) {
        index = FRuleIds.size();
        FRuleIds << rule;
        FRuleDescriptions << QString();
    }
    return int(index);
}

void TFindingReport::Summary(const QString &text)
{
    // json and sarif leave the summary out, so their documents stay parseable.
    if (FFormat == TReportFormat::rfGcc || FFormat == TReportFormat::rfGithub)
        *FOut << text << '\n';
}

void TFindingReport::WriteSarif()
{
    QJsonArray rules;
    for (qsizetype i = 0; i < FRuleIds.size(); ++i) {
        QJsonObject rule{{QStringLiteral("id"), FRuleIds[i]}};
        if (!FRuleDescriptions[i].isEmpty())
            rule.insert(QStringLiteral("shortDescription"),
                        QJsonObject{{QStringLiteral("text"), FRuleDescriptions[i]}});
        rules.append(rule);
    }
    QJsonObject driver{{QStringLiteral("name"), FToolName}, {QStringLiteral("rules"), rules}};
    // Version order: SetToolVersion, then the program's version record, then the application's; no
    // version key when all three are empty.
    QString version = FToolVersion;
    if (version.isEmpty())
        version = ProgramVersionInfo.Version;
    if (version.isEmpty())
        version = QCoreApplication::applicationVersion();
    if (!version.isEmpty())
        driver.insert(QStringLiteral("version"), version);
    const QJsonObject run{
        {QStringLiteral("tool"), QJsonObject{{QStringLiteral("driver"), driver}}},
        {QStringLiteral("columnKind"), QStringLiteral("unicodeCodePoints")},
        {QStringLiteral("results"), FSarifResults},
    };
    const QJsonObject log{
        {QStringLiteral("$schema"), QStringLiteral("https://json.schemastore.org/sarif-2.1.0.json")},
        {QStringLiteral("version"), QStringLiteral("2.1.0")},
        {QStringLiteral("runs"), QJsonArray{run}},
    };
    *FOut << JsonText(QJsonDocument(log), QJsonDocument::Indented);
}

void TFindingReport::Finish()
{
    if (FFinished)
        return;
    FFinished = true;
    // A json report with no findings is written as "[]".
    if (FFormat == TReportFormat::rfJson)
        *FOut << (FCount == 0 ? "[]\n" : "\n]\n");
    else if (FFormat == TReportFormat::rfSarif)
        WriteSarif();
    // Flushes in every format, gcc and github included.
    FOut->flush();
}
