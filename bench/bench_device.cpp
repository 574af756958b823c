// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A read and a write of a full phonebook (200 entries, 10 groups of 99 members) against the device
// emulator on loopback: from the command to the final reply handled, against a bare client doing
// the same exchange with the same emulator.
#include "BenchEmulator.h"
#include "BenchMain.h"
#include "app/JobParams.h"
#include "device/DeviceAddress.h"
#include "device/DeviceLink.h"
#include "device/MessageFormat.h"
#include "phonebook/PhoneBookStore.h"

#include <QEventLoop>
#include <QTemporaryDir>
#include <cstring>

namespace {

struct Device : bench::FullBookDevice
{
    Device() { qputenv("DALVENA_DEBUG_CHANNEL", dir.filePath(QStringLiteral("log")).toLocal8Bit()); }
    DeviceAddress Address() const
    {
        DeviceAddress address;
        address.Host = QStringLiteral("127.0.0.1");
        address.Port = QByteArray::number(emulator.Port);
        return address;
    }
};

Device& D()
{
    static Device d;
    return d;
}

// One job through the program's device link, until its final reply was handled.
void RunJob(benchmark::State& state, JobKind kind)
{
    D();
    QObject context;
    QEventLoop loop;
    std::int32_t finalCommand = kind == JobKind::Read ? MSG_CMD_READ : MSG_CMD_WRITE;
    qsizetype bytes = 0;
    TheAssembler().Start();
    DeviceLink link(&context, TheAssembler(), {}, MakeTransport(D().Address(), TheAssembler().Queue()));
    link.Start();
    JobId job = 0;
    // The phonebook the write sends: what a read of this device gives.
    PhoneBookData store;
    const QList<QByteArray> pieces = [&] {
        link.StartJob(++job, JobKind::Read);
        QEventLoop first;
        TheAssembler().SetTarget(&context, [&](const ReceivedMessage& received) {
            const QByteArray& m = received.Bytes;
            const MsgHead h = MsgHead::Decode(m.constData());
            if (h.DataType == MSG_DATA_SPEEDDIAL)
                ReadSpeedDialList(store, m.constData(), static_cast<std::size_t>(m.size()));
            else {
                ReadGroupList(store, m.constData(), static_cast<std::size_t>(m.size()));
                first.quit();
            }
        });
        first.exec();
        link.EndJob(job, true);
        return SpeedDialWritePieces(store) + GroupWritePieces(store);
    }();
    TheAssembler().SetTarget(&context, [&](const ReceivedMessage& received) {
        const QByteArray& m = received.Bytes;
        bytes += m.size();
        const MsgHead h = MsgHead::Decode(m.constData());
        if (h.Command == finalCommand && (finalCommand == MSG_CMD_WRITE || h.DataType == MSG_DATA_GROUP))
            loop.quit();
    });
    for (auto _ : state) {
        link.StartJob(++job, kind, kind == JobKind::Write ? pieces : QList<QByteArray>{});
        loop.exec();
        link.EndJob(job, true);
    }
    state.counters["received_bytes_per_job"] =
        static_cast<double>(bytes) / static_cast<double>(state.iterations());
    TheAssembler().SetTarget(nullptr, {});
    link.Shutdown();
}

void BM_ProgramRead(benchmark::State& state)
{
    RunJob(state, JobKind::Read);
}
BENCHMARK(BM_ProgramRead)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ProgramWrite(benchmark::State& state)
{
    RunJob(state, JobKind::Write);
}
BENCHMARK(BM_ProgramWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: a bare client that sends the same request pieces to the same emulator and reads the
// same replies, with nothing of the program in between: what remains above it is the program's own.
void BareJob(benchmark::State& state, const QList<QByteArray>& pieces, int replies)
{
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QByteArray received = bench::BareExchange(D().emulator.Port, pieces, replies);
        if (received.isEmpty()) {
            state.SkipWithError("the emulator did not answer");
            break;
        }
        bytes += received.size();
    }
    state.counters["received_bytes_per_job"] =
        static_cast<double>(bytes) / static_cast<double>(state.iterations());
}

PhoneBookData FullStore()
{
    PhoneBookStore entries;
    for (int i = 1; i <= 200; ++i)
        entries.AddEntry(i, QStringLiteral("Contact %1 Example Name").arg(i),
                         QStringLiteral("+49 30 %1").arg(i * 7919));
    PhoneBookData store = entries.Data();
    for (int g = 1; g <= 10; ++g) {
        GroupEntry e;
        e.GroupId = static_cast<std::uint8_t>(g);
        const QByteArray name = QByteArrayLiteral("Group ") + QByteArray::number(g);
        std::memcpy(e.Name, name.constData(), static_cast<std::size_t>(name.size()));
        e.MemberCount = 99;
        for (int m = 0; m < 99; ++m)
            e.Members[m] = static_cast<std::uint8_t>(1 + (g * 13 + m) % 200);
        store.Groups.push_back(e);
    }
    return store;
}

void BM_FloorRead(benchmark::State& state)
{
    D();
    BareJob(state, ReadRequestPieces(), 2);
}
BENCHMARK(BM_FloorRead)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FloorWrite(benchmark::State& state)
{
    D();
    const PhoneBookData store = FullStore();
    BareJob(state, SpeedDialWritePieces(store) + GroupWritePieces(store), 1);
}
BENCHMARK(BM_FloorWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

DALVENA_BENCHMARK_QT_MAIN()
