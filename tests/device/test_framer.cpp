// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogCapture.h"
#include "device/Framer.h"

#include <QTest>

namespace {

// A speed-dial read reply with a 67-byte payload, and a write reply without payload.
QByteArray ReplyA()
{
    QByteArray payload(67, '\0');
    // Each payload byte is i * 7 + 1 (1, 8, 15, ...), so a message that is cut or shifted by one
    // byte no longer compares equal.
    for (int i = 0; i < payload.size(); ++i)
        payload[i] = static_cast<char>(i * 7 + 1);
    // The header is 32 bytes, little-endian: command 0x0f, data type 1, then DataLen 0x43 = 67 at
    // bytes 20..23. With its payload the message is 32 + 67 = 99 bytes.
    return QByteArray::fromHex("3150464d 0f000000 01000000 00000000 00000000 43000000 0000000000000000") +
           payload;
}

// Command 0x10 with DataLen 0: a message that is only its 32-byte header.
const QByteArray kReplyB =
    QByteArray::fromHex("3150464d 10000000 01000000 00000000 00000000 00000000 0000000000000000");

// A header with the given DataLen (little-endian hex) and no payload bytes.
QByteArray HeaderWithDataLen(const char* dataLenHex)
{
    // dataLenHex lands at bytes 20..23, so callers give the four DataLen bytes in little-endian
    // order; for example "00001000" is 0x00100000.
    return QByteArray::fromHex(QByteArray("3150464d 0f000000 01000000 00000000 00000000 ") + dataLenHex +
                               " 0000000000000000");
}

/// Feeds chunks and keeps a copy of every message delivered.
struct Collector
{
    MessageFramer framer;
    QList<QByteArray> messages;

    void Feed(const QByteArray& chunk)
    {
        framer.Feed(chunk.constData(), static_cast<std::size_t>(chunk.size()),
                    [this](const char* message, std::uint32_t dataLen) {
                        // A delivered message is the 32-byte header plus dataLen payload bytes,
                        // and it is copied out while the callback runs.
                        messages << QByteArray(message, 32 + static_cast<qsizetype>(dataLen));
                    });
    }
};

} // namespace

class TestFramer : public QObject
{
    Q_OBJECT
private slots:
    void twoMessagesInOneChunk();
    void splitAtEveryPosition();
    void shortChunkHeldBack();
    void partialPayloadHeldBack();
    void bigMessageByteByByte();
    void absurdDataLen_data();
    void absurdDataLen();
    void largestDataLenWaits();
    void resetDropsRemainder();
};

void TestFramer::twoMessagesInOneChunk()
{
    Collector c;
    // Both messages (99 + 32 bytes) must come out of this single call, with nothing held
    // afterwards.
    c.Feed(ReplyA() + kReplyB);
    QCOMPARE(c.messages, (QList<QByteArray>{ReplyA(), kReplyB}));
    QVERIFY(!c.framer.Pending());
    QCOMPARE(c.framer.RemainderSize(), std::size_t{0});
}

void TestFramer::splitAtEveryPosition()
{
    // The stream is 230 bytes (99 + 32 + 99). Every pair i <= j cuts it into three chunks, empty
    // chunks included: 231 * 232 / 2 = 26796 cases. These cover cuts inside headers, inside
    // payloads and on message boundaries.
    const QByteArray stream = ReplyA() + kReplyB + ReplyA();
    const QList<QByteArray> expected{ReplyA(), kReplyB, ReplyA()};
    for (int i = 0; i <= stream.size(); ++i)
        for (int j = i; j <= stream.size(); ++j) {
            Collector c;
            c.Feed(stream.left(i));
            c.Feed(stream.mid(i, j - i));
            c.Feed(stream.mid(j));
            if (c.messages != expected)
                QFAIL(qPrintable(QStringLiteral("split at %1 and %2").arg(i).arg(j)));
            QVERIFY(!c.framer.Pending());
        }
}

void TestFramer::shortChunkHeldBack()
{
    Collector c;
    // 31 bytes is one short of a header, so nothing can be decided yet and all 31 bytes are kept.
    c.Feed(kReplyB.left(31));
    QVERIFY(c.messages.isEmpty());
    QVERIFY(c.framer.Pending());
    QCOMPARE(c.framer.RemainderSize(), std::size_t{31});
    // The missing header byte completes kReplyB, which is delivered; the 5 bytes of ReplyA that
    // follow it stay held.
    c.Feed(kReplyB.mid(31) + ReplyA().left(5));
    QCOMPARE(c.messages, QList<QByteArray>{kReplyB});
    QCOMPARE(c.framer.RemainderSize(), std::size_t{5});
}

void TestFramer::partialPayloadHeldBack()
{
    Collector c;
    // ReplyA().left(40) is the 32-byte header plus 8 of the 67 payload bytes.
    c.Feed(kReplyB + ReplyA().left(40));
    QCOMPARE(c.messages, QList<QByteArray>{kReplyB});
    QCOMPARE(c.framer.RemainderSize(), std::size_t{40});
    // This makes 98 of 99 bytes held: one payload byte short still delivers nothing.
    c.Feed(ReplyA().mid(40, 58));
    QCOMPARE(c.messages.size(), 1);
    QCOMPARE(c.framer.RemainderSize(), std::size_t{98});
    c.Feed(ReplyA().mid(98));
    QCOMPARE(c.messages, (QList<QByteArray>{kReplyB, ReplyA()}));
    QVERIFY(!c.framer.Pending());
}

void TestFramer::bigMessageByteByByte()
{
    // The largest valid message: 200 speed-dial records.
    QByteArray big = HeaderWithDataLen("ca320000") + QByteArray(13002, 'x');
    // DataLen 0x32ca = 13002 = 2 + 200 * 65. The last payload byte is marked, so a message that
    // ends one byte early or late fails the comparison.
    big[32 + 13001] = 'z';
    const QByteArray stream = big + kReplyB;
    Collector c;
    // One Feed per byte, 13034 + 32 calls in all, so both the header and the payload are built up
    // across many calls.
    for (char byte : stream)
        c.Feed(QByteArray(1, byte));
    QCOMPARE(c.messages, (QList<QByteArray>{big, kReplyB}));
}

void TestFramer::absurdDataLen_data()
{
    QTest::addColumn<QByteArray>("dataLen");
    QTest::addColumn<int>("split"); // where the header is cut between two chunks; 32: one chunk
    QTest::addColumn<QString>("logged");

    // 32 + 0xFFFFFFE0 is 0 in 32 bits: a wrap-around would deliver garbage or never advance.
    QTest::newRow("wraps in 32 bits")
        << QByteArray("e0ffffff") << 32
        << QStringLiteral("[Dalvena]消息数据长度 = 4294967264，超出上限，丢弃已接收的数据 \r\n");
    // A split of 16 cuts the header before DataLen (bytes 20..23), so the size check must also run
    // when a header is completed across two Feeds.
    QTest::newRow("largest value, header split")
        << QByteArray("ffffffff") << 16
        << QStringLiteral("[Dalvena]消息数据长度 = 4294967295，超出上限，丢弃已接收的数据 \r\n");
    // 0x00100001 = 1048577, one byte more than the 1 MiB that largestDataLenWaits accepts.
    QTest::newRow("just over the limit")
        << QByteArray("01001000") << 32
        << QStringLiteral("[Dalvena]消息数据长度 = 1048577，超出上限，丢弃已接收的数据 \r\n");
}

void TestFramer::absurdDataLen()
{
    QFETCH(QByteArray, dataLen);
    QFETCH(int, split);
    QFETCH(QString, logged);

    LogCapture log;
    Collector c;
    const QByteArray stream = kReplyB + HeaderWithDataLen(dataLen.constData()) + kReplyB;
    // split counts from the start of the bogus header, which comes after the 32 bytes of the first
    // kReplyB.
    if (split < 32) {
        c.Feed(stream.left(32 + split));
        c.Feed(stream.mid(32 + split));
    } else {
        c.Feed(stream);
    }
    // The message before is delivered; the bogus one and the rest of its chunk are dropped.
    QCOMPARE(c.messages, QList<QByteArray>{kReplyB});
    QVERIFY(!c.framer.Pending());
    // The log holds exactly one line, and it gives the bad DataLen in decimal.
    QCOMPARE(log.Text(), logged);

    // The next chunk starts afresh.
    c.Feed(ReplyA());
    QCOMPARE(c.messages, (QList<QByteArray>{kReplyB, ReplyA()}));
}

void TestFramer::largestDataLenWaits()
{
    LogCapture log;
    Collector c;
    const QByteArray header = HeaderWithDataLen("00001000"); // exactly 1 MiB
    // A DataLen at the limit is waited for, not rejected, so the header and 100 payload bytes (132
    // in all) stay held.
    c.Feed(header + QByteArray(100, 'p'));
    QVERIFY(c.messages.isEmpty());
    QCOMPARE(c.framer.RemainderSize(), std::size_t{132});
    // The remaining 1048476 payload bytes complete the message, and the kReplyB in the same chunk
    // is delivered after it.
    c.Feed(QByteArray((1 << 20) - 100, 'q') + kReplyB);
    QCOMPARE(c.messages.size(), 2);
    QCOMPARE(c.messages[0].size(), 32 + (1 << 20));
    QCOMPARE(c.messages[1], kReplyB);
    // Nothing is logged, so the limit of 1 MiB is inclusive.
    QVERIFY(log.Text().isEmpty());
}

void TestFramer::resetDropsRemainder()
{
    Collector c;
    c.Feed(ReplyA().left(50));
    // Without Reset, kReplyB would only extend the 50 held bytes to 82, fewer than ReplyA's 99,
    // and nothing would be delivered.
    c.framer.Reset();
    QVERIFY(!c.framer.Pending());
    QCOMPARE(c.framer.RemainderSize(), std::size_t{0});
    c.Feed(kReplyB);
    QCOMPARE(c.messages, QList<QByteArray>{kReplyB});
}

QTEST_APPLESS_MAIN(TestFramer)
#include "test_framer.moc"
