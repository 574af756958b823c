// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sync service on its own, over a fake link: how each sequence of device replies, time-outs
// and link events ends a job, which text says so, and what reaches the store. Core library only.
#include "device/DeviceTransport.h"
#include "device/MessageFormat.h"
#include "device/PhonebookSync.h"
#include "phonebook/PhoneBookStore.h"
#include "resources/Ids.h"

#include <QCoreApplication>
#include <QTest>
#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <mutex>

namespace {

/// A link that opens when told to and records what is sent; replies are put into the receive
/// queue by the test, stamped as the test chooses.
struct FakeLink
{
    std::mutex mutex;
    std::condition_variable released;
    bool holdOpen = false; // Open waits for Release
    bool openResult = true;
    JobId entered = 0; // the job whose open has begun
    JobId opened = 0;
    QList<QByteArray> sent;
    bool requestDone = false; // the job thread asked for the answer: every piece is out
};

class FakeTransport final : public DeviceTransport
{
public:
    explicit FakeTransport(std::shared_ptr<FakeLink> link) : m_link(std::move(link)) {}
    OpenResult Open(JobId job) override
    {
        std::unique_lock lock(m_link->mutex);
        m_link->entered = job;
        m_link->released.wait(lock, [this] { return !m_link->holdOpen; });
        m_link->opened = job;
        if (m_link->openResult)
            return {};
        return platform::LinkFailure{platform::LinkFailureKind::Refused, QStringLiteral("device:9100"), {}};
    }
    int Send(const char* bytes, int length) override
    {
        std::lock_guard lock(m_link->mutex);
        m_link->sent << QByteArray(bytes, length);
        return length;
    }
    void Close() override {}
    void RequestRead() override
    {
        std::lock_guard lock(m_link->mutex);
        m_link->requestDone = true;
    }

private:
    std::shared_ptr<FakeLink> m_link;
};

QByteArray Field(const QByteArray& text)
{
    return text + QByteArray(32 - text.size(), '\0');
}

// Entry 4 "Ann", and group 1 "Crew" holding it, as a device sends them.
QByteArray SpeedDials(char count = 1)
{
    return QByteArray(1, '\x01') + count + char(4) + Field("Ann") + Field("+1 4");
}

QByteArray Groups()
{
    QByteArray members(99, '\0');
    members[0] = 4;
    return QByteArray(1, '\x02') + char(1) + char(201) + Field("Crew") + char(1) + members;
}

/// One event of a job, in the order it happens.
struct Step
{
    enum Kind {
        Reply,      ///< a whole message on the job's link
        OtherJob,   ///< a whole message stamped with another job (an older link's bytes)
        Closed,     ///< the device closed the job's link
        Timeout,    ///< the job timer runs out (the step waits for the job to end)
        ReleaseOpen ///< a held open comes back, with FakeLink::openResult
    };
    Kind kind = Reply;
    std::int32_t dataType = 0;
    std::int32_t status = 0;
    QByteArray payload;
};

Step R(std::int32_t dataType, std::int32_t status, QByteArray payload = {})
{
    return {Step::Reply, dataType, status, std::move(payload)};
}
Step Other(std::int32_t dataType, std::int32_t status, QByteArray payload = {})
{
    return {Step::OtherJob, dataType, status, std::move(payload)};
}
const Step kClosed{Step::Closed, 0, 0, {}};
const Step kTimeout{Step::Timeout, 0, 0, {}};
const Step kReleaseOpen{Step::ReleaseOpen, 0, 0, {}};

struct Ended
{
    JobKind kind;
    JobOutcome outcome;
    int stringId;
    platform::LinkFailureKind reason;
};

} // namespace

Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(JobKind)
Q_DECLARE_METATYPE(JobOutcome)

class TestSyncCore : public QObject
{
    Q_OBJECT
private slots:
    void jobs_data();
    void jobs();
    void assemblerKeepsJobsApart();
};

void TestSyncCore::jobs_data()
{
    QTest::addColumn<JobKind>("kind");
    QTest::addColumn<bool>("holdOpen");
    QTest::addColumn<bool>("openResult");
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<JobOutcome>("outcome");
    QTest::addColumn<int>("text");
    QTest::addColumn<bool>("replaced");    // the store holds what the device sent
    QTest::addColumn<bool>("deviceHolds"); // the store counts as what the device holds

    const auto Read = JobKind::Read, Write = JobKind::Write;
    using O = JobOutcome;
    QByteArray twice = SpeedDials(2) + char(4) + Field("Bob") + Field("+1 5");
    QTest::newRow("whole read") << Read << false << true
                                << QList<Step>{R(1, 0, SpeedDials()), R(2, 0, Groups())} << O::Success
                                << int(IDS_READ_DONE) << true << true;
    QTest::newRow("error on the speed-dial list")
        << Read << false << true << QList<Step>{R(1, 3), R(2, 0, Groups())} << O::Failed
        << int(IDS_READ_FAILED) << false << false;
    QTest::newRow("error on the group list")
        << Read << false << true << QList<Step>{R(1, 0, SpeedDials()), R(2, 2)} << O::Failed
        << int(IDS_READ_FAILED) << false << false;
    QTest::newRow("cut list") << Read << false << true
                              << QList<Step>{R(1, 0, SpeedDials(2)), R(2, 0, Groups())} << O::Failed
                              << int(IDS_READ_FAILED) << false << false;
    QTest::newRow("a number twice") << Read << false << true << QList<Step>{R(1, 0, twice), R(2, 0, Groups())}
                                    << O::Failed << int(IDS_READ_FAILED) << false << false;
    QTest::newRow("late reply after the time-out")
        << Read << false << true << QList<Step>{kTimeout, R(1, 0, SpeedDials()), R(2, 0, Groups())}
        << O::TimedOut << int(IDS_READ_TIMED_OUT) << false << false;
    QTest::newRow("replies for another job")
        << Read << false << true << QList<Step>{Other(1, 0, SpeedDials()), Other(2, 0, Groups()), kTimeout}
        << O::TimedOut << int(IDS_READ_TIMED_OUT) << false << false;
    QTest::newRow("open fails") << Read << false << false << QList<Step>{} << O::Unreachable
                                << int(IDS_READ_UNREACHABLE) << false << false;
    QTest::newRow("open fails after the time-out")
        << Read << true << false << QList<Step>{kTimeout, kReleaseOpen} << O::TimedOut
        << int(IDS_READ_TIMED_OUT) << false << false;
    QTest::newRow("open comes back after the time-out")
        << Read << true << true << QList<Step>{kTimeout, kReleaseOpen} << O::TimedOut
        << int(IDS_READ_TIMED_OUT) << false << false;
    QTest::newRow("closed before anything was sent")
        << Read << true << true << QList<Step>{kClosed, kReleaseOpen} << O::Unreachable
        << int(IDS_READ_UNREACHABLE) << false << false;
    QTest::newRow("closed mid-read") << Read << false << true << QList<Step>{R(1, 0, SpeedDials()), kClosed}
                                     << O::Failed << int(IDS_READ_FAILED) << false << false;

    QTest::newRow("acknowledged write") << Write << false << true << QList<Step>{R(2, 0)} << O::Success
                                        << int(IDS_WRITE_DONE) << false << true;
    QTest::newRow("speed dials, then groups acknowledged")
        << Write << false << true << QList<Step>{R(1, 0), R(2, 0)} << O::Success << int(IDS_WRITE_DONE)
        << false << true;
    QTest::newRow("speed dials acknowledged, groups refused")
        << Write << false << true << QList<Step>{R(1, 0), R(2, 5)} << O::Failed << int(IDS_WRITE_FAILED)
        << false << false;
    QTest::newRow("speed dials refused") << Write << false << true << QList<Step>{R(1, 1)} << O::Failed
                                         << int(IDS_WRITE_FAILED) << false << false;
    QTest::newRow("speed dials acknowledged, then nothing")
        << Write << false << true << QList<Step>{R(1, 0), kTimeout} << O::Unconfirmed
        << int(IDS_WRITE_TIMED_OUT) << false << false;
    QTest::newRow("acknowledged after the time-out")
        << Write << false << true << QList<Step>{kTimeout, R(2, 0)} << O::Unconfirmed
        << int(IDS_WRITE_TIMED_OUT) << false << false;
    QTest::newRow("acknowledged for another job")
        << Write << false << true << QList<Step>{Other(2, 0), kTimeout} << O::Unconfirmed
        << int(IDS_WRITE_TIMED_OUT) << false << false;
    QTest::newRow("closed after the write went out")
        << Write << false << true << QList<Step>{kClosed} << O::Unconfirmed << int(IDS_WRITE_TIMED_OUT)
        << false << false;
    QTest::newRow("closed before the write went out")
        << Write << true << true << QList<Step>{kClosed, kReleaseOpen} << O::Unreachable
        << int(IDS_WRITE_UNREACHABLE) << false << false;
    QTest::newRow("write, open fails") << Write << false << false << QList<Step>{} << O::Unreachable
                                       << int(IDS_WRITE_UNREACHABLE) << false << false;
}

void TestSyncCore::jobs()
{
    QFETCH(JobKind, kind);
    QFETCH(bool, holdOpen);
    QFETCH(bool, openResult);
    QFETCH(QList<Step>, steps);
    QFETCH(JobOutcome, outcome);
    QFETCH(int, text);
    QFETCH(bool, replaced);
    QFETCH(bool, deviceHolds);

    PhoneBookStore store;
    QCOMPARE(store.AddEntry(9, QStringLiteral("Old"), QStringLiteral("9")), PhoneBookStore::Result::Done);
    const PhoneBookData before = store.Data();
    auto link = std::make_shared<FakeLink>();
    link->holdOpen = holdOpen;
    link->openResult = openResult;
    ReceiveAssembler assembler;
    PhonebookSync sync(store, assembler, std::make_unique<FakeTransport>(link));
    const bool hasTimeout =
        std::any_of(steps.begin(), steps.end(), [](const Step& step) { return step.kind == Step::Timeout; });
    sync.SetJobTimeout(std::chrono::milliseconds(hasTimeout ? 300 : 20000));
    QList<Ended> ended;
    connect(&sync, &PhonebookSync::JobEnded, this,
            [&ended](JobKind k, JobOutcome o, int id, const platform::LinkFailure& why) {
                ended << Ended{k, o, id, why.Kind};
            });
    sync.Start();
    const JobId job = sync.StartJob(kind);
    QCOMPARE(sync.CurrentJob(), job);
    QVERIFY(sync.Waiting());

    const auto release = [&] {
        std::lock_guard lock(link->mutex);
        link->holdOpen = false;
        link->released.notify_all();
    };
    const auto requestOut = [&] {
        std::lock_guard lock(link->mutex);
        return link->requestDone;
    };
    if (!holdOpen && openResult)
        QTRY_VERIFY(requestOut());
    // A held open is under way before anything else happens, however busy the machine.
    if (holdOpen)
        QTRY_VERIFY([&] {
            std::lock_guard lock(link->mutex);
            return link->entered == job;
        }());
    const std::int32_t command = kind == JobKind::Read ? MSG_CMD_READ : MSG_CMD_WRITE;
    for (const Step& step : steps) {
        switch (step.kind) {
        case Step::Reply:
        case Step::OtherJob: {
            const QByteArray message = EncodeMessage(command, step.dataType, step.payload, step.status);
            const JobId stamp = step.kind == Step::Reply ? job : job + 100;
            QVERIFY(assembler.Queue().Append(stamp, message.constData(),
                                             static_cast<std::size_t>(message.size())));
            break;
        }
        case Step::Closed:
            assembler.Queue().AppendClosed(job);
            QTRY_COMPARE(ended.size(), 1); // a closed link ends the job at once
            break;
        case Step::Timeout:
            QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 5000);
            break;
        case Step::ReleaseOpen:
            release();
            if (openResult) // the job thread finds the job over and sends nothing
                QTRY_VERIFY([&] {
                    std::lock_guard lock(link->mutex);
                    return link->opened == job;
                }());
            break;
        }
    }
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 5000);
    // Whatever was still on its way is handled (and dropped) before the end is judged.
    QTRY_COMPARE(assembler.Queue().Count(), std::size_t(0));
    QTest::qWait(50);
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended[0].kind, kind);
    QCOMPARE(ended[0].outcome, outcome);
    QCOMPARE(ended[0].stringId, text);
    // The link's reason reaches whoever shows the outcome: the open's own, or the closed link.
    const bool closed =
        std::any_of(steps.begin(), steps.end(), [](const Step& step) { return step.kind == Step::Closed; });
    const platform::LinkFailureKind reason = closed ? platform::LinkFailureKind::Closed
                                             : outcome == JobOutcome::Unreachable
                                                 ? platform::LinkFailureKind::Refused
                                                 : platform::LinkFailureKind::None;
    QCOMPARE(ended[0].reason, reason);
    QVERIFY(!sync.Waiting());
    QCOMPARE(sync.WriteUnconfirmed(), outcome == JobOutcome::Unconfirmed);
    QCOMPARE(!(store.Data() == before), replaced);
    if (replaced)
        QCOMPARE(store.SpeedDials()[0].Index, 4);
    QCOMPARE(!store.IsModified(), deviceHolds);
    if (holdOpen) {
        std::lock_guard lock(link->mutex);
        QVERIFY(link->sent.isEmpty()); // a job that ended before its link opened sends nothing
    }
    sync.Shutdown();
}

// Bytes of one job never complete a message of another, and a job start drops what came before.
void TestSyncCore::assemblerKeepsJobsApart()
{
    ReceiveAssembler assembler;
    QObject context;
    QList<ReceivedMessage> got;
    assembler.SetTarget(&context, [&got](const ReceivedMessage& m) { got << m; });
    assembler.Start();
    const QByteArray reply = EncodeMessage(15, 1, SpeedDials()) + EncodeMessage(15, 2, Groups());
    const auto size = static_cast<std::size_t>(reply.size());
    QVERIFY(assembler.Queue().Append(1, reply.constData(), 40));   // half a message of job 1 ...
    QVERIFY(assembler.Queue().Append(2, reply.constData(), size)); // ... never completed by job 2's bytes
    QTRY_COMPARE(got.size(), 2);
    QCOMPARE(got[0].Bytes + got[1].Bytes, reply);
    QCOMPARE(got[0].Job, JobId{2});
    QVERIFY(assembler.Queue().Append(2, reply.constData(), 40));
    QTRY_COMPARE(assembler.Queue().Count(), std::size_t(0));
    assembler.Discard(); // a job start: the half message goes
    QVERIFY(assembler.Queue().Append(2, reply.constData(), size));
    QTRY_COMPARE(got.size(), 4);
    QCOMPARE(got[2].Bytes + got[3].Bytes, reply);
    assembler.Queue().AppendClosed(2);
    QTRY_COMPARE(got.size(), 5);
    QVERIFY(got[4].LinkClosed && got[4].Bytes.isEmpty());
    assembler.Stop();
}

QTEST_GUILESS_MAIN(TestSyncCore)
#include "test_sync_core.moc"
