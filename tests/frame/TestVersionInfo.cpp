#include "AboutBox.h"
#include "TestMain.h"
#include "VersionInfo.h"

#include <QDateTime>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTemporaryDir>

namespace {

const QString ProjectVersion = QStringLiteral(VANTEREL_PROJECT_VERSION);

// Copies this program into folder under the name "copy": the whole file when length is negative,
// otherwise its first length bytes. Returns an empty string if either file cannot be opened;
// folder deletes the copy when it is destroyed.
QString CopyOfThisProgram(const QTemporaryDir &folder, qint64 length = -1)
{
    QFile self(QCoreApplication::applicationFilePath());
    if (!self.open(QIODevice::ReadOnly))
        return {};
    const QString copy = folder.filePath(QStringLiteral("copy"));
    QFile file(copy);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(length < 0 ? self.readAll() : self.read(length));
    return copy;
}

} // namespace

class TestVersionInfo : public QObject
{
    Q_OBJECT

private slots:
    void versionText_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("parts");
        QTest::addColumn<QString>("expected");
        QTest::newRow("three parts of 3.1.1.0") << "3.1.1.0" << 3 << "Version 3.1.1";
        QTest::newRow("two parts of 3.1.1.0") << "3.1.1.0" << 2 << "Version 3.1";
        QTest::newRow("four parts keep the whole version") << "3.1.1.0" << 4 << "Version 3.1.1.0";
        // A count above the available parts keeps the whole version.
        QTest::newRow("more than four parts keep it too") << "3.1.1.0" << 6 << "Version 3.1.1.0";
        QTest::newRow("a version without dots stays whole") << "7" << 1 << "Version 7";
        // The text follows "Version " as given, so the fallback's leading space produces two
        // spaces.
        QTest::newRow("the windows' fallback is cut after its first dot")
            << " - Vers. 3.1" << 3 << "Version  - Vers. 3";
    }
    void versionText()
    {
        QFETCH(QString, version);
        QFETCH(int, parts);
        QFETCH(QString, expected);
        QCOMPARE(VersionText(version, parts), expected);
    }

    void theRecordIsReadFromTheProgramFile()
    {
        TFileVersionInfo info;
        // A value set before the read must be cleared, because the sample record has no comments.
        info.Comments = QStringLiteral("left over");
        QVERIFY(ReadFileVersionInfo(QCoreApplication::applicationFilePath(), info));
        QCOMPARE(info.Company, QStringLiteral(VANTEREL_EXPECTED_COMPANY));
        QCOMPARE(info.Description, QStringLiteral("Version record sample"));
        QCOMPARE(info.InternalName, QStringLiteral("VersionSample"));
        QCOMPARE(info.Copyright, QStringLiteral(VANTEREL_EXPECTED_COPYRIGHT));
        QVERIFY(info.Version.startsWith(ProjectVersion));
        // Three dots mean the version has four parts.
        QCOMPARE(info.Version.count(QLatin1Char('.')), 3);
        QVERIFY(info.Comments.isEmpty());
    }

    void filesWithoutARecordGiveFalseAndAnEmptyRecord_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a missing file") << "missing";
        QTest::newRow("a text file") << "text";
        QTest::newRow("a library without a record") << "library";
        QTest::newRow("a program file cut short") << "truncated";
    }
    void filesWithoutARecordGiveFalseAndAnEmptyRecord()
    {
        QFETCH(QString, kind);
        QTemporaryDir folder;
        QString fileName = folder.filePath(QStringLiteral("missing"));
        if (kind == QLatin1String("text")) {
            QFile file(fileName);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Twenty bytes, including the two embedded NUL characters, that look like a key and
            // value; since the file is no program, the read must still fail.
            file.write("FileVersion\0" "9.9.9.9\0", 20);
        } else if (kind == QLatin1String("library")) {
            // The path assumes Qt's core library under its Linux name in Qt's library folder.
            fileName = QLibraryInfo::path(QLibraryInfo::LibrariesPath) + QStringLiteral("/libQt6Core.so.6");
            QVERIFY(QFile::exists(fileName));
        } else if (kind == QLatin1String("truncated")) {
            // Keeps only the first 4096 bytes of this program.
            fileName = CopyOfThisProgram(folder, 4096);
        }
        // All six fields start filled, so the check below shows that a failed read empties them.
        TFileVersionInfo info{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                              QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("f")};
        QVERIFY(!ReadFileVersionInfo(fileName, info));
        QCOMPARE(info.Company + info.Description + info.Version + info.InternalName
                     + info.Copyright + info.Comments,
                 QString());
    }

    void versionLabel_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("copyright");
        QTest::newRow("the record's internal name and version")
            << QCoreApplication::applicationFilePath()
            << QStringLiteral("VersionSample (Version %1)").arg(ProjectVersion)
            << QStringLiteral(VANTEREL_EXPECTED_COPYRIGHT);
        // VANTEREL_UNNAMED_PROGRAM names a program whose record has an empty internal name.
        QTest::newRow("an empty internal name is replaced by the title")
            << QStringLiteral(VANTEREL_UNNAMED_PROGRAM)
            << QStringLiteral("Title (Version %1)").arg(ProjectVersion)
            << QStringLiteral(VANTEREL_EXPECTED_COPYRIGHT);
        QTest::newRow("without a record the title and the fallbacks stand in")
            << QLibraryInfo::path(QLibraryInfo::LibrariesPath) + QStringLiteral("/libQt6Core.so.6")
            << QStringLiteral("Title (Version  - Vers. 3)") << QStringLiteral("Fallback copyright");
    }
    void versionLabel()
    {
        QFETCH(QString, program);
        QFETCH(QString, label);
        QFETCH(QString, copyright);
        const TVersionLabelParts parts = InitVersionInfo(
            QStringLiteral("Title"), QStringLiteral(" - Vers. 3.1"),
            QStringLiteral("Fallback copyright"), 3, program);
        QCOMPARE(parts.Name + parts.Suffix, label);
        // InitVersionInfo also fills the global ProgramVersionInfo, which keeps the version text
        // in its Comments field.
        QCOMPARE(ProgramVersionInfo.Copyright, copyright);
        QCOMPARE(ProgramVersionInfo.Comments, GetVersionText(3));
        QCOMPARE(parts.Suffix, QStringLiteral(" (") + ProgramVersionInfo.Comments + QLatin1Char(')'));
    }

    void programDateIsTheFilesModificationDate()
    {
        QTemporaryDir folder;
        const QString program = CopyOfThisProgram(folder);
        QFile file(program);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The modification time is set on an open file and only takes effect through this call.
        QVERIFY(file.setFileTime(QDateTime(QDate(2021, 7, 4), QTime(12, 0)),
                                 QFileDevice::FileModificationTime));
        file.close();
        // The date is expected in the system locale's short format.
        const QString date = QLocale::system().toString(QDate(2021, 7, 4), QLocale::ShortFormat);
        QCOMPARE(FileDateText(program), date);
        // InitVersionInfo's Date field must agree with FileDateText for the same file.
        QCOMPARE(InitVersionInfo(QStringLiteral("T"), {}, {}, 3, program).Date, date);
    }

    void aboutTextHasLabelAndDateCopyrightAndContact()
    {
        const QStringList lines = AboutText(QStringLiteral("Pelmora (Version 1.0.0)"),
                                            QStringLiteral("7/4/21"))
                                      .split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], QStringLiteral("Pelmora (Version 1.0.0) - 7/4/21"));
        QCOMPARE(lines[1], QStringLiteral(VANTEREL_EXPECTED_COPYRIGHT));
        QVERIFY(lines[2].startsWith(QLatin1String("E-Mail: ")));
        QVERIFY(lines[2].contains(QLatin1String("(a)")));
        // The e-mail address is written with "(a)" instead of "@".
        QVERIFY(!lines[2].contains(QLatin1Char('@')));
    }
};

VANTEREL_GUI_TEST_MAIN(TestVersionInfo)
#include "TestVersionInfo.moc"
