// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogCapture.h"
#include "device/MessageFormat.h"
#include "phonebook/PhoneBookStore.h"
#include "platform/CodePage.h"

#include <QTest>
#include <cstring>
#include <memory>

namespace {

QByteArray Zeros(int n)
{
    return QByteArray(n, '\0');
}

// A text as it travels: its bytes, then NUL bytes up to 32.
QByteArray Field(const QByteArray& text)
{
    // Pads to 32 bytes with NUL. A text of exactly 32 bytes would get no terminator; kName32 is
    // used directly for that case.
    return text + Zeros(32 - static_cast<int>(text.size()));
}

// Exactly 32 characters, so it fills a name or number field and leaves no room for a terminator.
const QByteArray kName32 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";

// Received messages, written out: header (command 15, the data type, status 0, DataLen) + payload.
QByteArray ReadReply(const char* dataTypeHex, const char* dataLenHex, const QByteArray& payload)
{
    // Bytes 4..7 hold command 0x0f. Status and the reserved word are zero, and DataLen is given
    // little-endian.
    return QByteArray::fromHex(QByteArray("3150464d 0f000000 ") + dataTypeHex + " 00000000 00000000 " +
                               dataLenHex + " 0000000000000000") +
           payload;
}

// A heap block of exactly the message's bytes, so that a sanitizer build sees any read past it.
std::unique_ptr<char[]> Exact(const QByteArray& bytes)
{
    auto block = std::make_unique<char[]>(static_cast<std::size_t>(bytes.size()));
    std::memcpy(block.get(), bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return block;
}

bool ReadSpeedDials(PhoneBookData& store, const QByteArray& message)
{
    auto block = Exact(message);
    // Passes on the reader's result. The tests below expect true for a complete list, and false
    // when a count promises more than the message or the store holds.
    return ReadSpeedDialList(store, block.get(), static_cast<std::size_t>(message.size()));
}

bool ReadGroups(PhoneBookData& store, const QByteArray& message)
{
    auto block = Exact(message);
    return ReadGroupList(store, block.get(), static_cast<std::size_t>(message.size()));
}

QList<int> Slots(const GroupEntry& g, int count)
{
    // Copies the first count member slots as ints, in slot order and with zeros kept, so the
    // positions of empty slots can be compared.
    return QList<int>(std::begin(g.Members), std::begin(g.Members) + count);
}

} // namespace

class TestMessageFormat : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void headerEncodes();
    void headerDecodes();
    void readRequest();
    void speedDialWrite();
    void groupWrite();
    void emptyStoreWrites();
    void speedDialListReads();
    void groupListReads();
    void lyingMessages_data();
    void lyingMessages();
    void check_data();
    void check();
    void statusLines_data();
    void statusLines();

private:
    PhoneBookData m_store;
};

void TestMessageFormat::init()
{
    // QTest calls init before each test function, so every test starts from an empty store.
    m_store = PhoneBookData();
    // Under code page 1252, byte 0xE9 decodes as é, which speedDialListReads relies on.
    platform::SetThreadCodePageOverride(1252);
}

void TestMessageFormat::cleanup()
{
    // cleanup runs after each test function and sets the per-thread override back to 0.
    platform::SetThreadCodePageOverride(0);
}

void TestMessageFormat::headerEncodes()
{
    // Every field is encoded little-endian: magic 31 50 46 4d, command 0x10, data type 2, a zero
    // word at bytes 12..15, Status at 16..19, DataLen at 20..23, then eight zero bytes, 32 bytes
    // in all.
    MsgHead head;
    head.Command = MSG_CMD_WRITE;
    head.DataType = MSG_DATA_GROUP;
    head.Status = 0x01020304;
    head.DataLen = 0xA1B2C3D4;
    QCOMPARE(head.Encode(),
             QByteArray::fromHex("3150464d 10000000 02000000 00000000 04030201 d4c3b2a1 0000000000000000"));
}

void TestMessageFormat::headerDecodes()
{
    // At an odd offset, with the reserved fields filled: they are not read.
    const QByteArray bytes =
        QByteArray::fromHex("ee 3150464d 11000000 01000000 ffffffff feffffff 0a000100 ffffffffffffffff");
    // Decoding from offset 1 checks that Decode reads from a byte pointer with no alignment
    // needed.
    const MsgHead head = MsgHead::Decode(bytes.constData() + 1);
    QCOMPARE(head.Magic, kMsgMagic);
    QCOMPARE(head.Command, MSG_CMD_STATUS);
    QCOMPARE(head.DataType, MSG_DATA_SPEEDDIAL);
    // feffffff decodes as the signed value -2, and 0a000100 decodes as 0x0001000A.
    QCOMPARE(head.Status, -2);
    QCOMPARE(head.DataLen, 0x0001000Au);
}

void TestMessageFormat::readRequest()
{
    // A read sends the "@FAX" preamble, then a bare header: command 0x0f, data type 1, DataLen 0.
    const QList<QByteArray> pieces = ReadRequestPieces();
    QCOMPARE(pieces.size(), 2);
    QCOMPARE(pieces[0], QByteArray("@FAX"));
    QCOMPARE(pieces[1],
             QByteArray::fromHex("3150464d 0f000000 01000000 00000000 00000000 00000000 0000000000000000"));
}

void TestMessageFormat::speedDialWrite()
{
    SpeedDialEntry a;
    a.Index = 1;
    std::strcpy(a.Name, "Ann");
    std::strcpy(a.FaxNumber, "0301");
    SpeedDialEntry b;
    b.Index = 200;
    std::memcpy(b.Name, kName32.constData(), 32);
    std::strcpy(b.FaxNumber, "9");
    SpeedDialEntry c;
    c.Index = 7;
    // Entry c has index 7 but no name or number.
    m_store.SpeedDials = {a, b, c};

    const QList<QByteArray> pieces = SpeedDialWritePieces(m_store);
    QCOMPARE(pieces.size(), 3);
    QCOMPARE(pieces[0], QByteArray("@FAX"));
    // DataLen 0xc5 = 197 = 2 + 3 * 65. The payload starts with data type 1 and count 3, and each
    // entry is an index byte, a 32-byte name and a 32-byte number.
    QCOMPARE(pieces[1],
             QByteArray::fromHex("3150464d 10000000 01000000 00000000 00000000 c5000000 0000000000000000"));
    // Index 200 is sent as 0xc8. Entry c goes out as its index followed by 64 zero bytes.
    const QByteArray payload = QByteArray::fromHex("01 03")            //
                               + "\x01" + Field("Ann") + Field("0301") //
                               + "\xc8" + kName32 + Field("9")         // no terminator
                               + "\x07" + Zeros(64);
    QCOMPARE(pieces[2].size(), 197);
    QCOMPARE(pieces[2], payload);
    // SpeedDialPayload produces the same bytes as the third piece.
    QCOMPARE(SpeedDialPayload(m_store), payload);
}

void TestMessageFormat::groupWrite()
{
    GroupEntry one;
    one.GroupId = 1;
    std::strcpy(one.Name, "Team");
    one.MemberCount = 2;
    one.Members[0] = 5;
    one.Members[2] = 9; // slot 2 free
    GroupEntry ten;
    ten.GroupId = 10;
    std::memcpy(ten.Name, kName32.constData(), 32);
    ten.MemberCount = 7; // stale count: the occupied slots decide what travels
    ten.Members[98] = 200;
    m_store.Groups = {one, ten};

    const QList<QByteArray> pieces = GroupWritePieces(m_store);
    QCOMPARE(pieces.size(), 2); // no preamble
    // DataLen 0x010c = 268 = 2 + 2 * 133. A group record is an id byte, a 32-byte name, a member
    // count byte and 99 member slots.
    QCOMPARE(pieces[0],
             QByteArray::fromHex("3150464d 10000000 02000000 00000000 00000000 0c010000 0000000000000000"));
    // Group ids are sent as id + 200 (1 becomes 0xc9, 10 becomes 0xd2). Group one's members 5 and
    // 9 are packed into the first slots under count 2. Group ten sends count 1 and member 200
    // (0xc8), not its stored count of 7.
    const QByteArray payload = QByteArray::fromHex("02 02")                               //
                               + "\xc9" + Field("Team") + "\x02" + "\x05\x09" + Zeros(97) //
                               + "\xd2" + kName32 + "\x01" + "\xc8" + Zeros(98);
    QCOMPARE(pieces[1].size(), 268);
    QCOMPARE(pieces[1], payload);

    // Read back, the members fill the first slots.
    PhoneBookData back;
    // The payload is wrapped in a read reply of data type 2 with the same DataLen.
    QVERIFY(ReadGroups(back, ReadReply("02000000", "0c010000", payload)));
    QCOMPARE(back.Groups.size(), std::size_t{2});
    // Wire id 0xc9 reads back as 1, so the +200 is removed on reading.
    QCOMPARE(back.Groups[0].GroupId, 1);
    QCOMPARE(back.Groups[0].MemberCount, 2);
    QCOMPARE(Slots(back.Groups[0], 3), (QList<int>{5, 9, 0}));
    QCOMPARE(back.Groups[1].GroupId, 10);
    // A 32-byte name with no terminator still reads back whole.
    QCOMPARE(PhoneBookStore::Text(back.Groups[1].Name), QString::fromLatin1(kName32));
    QCOMPARE(Slots(back.Groups[1], 2), (QList<int>{200, 0}));
}

void TestMessageFormat::emptyStoreWrites()
{
    // An empty store writes only the type byte and a zero count. value() returns an empty array
    // for a missing piece, so a short list fails the comparison instead of indexing past the end.
    QCOMPARE(SpeedDialWritePieces(m_store).value(2), QByteArray::fromHex("0100"));
    QCOMPARE(GroupWritePieces(m_store).value(1), QByteArray::fromHex("0200"));
    // Bytes 20..23 of the group header hold DataLen, which is 2 here.
    QCOMPARE(GroupWritePieces(m_store).value(0).mid(20, 4), QByteArray::fromHex("02000000"));
}

void TestMessageFormat::speedDialListReads()
{
    LogCapture log;
    m_store.SpeedDials.resize(5);                           // replaced, not added to
    // DataLen 0x84 = 132 = 2 + 2 * 65.
    const QByteArray payload = QByteArray::fromHex("01 02") //
                               + "\x07" + kName32 + kName32 //
                               + "\xff" + Field("\xe9t\xe9") + Field("+49 30");
    QVERIFY(ReadSpeedDials(m_store, ReadReply("01000000", "84000000", payload)));
    QCOMPARE(m_store.SpeedDials.size(), std::size_t{2});
    const SpeedDialEntry& a = m_store.SpeedDials[0];
    QCOMPARE(a.Index, 7);
    // kTextField is one byte longer than the 32 bytes that travel, so a full 32-byte name is
    // stored with a NUL after it.
    QCOMPARE(QByteArray(a.Name, kTextField), kName32 + '\0');
    QCOMPARE(PhoneBookStore::Text(a.FaxNumber), QString::fromLatin1(kName32));
    // Index byte 0xff is kept as 255.
    QCOMPARE(m_store.SpeedDials[1].Index, 255);
    QCOMPARE(PhoneBookStore::Text(m_store.SpeedDials[1].Name), QStringLiteral("été"));
    QCOMPARE(log.Text(), QStringLiteral("[Dalvena]速拨号个数 = 2 \r\n"));
}

void TestMessageFormat::groupListReads()
{
    LogCapture log;
    // One group: id 0xc9, name "G", count 3, slots 05 00 09, then 96 empty slots (99 slots in
    // all). DataLen 0x87 = 135 = 2 + 133.
    const QByteArray payload =
        QByteArray::fromHex("02 01") + "\xc9" + Field("G") + QByteArray::fromHex("03 050009") + Zeros(96);
    QVERIFY(ReadGroups(m_store, ReadReply("02000000", "87000000", payload)));
    QCOMPARE(m_store.Groups.size(), std::size_t{1});
    QCOMPARE(m_store.Groups[0].GroupId, 1);
    QCOMPARE(m_store.Groups[0].MemberCount, 3);
    // Reading keeps each slot where it was sent, including the empty middle slot, whereas
    // groupWrite shows that a write packs members to the front.
    QCOMPARE(Slots(m_store.Groups[0], 4), (QList<int>{5, 0, 9, 0}));
    QCOMPARE(log.Text(), QStringLiteral("[Dalvena]组个数 = 1 \r\n"));
}

// Messages whose counts claim more than they carry, or more than the store holds: what fits is
// read, nothing past the message or a record is touched, and the cut is logged.
void TestMessageFormat::lyingMessages_data()
{
    QTest::addColumn<bool>("groups");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("members"); // of the last group read
    QTest::addColumn<QString>("logged");

    // A 65-byte record: index 1, name "N", number "1".
    const QByteArray record = "\x01" + Field("N") + Field("1");
    // DataLen 0x4d = 77 = 2 + 65 + 10: one whole record and 10 bytes of the second.
    QTest::newRow("3 entries announced, 1 and a half there")
        << false << ReadReply("01000000", "4d000000", "\x01\x03" + record + Zeros(10)) << 1 << 0
        << QStringLiteral("[Dalvena]速拨号个数 = 3 \r\n[Dalvena]速拨号列表不完整：只读取 1 个 \r\n");
    // DataLen 0xc5 = 197 promises three records, but the message ends after one (99 bytes in all).
    // Reading must stop at the message's real size, not at DataLen.
    QTest::newRow("DataLen beyond the message")
        << false << ReadReply("01000000", "c5000000", "\x01\x03" + record) << 1 << 0
        << QStringLiteral("[Dalvena]速拨号个数 = 3 \r\n[Dalvena]速拨号列表不完整：只读取 1 个 \r\n");
    // DataLen 1 carries only the data type byte, so the count is logged as 0.
    QTest::newRow("no count byte")
        << false << ReadReply("01000000", "01000000", "\x01") << 0 << 0
        << QStringLiteral("[Dalvena]速拨号个数 = 0 \r\n[Dalvena]速拨号列表不完整：只读取 0 个 \r\n");
    // DataLen 0x40c1 = 16577 = 2 + 255 * 65. Every record is present, but only 200 are kept.
    QTest::newRow("255 entries")
        << false << ReadReply("01000000", "c1400000", "\x01\xff" + record.repeated(255)) << 200 << 0
        << QStringLiteral("[Dalvena]速拨号个数 = 255 \r\n[Dalvena]速拨号列表不完整：只读取 200 个 \r\n");

    // A 133-byte group: id 0xc9, name "G", count 2, members 5 and 6, then 97 empty slots.
    const QByteArray group = "\xc9" + Field("G") + "\x02\x05\x06" + Zeros(97);
    // Group 0xca claims 0x78 = 120 members over 99 slots that each hold 4. The count is capped at
    // 99 and the read still fails. The group count line is logged after the cut lines, the reverse
    // of the speed-dial order.
    QTest::newRow("120 members announced")
        << true
        << ReadReply("02000000", "87000000", "\x02\x01\xca" + Field("G") + "\x78" + QByteArray(99, '\x04'))
        << 1 << 99
        << QStringLiteral(
               "[Dalvena]组成员个数 = 120，超出 99，只读取 99 个 \r\n[Dalvena]组列表不完整：只读取 1 个 \r\n"
               "[Dalvena]组个数 = 1 \r\n");
    // DataLen 0x87 covers one group only.
    QTest::newRow("2 groups announced, 1 there")
        << true << ReadReply("02000000", "87000000", "\x02\x02" + group) << 1 << 2
        << QStringLiteral("[Dalvena]组列表不完整：只读取 1 个 \r\n[Dalvena]组个数 = 2 \r\n");
    // DataLen 0x063e = 1598 = 2 + 12 * 133, and the store keeps 10 groups.
    QTest::newRow("12 groups") << true << ReadReply("02000000", "3e060000", "\x02\x0c" + group.repeated(12))
                               << 10 << 2
                               << QStringLiteral(
                                      "[Dalvena]组列表不完整：只读取 10 个 \r\n[Dalvena]组个数 = 12 \r\n");
}

void TestMessageFormat::lyingMessages()
{
    QFETCH(bool, groups);
    QFETCH(QByteArray, message);
    QFETCH(int, stored);
    QFETCH(int, members);
    QFETCH(QString, logged);

    LogCapture log;
    if (groups) {
        // Every row must make the reader return false, including the one where the single
        // announced group was read.
        QVERIFY(!ReadGroups(m_store, message));
        QCOMPARE(static_cast<int>(m_store.Groups.size()), stored);
        QCOMPARE(m_store.Groups.back().MemberCount, members);
        // None of the first MemberCount slots of the last group may be empty.
        QCOMPARE(Slots(m_store.Groups.back(), members).count(0), 0);
    } else {
        QVERIFY(!ReadSpeedDials(m_store, message));
        QCOMPARE(static_cast<int>(m_store.SpeedDials.size()), stored);
    }
    QCOMPARE(log.Text(), logged);
}

void TestMessageFormat::check_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<int>("pending");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("logged");

    // Builds a header from the magic and command hex, with data type 1 and every other field zero.
    const auto head = [](const char* magic, const char* command) {
        return QByteArray::fromHex(QByteArray(magic) + command +
                                   "01000000 00000000 00000000 00000000 0000000000000000");
    };
    const int ignore = static_cast<int>(MessageCheck::Ignore);
    const int mismatch = static_cast<int>(MessageCheck::Mismatch);
    const int accept = static_cast<int>(MessageCheck::Accept);
    QTest::newRow("wrong magic") << head("3150464e", "0f000000") << 15 << ignore << QString();
    // The magic bytes in reverse order are also ignored, so the check follows the byte order on
    // the wire.
    QTest::newRow("magic byte-swapped") << head("4d465031", "0f000000") << 15 << ignore << QString();
    QTest::newRow("read reply to read") << head("3150464d", "0f000000") << 15 << accept << QString();
    QTest::newRow("write reply to write") << head("3150464d", "10000000") << 16 << accept << QString();
    // A status report (0x11) is accepted while a read (15) is pending.
    QTest::newRow("status report") << head("3150464d", "11000000") << 15 << accept << QString();
    QTest::newRow("write reply to read")
        << head("3150464d", "10000000") << 15 << mismatch
        << QStringLiteral(
               "[Dalvena]请求的命令与上报的命令不一致\r\n请求的命令：读取\r\n上报的命令：写入\r\n \r\n");
    QTest::newRow("read reply to write")
        << head("3150464d", "0f000000") << 16 << mismatch
        << QStringLiteral(
               "[Dalvena]请求的命令与上报的命令不一致\r\n请求的命令：写入\r\n上报的命令：读取\r\n \r\n");
    // For command 0x12 the log gives the requested command line only.
    QTest::newRow("unknown command")
        << head("3150464d", "12000000") << 15 << mismatch
        << QStringLiteral("[Dalvena]请求的命令与上报的命令不一致\r\n请求的命令：读取\r\n \r\n");
    // With pending 0 only the reported command is logged.
    QTest::newRow("nothing sent yet")
        << head("3150464d", "10000000") << 0 << mismatch
        << QStringLiteral("[Dalvena]请求的命令与上报的命令不一致\r\n上报的命令：写入\r\n \r\n");
}

void TestMessageFormat::check()
{
    QFETCH(QByteArray, header);
    QFETCH(int, pending);
    QFETCH(int, result);
    QFETCH(QString, logged);

    LogCapture log;
    // The header is decoded, then CheckMessage compares it with the pending command.
    QCOMPARE(static_cast<int>(CheckMessage(MsgHead::Decode(header.constData()), pending)), result);
    QCOMPARE(log.Text(), logged);
}

void TestMessageFormat::statusLines_data()
{
    QTest::addColumn<int>("status");
    // The values 0..6, plus values just above, below and far outside that range.
    for (int s : {0, 1, 2, 3, 4, 5, 6, 7, 8, -1, 1000})
        QTest::addRow("%d", s) << s;
}

void TestMessageFormat::statusLines()
{
    const auto lineOf = [](int status) {
        // Each call uses a fresh capture, so the returned text holds only the line that LogStatus
        // writes.
        LogCapture log;
        LogStatus(status);
        return log.Text();
    };
    QFETCH(int, status);
    const QString line = lineOf(status);
    // Every value below 0 or above 6 logs the same error line.
    if (status < 0 || status > 6) {
        QCOMPARE(line, QStringLiteral("[Dalvena]msgHead.Status = Error \r\n"));
        return;
    }
    // One line of its own per value, short, and not the error line.
    QVERIFY(line.startsWith(QStringLiteral("[Dalvena]")));
    QVERIFY(line.endsWith(QStringLiteral(" \r\n")));
    // Strips the 9-character "[Dalvena]" prefix and the 3-character " \r\n" suffix.
    const QString text = line.mid(9).chopped(3);
    QVERIFY(!text.isEmpty());
    QVERIFY(text.size() <= 127);
    QVERIFY(!text.contains(QStringLiteral("Error")));
    QVERIFY(text.contains(QString::number(status)));
    // Each value in 0..6 must log a line that differs from the lines of all the others.
    for (int other = 0; other <= 6; ++other)
        if (other != status)
            QVERIFY(lineOf(other) != line);
}

QTEST_APPLESS_MAIN(TestMessageFormat)
#include "test_messageformat.moc"
