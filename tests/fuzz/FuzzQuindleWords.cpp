// Quindle's misspelling search on arbitrary catalogues, under both word rules: every word it
// stops at must be a word as the rules define it (two characters or more, no separator, no
// accelerator mark, not a placeholder) and a piece of the translation once the marks are taken
// out of both, the walk must end, and it must leave the catalogue as it was unless a word is
// replaced. The json and sarif reports of the words found must parse and name the words of the
// gcc report in its order, at places in the file that hold them.
#include "BatchCheck.h"
#include "FuzzCheck.h"
#include "MisspellingSearch.h"
#include "PoEntryList.h"

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>
#include <QTextStream>
#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace
{

QString WithoutMarks(QString text)
{
    text.remove(u'&');
    text.remove(u'_');
    return text;
}

QString Report(const QList<TWordFinding> &findings, const QByteArray &file, TReportFormat format)
{
    QString report;
    QTextStream out(&report);
    WriteCheckReport(findings, QStringLiteral("f.po"), file, format, out);
    return report;
}

// The characters of the file's line from column to endColumn (both from 1, in code points).
QString FileSlice(const QByteArray &file, int line, int column, int endColumn)
{
    QList<QByteArray> lines = file.split('\n');
    if (line < 1 || line > lines.size())
        return QStringLiteral("<no line %1>").arg(line);
    QByteArray bytes = lines[line - 1];
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    // Code points counted by hand: QString::fromUcs4 would take a U+FEFF first for a mark.
    qsizetype start = -1;
    qsizetype end = -1;
    int point = 1;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i].isLowSurrogate())
            continue;
        if (point == column)
            start = i;
        if (point == endColumn)
            end = i;
        ++point;
    }
    if (start < 0 || end < start)
        return QStringLiteral("<beyond the line>");
    return text.sliced(start, end - start);
}

void CheckReports(const QList<TWordFinding> &findings, const QByteArray &file)
{
    const QStringList gcc = Report(findings, file, TReportFormat::rfGcc).split(u'\n');
    FUZZ_CHECK(gcc.size() == findings.size() + 2, gcc);
    const QJsonDocument json = QJsonDocument::fromJson(Report(findings, file, TReportFormat::rfJson).toUtf8());
    FUZZ_CHECK(json.isArray() && json.array().size() == findings.size(), json);
    const QJsonDocument sarif =
        QJsonDocument::fromJson(Report(findings, file, TReportFormat::rfSarif).toUtf8());
    const QJsonArray results = sarif["runs"][0]["results"].toArray();
    FUZZ_CHECK(results.size() == findings.size(), sarif);
    for (qsizetype i = 0; i < findings.size(); ++i) {
        const TWordFinding &found = findings[i];
        const QString gccLine = QStringLiteral("f.po:%1:%2: %3")
                                    .arg(found.Entry->IdLine)
                                    .arg(found.Column)
                                    .arg(found.Word);
        FUZZ_CHECK(gcc[i] == gccLine, gcc[i] << gccLine);
        const QJsonValue object = json[i];
        FUZZ_CHECK(object["word"].toString() == found.Word, object << found.Word);
        FUZZ_CHECK(results[i]["properties"]["word"].toString() == found.Word, results[i]);
        const QJsonValue region = results[i]["locations"][0]["physicalLocation"]["region"];
        const int line = object["line"].toInt();
        const int column = object["column"].toInt();
        const int endColumn = object["endColumn"].toInt();
        // An entry without a msgid line (line 0) has no region in sarif.
        FUZZ_CHECK(line >= 0 && region["startLine"].toInt() == line, object << region);
        FUZZ_CHECK(region["startColumn"].toInt() == (line > 0 ? column : 0), object << region);
        // Where the file spells the word without escapes, it stands at the place given.
        if (column > 0 && endColumn > column) {
            const QString slice = FileSlice(file, line, column, endColumn);
            if (!slice.contains(u'\\'))
                FUZZ_CHECK(WithoutMarks(slice) == WithoutMarks(found.Word), object << slice.toUcs4() << found.Word.toUcs4());
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The first byte chooses the dictionary's answers, the user's number format, whether each
    // word found is replaced or ignored from then on, the word rules and whether words of the
    // msgid are left out; the rest is the catalogue.
    if (size < 1)
        return 0;
    const uint8_t mode = data[0];
    const QByteArray text(reinterpret_cast<const char *>(data) + 1,
                          static_cast<qsizetype>(size - 1));
    TPoEntryList list;
    try {
        list.LoadFromText(text);
    } catch (const EPoError &) {
        return 0;
    }
    const QByteArray before = list.SaveToText(true);
    qsizetype budget = 2;
    for (const TPoEntry *entry = list.FindFirst(); entry; entry = list.FindNext(entry))
        budget += entry->MsgStr.size() + 1;

    const bool rejectAll = mode & 1;
    const bool replace = mode & 2;
    const bool ignore = mode & 8;
    const bool plain = mode & 16;
    TMisspellingSearch search(
        [rejectAll](const QString &word) { return !rejectAll && qHash(word) % 2 == 0; },
        QLocale(mode & 4 ? QLocale::German : QLocale::English));
    search.SetWordRules(plain ? wrPlain : wrProgram);
    search.SetSkipSourceWords(mode & 32);
    const auto withoutMarks = WithoutMarks;
    QList<TWordFinding> findings;
    for (bool found = search.StartCheck(list); found; found = search.NextWord()) {
        FUZZ_CHECK(--budget > 0, "the search does not come to an end");
        const QString &word = search.LastWord();
        FUZZ_CHECK(word.size() >= 2 && !word.startsWith(u'%') && !word.contains(u'&') &&
                       !word.contains(u' ') && !word.contains(u'-'),
                   word);
        FUZZ_CHECK(
            plain || (!word.contains(u'_') &&
                      std::none_of(word.begin(), word.end(), [](QChar c) { return c.isSpace(); })),
            word);
        FUZZ_CHECK(withoutMarks(search.TransStr()).contains(withoutMarks(word)), search.TransStr()
                                                                                     << word);
        FUZZ_CHECK(search.WordColumn() >= 1 &&
                       search.WordColumn() <= search.CurEntry()->MsgStr.size(),
                   search.CurEntry()->MsgStr << search.WordColumn());
        FUZZ_CHECK(search.CurEntry() && search.TransStr().size() + 2 >= search.WordPos(),
                   search.TransStr() << search.WordPos());
        search.EntryPercent();
        if (!replace)
            findings.append(FindingOf(search, {}));
        if (ignore)
            search.IgnoreAll(word);
        if (replace)
            search.ReplaceWord(word.right(1) + word);
    }
    if (!replace) {
        FUZZ_CHECK(list.SaveToText(true) == before, "the search changed the catalogue");
        CheckReports(findings, text);
    }
    return 0;
}
