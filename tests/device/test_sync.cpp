// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the phonebook through the main window against the device emulator, over
// TCP and over a pseudo-terminal standing in for the USB printer device: what the window adds to
// the sync service (test_sync_core), and the faults a user saw there.
#include "EmulatorSupport.h"
#include "app/Messages.h"
#include "app/ResourceBundle.h"
#include "device/UsbTransport.h"
#include "dialogs/AddItemDlg.h"
#include "dialogs/MsgTipDlg.h"
#include "mainwindow/DalvenaDlg.h"
#include "phonebook/PhoneBookHistory.h"
#include "platform/CodePage.h"
#include "platform/ui/ListView.h"
#include "resources/Ids.h"
#include "support/DialogActions.h"
#include "support/MessageRecorder.h"
#include "support/ModalDriver.h"
#include "support/PhoneBookFixture.h"

#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

using testsupport::ReadAll;
using testsupport::Store;
using testsupport::WhenModal;

namespace {
int g_address = 20;

/// A group list holding group 1 alone, with its members in order.
QByteArray GroupOne(const QByteArray& name, const QByteArray& members)
{
    return QByteArray("\x02\x01", 2) + char(201) + emutest::Field(name) + char(members.size()) + members +
           QByteArray(99 - members.size(), '\0');
} // each emulator on its own loopback address
QString NextAddress()
{
    return QStringLiteral("127.0.0.%1").arg(g_address++);
}
} // namespace

class TestSync : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void readFillsStoreAndLists_data();
    void readFillsStoreAndLists();
    void writeSendsExactBytes_data();
    void writeSendsExactBytes();
    void failures_data();
    void failures();
    void failedReadChangesNothing_data();
    void failedReadChangesNothing();
    void hangingConnectShowsOneOutcome_data();
    void hangingConnectShowsOneOutcome();
    void readOverLoadedAsksFirst();
    void lateReplyLeavesEditsAlone_data();
    void lateReplyLeavesEditsAlone();
    void refusedGroupListIsFailure();
    void escCannotHideRunningJob();
    void terminationEndsRunningJob();
    void leavingAfterUnconfirmedWrite();
    void modifyNumberKeepsNameBytes();
    void deleteThroughOneRowThenWrite();
    void writeKeepsWhatTheDeviceHeld();
    void writeStopsWhenNothingCanBeKept();

private:
    /// Runs a job command on the main window and returns the last text of the progress dialog.
    QString RunJob(CDalvenaDlg& dlg, int command);
    bool StartEmulator(emutest::Emulator& emu, bool usb, QStringList args);
    /// An edit through the store: entry 3 "Carl", in group Sales.
    static void AddCarl();
    /// True when the emulator logged a write of exactly these two lists.
    bool WriteLogged(const QByteArray& speedDials, const QByteArray& groups) const;
    QTemporaryDir m_dir;
    QString m_log;
    QString m_emuLog;
    QString m_book;
    testsupport::Shown m_shown;
    QList<int> m_answers;
    DeviceAddress m_address;
    std::unique_ptr<platform::UsbSystem> m_usb;
};

void TestSync::initTestCase()
{
    CMsgTipDlg::SelfCloseMs = 30;
    qputenv("XDG_DATA_HOME", m_dir.path().toLocal8Bit());
}

void TestSync::init()
{
    m_log = m_dir.filePath(QStringLiteral("channel-%1.log").arg(g_address));
    qputenv("DALVENA_DEBUG_CHANNEL", m_log.toLocal8Bit());
    m_emuLog = m_dir.filePath(QStringLiteral("emu-%1.log").arg(g_address));
    m_book = emutest::WriteFixture(m_dir.path());
    testsupport::ClearStore();
    Store().SetDeviceRevision(Store().Revision());
    CDalvenaDlg::JobTimeoutMs = 20000;
    m_usb.reset();
    m_address = DeviceAddress();
    m_shown.clear();
    m_answers.clear();
    testsupport::RecordMessages(m_shown, &m_answers);
}

void TestSync::AddCarl()
{
    QCOMPARE(Store().AddEntry(3, QStringLiteral("Carl"), QStringLiteral("+1 555")),
             PhoneBookStore::Result::Done);
    QCOMPARE(Store().SetGroupMembership(QStringLiteral("Sales"), 3, true), PhoneBookStore::Result::Done);
}

bool TestSync::StartEmulator(emutest::Emulator& emu, bool usb, QStringList args)
{
    args << QStringLiteral("--phonebook") << m_book << QStringLiteral("--log") << m_emuLog;
    if (usb)
        args << QStringLiteral("--pty");
    const QString address = NextAddress();
    if (!emu.Start(address, args))
        return false;
    if (usb) {
        m_address.Transport = TransportKind::Usb;
        m_address.Queue = QStringLiteral("Office Fax");
        m_usb = std::make_unique<FixedUsbSystem>(m_address.Queue, emu.PtyPath);
    } else {
        m_address.Transport = TransportKind::Network;
        m_address.Host = address;
        m_address.Port = emu.Port;
    }
    return true;
}

bool TestSync::WriteLogged(const QByteArray& speedDials, const QByteArray& groups) const
{
    const QByteArray log = ReadAll(m_emuLog);
    const bool found =
        log.contains(
            (QByteArray("@FAX") + emutest::Header(16, 1, 0, speedDials.size()) + speedDials).toHex()) &&
        log.contains((emutest::Header(16, 2, 0, groups.size()) + groups).toHex());
    if (!found)
        qWarning("emulator log: %s", log.constData());
    return found;
}

QString TestSync::RunJob(CDalvenaDlg& dlg, int command)
{
    QString last;
    WhenModal(
        [&last](QWidget* w) {
            auto* progress = qobject_cast<CMsgTipDlg*>(w);
            QVERIFY(progress);
            const QString start = progress->MessageText;
            QTRY_VERIFY_WITH_TIMEOUT(progress->MessageText != start || !progress->isVisible(), 15000);
            last = progress->MessageText;
            auto* ok = progress->findChild<QPushButton*>(QStringLiteral("1062"));
            if (progress->isVisible() && ok->isVisible())
                ok->click();
        },
        &dlg);
    dlg.OnCommand(command);
    return last;
}

void TestSync::readFillsStoreAndLists_data()
{
    QTest::addColumn<bool>("usb");
    QTest::addColumn<QStringList>("args");
    QTest::newRow("tcp") << false << QStringList{};
    QTest::newRow("usb") << true << QStringList{};
    QTest::newRow("tcp, 7-byte chunks") << false << QStringList{"--chunk", "7", "--chunk-gap-ms", "2"};
    QTest::newRow("usb, both replies in one transfer") << true << QStringList{"--one-transfer"};
    QTest::newRow("tcp, status report first") << false << QStringList{"--status-first"};
    // The status report alone in its own transfer, the replies half a second later.
    QTest::newRow("usb, status report alone") << true << QStringList{"--status-alone", "500"};
    QTest::newRow("tcp, status report alone") << false << QStringList{"--status-alone", "500"};
}

void TestSync::readFillsStoreAndLists()
{
    QFETCH(bool, usb);
    QFETCH(QStringList, args);
    emutest::Emulator emu;
    QVERIFY(StartEmulator(emu, usb, args));
    CDalvenaDlg dlg(Store(), m_address, m_usb.get());
    QString result;
    WhenModal([&](QWidget*) {
        QVERIFY(dlg.IsItemEnabled(IDC_READ_PHONEBOOK));
        result = RunJob(dlg, IDC_READ_PHONEBOOK);
        dlg.EndDialog(ui::IDCANCEL);
    });
    dlg.DoModal();
    QCOMPARE(result, resources::String(140));
    QVERIFY(dlg.IsPhoneBookLoaded());
    QVERIFY(!dlg.IsPhoneBookModified());
    QCOMPARE(Store().SpeedDials().size(), std::size_t(2));
    QCOMPARE(PhoneBookStore::Text(Store().SpeedDials()[1].Name), QStringLiteral("Zoë Clarke"));
    QCOMPARE(Store().Groups().size(), std::size_t(1));
    QCOMPARE(Store().Groups()[0].GroupId, 1);
    QCOMPARE(dlg.SpeedDialList->GetItemCount(), 2);
    QCOMPARE(dlg.SpeedDialList->GetItemText(0, 3), QStringLiteral("Sales"));
    QCOMPARE(dlg.GroupFilter->count(), 3);
    QVERIFY(dlg.IsItemEnabled(IDC_ADD_ENTRY) && dlg.IsItemEnabled(IDC_IMPORT) &&
            dlg.IsItemEnabled(IDC_EXPORT));
    QVERIFY(dlg.IsItemEnabled(IDC_GROUP_SETTINGS) && !dlg.IsItemEnabled(IDC_WRITE_PHONEBOOK));
    QVERIFY(m_shown.isEmpty());
    const QString log = QString::fromUtf8(ReadAll(m_log));
    QVERIFY(
        log.contains(QStringLiteral("[Dalvena]发送读取电话簿命令 -->\r\n[Dalvena]SendMsg 4 Bytes \r\n"
                                    "[Dalvena]SendMsg 32 Bytes \r\n[Dalvena]发送读取电话簿命令 <--\r\n")));
    QVERIFY(log.contains(QStringLiteral("[Dalvena]速拨号个数 = 2 \r\n")));
    QVERIFY(log.contains(QStringLiteral("[Dalvena]组个数 = 1 \r\n")));
    QVERIFY(log.contains(QStringLiteral("线程已退出：100")));
    QVERIFY(log.contains(QStringLiteral("线程已退出：102")));
    // The USB link reads on a thread of its own (101); the network link is notified instead.
    QCOMPARE(log.contains(QStringLiteral("线程已退出：101")), usb);
    if (usb)
        QVERIFY(log.contains(QStringLiteral("[Dalvena]USB ReadFile -->")));
    else
        QVERIFY(log.contains(QStringLiteral("[Dalvena]Socket Read = ")));
}

void TestSync::writeSendsExactBytes_data()
{
    QTest::addColumn<bool>("usb");
    QTest::addColumn<QStringList>("args");
    QTest::newRow("tcp") << false << QStringList{};
    QTest::newRow("usb") << true << QStringList{};
    QTest::newRow("usb, status report alone") << true << QStringList{"--status-alone", "500"};
}

void TestSync::writeSendsExactBytes()
{
    QFETCH(bool, usb);
    QFETCH(QStringList, args);
    emutest::Emulator emu;
    QVERIFY(StartEmulator(emu, usb, args));
    CDalvenaDlg dlg(Store(), m_address, m_usb.get());
    QString read, written;
    WhenModal([&](QWidget*) {
        read = RunJob(dlg, IDC_READ_PHONEBOOK);
        AddCarl(); // an edit: a third entry, also in the group
        QVERIFY(dlg.IsItemEnabled(IDC_WRITE_PHONEBOOK));
        written = RunJob(dlg, IDC_WRITE_PHONEBOOK);
        dlg.EndDialog(ui::IDCANCEL);
    });
    dlg.DoModal();
    QCOMPARE(read, resources::String(140));
    QCOMPARE(written, resources::String(138));
    QVERIFY(!dlg.IsPhoneBookModified());
    QVERIFY(!dlg.IsItemEnabled(IDC_WRITE_PHONEBOOK));
    QCOMPARE(m_shown, (QList<QPair<int, int>>{{IDS_CONFIRM_WRITE, IDS_WRITE_PHONEBOOK}}));
    // The bytes of the write, as written out here, in the emulator's log.
    const QByteArray sd = emutest::FixtureSpeedDials().replace(1, 1, "\x03") + char(3) +
                          emutest::Field("Carl") + emutest::Field("+1 555");
    QVERIFY(WriteLogged(sd, GroupOne("Sales", QByteArray("\x07\x01\x03", 3))));
    QVERIFY(ReadAll(m_book).contains("Carl"));
}

void TestSync::failures_data()
{
    QTest::addColumn<QString>("port"); // empty: the emulator's address
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("reason"); // the start of the line below the outcome; empty: none
    const int R = IDC_READ_PHONEBOOK, W = IDC_WRITE_PHONEBOOK;
    QTest::newRow("host does not resolve") << "no-such-host.invalid" << QStringList{} << R << 142 << false
                                           << "The host name no-such-host.invalid ";
    QTest::newRow("refused") << "127.0.0.1:1" << QStringList{} << R << 142 << false
                             << "127.0.0.1:1 refused the connection";
    QTest::newRow("refused on write")
        << "127.0.0.1:1" << QStringList{} << W << 143 << false << "127.0.0.1:1 refused the connection";
    QTest::newRow("no reply") << "" << QStringList{"--no-reply"} << R << 137 << false << "";
    QTest::newRow("no reply to a write") << "" << QStringList{"--no-reply"} << W << 136 << false << "";
    QTest::newRow("speed-dial error, groups fine")
        << "" << QStringList{"--status-speeddial", "3"} << R << 141 << false << "";
    QTest::newRow("group error") << "" << QStringList{"--status-group", "2"} << R << 141 << false << "";
    QTest::newRow("write error") << "" << QStringList{"--status-write", "1"} << W << 139 << false << "";
    QTest::newRow("wrong magic") << "" << QStringList{"--bad-magic"} << R << 137 << false << "";
    QTest::newRow("command mismatch") << "" << QStringList{"--wrong-command"} << R << 137 << false << "";
    // The device closes the link once the request came: the read failed; the write may have been taken.
    QTest::newRow("closed mid-read") << "" << QStringList{"--close-mid-job"} << R << 141 << false
                                     << "The device closed the connection";
    QTest::newRow("closed mid-write")
        << "" << QStringList{"--close-mid-job"} << W << 136 << false << "The device closed the connection";
    // Status reports without end: the link is cut off at the receive limit and the job times out.
    QTest::newRow("flood") << "" << QStringList{"--flood"} << R << 137 << false << "";
    QTest::newRow("flood on write") << "" << QStringList{"--flood"} << W << 136 << false << "";
}

void TestSync::failures()
{
    QFETCH(QString, port);
    QFETCH(QStringList, args);
    QFETCH(int, command);
    QFETCH(bool, loaded);
    QFETCH(int, result);
    QFETCH(QString, reason);
    CDalvenaDlg::JobTimeoutMs = 700;
    emutest::Emulator emu;
    if (port.isEmpty()) {
        QVERIFY(StartEmulator(emu, false, args));
    } else {
        m_address.Host = port.section(QLatin1Char(':'), 0, 0);
        m_address.Port = port.contains(QLatin1Char(':')) ? port.section(QLatin1Char(':'), 1).toLatin1() : "9";
    }
    CDalvenaDlg dlg(Store(), m_address, m_usb.get());
    QString shown;
    WhenModal([&](QWidget*) {
        if (command == IDC_WRITE_PHONEBOOK) { // a loaded, edited phonebook
            dlg.SetLoaded();
            QCOMPARE(Store().AddEntry(3, QStringLiteral("Carl"), QStringLiteral("1")),
                     PhoneBookStore::Result::Done);
        }
        shown = RunJob(dlg, command);
        // The end of waiting has run: read is back, write follows the flags.
        QVERIFY(dlg.IsItemEnabled(IDC_READ_PHONEBOOK));
        QCOMPARE(dlg.IsItemEnabled(IDC_WRITE_PHONEBOOK),
                 dlg.IsPhoneBookLoaded() && dlg.IsPhoneBookModified());
        QVERIFY(!dlg.DeviceJobWaiting());
        dlg.EndDialog(ui::IDCANCEL);
    });
    dlg.DoModal();
    // The outcome's own text stays; why the device could not be reached goes below it.
    const QStringList lines = shown.split(QLatin1Char('\n'));
    QCOMPARE(lines.first(), resources::String(result));
    QCOMPARE(lines.size(), reason.isEmpty() ? 1 : 2);
    if (!reason.isEmpty())
        QVERIFY2(lines.last().startsWith(reason), qPrintable(shown));
    if (command == IDC_WRITE_PHONEBOOK)
        QVERIFY(dlg.IsPhoneBookModified()); // nothing the user edited is lost
    else
        QCOMPARE(dlg.IsPhoneBookLoaded(), loaded);
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    if (tag == QLatin1String("command mismatch"))
        QVERIFY(QString::fromUtf8(ReadAll(m_log)).contains(QStringLiteral("请求的命令与上报的命令不一致")));
    if (tag.startsWith(QLatin1String("flood")))
        QVERIFY(QString::fromUtf8(ReadAll(m_log)).contains(QStringLiteral("接收数据超出上限")));
    // Only a write that went out and got no answer leaves the device's phonebook in doubt.
    QCOMPARE(dlg.IsWriteUnconfirmed(), result == IDS_WRITE_TIMED_OUT);
}

void TestSync::failedReadChangesNothing_data()
{
    QTest::addColumn<bool>("usb");
    QTest::addColumn<QStringList>("args");
    QTest::newRow("speed-dial error") << false << QStringList{"--status-speeddial", "3"};
    QTest::newRow("group error") << false << QStringList{"--status-group", "2"};
    QTest::newRow("speed-dial count beyond its data") << false << QStringList{"--cut-speeddial"};
    QTest::newRow("group count beyond its data") << false << QStringList{"--cut-group"};
    QTest::newRow("usb, speed-dial error, one transfer")
        << true << QStringList{"--status-speeddial", "1", "--one-transfer"};
    QTest::newRow("usb, group count beyond its data") << true << QStringList{"--cut-group"};
}

// A read that fails leaves the phonebook the user had, and a write afterwards sends it whole.
void TestSync::failedReadChangesNothing()
{
    QFETCH(bool, usb);
    QFETCH(QStringList, args);
    emutest::Emulator emu;
    QVERIFY(StartEmulator(emu, usb, args));
    PhoneBookStore& store = Store();
    CDalvenaDlg dlg(Store(), m_address, m_usb.get());
    QString read, written;
    WhenModal([&](QWidget*) {
        dlg.SetLoaded();
        using R = PhoneBookStore::Result;
        QCOMPARE(store.AddEntry(2, QStringLiteral("Bea"), QStringLiteral("+1 2")), R::Done);
        QCOMPARE(store.AddEntry(5, QStringLiteral("Cy"), QStringLiteral("+1 5")), R::Done);
        QCOMPARE(store.AddEntry(9, QStringLiteral("Di"), QStringLiteral("+1 9")), R::Done);
        QCOMPARE(store.CreateGroup(QStringLiteral("Team")), R::Done);
        QCOMPARE(store.SetGroupMembership(QStringLiteral("Team"), 5, true), R::Done);
        read = RunJob(dlg, IDC_READ_PHONEBOOK);
        QVERIFY(dlg.IsPhoneBookLoaded());
        QVERIFY(dlg.IsPhoneBookModified());
        QCOMPARE(dlg.SpeedDialList->GetItemCount(), 3);
        QCOMPARE(dlg.GroupFilter->count(), 3);
        QVERIFY(dlg.IsItemEnabled(IDC_WRITE_PHONEBOOK));
        written = RunJob(dlg, IDC_WRITE_PHONEBOOK);
        dlg.EndDialog(ui::IDCANCEL);
    });
    dlg.DoModal();
    QCOMPARE(read, resources::String(IDS_READ_FAILED));
    QCOMPARE(written, resources::String(IDS_WRITE_DONE));
    QCOMPARE(store.SpeedDials().size(), std::size_t(3));
    QCOMPARE(PhoneBookStore::Text(store.SpeedDials()[2].Name), QStringLiteral("Di"));
    QCOMPARE(store.Groups().size(), std::size_t(1));
    // The write carried the three entries and the group, written out here byte by byte.
    const QByteArray sd = QByteArray("\x01\x03", 2) + char(2) + emutest::Field("Bea") +
                          emutest::Field("+1 2") + char(5) + emutest::Field("Cy") + emutest::Field("+1 5") +
                          char(9) + emutest::Field("Di") + emutest::Field("+1 9");
    QVERIFY(WriteLogged(sd, GroupOne("Team", QByteArray(1, '\x05'))));
}

void TestSync::hangingConnectShowsOneOutcome_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("result");
    QTest::newRow("read") << int(IDC_READ_PHONEBOOK) << 142;
    QTest::newRow("write") << int(IDC_WRITE_PHONEBOOK) << 143;
}

// A host that never answers the handshake: "not reachable" once, never a time-out first.
void TestSync::hangingConnectShowsOneOutcome()
{
    QFETCH(int, command);
    QFETCH(int, result);
    // A listener whose accept queue is full: the system drops further handshakes, so connects hang.
    const QString address = NextAddress();
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = ::inet_addr(address.toLatin1().constData());
    QCOMPARE(::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    QCOMPARE(::listen(listener, 0), 0);
    socklen_t len = sizeof addr;
    QCOMPARE(::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len), 0);
    std::vector<int> fillers;
    for (int i = 0; i < 3; ++i) {
        fillers.push_back(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
        (void)::connect(fillers.back(), reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    }
    m_address.Host = address;
    m_address.Port = QByteArray::number(ntohs(addr.sin_port));
    CDalvenaDlg::JobTimeoutMs = 1600;
    CDalvenaDlg dlg(Store(), m_address, m_usb.get());
    QString shown;
    WhenModal([&](QWidget*) {
        dlg.SetLoaded();
        QCOMPARE(Store().AddEntry(3, QStringLiteral("Carl"), QStringLiteral("1")),
                 PhoneBookStore::Result::Done);
        shown = RunJob(dlg, command);
        QVERIFY(!dlg.DeviceJobWaiting());
        dlg.EndDialog(ui::IDCANCEL);
    });
    dlg.DoModal();
    for (const int fd : fillers)
        ::close(fd);
    ::close(listener);
    // The first outcome shown, and below it that the connect was not answered.
    const QString target = QStringLiteral("%1:%2").arg(address).arg(ntohs(addr.sin_port));
    QCOMPARE(shown, resources::String(result) + QLatin1Char('\n') +
                        resources::String(IDS_REASON_TIMED_OUT).arg(target));
    QVERIFY(dlg.IsPhoneBookModified());
}

void TestSync::readOverLoadedAsksFirst()
{
    CDalvenaDlg dlg(Store(), m_address, m_usb.get());
    WhenModal([&](QWidget*) {
        dlg.SetLoaded();
        m_answers = {2}; // keep the phonebook
        dlg.OnCommand(IDC_READ_PHONEBOOK);
        QVERIFY(dlg.IsItemEnabled(IDC_READ_PHONEBOOK)); // no job started
        QVERIFY(!dlg.DeviceJobWaiting());
        dlg.EndDialog(ui::IDCANCEL);
    });
    dlg.DoModal();
    QCOMPARE(m_shown, (QList<QPair<int, int>>{{IDS_CONFIRM_READ, IDS_READ_PHONEBOOK}}));
}

void TestSync::lateReplyLeavesEditsAlone_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("result");
    QTest::newRow("write acknowledged after its time-out")
        << int(IDC_WRITE_PHONEBOOK) << int(IDS_WRITE_TIMED_OUT);
    QTest::newRow("read answered after its time-out") << int(IDC_READ_PHONEBOOK) << int(IDS_READ_TIMED_OUT);
}

// The device answers after the job timer: the box already told the user, and the user has edited
// since. The late answer must neither mark those edits as written nor replace them.
void TestSync::lateReplyLeavesEditsAlone()
{
    QFETCH(int, command);
    QFETCH(int, result);
    emutest::Emulator emu;
    QVERIFY(StartEmulator(emu, false, {"--delay-ms", "1500"}));
    CDalvenaDlg dlg(Store(), m_address, m_usb.get());
    QString first, late;
    bool dropped = false;
    WhenModal([&](QWidget*) {
        first = RunJob(dlg, IDC_READ_PHONEBOOK); // in time
        CDalvenaDlg::JobTimeoutMs = 300;
        AddCarl();
        late = RunJob(dlg, command);
        QCOMPARE(Store().DeleteEntry(1), PhoneBookStore::Result::Done); // an edit after the time-out
        // The answer comes, is stamped with its job and dropped.
        dropped = QTest::qWaitFor(
            [&] {
                return QString::fromUtf8(ReadAll(m_log)).contains(QStringLiteral("Reply for job 2 dropped"));
            },
            10000);
        dlg.EndDialog(ui::IDCANCEL);
    });
    dlg.DoModal();
    QCOMPARE(first, resources::String(IDS_READ_DONE));
    QCOMPARE(late, resources::String(result));
    QVERIFY(dropped);
    QCOMPARE(testsupport::StoredNumbers(), (QList<int>{7, 3}));
    QVERIFY(dlg.IsPhoneBookModified());
    QVERIFY(dlg.IsItemEnabled(IDC_WRITE_PHONEBOOK));
    QCOMPARE(dlg.IsWriteUnconfirmed(), command == IDC_WRITE_PHONEBOOK);
}

// The device takes the speed-dial list on its own and refuses the group list: it now holds half
// the change, which is a failure, never "written".
void TestSync::refusedGroupListIsFailure()
{
    emutest::Emulator emu;
    QVERIFY(StartEmulator(emu, false, {"--refuse-group", "5"}));
    CDalvenaDlg dlg(Store(), m_address, m_usb.get());
    QString written;
    WhenModal([&](QWidget*) {
        RunJob(dlg, IDC_READ_PHONEBOOK);
        AddCarl();
        written = RunJob(dlg, IDC_WRITE_PHONEBOOK);
        dlg.EndDialog(ui::IDCANCEL);
    });
    dlg.DoModal();
    QCOMPARE(written, resources::String(IDS_WRITE_FAILED));
    QVERIFY(dlg.IsPhoneBookModified());
    QVERIFY(dlg.IsItemEnabled(IDC_WRITE_PHONEBOOK));
    QVERIFY(!dlg.IsWriteUnconfirmed());
    QVERIFY(ReadAll(m_book).contains("Carl")); // the half the device kept
}

// Esc and the close box cannot put a running job's box away; its outcome is shown in it.
void TestSync::escCannotHideRunningJob()
{
    emutest::Emulator emu;
    QVERIFY(StartEmulator(emu, false, {"--delay-ms", "800"}));
    CDalvenaDlg dlg(Store(), m_address, m_usb.get());
    bool stayed = false;
    QString shown;
    WhenModal([&](QWidget*) {
        WhenModal(
            [&](QWidget* w) {
                auto* progress = qobject_cast<CMsgTipDlg*>(w);
                QVERIFY(progress);
                QTest::keyClick(progress, Qt::Key_Escape);
                progress->close();
                stayed = progress->isVisible() && dlg.DeviceJobWaiting();
                QTRY_VERIFY_WITH_TIMEOUT(!progress->isVisible(), 10000); // it closes itself on success
                shown = progress->MessageText;
            },
            &dlg);
        dlg.OnCommand(IDC_READ_PHONEBOOK);
        dlg.EndDialog(ui::IDCANCEL);
    });
    dlg.DoModal();
    QVERIFY(stayed);
    QCOMPARE(shown, resources::String(IDS_READ_DONE));
    QVERIFY(dlg.IsPhoneBookLoaded());
}

// Told to end (SIGTERM) while a job waits for the device: the progress box goes with the window at
// once instead of holding the program until the job's outcome is shown and answered.
void TestSync::terminationEndsRunningJob()
{
    emutest::Emulator emu;
    QVERIFY(StartEmulator(emu, false, {"--no-reply"}));
    CDalvenaDlg dlg(Store(), m_address, m_usb.get());
    bool closed = false;
    WhenModal([&](QWidget*) {
        WhenModal(
            [&](QWidget* w) {
                auto* progress = qobject_cast<CMsgTipDlg*>(w);
                QVERIFY(progress);
                QVERIFY(dlg.DeviceJobWaiting());
                dlg.CancelWithoutQuestions();
                closed = !progress->isVisible() && !dlg.isVisible();
            },
            &dlg);
        dlg.OnCommand(IDC_READ_PHONEBOOK);
    });
    QCOMPARE(dlg.DoModal(), ui::IDCANCEL);
    QVERIFY(closed);
    SetMessagesSilenced(false);
}

// A write the device never answered: leaving says the edits are not confirmed, once, and Exit
// asks nothing more.
void TestSync::leavingAfterUnconfirmedWrite()
{
    CDalvenaDlg::JobTimeoutMs = 700;
    emutest::Emulator emu;
    QVERIFY(StartEmulator(emu, false, {"--no-reply"}));
    CDalvenaDlg dlg(Store(), m_address, m_usb.get());
    bool stayed = false;
    WhenModal([&](QWidget*) {
        dlg.SetLoaded();
        QCOMPARE(Store().AddEntry(3, QStringLiteral("Carl"), QStringLiteral("1")),
                 PhoneBookStore::Result::Done);
        QCOMPARE(RunJob(dlg, IDC_WRITE_PHONEBOOK), resources::String(IDS_WRITE_TIMED_OUT));
        m_shown.clear();
        m_answers = {2, 1};
        QTest::keyClick(&dlg, Qt::Key_Escape);
        stayed = dlg.isVisible();
        dlg.OnCommand(IDC_EXIT);
    });
    QCOMPARE(dlg.DoModal(), ui::IDCANCEL);
    QVERIFY(stayed);
    QCOMPARE(m_shown,
             (testsupport::Shown{{IDS_EDITS_NOT_CONFIRMED, IDS_EXIT}, {IDS_EDITS_NOT_CONFIRMED, IDS_EXIT}}));
}

// A name stored in 1252 ("Zoë") on a Japanese desktop: changing only the fax number in the entry
// dialog writes the name's bytes back as the device gave them.
void TestSync::modifyNumberKeepsNameBytes()
{
    emutest::Emulator emu;
    QVERIFY(StartEmulator(emu, false, {}));
    platform::SetThreadCodePageOverride(932);
    CDalvenaDlg dlg(Store(), m_address, m_usb.get());
    QString written;
    WhenModal([&](QWidget*) {
        RunJob(dlg, IDC_READ_PHONEBOOK);
        QCOMPARE(dlg.SpeedDialList->GetItemText(1, 0), QStringLiteral("7"));
        dlg.SpeedDialList->SetSelected(1, true);
        WhenModal(
            [](QWidget* w) {
                auto* entry = qobject_cast<CAddItemDlg*>(w);
                QVERIFY(entry);
                entry->SetItemText(1006, QStringLiteral("+44 161 234 0000"));
                testsupport::Press(*entry, ui::IDOK);
            },
            &dlg);
        dlg.OnCommand(IDC_MODIFY_ENTRY);
        written = RunJob(dlg, IDC_WRITE_PHONEBOOK);
        dlg.EndDialog(ui::IDCANCEL);
    });
    dlg.DoModal();
    platform::SetThreadCodePageOverride(0);
    QCOMPARE(written, resources::String(IDS_WRITE_DONE));
    const QByteArray sd = QByteArray("\x01\x02", 2) + char(1) + emutest::Field("Anna Berger") +
                          emutest::Field("+43 1 512 3456") + char(7) + emutest::Field("Zo\xeb Clarke") +
                          emutest::Field("+44 161 234 0000");
    QVERIFY(WriteLogged(sd, emutest::FixtureGroups()));
}

// An entry in two groups: deleting it through one of its rows takes every row, and the write sends
// a phonebook without it in any group.
void TestSync::deleteThroughOneRowThenWrite()
{
    QFile book(m_book);
    QVERIFY(book.open(QIODevice::Append));
    book.write("group\t2\tSupport\t7\n");
    book.close();
    emutest::Emulator emu;
    QVERIFY(StartEmulator(emu, false, {}));
    CDalvenaDlg dlg(Store(), m_address, m_usb.get());
    QString written;
    WhenModal([&](QWidget*) {
        RunJob(dlg, IDC_READ_PHONEBOOK);
        dlg.OnCommand(IDC_VIEW_BY_GROUP);
        QCOMPARE(testsupport::Column(dlg.SpeedDialList, 0), (QStringList{"7", "1", "7"}));
        dlg.SpeedDialList->SetSelected(2, true); // entry 7 under Support
        dlg.OnCommand(IDC_DELETE_ENTRY);
        QCOMPARE(testsupport::Column(dlg.SpeedDialList, 0), QStringList{"1"});
        written = RunJob(dlg, IDC_WRITE_PHONEBOOK);
        dlg.EndDialog(ui::IDCANCEL);
    });
    dlg.DoModal();
    QCOMPARE(written, resources::String(IDS_WRITE_DONE));
    const QByteArray sd = QByteArray("\x01\x01", 2) + char(1) + emutest::Field("Anna Berger") +
                          emutest::Field("+43 1 512 3456");
    QByteArray groups = GroupOne("Sales", QByteArray(1, '\x01'));
    groups[1] = 2; // two groups, Support left empty
    groups += char(202) + emutest::Field("Support") + char(0) + QByteArray(99, '\0');
    QVERIFY(WriteLogged(sd, groups));
}

void TestSync::writeKeepsWhatTheDeviceHeld()
{
    emutest::Emulator emu;
    QVERIFY(StartEmulator(emu, false, {}));
    // The tool names the same device so: its history and the window's are one.
    const QString device =
        QStringLiteral("tcp-%1-%2").arg(m_address.Host, QString::fromLatin1(m_address.Port));
    CDalvenaDlg dlg(Store(), m_address, m_usb.get());
    QString first, second;
    std::vector<history::Copy> afterFirst;
    WhenModal([&](QWidget*) {
        RunJob(dlg, IDC_READ_PHONEBOOK);
        AddCarl();
        first = RunJob(dlg, IDC_WRITE_PHONEBOOK);
        afterFirst = history::List(device);
        QCOMPARE(Store().DeleteEntry(7), PhoneBookStore::Result::Done);
        second = RunJob(dlg, IDC_WRITE_PHONEBOOK);
        dlg.EndDialog(ui::IDCANCEL);
    });
    dlg.DoModal();
    QCOMPARE(first, resources::String(IDS_WRITE_DONE));
    QCOMPARE(second, resources::String(IDS_WRITE_DONE));
    // The first write kept the read (two entries), not the edited store (three).
    QCOMPARE(afterFirst.size(), std::size_t(1));
    QCOMPARE(afterFirst[0].Entries, 2);
    PhoneBookData kept;
    QVERIFY(history::Load(device, 2, kept, nullptr));
    QCOMPARE(kept.SpeedDials.size(), std::size_t(2));
    QCOMPARE(PhoneBookStore::Text(kept.SpeedDials[1].Name), QStringLiteral("Zoë Clarke"));
    // The second kept what the first write left on the device: Carl, and Zoë not yet removed.
    QVERIFY(history::Load(device, 1, kept, nullptr));
    QCOMPARE(kept.SpeedDials.size(), std::size_t(3));
    QCOMPARE(kept.Groups.at(0).MemberCount, 3);
}

void TestSync::writeStopsWhenNothingCanBeKept()
{
    emutest::Emulator emu;
    QVERIFY(StartEmulator(emu, false, {}));
    QFile blocker(m_dir.filePath(QStringLiteral("not-a-folder")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    CDalvenaDlg dlg(Store(), m_address, m_usb.get());
    QStringList reasons;
    testsupport::RecordMessages(m_shown, &m_answers, [&reasons](int) { reasons << MessageArguments(); });
    WhenModal([&](QWidget*) {
        RunJob(dlg, IDC_READ_PHONEBOOK);
        AddCarl();
        qputenv("XDG_DATA_HOME", blocker.fileName().toLocal8Bit() + "/data");
        dlg.OnCommand(IDC_WRITE_PHONEBOOK); // no progress box: the write does not start
        qputenv("XDG_DATA_HOME", m_dir.path().toLocal8Bit());
        dlg.EndDialog(ui::IDCANCEL);
    });
    dlg.DoModal();
    QCOMPARE(m_shown, (QList<QPair<int, int>>{{IDS_CONFIRM_WRITE, IDS_WRITE_PHONEBOOK},
                                              {IDS_HISTORY_NOT_SAVED, IDS_WRITE_PHONEBOOK}}));
    QCOMPARE(reasons.size(), 1);
    QVERIFY2(reasons[0].contains(blocker.fileName()), qPrintable(reasons[0]));
    QVERIFY(!ReadAll(m_emuLog).contains("RECV cmd=16"));
    QVERIFY(dlg.IsPhoneBookModified());
    QVERIFY(dlg.IsItemEnabled(IDC_WRITE_PHONEBOOK));
}

QTEST_MAIN(TestSync)
#include "test_sync.moc"
