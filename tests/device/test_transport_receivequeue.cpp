#include "device/ReceiveQueue.h"

#include <QTest>
#include <thread>

class TestTransportReceiveQueue : public QObject
{
    Q_OBJECT
private slots:
    void keepsOrderAndEmptyBlocks();
    void clearDropsBlocks();
    void appendWakesWaiter();
};

void TestTransportReceiveQueue::keepsOrderAndEmptyBlocks()
{
    ReceiveQueue queue;
    char bytes[] = "abc";
    queue.Append(bytes, 3);
    bytes[0] = 'x'; // the queue holds its own copy
    queue.Append(bytes, 0);
    queue.Append("de", 2);
    QCOMPARE(queue.Count(), std::size_t(3));
    QCOMPARE(*queue.TakeFirst(), QByteArray("abc"));
    QCOMPARE(*queue.TakeFirst(), QByteArray());
    QCOMPARE(*queue.TakeFirst(), QByteArray("de"));
    QVERIFY(!queue.TakeFirst());
}

void TestTransportReceiveQueue::clearDropsBlocks()
{
    ReceiveQueue queue;
    queue.Append("abc", 3);
    queue.Append("de", 2);
    bool ran = false;
    queue.Clear([&] { ran = true; });
    QVERIFY(ran);
    QCOMPARE(queue.Count(), std::size_t(0));
    QVERIFY(!queue.TakeFirst());
    queue.Append("f", 1);
    queue.Clear();
    QVERIFY(!queue.TakeFirst());
}

void TestTransportReceiveQueue::appendWakesWaiter()
{
    ReceiveQueue queue;
    int woken = -1;
    std::thread waiter([&] { woken = platform::AutoResetEvent::WaitForAny({&queue.DataAvailable()}); });
    queue.Append("x", 1);
    waiter.join();
    QCOMPARE(woken, 0);
    // Auto-reset: the waiter consumed the signal.
    QVERIFY(!queue.DataAvailable().TryTake());
}

QTEST_GUILESS_MAIN(TestTransportReceiveQueue)
#include "test_transport_receivequeue.moc"
