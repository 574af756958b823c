// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/JobParams.h"
#include "device/Framer.h"
#include "device/ReceiveQueue.h"
#include "platform/Event.h"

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
class NetworkTransport;
class UsbTransport;
class QObject;
namespace platform {
class UsbSystem;
}

enum class JobKind { Read, Write };

/// How long a job's connect may hang: well inside the job timer, so that an unreachable device
/// ends the job with its one outcome, "not reachable", and never first with a time-out.
[[nodiscard]] constexpr std::chrono::milliseconds ConnectLimitFor(std::chrono::milliseconds jobTimer)
{
    return jobTimer * 3 / 4;
}

/// Thread 102: takes received blocks off the queue, cuts them into whole messages and hands each
/// to the user-interface thread, waiting until it was handled. One per process, started before the
/// application object; stopped when the main window goes.
class ReceiveAssembler
{
public:
    using Handler = std::function<void(const QByteArray& message)>;

    ReceiveAssembler();
    ~ReceiveAssembler();

    /// Starts thread 102 if it is not running.
    void Start();
    /// Sets its stop event and waits for it; a delivery it waits on is abandoned.
    void Stop();
    [[nodiscard]] bool Running() const { return m_thread.joinable(); }

    /// Where whole messages go: `handler` runs in `context`'s thread; null context: nowhere.
    void SetTarget(QObject* context, Handler handler);
    /// Asked when the bytes so far end inside a message (the USB link reads on request).
    void SetNeedMore(std::function<void()> needMore);

    ReceiveQueue& Queue() { return m_queue; }
    /// Empties the queue and drops the remainder and any message of the bytes before it.
    void Discard();

private:
    void Loop();
    void Deliver(const QByteArray& message);

    ReceiveQueue m_queue;
    platform::AutoResetEvent m_stop;
    std::atomic<bool> m_stopping{false};
    std::atomic<unsigned> m_generation{0};
    unsigned m_seenGeneration = 0; // thread 102 only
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

/// Thread 100 and the links to the device: opens the link for each job and sends its request.
class DeviceLink
{
public:
    struct Callbacks
    {
        /// The link could not be opened (runs in the user-interface thread).
        std::function<void(JobKind)> OpenFailed;
    };

    /// `uiContext` lives in the user-interface thread; `usb` is the system queried for USB printers
    /// (null: the host's).
    DeviceLink(QObject* uiContext, ReceiveAssembler& assembler, Callbacks callbacks,
               platform::UsbSystem* usb = nullptr);
    ~DeviceLink();

    /// Creates the job thread (100) and the USB reader (101).
    void Start();
    /// Starts a job: drops earlier received bytes and wakes the job thread. For a write, the pieces
    /// to send are taken now, on the user-interface thread.
    void StartJob(JobKind kind, QList<QByteArray> writePieces = {});
    /// The command of the request last sent (15 read, 16 write), 0 before any.
    [[nodiscard]] int PendingCommand() const { return m_pending.load(); }
    /// The longest a network connect may take from the next job on.
    void SetConnectLimit(std::chrono::milliseconds limit);
    /// Closes the link after a job's final reply.
    void Close();
    /// Sets the USB read trigger.
    void RequestUsbRead();
    [[nodiscard]] bool IsUsb() const { return Job().Transport == TransportKind::Usb; }
    /// Stops threads 100 and 101 (and the assembler); never waits long for a thread stuck in a
    /// system call.
    void Shutdown();

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
    std::atomic<int>& m_pending;
};
