#include "device/UsbTransport.h"

#include "app/Log.h"
#include "device/ReceiveQueue.h"
#include "platform/DeviceFile.h"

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

UsbTransport::~UsbTransport()
{
    StopReader();
    Close();
}

std::shared_ptr<platform::DeviceFile> UsbTransport::Device() const
{
    std::lock_guard lock(m_deviceMutex);
    return m_device;
}

bool UsbTransport::Open()
{
    QString port;
    bool found = false;
    for (const platform::PrinterInfo& p : m_system.Printers()) {
        if (p.Name == m_printerName) {
            port = p.Port.left(kPortNameMax);
            found = true;
            break;
        }
    }
    if (!found || !port.startsWith(QLatin1String("USB")))
        return false;
    const QString path = FindUsbDevicePath(m_system.Interfaces(), port);
    if (path.isEmpty())
        return false;
    Close();
    auto device = std::make_shared<platform::DeviceFile>();
    if (!device->Open(path))
        return false;
    std::lock_guard lock(m_deviceMutex);
    m_device = std::move(device);
    return true;
}

int UsbTransport::Send(const char* bytes, int length)
{
    const auto device = Device();
    return device ? device->Write(bytes, length, m_timing.SendWait) : 0;
}

void UsbTransport::Close()
{
    std::shared_ptr<platform::DeviceFile> device;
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

void UsbTransport::ReaderLoop()
{
    for (;;) {
        if (platform::AutoResetEvent::WaitForAny({&m_readTrigger, &m_stop}) == 1)
            break;
        WriteLog(QStringLiteral("USB ReadFile"), kLogOpen);
        const auto device = Device();
        const int n = device ? device->Read(m_readBuffer.data(), kReadMax, m_timing.ReadWait) : 0;
        WriteLog(QStringLiteral("USB Read = %1").arg(n), kLogPlain);
        const bool flooded = n != 0 && !m_queue.Append(m_readBuffer.data(), static_cast<std::size_t>(n));
        WriteLog(QStringLiteral("USB ReadFile"), kLogClose);
        if (flooded) {
            LogQueueFull();
            Close();
            continue;
        }
        if (n == 0) {
            // Read again after a pause; a stop during the pause ends the thread at once.
            if (platform::AutoResetEvent::WaitForAny({&m_stop}, m_timing.RetryDelay) == 0)
                break;
            m_readTrigger.Set();
        }
    }
    WriteLog(QStringLiteral("线程已退出：101"), kLogPlain);
}
