#pragma once
#include <QByteArray>
#include <QString>
#include <vector>

namespace platform {

/// An installed printer queue and the port it prints to.
struct PrinterInfo
{
    QString Name;
    QString Port;
};

/// A USB printer interface and its port number (USB001 is port number 1); -1 when unknown.
struct UsbInterface
{
    QString Path;
    int PortNumber = -1;
};

/// The operating system's view of printers and USB printer interfaces, replaceable in tests.
class UsbSystem
{
public:
    virtual ~UsbSystem() = default;
    [[nodiscard]] virtual std::vector<PrinterInfo> Printers() = 0;
    [[nodiscard]] virtual std::vector<UsbInterface> Interfaces() = 0;
};

/// The printer queues of CUPS and the usblp devices of the kernel: /dev/usb/lpN has port number
/// N + 1, and a CUPS queue on such a printer has the port "USB%03d".
class HostUsbSystem final : public UsbSystem
{
public:
    [[nodiscard]] std::vector<PrinterInfo> Printers() override;
    [[nodiscard]] std::vector<UsbInterface> Interfaces() override;
};

/// A usblp device: its minor number (N of lpN), path and IEEE 1284 device id.
struct UsbLpDevice
{
    int Minor = 0;
    QString Path;
    QByteArray DeviceId;
};

/// The usblp devices present now.
[[nodiscard]] std::vector<UsbLpDevice> UsbLpDevices();

/// The port of a CUPS queue from its device URI: "USB%03d" of the usblp device of a USB printer
/// (matched by device path, or by maker, model and serial number against the device ids),
/// "USB000" for a USB printer without a usblp device, else the URI's host.
[[nodiscard]] QString PortForDeviceUri(const QString& uri, const std::vector<UsbLpDevice>& devices);

} // namespace platform
