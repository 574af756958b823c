// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Messages.h"
#include "app/ResourceBundle.h"
#include "dialogs/MsgTipDlg.h"
#include "dialogs/MsgTipLayout.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <thread>

namespace {
// Runs `action` on the next modal dialog once it is shown.
void WhenModal(std::function<void(QWidget*)> action)
{
    // A zero-delay timer fires only once an event loop runs, which here is the modal loop of the
    // call made right after WhenModal. It has to be scheduled first, because that call does not
    // return until the dialog ends.
    QTimer::singleShot(0, [action] {
        // QTRY_VERIFY keeps processing events and polls until a modal widget is active. A failure
        // returns only from this lambda.
        QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
        action(QApplication::activeModalWidget());
    });
}
} // namespace

class TestMsgTip : public QObject
{
    Q_OBJECT
private slots:
    // Qt runs this once before the first test slot, so every slot below runs after
    // InstallMessageDialog.
    void initTestCase() { InstallMessageDialog(); }
    void measureLines_data();
    void measureLines();
    void geometry();
    void oneButtonAnswers();
    void twoButtonsLayout();
    void progressSuccessClosesItself();
    void progressFailureShowsOk();
    void runningJobCannotBeDismissed();
    void outcomeFromAnotherThread();
    void textNeverHidden_data();
    void textNeverHidden();
};

// An empty text still counts as one line of length 0, and a trailing line feed opens a second,
// empty line. A carriage return is counted as a character, so "ab\r" is the longest line, at 3.
void TestMsgTip::measureLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("longest");
    QTest::newRow("empty") << "" << 1 << 0;
    QTest::newRow("one line") << "hello" << 1 << 5;
    QTest::newRow("three lines") << "ab\nabcdef\nabc" << 3 << 6;
    QTest::newRow("cr counts") << "ab\r\ncd" << 2 << 3;
    QTest::newRow("trailing lf") << "abc\n" << 2 << 3;
}

void TestMsgTip::measureLines()
{
    QFETCH(QString, text);
    const TextLines m = MeasureLines(text);
    QTEST(m.lines, "lines");
    QTEST(m.longest, "longest");
}

// The cases agree on two rules. A single button is centred, (255 - 85) / 2 = 85, and a button's
// top sits 75 px above the bottom edge: 145 - 70 = 75 and 175 - 100 = 75.
void TestMsgTip::geometry()
{
    // Narrow text: the minimum width 255.
    MsgTipGeometry g =
        ComputeMsgTipGeometry(true, false, 100, 10, MeasureLines(QStringLiteral("0123456789")), 20);
    QCOMPARE(g.width, 255);
    QCOMPARE(g.first, QRect(85, 70, 85, 30));
    QCOMPARE(g.height, 145);
    // Two buttons with W = 400: a = 76, buttons at 76 and 237.
    g = ComputeMsgTipGeometry(true, true, 360, 10, MeasureLines(QStringLiteral("0123456789")), 20);
    QCOMPARE(g.width, 400);
    // The gap comes from integer division, (400 - 170) / 3 = 76. The second button starts one gap
    // and one 85 px button later, 2 * 76 + 85 = 237, the same rule twoButtonsLayout checks on a
    // live dialog.
    QCOMPARE(g.first.x(), 76);
    QCOMPARE(g.second.x(), 237);
    // Progress, three lines: 175 pixels high.
    g = ComputeMsgTipGeometry(false, false, 90, 13, MeasureLines(QStringLiteral("ab\nabcdef\nabc")), 20);
    QCOMPARE(g.height, 175);
    // The bar keeps a 20 px margin on each side, so its width follows the computed dialog width.
    QCOMPARE(g.progress, QRect(20, 80, g.width - 40, 20));
    QCOMPARE(g.first, QRect((g.width - 85) / 2, 100, 85, 30));
    // Empty text: width 0, the minimum.
    QCOMPARE(ComputeMsgTipGeometry(true, false, 0, 0, MeasureLines(QString()), 20).width, 255);
}

void TestMsgTip::oneButtonAnswers()
{
    WhenModal([](QWidget* w) {
        QCOMPARE(w->objectName(), QStringLiteral("CMsgTipDlg"));
        // The button named "1017" stays hidden with these arguments; twoButtonsLayout sees it
        // shown.
        QVERIFY(!w->findChild<QPushButton*>(QStringLiteral("1017"))->isVisible());
        w->findChild<QPushButton*>(QStringLiteral("1062"))->click();
    });
    // Clicking the button named "1062" answers 1, while Escape answers 2.
    QCOMPARE(ShowMessageById(127, 172, false), 1);
    WhenModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    QCOMPARE(ShowMessageById(127, 172, false), 2);
    WhenModal([](QWidget* w) { w->close(); });
    // Closing the window, here with the third argument true, also answers 2.
    QCOMPARE(ShowMessageById(127, 172, true), 2);
}

void TestMsgTip::twoButtonsLayout()
{
    WhenModal([](QWidget* w) {
        auto* first = w->findChild<QPushButton*>(QStringLiteral("1062"));
        auto* second = w->findChild<QPushButton*>(QStringLiteral("1017"));
        QVERIFY(first->isVisible() && second->isVisible());
        const int W = w->width();
        // Same spacing rule as ComputeMsgTipGeometry: the width left after two 85 px buttons is
        // split into three equal gaps.
        const int a = (W - 170) / 3;
        QCOMPARE(first->geometry().topLeft().x(), a);
        QCOMPARE(second->geometry().topLeft().x(), 2 * a + 85);
        QCOMPARE(first->geometry().y(), w->height() - 75);
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("1060"))->text(),
                 QStringLiteral("Delete the selected items?"));
        second->click();
    });
    // Clicking the second button answers 2, the same answer as Escape.
    QCOMPARE(ShowMessageById(102, 172, true), 2);
}

void TestMsgTip::progressSuccessClosesItself()
{
    // SelfCloseMs is static, so this value stays set for later slots until one of them changes it.
    CMsgTipDlg::SelfCloseMs = 50;
    CMsgTipDlg dlg;
    dlg.MessageText = QStringLiteral("Reading...");
    dlg.Caption = QStringLiteral("Read");
    // The dialog is the timer's context, and the zero delay makes the callback run inside
    // DoModal's event loop once the dialog is up.
    QTimer::singleShot(0, &dlg, [&dlg] {
        QCOMPARE(ActiveProgressDialog(), &dlg);
        QVERIFY(!dlg.findChild<QPushButton*>(QStringLiteral("1062"))->isVisible());
        // Success fills the bar to 100 and lets the dialog end by itself after SelfCloseMs.
        // DoModal then returns with Result 2, and the dialog no longer counts as the active
        // progress dialog.
        dlg.ShowOutcome(140, JobOutcome::Success);
        QCOMPARE(dlg.findChild<QProgressBar*>(QStringLiteral("1061"))->value(), 100);
    });
    dlg.DoModal();
    QCOMPARE(dlg.Result, 2);
    QCOMPARE(ActiveProgressDialog(), nullptr);
    QCOMPARE(dlg.MessageText, QStringLiteral("The phonebook was read from the device."));
}

void TestMsgTip::progressFailureShowsOk()
{
    // SelfCloseMs is still 50 from the slot above, since slots run in declaration order.
    CMsgTipDlg dlg;
    dlg.MessageText = QStringLiteral("Writing...");
    QTimer::singleShot(0, &dlg, [&dlg] {
        dlg.ShowOutcome(139, JobOutcome::Failed);
        auto* ok = dlg.findChild<QPushButton*>(QStringLiteral("1062"));
        QVERIFY(ok->isVisible());
        QVERIFY(!dlg.findChild<QProgressBar*>(QStringLiteral("1061"))->isVisible());
        // After a failure the dialog waits for the button rather than ending by itself.
        QVERIFY(!dlg.TimerActive(1));
        ok->click();
    });
    dlg.DoModal();
    QCOMPARE(dlg.Result, 1);
    // An outcome after the dialog ended only changes the text.
    dlg.ShowOutcome(138, JobOutcome::Success);
    QCOMPARE(dlg.MessageText, QStringLiteral("The phonebook was written to the device."));
    QVERIFY(!dlg.TimerActive(2));
}

// A running job's box cannot be put away: the job would go on unseen and its outcome be lost.
void TestMsgTip::runningJobCannotBeDismissed()
{
    CMsgTipDlg dlg;
    dlg.MessageText = QStringLiteral("Writing...");
    // The check is stored in a flag instead of being verified here, because a failing QVERIFY
    // would return before the final Escape that lets DoModal end.
    bool stayed = false;
    QTimer::singleShot(0, &dlg, [&] {
        QTest::keyClick(&dlg, Qt::Key_Escape);
        dlg.close();
        stayed = dlg.isVisible() && ActiveProgressDialog() == &dlg;
        // Once an outcome is shown, the button appears and Escape is accepted, giving Result 2.
        dlg.ShowOutcome(136, JobOutcome::Unconfirmed);
        QVERIFY(dlg.findChild<QPushButton*>(QStringLiteral("1062"))->isVisible());
        QTest::keyClick(&dlg, Qt::Key_Escape); // the outcome is shown: now it may go
    });
    dlg.DoModal();
    QVERIFY(stayed);
    QCOMPARE(dlg.Result, 2);
    QCOMPARE(dlg.MessageText, resources::String(136));
}

void TestMsgTip::outcomeFromAnotherThread()
{
    // A shorter self-close delay, which also stays set for textNeverHidden after it.
    CMsgTipDlg::SelfCloseMs = 10;
    CMsgTipDlg dlg;
    dlg.MessageText = QStringLiteral("Reading...");
    std::thread worker;
    QTimer::singleShot(
        0, &dlg, [&worker] { worker = std::thread([] { ShowProgressOutcome(142, JobOutcome::Failed); }); });
    // Queued after the worker's timer, this callback waits with QTRY_VERIFY, which keeps
    // processing events, until the button appears. It then clicks the button to end DoModal.
    QTimer::singleShot(0, &dlg, [&dlg] {
        QTRY_VERIFY(dlg.findChild<QPushButton*>(QStringLiteral("1062"))->isVisible());
        dlg.findChild<QPushButton*>(QStringLiteral("1062"))->click();
    });
    dlg.DoModal();
    // A joinable std::thread must be joined before it is destroyed, or std::terminate runs.
    // Joining after DoModal also waits for the worker's call to return.
    worker.join();
    QVERIFY(dlg.MessageText.startsWith(QStringLiteral("The device cannot be reached")));
}

void TestMsgTip::textNeverHidden_data()
{
    QTest::addColumn<QString>("bundle");
    for (const char* suffix :
         {"zhcn", "zhtw", "enus", "ru", "ja", "fr", "it", "esmx", "de", "tr", "pl", "he"})
        QTest::newRow(suffix) << QString::fromLatin1(suffix);
}

// Every string of every bundle, in both modes: the label shows each line unwrapped and whole.
void TestMsgTip::textNeverHidden()
{
    QFETCH(QString, bundle);
    QVERIFY(resources::LoadBundle(qEnvironmentVariable("DALVENA_DRIVER_DIR") +
                                  QStringLiteral("/3/kvx3300dalvena%1.rcc").arg(bundle)));
    // Failures are collected rather than stopping at the first, so one run lists every hidden
    // string of the bundle.
    QStringList hidden;
    int shown = 0;
    // A fresh dialog is made for each mode, because MessageMode is set before Create.
    for (bool messageMode : {true, false}) {
        CMsgTipDlg dlg;
        dlg.MessageMode = messageMode;
        QVERIFY(dlg.Create());
        const auto* label = dlg.findChild<QLabel*>(QStringLiteral("1060"));
        for (int id : resources::StringIds()) {
            dlg.MessageText = resources::String(id);
            // ArrangeContent runs after each text change so the label is sized for the new text
            // before it is measured.
            dlg.ArrangeContent();
            QCOMPARE(label->text(), dlg.MessageText);
            // needed is the height the label wants at its current width. A string counts as hidden
            // when that is taller than the label, or when it wraps, that is, when it would need a
            // different height at a practically unlimited width of 100000 px.
            const int needed = label->heightForWidth(label->width());
            if (needed > label->height() || needed != label->heightForWidth(100000))
                hidden << QStringLiteral("%1 mode, string %2 (%3 px wide, needs %4 px of %5): %6")
                              .arg(messageMode ? "message" : "progress")
                              .arg(id)
                              .arg(label->width())
                              .arg(needed)
                              .arg(label->height())
                              .arg(dlg.MessageText);
            ++shown;
        }
    }
    // The built-in strings are restored before the checks below can end the slot.
    resources::UseBuiltin();
    // This guards against a bundle that yields too few strings, which would let the empty check
    // pass while testing little; shown counts both modes.
    QVERIFY(shown > 100);
    QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(QLatin1Char('\n'))));
}

// QTEST_MAIN runs the private slots in declaration order, which the static SelfCloseMs values rely
// on.
QTEST_MAIN(TestMsgTip)
#include "test_msgtip.moc"
