#pragma once

#include <QJsonArray>
#include <QString>
#include <QStringList>
#include <memory>

class QIODevice;
class QTextStream;

/// The forms in which a check reports its findings.
enum class TReportFormat {
    /// "FILE:LINE:COL: text", one line per finding: the tool's own line, for people and editors.
    rfGcc,
    /// One JSON array with an object per finding.
    rfJson,
    /// One SARIF 2.1.0 log with one run.
    rfSarif,
    /// GitHub Actions workflow commands, "::warning file=…,line=…,col=…::message".
    rfGithub,
};

/// The format named "gcc", "json", "sarif" or "github" (any letter case); false for another name.
bool ParseReportFormat(const QString &name, TReportFormat &format);
/// The message for a -format: value that names no format, listing the names there are.
QString UnknownReportFormatMessage(const QString &name);

/// One finding of a check. Positions are 1-based, columns counted in characters (code points);
/// 0 means the finding has no such position.
struct TFinding {
    QString File;
    int Line = 0;
    int Column = 0;
    /// The column just after the finding's last character; 0 when it marks no span.
    int EndColumn = 0;
    /// The position of the gcc line when the tool's own line counts differently (0: Line, Column).
    int GccLine = 0;
    int GccColumn = 0;
    /// Short rule id, such as "spelling", "placeholder" or "missing-message".
    QString Rule;
    /// "error", "warning" or "note".
    QString Severity = QStringLiteral("warning");
    /// The finding in words, for json, sarif and github.
    QString Message;
    /// The whole text after "FILE:LINE:COL: " in the gcc line.
    QString GccText;
    /// Where they apply: the word found, its suggestions, the msgid of its entry.
    QString Word;
    QStringList Suggestions;
    QString MsgId;
};

/// Writes the findings of one check in one format. gcc and github lines are written as findings
/// come; json and sarif are complete documents only after Finish (also called on destruction).
class TFindingReport
{
public:
    TFindingReport(TReportFormat format, const QString &toolName, QIODevice &out);
    TFindingReport(TReportFormat format, const QString &toolName, QTextStream &out);
    ~TFindingReport();
    TFindingReport(const TFindingReport &) = delete;
    TFindingReport &operator=(const TFindingReport &) = delete;

    /// Gives a rule a one-line description (sarif's rule list); rules met without one get none.
    void DescribeRule(const QString &rule, const QString &description);
    /// The tool's version in sarif; when none is set, that of the program's version record, else
    /// the application's.
    void SetToolVersion(const QString &version) { FToolVersion = version; }
    void Add(const TFinding &finding);
    /// Writes a closing line for people ("3 words found") in gcc and github; json and sarif,
    /// meant for programs, leave it out.
    void Summary(const QString &text);
    /// Ends the json array or writes the sarif log, and flushes.
    void Finish();

    TReportFormat Format() const { return FFormat; }
    int Count() const { return FCount; }

private:
    void AddJson(const TFinding &finding);
    void AddSarif(const TFinding &finding);
    int RuleIndex(const QString &rule);
    void WriteSarif();

    TReportFormat FFormat;
    QString FToolName;
    QString FToolVersion;
    std::unique_ptr<QTextStream> FOwnStream;
    QTextStream *FOut;
    int FCount = 0;
    bool FFinished = false;
    QStringList FRuleIds;
    QStringList FRuleDescriptions;
    QJsonArray FSarifResults;
};

/// The text of a GitHub workflow command's message: "%", CR and LF escaped.
QString GithubEscapeData(const QString &text);
/// The text of a GitHub workflow command's property: also ":" and "," escaped.
QString GithubEscapeProperty(const QString &text);
/// A file name as a SARIF artifact URI: relative names stay relative, with "/" between parts;
/// absolute ones become file: URIs; characters outside a URI's own are percent-encoded.
QString SarifUri(const QString &fileName);
