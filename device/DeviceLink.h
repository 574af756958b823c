// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "device/Framer.h"
#include "device/ReceiveQueue.h"
#include "platform/Event.h"
#include "platform/LinkFailure.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class DeviceTransport;
class QObject;

enum class JobKind { Read, Write };

/// How long a job's link open (name lookup and connect) may take: well inside the job timer, so that an
/// unreachable device ends the job with its one outcome, "not reachable", and never first with a time-out.
[[nodiscard]] constexpr std::chrono::milliseconds ConnectLimitFor(std::chrono::milliseconds jobTimer)
{
    return jobTimer * 3 / 4;
}

/// One whole device message, or the news that the link closed, for the job whose link read it.
struct ReceivedMessage
{
    JobId Job = 0;
    QByteArray Bytes;
    bool LinkClosed = false;
};

/// Thread 102: takes received blocks off the queue, cuts them into whole messages and hands each
/// to the user-interface thread, waiting until it was handled. One per process, started before the
/// application object; stopped when the main window goes. A block of another job than the bytes
/// before it starts a new stream: no message is ever made of two jobs' bytes.
class ReceiveAssembler
{
public:
    using Handler = std::function<void(const ReceivedMessage& message)>;

    ReceiveAssembler();
    ~ReceiveAssembler();

    /// Starts thread 102 if it is not running.
    void Start();
    /// Sets its stop event and waits for it; a delivery it waits on is abandoned.
    void Stop();

    /// Where whole messages go: `handler` runs in `context`'s thread; null context: nowhere.
    void SetTarget(QObject* context, Handler handler);
    /// Asked when the bytes so far end inside a message (the USB link reads on request).
    void SetNeedMore(std::function<void()> needMore);

    ReceiveQueue& Queue() { return m_queue; }
    /// Empties the queue and drops the remainder and any message of the bytes before it.
    void Discard();

private:
    void Loop();
    void Deliver(const ReceivedMessage& message);

    ReceiveQueue m_queue;
    platform::AutoResetEvent m_stop;
    std::atomic<bool> m_stopping{false};
    std::atomic<unsigned> m_generation{0};
    unsigned m_seenGeneration = 0; // thread 102 only
    JobId m_framerJob = 0;         // thread 102 only
    MessageFramer m_framer;        // thread 102 only
    std::mutex m_targetMutex;
    QPointer<QObject> m_context;
    Handler m_handler;
    std::function<void()> m_needMore;
    std::condition_variable m_delivered;
    std::mutex m_deliveryMutex;
    std::thread m_thread;
};

/// The process's receive assembler.
ReceiveAssembler& TheAssembler();

/// Thread 100 and the link to the device: opens the link for each job and sends its request. It
/// acts for the current job only: a job that ended before its link opened sends nothing.
class DeviceLink
{
public:
    /// Reports of thread 100, each for the job it names; they run in the user-interface thread.
    struct Callbacks
    {
        /// The link could not be opened, and why.
        std::function<void(JobId, const platform::LinkFailure&)> OpenFailed;
        /// The first bytes of the job's request went out: the device may act on it from now on.
        std::function<void(JobId)> RequestSent;
    };

    /// `uiContext` lives in the user-interface thread; the transport is the link's own.
    DeviceLink(QObject* uiContext, ReceiveAssembler& assembler, Callbacks callbacks,
               std::unique_ptr<DeviceTransport> transport);
    ~DeviceLink();

    /// Creates the job thread (100) and starts the transport's reader, if it has one.
    void Start();
    /// Starts a job: drops earlier received bytes and wakes the job thread. For a write, the pieces
    /// to send are taken now, on the user-interface thread.
    void StartJob(JobId job, JobKind kind, QList<QByteArray> writePieces = {});
    /// The job is over: nothing more is sent for it; its link is closed when `close` is set (a
    /// link left open is closed by the next job's open, and what it still brings is dropped).
    void EndJob(JobId job, bool close);
    /// The longest a link's open (lookup and connect) may take from the next job on.
    void SetOpenLimit(std::chrono::milliseconds limit);
    /// Asks the transport for more received bytes (the USB reader reads on request).
    void RequestRead();
    /// Stops thread 100 (and the assembler and the transport's reader); never waits long for a
    /// thread stuck in a system call.
    void Shutdown();

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
};
