/*
 * Builds a realistic installer script with an included French file, runs ostrapin -template on it
 * and checks the template and catalogues it writes. The catalogues are converted back with the
 * pelmora program, and the resulting custom-message lines are compared with what Inno Setup itself
 * takes from the script. Where GNU gettext is installed, msgfmt must accept the files and msgmerge
 * must carry the German translations over to a later version of the script. Failures must exit
 * with the right code and leave no .pot or .po file.
 */
#include "ProgramRun.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace
{

// An installer as real ones are written: UTF-8 without byte-order mark, CR LF, two
// [CustomMessages] headings with a [Code] section between them, a repeated name, an empty and
// a repeated text, and one language in an included file in windows-1252.
const QByteArray Script =
    "; Notewise installer\r\n"
    "#define AppName \"Notewise\"\r\n"
    "#define AppVersion \"2.1\"\r\n"
    "[Setup]\r\n"
    "AppName={#AppName}\r\n"
    "[CustomMessages]\r\n"
    "en.Welcome=Welcome to %1.%nClick Next to go on.\r\n"
    "de.Welcome=Willkommen bei %1.%nWeiter mit \xE2\x80\x9EWeiter\xE2\x80\x9C.\r\n"
    "en.Progress=100%% done\r\n"
    "de.Progress=100%% fertig\r\n"
    "[Code]\r\n"
    "function Ready: Boolean; begin Result := True; end;\r\n"
    "[CustomMessages]\r\n"
    "en.Remove=Remove the settings, too?\r\n"
    "en.Welcome=A repeated name: the first one counts\r\n"
    "de.Remove=Die Einstellungen auch entfernen?\r\n"
    "de.welcome=Wiederholt: nicht genommen\r\n"
    "en.LangFile=\r\n"
    "de.LangFile=german.ini\r\n"
    "en.Again=100%% done\r\n"
    "de.Again=100%% erledigt\r\n"
    "#include \"lang\\french.iss\"\r\n";
// The French text is in windows-1252, where é is the single byte E9, while the main script is
// UTF-8.
const QByteArray French = "[CustomMessages]\r\n"
                          "fr.Welcome=Bienvenue dans %1.%nCliquez sur Suivant.\r\n"
                          "fr.Progress=100%% termin\xE9\r\n"
                          "fr.Remove=Supprimer aussi les r\xE9glages ?\r\n"
                          "fr.LangFile=french.ini\r\n"
                          "fr.Again=100%% termin\xE9\r\n";

} // namespace

/// "ostrapin -template" run as build scripts run it, and the way back through Pelmora.
class TestBatchTemplate : public QObject
{
    Q_OBJECT

private:
    // Working directory of every run; init writes Script and French into it again before each
    // test.
    QTemporaryDir FDir;

    QString Path(const QString &name) const { return FDir.filePath(name); }

    // Both ostrapin and pelmora are looked for beside the test executable.
    TProgramRun Run(const QString &program, const QStringList &arguments)
    {
        return RunProgram(QCoreApplication::applicationDirPath() + u'/' + program, arguments,
                          FDir.path());
    }

    /// A tool of GNU gettext; the test is skipped where it is not installed.
    static QString GettextTool(const char *name)
    {
        // findExecutable searches PATH and returns an empty string when there is no such program,
        // which the tests check before skipping.
        return QStandardPaths::findExecutable(QString::fromLatin1(name));
    }

    /// The custom-message lines that Pelmora makes of a catalogue.
    QStringList PelmoraLines(const QString &catalogue, const QString &prefix)
    {
        // pelmora writes its output as the catalogue's base name plus .txt in the working
        // directory, for example merged.po gives merged.txt.
        const TProgramRun run =
            Run("pelmora", {"-convert", "-prefix:" + prefix, "-codepage:utf-8", catalogue});
        // On failure the list holds one line with pelmora's error output, so the QCOMPARE that
        // follows fails and shows the reason.
        if (run.ExitCode != 0)
            return {"pelmora failed: " + run.Err};
        QString text =
            QString::fromUtf8(ReadTestFile(Path(QFileInfo(catalogue).baseName() + ".txt")));
        // The byte-order mark would otherwise stay at the front of the first line and make it
        // differ.
        text.remove(QChar(0xFEFF));
        return text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

private slots:
    void init()
    {
        QDir(FDir.path()).removeRecursively();
        WriteTestFile(Path("Setup.iss"), Script);
        WriteTestFile(Path("lang/french.iss"), French);
    }

    void theLoopGivesTheLinesInnoSetupSees_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("status");
        // The German lines come from both [CustomMessages] headings; de.welcome, differing from
        // de.Welcome only in case, is missing from them, so it counts as a repeat of that name.
        QTest::newRow("German, under two headings")
            << "de"
            << QStringList{QStringLiteral(u"de.Welcome=Willkommen bei %1.%nWeiter mit „Weiter“."),
                           "de.Progress=100%% fertig",
                           "de.Remove=Die Einstellungen auch entfernen?", "de.LangFile=german.ini",
                           "de.Again=100%% erledigt"}
            << "5 strings written to \"%1/de.po\" (5 translated)\n";
        // The French file is read as windows-1252, and its é arrives in the UTF-8 output of
        // pelmora unchanged.
        QTest::newRow("French, in an included file of another code page")
            << "fr"
            << QStringList{"fr.Welcome=Bienvenue dans %1.%nCliquez sur Suivant.",
                           QStringLiteral(u"fr.Progress=100%% terminé"),
                           QStringLiteral(u"fr.Remove=Supprimer aussi les réglages ?"),
                           "fr.LangFile=french.ini", QStringLiteral(u"fr.Again=100%% terminé")}
            << "5 strings written to \"%1/fr.po\" (5 translated)\n";
        // For the source language 5 strings are written but 4 count as translated, because
        // en.LangFile is empty.
        QTest::newRow("the source language itself")
            << "en"
            << QStringList{"en.Welcome=Welcome to %1.%nClick Next to go on.",
                           "en.Progress=100%% done", "en.Remove=Remove the settings, too?",
                           "en.LangFile=", "en.Again=100%% done"}
            << "5 strings written to \"%1/en.po\" (4 translated)\n";
    }
    void theLoopGivesTheLinesInnoSetupSees()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, lines);
        QFETCH(QString, status);
        const TProgramRun run =
            Run("ostrapin", {"-template", "-source:en", "-prefix:" + language, "Setup.iss"});
        QCOMPARE(run.Err, "");
        QCOMPARE(run.Out, status.arg(FDir.path()));
        QCOMPARE(run.ExitCode, 0);
        // %% stays doubled in both directions, so the Inno Setup escape goes through the catalogue
        // unchanged.
        QCOMPARE(PelmoraLines(language + ".po", language), lines);
    }

    void theTemplateIsWrittenAsGettextWritesIt()
    {
        const TProgramRun run = Run("ostrapin", {"-template", "-source:en", "Setup.iss"});
        QCOMPARE(run.ExitCode, 0);
        QCOMPARE(run.Out, QStringLiteral("5 strings written to \"%1\"\n").arg(Path("Setup.pot")));
        const QByteArray bytes = ReadTestFile(Path("Setup.pot"));
        // The template is written without a byte-order mark and with LF line ends, although the
        // script uses CR LF.
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
        QString text = QString::fromUtf8(bytes);
        // The creation date changes with every run, so it is replaced before the whole text is
        // compared.
        text.replace(QRegularExpression("POT-Creation-Date: [0-9-]+ [0-9:]+[+-][0-9]{4}"),
                     "POT-Creation-Date: DATE");
        // The header's project version is built from the AppName and AppVersion defines, %n
        // becomes a newline that splits the msgid, and LangFile and Again get a msgctxt because
        // one has an empty msgid like the header and the other repeats the text of Progress.
        QCOMPARE(text, "#, fuzzy\n"
                       "msgid \"\"\n"
                       "msgstr \"\"\n"
                       "\"Project-Id-Version: Notewise 2.1\\n\"\n"
                       "\"POT-Creation-Date: DATE\\n\"\n"
                       "\"PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE\\n\"\n"
                       "\"Last-Translator: FULL NAME <EMAIL@ADDRESS>\\n\"\n"
                       "\"Language-Team: LANGUAGE <LL@li.org>\\n\"\n"
                       "\"Language: \\n\"\n"
                       "\"MIME-Version: 1.0\\n\"\n"
                       "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                       "\"Content-Transfer-Encoding: 8bit\\n\"\n"
                       "\n"
                       "#. CustomMessages:Welcome\n"
                       "#: Setup.iss:7\n"
                       "msgid \"\"\n"
                       "\"Welcome to %1.\\n\"\n"
                       "\"Click Next to go on.\"\n"
                       "msgstr \"\"\n"
                       "\n"
                       "#. CustomMessages:Progress\n"
                       "#: Setup.iss:9\n"
                       "msgid \"100%% done\"\n"
                       "msgstr \"\"\n"
                       "\n"
                       "#. CustomMessages:Remove\n"
                       "#: Setup.iss:14\n"
                       "msgid \"Remove the settings, too?\"\n"
                       "msgstr \"\"\n"
                       "\n"
                       "#. CustomMessages:LangFile\n"
                       "#: Setup.iss:18\n"
                       "msgctxt \"LangFile\"\n"
                       "msgid \"\"\n"
                       "msgstr \"\"\n"
                       "\n"
                       "#. CustomMessages:Again\n"
                       "#: Setup.iss:20\n"
                       "msgctxt \"Again\"\n"
                       "msgid \"100%% done\"\n"
                       "msgstr \"\"\n");
    }

    void gettextAcceptsTheFiles()
    {
        const QString msgfmt = GettextTool("msgfmt");
        if (msgfmt.isEmpty())
            QSKIP("GNU gettext (msgfmt) is not installed");
        // One run writes Setup.pot and the next writes fr.po, so both files are there for msgfmt
        // to check.
        QCOMPARE(Run("ostrapin", {"-template", "Setup.iss"}).ExitCode, 0);
        QCOMPARE(Run("ostrapin", {"-template", "-prefix:fr", "Setup.iss"}).ExitCode, 0);
        for (const char *file : {"Setup.pot", "fr.po"}) {
            const TProgramRun check =
                RunProgram(msgfmt, {"-c", "-o", "/dev/null", file}, FDir.path());
            QVERIFY2(check.ExitCode == 0, qPrintable(check.Err));
        }
        // For fr the header gains a Plural-Forms line after Content-Transfer-Encoding.
        QVERIFY(ReadTestFile(Path("fr.po"))
                    .contains("\"Language: fr\\n\"\n\"MIME-Version: 1.0\\n\"\n\"Content-Type: "
                              "text/plain; charset=UTF-8\\n\"\n\"Content-Transfer-Encoding: "
                              "8bit\\n\"\n\"Plural-Forms: nplurals=2; plural=(n > 1);\\n\"\n"));
    }

    void msgmergeKeepsTheTranslations()
    {
        const QString msgmerge = GettextTool("msgmerge");
        if (msgmerge.isEmpty())
            QSKIP("GNU gettext (msgmerge) is not installed");
        // de.po is written from the first version of the script, before it changes.
        QCOMPARE(Run("ostrapin", {"-template", "-prefix:de", "Setup.iss"}).ExitCode, 0);
        // The next version of the script: its messages move down and one is added.
        WriteTestFile(Path("Setup.iss"), "; Version 2.2\r\n; with a new message\r\n" + Script +
                                             "[CustomMessages]\r\nen.Finish=All done.\r\n");
        QCOMPARE(Run("ostrapin", {"-template", "Setup.iss"}).ExitCode, 0);
        const TProgramRun merge =
            RunProgram(msgmerge, {"-q", "-o", "merged.po", "de.po", "Setup.pot"}, FDir.path());
        QVERIFY2(merge.ExitCode == 0, qPrintable(merge.Err));

        // The merged file takes its references from the new template.
        QVERIFY(ReadTestFile(Path("merged.po")).contains("#: Setup.iss:16\n"));
        // The new message has no translation yet: it gives no line.
        QCOMPARE(
            PelmoraLines("merged.po", "de"),
            QStringList({QStringLiteral(u"de.Welcome=Willkommen bei %1.%nWeiter mit „Weiter“."),
                         "de.Progress=100%% fertig", "de.Remove=Die Einstellungen auch entfernen?",
                         "de.LangFile=german.ini", "de.Again=100%% erledigt"}));
    }

    // Exit codes: 3 when the source language has no message, 1 for a missing include or a file
    // that cannot be written, 2 for both batch switches together.
    void failures_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("no message of the source language")
            << QStringList{"-template", "-source:nl", "Setup.iss"} << 3
            << "ostrapin: No messages found for ID: \"nl\"\nostrapin: No key in the "
               "[CustomMessages] section of \"%1/Setup.iss\" begins with \"nl.\": give the "
               "language of the texts with -source:xx.\n";
        QTest::newRow("an included file that is missing")
            << QStringList{"-template", "Broken.iss"} << 1
            << "ostrapin: %1/Broken.iss:2: included file not found: missing.iss\n";
        QTest::newRow("both batch switches")
            << QStringList{"-template", "-extract", "Setup.iss"} << 2
            << "ostrapin: Give either -extract or -template.\n";
        QTest::newRow("a file that cannot be written")
            << QStringList{"-template", "-out:missing/Setup", "Setup.iss"} << 1
            << "ostrapin: Cannot write \"%1/missing/Setup.pot\":";
    }
    void failures()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        // Broken.iss is written here because init writes only the script and the French file.
        WriteTestFile(Path("Broken.iss"), "[CustomMessages]\r\n#include \"missing.iss\"\r\n");
        const TProgramRun run = Run("ostrapin", arguments);
        QCOMPARE(run.ExitCode, exitCode);
        QCOMPARE(run.Out, "");
        QVERIFY2(run.Err.startsWith(message.replace("%1", FDir.path())), qPrintable(run.Err));
        // No .pot or .po may be left after a failure, not even one from a run that stopped
        // partway.
        QCOMPARE(QDir(FDir.path()).entryList({"*.pot", "*.po"}, QDir::Files), QStringList());
    }

    void helpNamesTheTemplate()
    {
        const TProgramRun help = Run("ostrapin", {"--help"});
        QCOMPARE(help.ExitCode, 0);
        // The usage line names both optional prefixes of -template.
        QVERIFY(help.Out.contains("ostrapin -template [-source:xx] [-prefix:xx]"));
    }
};

VANTEREL_TEST_MAIN(TestBatchTemplate)
#include "TestBatchTemplate.moc"
