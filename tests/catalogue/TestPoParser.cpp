/*
 * Checks how PO text is read: LoadFromText and LoadFromFile hand lines to TPoParser, which builds
 * TPoEntry objects block by block. Cases cover how strings, escapes, flags, contexts, plurals,
 * comments and obsolete blocks become entry fields. Others cover where a bad line stops a load and
 * what it reports, and how duplicates throw EPoError. The parser is also driven directly through
 * AddLine, and with part recording on through TPoLineReader. There DescribedParts turns the
 * recorded TPoBlockParts offsets into text, so one data row can state the whole layout of the
 * first block.
 */
#include "PoLineReader.h"
#include "PoParser.h"
#include "TestMain.h"

#include <QBuffer>

namespace
{

/// The parts joined by NUL characters, as plural texts are.
QString Plural(const QStringList &parts)
{
    return parts.join(QChar(0));
}

/// The entry of a one-entry catalogue (the only one besides a header).
const TPoEntry *OnlyEntry(const TPoEntryList &list)
{
    // Skips the header, whose msgid is empty; gives null when the list holds nothing else.
    for (const TPoEntry *entry = list.FindFirst(); entry; entry = list.FindNext(entry))
        if (!entry->MsgId.isEmpty())
            return entry;
    return nullptr;
}

/// The parts the parser records for the first block of text, each as its lines (a line feed
/// shown as "|"), and what the save may do with them.
QByteArray DescribedParts(const QByteArray &text)
{
    TPoLineReader reader(text);
    TPoParser parser;
    // Recording must be on before the read so that the block's part offsets are kept.
    parser.SetRecordParts(true);
    // Text without any entry gives a fixed answer instead of parts.
    if (!parser.ReadNextEntry(reader))
        return "no entry";
    // The recorded offsets count from BlockStart, so the view is cut there first.
    const QByteArrayView block = QByteArrayView(text).sliced(parser.BlockStart());
    const TPoBlockParts &parts = parser.BlockParts();
    // Shows a part from begin up to end with each line feed as "|": "a\nb\n" prints as "a|b|".
    auto lines = [&](qsizetype begin, qsizetype end) {
        return block.sliced(begin, end - begin).toByteArray().replace('\n', '|');
    };
    // Indexed by keyword value for the four keywords below kwMsgStrForm; a form prints as
    // msgstr[n], where n is its value minus kwMsgStrForm, so kwMsgStrForm + 1 prints msgstr[1].
    static const char *const names[] = {"msgctxt", "msgid", "msgid_plural", "msgstr"};
    // Comments begin at the block's start, so only their end is recorded.
    QByteArray result = "comments[" + lines(0, parts.Comments.End) + ']';
    for (const TPoBlockParts::TGroup &group : parts.Keywords) {
        // kwNone, a line that the parser could not give a single keyword, prints as "?".
        const QByteArray name =
            group.Keyword == kwNone ? QByteArray("?")
            : group.Keyword < kwMsgStrForm
                ? QByteArray(names[group.Keyword])
                : "msgstr[" + QByteArray::number(group.Keyword - kwMsgStrForm) + ']';
        result += ' ' + name + '[' + lines(group.Begin, group.End) + ']';
    }
    // "after" runs from the entry's end to the end of the whole text, so it includes any blocks
    // that follow.
    result += " rest[" + lines(parts.Rest.Begin, parts.Rest.End) + "] after[" +
              lines(parts.EntryEnd, block.size()) + ']';
    result += parts.Regular ? " regular" : " irregular";
    if (parts.OpensWithString)
        result += ", opens with a string";
    if (parts.SelectsText)
        result += ", selects a text";
    return result;
}

} // namespace

class TestPoParser : public QObject
{
    Q_OBJECT

private slots:
    void readsEntry_data();
    void readsEntry();
    void stopsAtBadLine_data();
    void stopsAtBadLine();
    void readsContexts();
    void numbersBlocksInFileOrder();
    void keepsCommentKinds();
    void numbersObsoleteBlocks();
    void duplicateMsgIdEndsLoad();
    void commentBlocksJoinNextMessage();
    void keepsCommentsAfterLastMessage();
    void missingFileThrows();
    void parserHandsBackWorkEntry();
    void recordsWhereBlockPartsLie_data();
    void recordsWhereBlockPartsLie();
};

void TestPoParser::readsEntry_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("msgId");
    QTest::addColumn<QString>("msgStr");
    QTest::addColumn<bool>("fuzzy");
    QTest::addColumn<QString>("flags");

    QTest::newRow("A plain entry gives its texts")
        << QByteArray("msgid \"Open\"\nmsgstr \"Öffnen\"\n") << "Open" << u"Öffnen"_qs << false
        << "";
    QTest::newRow("Keywords are recognised in any case and need no blank before the string")
        << QByteArray("MSGID\"Open\"\nMsgStr\"Öffnen\"\n") << "Open" << u"Öffnen"_qs << false << "";
    QTest::newRow("Indentation, trailing blanks and CR LF line ends do not matter")
        << QByteArray("  msgid \"Open\"  \r\n\tmsgstr \"Auf\" \r\n") << "Open"
        << "Auf" << false << "";
    QTest::newRow("A keyword with an empty string and two string lines joins the lines")
        << QByteArray("msgid \"\"\n\"first \"\n\"second\"\nmsgstr \"x\"\n") << "first second"
        << "x" << false << "";
    QTest::newRow("A plural entry joins singular and plural, and the forms, with NUL")
        << QByteArray("msgid \"a\"\nmsgid_plural \"b\"\nmsgstr[0] \"x\"\nmsgstr[1] \"y\"\n")
        << Plural({"a", "b"}) << Plural({"x", "y"}) << false << "";
    // Both msgid lines and both msgstr lines add to the same texts, which gives "ab" and "xy".
    QTest::newRow("Entries not separated by an empty line run into one")
        << QByteArray("msgid \"a\"\nmsgstr \"x\"\nmsgid \"b\"\nmsgstr \"y\"\n") << "ab"
        << "xy" << false << "";
    // \x4142 keeps its low byte 0x42, B; \x0041BC takes all of 0041BC and keeps BC, which gives
    // U+00BC.
    QTest::newRow("A hexadecimal escape takes every hexadecimal digit and keeps the low byte")
        << QByteArray("msgid \"k\"\nmsgstr \"\\x4142|\\x0041BC\"\n") << "k" << u"B|\u00bc"_qs
        << false << "";
    // \08 gives NUL and then 8, since 8 is no octal digit; \777 is 511, whose low byte FF gives
    // U+00FF.
    QTest::newRow("Octal escapes take up to three digits: \\033 is ESC, \\1014 is A and 4")
        << QByteArray("msgid \"k\"\nmsgstr \"\\033[0m\\1014\\08\\777\"\n") << "k"
        << QStringLiteral("\x1b[0mA4") + QChar(0) + u"8\u00ff"_qs << false << "";
    // Escaped bytes are collected before decoding, so \xc3\xa4 and \303\244, the same two bytes,
    // each give ä.
    QTest::newRow("Escaped bytes that form UTF-8 give that character")
        << QByteArray("msgid \"k\"\nmsgstr \"\\xc3\\xa4\\303\\244\"\n") << "k" << u"ää"_qs << false
        << "";
    QTest::newRow("A hexadecimal escape with one digit before the closing quote gives its code")
        << QByteArray("msgid \"k\"\nmsgstr \"a\\x4\"\n") << "k" << QStringLiteral("a\x04") << false
        << "";
    QTest::newRow("A hexadecimal escape above 7F gives that Latin-1 character")
        << QByteArray("msgid \"k\"\nmsgstr \"\\xe4\"\n") << "k" << u"ä"_qs << false << "";
    QTest::newRow("A text that begins with U+FEFF keeps it: only a line loses its mark")
        << QByteArray("msgid \"\xef\xbb\xbfk\"\nmsgstr \"\xef\xbb\xbfv\"\n") << u"\ufeffk"_qs
        << u"\ufeffv"_qs << false << "";
    QTest::newRow("Two backslashes and n give a backslash and n, not a line feed")
        << QByteArray("msgid \"k\"\nmsgstr \"a\\\\nb\"\n") << "k"
        << "a\\nb" << false << "";
    // \0 puts a NUL into the text, which is why the expected value joins an empty part and the
    // rest.
    QTest::newRow("Letter escapes give their control characters; others the character itself")
        << QByteArray("msgid \"k\"\nmsgstr \"\\0\\n\\t\\r\\a\\b\\f\\v\\\"\\q\\'\\?\"\n") << "k"
        << Plural({"", "\n\t\r\a\b\f\v\"q'?"}) << false << "";
    QTest::newRow("A trailing backslash stays a backslash")
        << QByteArray("msgid \"k\"\nmsgstr \"a\\\"\n") << "k"
        << "a\\" << false << "";
    // The outer quotes delimit the string, and the quotes inside stay as text.
    QTest::newRow("An unescaped quote inside a string is taken as text")
        << QByteArray("msgid \"say \"hi\"\"\nmsgstr \"\"\n") << "say \"hi\""
        << "" << false << "";
    QTest::newRow("A single quote counts as both quotes of an empty string")
        << QByteArray("msgid \"k\"\nmsgstr \"\n") << "k"
        << "" << false << "";
    QTest::newRow("The flag line #, fuzzy sets the flag")
        << QByteArray("#, fuzzy\nmsgid \"k\"\nmsgstr \"v\"\n") << "k"
        << "v" << true << "";
    QTest::newRow("Fuzzy is recognised in capitals")
        << QByteArray("#, FUZZY\nmsgid \"k\"\nmsgstr \"v\"\n") << "k"
        << "v" << true << "";
    // fuzzy is taken out of the flags; the other flags keep their order, joined by comma and
    // blank.
    QTest::newRow("Fuzzy among other flags sets the flag and keeps the others in order")
        << QByteArray("#, c-format, fuzzy, no-wrap\nmsgid \"k\"\nmsgstr \"v\"\n") << "k"
        << "v" << true << "c-format, no-wrap";
    QTest::newRow("A flag line without the blank after the comma is read as well")
        << QByteArray("#,fuzzy,c-format\nmsgid \"k\"\nmsgstr \"v\"\n") << "k"
        << "v" << true << "c-format";
    // Flags from separate lines are joined with comma and blank into one Flags text.
    QTest::newRow("Flags of several flag lines are kept together")
        << QByteArray("#, c-format\n#, range: 0..10\nmsgid \"k\"\nmsgstr \"v\"\n") << "k"
        << "v" << false << "c-format, range: 0..10";
    QTest::newRow("The last block needs no empty line and no line feed after it")
        << QByteArray("msgid \"k\"\nmsgstr \"v\"") << "k"
        << "v" << false << "";
}

void TestPoParser::readsEntry()
{
    QFETCH(QByteArray, text);
    TPoEntryList list;
    QCOMPARE(list.LoadFromText(text), 0);
    // Each row is one block and gives one entry; in the row whose entries run together, that entry
    // holds both.
    QCOMPARE(list.TotalEntries(), 1);
    const TPoEntry *entry = OnlyEntry(list);
    QVERIFY(entry);
    QTEST(entry->MsgId, "msgId");
    QTEST(entry->MsgStr, "msgStr");
    QTEST(entry->Fuzzy, "fuzzy");
    QTEST(entry->Flags, "flags");
}

void TestPoParser::stopsAtBadLine_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("reason");

    // Every row begins with a good block of three lines, so bad lines are numbered from 4, and
    // that first entry must survive the failure.
    const QByteArray first("msgid \"ok\"\nmsgstr \"gut\"\n\n");
    QTest::newRow("An unknown keyword stops the load at that line")
        << first + "msgfoo \"menu\"\nmsgid \"Open\"\nmsgstr \"Öffnen\"\n"
        << 4 << "Illegal line: msgfoo \"menu\"";
    // After "Illegal line: " the reason quotes the line from where reading stopped: the whole line
    // for an unknown keyword, nothing for a missing string, and what follows msgstr when a blank
    // comes before the index.
    QTest::newRow("A keyword without a string is illegal") << first + "msgid\nmsgstr \"x\"\n"
                                                           << 4 << "Illegal line: ";
    QTest::newRow("A hexadecimal escape followed by two letters that are not hexadecimal")
        << first + "msgid \"k\"\nmsgstr \"\\xGH\"\n"
        << 5 << "Invalid hexadecimal escape: \"\\xGH\"";
    QTest::newRow("A hexadecimal escape with no digit at all")
        << first + "msgid \"k\"\nmsgstr \"\\x\"\n"
        << 5 << "Invalid hexadecimal escape: \"\\x\"";
    QTest::newRow("A blank between msgstr and its index is illegal")
        << first + "msgid \"k\"\nmsgid_plural \"ks\"\nmsgstr [0] \"x\"\n"
        << 6 << "Illegal line: [0] \"x\"";
    QTest::newRow("A two-digit plural index is illegal")
        << first + "msgid \"k\"\nmsgid_plural \"ks\"\nmsgstr[10] \"x\"\n"
        << 6 << "Illegal line: ] \"x\"";
    QTest::newRow("A string without its closing quote is illegal")
        << first + "msgid \"k\nmsgstr \"\"\n"
        << 4 << "Illegal line: \"k";
    // The bad lines are checked as UTF-8, the charset the message names; \xdf on its own is no
    // UTF-8 sequence.
    QTest::newRow("A line that is not UTF-8 stops the load at that line")
        << first + "msgid \"k\"\nmsgstr \"gro\xdf\"\n"
        << 5 << "Invalid byte sequence for the charset UTF-8.";
    QTest::newRow("A comment that is not UTF-8 stops the load too")
        << first + "# Latin-1: \xe4\nmsgid \"k\"\nmsgstr \"\"\n"
        << 4 << "Invalid byte sequence for the charset UTF-8.";
    // Obsolete lines and a message need an empty line between them; without one, the msgid line is
    // the bad line.
    QTest::newRow("A message right after obsolete lines, without an empty line, stops the load")
        << first + "#~ msgid \"old\"\nmsgid \"k\"\nmsgstr \"\"\n"
        << 5 << "Illegal line: msgid \"k\"";
    QTest::newRow("An overlong UTF-8 form is not valid UTF-8")
        << first + "msgid \"\xc0\xaf\"\nmsgstr \"\"\n"
        << 4 << "Invalid byte sequence for the charset UTF-8.";
}

void TestPoParser::stopsAtBadLine()
{
    QFETCH(QByteArray, text);
    QFETCH(int, line);
    QFETCH(QString, reason);
    TPoEntryList list;
    QString message;
    // The result is the number of the bad line, and message receives the reason.
    QCOMPARE(list.LoadFromText(text, &message), line);
    QCOMPARE(message, reason);
    // The blocks before the bad one stay; the bad block is not stored.
    QCOMPARE(list.TotalEntries(), 1);
    QVERIFY(list.FindEntry(u"ok"));
}

void TestPoParser::readsContexts()
{
    TPoEntryList list;
    // The second block spreads its context over string lines after an empty one; they join to
    // "dialog".
    QCOMPARE(
        list.LoadFromText("msgctxt \"menu\"\nmsgid \"Open\"\nmsgstr \"Öffnen\"\n\n"
                          "msgctxt \"\"\n\"dia\"\n\"log\"\nmsgid \"Open\"\nmsgstr \"Offen\"\n\n"
                          "msgctxt \"\"\nmsgid \"Open\"\nmsgstr \"Auf\"\n\n"
                          "msgid \"Open\"\nmsgstr \"Öffne\"\n"),
        0);
    QCOMPARE(list.TotalEntries(), 4);
    const TPoEntry *menu = list.FindEntry(u"menu\u0004Open");
    QVERIFY(menu);
    QCOMPARE(menu->MsgCtxt, "menu");
    QCOMPARE(menu->MsgId, "Open");
    QCOMPARE(menu->MsgStr, u"Öffnen"_qs);
    QCOMPARE(list.FindEntry(u"dialog\u0004Open")->MsgStr, "Offen");
    // An empty context is a context: that entry is not the one without.
    const TPoEntry *empty = list.FindEntry(u"\u0004Open");
    QVERIFY(empty && empty->HasMsgCtxt && empty->MsgCtxt.isEmpty());
    QCOMPARE(empty->MsgStr, "Auf");
    const TPoEntry *none = list.FindEntry(u"Open");
    QVERIFY(none && !none->HasMsgCtxt);
    QCOMPARE(none->MsgStr, u"Öffne"_qs);

    // A repeated pair of context and msgid throws, and the message names both msgid lines, 2 and
    // 6.
    try {
        list.LoadFromText("msgctxt \"menu\"\nmsgid \"Open\"\nmsgstr \"\"\n\n"
                          "msgctxt \"menu\"\nmsgid \"Open\"\nmsgstr \"\"\n");
        QFAIL("a repeated pair of context and msgid was accepted");
    } catch (const EPoError &error) {
        QCOMPARE(error.message(), "This list of translations cannot handle MsgId duplicates. "
                                  "Please remove the duplicate of \"Open\" in the context "
                                  "\"menu\". Its msgid lines are 2 and 6.");
    }
}

void TestPoParser::numbersBlocksInFileOrder()
{
    TPoEntryList list;
    QCOMPARE(list.LoadFromText("msgid \"b\"\nmsgstr \"\"\n\n\n  \nmsgid \"a\"\nmsgstr \"\"\n"), 0);
    QCOMPARE(list.FindEntry(u"b")->IdEntry, 0);
    QCOMPARE(list.FindEntry(u"b")->IdLine, 1);
    QCOMPARE(list.FindEntry(u"a")->IdEntry, 1);
    QCOMPARE(list.FindEntry(u"a")->IdLine, 6);

    QCOMPARE(list.LoadFromFile(TTestEnvironment::dataFile("catalogue/editor.po")), 0);
    QCOMPARE(list.FindEntry(u"")->IdEntry, 0);
    QCOMPARE(list.FindEntry(u"Untitled document")->IdEntry, 1);
    QCOMPARE(list.FindEntry(u"Untitled document")->IdLine, 23);
    QCOMPARE(list.GetHeader(hiLanguage), "de");
    QCOMPARE(list.TotalEntries(), 14);
}

void TestPoParser::keepsCommentKinds()
{
    // The byte-order mark must not turn the first comment into a keyword line.
    TPoEntryList list;
    QCOMPARE(list.LoadFromText("\xef\xbb\xbf# translator\n#. extracted\n#: file.c:1\n#| msgid "
                               "\"old\"\n#\n# \n#, fuzzy\nmsgid \"k\"\nmsgstr "
                               "\"v\"\n"),
             0);
    const TPoEntry *entry = list.FindEntry(u"k");
    QVERIFY(entry);
    // "#" lines stay user comments, and "# " loses its trailing blank, so it reads back as "#".
    QCOMPARE(entry->UserCommentList.ToStringList(), (QStringList{"# translator", "#", "#"}));
    // Extracted, reference and previous-msgid comments all go to AutoCommentList, in the order of
    // the file.
    QCOMPARE(entry->AutoCommentList.ToStringList(),
             (QStringList{"#. extracted", "#: file.c:1", "#| msgid \"old\""}));
    // The flag line sets Fuzzy and is not kept among the comments.
    QVERIFY(entry->Fuzzy);
}

void TestPoParser::numbersObsoleteBlocks()
{
    TPoEntryList list;
    QCOMPARE(
        list.LoadFromText("msgid \"k\"\nmsgstr \"v\"\n\n#~ msgid \"old\"\n  #~ msgstr \"alt\"  "
                          "\n\n#~ msgid \"older\"\n#~ msgstr \"älter\"\n"),
        0);
    // Obsolete blocks get the key "##" plus their number, counted from 1 in file order.
    const TPoEntry *first = list.FindEntry(u"##1");
    const TPoEntry *second = list.FindEntry(u"##2");
    QVERIFY(first && second);
    // Indentation and trailing blanks of the obsolete lines are dropped.
    QCOMPARE(first->HistCommentList.ToStringList(),
             (QStringList{"#~ msgid \"old\"", "#~ msgstr \"alt\""}));
    QCOMPARE(second->HistCommentList.ToStringList(),
             (QStringList{"#~ msgid \"older\"", u"#~ msgstr \"älter\""_qs}));
    QVERIFY(first->IsObsolete());
    // Three entries: the message and the two obsolete blocks.
    QCOMPARE(list.TotalEntries(), 3);
}

void TestPoParser::duplicateMsgIdEndsLoad()
{
    TPoEntryList list;
    const QByteArray text = "msgid \"\"\nmsgstr \"Language: de\\n\"\n\nmsgid \"\"\nmsgstr \"x\"\n\n"
                            "msgid \"k\"\nmsgstr \"\"\n";
    // A second empty msgid repeats the header's key and throws, naming both msgid lines.
    try {
        list.LoadFromText(text);
        QFAIL("a second entry with an empty msgid was accepted");
    } catch (const EPoError &error) {
        QCOMPARE(error.message(), "This list of translations cannot handle MsgId duplicates. "
                                  "Please remove the duplicate of \"\". Its msgid lines are 1 "
                                  "and 4.");
    }
    // Blocks before the duplicate stay loaded, so the header can be read; the block after it is
    // not loaded.
    QCOMPARE(list.GetHeader(hiLanguage), "de");
    QVERIFY(!list.FindEntry(u"k"));
}

void TestPoParser::commentBlocksJoinNextMessage()
{
    TPoEntryList list;
    const QByteArray text = "# Translation of Demo\n#\n\nmsgid \"\"\n"
                            "msgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                            "# about k\n\n\n#. extracted\nmsgid \"k\"\nmsgstr \"v\"\n";
    QCOMPARE(list.LoadFromText(text), 0);
    QCOMPARE(list.FindEntry(u"")->UserCommentList.ToStringList(),
             (QStringList{"# Translation of Demo", "#"}));
    const TPoEntry *k = list.FindEntry(u"k");
    QVERIFY(k);
    QCOMPARE(k->UserCommentList.ToStringList(), QStringList{"# about k"});
    QCOMPARE(k->AutoCommentList.ToStringList(), QStringList{"#. extracted"});
    // The header is entry 0, so k is 1, and TotalEntries counts only k.
    QCOMPARE(k->IdEntry, 1);
    QCOMPARE(list.TotalEntries(), 1);
    // The empty lines between the comment blocks survive an unchanged save byte for byte.
    QCOMPARE(list.SaveToTextKeepingLayout(), text);
    // A changed entry keeps the empty lines between its comments and its keywords.
    list.FindEntry(u"k")->MsgStr = QStringLiteral("w");
    QVERIFY(list.SaveToTextKeepingLayout().endsWith(
        "# about k\n\n\n#. extracted\nmsgid \"k\"\nmsgstr \"w\"\n"));
}

void TestPoParser::keepsCommentsAfterLastMessage()
{
    TPoEntryList list;
    QCOMPARE(list.LoadFromText("msgid \"\"\nmsgstr \"Language: de\\n\"\n\nmsgid \"k\"\n"
                               "msgstr \"v\"\n\n# end of file\n#, fuzzy\n"),
             0);
    QCOMPARE(list.TotalEntries(), 1);
    // Comments with no message after them are kept by the list and not given to k, so the trailing
    // flag line does not make k fuzzy.
    QCOMPARE(list.TrailingComments().ToStringList(), (QStringList{"# end of file", "#, fuzzy"}));
    QVERIFY(!list.FindEntry(u"k")->Fuzzy);
    // The gettext-form save and the layout-keeping save both write the trailing comments after the
    // last entry.
    QVERIFY(list.SaveToText(true, TPoWriteForm::Gettext())
                .endsWith("msgstr \"v\"\n\n# end of file\n#, fuzzy\n"));
    list.FindEntry(u"k")->MsgStr = QStringLiteral("w");
    QVERIFY(list.SaveToTextKeepingLayout().endsWith("msgstr \"w\"\n\n# end of file\n#, fuzzy\n"));
}

void TestPoParser::missingFileThrows()
{
    TPoEntryList list;
    list.LoadFromText("msgid \"k\"\nmsgstr \"\"\n");
    // A missing file throws and also leaves the list empty, so the entries of the earlier load are
    // gone.
    QVERIFY_THROWS_EXCEPTION(EPoError, list.LoadFromFile(QStringLiteral("/nonexistent/x.po")));
    QVERIFY(!list.FindFirst());
}

void TestPoParser::parserHandsBackWorkEntry()
{
    TPoParser parser;
    // AddLine returns null until an empty line ends the block, and then returns the entry built
    // from it.
    QVERIFY(!parser.AddLine(QStringLiteral("msgid \"Datei\"")));
    QVERIFY(!parser.AddLine(QStringLiteral("msgstr \"Fichier\"")));
    TPoEntry *entry = parser.AddLine(QString());
    QVERIFY(entry);
    QCOMPARE(entry->MsgId, "Datei");
    // A second empty line in a row ends no entry.
    QVERIFY(!parser.AddLine(QString()));
    // A bare string line continues the text that the last keyword chose, across blocks.
    QVERIFY(!parser.AddLine(QStringLiteral("\"more\"")));
    // The block that holds only "more" gives an entry with that string in MsgStr, since msgstr was
    // the last keyword.
    entry = parser.AddLine(QString());
    QCOMPARE(entry->MsgId, "");
    QCOMPARE(entry->MsgStr, "more");
    QCOMPARE(parser.CurrentLineNumber(), 6);
    try {
        parser.AddLine(QStringLiteral("msgfoo \"x\""));
        QFAIL("an unknown keyword was accepted");
    } catch (const EPoSyntaxError &error) {
        // The syntax error carries the number of the line it came from.
        QCOMPARE(error.LineNumber, 7);
    }
}

void TestPoParser::recordsWhereBlockPartsLie_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("parts");
    // The comment after the keywords is the rest; the two empty lines after it and the next block
    // fall under "after".
    QTest::newRow("Comments with an empty line among them, keywords with their strings, a late "
                  "comment")
        << QByteArray(
               "#: a.c:1\n\n# note\nmsgid \"a\"\nmsgstr \"\"\n\"b\"\n#. late\n\n\nmsgid \"c\"\n")
        << QByteArray("comments[#: a.c:1||# note|] msgid[msgid \"a\"|] msgstr[msgstr \"\"|\"b\"|] "
                      "rest[#. late|] after[||msgid \"c\"|] regular, selects a text");
    // The CR before a line feed stays in its part, and the last form ends with the text, without a
    // line feed.
    QTest::newRow("Keywords in any case and the forms of a plural, without a final line end")
        << QByteArray("MSGID \"a\"\nmsgid_plural \"b\"\nMsgStr[0] \"c\"\r\nmsgstr[1]\"d\"")
        << QByteArray("comments[] msgid[MSGID \"a\"|] msgid_plural[msgid_plural \"b\"|] "
                      "msgstr[0][MsgStr[0] \"c\"\r|] msgstr[1][msgstr[1]\"d\"] rest[] after[] "
                      "regular, selects a text");
    QTest::newRow("Two keywords on one line are none that the save can keep")
        << QByteArray("msgctxt msgid \"a\"\nmsgstr \"b\"\n")
        << QByteArray("comments[] ?[msgctxt msgid \"a\"|] msgstr[msgstr \"b\"|] rest[] after[] "
                      "irregular, selects a text");
    QTest::newRow("A keyword that repeats, as where entries run together")
        << QByteArray("msgid \"a\"\nmsgstr \"b\"\nmsgid \"c\"\nmsgstr \"d\"\n")
        << QByteArray("comments[] msgid[msgid \"a\"|] msgstr[msgstr \"b\"|] msgid[msgid \"c\"|] "
                      "msgstr[msgstr \"d\"|] rest[] after[] irregular, selects a text");
    QTest::newRow("Forms out of the order of their index")
        << QByteArray("msgid \"a\"\nmsgstr[1] \"c\"\nmsgstr[0] \"b\"\n")
        << QByteArray("comments[] msgid[msgid \"a\"|] msgstr[1][msgstr[1] \"c\"|] "
                      "msgstr[0][msgstr[0] \"b\"|] rest[] after[] irregular, selects a text");
    QTest::newRow("A string after the comments that follow the keywords")
        << QByteArray("msgid \"a\"\n# c\n\"b\"\n")
        << QByteArray("comments[] msgid[msgid \"a\"|] rest[# c|\"b\"|] after[] irregular, selects "
                      "a text");
    QTest::newRow("A block that opens with a string continues the text before it")
        << QByteArray("# c\n\"d\"\nmsgctxt \"e\"\n")
        << QByteArray("comments[# c|\"d\"|] msgctxt[msgctxt \"e\"|] rest[] after[] irregular, "
                      "opens with a string");
    // Without keywords an obsolete block selects no text.
    QTest::newRow("An obsolete block is comments alone")
        << QByteArray("# c\n#~ msgid \"o\"\n#~ msgstr \"p\"\n\n# end\n")
        << QByteArray(
               "comments[# c|#~ msgid \"o\"|#~ msgstr \"p\"|] rest[] after[|# end|] regular");
    // A mark at the start of the text lies outside the block, so the comments begin after it; a
    // mark on a later line stays inside its part.
    QTest::newRow("A byte-order mark stays before the block, one on a later line in it")
        << QByteArray("\xEF\xBB\xBF# c\n\xEF\xBB\xBFmsgid \"a\"\n")
        << QByteArray("comments[# c|] msgid[\xEF\xBB\xBFmsgid \"a\"|] rest[] after[] regular, "
                      "selects a text");
}

void TestPoParser::recordsWhereBlockPartsLie()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, parts);
    QCOMPARE(DescribedParts(text), parts);
}

VANTEREL_TEST_MAIN(TestPoParser)
#include "TestPoParser.moc"
