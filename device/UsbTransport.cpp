// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/UsbTransport.h"

#include "app/Log.h"
#include "device/ReceiveQueue.h"
#include "platform/DeviceFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {
constexpr int kReadBufferSize = 65536;
constexpr int kReadMax = 65535;
constexpr qsizetype kPortNameMax = 63;
// Longer than an open may take: libusb gives a device 5 s to answer its device id.
constexpr std::chrono::seconds kShutdownWait{6};
// How long an open waits for the device an earlier job left open to be released.
constexpr std::chrono::seconds kReleaseWait{2};
} // namespace

QString FindUsbDevicePath(const std::vector<platform::UsbInterface>& interfaces, const QString& portName)
{
    for (const platform::UsbInterface& i : interfaces) {
        QString mangled = i.Path;
        mangled.replace(QLatin1Char('\\'), QLatin1Char('#'));
        if (mangled.contains(QLatin1String("#dot4#")))
            continue;
        if (i.PortNumber < 0)
            continue;
        if (QString::asprintf("USB%03d", i.PortNumber) == portName)
            return i.Path;
    }
    return {};
}

UsbTransport::UsbTransport(platform::UsbSystem& system, QString printerName, ReceiveQueue& queue,
                           UsbTiming timing)
    : m_system(system), m_printerName(std::move(printerName)), m_queue(queue), m_timing(timing),
      m_readBuffer(kReadBufferSize)
{
}

UsbTransport::UsbTransport(std::unique_ptr<platform::UsbSystem> system, QString printerName,
                           ReceiveQueue& queue)
    : m_ownSystem(std::move(system)), m_system(*m_ownSystem), m_printerName(std::move(printerName)),
      m_queue(queue), m_readBuffer(kReadBufferSize)
{
}

UsbTransport::~UsbTransport()
{
    StopReader();
    Close();
}

std::shared_ptr<platform::DeviceChannel> UsbTransport::Device(JobId* job) const
{
    std::lock_guard lock(m_deviceMutex);
    if (job)
        *job = m_deviceJob;
    return m_device;
}

namespace {
// The reason the user is told when neither way opened the printer: a refusal outweighs "not
// found", since the printer is there and only this user may not use it.
int Weight(platform::LinkFailureKind kind)
{
    switch (kind) {
    case platform::LinkFailureKind::UsbPermission:
        return 3;
    case platform::LinkFailureKind::UsbBusy:
        return 2;
    case platform::LinkFailureKind::Other:
        return 1;
    default:
        return 0;
    }
}
} // namespace

OpenResult UsbTransport::Open(JobId job)
{
    const auto failed = [this](platform::LinkFailureKind kind, QString detail) {
        platform::LinkFailure failure{kind, m_printerName, std::move(detail)};
        WriteLog(QStringLiteral("USB: ") + platform::LinkFailureLogLine(failure), kLogPlain);
        return OpenResult(std::move(failure));
    };
    {
        std::lock_guard lock(m_openMutex);
        if (m_shutDown)
            return failed(platform::LinkFailureKind::Other, QStringLiteral("the link is shut down"));
        m_opening = true;
    }
    struct OpenEnds
    {
        UsbTransport& t;
        ~OpenEnds()
        {
            {
                std::lock_guard lock(t.m_openMutex);
                t.m_opening = false;
            }
            t.m_openEnded.notify_all();
        }
    } ends{*this};

    const std::vector<platform::PrinterInfo> printers = m_system.Printers();
    const auto printer = std::find_if(printers.begin(), printers.end(), [&](const platform::PrinterInfo& p) {
        return p.Name == m_printerName;
    });
    if (printer == printers.end())
        return failed(platform::LinkFailureKind::UsbNotFound,
                      QStringLiteral("no printer queue of that name"));
    // The reader may still hold the device left open; it lets go once interrupted. An interface
    // claimed through libusb cannot be claimed again before it is released.
    Close();
    WaitUntilReleased(std::chrono::steady_clock::now() + kReleaseWait);

    platform::LinkFailure viaLibUsb{platform::LinkFailureKind::UsbNotFound, m_printerName, {}};
    platform::LinkFailure viaKernel = viaLibUsb;
    std::shared_ptr<platform::DeviceChannel> device = OpenLibUsb(*printer, viaLibUsb);
    if (!device)
        device = OpenKernelDevice(printer->Port.left(kPortNameMax), viaKernel);
    if (!device) {
        const platform::LinkFailure& why =
            Weight(viaKernel.Kind) > Weight(viaLibUsb.Kind) ? viaKernel : viaLibUsb;
        return failed(why.Kind, why.Detail);
    }
    device = Tracked(std::move(device));
    {
        std::lock_guard lock(m_deviceMutex);
        if (!m_shutDown) {
            m_device = std::move(device);
            m_deviceJob = job;
            return {};
        }
    }
    // The link ended while this open ran: the printer is given back at once.
    device.reset();
    return failed(platform::LinkFailureKind::Other, QStringLiteral("the link was shut down during the open"));
}

std::shared_ptr<platform::DeviceChannel> UsbTransport::OpenLibUsb(const platform::PrinterInfo& printer,
                                                                  platform::LinkFailure& failure)
{
    const std::optional<platform::UsbDeviceUri> uri = platform::ParseUsbDeviceUri(printer.DeviceUri);
    if (!uri) {
        WriteLog(printer.DeviceUri.isEmpty()
                     ? QStringLiteral("USB libusb not used: the queue's device URI is not known")
                     : QStringLiteral("USB libusb not used: the device URI \"%1\" names no USB printer")
                           .arg(printer.DeviceUri),
                 kLogPlain);
        return nullptr;
    }
    platform::LibUsbOpenResult opened = m_system.OpenLibUsb(*uri);
    if (!opened.Channel) {
        WriteLog(QStringLiteral("USB libusb not used: %1").arg(opened.Detail), kLogPlain);
        failure.Kind = opened.Failure == platform::LinkFailureKind::None ? platform::LinkFailureKind::Other
                                                                         : opened.Failure;
        failure.Detail = opened.Detail;
        return nullptr;
    }
    WriteLog(QStringLiteral("USB libusb: %1").arg(opened.Detail), kLogPlain);
    return std::move(opened.Channel);
}

std::shared_ptr<platform::DeviceChannel> UsbTransport::OpenKernelDevice(const QString& port,
                                                                        platform::LinkFailure& failure)
{
    if (!port.startsWith(QLatin1String("USB"))) {
        WriteLog(QStringLiteral("USB printer device not used: the port \"%1\" is not a USB port").arg(port),
                 kLogPlain);
        return nullptr;
    }
    const QString path = FindUsbDevicePath(m_system.Interfaces(), port);
    if (path.isEmpty()) {
        WriteLog(QStringLiteral("USB printer device not used: no device for %1").arg(port), kLogPlain);
        return nullptr;
    }
    auto device = std::make_shared<platform::DeviceFile>();
    if (!device->Open(path)) {
        const int error = errno;
        failure.Detail = QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(error)));
        failure.Kind = error == EACCES || error == EPERM ? platform::LinkFailureKind::UsbPermission
                       : error == EBUSY                  ? platform::LinkFailureKind::UsbBusy
                       : error == ENOENT || error == ENODEV || error == ENXIO
                           ? platform::LinkFailureKind::UsbNotFound
                           : platform::LinkFailureKind::Other;
        WriteLog(QStringLiteral("USB printer device not used: %1 cannot be opened (%2)")
                     .arg(path, QString::fromLocal8Bit(std::strerror(error))),
                 kLogPlain);
        return nullptr;
    }
    WriteLog(QStringLiteral("USB printer device: %1 (%2)").arg(path, port), kLogPlain);
    return device;
}

int UsbTransport::Send(const char* bytes, int length)
{
    const auto device = Device();
    return device ? device->Write(bytes, length, m_timing.SendWait) : 0;
}

void UsbTransport::Close()
{
    std::shared_ptr<platform::DeviceChannel> device;
    {
        std::lock_guard lock(m_deviceMutex);
        device.swap(m_device);
    }
    // A read in progress must not go on to take the bytes meant for the next job's device handle.
    if (device)
        device->Interrupt();
}

void UsbTransport::StartReader()
{
    if (!m_reader.joinable())
        m_reader = std::thread([this] { ReaderLoop(); });
}

void UsbTransport::StopReader()
{
    if (!m_reader.joinable())
        return;
    m_stop.Set();
    if (const auto device = Device())
        device->Interrupt();
    m_reader.join();
}

void UsbTransport::Shutdown()
{
    {
        std::lock_guard lock(m_deviceMutex);
        m_shutDown = true;
    }
    StopReader();
    Close();
    const auto deadline = std::chrono::steady_clock::now() + kShutdownWait;
    {
        std::unique_lock lock(m_openMutex);
        m_openEnded.wait_until(lock, deadline, [this] { return !m_opening; });
    }
    // A write in progress ends at the interrupt and then lets go of the device.
    WaitUntilReleased(deadline);
}

std::shared_ptr<platform::DeviceChannel>
UsbTransport::Tracked(std::shared_ptr<platform::DeviceChannel> channel)
{
    // The last holder destroys the channel (a claimed interface is released then) before the count
    // goes down, so a count of 0 means released, not only unreferenced.
    {
        std::lock_guard lock(m_channels->mutex);
        ++m_channels->live;
    }
    platform::DeviceChannel* raw = channel.get();
    return std::shared_ptr<platform::DeviceChannel>(
        raw, [channel = std::move(channel), channels = m_channels](platform::DeviceChannel*) mutable {
            channel.reset();
            {
                std::lock_guard lock(channels->mutex);
                --channels->live;
            }
            channels->released.notify_all();
        });
}

void UsbTransport::WaitUntilReleased(std::chrono::steady_clock::time_point deadline)
{
    std::unique_lock lock(m_channels->mutex);
    m_channels->released.wait_until(lock, deadline, [this] { return m_channels->live == 0; });
}

int UsbTransport::ReadOnce(JobId& job, bool& deviceOpen)
{
    // The device is held only while the read lasts, so that a closed one is let go at once.
    const auto device = Device(&job);
    const int n = device ? device->Read(m_readBuffer.data(), kReadMax, m_timing.ReadWait) : 0;
    deviceOpen = device && Device() == device;
    return n;
}

void UsbTransport::ReaderLoop()
{
    for (;;) {
        if (platform::AutoResetEvent::WaitForAny({&m_readTrigger, &m_stop}) == 1)
            break;
        WriteLog(QStringLiteral("USB ReadFile"), kLogOpen);
        JobId job = 0;
        bool deviceOpen = false;
        const int n = ReadOnce(job, deviceOpen);
        WriteLog(QStringLiteral("USB Read = %1").arg(n), kLogPlain);
        const bool flooded = n > 0 && !m_queue.Append(job, m_readBuffer.data(), static_cast<std::size_t>(n));
        WriteLog(QStringLiteral("USB ReadFile"), kLogClose);
        if (flooded) {
            LogQueueFull();
            Close();
            continue;
        }
        // An empty read of the open link is tried again; a closed link (the job ended) is read
        // again only when asked.
        if (n == 0 && deviceOpen) {
            // Read again after a pause; a stop during the pause ends the thread at once.
            if (platform::AutoResetEvent::WaitForAny({&m_stop}, m_timing.RetryDelay) == 0)
                break;
            m_readTrigger.Set();
        }
    }
    WriteLog(QStringLiteral("线程已退出：101"), kLogPlain);
}
