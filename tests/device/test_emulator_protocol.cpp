// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "EmulatorSupport.h"
#include "device/NetworkTransport.h"
#include "device/ReceiveQueue.h"
#include "device/UsbTransport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <arpa/inet.h>
#include <memory>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace emutest;

namespace {

/// A link to a running emulator over TCP or its pseudo-terminal.
struct Link
{
    // With `pty` the transport is a UsbTransport built over a FixedUsbSystem that names the
    // emulator's pseudo-terminal. Otherwise it is a NetworkTransport to the emulator's TCP port.
    // Either way replies land in `queue`, which Receive drains. Only the USB path starts a reader
    // here.
    Link(const Emulator& emulator, const QString& address, bool pty)
    {
        if (pty) {
            system = std::make_unique<FixedUsbSystem>(QStringLiteral("Fax"), emulator.PtyPath);
            auto usb = std::make_unique<UsbTransport>(*system, QStringLiteral("Fax"), queue);
            usb->StartReader();
            transport = std::move(usb);
        } else {
            transport = std::make_unique<NetworkTransport>(address, emulator.Port, queue);
        }
    }
    void Send(const QByteArray& piece)
    {
        // QCOMPARE inside a helper returns only from Send. The test is marked failed, but the
        // caller goes on to its next step.
        QCOMPARE(transport->Send(piece.constData(), int(piece.size())), int(piece.size()));
    }
    QByteArray Receive(qsizetype size) { return emutest::Receive(*transport, queue, size); }

    // Members are destroyed in reverse order, so `transport` goes first. That keeps `queue` and
    // `system`, which the transport was built with, alive for as long as the transport exists.
    ReceiveQueue queue;
    std::unique_ptr<platform::UsbSystem> system;
    std::unique_ptr<DeviceTransport> transport;
};

// Gives an empty array when the file cannot be opened, so a missing log or phonebook shows up as a
// failed comparison.
QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The header fields the tests check; the defaulted == lets QCOMPARE compare whole lists of them.
struct Head
{
    QByteArray magic;
    int command, dataType, status, dataLen;
    bool operator==(const Head&) const = default;
};

// Reads four bytes at `at` as a little-endian value, going from the highest byte down: 84 00 00 00
// gives 0x84 = 132. The caller must leave four bytes after `at`.
std::uint32_t GetLe32(const QByteArray& b, qsizetype at)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

} // namespace

using Heads = QList<Head>;
// Lets Heads serve as a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(Heads)

namespace QTest {
// Makes QCOMPARE print mismatched heads as readable text; QTest frees the returned string, hence
// qstrdup.
template <> char* toString(const Head& h)
{
    return qstrdup(QByteArray(h.magic + " cmd " + QByteArray::number(h.command) + " type " +
                              QByteArray::number(h.dataType) + " status " + QByteArray::number(h.status) +
                              " len " + QByteArray::number(h.dataLen))
                       .constData());
}
} // namespace QTest

class TestEmulatorProtocol : public QObject
{
    Q_OBJECT
private slots:
    void writeIsLoggedAndSaved_data();
    void writeIsLoggedAndSaved();
    void faultyReplies_data();
    void faultyReplies();
    void codePageOnTheWire();
    void servesConnectionAfterConnection();
};

// Both transports must save the write. With --status-write 3 the device answers status 3 and the
// file keeps the fixture; --memory-only answers 0 but also leaves the file alone.
void TestEmulatorProtocol::writeIsLoggedAndSaved_data()
{
    QTest::addColumn<bool>("pty");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("saved");
    QTest::newRow("tcp") << false << QStringList() << 0 << true;
    QTest::newRow("pty") << true << QStringList() << 0 << true;
    QTest::newRow("device error") << false << QStringList{"--status-write", "3"} << 3 << false;
    QTest::newRow("memory only") << false << QStringList{"--memory-only"} << 0 << false;
}

void TestEmulatorProtocol::writeIsLoggedAndSaved()
{
    QFETCH(bool, pty);
    QFETCH(QStringList, options);
    QFETCH(int, status);
    QFETCH(bool, saved);
    QTemporaryDir dir;
    const QString book = WriteFixture(dir.path());
    const QString log = dir.filePath("emulator.log");
    Emulator emulator;
    // --pty is passed on every row, so the emulator starts the same way whether the link goes over
    // TCP or the terminal.
    QVERIFY(emulator.Start("127.0.0.5", QStringList{"--pty", "--phonebook", book, "--log", log} + options));
    Link link(emulator, "127.0.0.5", pty);
    QVERIFY(link.transport->Open(1));

    // A full-length name travels without a terminator.
    const QByteArray sd = QByteArray("\x01\x02", 2) + char(3) + Field("\xc9mile Roux") + Field("+33 1 23") +
                          char(200) + Field("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345") + Field("+1 555 0100");
    QByteArray members(99, '\0');
    members[0] = 3;
    members[1] = char(200);
    const QByteArray gr = QByteArray("\x02\x01", 2) + char(210) + Field("Team") + char(2) + members;
    const QByteArray sdHead = Header(16, 1, 0, sd.size());
    const QByteArray grHead = Header(16, 2, 0, gr.size());
    link.Send("@FAX");
    link.Send(sdHead);
    link.Send(sd);
    link.Send(grHead);
    link.Send(gr);
    // A write is answered by one header, command 16, type 2, carrying the row's status and no
    // data.
    QCOMPARE(link.Receive(32), Header(16, 2, status, 0));

    // Each list has its own log line. Worked lengths: speed dials 2+1+32+32+1+32+32 = 132, groups
    // 2+1+32+1+99 = 135. Only the first message came after "@FAX", so only it has preamble=1.
    const QByteArray expectedLog =
        "RECV cmd=16 type=1 len=132 preamble=1 bytes=" + ("@FAX" + sdHead + sd).toHex() +
        "\nRECV cmd=16 type=2 len=135 preamble=0 bytes=" + (grHead + gr).toHex() + "\n";
    QCOMPARE(ReadFile(log), expectedLog);
    const QByteArray file = ReadFile(book);
    // A successful write replaces the whole book, so the fixture's entries are gone. Names go from
    // code page 1252 to UTF-8 in the file (C9 becomes C3 89), and group byte 210 is stored as
    // group 10, as 201 is group 1 in the fixture.
    if (saved) {
        QVERIFY(file.contains("\nentry\t3\t\xc3\x89mile Roux\t+33 1 23\n"));
        QVERIFY(file.contains("\nentry\t200\tABCDEFGHIJKLMNOPQRSTUVWXYZ012345\t+1 555 0100\n"));
        QVERIFY(file.contains("\ngroup\t10\tTeam\t3,200\n"));
        QVERIFY(!file.contains("Anna"));
    } else {
        QCOMPARE(file, QByteArray(kFixture));
    }

    // Reading back gives what was written, unless the device refused it.
    link.Send(kReadRequest);
    // On success the 331 bytes written come back (32+132+32+135); after a refusal the fixture's
    // reply is expected.
    const QByteArray reply =
        link.Receive(status == 0 ? 32 + sd.size() + 32 + gr.size() : FixtureReadReply().size());
    if (status == 0)
        QCOMPARE(reply, Header(15, 1, 0, sd.size()) + sd + Header(15, 2, 0, gr.size()) + gr);
    else
        QCOMPARE(reply, FixtureReadReply());
    link.transport->Close();
    emulator.Stop();
    QCOMPARE(emulator.ExitCode(), 0);
}

// An error status comes with data length 0 for its list, while the other list is still sent whole.
// --status-first and --status-alone put an extra command 17 header before the lists. A list's
// count byte sits right after its type byte, at offset 33 from its header.
void TestEmulatorProtocol::faultyReplies_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<Heads>("heads");
    QTest::addColumn<QByteArray>("counts"); // the count byte of each list; empty: not checked
    const auto sd = static_cast<int>(FixtureSpeedDials().size());
    const auto gr = static_cast<int>(FixtureGroups().size());
    QTest::newRow("speed-dial error") << QStringList{"--status-speeddial", "3"}
                                      << Heads{{"1PFM", 15, 1, 3, 0}, {"1PFM", 15, 2, 0, gr}} << QByteArray();
    QTest::newRow("group error") << QStringList{"--status-group", "7"}
                                 << Heads{{"1PFM", 15, 1, 0, sd}, {"1PFM", 15, 2, 7, 0}} << QByteArray();
    QTest::newRow("status first") << QStringList{"--status-first"}
                                  << Heads{{"1PFM", 17, 1, 0, 0},
                                           {"1PFM", 15, 1, 0, sd},
                                           {"1PFM", 15, 2, 0, gr}}
                                  << QByteArray();
    QTest::newRow("status alone") << QStringList{"--status-alone", "50"}
                                  << Heads{{"1PFM", 17, 1, 0, 0},
                                           {"1PFM", 15, 1, 0, sd},
                                           {"1PFM", 15, 2, 0, gr}}
                                  << QByteArray("\x02\x01", 2);
    // The fixture holds 2 entries and 1 group; a lying count announces one more than follows.
    QTest::newRow("speed-dial count beyond its data")
        << QStringList{"--cut-speeddial"} << Heads{{"1PFM", 15, 1, 0, sd}, {"1PFM", 15, 2, 0, gr}}
        << QByteArray("\x03\x01", 2);
    QTest::newRow("group count beyond its data")
        << QStringList{"--cut-group"} << Heads{{"1PFM", 15, 1, 0, sd}, {"1PFM", 15, 2, 0, gr}}
        << QByteArray("\x02\x02", 2);
    QTest::newRow("wrong command") << QStringList{"--wrong-command", "--one-transfer"}
                                   << Heads{{"1PFM", 16, 1, 0, sd}, {"1PFM", 16, 2, 0, gr}} << QByteArray();
    QTest::newRow("bad magic") << QStringList{"--bad-magic", "--delay-ms", "10"}
                               << Heads{{"MFP1", 15, 1, 0, sd}, {"MFP1", 15, 2, 0, gr}} << QByteArray();
}

void TestEmulatorProtocol::faultyReplies()
{
    QFETCH(QStringList, options);
    QFETCH(Heads, heads);
    QFETCH(QByteArray, counts);
    QTemporaryDir dir;
    Emulator emulator;
    QVERIFY(emulator.Start("127.0.0.6", QStringList{"--phonebook", WriteFixture(dir.path())} + options));
    Link link(emulator, "127.0.0.6", false);
    QVERIFY(link.transport->Open(1));
    link.Send(kReadRequest);
    // The reply length expected if every header arrives with its announced data.
    qsizetype total = 0;
    for (const Head& h : heads)
        total += 32 + h.dataLen;
    const QByteArray reply = link.Receive(total);
    Heads got;
    QByteArray gotCounts;
    // Walks header by header, skipping each header's data length (offset 20). The status is at
    // offset 16, past the zero word at 12. With the fixture, the second header starts at 32+132 =
    // 164. A short reply yields fewer heads, which fails the comparison.
    for (qsizetype at = 0; at + 32 <= reply.size(); at += 32 + GetLe32(reply, at + 20)) {
        got << Head{reply.mid(at, 4), int(GetLe32(reply, at + 4)), int(GetLe32(reply, at + 8)),
                    int(GetLe32(reply, at + 16)), int(GetLe32(reply, at + 20))};
        // A list of fewer than two data bytes, such as an error reply of length 0, has no count
        // byte to collect.
        if (GetLe32(reply, at + 20) >= 2)
            gotCounts += reply[at + 33];
    }
    QCOMPARE(got, heads);
    if (!counts.isEmpty())
        QCOMPARE(gotCounts.toHex(), counts.toHex());
}

// With --codepage 1251, a four-letter name stored as two-byte UTF-8 goes out as four single bytes.
// The book has no groups, so the group list is just type 2 with count 0.
void TestEmulatorProtocol::codePageOnTheWire()
{
    QTemporaryDir dir;
    const QString book = dir.filePath("book.txt");
    {
        QFile f(book);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("entry\t1\t\xd0\xa4\xd0\xb0\xd0\xba\xd1\x81\t+7 495 123\n");
    }
    Emulator emulator;
    QVERIFY(emulator.Start("127.0.0.6", {"--phonebook", book, "--codepage", "1251"}));
    Link link(emulator, "127.0.0.6", false);
    QVERIFY(link.transport->Open(1));
    link.Send(kReadRequest);
    const QByteArray sd = QByteArray("\x01\x01\x01", 3) + Field("\xd4\xe0\xea\xf1") + Field("+7 495 123");
    const QByteArray gr("\x02\x00", 2);
    QCOMPARE(link.Receive(64 + sd.size() + gr.size()),
             Header(15, 1, 0, sd.size()) + sd + Header(15, 2, 0, gr.size()) + gr);
}

// A client that connects, asks, reads the reply and closes, over and over as fast as it can.
void TestEmulatorProtocol::servesConnectionAfterConnection()
{
    QTemporaryDir dir;
    Emulator emulator;
    QVERIFY(emulator.Start("127.0.0.7", {"--phonebook", WriteFixture(dir.path())}));
    // Uses a raw socket rather than a transport, so each round is only connect, send, read and
    // close.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(emulator.Port.toUShort());
    addr.sin_addr.s_addr = ::inet_addr("127.0.0.7");
    const QByteArray expected = FixtureReadReply();
    for (int i = 0; i < 50; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        QCOMPARE(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        // MSG_NOSIGNAL turns a send to a closed peer into an error result rather than a SIGPIPE
        // that would end the test.
        QCOMPARE(::send(fd, kReadRequest.constData(), size_t(kReadRequest.size()), MSG_NOSIGNAL),
                 ssize_t(kReadRequest.size()));
        QByteArray got;
        char buffer[4096];
        pollfd p{fd, POLLIN, 0};
        // Reading stops once the whole reply is in, after five seconds without data, or on end of
        // stream or an error. A short reply then fails with its connection number.
        while (got.size() < expected.size() && ::poll(&p, 1, 5000) == 1) {
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            got.append(buffer, n);
        }
        ::close(fd);
        QVERIFY2(got == expected, qPrintable(QStringLiteral("connection %1").arg(i)));
    }
}

// Runs without a GUI but with a core application, whose event loop qWaitFor spins while Receive
// waits.
QTEST_GUILESS_MAIN(TestEmulatorProtocol)
#include "test_emulator_protocol.moc"
