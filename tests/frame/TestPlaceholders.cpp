/*
 * Checks ExpandPlaceholders, which replaces %name% placeholders without regard to letter case and
 * leaves unknown ones as they are. The expected values are built at run time from the home folder,
 * the program folder and the current user name. Before each row, expand() sets the environment
 * variables for shared data, the public folder and the native program folders, so those rows do
 * not depend on the machine.
 */
#include "Placeholders.h"
#include "ProgramFolders.h"
#include "SystemQueries.h"
#include "TestMain.h"

#include <QDir>

class TestPlaceholders : public QObject
{
    Q_OBJECT

private slots:
    void expand_data();
    void expand();
};

void TestPlaceholders::expand_data()
{
    const QString home = QDir::homePath();
    const QString config = home + "/.config";
    // ProgramFolder ends with a delimiter; chopped(1) removes it to match what %progpath% inserts.
    const QString programFolder = ProgramFolder().chopped(1);
    const QString user = GetCurrentUserName();
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expanded");
    QTest::newRow("upper case") << "%APPDATA%/Tool/x.ini" << config + "/Tool/x.ini";
    QTest::newRow("mixed case") << "%AppData%/Tool/x.ini" << config + "/Tool/x.ini";
    QTest::newRow("every occurrence") << "%appdata%:%APPDATA%" << config + ":" + config;
    QTest::newRow("user and computer vanish") << "a%user%b%Computer%c" << "abc";
    QTest::newRow("user name") << "/home/%username%/x" << "/home/" + user + "/x";
    QTest::newRow("program folder without its delimiter") << "%progpath%/x" << programFolder + "/x";
    QTest::newRow("profile") << "%userprofile%|%profile%" << home + "|" + home;
    QTest::newRow("local application data") << "%localappdata%" << home + "/.local/share";
    QTest::newRow("program data equals all users profile")
        << "%programdata%|%allusersprofile%" << "/srv/shared|/srv/shared";
    // PUBLIC is set to "/", which loses its delimiter and inserts nothing, so "%public%/x" becomes
    // "/x".
    QTest::newRow("the root folder is inserted empty") << "%public%/x" << "/x";
    QTest::newRow("favorites do not exist here") << "%favorites%/x" << "/x";
    QTest::newRow("program files") << "%progfiles%|%commonprogramfiles(x86)%"
                                   << "/usr/local|/usr/local/share";
    QTest::newRow("unknown placeholder stays") << "%other%/x" << "%other%/x";
    // CommonProgramW6432 holds "%USERPROFILE%/common", and that inner placeholder is expanded too,
    // because profile placeholders are handled after this one.
    QTest::newRow("a value is searched by the rows after its own")
        << "%commonprogramfiles%" << home + "/common";
    // ProgramW6432 holds "%public%/pf", which stays as it is, because %public% is handled before
    // %programfiles%.
    QTest::newRow("a value is not searched by the rows before its own")
        << "%programfiles%" << "%public%/pf";
    QTest::newRow("empty text") << "" << "";
}

void TestPlaceholders::expand()
{
    QFETCH(QString, text);
    QFETCH(QString, expanded);
    qputenv("ALLUSERSPROFILE", "/srv/shared/");
    qputenv("PUBLIC", "/");
    // These values contain placeholders themselves, to show which later rows of the expansion
    // still see them.
    qputenv("ProgramW6432", "%public%/pf");
    qputenv("CommonProgramW6432", "%USERPROFILE%/common");
    QCOMPARE(ExpandPlaceholders(text), expanded);
}

VANTEREL_TEST_MAIN(TestPlaceholders)
#include "TestPlaceholders.moc"
