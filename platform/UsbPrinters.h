// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

class DeviceChannel;

/// An installed printer queue, the port it prints to and its CUPS device URI (empty if unknown).
struct PrinterInfo
{
    PrinterInfo(QString name = {}, QString port = {}, QString deviceUri = {})
        : Name(std::move(name)), Port(std::move(port)), DeviceUri(std::move(deviceUri))
    {
    }
    QString Name;
    QString Port;
    QString DeviceUri;
};

/// What a CUPS device URI "usb://Maker/Model?serial=S&interface=N" names, percent-decoded.
struct UsbDeviceUri
{
    QString Make;
    QString Model;
    QString Serial;     // empty: any
    int Interface = -1; // -1: any
};

/// The maker, model, serial number and interface of a "usb://" device URI; none for other URIs
/// (including "usb:/dev/usb/lpN", which names a kernel device).
[[nodiscard]] std::optional<UsbDeviceUri> ParseUsbDeviceUri(const QString& uri);

/// Whether a printer is the one a device URI names: the IEEE 1284 device id's maker (MFG or
/// MANUFACTURER) and model (MDL or MODEL) equal the URI's, ignoring case and as CUPS shortens them
/// (HP for Hewlett-Packard, no leading maker in the model), and a serial number in the URI equals
/// the device id's (SN, SERN or SERIALNUMBER) or the USB serial number string.
[[nodiscard]] bool DeviceIdMatches(const QByteArray& deviceId, const UsbDeviceUri& uri,
                                   const QString& usbSerial = {});

/// The outcome of opening a printer's USB interface through libusb.
struct LibUsbOpenResult
{
    std::shared_ptr<DeviceChannel> Channel; // null when none was opened
    QString Detail;                         // the device opened, or why none was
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
    /// Finds the printer a device URI names among the USB devices and claims its bidirectional
    /// printer interface. Systems without libusb open nothing.
    [[nodiscard]] virtual LibUsbOpenResult OpenLibUsb(const UsbDeviceUri& uri);
};

/// The printer queues of CUPS and the usblp devices of the kernel: /dev/usb/lpN has port number
/// N + 1, and a CUPS queue on such a printer has the port "USB%03d".
class HostUsbSystem final : public UsbSystem
{
public:
    [[nodiscard]] std::vector<PrinterInfo> Printers() override;
    [[nodiscard]] std::vector<UsbInterface> Interfaces() override;
    [[nodiscard]] LibUsbOpenResult OpenLibUsb(const UsbDeviceUri& uri) override;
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
