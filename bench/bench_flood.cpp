// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Resident memory while the device floods the link: the emulator answers a read with status reports
// without end, as fast as loopback takes them. The program's growth in resident memory must stay
// near the receive queue's limit instead of following the flood.
#include "BenchEmulator.h"
#include "BenchMain.h"
#include "app/JobParams.h"
#include "device/DeviceAddress.h"
#include "device/DeviceLink.h"
#include "device/MessageFormat.h"
#include "device/ReceiveQueue.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Resident and peak resident memory of this process, in KiB.
struct Rss
{
    double now = 0, peak = 0;
};

Rss ReadRss()
{
    QFile f(QStringLiteral("/proc/self/status"));
    Rss r;
    if (!f.open(QIODevice::ReadOnly))
        return r;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            r.now = line.mid(6).trimmed().split(' ').value(0).toDouble();
        else if (line.startsWith("VmHWM:"))
            r.peak = line.mid(6).trimmed().split(' ').value(0).toDouble();
    }
    return r;
}

void BM_FloodResidentMemory(benchmark::State& state)
{
    QTemporaryDir dir;
    qputenv("DALVENA_DEBUG_CHANNEL", dir.filePath(QStringLiteral("log")).toLocal8Bit());
    const bench::Emulator emulator({QStringLiteral("--flood")});
    DeviceAddress address;
    address.Host = QStringLiteral("127.0.0.1");
    address.Port = QByteArray::number(emulator.Port);

    QObject context;
    TheAssembler().Start();
    // What the main window does with a status report: check it and log its status.
    std::int64_t messages = 0;
    TheAssembler().SetTarget(&context, [&messages](const ReceivedMessage& received) {
        const QByteArray& m = received.Bytes;
        if (m.size() < kMsgHeadSize)
            return;
        const MsgHead head = MsgHead::Decode(m.constData());
        if (CheckMessage(head, MSG_CMD_READ) == MessageCheck::Accept)
            LogStatus(head.Status);
        ++messages;
    });
    DeviceLink link(&context, TheAssembler(), {}, MakeTransport(address, TheAssembler().Queue()));
    link.Start();
    JobId job = 0;
    const Rss before = ReadRss();
    double peakNow = before.now;
    const int floodMs = static_cast<int>(state.range(0));
    for (auto _ : state) {
        link.StartJob(++job, JobKind::Read);
        // Sample while the flood goes on; the event loop keeps running as the window's would.
        QElapsedTimer clock;
        clock.start();
        QEventLoop loop;
        QTimer sampler;
        QObject::connect(&sampler, &QTimer::timeout, &loop, [&] {
            peakNow = std::max(peakNow, ReadRss().now);
            if (clock.elapsed() >= floodMs)
                loop.quit();
        });
        sampler.start(20);
        loop.exec();
    }
    const Rss after = ReadRss();
    state.counters["rss_before_MiB"] = before.now / 1024;
    state.counters["rss_growth_peak_MiB"] = (peakNow - before.now) / 1024;
    state.counters["rss_after_MiB"] = after.now / 1024;
    state.counters["queue_limit_MiB"] = static_cast<double>(kReceiveQueueLimit) / (1 << 20);
    state.counters["status_reports_handled"] = static_cast<double>(messages);
    TheAssembler().SetTarget(nullptr, {});
    link.Shutdown();
}
BENCHMARK(BM_FloodResidentMemory)->Arg(5000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

DALVENA_BENCHMARK_QT_MAIN()
