// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "EmulatorSupport.h"
#include "device/NetworkTransport.h"
#include "device/ReceiveQueue.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>
#include <thread>

using namespace emutest;

// Runs NetworkTransport against the emulator on loopback. Each reply is read back through the
// ReceiveQueue the transport fills.
class TestTransportNetwork : public QObject
{
    Q_OBJECT
private slots:
    void readRequestGetsBothReplies_data();
    void readRequestGetsBothReplies();
    void openFails_data();
    void openFails();
    void closedPeerStopsNotification();
};

// fromJobThread runs the open and sends on a std::thread that is joined before any check. reopen
// calls Open(2) over a link already opened for job 1. minBlocks is the fewest queue blocks the
// reply must arrive in.
void TestTransportNetwork::readRequestGetsBothReplies_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("fromJobThread");
    QTest::addColumn<bool>("reopen");
    QTest::addColumn<int>("minBlocks");
    QTest::newRow("plain") << QStringList() << false << false << 1;
    QTest::newRow("job thread") << QStringList() << true << false << 1;
    QTest::newRow("reopened") << QStringList() << true << true << 1;
    // 367 bytes in writes of 50 with gaps: the reply arrives as several blocks.
    QTest::newRow("chunked") << QStringList{"--chunk", "50"} << false << false << 3;
}

// The 36-byte read request goes out as two sends of 4 and 32 bytes. The reply then has to come
// back whole, with its bytes in order, and tagged with the right job.
void TestTransportNetwork::readRequestGetsBothReplies()
{
    QFETCH(QStringList, options);
    QFETCH(bool, fromJobThread);
    QFETCH(bool, reopen);
    QFETCH(int, minBlocks);
    QTemporaryDir dir;
    Emulator emulator;
    QVERIFY(emulator.Start("127.0.0.2", QStringList{"--phonebook", WriteFixture(dir.path())} + options));

    ReceiveQueue queue;
    NetworkTransport transport(QStringLiteral("127.0.0.2"), emulator.Port, queue);
    bool opened = false;
    QList<int> sent;
    // Captures by reference. The thread is joined before opened or sent is read, so the lambda's
    // writes are always finished by then.
    auto job = [&] {
        // With reopen, both opens must succeed. The job check further down expects only job 2, so
        // the second Open takes over the link's job.
        opened = transport.Open(1) && (!reopen || transport.Open(2));
        if (opened) {
            // Send returns the count of bytes written, so the pair must come back as {4, 32}.
            sent << transport.Send(kReadRequest.constData(), 4);
            sent << transport.Send(kReadRequest.constData() + 4, 32);
        }
    };
    if (fromJobThread)
        std::thread(job).join();
    else
        job();
    QVERIFY(opened);
    QCOMPARE(sent, (QList<int>{4, 32}));

    QByteArray received;
    int blocks = 0;
    QList<JobId> jobs;
    const QByteArray expected = FixtureReadReply();
    // QTRY_COMPARE calls Drain again, processing events between tries, until the bytes gathered in
    // received match the fixture reply length or the timeout ends.
    QTRY_COMPARE(Drain(queue, received, &blocks, &jobs), expected.size());
    QCOMPARE(received, expected);
    QVERIFY2(blocks >= minBlocks, qPrintable(QString::number(blocks)));
    // Every block bears the job of the connection that read it.
    QCOMPARE(jobs, QList<JobId>{reopen ? JobId{2} : JobId{1}});
    // The transport watches the socket while open. Close must turn that off, and a Send after
    // Close returns -1.
    QVERIFY(transport.Watching());
    transport.Close();
    QVERIFY(!transport.Watching());
    QCOMPARE(transport.Send(kReadRequest.constData(), 4), -1);
}

void TestTransportNetwork::openFails_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QByteArray>("port");
    QTest::newRow("unresolvable") << "no-such-host.invalid" << QByteArray("9100");
    QTest::newRow("empty host") << "" << QByteArray("9100");
    QTest::newRow("refused") << "127.0.0.9" << QByteArray("1");
}

void TestTransportNetwork::openFails()
{
    QFETCH(QString, host);
    QFETCH(QByteArray, port);
    ReceiveQueue queue;
    NetworkTransport transport(host, port, queue);
    // Caps how long Open may wait at 5000 ms, so a slow resolver cannot hang the test.
    transport.SetOpenLimit(std::chrono::milliseconds(5000));
    QVERIFY(!transport.Open(1));
    QVERIFY(!transport.Watching());
    // A failed Open leaves the transport as it is after Close: not watching, and Send returns -1.
    QCOMPARE(transport.Send(kReadRequest.constData(), 4), -1);
}

// The emulator started with --close-at-once drops each connection as soon as it is made. This
// checks that the closed socket is reported only once and that watching then stops.
void TestTransportNetwork::closedPeerStopsNotification()
{
    Emulator emulator;
    QVERIFY(emulator.Start("127.0.0.3", {"--close-at-once"}));
    ReceiveQueue queue;
    NetworkTransport transport(QStringLiteral("127.0.0.3"), emulator.Port, queue);
    QVERIFY(transport.Open(1));
    // The end of the connection is read once, as the news of its job's closed link, and then no
    // more.
    QTRY_COMPARE(queue.Count(), std::size_t(1));
    QVERIFY(!transport.Watching());
    // Twenty event rounds give any second notification of the closed socket a chance to queue a
    // block. The count must still be one afterwards.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    QCOMPARE(queue.Count(), std::size_t(1));
    const ReceivedBlock closed = *queue.TakeFirst();
    QVERIFY(closed.Closed);
    QCOMPARE(closed.Job, JobId{1});
    // The close notice is an empty block flagged Closed, not a data block of zero length.
    QCOMPARE(closed.Bytes.size(), 0);
    // A new job connects again; its link's end is its own.
    QVERIFY(transport.Open(2));
    QTRY_COMPARE(queue.Count(), std::size_t(1));
    QCOMPARE(queue.TakeFirst()->Job, JobId{2});
}

QTEST_GUILESS_MAIN(TestTransportNetwork)
#include "test_transport_network.moc"
