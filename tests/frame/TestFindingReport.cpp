/*
 * Checks that TFindingReport writes the same findings as gcc-style lines, GitHub workflow
 * commands, a JSON array or a SARIF log, and that the helpers for format names, GitHub escaping
 * and SARIF URIs give the expected text. Most report tests build TFinding values from
 * SpellingFinding and pass them through Report, which writes into an in-memory buffer and returns
 * the bytes. JSON and SARIF output then goes through Parsed before single fields are compared.
 * Report calls SetToolVersion and DescribeRule before any Add, and Summary last, all inside an
 * inner scope that ends before the buffer is read.
 */
#include "FindingReport.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QBuffer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace
{

// Fills every field and gives the gcc position (10:3) different numbers from the finding's own
// position (12:8), so each format's expected text shows which pair it prints.
TFinding SpellingFinding()
{
    TFinding finding;
    finding.File = QStringLiteral("po/de.po");
    finding.Line = 12;
    finding.Column = 8;
    finding.EndColumn = 13;
    finding.GccLine = 10;
    finding.GccColumn = 3;
    finding.Rule = QStringLiteral("spelling");
    finding.Message = QStringLiteral("Unknown word \"Datie\"");
    finding.GccText = QStringLiteral("Datie -> Datei, Daten");
    finding.Word = QStringLiteral("Datie");
    finding.Suggestions = {QStringLiteral("Datei"), QStringLiteral("Daten")};
    finding.MsgId = QStringLiteral("File \"%s\"\n");
    return finding;
}

// The tool name "quindle", version "1.2.3", the description of "spelling" and the summary "1 word
// found" are the same for every report, so each test's expected output can contain them as fixed
// text.
QByteArray Report(TReportFormat format, const QList<TFinding> &findings)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The report lives only in this scope, so anything it writes when it is destroyed is
        // already in the buffer when buffer.data() is read.
        TFindingReport report(format, QStringLiteral("quindle"), buffer);
        report.SetToolVersion(QStringLiteral("1.2.3"));
        report.DescribeRule(QStringLiteral("spelling"), QStringLiteral("A word no dictionary knows"));
        for (const TFinding &finding : findings)
            report.Add(finding);
        // The summary is the last line of gcc and GitHub output, but emptyReportsAreDocuments
        // checks that it never appears in JSON or SARIF text.
        report.Summary(QStringLiteral("1 word found"));
    }
    return buffer.data();
}

// On a parse error this prints the message, the byte offset and the whole text, then still returns
// what fromJson gave, a null document, which the caller's later checks then reject.
QJsonDocument Parsed(const QByteArray &text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        qWarning().noquote() << error.errorString() << "at" << error.offset << "in" << text;
    return document;
}

} // namespace

class TestFindingReport : public QObject
{
    Q_OBJECT

private slots:
    void parseFormat_data();
    void parseFormat();
    void gccLines();
    void githubEscapes_data();
    void githubEscapes();
    void githubLines();
    void jsonParsesWithEveryField();
    void emptyReportsAreDocuments_data();
    void emptyReportsAreDocuments();
    void sarifLog();
    void sarifUri_data();
    void sarifUri();
    void sarifIsValidAgainstItsSchema();
};

// Names match without regard to letter case ("JSON", "GitHub") but must be whole: "js" and the
// empty name fail. The format -1 of those rows is never compared, because only known names check
// the parsed value.
void TestFindingReport::parseFormat_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("known");
    QTest::addColumn<int>("format");
    QTest::newRow("gcc") << "gcc" << true << int(TReportFormat::rfGcc);
    QTest::newRow("json in capitals") << "JSON" << true << int(TReportFormat::rfJson);
    QTest::newRow("sarif") << "sarif" << true << int(TReportFormat::rfSarif);
    QTest::newRow("github") << "GitHub" << true << int(TReportFormat::rfGithub);
    QTest::newRow("a shortened name is no format") << "js" << false << -1;
    QTest::newRow("the empty name is no format") << "" << false << -1;
}

void TestFindingReport::parseFormat()
{
    QFETCH(QString, name);
    QFETCH(bool, known);
    QFETCH(int, format);
    TReportFormat parsed = TReportFormat::rfGcc;
    QCOMPARE(ParseReportFormat(name, parsed), known);
    if (known)
        QCOMPARE(int(parsed), format);
    // Independent of the row: the message for an unknown name must mention the -format:sarif
    // option.
    QVERIFY(UnknownReportFormatMessage(QStringLiteral("xml")).contains(QStringLiteral("-format:sarif")));
}

// The gcc format prints GccText, not Message, and expects one line per finding in the order they
// were added, followed by the summary line.
void TestFindingReport::gccLines()
{
    // A line without a column prints "a.po:4:", with no column part.
    TFinding atLine;
    atLine.File = QStringLiteral("a.po");
    atLine.Line = 4;
    atLine.GccText = QStringLiteral("no column");
    // No line and no column: only the file name and a colon come before the text.
    TFinding inFile;
    inFile.File = QStringLiteral("a.po");
    inFile.GccText = QStringLiteral("whole file");
    // With GccLine zero the finding's own position 12:8 is printed instead of the gcc position
    // 10:3.
    TFinding ownPosition = SpellingFinding();
    ownPosition.GccLine = 0;
    // A column without a line still prints both numbers, with 0 as the line: "a.po:0:5:".
    TFinding unknownLine = inFile;
    unknownLine.Column = 5;
    QCOMPARE(Report(TReportFormat::rfGcc, {SpellingFinding(), atLine, inFile, ownPosition, unknownLine}),
             QByteArray("po/de.po:10:3: Datie -> Datei, Daten\n"
                        "a.po:4: no column\n"
                        "a.po: whole file\n"
                        "po/de.po:12:8: Datie -> Datei, Daten\n"
                        "a.po:0:5: whole file\n"
                        "1 word found\n"));
}

// Message text is escaped as data and file names as properties; properties also escape the colon
// and comma that separate GitHub command parameters.
void TestFindingReport::githubEscapes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("property");
    QTest::newRow("plain text stays") << "de.po" << "de.po" << "de.po";
    // The percent sign must be escaped before the line ends: "50%0A" becomes "50%250A", so it is
    // not read back as a line break.
    QTest::newRow("a percent sign is escaped first")
        << "50%0A" << "50%250A" << "50%250A";
    QTest::newRow("line ends are escaped") << "a\r\nb" << "a%0D%0Ab" << "a%0D%0Ab";
    QTest::newRow("colon and comma are escaped in properties only")
        << "C:\\po\\a,b.po" << "C:\\po\\a,b.po" << "C%3A\\po\\a%2Cb.po";
    // Data keeps "::" as it is, since only properties escape the colon.
    QTest::newRow("double colons in a message stay") << "a::b" << "a::b" << "a%3A%3Ab";
}

void TestFindingReport::githubEscapes()
{
    QFETCH(QString, text);
    QFETCH(QString, data);
    QFETCH(QString, property);
    QCOMPARE(GithubEscapeData(text), data);
    QCOMPARE(GithubEscapeProperty(text), property);
}

// Each finding becomes one command whose kind follows the severity, with no severity giving
// warning. The title joins the tool name and the rule, and the summary follows as a plain line.
void TestFindingReport::githubLines()
{
    TFinding note = SpellingFinding();
    note.File = QStringLiteral("po/a,b.po");
    // The severity "note" is written as the notice command.
    note.Severity = QStringLiteral("note");
    // The percent sign and the line break are escaped ("100%25 sure:%0Ano"), but the colon stays,
    // because the message is data.
    note.Message = QStringLiteral("100% sure:\nno");
    // A finding without a column leaves out both col and endColumn.
    TFinding noColumn;
    noColumn.File = QStringLiteral("x.po");
    noColumn.Line = 2;
    noColumn.Rule = QStringLiteral("missing-message");
    noColumn.Severity = QStringLiteral("error");
    noColumn.Message = QStringLiteral("missing");
    QCOMPARE(Report(TReportFormat::rfGithub, {SpellingFinding(), note, noColumn}),
             QByteArray("::warning file=po/de.po,line=12,col=8,endColumn=13,title=quindle "
                        "spelling::Unknown word \"Datie\"\n"
                        "::notice file=po/a%2Cb.po,line=12,col=8,endColumn=13,title=quindle "
                        "spelling::100%25 sure:%0Ano\n"
                        "::error file=x.po,line=2,title=quindle missing-message::missing\n"
                        "1 word found\n"));
}

void TestFindingReport::jsonParsesWithEveryField()
{
    TFinding second = SpellingFinding();
    // A byte-order-mark character, a tab and quotes must survive the JSON escaping unchanged.
    second.Word = QStringLiteral("\uFEFFGrüße\t\"x\"");
    // Empty suggestions must still be written as an empty array, not left out.
    second.Suggestions.clear();
    const QJsonDocument document =
        Parsed(Report(TReportFormat::rfJson, {SpellingFinding(), second}));
    QVERIFY(document.isArray());
    const QJsonArray findings = document.array();
    QCOMPARE(findings.size(), 2);
    const QJsonObject first = findings[0].toObject();
    QCOMPARE(first.value("file").toString(), QStringLiteral("po/de.po"));
    QCOMPARE(first.value("line").toInt(), 12);
    QCOMPARE(first.value("column").toInt(), 8);
    QCOMPARE(first.value("endColumn").toInt(), 13);
    QCOMPARE(first.value("word").toString(), QStringLiteral("Datie"));
    QCOMPARE(first.value("suggestions").toArray(), QJsonArray({"Datei", "Daten"}));
    QCOMPARE(first.value("rule").toString(), QStringLiteral("spelling"));
    // SpellingFinding sets no severity, so "warning" is the default filled in by the report.
    QCOMPARE(first.value("severity").toString(), QStringLiteral("warning"));
    QCOMPARE(first.value("message").toString(), QStringLiteral("Unknown word \"Datie\""));
    // The msgid keeps its quotes, its %s and its trailing line break.
    QCOMPARE(first.value("msgid").toString(), QStringLiteral("File \"%s\"\n"));
    // A leading U+FEFF is a character of the word, not a byte-order mark.
    QCOMPARE(findings[1].toObject().value("word").toString(), QStringLiteral("\uFEFFGrüße\t\"x\""));
    QCOMPARE(findings[1].toObject().value("suggestions").toArray(), QJsonArray());
}

void TestFindingReport::emptyReportsAreDocuments_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("json") << int(TReportFormat::rfJson);
    QTest::newRow("sarif") << int(TReportFormat::rfSarif);
}

// Even with no findings, JSON and SARIF output must parse as a document: JSON as an empty array,
// SARIF as a log whose first run has no results.
void TestFindingReport::emptyReportsAreDocuments()
{
    QFETCH(int, format);
    const QByteArray text = Report(TReportFormat(format), {});
    const QJsonDocument document = Parsed(text);
    QVERIFY2(!document.isNull(), text.constData());
    QVERIFY(!text.contains("1 word found"));
    // JSON is a bare array and SARIF an object, so the document's type decides where the results
    // are counted.
    if (document.isArray())
        QCOMPARE(document.array().size(), 0);
    else
        QCOMPARE(document["runs"][0]["results"].toArray().size(), 0);
}

// The three findings use two rules, and the third repeats the first, to show that results share
// rule entries through ruleIndex.
void TestFindingReport::sarifLog()
{
    TFinding other;
    other.File = QStringLiteral("/tmp/my po/x.po");
    other.Line = 3;
    other.Rule = QStringLiteral("source");
    other.Message = QStringLiteral("m");
    const QJsonDocument document =
        Parsed(Report(TReportFormat::rfSarif, {SpellingFinding(), other, SpellingFinding()}));
    QCOMPARE(document["version"].toString(), QStringLiteral("2.1.0"));
    const QJsonValue run = document["runs"][0];
    QCOMPARE(run["tool"]["driver"]["name"].toString(), QStringLiteral("quindle"));
    QCOMPARE(run["tool"]["driver"]["version"].toString(), QStringLiteral("1.2.3"));
    const QJsonArray rules = run["tool"]["driver"]["rules"].toArray();
    // Two rules for three findings: "spelling", described before the findings, is index 0,
    // "source", known only from a finding, comes after it, and the repeated spelling finding adds
    // no rule.
    QCOMPARE(rules.size(), 2);
    QCOMPARE(rules[0]["id"].toString(), QStringLiteral("spelling"));
    QCOMPARE(rules[0]["shortDescription"]["text"].toString(),
             QStringLiteral("A word no dictionary knows"));
    QCOMPARE(rules[1]["id"].toString(), QStringLiteral("source"));
    const QJsonArray results = run["results"].toArray();
    QCOMPARE(results.size(), 3);
    const QJsonValue first = results[0];
    QCOMPARE(first["ruleIndex"].toInt(), 0);
    QCOMPARE(first["level"].toString(), QStringLiteral("warning"));
    QCOMPARE(first["properties"]["word"].toString(), QStringLiteral("Datie"));
    QCOMPARE(first["properties"]["suggestions"].toArray().size(), 2);
    // The region carries SpellingFinding's own position, not its gcc position.
    const QJsonValue region = first["locations"][0]["physicalLocation"]["region"];
    QCOMPARE(region["startLine"].toInt(), 12);
    QCOMPARE(region["startColumn"].toInt(), 8);
    QCOMPARE(region["endColumn"].toInt(), 13);
    const QJsonValue location = results[1]["locations"][0]["physicalLocation"];
    // An absolute path becomes a file URI, and the blank in it is written as %20.
    QCOMPARE(location["artifactLocation"]["uri"].toString(),
             QStringLiteral("file:///tmp/my%20po/x.po"));
    // Column 0 means no column, so startColumn is left out rather than written as 0.
    QVERIFY(!location["region"].toObject().contains("startColumn"));
    QCOMPARE(results[1]["ruleIndex"].toInt(), 1);
    QCOMPARE(results[2]["ruleIndex"].toInt(), 0);
}

void TestFindingReport::sarifUri_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("uri");
    QTest::newRow("a relative name stays relative") << "po/de.po" << "po/de.po";
    QTest::newRow("blanks, hash and percent are encoded")
        << "my po/#1 100%.po" << "my%20po/%231%20100%25.po";
    // "ü" is two UTF-8 bytes, so it becomes %C3%BC.
    QTest::newRow("non-ASCII letters are encoded as UTF-8") << "ü.po" << "%C3%BC.po";
    QTest::newRow("an absolute name becomes a file URI") << "/srv/de.po" << "file:///srv/de.po";
}

void TestFindingReport::sarifUri()
{
    QFETCH(QString, file);
    QFETCH(QString, uri);
    QCOMPARE(SarifUri(file), uri);
}

// Runs an external validator on a real SARIF file and fails on any error it reports. Without an
// executable validator the test is skipped, not failed.
void TestFindingReport::sarifIsValidAgainstItsSchema()
{
    const QString validator = QStringLiteral(VANTEREL_SARIF_VALIDATOR);
    if (!QFileInfo(validator).isExecutable())
        QSKIP(qPrintable(QStringLiteral("No SARIF validator at %1: scripts/install-sarif-validator "
                                        "installs it.")
                             .arg(validator)));
    // No line, no column and an absolute path with a blank check that a log with a location but no
    // region, and with an encoded file URI, is also valid.
    TFinding noPosition;
    noPosition.File = QStringLiteral("/tmp/x y.po");
    noPosition.Rule = QStringLiteral("source");
    noPosition.Severity = QStringLiteral("note");
    noPosition.Message = QStringLiteral("m");
    QTemporaryDir folder;
    const QString log = folder.filePath(QStringLiteral("report.sarif"));
    const QString result = folder.filePath(QStringLiteral("validation.sarif"));
    WriteTestFile(log, Report(TReportFormat::rfSarif, {SpellingFinding(), noPosition}));

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The validator runs without the ICU libraries a fresh system may lack.
    environment.insert(QStringLiteral("DOTNET_SYSTEM_GLOBALIZATION_INVARIANT"), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    // The validator writes its findings as its own SARIF log to the result file; ForceOverwrite
    // lets it replace an existing file.
    process.start(validator, {QStringLiteral("validate"), log, QStringLiteral("-o"), result,
                              QStringLiteral("--log"), QStringLiteral("ForceOverwrite"),
                              QStringLiteral("-q")});
    // Waits at most 100 seconds; a timeout fails the test.
    QVERIFY(process.waitForFinished(100000));
    // No result file means the validator itself failed, so its error output becomes the failure
    // message.
    QVERIFY2(QFileInfo::exists(result), process.readAllStandardError().constData());
    // The validator lists what it found as results of its own log; warnings are advice
    // (such as an informationUri), errors break the schema or the standard's rules.
    const QJsonArray findings = Parsed(ReadTestFile(result))["runs"][0]["results"].toArray();
    for (const QJsonValue finding : findings)
        QVERIFY2(finding["level"].toString() != u"error",
                 QJsonDocument(finding.toObject()).toJson().constData());
}

VANTEREL_TEST_MAIN(TestFindingReport)
#include "TestFindingReport.moc"
