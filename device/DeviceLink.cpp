// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/DeviceLink.h"
#include "app/Log.h"
#include "device/DeviceTransport.h"
#include "device/MessageFormat.h"

#include <QCoreApplication>
#include <QObject>
#include <chrono>

using namespace std::chrono_literals;

// ---- Thread 102 --------------------------------------------------------------------------------

ReceiveAssembler::ReceiveAssembler() = default;

ReceiveAssembler::~ReceiveAssembler()
{
    Stop();
}

ReceiveAssembler& TheAssembler()
{
    static ReceiveAssembler assembler;
    return assembler;
}

void ReceiveAssembler::Start()
{
    if (m_thread.joinable())
        return;
    m_stopping = false;
    m_stop.Reset();
    m_thread = std::thread([this] { Loop(); });
}

void ReceiveAssembler::Stop()
{
    if (!m_thread.joinable())
        return;
    {
        std::lock_guard lock(m_deliveryMutex);
        m_stopping = true;
    }
    m_stop.Set();
    m_delivered.notify_all();
    m_thread.join();
}

void ReceiveAssembler::SetTarget(QObject* context, Handler handler)
{
    std::lock_guard lock(m_targetMutex);
    m_context = context;
    m_handler = std::move(handler);
}

void ReceiveAssembler::SetNeedMore(std::function<void()> needMore)
{
    std::lock_guard lock(m_targetMutex);
    m_needMore = std::move(needMore);
}

void ReceiveAssembler::Discard()
{
    // The framer belongs to thread 102: a new generation tells it to drop its remainder and
    // anything it cut from the bytes before.
    m_queue.Clear([this] { ++m_generation; });
}

void ReceiveAssembler::Loop()
{
    for (;;) {
        if (platform::AutoResetEvent::WaitForAny({&m_queue.DataAvailable(), &m_stop}) == 1)
            break;
        const std::size_t n = m_queue.Count();
        for (std::size_t i = 0; i < n && !m_stopping; ++i) {
            const std::optional<ReceivedBlock> block = m_queue.TakeFirst();
            if (!block)
                break;
            const unsigned generation = m_generation.load();
            if (generation != m_seenGeneration || block->Job != m_framerJob) {
                m_framer.Reset();
                m_seenGeneration = generation;
                m_framerJob = block->Job;
            }
            if (block->Closed) {
                // Bytes of a message the peer never finished are dropped with it.
                m_framer.Reset();
                if (m_generation.load() == m_seenGeneration && !m_stopping)
                    Deliver({block->Job, QByteArray(), true});
                continue;
            }
            m_framer.Feed(
                block->Bytes.constData(), static_cast<std::size_t>(block->Bytes.size()),
                [&](const char* message, std::uint32_t dataLen) {
                    if (m_generation.load() == m_seenGeneration && !m_stopping)
                        Deliver({block->Job,
                                 QByteArray(message, kMsgHeadSize + static_cast<qsizetype>(dataLen)), false});
                });
            if (m_framer.Pending()) {
                std::function<void()> needMore;
                {
                    std::lock_guard lock(m_targetMutex);
                    needMore = m_needMore;
                }
                if (needMore)
                    needMore();
            }
        }
    }
    WriteLog(QStringLiteral("线程已退出：102"), kLogPlain);
}

void ReceiveAssembler::Deliver(const ReceivedMessage& message)
{
    QPointer<QObject> context;
    Handler handler;
    {
        std::lock_guard lock(m_targetMutex);
        context = m_context;
        handler = m_handler;
    }
    if (!context || !handler)
        return;
    // A blocking call into the user-interface thread that shutdown can abandon: the message is a
    // copy, so nothing it points to goes away while the handler runs.
    auto done = std::make_shared<bool>(false);
    QMetaObject::invokeMethod(
        context.data(),
        [this, handler, message, done] {
            handler(message);
            std::lock_guard lock(m_deliveryMutex);
            *done = true;
            m_delivered.notify_all();
        },
        Qt::QueuedConnection);
    std::unique_lock lock(m_deliveryMutex);
    m_delivered.wait(lock, [&] { return *done || m_stopping.load(); });
}

// ---- Thread 100 --------------------------------------------------------------------------------

struct DeviceLink::Shared
{
    ReceiveAssembler* assembler = nullptr;
    Callbacks callbacks;
    QPointer<QObject> uiContext;
    // Lives as long as this state; the job thread may outlive the window (stuck in a connect).
    std::unique_ptr<DeviceTransport> transport;
    platform::AutoResetEvent job, stop;
    std::atomic<bool> stopping{false};
    std::atomic<bool> finished{false};
    // The job the link works for; 0 once it ended. Set by the user-interface thread.
    std::atomic<JobId> current{0};
    std::mutex requestMutex;
    JobId requestJob = 0;
    JobKind requestKind = JobKind::Read;
    QList<QByteArray> writePieces;
    std::thread thread;

    void Report(const std::function<void(JobId)>& callback, JobId id)
    {
        QMetaObject::invokeMethod(
            uiContext.data(),
            [callback, id] {
                if (callback)
                    callback(id);
            },
            Qt::QueuedConnection);
    }

    // Sends the pieces; tells the user-interface thread once the first bytes went out.
    void SendPieces(const QList<QByteArray>& pieces, JobId id, bool& reported)
    {
        for (const QByteArray& p : pieces) {
            const int n = transport->Send(p.constData(), static_cast<int>(p.size()));
            WriteLog(QStringLiteral("SendMsg %1 Bytes").arg(n), kLogPlain);
            if (n > 0 && !reported) {
                reported = true;
                Report(callbacks.RequestSent, id);
            }
        }
    }

    void Loop()
    {
        for (;;) {
            if (platform::AutoResetEvent::WaitForAny({&job, &stop}) == 1 || stopping)
                break;
            JobId id = 0;
            JobKind kind = JobKind::Read;
            QList<QByteArray> pieces;
            {
                std::lock_guard lock(requestMutex);
                id = requestJob;
                kind = requestKind;
                pieces = writePieces;
            }
            if (id == 0 || current.load() != id)
                continue; // ended before the thread came to it
            const OpenResult opened = transport->Open(id);
            if (stopping)
                break;
            if (!opened) {
                QMetaObject::invokeMethod(
                    uiContext.data(),
                    [callback = callbacks.OpenFailed, id, failure = opened.Failure] {
                        if (callback)
                            callback(id, failure);
                    },
                    Qt::QueuedConnection);
                continue;
            }
            if (current.load() != id) {
                // The job ended (its timer) while the link opened: its request must not go out
                // now, where the device's answer would look like a later job's.
                WriteLog(QStringLiteral("Job %1 ended before its link opened; nothing sent").arg(id),
                         kLogPlain);
                transport->Close();
                continue;
            }
            bool reported = false;
            if (kind == JobKind::Read) {
                WriteLog(QStringLiteral("发送读取电话簿命令"), kLogOpen);
                SendPieces(ReadRequestPieces(), id, reported);
                WriteLog(QStringLiteral("发送读取电话簿命令"), kLogClose);
            } else {
                // The speed-dial write is preamble, header and payload; the group write follows.
                const QList<QByteArray> speedDial = pieces.mid(0, 3);
                const QList<QByteArray> groups = pieces.mid(3);
                WriteLog(QStringLiteral("发送写入速拨号命令"), kLogOpen);
                SendPieces(speedDial, id, reported);
                WriteLog(QStringLiteral("发送写入速拨号命令"), kLogClose);
                WriteLog(QStringLiteral("发送写入组命令"), kLogOpen);
                SendPieces(groups, id, reported);
                WriteLog(QStringLiteral("发送写入组命令"), kLogClose);
            }
            transport->RequestRead();
        }
        WriteLog(QStringLiteral("线程已退出：100"), kLogPlain);
        finished = true;
    }
};

DeviceLink::DeviceLink(QObject* uiContext, ReceiveAssembler& assembler, Callbacks callbacks,
                       std::unique_ptr<DeviceTransport> transport)
    : m_shared(std::make_shared<Shared>())
{
    Shared& s = *m_shared;
    s.assembler = &assembler;
    s.callbacks = std::move(callbacks);
    s.uiContext = uiContext;
    s.transport = std::move(transport);
}

DeviceLink::~DeviceLink()
{
    Shutdown();
}

void DeviceLink::Start()
{
    Shared& s = *m_shared;
    if (s.thread.joinable())
        return;
    DeviceTransport* transport = s.transport.get();
    s.assembler->SetNeedMore([transport] { transport->RequestRead(); });
    // The thread holds the state too, so that a thread stuck in a system call at shutdown never
    // touches freed memory.
    s.thread = std::thread([shared = m_shared] { shared->Loop(); });
    s.transport->StartReader();
}

void DeviceLink::StartJob(JobId job, JobKind kind, QList<QByteArray> writePieces)
{
    Shared& s = *m_shared;
    s.assembler->Discard();
    {
        std::lock_guard lock(s.requestMutex);
        s.requestJob = job;
        s.requestKind = kind;
        s.writePieces = std::move(writePieces);
    }
    s.current.store(job);
    s.job.Set();
}

void DeviceLink::EndJob(JobId job, bool close)
{
    Shared& s = *m_shared;
    JobId expected = job;
    if (s.current.compare_exchange_strong(expected, 0) && close)
        s.transport->Close();
}

void DeviceLink::SetOpenLimit(std::chrono::milliseconds limit)
{
    m_shared->transport->SetOpenLimit(limit);
}

void DeviceLink::RequestRead()
{
    m_shared->transport->RequestRead();
}

void DeviceLink::Shutdown()
{
    Shared& s = *m_shared;
    if (!s.thread.joinable())
        return;
    s.stopping = true;
    s.stop.Set();
    s.transport->Shutdown(); // the printer is given back even when the job thread is stuck
    s.assembler->SetNeedMore({});
    s.assembler->Stop();
    // The job thread ends at once unless it is inside a connect or a send; give it a moment, then
    // let it finish on its own with the state it holds.
    for (int i = 0; i < 20 && !s.finished; ++i)
        std::this_thread::sleep_for(10ms);
    if (s.finished)
        s.thread.join();
    else
        s.thread.detach();
}
