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

bool UsbTransport::Open(JobId job)
{
    const std::vector<platform::PrinterInfo> printers = m_system.Printers();
    const auto printer = std::find_if(printers.begin(), printers.end(), [&](const platform::PrinterInfo& p) {
        return p.Name == m_printerName;
    });
    if (printer == printers.end()) {
        WriteLog(QStringLiteral("USB: no printer queue named %1").arg(m_printerName), kLogPlain);
        return false;
    }
    // The reader may still hold the device left open; it lets go once interrupted. An interface
    // claimed through libusb cannot be claimed again before.
    const std::weak_ptr<platform::DeviceChannel> old = Device();
    Close();
    for (int i = 0; i < 200 && !old.expired(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));

    std::shared_ptr<platform::DeviceChannel> device = OpenLibUsb(*printer);
    if (!device)
        device = OpenKernelDevice(printer->Port.left(kPortNameMax));
    if (!device)
        return false;
    std::lock_guard lock(m_deviceMutex);
    m_device = std::move(device);
    m_deviceJob = job;
    return true;
}

std::shared_ptr<platform::DeviceChannel> UsbTransport::OpenLibUsb(const platform::PrinterInfo& printer)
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
        return nullptr;
    }
    WriteLog(QStringLiteral("USB libusb: %1").arg(opened.Detail), kLogPlain);
    return std::move(opened.Channel);
}

std::shared_ptr<platform::DeviceChannel> UsbTransport::OpenKernelDevice(const QString& port)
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
        WriteLog(QStringLiteral("USB printer device not used: %1 cannot be opened (%2)")
                     .arg(path, QString::fromLocal8Bit(std::strerror(errno))),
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

int UsbTransport::ReadOnce(JobId& job)
{
    // The device is held only while the read lasts, so that a closed one is let go at once.
    const auto device = Device(&job);
    return device ? device->Read(m_readBuffer.data(), kReadMax, m_timing.ReadWait) : 0;
}

void UsbTransport::ReaderLoop()
{
    for (;;) {
        if (platform::AutoResetEvent::WaitForAny({&m_readTrigger, &m_stop}) == 1)
            break;
        WriteLog(QStringLiteral("USB ReadFile"), kLogOpen);
        JobId job = 0;
        const int n = ReadOnce(job);
        WriteLog(QStringLiteral("USB Read = %1").arg(n), kLogPlain);
        const bool flooded = n > 0 && !m_queue.Append(job, m_readBuffer.data(), static_cast<std::size_t>(n));
        WriteLog(QStringLiteral("USB ReadFile"), kLogClose);
        if (flooded) {
            LogQueueFull();
            Close();
            continue;
        }
        if (n <= 0) {
            // Read again after a pause; a stop during the pause ends the thread at once.
            if (platform::AutoResetEvent::WaitForAny({&m_stop}, m_timing.RetryDelay) == 0)
                break;
            m_readTrigger.Set();
        }
    }
    WriteLog(QStringLiteral("线程已退出：101"), kLogPlain);
}
