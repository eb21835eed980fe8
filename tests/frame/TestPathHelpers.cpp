/*
 * Checks the path helpers from PathHelpers.h, using forward slashes as the delimiter throughout.
 * Each *_data slot declares columns and rows, and QtTest runs the matching slot once per row; that
 * slot reads the columns with QFETCH and compares each helper's result with the expected string.
 * The rows cover edge cases such as empty input, dots inside folder names, rooted names, trailing
 * delimiters and leading dots. Only existingFolder touches the disk, and it works inside a
 * QTemporaryDir that is deleted when the slot returns.
 */
#include "PathHelpers.h"
#include "TestMain.h"

#include <QDir>
#include <QTemporaryDir>

class TestPathHelpers : public QObject
{
    Q_OBJECT

private slots:
    void makeFileName_data();
    void makeFileName();
    void extensions_data();
    void extensions();
    void ensureExtension_data();
    void ensureExtension();
    void folders_data();
    void folders();
    void addPath();
    void existingFolder();
};

void TestPathHelpers::makeFileName_data()
{
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QString>("result");
    QTest::newRow("folder with delimiter, extension with dot")
        << "/cfg/" << "Quindle" << ".ini" << "/cfg/Quindle.ini";
    QTest::newRow("folder without delimiter") << "/cfg" << "Quindle" << "ini" << "/cfg/Quindle.ini";
    // The name's own dot is enough to suppress the extension, so "my.app" with "ini" comes back
    // unchanged rather than as "my.app.ini".
    QTest::newRow("a dot anywhere in the name adds no extension")
        << "/cfg" << "my.app" << "ini" << "/cfg/my.app";
    // A name that starts with the delimiter replaces the folder instead of being appended to it.
    QTest::newRow("a rooted name ignores the folder") << "/cfg" << "/other/x" << "ini" << "/other/x.ini";
    QTest::newRow("empty folder gives the name") << "" << "x" << "ini" << "x.ini";
    QTest::newRow("empty extension adds nothing") << "/cfg" << "x" << "" << "/cfg/x";
    // A lone dot behaves like the empty extension: the result is neither "x." nor "x..".
    QTest::newRow("a lone dot as extension adds nothing") << "/cfg" << "x" << "." << "/cfg/x";
}

void TestPathHelpers::makeFileName()
{
    QFETCH(QString, dir);
    QFETCH(QString, name);
    QFETCH(QString, ext);
    QFETCH(QString, result);
    QCOMPARE(MakeFileName(dir, name, ext), result);
}

void TestPathHelpers::extensions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("withoutExtension");
    // Only the text after the last dot is the extension, so "archive.tar.gz" splits into "gz" and
    // "archive.tar".
    QTest::newRow("double extension") << "archive.tar.gz" << "gz" << "archive.tar";
    // A dot counts only after the last delimiter; "/my.dir/file" has none there, so both helpers
    // treat it as having no extension.
    QTest::newRow("dot only in a folder") << "/my.dir/file" << "" << "/my.dir/file";
    // The extension is empty, yet RemoveExtension still drops the trailing dot.
    QTest::newRow("name ending in a dot") << "file." << "" << "file";
    // A leading dot also starts an extension, so ".profile" leaves an empty remainder.
    QTest::newRow("hidden file") << ".profile" << "profile" << "";
    QTest::newRow("no dot at all") << "README" << "" << "README";
    QTest::newRow("empty") << "" << "" << "";
}

void TestPathHelpers::extensions()
{
    QFETCH(QString, name);
    QFETCH(QString, extension);
    QFETCH(QString, withoutExtension);
    QCOMPARE(GetExtension(name), extension);
    QCOMPARE(RemoveExtension(name), withoutExtension);
}

void TestPathHelpers::ensureExtension_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QString>("ensured");
    QTest::addColumn<QString>("replaced");
    QTest::newRow("no extension") << "out" << "txt" << "out.txt" << "out.txt";
    // EnsureExtension compares extensions without regard to letter case and keeps the name's own
    // spelling; ReplaceExtension always writes the given spelling.
    QTest::newRow("same extension in other case") << "out.TXT" << "txt" << "out.TXT" << "out.txt";
    QTest::newRow("trailing dot") << "out." << "txt" << "out.txt" << "out.txt";
    QTest::newRow("other extension is kept when ensuring")
        << "out.po" << "txt" << "out.po.txt" << "out.txt";
    // EnsureExtension appends because "~txt" differs from "po"; ReplaceExtension swaps only the
    // last extension.
    QTest::newRow("backup extension") << "/po/de.po" << "~txt" << "/po/de.po.~txt" << "/po/de.~txt";
    // The ext argument is used as given: its leading dot is not stripped, so two dots appear in a
    // row.
    QTest::newRow("extension with dot") << "/po/de.po" << ".txt" << "/po/de.po..txt" << "/po/de.txt";
    // With an empty ext, ensuring leaves the name alone, while replacing strips the existing
    // extension together with its dot.
    QTest::newRow("empty extension") << "/po/de.po" << "" << "/po/de.po" << "/po/de";
    // An empty name stays empty in both cases; no bare "txt" or ".txt" is produced.
    QTest::newRow("empty name") << "" << "txt" << "" << "";
}

void TestPathHelpers::ensureExtension()
{
    QFETCH(QString, name);
    QFETCH(QString, ext);
    QFETCH(QString, ensured);
    QFETCH(QString, replaced);
    QCOMPARE(EnsureExtension(name, ext), ensured);
    QCOMPARE(ReplaceExtension(name, ext), replaced);
}

void TestPathHelpers::folders_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("lastFolder");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<bool>("rooted");
    QTest::newRow("folder with trailing delimiter") << "/po/de/" << "de" << "/po" << true;
    QTest::newRow("file in a folder") << "/a/b/c.po" << "c.po" << "/a/b" << true;
    // Both the last folder name and the parent of the root are empty.
    QTest::newRow("the root") << "/" << "" << "" << true;
    // The parent is the path itself, not "/".
    QTest::newRow("one name below the root is its own parent") << "/a" << "a" << "/a" << true;
    QTest::newRow("relative path") << "sub/x.ini" << "x.ini" << "sub" << false;
    // A bare name is its own parent, like the single level below the root.
    QTest::newRow("bare name") << "x.ini" << "x.ini" << "x.ini" << false;
    // Only a leading "/" makes a path rooted; a drive-letter prefix is just a folder name here.
    QTest::newRow("a colon does not root a path") << "C:/x" << "x" << "C:" << false;
    QTest::newRow("empty") << "" << "" << "" << false;
}

void TestPathHelpers::folders()
{
    QFETCH(QString, path);
    QFETCH(QString, lastFolder);
    QFETCH(QString, parent);
    QFETCH(bool, rooted);
    QCOMPARE(LastFolderName(path), lastFolder);
    QCOMPARE(ParentFolder(path), parent);
    QCOMPARE(IsRootedPath(path), rooted);
}

void TestPathHelpers::addPath()
{
    QCOMPARE(AddPath("/prog", "Dict"), "/prog/Dict");
    // Exactly one delimiter joins the two parts, whether or not the folder already ends in one.
    QCOMPARE(AddPath("/prog/", "Dict"), "/prog/Dict");
    QCOMPARE(AddPath("/prog", ""), "/prog");
    // An empty part adds no delimiter, so the other part comes back as it is.
    QCOMPARE(AddPath("", "Dict"), "Dict");
    QCOMPARE(WithTrailingDelimiter(""), "");
    QCOMPARE(WithTrailingDelimiter("/a"), "/a/");
    QCOMPARE(WithTrailingDelimiter("/a/"), "/a/");
    // Unlike ParentFolder, ExtractFilePath keeps the trailing delimiter, and it gives an empty
    // string when there is no folder part.
    QCOMPARE(ExtractFilePath("/a/b.po"), "/a/");
    QCOMPARE(ExtractFilePath("b.po"), "");
    QCOMPARE(ExtractFileName("/a/b.po"), "b.po");
}

void TestPathHelpers::existingFolder()
{
    QTemporaryDir temp;
    const QString data = temp.path() + "/data";
    QVERIFY(QDir().mkpath(data));
    const QString fallback = "/fallback";
    QCOMPARE(ExistingFolder(data + "/setup.iss", fallback), data);
    // Missing levels are climbed until an existing folder is found: "missing/deeper/setup.iss"
    // climbs two folders past the file name and ends at data.
    QCOMPARE(ExistingFolder(data + "/missing/deeper/setup.iss", fallback), data);
    QCOMPARE(ExistingFolder(data, fallback), data);
    // When the path itself exists, it is returned as given, including its trailing delimiter.
    QCOMPARE(ExistingFolder(data + "/", fallback), data + "/");
    // A bare name yields no existing folder, so the fallback is returned.
    QCOMPARE(ExistingFolder("setup.iss", fallback), fallback);
    QCOMPARE(ExistingFolder("", fallback), fallback);
    // The climb ends at the root without a match, so the fallback comes back.
    QCOMPARE(ExistingFolder("/no-such-folder-anywhere/setup.iss", fallback), fallback);
}

VANTEREL_TEST_MAIN(TestPathHelpers)
#include "TestPathHelpers.moc"
