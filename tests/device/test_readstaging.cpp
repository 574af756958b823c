// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A read is all or nothing: the staged replies and what reaches the store.
#include "device/ReadStaging.h"

#include <QTest>

using Step = ReadStaging::ReadStep;
// Registered so that the step type, and lists of it, can serve as QTest columns.
Q_DECLARE_METATYPE(Step)

namespace {

QByteArray Field(const QByteArray& text)
{
    return text + QByteArray(32 - text.size(), '\0');
}

// The two lists as a device sends them: entry 4 "Ann", and group 1 "Crew" holding it.
QByteArray SpeedDials(char count = 1)
{
    // Type byte 1 and the count (1 unless the caller claims more), then a single entry: index 4,
    // name "Ann", number "+1 4".
    return QByteArray(1, '\x01') + count + char(4) + Field("Ann") + Field("+1 4");
}

QByteArray Groups(char count = 1)
{
    // Slot 0 holds 4, the speed-dial index of Ann; the other 98 slots are empty.
    QByteArray members(99, '\0');
    members[0] = 4;
    // Type byte 2 and the count, then id 201, the name, member count 1 and the 99 slots.
    return QByteArray(1, '\x02') + count + char(201) + Field("Crew") + char(1) + members;
}

struct Reply
{
    // The data type that goes into the reply's header.
    std::int32_t dataType;
    // The header's status word; the rows below use non-zero values for device errors.
    std::int32_t status;
    QByteArray payload;
};

} // namespace

Q_DECLARE_METATYPE(QList<Reply>)
Q_DECLARE_METATYPE(QList<Step>)

class TestReadStaging : public QObject
{
    Q_OBJECT
private slots:
    void readIsAllOrNothing_data();
    void readIsAllOrNothing();
};

void TestReadStaging::readIsAllOrNothing_data()
{
    QTest::addColumn<QList<Reply>>("replies");
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<bool>("replaced");
    const Reply sd{1, 0, SpeedDials()}, gr{2, 0, Groups()};
    // The speed dials alone give Waiting, and the groups then complete the read.
    QTest::newRow("both whole") << QList<Reply>{sd, gr} << QList<Step>{Step::Waiting, Step::Complete} << true;
    // After a failure, the read's later replies are Ignored.
    QTest::newRow("speed-dial error, then groups")
        << QList<Reply>{{1, 3, {}}, gr} << QList<Step>{Step::Failed, Step::Ignored} << false;
    QTest::newRow("group error") << QList<Reply>{sd, {2, 2, {}}} << QList<Step>{Step::Waiting, Step::Failed}
                                 << false;
    // A count of 2 with only one entry makes the speed-dial step fail.
    QTest::newRow("speed-dial count beyond its data")
        << QList<Reply>{{1, 0, SpeedDials(2)}, gr} << QList<Step>{Step::Failed, Step::Ignored} << false;
    QTest::newRow("group count beyond its data")
        << QList<Reply>{sd, {2, 0, Groups(2)}} << QList<Step>{Step::Waiting, Step::Failed} << false;
    // Groups arriving before the speed dials fail the read.
    QTest::newRow("groups before the speed dials")
        << QList<Reply>{gr, sd} << QList<Step>{Step::Failed, Step::Ignored} << false;
    QTest::newRow("a reply after the read completed")
        << QList<Reply>{sd, gr, {2, 0, Groups(0)}}
        << QList<Step>{Step::Waiting, Step::Complete, Step::Ignored} << true;
    // Two entries under one number: which one would a group or a delete mean?
    const QByteArray twice = QByteArray(1, '\x01') + char(2) + char(4) + Field("Ann") + Field("+1 4") +
                             char(4) + Field("Bob") + Field("+1 5");
    // Both entries have index 4. Their reply still gives Waiting, and the read fails once the
    // groups arrive.
    QTest::newRow("a number twice") << QList<Reply>{{1, 0, twice}, gr}
                                    << QList<Step>{Step::Waiting, Step::Failed} << false;
    QByteArray members(99, '\0');
    // Id 201 with no members; the row below sends it twice, so two groups share one number.
    const QByteArray group = char(201) + Field("Crew") + char(0) + members;
    QTest::newRow("a group number twice")
        << QList<Reply>{sd, {2, 0, QByteArray(1, '\x02') + char(2) + group + group}}
        << QList<Step>{Step::Waiting, Step::Failed} << false;
    // A reply of data type 3 is Ignored and does not disturb the read that follows.
    QTest::newRow("another data type") << QList<Reply>{{3, 0, {}}, sd, gr}
                                       << QList<Step>{Step::Ignored, Step::Waiting, Step::Complete} << true;
}

void TestReadStaging::readIsAllOrNothing()
{
    QFETCH(QList<Reply>, replies);
    QFETCH(QList<Step>, steps);
    QFETCH(bool, replaced);
    // The store starts with one entry of index 9, so the test can tell whether a read replaced it.
    PhoneBookData store;
    SpeedDialEntry old;
    old.Index = 9;
    store.SpeedDials.push_back(old);
    ReadStaging sync;
    // Before any read, replies are not taken.
    QCOMPARE(sync.OnReadReply(MsgHead::Decode(EncodeMessage(15, 1, SpeedDials()).constData()),
                              EncodeMessage(15, 1, SpeedDials())),
             Step::Ignored);
    sync.BeginRead();
    QList<Step> got;
    for (const Reply& r : replies) {
        const QByteArray message = EncodeMessage(MSG_CMD_READ, r.dataType, r.payload, r.status);
        got << sync.OnReadReply(MsgHead::Decode(message.constData()), message);
        // Take is called only on Complete, so a failed read leaves the store as it was.
        if (got.last() == Step::Complete)
            store = sync.Take();
    }
    QCOMPARE(got, steps);
    QCOMPARE(store.SpeedDials.size(), std::size_t(1));
    // Index 4 comes from the read; index 9 means the old store survived.
    QCOMPARE(store.SpeedDials[0].Index, replaced ? 4 : 9);
    QCOMPARE(store.Groups.size(), std::size_t(replaced ? 1 : 0));
    // Member slot 0 ties group 1 to entry 4.
    if (replaced)
        QCOMPARE(store.Groups[0].Members[0], std::uint8_t(4));
}

QTEST_GUILESS_MAIN(TestReadStaging)
#include "test_readstaging.moc"
