/*
 * Checks TMemIniFile and TSettingsFile: how bytes split into sections and keys, which encodings
 * are recognised, how repeated or case-different names resolve, what text writing produces, how
 * settings values survive a round trip through a file, number and bool parsing, key deletion and
 * file errors. Read fills an in-memory file from bytes, with windows-1252 as its code page.
 */
#include "IniFile.h"
#include "TestMain.h"
#include "UserError.h"

#include <QFile>
#include <QTemporaryDir>

class TestIniFile : public QObject
{
    Q_OBJECT

private slots:
    void reading_data();
    void reading();
    void encodings_data();
    void encodings();
    void repeatedSectionsAndKeys();
    void writing();
    void settingsValuesReadBackUnchanged_data();
    void settingsValuesReadBackUnchanged();
    void handWrittenQuotedSettings();
    void numbers();
    void erasing();
    void files();
};

namespace {

TMemIniFile Read(const QByteArray &bytes)
{
    TMemIniFile ini(QString(), TCodePage(QStringLiteral("windows-1252")));
    ini.SetBytes(bytes);
    return ini;
}

} // namespace

void TestIniFile::reading_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    QTest::newRow("lines end at CR LF, CR or LF")
        << QByteArray("[S]\r\na=1\rb=2\nc=3") << "S" << QStringList{"a", "b", "c"} << "b" << "2";
    // Section and key names match without regard to letter case ("s", "KEY"), and the \x01 after
    // the heading is trimmed away.
    QTest::newRow("blanks and control characters around lines, keys and values go")
        << QByteArray("  \t[ S ] \x01\n  key  =  a value \t\n") << "s" << QStringList{"key"}
        << "KEY" << "a value";
    QTest::newRow("comments and empty lines are skipped")
        << QByteArray("[S]\n; a=1\n\n   ;b=2\nc=3\n") << "S" << QStringList{"c"} << "a" << "<none>";
    QTest::newRow("lines before the first section are ignored")
        << QByteArray("a=1\n[S]\nb=2\n") << "S" << QStringList{"b"} << "a" << "<none>";
    // TMemIniFile keeps quotes and a trailing comment as part of the raw value; only TSettingsFile
    // interprets quotes.
    QTest::newRow("quotes and a trailing semicolon belong to the value")
        << QByteArray("[S]\nen.Msg=\"Say \"\"hi\"\"\" ; note\n") << "S" << QStringList{"en.Msg"}
        << "en.msg" << "\"Say \"\"hi\"\"\" ; note";
    QTest::newRow("the key ends at the first equals sign")
        << QByteArray("[S]\na=b=c\n") << "S" << QStringList{"a"} << "a" << "b=c";
    // Both the "#include" line and "=first" get the empty key, and ReadString returns the first of
    // the two.
    QTest::newRow("a line without equals sign is an entry with an empty key")
        << QByteArray("[S]\n#include \"x.iss\"\n=first\n") << "S" << QStringList{"", ""} << ""
        << "first";
    // The length 14 keeps the NUL inside the array; everything after it, including "b=2", is
    // ignored.
    QTest::newRow("a NUL ends the text")
        << QByteArray("[S]\na=1\0\nb=2\n", 14) << "S" << QStringList{"a"} << "b" << "<none>";
    QTest::newRow("an empty value is a value")
        << QByteArray("[S]\na=\n") << "S" << QStringList{"a"} << "a" << "";
    // "[T" becomes an entry with an empty key inside S, so "a=1" still belongs to S.
    QTest::newRow("a half bracket is no section")
        << QByteArray("[S]\n[T\na=1\n") << "S" << QStringList{"", "a"} << "a" << "1";
}

void TestIniFile::reading()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, section);
    QFETCH(QStringList, keys);
    QFETCH(QString, key);
    QFETCH(QString, value);
    const TMemIniFile ini = Read(bytes);
    QVERIFY(ini.SectionExists(section));
    QCOMPARE(ini.ReadSection(section), keys);
    QCOMPARE(ini.ReadString(section, key, "<none>"), value);
}

void TestIniFile::encodings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QString text = QString::fromUtf8("[S]\nk=Grüße €\n");
    QTest::newRow("UTF-8 with byte-order mark") << "\xEF\xBB\xBF" + text.toUtf8();
    QByteArray le("\xFF\xFE");
    QByteArray be("\xFE\xFF");
    // Writes each 16-bit unit in both byte orders; every character of this text fits in one unit.
    for (QChar c : text) {
        le += char(c.unicode() & 0xFF);
        le += char(c.unicode() >> 8);
        be += char(c.unicode() >> 8);
        be += char(c.unicode() & 0xFF);
    }
    QTest::newRow("UTF-16 little-endian") << le;
    QTest::newRow("UTF-16 big-endian") << be;
    // Without a byte-order mark the bytes are read through the windows-1252 code page and must
    // give the same text as the other rows.
    QTest::newRow("no byte-order mark: the single-byte code page")
        << QByteArray("[S]\nk=Gr\xFC\xDF" "e \x80\n");
}

void TestIniFile::encodings()
{
    QFETCH(QByteArray, bytes);
    QCOMPARE(Read(bytes).ReadString("S", "k", ""), QString::fromUtf8("Grüße €"));
}

// The first heading of a name wins: a later heading differing only in case is hidden, while
// case-different keys within a section are kept as separate entries.
void TestIniFile::repeatedSectionsAndKeys()
{
    TMemIniFile ini = Read("[CustomMessages]\nen.A=first\nen.B=b\nEN.a=second\n"
                           "[Other]\nx=1\n[customMESSAGES]\nen.C=hidden\n");
    QCOMPARE(ini.ReadSection("CustomMessages"), (QStringList{"en.A", "en.B", "EN.a"}));
    // A lookup returns the first key that matches without regard to case, so "en.A" wins over
    // "EN.a".
    QCOMPARE(ini.ReadString("CustomMessages", "en.a", ""), "first");
    QCOMPARE(ini.ReadString("CustomMessages", "en.C", "<none>"), "<none>");
    QCOMPARE(ini.ReadSections(), (QStringList{"CustomMessages", "Other"}));
    QCOMPARE(ini.ReadSectionValues("CustomMessages"),
             (QStringList{"en.A=first", "en.B=b", "EN.a=second"}));

    // Writing changes the first entry; every heading is erased with its section.
    ini.WriteString("custommessages", "EN.A", "changed");
    QCOMPARE(ini.ReadSectionValues("CustomMessages"),
             (QStringList{"en.A=changed", "en.B=b", "EN.a=second"}));
    ini.EraseSection("CUSTOMMESSAGES");
    QVERIFY(!ini.SectionExists("CustomMessages"));
    QCOMPARE(ini.ReadSections(), QStringList{"Other"});
}

// Text before the first section and comment lines are dropped; a loose line stays, a new key goes
// after the section's last entry, a new section goes at the end, and each section ends with an
// empty line. Rereading the written text must give the same text again.
void TestIniFile::writing()
{
    TMemIniFile ini = Read("junk\n[Config]\nTop=5\n; comment\nloose line\n[History]\nHistory0=/a\n");
    ini.WriteInteger("Config", "Left", 7);
    ini.WriteString("New", "Key", "value");
    QCOMPARE(ini.GetText(), QString("[Config]\nTop=5\nloose line\nLeft=7\n\n"
                                    "[History]\nHistory0=/a\n\n"
                                    "[New]\nKey=value\n\n"));
    const TMemIniFile reread = Read(ini.GetText().toUtf8());
    QCOMPARE(reread.GetText(), ini.GetText());
}

void TestIniFile::settingsValuesReadBackUnchanged_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("plain path") << "/home/u/po/de.po";
    QTest::newRow("non-ASCII path") << QString::fromUtf8("/home/jürgen/Übersetzung/日本.po");
    QTest::newRow("leading and trailing blanks") << "  /tmp/a b.po \t";
    QTest::newRow("line breaks and tab") << "/tmp/a\nb\r\nc\td";
    QTest::newRow("control characters") << QString("/tmp/\x01x\x1f");
    QTest::newRow("quoted") << "\"/tmp/x\"";
    QTest::newRow("lone double quote") << "\"";
    QTest::newRow("backslashes and quotes inside") << "/tmp/a\\\"b\\";
    QTest::newRow("semicolon first") << "; not a comment";
    QTest::newRow("equals and brackets") << "[x]=y";
    QTest::newRow("empty") << "";
}

// TSettingsFile must write every value so that reading the file back gives it unchanged; the
// "after" entry checks that a written value spills into no other entry.
void TestIniFile::settingsValuesReadBackUnchanged()
{
    QFETCH(QString, value);
    QTemporaryDir temp;
    const QString name = temp.path() + "/Tool.ini";
    {
        TSettingsFile settings(name);
        settings.WriteString("History", "History0", value);
        settings.WriteString("History", "History1", "after");
        settings.UpdateFile();
    }
    const TSettingsFile settings(name);
    QCOMPARE(settings.ReadString("History", "History0", "<none>"), value);
    QCOMPARE(settings.ReadString("History", "History1", "<none>"), "after");
}

void TestIniFile::handWrittenQuotedSettings()
{
    TSettingsFile settings{QString()};
    settings.SetText("[S]\nplain=\"/a\\b\\x4\"\nescaped=\"\\x41\\\"\\\\\"\ninner=a \"b\"\n");
    QCOMPARE(settings.ReadString("S", "plain", ""), "/a\\b\\x4");
    QCOMPARE(settings.ReadString("S", "escaped", ""), "A\"\\");
    QCOMPARE(settings.ReadString("S", "inner", ""), "a \"b\"");

    // Written back, an entry whose key begins with "[" and whose value ends with "]" does not
    // turn into a section heading.
    settings.SetText("[S]\n[=\"]\"\n");
    TSettingsFile reread{QString()};
    reread.SetText(settings.GetText());
    QCOMPARE(reread.ReadSectionValues("S"), QStringList{"[=]"});
}

// ReadInteger returns the default for text that is no number, a missing key and a number too big
// for an int; "$" marks a hexadecimal value, so $1F is 31. ReadBool also falls back to its default
// for "abc".
void TestIniFile::numbers()
{
    const TMemIniFile ini = Read("[C]\nTop=-12\nLeft=abc\nHex=$1F\nBig=99999999999\nOn=1\nOff=0\n");
    QCOMPARE(ini.ReadInteger("C", "Top", 3), -12);
    QCOMPARE(ini.ReadInteger("C", "Left", 3), 3);
    QCOMPARE(ini.ReadInteger("C", "Hex", 3), 31);
    QCOMPARE(ini.ReadInteger("C", "Big", 3), 3);
    QCOMPARE(ini.ReadInteger("C", "Missing", 3), 3);
    QCOMPARE(ini.ReadBool("C", "On", false), true);
    QCOMPARE(ini.ReadBool("C", "Off", true), false);
    QCOMPARE(ini.ReadBool("C", "Left", true), true);
}

// DeleteKey removes every key matching without regard to case, so both "History0" and "history0"
// go.
void TestIniFile::erasing()
{
    TMemIniFile ini = Read("[H]\nHistory0=a\nhistory0=b\nHistory1=c\n");
    QVERIFY(ini.ValueExists("H", "HISTORY0"));
    ini.DeleteKey("H", "History0");
    QVERIFY(!ini.ValueExists("H", "History0"));
    QCOMPARE(ini.ReadSection("H"), QStringList{"History1"});
}

// A missing file reads as empty. Writing into a missing folder and opening a folder as a file both
// throw EUserError. A written file starts with the UTF-8 byte-order mark and uses LF line ends.
void TestIniFile::files()
{
    QTemporaryDir temp;
    const TMemIniFile missing(temp.path() + "/missing.ini");
    QVERIFY(missing.ReadSections().isEmpty());

    TMemIniFile ini(temp.path() + "/no-such-folder/x.ini");
    ini.WriteString("S", "k", "v");
    QVERIFY_THROWS_EXCEPTION(EUserError, ini.UpdateFile());

    QVERIFY_THROWS_EXCEPTION(EUserError, TMemIniFile{temp.path()});

    const QString name = temp.path() + "/x.ini";
    TMemIniFile written(name);
    written.WriteString("S", "k", QString::fromUtf8("ä"));
    written.UpdateFile();
    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("\xEF\xBB\xBF[S]\nk=\xC3\xA4\n\n"));
}

VANTEREL_TEST_MAIN(TestIniFile)
#include "TestIniFile.moc"
