/*
 * Tests TCodePage, the conversion between Unicode text and named code pages, and the choice of the
 * system ANSI code page from the locale. SystemAnsiCodePage is driven by LC_ALL, which
 * systemCodePage sets and restores for each row. Encode reports how many characters it could not
 * represent, and FromName throws EUserError for names the platform does not know.
 */
#include "CodePage.h"
#include "TestMain.h"
#include "UserError.h"

class TestCodePage : public QObject
{
    Q_OBJECT

private slots:
    void systemCodePage_data();
    void systemCodePage();
    void encode_data();
    void encode();
    void decode();
    void unknownName();
    void everyOfferedCodePageIsKnown();
};

void TestCodePage::systemCodePage_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("codePage");
    // C and POSIX locales fall back to windows-1252, and a modifier such as @latin does not hide
    // the language.
    QTest::newRow("C locale") << QByteArray("C.UTF-8") << "windows-1252";
    QTest::newRow("German") << QByteArray("de_DE.UTF-8") << "windows-1252";
    QTest::newRow("Polish") << QByteArray("pl_PL.UTF-8") << "windows-1250";
    QTest::newRow("Albanian") << QByteArray("sq_AL.UTF-8") << "windows-1250";
    QTest::newRow("Serbian with modifier") << QByteArray("sr_RS@latin") << "windows-1251";
    QTest::newRow("Greek") << QByteArray("el_GR") << "windows-1253";
    QTest::newRow("Turkish") << QByteArray("tr_TR.UTF-8") << "windows-1254";
    QTest::newRow("Hebrew") << QByteArray("he_IL.UTF-8") << "windows-1255";
    QTest::newRow("Persian") << QByteArray("fa_IR.UTF-8") << "windows-1256";
    QTest::newRow("Lithuanian") << QByteArray("lt_LT.UTF-8") << "windows-1257";
    QTest::newRow("Vietnamese") << QByteArray("vi_VN.UTF-8") << "windows-1258";
    QTest::newRow("Thai") << QByteArray("th_TH.UTF-8") << "windows-874";
    QTest::newRow("Japanese") << QByteArray("ja_JP.UTF-8") << "windows-932";
    QTest::newRow("Simplified Chinese") << QByteArray("zh_CN.UTF-8") << "windows-936";
    QTest::newRow("Korean") << QByteArray("ko_KR.UTF-8") << "windows-949";
    QTest::newRow("Traditional Chinese") << QByteArray("zh_TW.UTF-8") << "windows-950";
    QTest::newRow("POSIX") << QByteArray("POSIX") << "windows-1252";
}

void TestCodePage::systemCodePage()
{
    QFETCH(QByteArray, locale);
    QFETCH(QString, codePage);
    const QByteArray saved = qgetenv("LC_ALL");
    qputenv("LC_ALL", locale);
    QCOMPARE(SystemAnsiCodePage(), codePage);
    // Every code page SystemAnsiCodePage returns must also be one TCodePage can convert.
    QVERIFY(TCodePage(codePage).IsValid());
    qputenv("LC_ALL", saved);
}

void TestCodePage::encode_data()
{
    QTest::addColumn<QString>("codePage");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("lost");
    QTest::newRow("Western text in 1252")
        << "windows-1252" << QString::fromUtf8("Grüße €") << QByteArray("Gr\xFC\xDF" "e \x80") << 0;
    QTest::newRow("Cyrillic and an emoji lost in 1252")
        << "windows-1252" << QString::fromUtf8("aжb😀c") << QByteArray("a?b?c") << 2;
    QTest::newRow("an emoji alone is lost in 1252")
        << "windows-1252" << QString::fromUtf8("a😀") << QByteArray("a?") << 1;
    QTest::newRow("Cyrillic in 1251")
        << "windows-1251" << QString::fromUtf8("Жé") << QByteArray("\xC6?") << 1;
    QTest::newRow("Japanese in 932")
        << "windows-932" << QString::fromUtf8("日本ж") << QByteArray("\x93\xFA\x96\x7B\x84\x77") << 0;
    QTest::newRow("UTF-8 holds everything")
        << "utf-8" << QString::fromUtf8("ж😀") << QByteArray("\xD0\xB6\xF0\x9F\x98\x80") << 0;
    QTest::newRow("a lone surrogate is lost even in UTF-8")
        << "utf-8" << QString(QChar(0xD800)) + "x" << QByteArray("?x") << 1;
}

void TestCodePage::encode()
{
    QFETCH(QString, codePage);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(int, lost);
    // Starting at -1 makes the comparison fail if Encode never writes the count.
    qsizetype lostCharacters = -1;
    QCOMPARE(TCodePage(codePage).Encode(text, &lostCharacters), bytes);
    QCOMPARE(lostCharacters, lost);
}

void TestCodePage::decode()
{
    QCOMPARE(TCodePage("windows-1252").Decode("Gr\xFC\xDF" "e \x80"), QString::fromUtf8("Grüße €"));
    QCOMPARE(TCodePage("windows-1251").Decode("\xC6"), QString::fromUtf8("Ж"));
    // IsUtf8 accepts the upper-case name as well.
    QVERIFY(TCodePage("UTF-8").IsUtf8());
    QVERIFY(!TCodePage("windows-1252").IsUtf8());
}

void TestCodePage::unknownName()
{
    // Unknown and empty names give an invalid TCodePage without throwing; only FromName throws.
    QVERIFY(!TCodePage("no-such-code-page").IsValid());
    QVERIFY(!TCodePage("").IsValid());
    QVERIFY_THROWS_EXCEPTION(EUserError, TCodePage::FromName("no-such-code-page"));
    // FromName keeps the name it was given.
    QCOMPARE(TCodePage::FromName("windows-1250").Name(), "windows-1250");
}

// The windows offer these code pages; each must be one the platform converts.
void TestCodePage::everyOfferedCodePageIsKnown()
{
    // The system code page must be among the offered names, so it can be chosen in the windows.
    const QStringList names = AnsiCodePageNames();
    QVERIFY(names.contains(SystemAnsiCodePage()));
    // The failing name is passed to QVERIFY2 so the log shows which one the platform lacks.
    for (const QString &name : names)
        QVERIFY2(TCodePage(name).IsValid(), qPrintable(name));
}

VANTEREL_TEST_MAIN(TestCodePage)
#include "TestCodePage.moc"
