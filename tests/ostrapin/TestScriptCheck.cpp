/*
 * Tests the checks of installer-script messages and Inno language files. Each test writes files
 * into one QTemporaryDir, which init empties before every test, and then runs CheckScript or
 * CheckLanguageFile; Listed turns the findings into "file:line:column rule" strings relative to
 * that folder. Other tests cover how a language file's language and code page are found.
 */
#include "LanguageFile.h"
#include "ScriptCheck.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "UserError.h"

#include <QTemporaryDir>

namespace
{

const QByteArray Languages = "[Languages]\n"
                             "Name: en; MessagesFile: \"compiler:Default.isl\"\n"
                             "Name: \"de\"; MessagesFile: \"compiler:Languages\\German.isl\"\n";

} // namespace

class TestScriptCheck : public QObject
{
    Q_OBJECT

private:
    // One folder is kept for the whole test object; init clears it so no file survives from an
    // earlier test.
    QTemporaryDir FDir;

    QString Path(const QString &name) const { return FDir.filePath(name); }

    /// The findings as "FILE:LINE:COL rule", the file relative to the test's folder.
    QStringList Listed(const TCheckResult &result) const
    {
        QStringList lines;
        for (const TFinding &finding : result.Findings)
            lines << QStringLiteral("%1:%2:%3 %4")
                         .arg(finding.File.mid(FDir.path().size() + 1))
                         .arg(finding.Line)
                         .arg(finding.Column)
                         .arg(finding.Rule);
        return lines;
    }

    // Every check reads setup.iss from the test folder; unused sets whether unused messages are
    // reported.
    TCheckResult Check(bool unused = false)
    {
        TCheckOptions options;
        options.ReportUnused = unused;
        return CheckScript(Path("setup.iss"), options);
    }

private slots:
    void init()
    {
        // removeRecursively also deletes the folder itself, so mkpath recreates it empty.
        QDir(FDir.path()).removeRecursively();
        QVERIFY(QDir().mkpath(FDir.path()));
    }

    void findings_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<bool>("unused");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("a clean script has no findings")
            << Languages + "[CustomMessages]\nen.A=%1 of %2\nde.A=%2 von %1 (100%%)\n"
                           "[Tasks]\nName: a; Description: {cm:A,1,2}\n"
            << true << QStringList();
        QTest::newRow("a prefix that no language declares, in either section")
            << Languages + "[CustomMessages]\nen.A=a\nde.A=a\n fr.A=a\n[Messages]\nfr.ButtonNext=x\n"
            << false << QStringList{"setup.iss:7:2 unknown-language", "setup.iss:9:1 unknown-language"};
        QTest::newRow("a name a language lacks stands at the source language's line")
            << Languages + "[CustomMessages]\nde.B=b\nde.A=a\nen.A=a\nen.B=b\nen.C=c\n"
            << false << QStringList{"setup.iss:9:1 missing-message"};
        // C=c has no prefix, so it stands for every language and de lacks nothing.
        QTest::newRow("a line for every language stands in for a lacking one")
            << Languages + "[CustomMessages]\nC=c\nen.C=c\n" << false << QStringList();
        QTest::newRow("the compiler's language files give their custom messages")
            << Languages + "[CustomMessages]\nen.CreateDesktopIcon=Desktop\n"
                           "[Icons]\nName: {cm:UninstallProgram,{cm:CreateDesktopIcon}}\n"
            << false << QStringList();
        QTest::newRow("uses defined for no language, comments and escaped braces passed over")
            << Languages + "[CustomMessages]\nA=a\n[Run]\nDescription: \"{cm:Missing} {{cm:No}\"\n"
                           "[Code]\n// CustomMessage('NotThis')\n{ CustomMessage('NorThis')\n"
                           "  still a comment } S := CustomMessage( 'Gone' ) + 'x{cm:A}';\n"
                           "(* {cm:Hidden} *) MsgBox(ExpandConstant('{cm:Lost,1}'), mbError);\n"
            << false
            << QStringList{"setup.iss:7:19 undefined-message", "setup.iss:11:42 undefined-message",
                           "setup.iss:12:46 undefined-message"};
        QTest::newRow("placeholders that differ from the source language's line it uses")
            << Languages + "[CustomMessages]\nen.A=%1 old\nen.A=%1 of %2\nde.A=%1 von %3\n"
                           "de.B=kein\nen.B=%1\n"
            << false
            << QStringList{"setup.iss:6:1 duplicate-message", "setup.iss:7:6 placeholder",
                           "setup.iss:8:6 placeholder"};
        QTest::newRow("a name twice for one language, and a line for every language after them")
            << Languages + "[CustomMessages]\nen.A=a\nde.a=a\nEN.A=again\nA=all\n" << false
            << QStringList{"setup.iss:7:1 duplicate-message", "setup.iss:8:1 duplicate-message"};
        QTest::newRow("unused messages are notes, and only when asked for")
            << Languages + "[CustomMessages]\nen.A=a\nde.A=a\nB=b\n[Run]\nX: {cm:a}\n" << true
            << QStringList{"setup.iss:7:1 unused-message"};
        QTest::newRow("without [Languages] the prefixes are the languages")
            << QByteArray("[CustomMessages]\nen.A=a\nde.A=a\nde.B=b\nxx.NameAndVersion=%1\n")
            << false
            << QStringList{"setup.iss:2:1 missing-message", "setup.iss:4:1 missing-message",
                           "setup.iss:4:1 missing-message"};
    }

    void findings()
    {
        QFETCH(QByteArray, script);
        QFETCH(bool, unused);
        QFETCH(QStringList, expected);
        WriteTestFile(Path("setup.iss"), script);
        QCOMPARE(Listed(Check(unused)), expected);
    }

    void findingsSayWhatIsWrong()
    {
        // Lines: en.A 5, de.A 6 and 7, fr.A 8, {cm:B} 10. The four expected texts follow in that
        // order.
        WriteTestFile(Path("setup.iss"), Languages + "[CustomMessages]\nen.A=%1\nde.A=a\nde.A=b\n"
                                                     "fr.A=a\n[Run]\nX: {cm:B}\n");
        const TCheckResult result = Check();
        QStringList texts;
        for (const TFinding &finding : result.Findings)
            texts << finding.GccText;
        QCOMPARE(texts,
                 QStringList({"warning: de.A is defined again (before at line 6); the installer "
                              "uses this line",
                              "warning: de.A has no placeholder, but en.A (line 5) has %1",
                              "warning: \"fr.A\": no [Languages] entry declares the language "
                              "\"fr\"; the installer compiler stops here",
                              "warning: the custom message \"B\" is defined for no language"}));
        QCOMPARE(result.Warnings(), 4);
    }

    void includedFilesNameThemselves()
    {
        // The include path uses a backslash and is resolved against the script's folder.
        WriteTestFile(Path("setup.iss"), Languages + "[CustomMessages]\nen.A=a\n"
                                                     "#include \"lang\\german.iss\"\n");
        WriteTestFile(Path("lang/german.iss"), "; German\nde.A=%1\nde.A=a\n");
        QCOMPARE(Listed(Check()), QStringList({"lang/german.iss:3:1 duplicate-message"}));
        QCOMPARE(Check().Findings.front().Message,
                 "de.A is defined again (before at line 2); the installer uses this line");
    }

    void messagesFilesBesideTheScript()
    {
        // de's own file gives B; nl's file does not, and fr's is missing, which is a note.
        WriteTestFile(Path("setup.iss"),
                      "[Languages]\nName: en; MessagesFile: compiler:Default.isl\n"
                      "Name: de; MessagesFile: \"compiler:Default.isl,isl\\De.isl\"\n"
                      "Name: nl; MessagesFile: Nl.isl\nName: fr; MessagesFile: Fr.isl\n"
                      "[CustomMessages]\nen.B=b\nfr.B=b\n");
        WriteTestFile(Path("isl/De.isl"), "[LangOptions]\nLanguageName=Deutsch\n"
                                          "[CustomMessages]\nB=b\n");
        WriteTestFile(Path("Nl.isl"), "[CustomMessages]\nC=c\n");
        const TCheckResult result = Check();
        QCOMPARE(Listed(result), QStringList({"setup.iss:7:1 missing-message"}));
        QVERIFY(result.Findings.front().Message.contains("\"nl\""));
        QCOMPARE(result.Notes.size(), 1);
        QVERIFY(result.Notes.front().contains(Path("Fr.isl")));
    }

    // Each row gives the script bytes and the expected number of findings.
    void codePageOfALanguage_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<int>("findings");
        // "ü" is in windows-1252 but not in Russian's windows-1251.
        const QByteArray text = Languages.chopped(0) +
                                "Name: ru; MessagesFile: \"compiler:Languages\\Russian.isl\"\n"
                                "[CustomMessages]\nen.A=a\nde.A=\xFC\nru.A=\xFC\xFC x\n";
        // Read in windows-1252, ru.A holds two characters that ru's code page cannot hold, which
        // gives one finding.
        QTest::newRow("a script in the ANSI code page") << text << 1;
        QTest::newRow("a UTF-8 script holds any character")
            << "\xEF\xBB\xBF" + QString::fromLatin1(text).toUtf8() << 0;
    }

    void codePageOfALanguage()
    {
        QFETCH(QByteArray, script);
        QFETCH(int, findings);
        WriteTestFile(Path("setup.iss"), script);
        TCheckOptions options;
        // Scripts without a byte-order mark are read as windows-1252.
        options.Reading.PlainCodePage = TCodePage(QStringLiteral("windows-1252"));
        const TCheckResult result = CheckScript(Path("setup.iss"), options);
        QCOMPARE(result.Findings.size(), findings);
        if (findings > 0)
            QCOMPARE(result.Findings.front().Message,
                     QString::fromUtf8("ru.A holds 2 characters that the code page windows-1251 "
                                       "of the language \"ru\" cannot hold: ü"));
    }

    // Each row gives a language file's bytes, the language expected from its LanguageName, and the
    // text of its single custom message.
    void languageFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("UTF-8, named in its own language")
            << QByteArray("[LangOptions]\nLanguageName=Deutsch\nLanguageCodePage=1252\n"
                          "[CustomMessages]\nA=Gr\xC3\xBC\xC3\x9F" "e\n")
            << "de" << QString::fromUtf8("Grüße");
        // The file has no byte-order mark, so LanguageCodePage 1251 is used to read its bytes.
        QTest::newRow("ANSI, read in its LanguageCodePage, named with character escapes")
            << QByteArray("[LangOptions]\r\nLanguageName=<0420><0443><0441><0441><043A><0438>"
                          "<0439>\r\nLanguageCodePage=1251\r\n[CustomMessages]\r\nA=\xCF\xF0\xE8\r\n")
            << "ru" << QString::fromUtf8("При");
        QTest::newRow("named in English") << QByteArray("[LangOptions]\nLanguageName=English\n"
                                                        "[CustomMessages]\nA=x\n")
                                          << "en" << "x";
    }

    void languageFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, language);
        QFETCH(QString, text);
        WriteTestFile(Path("Lang.isl"), bytes);
        // Reading options are left at their defaults.
        const TLanguageFile file = ReadLanguageFile(Path("Lang.isl"), {});
        QCOMPARE(LanguageOfFile(file, QString(), Path("Lang.isl")), language);
        QCOMPARE(file.CustomMessages.size(), 1);
        QCOMPARE(file.CustomMessages.front().Value, text);
        // An explicit prefix wins over LanguageName, and its trailing dot is removed.
        QCOMPARE(LanguageOfFile(file, "xx.", Path("Lang.isl")), "xx");
    }

    void aLanguageFileWithoutAKnownNameAsksForAPrefix()
    {
        // A LanguageName that maps to no language makes LanguageOfFile throw, and the message
        // suggests the -prefix option.
        WriteTestFile(Path("Lang.isl"), "[LangOptions]\nLanguageName=Klingon Extended\n");
        try {
            LanguageOfFile(ReadLanguageFile(Path("Lang.isl"), {}), QString(), Path("Lang.isl"));
            QFAIL("no error");
        } catch (const EUserError &error) {
            QVERIFY(error.message().contains("-prefix:xx"));
        }
    }

    void checkOfALanguageFile()
    {
        // The two sections apart; an ANSI file read in another code page than its own
        // loses what its code page cannot hold.
        WriteTestFile(Path("Lang.isl"), "[LangOptions]\nLanguageCodePage=1251\n[Messages]\n"
                                        "ButtonNext=a\n[CustomMessages]\nButtonNext=b\nA=\xFC\n"
                                        "a=again\n");
        TCheckOptions options;
        // With UTF-8 detection off, the file is read in windows-1252 instead of its declared 1251.
        options.Reading.DetectUtf8 = false;
        options.Reading.PlainCodePage = TCodePage(QStringLiteral("windows-1252"));
        const TCheckResult result = CheckLanguageFile(Path("Lang.isl"), "de", options);
        QCOMPARE(Listed(result), QStringList({"Lang.isl:7:3 code-page",
                                              "Lang.isl:8:1 duplicate-message"}));
        QCOMPARE(result.Findings[1].Message,
                 "a is defined again (before at line 7); the installer uses this line");
    }
};

VANTEREL_TEST_MAIN(TestScriptCheck)
#include "TestScriptCheck.moc"
