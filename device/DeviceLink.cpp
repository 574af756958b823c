// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/DeviceLink.h"
#include "app/Log.h"
#include "device/MessageFormat.h"
#include "device/NetworkTransport.h"
#include "device/UsbTransport.h"
#include "platform/UsbPrinters.h"

#include <QCoreApplication>
#include <QObject>
#include <chrono>

using namespace std::chrono_literals;

namespace {
// $DALVENA_USB_DEVICE names a device (such as the emulator's pseudo-terminal) that stands for the
// job's printer on port USB001, for runs without a real USB printer.
class FixedUsbSystem final : public platform::UsbSystem
{
public:
    FixedUsbSystem(QString printer, QString path) : m_printer(std::move(printer)), m_path(std::move(path)) {}
    std::vector<platform::PrinterInfo> Printers() override { return {{m_printer, QStringLiteral("USB001")}}; }
    std::vector<platform::UsbInterface> Interfaces() override { return {{m_path, 1}}; }

private:
    QString m_printer;
    QString m_path;
};
} // namespace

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
            const std::optional<QByteArray> block = m_queue.TakeFirst();
            if (!block)
                break;
            const unsigned generation = m_generation.load();
            if (generation != m_seenGeneration) {
                m_framer.Reset();
                m_seenGeneration = generation;
            }
            m_framer.Feed(block->constData(), static_cast<std::size_t>(block->size()),
                          [&](const char* message, std::uint32_t dataLen) {
                              if (m_generation.load() == m_seenGeneration && !m_stopping)
                                  Deliver(
                                      QByteArray(message, kMsgHeadSize + static_cast<qsizetype>(dataLen)));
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

void ReceiveAssembler::Deliver(const QByteArray& message)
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
    std::unique_ptr<platform::UsbSystem> ownUsbSystem;
    platform::UsbSystem* usbSystem = nullptr;
    // Both live as long as this state; the job thread may outlive the window (stuck in a connect).
    NetworkTransport* network = nullptr;
    std::unique_ptr<UsbTransport> usb;
    platform::AutoResetEvent readJob, writeJob, stop;
    std::atomic<bool> stopping{false};
    std::atomic<bool> finished{false};
    std::atomic<int> pending{0};
    std::mutex piecesMutex;
    QList<QByteArray> writePieces;
    std::thread thread;

    ~Shared() { delete network; }

    DeviceTransport* Transport() const
    {
        return Job().Transport == TransportKind::Usb ? static_cast<DeviceTransport*>(usb.get())
                                                     : static_cast<DeviceTransport*>(network);
    }

    void SendPieces(const QList<QByteArray>& pieces)
    {
        DeviceTransport* t = Transport();
        for (const QByteArray& p : pieces) {
            const int n = t->Send(p.constData(), static_cast<int>(p.size()));
            WriteLog(QStringLiteral("SendMsg %1 Bytes").arg(n), kLogPlain);
        }
    }

    void Loop()
    {
        for (;;) {
            const int which = platform::AutoResetEvent::WaitForAny({&readJob, &writeJob, &stop});
            if (which == 2 || stopping)
                break;
            const JobKind kind = which == 0 ? JobKind::Read : JobKind::Write;
            const bool opened = Transport()->Open();
            if (stopping)
                break;
            if (!opened) {
                QMetaObject::invokeMethod(
                    uiContext.data(),
                    [this, kind] {
                        if (callbacks.OpenFailed)
                            callbacks.OpenFailed(kind);
                    },
                    Qt::QueuedConnection);
                continue;
            }
            if (kind == JobKind::Read) {
                pending = MSG_CMD_READ;
                WriteLog(QStringLiteral("发送读取电话簿命令"), kLogOpen);
                SendPieces(ReadRequestPieces());
                WriteLog(QStringLiteral("发送读取电话簿命令"), kLogClose);
            } else {
                QList<QByteArray> pieces;
                {
                    std::lock_guard lock(piecesMutex);
                    pieces = writePieces;
                }
                pending = MSG_CMD_WRITE;
                // The speed-dial write is preamble, header and payload; the group write follows.
                const QList<QByteArray> speedDial = pieces.mid(0, 3);
                const QList<QByteArray> groups = pieces.mid(3);
                WriteLog(QStringLiteral("发送写入速拨号命令"), kLogOpen);
                SendPieces(speedDial);
                WriteLog(QStringLiteral("发送写入速拨号命令"), kLogClose);
                WriteLog(QStringLiteral("发送写入组命令"), kLogOpen);
                SendPieces(groups);
                WriteLog(QStringLiteral("发送写入组命令"), kLogClose);
            }
            if (Job().Transport == TransportKind::Usb)
                usb->RequestRead();
        }
        WriteLog(QStringLiteral("线程已退出：100"), kLogPlain);
        finished = true;
    }
};

DeviceLink::DeviceLink(QObject* uiContext, ReceiveAssembler& assembler, Callbacks callbacks,
                       platform::UsbSystem* usb)
    : m_shared(std::make_shared<Shared>()), m_pending(m_shared->pending)
{
    Shared& s = *m_shared;
    s.assembler = &assembler;
    s.callbacks = std::move(callbacks);
    s.uiContext = uiContext;
    if (!usb) {
        const QString fixed = qEnvironmentVariable("DALVENA_USB_DEVICE");
        if (fixed.isEmpty())
            s.ownUsbSystem = std::make_unique<platform::HostUsbSystem>();
        else
            s.ownUsbSystem = std::make_unique<FixedUsbSystem>(Job().PrinterName, fixed);
        usb = s.ownUsbSystem.get();
    }
    s.usbSystem = usb;
    s.network = new NetworkTransport(Job().PortName, assembler.Queue());
    s.usb = std::make_unique<UsbTransport>(*usb, Job().PrinterName, assembler.Queue());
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
    UsbTransport* usb = s.usb.get();
    s.assembler->SetNeedMore([usb] {
        if (Job().Transport == TransportKind::Usb)
            usb->RequestRead();
    });
    // The thread holds the state too, so that a thread stuck in a system call at shutdown never
    // touches freed memory.
    s.thread = std::thread([shared = m_shared] { shared->Loop(); });
    s.usb->StartReader();
}

void DeviceLink::StartJob(JobKind kind, QList<QByteArray> writePieces)
{
    Shared& s = *m_shared;
    s.assembler->Discard();
    if (kind == JobKind::Write) {
        {
            std::lock_guard lock(s.piecesMutex);
            s.writePieces = std::move(writePieces);
        }
        s.writeJob.Set();
    } else {
        s.readJob.Set();
    }
}

void DeviceLink::SetConnectLimit(std::chrono::milliseconds limit)
{
    m_shared->network->SetConnectLimit(limit);
}

void DeviceLink::Close()
{
    m_shared->Transport()->Close();
}

void DeviceLink::RequestUsbRead()
{
    m_shared->usb->RequestRead();
}

void DeviceLink::Shutdown()
{
    Shared& s = *m_shared;
    if (!s.thread.joinable())
        return;
    s.stopping = true;
    s.stop.Set();
    s.usb->Shutdown(); // the printer is given back even when the job thread is stuck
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
