/*
 * Tests the dialog layer: the free dialog functions, the Qt message boxes behind them, file filter
 * conversion and the help windows. TScriptedDialogs records every request and answers from a
 * queue, so the free functions can be checked without a screen. TInspectedDialogs uses the real
 * TQtDialogs code to build each message box but records the box instead of waiting on it, on a
 * fixed desktop of two monitors. Tests that need real clicks install a TQtDialogs with SetDialogs,
 * queue the user's action with CloseNextBox before opening the box, and remove the dialogs again
 * afterwards.
 */
#include "Dialogs.h"
#include "HelpFile.h"
#include "HelpWindows.h"
#include "ProgramFolders.h"
#include "QtDialogs.h"
#include "ScriptedDialogs.h"
#include "TestMain.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>

namespace {

/// The Qt dialogs on a fixed desktop, with the message box looked at instead of shown.
class TInspectedDialogs : public TQtDialogs
{
public:
    // What a message box looked like when shown: its caption, text, icon, buttons, default button,
    // frame geometry including the window frame, and whether it stays on top.
    struct TShownBox
    {
        QString Caption;
        QString Text;
        QMessageBox::Icon Icon;
        QMessageBox::StandardButtons Buttons;
        QMessageBox::StandardButton DefaultButton;
        QRect Geometry;
        bool StaysOnTop;
    };

    // Two monitors side by side: the primary of 1920 x 1080 at the origin, and a second of 1600 x
    // 900 starting at x = 1920. The second rectangle of each entry is its work area, 40 pixels
    // less in height.
    TMonitors Desktop{{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)},
                      {QRect(1920, 0, 1600, 900), QRect(1920, 0, 1600, 860)}};
    // Index into Desktop of the monitor with the active window.
    qsizetype Active = 0;
    // Returned as the box's result, as if this button had been clicked.
    int Answer = QMessageBox::Ok;
    QList<TShownBox> Shown;

protected:
    int ExecuteMessageBox(QMessageBox &box) override
    {
        // Shown without waiting: the box sizes and places itself as it does in exec().
        box.show();
        // Recorded while the box is shown, since only then has it taken its final size and place.
        Shown.append({box.windowTitle(), box.text(), box.icon(), box.standardButtons(),
                      box.standardButton(box.defaultButton()), box.frameGeometry(),
                      box.windowFlags().testFlag(Qt::WindowStaysOnTopHint)});
        box.hide();
        // Returns at once, so no user action and no event loop are needed.
        return Answer;
    }
    TMonitors Monitors() const override { return Desktop; }
    qsizetype ActiveMonitor() const override { return Active; }
};

/// Closes the next modal message box the way a user would, once it is shown.
void CloseNextBox(const std::function<void(QMessageBox *)> &close)
{
    // A zero timeout runs the lambda from the event loop the modal box starts, so the box is
    // already the active modal widget by then.
    QTimer::singleShot(0, [close] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // A failing QVERIFY only leaves the lambda; the comparison in the test then reports the
        // wrong result.
        QVERIFY(box);
        close(box);
    });
}

} // namespace

class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    void messageDialogsCallTheCoreWithTheirKindAndButtons()
    {
        // The test relies on this object receiving the calls of the free functions, since it then
        // reads Messages from it.
        TScriptedDialogs dialogs;
        QCOMPARE(InfoDialog(QStringLiteral("info")), dbOK);
        QCOMPARE(ErrorDialog(QStringLiteral("error")), dbOK);
        QCOMPARE(ErrorDialogAt(QPoint(10, 20), QStringLiteral("error at")), dbOK);
        QCOMPARE(InfoDialogAt(QPoint(5, 6), QStringLiteral("info at")), dbOK);
        // These two answers are used by the next two confirmations; the two after them find the
        // queue empty and take their default button.
        dialogs.QueueAnswer(dbNo);
        dialogs.QueueAnswer(dbCancel);
        QVERIFY(!ConfirmDialogAt(QPoint(30, 40), QStringLiteral("save?"), dbYes));
        QVERIFY(!ConfirmDialogAt(QPoint(30, 40), QStringLiteral("save?"), dbYes));
        // With the queue empty the default answers, so confirming with default Yes gives true and
        // with default No gives false.
        QVERIFY(ConfirmDialogAt(CenterPos, QStringLiteral("save?"), dbYes)); // the default answers
        QVERIFY(!ConfirmDialogAt(CenterPos, QStringLiteral("save?"), dbNo));

        // Four plain messages and four confirmations.
        QCOMPARE(dialogs.Messages.size(), 8);
        const auto &info = dialogs.Messages[0];
        QCOMPARE(info.Kind, dkInformation);
        QCOMPARE(info.Buttons, TDialogButtons{dbOK});
        // The dialogs without a position are requested at CenterPos.
        QCOMPARE(info.Position, CenterPos);
        QCOMPARE(dialogs.Messages[1].Kind, dkError);
        QCOMPARE(dialogs.Messages[1].Position, CenterPos);
        QCOMPARE(dialogs.Messages[2].Kind, dkError);
        QCOMPARE(dialogs.Messages[2].Position, QPoint(10, 20));
        // takeAt removes the fourth message, so the indices below shift by one: index 3 is now the
        // first confirmation and index 6 the last.
        const auto &infoAt = dialogs.Messages.takeAt(3);
        QCOMPARE(infoAt.Kind, dkInformation);
        QCOMPARE(infoAt.Position, QPoint(5, 6));
        const auto &confirm = dialogs.Messages[3];
        QCOMPARE(confirm.Kind, dkConfirmation);
        QCOMPARE(confirm.Buttons, (TDialogButtons{dbYes, dbNo}));
        QCOMPARE(confirm.DefaultButton, dbYes);
        QCOMPARE(confirm.Position, QPoint(30, 40));
        QCOMPARE(dialogs.Messages[6].DefaultButton, dbNo);
    }

    void messageBoxHasTheKindsIconCaptionAndButtons_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<TDialogButtons>("buttons");
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<int>("expectedButtons");
        QTest::addColumn<int>("expectedDefault");
        QTest::newRow("information with OK")
            << int(dkInformation) << int(QMessageBox::Information) << QStringLiteral("Information")
            << TDialogButtons{dbOK} << int(dbOK) << int(QMessageBox::Ok) << int(QMessageBox::Ok);
        QTest::newRow("error with OK")
            << int(dkError) << int(QMessageBox::Critical) << QStringLiteral("Error")
            << TDialogButtons{dbOK} << int(dbOK) << int(QMessageBox::Ok) << int(QMessageBox::Ok);
        QTest::newRow("confirmation with Yes and No, No by default")
            << int(dkConfirmation) << int(QMessageBox::Question) << QStringLiteral("Confirm")
            << TDialogButtons{dbYes, dbNo} << int(dbNo) << int(QMessageBox::Yes | QMessageBox::No)
            << int(QMessageBox::No);
    }
    void messageBoxHasTheKindsIconCaptionAndButtons()
    {
        QFETCH(int, kind);
        QFETCH(int, icon);
        QFETCH(QString, caption);
        QFETCH(TDialogButtons, buttons);
        QFETCH(int, defaultButton);
        QFETCH(int, expectedButtons);
        QFETCH(int, expectedDefault);
        TInspectedDialogs dialogs;
        // Goes through the real TQtDialogs box construction; only ExecuteMessageBox is replaced.
        dialogs.ShowMessageDialog(QStringLiteral("The text"), TDialogKind(kind), buttons,
                                  TDialogButton(defaultButton), CenterPos);
        QCOMPARE(dialogs.Shown.size(), 1);
        const auto &box = dialogs.Shown.first();
        QCOMPARE(box.Text, QStringLiteral("The text"));
        QCOMPARE(int(box.Icon), icon);
        QCOMPARE(box.Caption, caption);
        QCOMPARE(int(box.Buttons), expectedButtons);
        QCOMPARE(int(box.DefaultButton), expectedDefault);
        // Every message box is expected to stay on top.
        QVERIFY(box.StaysOnTop);
    }

    void messageBoxIsPlaced_data()
    {
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<int>("activeMonitor");
        QTest::addColumn<QString>("where");
        QTest::newRow("CenterPos centres it on the monitor of the active window")
            << CenterPos << 1 << QStringLiteral("centred on 1");
        QTest::newRow("without an active window, on the primary monitor")
            << CenterPos << 0 << QStringLiteral("centred on 0");
        // A negative x is taken as a real point: expected at (20, 200), with x pulled to 20 and y
        // kept.
        QTest::newRow("(-1, 200) is a point, not the centre")
            << QPoint(-1, 200) << 1 << QStringLiteral("at 20, 200");
        QTest::newRow("a point inside the work area is kept")
            << QPoint(100, 150) << 0 << QStringLiteral("at 100, 150");
        // (3500, 880) lies on the second monitor although the active one is the first, so the box
        // is fitted to the second monitor's work area.
        QTest::newRow("a point near the bottom right corner is fitted to that monitor")
            << QPoint(3500, 880) << 0 << QStringLiteral("fitted");
        QTest::newRow("a long text is fitted with the size the box takes for it")
            << QPoint(3500, 880) << 0 << QStringLiteral("fitted long");
    }
    void messageBoxIsPlaced()
    {
        QFETCH(QPoint, position);
        QFETCH(int, activeMonitor);
        QFETCH(QString, where);
        TInspectedDialogs dialogs;
        dialogs.Active = activeMonitor;
        // Rows ending in "long" get twelve repeated sentences, so the box wraps the text and grows
        // before it is fitted.
        const QString text = where.endsWith(QLatin1String("long"))
            ? QStringLiteral("A message long enough to be wrapped by the box. ").repeated(12)
            : QStringLiteral("Somewhere");
        dialogs.ShowMessageDialog(text, dkError, {dbOK}, dbOK, position);
        const QRect box = dialogs.Shown.value(0).Geometry;
        QVERIFY(!box.isEmpty());
        if (where.startsWith(QLatin1String("centred"))) {
            // The monitor index is the digit at the end of the row's "where" text.
            const QRect area = dialogs.Desktop[where.back().digitValue()].WorkArea;
            // A difference of one pixel is allowed since an odd size has no exact integer centre.
            QVERIFY(qAbs(box.center().x() - area.center().x()) <= 1);
            QVERIFY(qAbs(box.center().y() - area.center().y()) <= 1);
        } else if (where.startsWith(QLatin1String("fitted"))) {
            // The frame must end 20 pixels left of the second monitor's right edge, 1920 + 1600 =
            // 3520, and 30 pixels above the bottom of its work area, 860. For a 300 x 120 box this
            // gives (3200, 710).
            QCOMPARE(box.topLeft(), QPoint(1920 + 1600 - box.width() - 20, 860 - box.height() - 30));
        } else {
            QCOMPARE(box.topLeft(), position.x() < 0 ? QPoint(20, 200) : position);
        }
    }

    void messageBoxResultIsTheButtonThatClosedIt_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("expected");
        QTest::newRow("Yes") << int(QMessageBox::Yes) << int(dbYes);
        QTest::newRow("No") << int(QMessageBox::No) << int(dbNo);
        // Closing without Yes or No gives QMessageBox::Cancel, which maps to dbCancel.
        QTest::newRow("closed without a button") << int(QMessageBox::Cancel) << int(dbCancel);
    }
    void messageBoxResultIsTheButtonThatClosedIt()
    {
        QFETCH(int, answer);
        QFETCH(int, expected);
        TInspectedDialogs dialogs;
        dialogs.Answer = answer;
        QCOMPARE(int(dialogs.ShowMessageDialog(QStringLiteral("?"), dkConfirmation, {dbYes, dbNo},
                                               dbYes, CenterPos)),
                 expected);
    }

    void confirmationIsFalseUnlessYesIsClicked_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("expected");
        QTest::newRow("the Yes button") << QStringLiteral("yes") << true;
        QTest::newRow("the No button") << QStringLiteral("no") << false;
        QTest::newRow("the Escape key") << QStringLiteral("escape") << false;
        QTest::newRow("the window's close button") << QStringLiteral("close") << false;
        QTest::newRow("Return on the default button No") << QStringLiteral("return") << false;
    }
    void confirmationIsFalseUnlessYesIsClicked()
    {
        QFETCH(QString, how);
        QFETCH(bool, expected);
        TQtDialogs qtDialogs;
        // Real Qt dialogs replace the default for this test and are removed before the local
        // object is destroyed.
        SetDialogs(&qtDialogs);
        // Must be queued before the modal box opens, because ConfirmDialogAt does not return until
        // the box is closed.
        CloseNextBox([how](QMessageBox *box) {
            if (how == QLatin1String("yes"))
                box->button(QMessageBox::Yes)->click();
            else if (how == QLatin1String("no"))
                box->button(QMessageBox::No)->click();
            else if (how == QLatin1String("escape"))
                QTest::keyClick(box, Qt::Key_Escape);
            else if (how == QLatin1String("return"))
                QTest::keyClick(box, Qt::Key_Return);
            else
                box->close();
        });
        // No is the default here, so Return gives false just as No, Escape and closing do.
        const bool confirmed = ConfirmDialogAt(QPoint(100, 100), QStringLiteral("Save?"), dbNo);
        SetDialogs(nullptr);
        QCOMPARE(confirmed, expected);
    }

    void questionWithCancel_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("expected");
        QTest::newRow("the Yes button") << QStringLiteral("yes") << int(dbYes);
        QTest::newRow("the No button") << QStringLiteral("no") << int(dbNo);
        QTest::newRow("the Cancel button") << QStringLiteral("cancel") << int(dbCancel);
        QTest::newRow("the Escape key cancels") << QStringLiteral("escape") << int(dbCancel);
        QTest::newRow("the window's close button cancels") << QStringLiteral("close") << int(dbCancel);
        QTest::newRow("Return on the default button Yes") << QStringLiteral("return") << int(dbYes);
    }
    void questionWithCancel()
    {
        QFETCH(QString, how);
        QFETCH(int, expected);
        TQtDialogs qtDialogs;
        SetDialogs(&qtDialogs);
        CloseNextBox([how](QMessageBox *box) {
            // A failing comparison here only leaves the lambda, so the box then stays open and the
            // answer is left to chance; the answer check below then fails.
            QCOMPARE(box->standardButtons(),
                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            if (how == QLatin1String("yes"))
                box->button(QMessageBox::Yes)->click();
            else if (how == QLatin1String("no"))
                box->button(QMessageBox::No)->click();
            else if (how == QLatin1String("cancel"))
                box->button(QMessageBox::Cancel)->click();
            else if (how == QLatin1String("escape"))
                QTest::keyClick(box, Qt::Key_Escape);
            else if (how == QLatin1String("return"))
                QTest::keyClick(box, Qt::Key_Return);
            else
                box->close();
        });
        const TDialogButton answer =
            ConfirmCancelDialogAt(QPoint(100, 100), QStringLiteral("Save?"), dbYes);
        SetDialogs(nullptr);
        QCOMPARE(int(answer), expected);
    }

    void fileFiltersAreWrittenTheWayQFileDialogReadsThem_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("expected");
        // Description and pattern alternate between '|' signs, each pair becomes "description
        // (patterns)", and pairs are joined by ";;".
        QTest::newRow("two choices") << "po files|*.po|all|*.*" << "po files (*.po);;all (*.*)";
        // The ';' between patterns of one choice becomes a space.
        QTest::newRow("several patterns in one choice")
            << "dictionaries|*.dic;*.aff" << "dictionaries (*.dic *.aff)";
        // A filter already written the Qt way is kept as it is.
        QTest::newRow("a Qt filter stays") << "po files (*.po)" << "po files (*.po)";
    }
    void fileFiltersAreWrittenTheWayQFileDialogReadsThem()
    {
        QFETCH(QString, filter);
        QFETCH(QString, expected);
        QCOMPARE(QtFileFilter(filter), expected);
    }

    void showHelpOpensTheTopicBesideTheHelpFile()
    {
        TScriptedDialogs dialogs;
        // Help pages are expected under the program folder in help/en.
        const QString folder = ProgramFolder();
        ShowHelp(QStringLiteral("tools.html#spell"));
        // An empty topic opens index.html.
        ShowHelp(QString());
        CloseHelpWindows();
        QCOMPARE(dialogs.HelpTargets, (QStringList{folder + QStringLiteral("help/en/tools.html#spell"),
                                                   folder + QStringLiteral("help/en/index.html")}));
        QCOMPARE(dialogs.CloseHelpCalls, 1);
        // Opening help here must not report an error message.
        QVERIFY(dialogs.Messages.isEmpty());
    }

    void helpTargetSplitsOffTheAnchorOfTheLastPathElementOnly_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("page");
        // Only the anchor after the last '/' is split off, so a '#' in a folder name stays in the
        // page.
        QTest::newRow("page with anchor") << "/opt/v/help/tools.html#spell" << "/opt/v/help/tools.html";
        QTest::newRow("page without anchor") << "/opt/v/help/index.html" << "/opt/v/help/index.html";
        QTest::newRow("a # in a folder name") << "/opt/v#2/help/index.html" << "/opt/v#2/help/index.html";
    }
    void helpTargetSplitsOffTheAnchorOfTheLastPathElementOnly()
    {
        QFETCH(QString, target);
        QFETCH(QString, page);
        QCOMPARE(HelpPage(target), page);
    }

    void helpWindowShowsThePageAtItsAnchorUntilClosed()
    {
        QTemporaryDir folder;
        const QString page = folder.filePath(QStringLiteral("tools.html"));
        QFile file(page);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The page has a title and a named anchor, so the window title and the scroll target can
        // be checked.
        file.write("<html><head><title>Tools</title></head><body><h1>Tools</h1>"
                   "<h2><a name=\"spell\">Quindle</a></h2></body></html>");
        file.close();

        TInspectedDialogs dialogs;
        dialogs.OpenHelp(page + QStringLiteral("#spell"));
        QTextBrowser *window = nullptr;
        const auto windows = QApplication::topLevelWidgets();
        // The help window is found among the top-level widgets by its object name "HelpWindow".
        for (QWidget *widget : windows)
            if (widget->objectName() == QLatin1String("HelpWindow"))
                window = qobject_cast<QTextBrowser *>(widget);
        QVERIFY(window);
        QVERIFY(window->isVisible());
        // Help windows are top-level windows without a parent.
        QVERIFY(!window->parentWidget());
        QCOMPARE(window->windowTitle(), QStringLiteral("Tools"));
        QCOMPARE(window->source().toLocalFile(), page);
        QCOMPARE(window->source().fragment(), QStringLiteral("spell"));

        // Opening a page again reuses the one window and drops the earlier anchor.
        dialogs.OpenHelp(page);
        QCOMPARE(HelpWindowCount(), 1);
        QVERIFY(!window->source().hasFragment());

        dialogs.CloseHelp();
        QCOMPARE(HelpWindowCount(), 0);
        // Opening and closing help must not show a message box.
        QVERIFY(dialogs.Shown.isEmpty());

        // Escape closes a help window as well.
        dialogs.OpenHelp(page);
        QCOMPARE(HelpWindowCount(), 1);
        const auto reopened = QApplication::topLevelWidgets();
        for (QWidget *widget : reopened)
            if (widget->objectName() == QLatin1String("HelpWindow") && widget->isVisible()) {
                // Waiting until the window is active makes sure the key press reaches it.
                QVERIFY(QTest::qWaitForWindowActive(widget));
                QTest::keyClick(widget, Qt::Key_Escape);
            }
        QCOMPARE(HelpWindowCount(), 0);
    }

    void missingHelpIsReported()
    {
        TInspectedDialogs dialogs;
        // A page that does not exist opens no window and reports the error in one message box
        // instead.
        dialogs.OpenHelp(QStringLiteral("/nonexistent/help/en/tools.html#spell"));
        QCOMPARE(HelpWindowCount(), 0);
        QCOMPARE(dialogs.Shown.size(), 1);
        QCOMPARE(dialogs.Shown[0].Text, QStringLiteral("Help is not available on this system!"));
        QCOMPARE(dialogs.Shown[0].Icon, QMessageBox::Critical);
    }
};

VANTEREL_GUI_TEST_MAIN(TestDialogs)
#include "TestDialogs.moc"
