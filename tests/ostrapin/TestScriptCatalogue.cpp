/*
 * Tests how installer-script messages become a gettext catalogue. Messages are built in memory, so
 * no script is read: BuildScriptCatalogue fills a TPoEntryList from a list of TScriptMessage and a
 * TCatalogueRequest, and Entries flattens the list into one string per message for comparison.
 * Other tests check the %n conversion, the header text, and how a prefix maps to a language code
 * and its plural rule.
 */
#include "CatalogueLanguage.h"
#include "PoEntryList.h"
#include "ScriptCatalogue.h"
#include "TestMain.h"

#include <QTimeZone>

namespace
{

// Reference paths in the catalogue are made relative to this folder, so
// "/work/setup/lang/english.iss" appears as "lang/english.iss".
const QString Folder = QStringLiteral("/work/setup");

TScriptMessage Message(const QString &key, const QString &value, int line,
                       const QString &file = QStringLiteral("/work/setup/Setup.iss"))
{
    // Fields follow TScriptMessage's order: key with its language prefix, value, file path, line
    // number.
    return {key, value, file, line};
}

TCatalogueRequest Request(const QString &target = QString())
{
    // The source prefix is always "en". The fixed date with a 3600-second offset makes the header
    // read "2026-03-04 09:05+0100".
    return {Folder, QStringLiteral("en"), target, QStringLiteral("Notewise 1.2"),
            QDateTime(QDate(2026, 3, 4), QTime(9, 5), QTimeZone(3600))};
}

/// The message entries of a catalogue in file order: comments, msgid, msgstr.
QStringList Entries(const TPoEntryList &list)
{
    // Pointers are collected because the list is walked with FindFirst and FindNext and then
    // sorted.
    QList<const TPoEntry *> entries;
    for (const TPoEntry *entry = list.FindFirst(); entry; entry = list.FindNext(entry))
        if (!entry->MsgId.isEmpty() || entry->HasMsgCtxt) // not the header
            entries.append(entry);
    // Sorting by IdEntry gives a fixed order that the expected lists rely on, independent of the
    // list's iteration order.
    std::sort(entries.begin(), entries.end(),
              [](const TPoEntry *a, const TPoEntry *b) { return a->IdEntry < b->IdEntry; });
    QStringList result;
    for (const TPoEntry *entry : entries)
        result.append(entry->AutoCommentList.join(u'|') + u'|' +
                      (entry->HasMsgCtxt ? entry->MsgCtxt + u'|' : QString()) + entry->MsgId +
                      u'|' + entry->MsgStr);
    return result;
}

} // namespace

class TestScriptCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void innoText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("%n is a line feed") << "One%nTwo%n"
                                           << "One\nTwo\n";
        // "%%" is consumed as a pair, so the n after "%%" is not read as "%n".
        QTest::newRow("%% stays, also before an n") << "100%% new%%n"
                                                    << "100%% new%%n";
        QTest::newRow("arguments and a lone % stay") << "%1 of %2 %"
                                                     << "%1 of %2 %";
    }
    void innoText()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(InnoTextToCatalogue(text), expected);
    }

    void templateTakesTheSourceLanguageInScriptOrder()
    {
        // Only "en." keys are used, in any letter case; "de.", "english." and unprefixed keys are
        // skipped, and the repeated "en.welcome" gives no second entry, which leaves 2.
        const QList<TScriptMessage> messages = {
            Message("en.Welcome", "Welcome to %1%nPress Next.", 3),
            Message("de.Welcome", "Willkommen", 4),
            Message("NoLanguage", "left alone", 5),
            Message("EN.Remove", "Remove %1?", 7, "/work/setup/lang/english.iss"),
            Message("en.welcome", "repeated name: Inno Setup takes the first", 9),
            Message("english.Other", "another language", 10),
        };
        TPoEntryList list;
        const TScriptCatalogue result = BuildScriptCatalogue(list, messages, Request());

        QCOMPARE(result.Count, 2);
        QCOMPARE(result.Translated, 0);
        QCOMPARE(Entries(list),
                 QStringList({"#. CustomMessages:Welcome|#: Setup.iss:3|Welcome to %1\nPress "
                              "Next.|",
                              "#. CustomMessages:Remove|#: lang/english.iss:7|Remove %1?|"}));
        // The header is the entry with an empty msgid. A template, built without a target
        // language, marks it fuzzy.
        const TPoEntry *header = list.FindEntry(QString());
        QVERIFY(header);
        QVERIFY(header->Fuzzy);
    }

    void catalogueTakesTheTranslationsOfItsLanguage()
    {
        // The target "de." is given with its dot and matches "de.welcome" in any letter case; the
        // later "de.Welcome" is ignored, and "fr." is not the target.
        const QList<TScriptMessage> messages = {
            Message("en.Welcome", "Welcome", 3),   Message("en.Remove", "Remove", 4),
            Message("en.Lines", "One%nTwo", 5),    Message("de.welcome", "Willkommen", 8),
            Message("de.Lines", "Eins%nZwei", 9),  Message("de.Welcome", "second: not taken", 10),
            Message("fr.Remove", "Supprimer", 12),
        };
        TPoEntryList list;
        const TScriptCatalogue result = BuildScriptCatalogue(list, messages, Request("de."));

        // Count counts source messages (3); Translated counts only those with a target value, so
        // Remove, which has none, leaves 2.
        QCOMPARE(result.Count, 3);
        QCOMPARE(result.Translated, 2);
        QCOMPARE(Entries(list), QStringList({
                                    "#. CustomMessages:Welcome|#: Setup.iss:3|Welcome|Willkommen",
                                    "#. CustomMessages:Remove|#: Setup.iss:4|Remove|",
                                    "#. CustomMessages:Lines|#: Setup.iss:5|One\nTwo|Eins\nZwei",
                                }));
        // With a target language the header is not marked fuzzy.
        QVERIFY(!list.FindEntry(QString())->Fuzzy);
    }

    void anEmptyOrRepeatedTextHasTheNameAsItsContext()
    {
        // LangFile has an empty source text, and Sure repeats the text "Yes".
        const QList<TScriptMessage> messages = {
            Message("en.Yes", "Yes", 3),
            Message("en.LangFile", "", 4),
            Message("en.Sure", "Yes", 5),
            Message("de.Yes", "Ja", 7),
            Message("de.LangFile", "german.ini", 8),
            Message("de.Sure", "Sicher", 9),
        };
        TPoEntryList list;
        const TScriptCatalogue result = BuildScriptCatalogue(list, messages, Request("de"));
        QCOMPARE(result.Count, 3);
        // An empty msgid would collide with the header, and a second "Yes" with the first, so both
        // get their name as msgctxt; the first "Yes" keeps no context.
        QCOMPARE(Entries(list),
                 QStringList({"#. CustomMessages:Yes|#: Setup.iss:3|Yes|Ja",
                              "#. CustomMessages:LangFile|#: Setup.iss:4|LangFile||german.ini",
                              "#. CustomMessages:Sure|#: Setup.iss:5|Sure|Yes|Sicher"}));
    }

    void header_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("expected");
        // A template keeps gettext's placeholder values for the translator, revision date and
        // language.
        QTest::newRow("a template") << QString()
                                    << "Project-Id-Version: Notewise 1.2\n"
                                       "POT-Creation-Date: 2026-03-04 09:05+0100\n"
                                       "PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE\n"
                                       "Last-Translator: FULL NAME <EMAIL@ADDRESS>\n"
                                       "Language-Team: LANGUAGE <LL@li.org>\n"
                                       "Language: \n"
                                       "MIME-Version: 1.0\n"
                                       "Content-Type: text/plain; charset=UTF-8\n"
                                       "Content-Transfer-Encoding: 8bit\n";
        // "russian" is mapped to the code ru, which adds its Plural-Forms line and fills the
        // revision date from the request.
        QTest::newRow("a catalogue of a language with a known plural rule")
            << "russian"
            << "Project-Id-Version: Notewise 1.2\n"
               "POT-Creation-Date: 2026-03-04 09:05+0100\n"
               "PO-Revision-Date: 2026-03-04 09:05+0100\n"
               "Last-Translator: \n"
               "Language-Team: \n"
               "Language: ru\n"
               "MIME-Version: 1.0\n"
               "Content-Type: text/plain; charset=UTF-8\n"
               "Content-Transfer-Encoding: 8bit\n"
               "Plural-Forms: nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : "
               "n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);\n";
        // "cn" maps to no language, so Language stays empty and there is no Plural-Forms line.
        QTest::newRow("a prefix that names no language")
            << "cn"
            << "Project-Id-Version: Notewise 1.2\n"
               "POT-Creation-Date: 2026-03-04 09:05+0100\n"
               "PO-Revision-Date: 2026-03-04 09:05+0100\n"
               "Last-Translator: \n"
               "Language-Team: \n"
               "Language: \n"
               "MIME-Version: 1.0\n"
               "Content-Type: text/plain; charset=UTF-8\n"
               "Content-Transfer-Encoding: 8bit\n";
    }
    void header()
    {
        QFETCH(QString, target);
        QFETCH(QString, expected);
        QCOMPARE(ScriptCatalogueHeader(Request(target)), expected);
    }

    void languageCodes_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("pluralForms");
        QTest::newRow("a code") << "de"
                                << "de"
                                << "nplurals=2; plural=(n != 1);";
        QTest::newRow("a code with a territory, in gettext's form")
            << "pt-br"
            << "pt_BR"
            << "nplurals=2; plural=(n > 1);";
        // zh_TW has no plural rule of its own, so it uses the rule for zh.
        QTest::newRow("a territory without a rule of its own takes its language's")
            << "zh_TW"
            << "zh_TW"
            << "nplurals=1; plural=0;";
        QTest::newRow("a language name in any letter case") << "Italian"
                                                            << "it"
                                                            << "nplurals=2; plural=(n != 1);";
        QTest::newRow("an installer's compound name") << "ChineseSimplified"
                                                      << "zh_CN"
                                                      << "nplurals=1; plural=0;";
        // Hindi maps to a code but has no plural rule, so PluralFormsOf returns an empty string.
        QTest::newRow("a language the spelling dictionaries do not cover") << "hindi"
                                                                           << "hi"
                                                                           << "";
        QTest::newRow("no language") << "xx1"
                                     << ""
                                     << "";
    }
    void languageCodes()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, code);
        QFETCH(QString, pluralForms);
        QCOMPARE(CatalogueLanguageCode(prefix), code);
        // The code from the first step is passed to the second, so an empty code must also give an
        // empty rule.
        QCOMPARE(PluralFormsOf(code), pluralForms);
    }
};

VANTEREL_TEST_MAIN(TestScriptCatalogue)
#include "TestScriptCatalogue.moc"
