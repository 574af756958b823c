// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/ReceiveQueue.h"

#include <QTest>
#include <thread>

// Exercises ReceiveQueue on its own: block order, Clear, the DataAvailable event and the byte
// limit.
class TestTransportReceiveQueue : public QObject
{
    Q_OBJECT
private slots:
    void keepsOrderAndEmptyBlocks();
    void clearDropsBlocks();
    void appendWakesWaiter();
    void floodIsRefusedAtTheLimit();
};

// Blocks come out in the order they were appended. A zero-length Append still makes its own block,
// and AppendClosed adds a flagged empty block, so four appends give four blocks.
void TestTransportReceiveQueue::keepsOrderAndEmptyBlocks()
{
    ReceiveQueue queue;
    char bytes[] = "abc";
    QVERIFY(queue.Append(1, bytes, 3));
    bytes[0] = 'x'; // the queue holds its own copy
    QVERIFY(queue.Append(1, bytes, 0));
    QVERIFY(queue.Append(2, "de", 2));
    queue.AppendClosed(2); // after the bytes its link read before it closed
    QCOMPARE(queue.Count(), std::size_t(4));
    QCOMPARE(queue.TakeFirst()->Bytes, QByteArray("abc"));
    QCOMPARE(queue.TakeFirst()->Bytes, QByteArray());
    const ReceivedBlock de = *queue.TakeFirst();
    QCOMPARE(de.Bytes, QByteArray("de"));
    QCOMPARE(de.Job, JobId{2});
    const ReceivedBlock closed = *queue.TakeFirst();
    QVERIFY(closed.Closed && closed.Bytes.isEmpty());
    QCOMPARE(closed.Job, JobId{2});
    // Once all four are taken, TakeFirst returns an empty result rather than a block.
    QVERIFY(!queue.TakeFirst());
}

void TestTransportReceiveQueue::clearDropsBlocks()
{
    ReceiveQueue queue;
    QVERIFY(queue.Append(1, "abc", 3));
    QVERIFY(queue.Append(1, "de", 2));
    bool ran = false;
    queue.Clear([&] { ran = true; });
    QVERIFY(ran);
    QCOMPARE(queue.Count(), std::size_t(0));
    QVERIFY(!queue.TakeFirst());
    QVERIFY(queue.Append(1, "f", 1));
    queue.Clear();
    QVERIFY(!queue.TakeFirst());
}

void TestTransportReceiveQueue::appendWakesWaiter()
{
    ReceiveQueue queue;
    int woken = -1;
    // The waiter blocks on the single DataAvailable event. WaitForAny returns the index of the
    // event that fired, here 0.
    std::thread waiter([&] { woken = platform::AutoResetEvent::WaitForAny({&queue.DataAvailable()}); });
    QVERIFY(queue.Append(1, "x", 1));
    waiter.join();
    QCOMPARE(woken, 0);
    // Auto-reset: the waiter consumed the signal.
    QVERIFY(!queue.DataAvailable().TryTake());
}

void TestTransportReceiveQueue::floodIsRefusedAtTheLimit()
{
    // The limit is 10 bytes. 6 + 4 reaches it exactly and is still accepted.
    ReceiveQueue queue(10);
    QVERIFY(queue.Append(1, "abcdef", 6));
    QVERIFY(queue.Append(1, "ghij", 4)); // exactly at the limit
    // Takes the signal raised by the accepted appends, so the check after the refused append sees
    // only what that append did.
    QVERIFY(queue.DataAvailable().TryTake());
    // One byte more: refused, and what the flooding link queued is dropped.
    QVERIFY(!queue.Append(1, "k", 1));
    QCOMPARE(queue.Count(), std::size_t(0));
    QCOMPARE(queue.Bytes(), std::size_t(0));
    // The refused append raises no signal, since the queue it leaves is empty.
    QVERIFY(!queue.DataAvailable().TryTake());
    // Taking blocks off makes room again.
    QVERIFY(queue.Append(1, "01234", 5));
    QVERIFY(queue.Append(1, "56789", 5));
    // Taking "01234" lowers the held bytes from 10 to 5, so the next 5 bytes fit and Bytes is back
    // at exactly 10.
    QCOMPARE(queue.TakeFirst()->Bytes, QByteArray("01234"));
    QVERIFY(queue.Append(1, "abcde", 5));
    QCOMPARE(queue.Bytes(), std::size_t(10));
}

QTEST_GUILESS_MAIN(TestTransportReceiveQueue)
#include "test_transport_receivequeue.moc"
