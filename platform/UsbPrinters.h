// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/LinkFailure.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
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

/// What a CUPS device URI "usb://Maker/Model?serial=S&interface=N" names, percent-decoded, and
/// the URI itself.
struct UsbDeviceUri
{
    QString Text;
    QString Make;
    QString Model;
    QString Serial;     // empty: any
    int Interface = -1; // -1: any
};

/// The maker, model, serial number and interface of a "usb://" device URI; none for other URIs
/// (including "usb:/dev/usb/lpN", which names a kernel device).
[[nodiscard]] std::optional<UsbDeviceUri> ParseUsbDeviceUri(const QString& uri);

/// What a USB printer says of itself: its IEEE 1284 device id, the strings its USB device
/// descriptor names (empty when it names none) and the position of its printer interface in the
/// configuration.
struct UsbPrinterIdentity
{
    QByteArray DeviceId;
    QByteArray Manufacturer;
    QByteArray Product;
    QByteArray Serial;
    int InterfaceIndex = 0;
};

/// The device URIs CUPS's USB backend forms for a printer: "usb://" and the maker (MANUFACTURER,
/// else MFG, else the USB manufacturer string, else the first word of the model or description
/// as CUPS completes it, else "Unknown"; "Hewlett-Packard" is "HP", "Lexmark International"
/// "Lexmark"), "/" and the model (MODEL, else MDL, else the USB product string, else the
/// description, else "Printer" or "Unknown Model") without a leading maker, "?serial=" and the
/// serial number, "&interface=" and an interface after the first; percent-encoded as CUPS does.
/// The serial number is the USB serial string (CUPS 2.3 and later) or, as earlier versions took
/// it, the device id's SERIALNUMBER, SERN or SN; a maker given only as MFR makes one more URI.
[[nodiscard]] QStringList CupsUsbDeviceUris(const UsbPrinterIdentity& printer);

/// Whether a queue's device URI names the printer, as CUPS's USB backend decides when it prints:
/// the URI equals one of CupsUsbDeviceUris once an interface or a serial number that only one of
/// them gives is left out.
[[nodiscard]] bool DeviceUriNamesPrinter(const QString& queueUri, const UsbPrinterIdentity& printer);

/// The outcome of opening a printer's USB interface through libusb.
struct LibUsbOpenResult
{
    std::shared_ptr<DeviceChannel> Channel; // null when none was opened
    QString Detail;                         // the device opened, or why none was
    /// Why none was: UsbNotFound, UsbPermission, UsbBusy or Other.
    LinkFailureKind Failure = LinkFailureKind::None;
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
class HostUsbSystem : public UsbSystem
{
public:
    [[nodiscard]] std::vector<PrinterInfo> Printers() override;
    [[nodiscard]] std::vector<UsbInterface> Interfaces() override;
    [[nodiscard]] LibUsbOpenResult OpenLibUsb(const UsbDeviceUri& uri) override;
};

/// The host's USB printers, with one printer named by a CUPS device URI ("usb://Maker/Model?…",
/// as `lpinfo -v` lists them) instead of a queue: its name and device URI are the URI.
class DeviceUriUsbSystem final : public HostUsbSystem
{
public:
    explicit DeviceUriUsbSystem(QString uri) : m_uri(std::move(uri)) {}
    [[nodiscard]] std::vector<PrinterInfo> Printers() override;

private:
    QString m_uri;
};

/// A usblp device: its minor number (N of lpN), path and what the printer says of itself.
struct UsbLpDevice
{
    int Minor = 0;
    QString Path;
    UsbPrinterIdentity Identity;
};

/// The usblp devices present now.
[[nodiscard]] std::vector<UsbLpDevice> UsbLpDevices();

/// The port of a CUPS queue from its device URI: "USB%03d" of the usblp device of a USB printer
/// (matched by device path, or as DeviceUriNamesPrinter decides),
/// "USB000" for a USB printer without a usblp device, else the URI's host.
[[nodiscard]] QString PortForDeviceUri(const QString& uri, const std::vector<UsbLpDevice>& devices);

} // namespace platform
