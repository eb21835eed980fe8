/*
 * Checks what TranslateComponent does to a window under the German catalogue chosen in
 * initTestCase. The window holds labels, a button, a group box, combo boxes, a line edit and
 * actions. Titles, tool tips, placeholder text, the items of a non-editable combo box and action
 * texts are replaced by their translations. A font family, the items of an editable combo box,
 * line-edit contents and texts unknown to the catalogue keep their original wording. The other
 * slots check dialog captions, plural forms and the help file under the same language.
 */
#include "Format.h"
#include "Gettext.h"
#include "HelpFile.h"
#include "ProgramFolders.h"
#include "QtDialogs.h"
#include "TestMain.h"
#include "TranslateComponent.h"
#include "Translation.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Runs with the German catalogue built from locale/de.po.
class TestTranslateComponent : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        UseLanguage(QStringLiteral("de"));
        // Fails at the start if the catalogue did not load, so later failures are not mistaken for
        // translation faults.
        QCOMPARE(_("Error"), QStringLiteral("Fehler"));
    }

    void fixedTextsOfAWindowAreTranslated()
    {
        QWidget window;
        window.setWindowTitle(QStringLiteral("Confirm"));
        auto *layout = new QVBoxLayout(&window);
        auto *label = new QLabel(QStringLiteral("Error"));
        label->setToolTip(QStringLiteral("Confirm"));
        // "Error" has a translation, yet the font family must keep its name.
        label->setFont(QFont(QStringLiteral("Error")));
        auto *button = new QPushButton(QStringLiteral("Confirm"));
        button->setToolTip(QStringLiteral("Error"));
        auto *group = new QGroupBox(QStringLiteral("Error"));
        auto *untranslated = new QLabel(QStringLiteral("No catalogue knows this text"));
        auto *choice = new QComboBox;
        choice->addItems({QStringLiteral("Error"), QStringLiteral("No catalogue knows this text")});
        // An editable combo box holds user history, so its items stay untranslated, unlike those
        // of choice.
        auto *history = new QComboBox;
        history->setEditable(true);
        history->addItem(QStringLiteral("Error"));
        // The line edit's text counts as user content and is left alone, while its placeholder
        // text is translated.
        auto *edit = new QLineEdit(QStringLiteral("Error"));
        edit->setPlaceholderText(QStringLiteral("Confirm"));
        for (QWidget *widget : {static_cast<QWidget *>(label), static_cast<QWidget *>(button),
                                static_cast<QWidget *>(group), static_cast<QWidget *>(untranslated),
                                static_cast<QWidget *>(choice), static_cast<QWidget *>(history),
                                static_cast<QWidget *>(edit)})
            layout->addWidget(widget);
        // Neither action is placed in the layout; both are reached as children of window.
        auto *action = new QAction(QStringLiteral("Error"), &window);
        auto *actionWithTip = new QAction(QStringLiteral("Error"), &window);
        actionWithTip->setToolTip(QStringLiteral("Confirm"));

        TranslateComponent(&window);

        QCOMPARE(window.windowTitle(), QStringLiteral("Bestätigen"));
        QCOMPARE(label->text(), QStringLiteral("Fehler"));
        QCOMPARE(label->toolTip(), QStringLiteral("Bestätigen"));
        QCOMPARE(label->font().family(), QStringLiteral("Error"));
        QCOMPARE(button->text(), QStringLiteral("Bestätigen"));
        QCOMPARE(button->toolTip(), QStringLiteral("Fehler"));
        QCOMPARE(group->title(), QStringLiteral("Fehler"));
        QCOMPARE(untranslated->text(), QStringLiteral("No catalogue knows this text"));
        QCOMPARE(choice->itemText(0), QStringLiteral("Fehler"));
        QCOMPARE(choice->itemText(1), QStringLiteral("No catalogue knows this text"));
        QCOMPARE(history->itemText(0), QStringLiteral("Error"));
        QCOMPARE(edit->text(), QStringLiteral("Error"));
        QCOMPARE(edit->placeholderText(), QStringLiteral("Bestätigen"));
        QCOMPARE(action->text(), QStringLiteral("Fehler"));
        // An action without its own tool tip shows its text as the tip, so the tip reads as the
        // translated text.
        QCOMPARE(action->toolTip(), QStringLiteral("Fehler"));
        QCOMPARE(actionWithTip->toolTip(), QStringLiteral("Bestätigen"));
    }

    void dialogCaptionsAreTranslated()
    {
        QCOMPARE(DialogCaption(dkError), QStringLiteral("Fehler"));
        QCOMPARE(DialogCaption(dkConfirmation), QStringLiteral("Bestätigen"));
        QCOMPARE(DialogCaption(dkWarning), QStringLiteral("Warnung"));
    }

    void countsTakeThePluralFormOfTheLanguage()
    {
        // 0 is included because German uses the plural for zero: "0 Texte".
        for (const unsigned long n : {1UL, 2UL, 0UL}) {
            // NGettext picks the singular or plural message by n, and Format fills %u with n and
            // %s with "x". The German catalogue uses „ “ quotes around the name.
            const QString text = Format(NGettext("%u string written to \"%s\"",
                                                 "%u strings written to \"%s\"", n),
                                        n, "x");
            QCOMPARE(text, n == 1 ? QStringLiteral(u"1 Text in „x“ geschrieben")
                                  : QStringLiteral(u"%1 Texte in „x“ geschrieben").arg(n));
        }
    }

    void theGermanTranslationOpensTheGermanHelp()
    {
        // The help folder follows the chosen language code.
        QCOMPARE(HelpFileName(), QStringLiteral("help/de/index.html"));
        QVERIFY(HelpTarget(QStringLiteral("tools.html#spell"))
                    .endsWith(QLatin1String("/help/de/tools.html#spell")));
    }
};

VANTEREL_GUI_TEST_MAIN(TestTranslateComponent)
#include "TestTranslateComponent.moc"
