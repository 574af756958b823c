// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as the fax driver sees it: start-up, the job information file on send, the
// empty answer on cancel, and the recipient rules.
#include "app/Help.h"
#include "app/JobParams.h"
#include "app/Language.h"
#include "app/Messages.h"
#include "app/ResourceBundle.h"
#include "controls/VxEdit.h"
#include "cover/CoverSettings.h"
#include "mainwindow/DalvenaDlg.h"
#include "platform/ui/ListView.h"
#include "resources/Ids.h"
#include "startup/DalvenaApp.h"
#include "support/MessageRecorder.h"
#include "support/ModalDriver.h"
#include "support/PhoneBookFixture.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <csignal>

using testsupport::ReadAll;
using testsupport::WhenModal;

namespace {
// Builds one 32-byte recipient slot of the job information file: the number followed by zero
// bytes. For example, "789" becomes 3 characters and 29 zeros; resize would cut a longer number to
// 32 bytes.
QByteArray Slot(const QByteArray& number)
{
    QByteArray s = number;
    s.resize(32, '\0');
    return s;
}
} // namespace

// Drives the main window, either as a dialog or through CDalvenaApp::Run with a command line. It
// checks the job information file in the job folder, the debug log at m_logPath, and the messages
// recorded in m_shown, which take their answers from m_answers.
class TestMainWindowJob : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startState();
    void sendTypedNumberThroughTheApp();
    void sendRecipientsInListOrder();
    void typedNumberBesideTheList_data();
    void typedNumberBesideTheList();
    void topmostOnlyAtStart();
    void sendEmptyWritesHeaderOnly();
    void escapeCancelsAndRemovesCover();
    void terminationCancelsWithoutQuestions();
    void exitAsksFirst();
    void leavingWithUnwrittenEdits_data();
    void leavingWithUnwrittenEdits();
    void enterDoesNothing();
    void recipientRules();
    void unwritableFolder();
    void noDataFolder();
    void expandRestoresTemplateSize();
    void sendWithCoverPage();
    void coverPageThatCannotBeWritten();
    void coverSettingsSurviveARestart();
    void helpOpensTheFileAndContexts();
    void socketStartupFailure();

private:
    // Path of a job file in the job folder under the test's data home; for example,
    // JobFile("42INFO") is the answer file for job 42.
    QString JobFile(const QString& name) const
    {
        return m_home.path() + QStringLiteral("/ORVANE/Fax/") + name;
    }
    // Queues the value that the next recorded message returns. In these tests, 1 goes ahead and 2
    // holds back.
    void Answer(int answer) { m_answers << answer; }
    QTemporaryDir m_home;
    QString m_logPath;
    // Each shown message as a (text id, caption id) pair.
    QList<QPair<int, int>> m_shown;
    QList<int> m_answers;
};

// The log file is removed so each test reads only its own lines. The job is reset with id 42, so
// the default answer file is 42INFO.
void TestMainWindowJob::init()
{
    QVERIFY(m_home.isValid());
    qputenv("XDG_DATA_HOME", m_home.path().toLocal8Bit());
    m_logPath = m_home.filePath(QStringLiteral("channel.log"));
    QFile::remove(m_logPath);
    qputenv("DALVENA_DEBUG_CHANNEL", m_logPath.toLocal8Bit());
    m_shown.clear();
    m_answers.clear();
    testsupport::RecordMessages(m_shown, &m_answers);
    Job() = JobParams();
    Job().JobId = QStringLiteral("42");
}

void TestMainWindowJob::cleanup()
{
    // terminationCancelsWithoutQuestions leaves messages answered without being shown, so this
    // turns them back on. It also removes the job folder tree and gives the owner full access to
    // the home folder again.
    SetMessagesSilenced(false);
    QDir(m_home.path() + QStringLiteral("/ORVANE")).removeRecursively();
    QFile::setPermissions(m_home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestMainWindowJob::startState()
{
    CDalvenaDlg dlg(testsupport::Store());
    WhenModal([&](QWidget*) {
        for (int id :
             {IDC_ADD_ENTRY, IDC_DELETE_ENTRY, IDC_MODIFY_ENTRY, IDC_GROUP_SETTINGS, IDC_WRITE_PHONEBOOK,
              IDC_IMPORT, IDC_EXPORT, IDC_SEND, IDC_ADD_MANUAL, IDC_SAVE_MANUAL, IDC_DELETE_RECIPIENT})
            QVERIFY2(!dlg.IsItemEnabled(id), qPrintable(QString::number(id)));
        // Before SetLoaded, reading the phonebook is the only phonebook or recipient command
        // offered.
        QVERIFY(dlg.IsItemEnabled(IDC_READ_PHONEBOOK));
        QVERIFY(dlg.IsChecked(IDC_VIEW_ALL));
        QVERIFY(!dlg.IsItemEnabled(IDC_GROUP_FILTER));
        QVERIFY(!dlg.IsExpanded());
        QCOMPARE(dlg.width(), 430); // right edge 410 of the recipient frame + 2 x its left edge 10
        // The keyboard starts in the number field.
        QCOMPARE(dlg.focusWidget(), dlg.Item(IDC_MANUAL_NUMBER));
        QVERIFY(dlg.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!dlg.windowIcon().availableSizes().isEmpty()); // the icon was read
        QCOMPARE(Job().JobFolder, m_home.path() + QStringLiteral("/ORVANE/Fax/"));
        QCOMPARE(dlg.SpeedDialList->horizontalHeaderItem(3)->text(), QStringLiteral("Group"));
        // Typing a number enables add and send; save needs a name too.
        QTest::keyClicks(dlg.ManualNumber, "0123");
        QVERIFY(dlg.IsItemEnabled(IDC_ADD_MANUAL) && dlg.IsItemEnabled(IDC_SEND));
        QVERIFY(!dlg.IsItemEnabled(IDC_SAVE_MANUAL));
        // A name of spaces only does not count, but " Ann" does, so the name is judged after
        // trimming.
        dlg.ManualName->setText(QStringLiteral("   "));
        QVERIFY(!dlg.IsItemEnabled(IDC_SAVE_MANUAL));
        dlg.ManualName->setText(QStringLiteral(" Ann"));
        QVERIFY(dlg.IsItemEnabled(IDC_SAVE_MANUAL));
        dlg.EndDialog(ui::IDCANCEL);
    });
    // DoModal returns the code given to EndDialog.
    QCOMPARE(dlg.DoModal(), ui::IDCANCEL);
}

void TestMainWindowJob::sendTypedNumberThroughTheApp()
{
    // The hook is set before the app exists and fires when its window becomes modal. It finds the
    // number field and the send button by object name, types 789 and presses send.
    WhenModal([](QWidget* w) {
        auto* number = w->findChild<CVxEdit*>(QStringLiteral("1036"));
        QTest::keyClicks(number, "789");
        w->findChild<QPushButton*>(QStringLiteral("1029"))->click();
    });
    CDalvenaApp app;
    // Run returns 0 after a send. The printer name "Office Fax", job id 42 and a USB001 transport
    // are read from the command line, as the checks and the 42INFO file show.
    QCOMPARE(app.Run(QStringLiteral("/usr/bin/dalvena -Office Fax -1 -0 -42 -USB001")), 0);
    QCOMPARE(Job().PrinterName, QStringLiteral("Office Fax"));
    QCOMPARE(Job().Transport, TransportKind::Usb);
    const QByteArray info = ReadAll(JobFile(QStringLiteral("42INFO")));
    // The file is the header "000000-FAXINFO-00001", one count byte and one slot per number. A
    // zero byte follows for no cover page, then 32 zero bytes where a cover file name would go.
    QCOMPARE(info, QByteArray("000000-FAXINFO-00001") + '\x01' + Slot("789") + '\x00' + QByteArray(32, '\0'));
    // The log's first line repeats the command line. The send lines follow in order and end with
    // the OnOK result 0.
    const QByteArray log = ReadAll(m_logPath);
    QVERIFY(log.startsWith("[Dalvena]CommandLine = /usr/bin/dalvena -Office Fax -1 -0 -42 -USB001 \r\n"));
    QVERIFY(log.contains(QStringLiteral("[Dalvena]发送传真 -->\r\n[Dalvena]无封面；传真号码个数 = 1 \r\n"
                                        "[Dalvena]OnOK：0 \r\n[Dalvena]发送传真 <--\r\n")
                             .toUtf8()));
}

void TestMainWindowJob::sendRecipientsInListOrder()
{
    Job().JobId = QStringLiteral("5");
    CDalvenaDlg dlg(testsupport::Store());
    WhenModal([&](QWidget*) {
        bool dup = true, full = true;
        QVERIFY(dlg.AddRecipient(QStringLiteral("A"), QStringLiteral("0123"), dup, full));
        QVERIFY(dlg.AddRecipient(QStringLiteral("B"), QStringLiteral("456"), dup, full));
        dlg.OnCommand(IDC_SEND);
    });
    QCOMPARE(dlg.DoModal(), ui::IDOK);
    const QByteArray info = ReadAll(JobFile(QStringLiteral("5INFO")));
    // 20-byte header + 1 count byte + 2 × 32 slot bytes + 1 cover byte + 32 = 118 bytes.
    QCOMPARE(info.size(), 118);
    // The slots follow the list order: A's number, then B's.
    QCOMPARE(info, QByteArray("000000-FAXINFO-00001") + '\x02' + Slot("0123") + Slot("456") + '\x00' +
                       QByteArray(32, '\0'));
}

void TestMainWindowJob::typedNumberBesideTheList_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QByteArray>("sent"); // empty: nothing sent, the window stays open
    // " 999 " is trimmed to 999 and added after the two numbers already listed.
    QTest::newRow("added, then sent") << " 999 " << 1 << true << Slot("0123") + Slot("456") + Slot("999");
    // Answer 2 declines, so nothing is sent and the window stays open.
    QTest::newRow("declined: nothing sent") << "999" << 2 << true << QByteArray();
    // 456 is already listed, so the list is sent as it stands without a question.
    QTest::newRow("already listed: no question") << "456" << 1 << false << Slot("0123") + Slot("456");
    // Blanks count as nothing typed.
    QTest::newRow("spaces only: no question") << "  " << 1 << false << Slot("0123") + Slot("456");
}

void TestMainWindowJob::typedNumberBesideTheList()
{
    QFETCH(QString, typed);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(QByteArray, sent);
    Job().JobId = QStringLiteral("5");
    QStringList args;
    // Keeps the last message's arguments so the question can be checked to name the trimmed
    // number.
    testsupport::RecordMessages(m_shown, &m_answers, [&](int) { args = MessageArguments(); });
    Answer(answer);
    CDalvenaDlg dlg(testsupport::Store());
    WhenModal([&](QWidget*) {
        bool dup = true, full = true;
        QVERIFY(dlg.AddRecipient(QStringLiteral("A"), QStringLiteral("0123"), dup, full));
        QVERIFY(dlg.AddRecipient(QStringLiteral("B"), QStringLiteral("456"), dup, full));
        dlg.ManualNumber->setText(typed);
        dlg.OnCommand(IDC_SEND);
        // A declined question leaves the window open with its two rows, so the hook has to end it
        // itself.
        if (dlg.isVisible()) {
            QVERIFY(sent.isEmpty());
            QCOMPARE(dlg.RecipientList->GetItemCount(), 2);
            dlg.EndDialog(ui::IDCANCEL);
        }
    });
    QCOMPARE(dlg.DoModal(), sent.isEmpty() ? ui::IDCANCEL : ui::IDOK);
    if (asked) {
        QCOMPARE(m_shown, (QList<QPair<int, int>>{{IDS_ADD_TYPED_NUMBER, IDS_FAX}}));
        QCOMPARE(args, QStringList{typed.trimmed()});
    } else {
        QVERIFY(m_shown.isEmpty());
    }
    // The count byte comes from the slot bytes: for example, 3 slots of 32 bytes give 96 / 32 = 3.
    if (!sent.isEmpty())
        QCOMPARE(ReadAll(JobFile(QStringLiteral("5INFO"))), QByteArray("000000-FAXINFO-00001") +
                                                                char(sent.size() / 32) + sent + '\x00' +
                                                                QByteArray(32, '\0'));
    else
        QVERIFY(!QFile::exists(JobFile(QStringLiteral("5INFO"))) ||
                ReadAll(JobFile(QStringLiteral("5INFO"))).isEmpty());
}

void TestMainWindowJob::topmostOnlyAtStart()
{
    // Six ticks in front of every other window, then an ordinary one.
    CDalvenaDlg::TopmostIntervalMs = 5;
    CDalvenaDlg dlg(testsupport::Store());
    WhenModal([&](QWidget*) {
        // QTRY_VERIFY polls until the native window drops the stay-on-top hint. The widget's flag
        // and timer 6 must be gone too, while the window is still visible.
        QTRY_VERIFY(!(dlg.windowHandle()->flags() & Qt::WindowStaysOnTopHint));
        QVERIFY(!(dlg.windowFlags() & Qt::WindowStaysOnTopHint));
        QVERIFY(dlg.isVisible());
        QVERIFY(!dlg.TimerActive(6));
        dlg.EndDialog(ui::IDCANCEL);
    });
    const int result = dlg.DoModal();
    QCOMPARE(result, ui::IDCANCEL);

    // A dialog opened in those first seconds stays in front of the window and keeps the keyboard.
    CDalvenaDlg::TopmostIntervalMs = 100;
    CDalvenaDlg second(testsupport::Store());
    bool coverActive = false;
    // A dialog owned by second runs from the hook; the singleShot body runs inside cover.exec once
    // cover is up.
    WhenModal([&](QWidget*) {
        QDialog cover(&second);
        QTimer::singleShot(0, &cover, [&] {
            QVERIFY(QTest::qWaitForWindowActive(&cover));
            QVERIFY(second.TimerActive(6)); // the window still comes to the front
            // Waits up to 2 seconds for timer 6 to stop, which at 100 ms a tick leaves room to
            // spare.
            QTRY_VERIFY_WITH_TIMEOUT(!second.TimerActive(6), 2000);
            // Recorded for the check after DoModal: cover must still hold the keyboard once the
            // ticks have ended.
            coverActive = QApplication::activeWindow() == &cover;
            cover.reject();
        });
        cover.exec();
        second.EndDialog(ui::IDCANCEL);
    });
    second.DoModal();
    // Set to 1000 before the check, so a failing check does not leave the short interval for later
    // tests.
    CDalvenaDlg::TopmostIntervalMs = 1000;
    QVERIFY(coverActive);
}

void TestMainWindowJob::sendEmptyWritesHeaderOnly()
{
    CDalvenaDlg dlg(testsupport::Store());
    WhenModal([&](QWidget*) { dlg.OnCommand(IDC_SEND); });
    QCOMPARE(dlg.DoModal(), ui::IDOK);
    // With no recipients, the file is the header, a zero count byte, a zero cover byte and 32 zero
    // bytes: 54 bytes in all.
    QCOMPARE(ReadAll(JobFile(QStringLiteral("42INFO"))),
             QByteArray("000000-FAXINFO-00001") + QByteArray(1 + 1 + 32, '\0'));
}

void TestMainWindowJob::escapeCancelsAndRemovesCover()
{
    Job().JobId = QStringLiteral("7");
    QDir().mkpath(m_home.path() + QStringLiteral("/ORVANE/Fax"));
    QFile info(JobFile(QStringLiteral("7INFO")));
    QVERIFY(info.open(QIODevice::WriteOnly));
    // A 500-byte old file shows that cancel empties the answer file rather than leaving old
    // content in it.
    info.write(QByteArray(500, 'x'));
    info.close();
    // An empty cover file that the cancel must delete.
    QFile cover(JobFile(QStringLiteral("7Cover")));
    QVERIFY(cover.open(QIODevice::WriteOnly));
    cover.close();
    WhenModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    CDalvenaApp app;
    // Run returns 2 when the window is cancelled.
    QCOMPARE(app.Run(QStringLiteral("dalvena -Fax -1 -0 -7 -host")), 2);
    QVERIFY(QFile::exists(JobFile(QStringLiteral("7INFO"))));
    QCOMPARE(QFileInfo(JobFile(QStringLiteral("7INFO"))).size(), 0);
    QVERIFY(!QFile::exists(JobFile(QStringLiteral("7Cover"))));
    const QString log = QString::fromUtf8(ReadAll(m_logPath));
    // The log names the cancel result, then the answer file's path, then the success of the empty
    // write, in that order.
    QVERIFY(log.contains(QStringLiteral("[Dalvena]OnCancel：2 \r\n[Dalvena]") +
                         JobFile(QStringLiteral("7INFO")) +
                         QStringLiteral(" \r\n[Dalvena]WriteNullFileToUI: TRUE \r\n")));
}

void TestMainWindowJob::terminationCancelsWithoutQuestions()
{
    Job().JobId = QStringLiteral("7");
    QDir().mkpath(m_home.path() + QStringLiteral("/ORVANE/Fax"));
    QFile cover(JobFile(QStringLiteral("7Cover")));
    QVERIFY(cover.open(QIODevice::WriteOnly));
    cover.close();
    // The driver ends the job while the window asks whether to cancel it.
    WhenModal([](QWidget* main) {
        WhenModal(
            [](QWidget* question) {
                QCOMPARE(question->objectName(), QStringLiteral("CMsgTipDlg"));
                ::raise(SIGTERM);
            },
            main);
        static_cast<CDalvenaDlg*>(main)->OnCommand(IDC_EXIT);
    });
    CDalvenaApp app;
    // Exit code 2, as with Esc: an empty answer file, no cover file, and the cancel logged exactly
    // once.
    QCOMPARE(app.Run(QStringLiteral("dalvena -Fax -1 -0 -7 -host")), 2);
    QCOMPARE(ReadAll(JobFile(QStringLiteral("7INFO"))), QByteArray());
    QVERIFY(QFile::exists(JobFile(QStringLiteral("7INFO"))));
    QVERIFY(!QFile::exists(JobFile(QStringLiteral("7Cover"))));
    const QString log = QString::fromUtf8(ReadAll(m_logPath));
    QCOMPARE(log.count(QStringLiteral("[Dalvena]OnCancel：2")), 1);
    // Nothing more is asked on the way out: a question is answered Cancel without being shown.
    testsupport::RecordMessages(m_shown, &m_answers);
    // The queued answer 1 is ignored while messages are silenced; cleanup lifts the silence for
    // later tests.
    Answer(1);
    QCOMPARE(ShowMessageById(IDS_CANCEL_JOB, IDS_EXIT, true), 2);
    QCOMPARE(m_shown, testsupport::Shown());
}

void TestMainWindowJob::exitAsksFirst()
{
    CDalvenaDlg dlg(testsupport::Store());
    WhenModal([&](QWidget*) {
        // Answer 2 to the cancel question keeps the window open; answer 1 ends it with IDCANCEL.
        // The question is asked both times.
        Answer(2);
        dlg.OnCommand(IDC_EXIT);
        QVERIFY(dlg.isVisible());
        Answer(1);
        dlg.OnCommand(IDC_EXIT);
    });
    QCOMPARE(dlg.DoModal(), ui::IDCANCEL);
    QCOMPARE(m_shown, (QList<QPair<int, int>>{{IDS_CANCEL_JOB, IDS_EXIT}, {IDS_CANCEL_JOB, IDS_EXIT}}));
}

void TestMainWindowJob::leavingWithUnwrittenEdits_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("edited");
    QTest::addColumn<int>("question"); // 0: none, the window ends at once
    // Three ways out, each with and without an unwritten edit.
    for (const char* way : {"Esc", "close box", "Exit"}) {
        QTest::addRow("%s, unwritten edits", way) << way << true << int(IDS_EDITS_NOT_WRITTEN);
        QTest::addRow("%s, nothing edited", way)
            << way << false << (qstrcmp(way, "Exit") == 0 ? int(IDS_CANCEL_JOB) : 0);
    }
}

// Each way out asks one question at most: the edits' own, or Exit's when nothing is unwritten.
// Cancel keeps the window and the edits; OK ends it as Cancel does.
void TestMainWindowJob::leavingWithUnwrittenEdits()
{
    QFETCH(QString, way);
    QFETCH(bool, edited);
    QFETCH(int, question);
    // ClearStore runs before and after, so the edit made here neither comes from nor reaches
    // another test.
    testsupport::ClearStore();
    CDalvenaDlg dlg(testsupport::Store());
    // leave takes the row's way out: the Escape key, closing the window, or the Exit command.
    const auto leave = [&] {
        if (way == QLatin1String("Esc"))
            QTest::keyClick(&dlg, Qt::Key_Escape);
        else if (way == QLatin1String("close box"))
            dlg.close();
        else
            dlg.OnCommand(IDC_EXIT);
    };
    bool stayed = false;
    WhenModal([&](QWidget*) {
        dlg.SetLoaded();
        if (edited)
            QCOMPARE(testsupport::Store().AddEntry(4, QStringLiteral("Dora"), QStringLiteral("44")),
                     PhoneBookStore::Result::Done);
        // Answer 2 comes first. Where a question is asked, the window stays and the edit is still
        // in the store, and the second leave, answered 1, ends it. Where no question is asked, the
        // first leave ends the window and the queued 2 goes unused.
        Answer(2);
        leave();
        stayed = dlg.isVisible();
        if (stayed) {
            QCOMPARE(int(testsupport::Store().SpeedDials().size()), edited ? 1 : 0);
            Answer(1);
            leave();
        }
    });
    QCOMPARE(dlg.DoModal(), ui::IDCANCEL);
    testsupport::ClearStore();
    QCOMPARE(stayed, question != 0);
    // One question for each leave, so it is asked twice.
    const testsupport::Shown asked =
        question ? testsupport::Shown{{question, IDS_EXIT}, {question, IDS_EXIT}} : testsupport::Shown();
    QCOMPARE(m_shown, asked);
    // Every way out writes an empty 42INFO.
    QVERIFY(QFile::exists(JobFile(QStringLiteral("42INFO"))));
    QCOMPARE(ReadAll(JobFile(QStringLiteral("42INFO"))), QByteArray());
}

void TestMainWindowJob::enterDoesNothing()
{
    CDalvenaDlg dlg(testsupport::Store());
    WhenModal([&](QWidget*) {
        dlg.ManualNumber->setText(QStringLiteral("1"));
        // Return in the number field and Enter on the window send nothing: there is no answer file
        // and the window stays open.
        QTest::keyClick(dlg.ManualNumber, Qt::Key_Return);
        QTest::keyClick(&dlg, Qt::Key_Enter);
        QVERIFY(dlg.isVisible());
        QVERIFY(!QFile::exists(JobFile(QStringLiteral("42INFO"))));
        dlg.EndDialog(ui::IDCANCEL);
    });
    QCOMPARE(dlg.DoModal(), ui::IDCANCEL);
}

void TestMainWindowJob::recipientRules()
{
    CDalvenaDlg dlg(testsupport::Store());
    WhenModal([&](QWidget*) {
        // The typed name and number, trimmed; an identical second add warns once.
        dlg.ManualNumber->setText(QStringLiteral("123"));
        // The second add is identical, so the list keeps one row. Its name column is empty because
        // no name was typed.
        dlg.OnCommand(IDC_ADD_MANUAL);
        dlg.OnCommand(IDC_ADD_MANUAL);
        QCOMPARE(dlg.RecipientList->GetItemCount(), 1);
        QCOMPARE(dlg.RecipientList->GetItemText(0, 0), QString());
        QCOMPARE(m_shown, (QList<QPair<int, int>>{{IDS_RECIPIENT_IN_LIST, IDS_ADD_RECIPIENTS}}));
        // 99 rows at most, the full warning once per command.
        bool dup = true, full = true;
        // dup and full are passed by reference to every AddRecipient. Only one full warning comes
        // across all 120 adds: 99 rows are added and 21 refused, and m_shown holds the earlier
        // duplicate warning plus that one.
        for (int i = 0; i < 120; ++i)
            dlg.AddRecipient(QStringLiteral("N"), QString::number(i), dup, full);
        QCOMPARE(dlg.RecipientList->GetItemCount(), 99);
        QCOMPARE(m_shown.last(), qMakePair(129, 151));
        QCOMPARE(m_shown.size(), 2);
        // The custom remove button asks for a selection; the plain one asks to confirm.
        dlg.OnCommand(IDC_REMOVE_RECIPIENTS);
        QCOMPARE(m_shown.last(), qMakePair(131, 178));
        dlg.RecipientList->SetSelected(0, true);
        QVERIFY(dlg.IsItemEnabled(IDC_DELETE_RECIPIENT));
        // Answer 2 declines the confirmation, so all 99 rows stay.
        Answer(2);
        dlg.OnCommand(IDC_DELETE_RECIPIENT);
        QCOMPARE(dlg.RecipientList->GetItemCount(), 99);
        // The Delete key is that button, its question included; with nothing selected, nothing.
        dlg.RecipientList->selectAll();
        Answer(1);
        QTest::keyClick(dlg.RecipientList, Qt::Key_Delete);
        QCOMPARE(dlg.RecipientList->GetItemCount(), 0);
        QCOMPARE(m_shown.last(), qMakePair(102, 178));
        const qsizetype asked = m_shown.size();
        // Nothing is selected now, so a second Delete shows no message.
        QTest::keyClick(dlg.RecipientList, Qt::Key_Delete);
        QCOMPARE(m_shown.size(), asked);
        // With the list empty, send follows the typed number.
        QVERIFY(dlg.IsItemEnabled(IDC_SEND));
        dlg.ManualNumber->clear();
        QVERIFY(!dlg.IsItemEnabled(IDC_SEND));
        // Adding from an empty speed-dial selection.
        dlg.OnCommand(IDC_ADD_RECIPIENTS);
        QCOMPARE(m_shown.last(), qMakePair(130, 151));
        dlg.EndDialog(ui::IDCANCEL);
    });
    dlg.DoModal();
}

void TestMainWindowJob::unwritableFolder()
{
    // The job folder's place is taken by a file: nothing can be created in it, root or not.
    QDir().mkpath(m_home.path() + QStringLiteral("/ORVANE"));
    // A plain file stands where the job folder should be.
    QFile blocker(m_home.path() + QStringLiteral("/ORVANE/Fax"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QStringList args;
    // Keeps the last message's arguments: the file's path, then a non-empty reason.
    testsupport::RecordMessages(m_shown, &m_answers, [&](int) { args = MessageArguments(); });
    CDalvenaDlg dlg(testsupport::Store());
    WhenModal([&](QWidget*) {
        dlg.ManualNumber->setText(QStringLiteral("1"));
        dlg.OnCommand(IDC_SEND);
        // The window stays open and says which file and why.
        QVERIFY(dlg.isVisible());
        QCOMPARE(m_shown, (QList<QPair<int, int>>{{IDS_ANSWER_NOT_WRITTEN, IDS_FAX}}));
        QCOMPARE(args.value(0), JobFile(QStringLiteral("42INFO")));
        QVERIFY(!args.value(1).isEmpty());
        // Esc then cancels, and the empty answer file cannot be written either, as the FALSE in
        // the log shows.
        QTest::keyClick(&dlg, Qt::Key_Escape);
    });
    QCOMPARE(dlg.DoModal(), ui::IDCANCEL);
    QVERIFY(ReadAll(m_logPath).contains("[Dalvena]WriteNullFileToUI: FALSE \r\n"));
}

void TestMainWindowJob::noDataFolder()
{
    // Without a per-user data folder: the fixed English message, then files in the current folder.
    QTemporaryDir cwd;
    const QString oldCwd = QDir::currentPath();
    // Files go to the current folder when there is no data folder, so the current folder is
    // switched to a temporary one and restored after DoModal.
    QDir::setCurrent(cwd.path());
    QFile notAFolder(m_home.filePath(QStringLiteral("data-file")));
    QVERIFY(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    // XDG_DATA_HOME points below a regular file, so no data folder can be made there.
    qputenv("XDG_DATA_HOME", notAFolder.fileName().toLocal8Bit() + "/sub");
    CDalvenaDlg dlg(testsupport::Store());
    QString boxText;
    // The first modal window must be a message box; the nested hook, given box, runs the send in
    // the main window, and the box is then accepted.
    WhenModal([&](QWidget* box) {
        auto* mb = qobject_cast<QMessageBox*>(box);
        QVERIFY(mb);
        boxText = mb->text();
        WhenModal([&](QWidget*) { dlg.OnCommand(IDC_SEND); }, box);
        mb->accept();
    });
    QCOMPARE(dlg.DoModal(), ui::IDOK);
    QDir::setCurrent(oldCwd);
    QCOMPARE(boxText, QStringLiteral("SHGetFolderPathA ERROR"));
    // JobFolder stays empty, so the answer file's path is relative.
    QCOMPARE(Job().JobFolder, QString());
    // 54 bytes is the file for an empty send, as in sendEmptyWritesHeaderOnly, now written into
    // the current folder.
    QCOMPARE(QFileInfo(cwd.filePath(QStringLiteral("42INFO"))).size(), 54);
}

void TestMainWindowJob::expandRestoresTemplateSize()
{
    CDalvenaDlg dlg(testsupport::Store());
    WhenModal([&](QWidget*) {
        // While collapsed, the add-recipients button is hidden.
        QVERIFY(!dlg.Item(IDC_ADD_RECIPIENTS)->isVisible());
        dlg.OnCommand(IDC_EXPAND);
        // Expanding sets 960 × 600, shows both recipient buttons and swaps the button text;
        // collapsing returns to the starting width of 430.
        QCOMPARE(dlg.size(), QSize(960, 600));
        QVERIFY(dlg.Item(IDC_ADD_RECIPIENTS)->isVisible());
        QVERIFY(dlg.Item(IDC_REMOVE_RECIPIENTS)->isVisible());
        QCOMPARE(dlg.GetItemText(IDC_EXPAND), resources::String(IDS_HIDE_PHONEBOOK));
        dlg.OnCommand(IDC_EXPAND);
        QCOMPARE(dlg.width(), 430);
        QCOMPARE(dlg.GetItemText(IDC_EXPAND), resources::String(IDS_SHOW_PHONEBOOK));
        dlg.EndDialog(ui::IDCANCEL);
    });
    dlg.DoModal();
}

void TestMainWindowJob::sendWithCoverPage()
{
    Job().JobId = QStringLiteral("12");
    CDalvenaDlg dlg(testsupport::Store());
    WhenModal([&](QWidget*) {
        // Cover settings are enabled only while the cover page box is checked.
        QVERIFY(!dlg.IsItemEnabled(IDC_COVER_SETTINGS));
        dlg.ItemAs<QAbstractButton>(IDC_COVER_PAGE)->click();
        QVERIFY(dlg.IsCoverEnabled());
        QVERIFY(dlg.IsItemEnabled(IDC_COVER_SETTINGS));
        dlg.ManualNumber->setText(QStringLiteral("789"));
        dlg.OnCommand(IDC_SEND);
    });
    QCOMPARE(dlg.DoModal(), ui::IDOK);
    const QFileInfo cover(JobFile(QStringLiteral("12Cover")));
    QCOMPARE(cover.size(), qint64(1728) * 2287); // A4 at fine resolution
    const QFileInfo info(JobFile(QStringLiteral("12INFO")));
    // The cover file is written no later than the answer file, so the answer never names a cover
    // that is not there yet.
    QVERIFY(cover.lastModified() <= info.lastModified());
    // After the slot, a cover byte of 1 and the name 12Cover padded with 25 zeros to 32 bytes.
    QCOMPARE(ReadAll(info.filePath()), QByteArray("000000-FAXINFO-00001") + '\x01' + Slot("789") + '\x01' +
                                           QByteArray("12Cover") + QByteArray(25, '\0'));
    // The log records that there is a cover page and one number.
    QVERIFY(ReadAll(m_logPath).contains(QStringLiteral("有封面；传真号码个数 = 1").toUtf8()));
}

void TestMainWindowJob::coverPageThatCannotBeWritten()
{
    // A folder stands where the cover file should go: no job information file may name it.
    Job().JobId = QStringLiteral("13");
    // A folder stands at the cover file's path.
    QDir().mkpath(JobFile(QStringLiteral("13Cover")));
    QStringList args;
    testsupport::RecordMessages(m_shown, &m_answers, [&](int) { args = MessageArguments(); });
    CDalvenaDlg dlg(testsupport::Store());
    WhenModal([&](QWidget*) {
        dlg.ItemAs<QAbstractButton>(IDC_COVER_PAGE)->click();
        dlg.ManualNumber->setText(QStringLiteral("789"));
        dlg.OnCommand(IDC_SEND);
        QVERIFY(dlg.isVisible());
        // When the cover fails there is no answer file, and the message names the cover path
        // first.
        QVERIFY(!QFile::exists(JobFile(QStringLiteral("13INFO"))));
        QCOMPARE(m_shown, (QList<QPair<int, int>>{{IDS_ANSWER_NOT_WRITTEN, IDS_FAX}}));
        QCOMPARE(args.value(0), JobFile(QStringLiteral("13Cover")));
        QVERIFY(!args.value(1).isEmpty());
        // Without the cover page the job goes out.
        dlg.ItemAs<QAbstractButton>(IDC_COVER_PAGE)->click();
        dlg.OnCommand(IDC_SEND);
    });
    QCOMPARE(dlg.DoModal(), ui::IDOK);
    QCOMPARE(QFileInfo(JobFile(QStringLiteral("13INFO"))).size(), 86);
}

void TestMainWindowJob::coverSettingsSurviveARestart()
{
    {
        CDalvenaDlg dlg(testsupport::Store());
        WhenModal([&](QWidget*) {
            // With Remember set to 1, style 15 and the To text are stored in phonebook.dat when
            // the window closes.
            TheCoverSettings().Remember = 1;
            TheCoverSettings().Style = 15;
            StoreFieldText(TheCoverSettings().To, QStringLiteral("Ms Smith"));
            dlg.EndDialog(ui::IDCANCEL);
        });
        dlg.DoModal();
    }
    // The 21-byte header "000000-PHONEBOOK-0010" plus 2288 bytes makes 2309.
    QCOMPARE(QFileInfo(JobFile(QStringLiteral("phonebook.dat"))).size(), 2309);
    // Resets the settings in memory, so the second window has to read them back from the file.
    TheCoverSettings() = CoverSettings{};
    {
        CDalvenaDlg dlg(testsupport::Store());
        WhenModal([&](QWidget*) {
            QCOMPARE(TheCoverSettings().Style, 15);
            QCOMPARE(FieldText(TheCoverSettings().To), QStringLiteral("Ms Smith"));
            // With Remember set to 0, the file keeps its size, but everything after the header
            // becomes zero bytes.
            TheCoverSettings().Remember = 0;
            dlg.EndDialog(ui::IDCANCEL);
        });
        dlg.DoModal();
    }
    const QByteArray file = ReadAll(JobFile(QStringLiteral("phonebook.dat")));
    QCOMPARE(file, QByteArray("000000-PHONEBOOK-0010") + QByteArray(2288, '\0'));
}

void TestMainWindowJob::helpOpensTheFileAndContexts()
{
    QStringList opened;
    // The opener records each URL instead of opening it, and returns true as if it had opened.
    SetUrlOpener([&opened](const QString& url) {
        opened << url;
        return true;
    });
    CDalvenaDlg dlg(testsupport::Store());
    WhenModal([&](QWidget*) {
        // The help command opens the plain file URL, with no context.
        dlg.OnCommand(IDC_OPEN_HELP);
        dlg.ManualNumber->setFocus();
        QTest::keyClick(dlg.ManualNumber, Qt::Key_F1); // in the table: 402
        dlg.Item(IDC_EXIT)->setFocus();
        QTest::keyClick(dlg.Item(IDC_EXIT), Qt::Key_F1); // 410
        // The frame takes no focus, so F1 is handled by the window itself.
        dlg.Item(IDC_COMPACT_EDGE)->setFocus();
        QTest::keyClick(&dlg, Qt::Key_F1); // the frame takes no focus: the window's own 400
        dlg.EndDialog(ui::IDCANCEL);
    });
    dlg.DoModal();
    // The empty opener is set again after DoModal.
    SetUrlOpener({});
    const QString help = QUrl::fromLocalFile(HelpFilePath()).toString();
    QVERIFY(HelpFilePath().endsWith(QStringLiteral("/3/kvx3300faxenus.html")));
    QCOMPARE(opened.size(), 4);
    QCOMPARE(opened[0], help);
    QCOMPARE(opened[1], help + QStringLiteral("#context-402"));
    QCOMPARE(opened[2], help + QStringLiteral("#context-410"));
    QVERIFY(opened[3].endsWith(QStringLiteral("#context-400")));
}

void TestMainWindowJob::socketStartupFailure()
{
    // Without sockets: message 169 under caption 165 from the built-in texts, exit code -1,
    // no language chosen, no window, no answer file.
    qputenv("DALVENA_FAIL_SOCKET_STARTUP", "1");
    // A marker value: if it is still there afterwards, no language was chosen.
    LanguageName() = QStringLiteral("unchanged");
    QString text, caption;
    WhenModal([&](QWidget* w) {
        // The text and caption are read by widget name, then the button is clicked to close the
        // box.
        text = w->findChild<QLabel*>(QStringLiteral("1060"))->text();
        caption = w->windowTitle();
        w->findChild<QPushButton*>(QStringLiteral("1062"))->click();
    });
    CDalvenaApp app;
    const int code = app.Run(QStringLiteral("dalvena -Fax -1 -0 -9 -host"));
    // Unset right after Run, so later tests start sockets normally.
    qunsetenv("DALVENA_FAIL_SOCKET_STARTUP");
    QCOMPARE(code, -1);
    QCOMPARE(text, resources::BuiltinString(IDS_NETWORK_NOT_STARTED));
    QCOMPARE(caption, resources::BuiltinString(IDS_FAX));
    QCOMPARE(LanguageName(), QStringLiteral("unchanged"));
    // JobId is still the 42 that init set, not the 9 on the command line.
    QCOMPARE(Job().JobId, QStringLiteral("42")); // the command line was never read
    QVERIFY(!QFile::exists(JobFile(QStringLiteral("9INFO"))));
    QVERIFY(!ReadAll(m_logPath).contains("CommandLine"));
}

QTEST_MAIN(TestMainWindowJob)
#include "test_mainwindow_job.moc"
