/*
 * Tests the helpers that turn Inno Setup texts and names into Pascal source: quoting a text as a
 * Pascal string literal, checking identifiers, escaping reserved words with "&", and making a unit
 * name from a file's base name. Each helper is a plain function; most tests are table-driven, with
 * a _data slot listing text or name pairs and the expected result.
 */
#include "PascalSource.h"
#include "TestMain.h"

class TestPascalSource : public QObject
{
    Q_OBJECT

private slots:
    void literal_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("literal");
        QTest::newRow("plain text is quoted") << "Hello"
                                              << "'Hello'";
        QTest::newRow("an empty text is an empty literal") << ""
                                                           << "''";
        // A single quote inside a Pascal literal is written as two, so the closing quote adds a
        // third.
        QTest::newRow("single quotes are doubled") << "It's 'on'"
                                                   << "'It''s ''on'''";
        QTest::newRow("double quotes stay as they are") << "Click \"Next\""
                                                        << "'Click \"Next\"'";
        // Control characters leave the quoted piece and are written as # and their code.
        QTest::newRow("a tab is written as #9 between the pieces") << "Name\tValue"
                                                                   << "'Name'#9'Value'";
        // A control character at either end needs no empty '' piece beside it.
        QTest::newRow("control characters at the ends stand alone")
            << QString(QChar(26)) + QChar(u'x') + QChar(1) << "#26'x'#1";
        // Letters outside ASCII stay inside the quotes, leaving their encoding to the code page of
        // the written unit.
        QTest::newRow("letters beyond ASCII stay in the literal")
            << u"Grüße €"_qs << u"'Grüße €'"_qs;
    }
    void literal()
    {
        QFETCH(QString, text);
        QFETCH(QString, literal);
        QCOMPARE(PascalStringLiteral(text), literal);
    }

    void identifier_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        QTest::newRow("letters and digits") << "Welcome2" << true;
        QTest::newRow("a leading underscore") << "_lcid" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("a leading digit") << "1stRun" << false;
        QTest::newRow("a hyphen") << "Bad-Name" << false;
        QTest::newRow("a dot") << "lish.Foo" << false;
        QTest::newRow("a blank") << "My Name" << false;
        // Only ASCII letters, digits and underscores count, so a letter such as ü makes the name
        // invalid.
        QTest::newRow("a letter beyond ASCII") << u"Grüße"_qs << false;
    }
    void identifier()
    {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        QCOMPARE(IsPascalIdentifier(name), valid);
    }

    void declarationName()
    {
        QCOMPARE(PascalDeclarationName("Welcome"), "Welcome");
        // Reserved words get "&" whatever their case, while Result, which is not reserved, stays
        // as it is.
        QCOMPARE(PascalDeclarationName("Type"), "&Type");
        QCOMPARE(PascalDeclarationName("RESOURCESTRING"), "&RESOURCESTRING");
        QCOMPARE(PascalDeclarationName("otherwise"), "&otherwise");
        QCOMPARE(PascalDeclarationName("Result"), "Result");
        // A dotted name is escaped part by part, so only File gets "&".
        QCOMPARE(PascalDeclarationName("Texts.File"), "Texts.&File");
    }

    void unitName_data()
    {
        QTest::addColumn<QString>("baseName");
        QTest::addColumn<QString>("unitName");
        QTest::newRow("an identifier stays") << "Texts"
                                             << "Texts";
        QTest::newRow("hyphens become underscores") << "greenshot-setup"
                                                    << "greenshot_setup";
        // A leading digit is kept and an underscore is put in front of it, unlike a hyphen, which
        // is replaced.
        QTest::newRow("a leading digit gets an underscore") << "7zip"
                                                            << "_7zip";
        QTest::newRow("dotted identifiers stay") << "Texts.de"
                                                 << "Texts.de";
        // The empty part between the two dots becomes "_", so every part is an identifier.
        QTest::newRow("an empty part becomes an underscore") << "a..b"
                                                             << "a._.b";
        // The letter Ü is replaced by an underscore, which also makes the name start validly.
        QTest::newRow("letters beyond ASCII") << u"Übersetzung"_qs << "_bersetzung";
    }
    void unitName()
    {
        QFETCH(QString, baseName);
        QFETCH(QString, unitName);
        QCOMPARE(PascalUnitName(baseName), unitName);
    }
};

VANTEREL_TEST_MAIN(TestPascalSource)
#include "TestPascalSource.moc"
