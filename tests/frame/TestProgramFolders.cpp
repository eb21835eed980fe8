/*
 * Checks how the program finds its folders and settings on Linux. It covers the program folder and
 * name, the Windows shell-folder ids mapped to home and XDG folders, the kinds of program files
 * folder, the settings folder with its suite subfolder, the settings file name and the window
 * position kept in an ini file. Several slots change process-wide state such as the application
 * name, environment variables and the suite folder. Most of them set it back at the end, so later
 * slots see the defaults.
 */
#include "IniFile.h"
#include "ProgramFolders.h"
#include "SystemQueries.h"
#include "TestMain.h"

#include <QDir>
#include <QFileInfo>

class TestProgramFolders : public QObject
{
    Q_OBJECT

private slots:
    void programValues();
    void shellFolders();
    void programFilesKinds_data();
    void programFilesKinds();
    void programFolders();
    void settingsFolderCannotBeCreated();
    void settingsFileName();
    void windowPosition();
};

void TestProgramFolders::programValues()
{
    QVERIFY(ProgramFolder().endsWith(u'/'));
    QCOMPARE(ProgramFolder(), QCoreApplication::applicationDirPath() + u'/');
    // With no application name set, ProgramName gives the executable's name.
    QCOMPARE(ProgramName(), "test_frame_folders");
    QCoreApplication::setApplicationName("Pelmora");
    QCOMPARE(ProgramName(), "Pelmora");
    // Clearing the name restores that fallback for the slots that follow.
    QCoreApplication::setApplicationName(QString());
}

void TestProgramFolders::shellFolders()
{
    const QString home = QDir::homePath();
    QCOMPARE(GetShellFolder(CSIDL_APPDATA), home + "/.config");
    QCOMPARE(GetShellFolder(CSIDL_LOCAL_APPDATA), home + "/.local/share");
    // The XDG rules: a relative folder is ignored, an absolute one is used.
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_CONFIG_HOME", "relative/config");
    qputenv("XDG_DATA_HOME", "relative/data");
    QCOMPARE(GetShellFolder(CSIDL_APPDATA), home + "/.config");
    QCOMPARE(GetShellFolder(CSIDL_LOCAL_APPDATA), home + "/.local/share");
    qputenv("XDG_CONFIG_HOME", "/srv/config/");
    // An absolute value is used with its trailing delimiter dropped.
    QCOMPARE(GetShellFolder(CSIDL_APPDATA), "/srv/config");
    qputenv("XDG_CONFIG_HOME", configHome);
    qputenv("XDG_DATA_HOME", dataHome);
    QCOMPARE(GetShellFolder(CSIDL_PROFILE), home);
    QVERIFY(GetShellFolder(CSIDL_PERSONAL).startsWith(home + u'/'));
    QVERIFY(GetShellFolder(CSIDL_DESKTOP).startsWith(home + u'/'));
    // Ids with no counterpart here give an empty string, as does the Windows folder.
    QCOMPARE(GetShellFolder(CSIDL_FAVORITES), "");
    QCOMPARE(GetShellFolder(12345), "");
    QCOMPARE(GetWindowsFolder(), "");
    QVERIFY(!GetCurrentUserName().isEmpty());
    QVERIFY(!GetLocalComputerName().isEmpty());

    qputenv("PUBLIC", "/srv/public");
    QCOMPARE(GetPublicFolder(), "/srv/public");
    qunsetenv("PUBLIC");
    QCOMPARE(GetPublicFolder(), home + "/Public");
    qputenv("XDG_DATA_DIRS", "relative:/opt/share/:/usr/share");
    // The first absolute entry of XDG_DATA_DIRS is used, without its trailing delimiter; the
    // relative entry before it is skipped.
    QCOMPARE(GetAllUsersFolder(), "/opt/share");
    qunsetenv("XDG_DATA_DIRS");
    // With the variable unset, the shared folder is /usr/local/share.
    QCOMPARE(GetAllUsersFolder(), "/usr/local/share");
}

void TestProgramFolders::programFilesKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("withVariables");
    QTest::addColumn<QString>("withoutVariables");
    QTest::newRow("0: program files") << 0 << "/usr/local" << "/usr/local";
    QTest::newRow("1: common files") << 1 << "/usr/local/share" << "/usr/local/share";
    // Kinds 2 to 5 read their own variable. When it is empty, even kinds fall back to /usr/local
    // and odd kinds fall back to /usr/local/share. Kinds 0 and 1 never read a variable.
    QTest::newRow("2: 32-bit program files") << 2 << "/env/pf86" << "/usr/local";
    QTest::newRow("3: 32-bit common files") << 3 << "/env/cf86" << "/usr/local/share";
    QTest::newRow("4: native program files") << 4 << "/env/pf64" << "/usr/local";
    QTest::newRow("5: native common files") << 5 << "/env/cf64" << "/usr/local/share";
    QTest::newRow("6 and above: program files") << 6 << "/usr/local" << "/usr/local";
    // 130 & 127 is 2, so this row expects the same results as kind 2.
    QTest::newRow("only the low 7 bits count") << 128 + 2 << "/env/pf86" << "/usr/local";
}

void TestProgramFolders::programFilesKinds()
{
    QFETCH(int, kind);
    QFETCH(QString, withVariables);
    QFETCH(QString, withoutVariables);
    const char *variables[][2] = {{"ProgramFiles(x86)", "/env/pf86"},
                                  {"CommonProgramFiles(x86)", "/env/cf86"},
                                  {"ProgramW6432", "/env/pf64"},
                                  {"CommonProgramW6432", "/env/cf64"}};
    for (const auto &variable : variables)
        qputenv(variable[0], variable[1]);
    QCOMPARE(GetProgramFilesFolder(kind), withVariables);
    for (const auto &variable : variables)
        qputenv(variable[0], "");
    QCOMPARE(GetProgramFilesFolder(kind), withoutVariables);
}

void TestProgramFolders::programFolders()
{
    const QString config = QDir::homePath() + "/.config/";
    SetSuiteFolder("Vanterel/");
    // The suite folder must not exist before the slot runs; otherwise this check fails and the
    // creation below proves nothing.
    QVERIFY(!QFileInfo::exists(config + "Vanterel"));
    // Passing false computes the paths without creating any folder.
    const TProgramFolders withoutCreate = InitProgramFolders(false);
    QCOMPARE(withoutCreate.AppPath, config + "Vanterel/");
    QVERIFY(!QFileInfo::exists(config + "Vanterel"));

    const TProgramFolders folders = InitProgramFolders(true);
    QCOMPARE(folders.AppPath, config + "Vanterel/");
    QVERIFY(QFileInfo(config + "Vanterel").isDir());
    QCOMPARE(folders.UserPath, GetDocumentsFolder() + "/");
    // ProgPath is program-files kind 0 plus a delimiter.
    QCOMPARE(folders.ProgPath, "/usr/local/");

    SetSuiteFolder(QString());
    // An empty suite folder leaves the bare config folder.
    QCOMPARE(InitProgramFolders(true).AppPath, config);
}

void TestProgramFolders::settingsFolderCannotBeCreated()
{
    // A plain file named Blocked stops any folder from being created beneath it. The file is not
    // removed afterwards.
    const QString blocker = QDir::homePath() + "/.config/Blocked";
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // When creation is asked for and fails, the program folder is used instead.
    QCOMPARE(GetUserDataFolder("Blocked/Suite/", true), ProgramFolder());
    // Without creation, the path is returned unchecked even though it cannot exist.
    QCOMPARE(GetUserDataFolder("Blocked/Suite/", false), QDir::homePath() + "/.config/Blocked/Suite/");
}

void TestProgramFolders::settingsFileName()
{
    QCoreApplication::setApplicationName("Ostrapin");
    QCOMPARE(SettingsFileName("/cfg/Vanterel/"), "/cfg/Vanterel/Ostrapin.ini");
    QCoreApplication::setApplicationName("my.tool");
    // MakeFileName's rule applies here too: a dot in the application name suppresses ".ini".
    QCOMPARE(SettingsFileName("/cfg/Vanterel/"), "/cfg/Vanterel/my.tool");
    QCoreApplication::setApplicationName(QString());
}

void TestProgramFolders::windowPosition()
{
    TMemIniFile ini;
    // An empty ini returns the default position.
    QCOMPARE(ReadWindowPosition(ini, QPoint(0, 0)), QPoint(0, 0));
    ini.SetText("[Config]\nTop=-5000\nLeft=x\n");
    // The x coordinate comes from Left and the y coordinate from Top. "x" cannot be parsed, so the
    // default 10 stays, while -5000 is taken as read even though it is far off screen.
    QCOMPARE(ReadWindowPosition(ini, QPoint(10, 20)), QPoint(10, -5000));
    WriteWindowPosition(ini, QPoint(30, 40));
    // Top is written before Left, both in the Config section.
    QCOMPARE(ini.ReadSectionValues("Config"), (QStringList{"Top=40", "Left=30"}));
}

VANTEREL_TEST_MAIN(TestProgramFolders)
#include "TestProgramFolders.moc"
