#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace
{

QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

struct TRun {
    int ExitCode = -1;
    QString Out;
    QString Err;
};

} // namespace

/// The program itself, run as a build script would run it: no display, English messages.
class TestBatchConversion : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir FDir;

    QString Path(const QString &name) const { return FDir.filePath(name); }

    TRun Run(const QStringList &arguments)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // A window would need a display: the batch mode must not ask for one.
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        environment.insert("QT_QPA_PLATFORM", "xcb");
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(FDir.path());
        process.start(QStringLiteral(PELMORA_PROGRAM), arguments);
        TRun run;
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
            return run;
        run.ExitCode = process.exitCode();
        run.Out = QString::fromUtf8(process.readAllStandardOutput());
        run.Err = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

private slots:
    void init()
    {
        QDir(FDir.path()).removeRecursively();
        QDir().mkpath(FDir.path());
        WriteBytes(Path("de/Setup.po"), ReadBytes(TTestEnvironment::dataFile("pelmora/Setup.po")));
    }

    void convertsBesideThePoFile()
    {
        const TRun run = Run({"-convert", "de/Setup.po"});
        QCOMPARE(run.Err, QString());
        QCOMPARE(run.Out, QString("6 strings written to \"%1\"\n").arg(Path("de/Setup.txt")));
        QCOMPARE(run.ExitCode, 0);
        QCOMPARE(ReadBytes(Path("de/Setup.txt")),
                 ReadBytes(TTestEnvironment::dataFile("pelmora/Setup.de.txt")));

        // Again: the first output becomes the backup.
        QCOMPARE(Run({"-c", "de/Setup.po"}).ExitCode, 0);
        QCOMPARE(ReadBytes(Path("de/Setup.~txt")),
                 ReadBytes(TTestEnvironment::dataFile("pelmora/Setup.de.txt")));
        QCOMPARE(QDir(Path("de")).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"Setup.po", "Setup.txt", "Setup.~txt"}));
    }

    void optionsChoosePrefixNameAndCodePage()
    {
        QVERIFY(QDir().mkpath(Path("lang/iss")));
        WriteBytes(Path("lang/x.po"), "#. CustomMessages:A\n#: s.iss:1\nmsgid \"a\"\n"
                                      "msgstr \"Привет ä\"\n");
        TRun run = Run({"-CONV", "-pre:ru", "-out:iss/ru", "-codepage:windows-1251", "lang/x.po"});
        QCOMPARE(run.ExitCode, 0);
        QCOMPARE(run.Out,
                 QString("1 strings written to \"%1\" (1 lines lost characters that the code page "
                         "windows-1251 cannot hold; they are written as \"?\")\n")
                     .arg(Path("lang/iss/ru.txt")));
        QCOMPARE(ReadBytes(Path("lang/iss/ru.txt")),
                 QByteArray("ru.A=\xcf\xf0\xe8\xe2\xe5\xf2 ?\r\n"));

        // A catalogue without the comments that name the messages: an empty file and a hint.
        WriteBytes(Path("lang/plain.po"), "msgid \"a\"\nmsgstr \"b\"\n");
        run = Run({"-convert", "-prefix:de", "lang/plain.po"});
        QCOMPARE(run.ExitCode, 0);
        QCOMPARE(run.Out, QString("0 strings written to \"%1\"\n").arg(Path("lang/plain.txt")));
        QCOMPARE(run.Err, u"pelmora: No entry names a custom message: each needs a comment "
                          "\"#. CustomMessages:Name\" and a reference \"#: Setup.iss:LINE\".\n"_qs);

        run = Run({"lang/x.po", "-codepage:utf-8", "-prefix:", "-convert"});
        QCOMPARE(run.ExitCode, 0);
        QCOMPARE(ReadBytes(Path("lang/x.txt")),
                 QByteArray("\xef\xbb\xbf.A=\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82 "
                            "\xc3\xa4\r\n"));
    }

    void failuresAreReportedAndTouchNothing_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("po");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");

        const QByteArray po = ReadBytes(TTestEnvironment::dataFile("pelmora/Setup.po"));
        QTest::newRow("no po file") << QStringList{"-convert"} << po << 2
                                    << u"pelmora: No po file given. \"pelmora --help\" shows how "
                                       "to call the program.\n"_qs;
        QTest::newRow("a po file that does not exist")
            << QStringList{"-convert", "de/Missing.po"} << po << 1
            << u"pelmora: File not found: %1/de/Missing.po\n"_qs;
        QTest::newRow("a syntax error")
            << QStringList{"-convert", "de/Setup.po"} << po + "\nmsgid \"x\"\nmsgstr y\n"
            << 1 << u"pelmora: %1/de/Setup.po: Error in line 61 of po file!\n"_qs;
        QTest::newRow("a duplicate msgid")
            << QStringList{"-convert", "de/Setup.po"}
            << po + "\nmsgid \"On the web\"\nmsgstr \"Im Netz\"\n"
            << 1
            << u"pelmora: This list of translations cannot handle MsgId duplicates. Please remove "
               "the duplicate of \"On the web\".\n"_qs;
        QTest::newRow("an unknown code page")
            << QStringList{"-convert", "-codepage:klingon", "de/Setup.po"} << po << 1
            << u"pelmora: Unknown code page: \"klingon\"\npelmora: Give a code page such as "
               "windows-1252, windows-1251, iso-8859-2 or utf-8 with -codepage:NAME.\n"_qs;
        QTest::newRow("an output that cannot be written")
            << QStringList{"-convert", "-out:no/such/folder/x", "de/Setup.po"} << po << 1
            << u"pelmora: Cannot write \"%1/de/no/such/folder/x.txt\": No such file or directory\n"_qs;
        QTest::newRow("a missing po file outside a language folder is reported as missing")
            << QStringList{"-convert", "other/Missing.po"} << po << 1
            << u"pelmora: File not found: %1/other/Missing.po\n"_qs;
        QTest::newRow("no prefix and no language folder")
            << QStringList{"-convert", "other/Setup.po"} << po << 2
            << u"pelmora: No language prefix given: the folder of the po file is not named after a "
               "language, so give one with -prefix:xx.\n"_qs;
    }

    void failuresAreReportedAndTouchNothing()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, po);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        WriteBytes(Path("de/Setup.po"), po);
        WriteBytes(Path("other/Setup.po"), po);
        WriteBytes(Path("de/Setup.txt"), "previous output");
        WriteBytes(Path("de/Setup.~txt"), "previous backup");
        const TRun run = Run(arguments);
        QCOMPARE(run.Err, message.replace("%1", FDir.path()));
        QCOMPARE(run.Out, QString());
        QCOMPARE(run.ExitCode, exitCode);
        QCOMPARE(ReadBytes(Path("de/Setup.txt")), QByteArray("previous output"));
        QCOMPARE(ReadBytes(Path("de/Setup.~txt")), QByteArray("previous backup"));
        QCOMPARE(QDir(Path("de")).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"Setup.po", "Setup.txt", "Setup.~txt"}));
    }

    void messagesInTheInterfaceLanguage()
    {
        const TRun run = Run({"-lang:de", "-convert", "de/Missing.po"});
        QCOMPARE(run.Err,
                 QString("pelmora: Datei nicht gefunden: %1\n").arg(Path("de/Missing.po")));
        QCOMPARE(run.ExitCode, 1);
    }

    void helpAndVersion()
    {
        TRun run = Run({"--help"});
        QCOMPARE(run.ExitCode, 0);
        QVERIFY(
            run.Out.contains("pelmora -convert [-prefix:xx] [-out:NAME] [-codepage:NAME] FILE.po"));
        QVERIFY(run.Out.contains("pelmora [-prefix:xx]"));
        run = Run({"--version"});
        QCOMPARE(run.ExitCode, 0);
        QCOMPARE(run.Out, QString("Pelmora (Version %1)\n").arg(VANTEREL_PROJECT_VERSION));
    }
};

VANTEREL_TEST_MAIN(TestBatchConversion)
#include "TestBatchConversion.moc"
