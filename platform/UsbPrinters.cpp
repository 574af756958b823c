// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/UsbPrinters.h"
#include "platform/LibUsbPrinter.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

#ifdef DALVENA_HAVE_CUPS
#include <cups/cups.h>
#include <dlfcn.h>
#endif

namespace platform {

namespace {

#ifdef DALVENA_HAVE_CUPS
// The three CUPS calls the printer lookup needs, from libcups opened on first use (it and the
// libraries it brings would otherwise load at every start); null when it cannot be opened.
struct CupsCalls
{
    int (*getDests)(cups_dest_t**);
    const char* (*getOption)(const char*, int, cups_option_t*);
    void (*freeDests)(int, cups_dest_t*);
};

const CupsCalls* Cups()
{
    static const CupsCalls calls = [] {
        CupsCalls c{};
        if (void* lib = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL)) {
            c.getDests = reinterpret_cast<decltype(c.getDests)>(dlsym(lib, "cupsGetDests"));
            c.getOption = reinterpret_cast<decltype(c.getOption)>(dlsym(lib, "cupsGetOption"));
            c.freeDests = reinterpret_cast<decltype(c.freeDests)>(dlsym(lib, "cupsFreeDests"));
        }
        return c;
    }();
    return (calls.getDests && calls.getOption && calls.freeDests) ? &calls : nullptr;
}
#endif

QString UsbPortName(int portNumber)
{
    return QString::asprintf("USB%03d", portNumber);
}

// "MFG:Maker;MDL:Model;SN:123;" -> the value of the first of the keys present.
QString DeviceIdField(const QByteArray& deviceId, std::initializer_list<const char*> keys)
{
    const QList<QByteArray> parts = deviceId.split(';');
    for (const char* key : keys) {
        for (const QByteArray& part : parts) {
            const qsizetype colon = part.indexOf(':');
            if (colon > 0 && part.left(colon).trimmed().compare(key, Qt::CaseInsensitive) == 0)
                return QString::fromUtf8(part.mid(colon + 1)).trimmed();
        }
    }
    return {};
}

// CUPS writes Hewlett-Packard as HP in its URIs.
bool SameMake(const QString& deviceMake, const QString& uriMake)
{
    auto normal = [](const QString& make) {
        return make.compare(QLatin1String("Hewlett-Packard"), Qt::CaseInsensitive) == 0 ? QStringLiteral("HP")
                                                                                        : make;
    };
    return normal(deviceMake).compare(normal(uriMake), Qt::CaseInsensitive) == 0;
}

// CUPS leaves a model's leading maker name out of its URIs ("HP LaserJet 1020" -> "LaserJet 1020").
bool SameModel(const QString& deviceModel, const QString& uriMake, const QString& uriModel)
{
    if (deviceModel.compare(uriModel, Qt::CaseInsensitive) == 0)
        return true;
    const QString prefix = uriMake + QLatin1Char(' ');
    return deviceModel.startsWith(prefix, Qt::CaseInsensitive) &&
           deviceModel.mid(prefix.size()).compare(uriModel, Qt::CaseInsensitive) == 0;
}

} // namespace

std::optional<UsbDeviceUri> ParseUsbDeviceUri(const QString& uri)
{
    // "usb://Maker/Model?serial=123&interface=0"
    if (!uri.startsWith(QLatin1String("usb://"), Qt::CaseInsensitive))
        return std::nullopt;
    QString path = uri.mid(6);
    QString query;
    if (const qsizetype q = path.indexOf(QLatin1Char('?')); q >= 0) {
        query = path.mid(q + 1);
        path.truncate(q);
    }
    const qsizetype slash = path.indexOf(QLatin1Char('/'));
    UsbDeviceUri result;
    result.Make = QUrl::fromPercentEncoding(path.left(slash).toUtf8());
    result.Model = slash >= 0 ? QUrl::fromPercentEncoding(path.mid(slash + 1).toUtf8()) : QString();
    const QUrlQuery items(query);
    result.Serial = items.queryItemValue(QStringLiteral("serial"), QUrl::FullyDecoded);
    bool ok = false;
    const int interface = items.queryItemValue(QStringLiteral("interface")).toInt(&ok);
    if (ok && interface >= 0)
        result.Interface = interface;
    return result;
}

bool DeviceIdMatches(const QByteArray& deviceId, const UsbDeviceUri& uri, const QString& usbSerial)
{
    if (!SameMake(DeviceIdField(deviceId, {"MFG", "MANUFACTURER"}), uri.Make))
        return false;
    if (!SameModel(DeviceIdField(deviceId, {"MDL", "MODEL"}), uri.Make, uri.Model))
        return false;
    return uri.Serial.isEmpty() || DeviceIdField(deviceId, {"SN", "SERN", "SERIALNUMBER"}) == uri.Serial ||
           (!usbSerial.isEmpty() && usbSerial == uri.Serial);
}

QString PortForDeviceUri(const QString& uri, const std::vector<UsbLpDevice>& devices)
{
    // "usb:/dev/usb/lp0", "parallel:/dev/usb/lp0": the device is named directly.
    static const QRegularExpression direct(
        QStringLiteral("^(?:[A-Za-z][A-Za-z0-9+.-]*:)?/dev/usb/lp(\\d+)$"));
    if (const auto m = direct.match(uri); m.hasMatch())
        return UsbPortName(m.captured(1).toInt() + 1);
    const std::optional<UsbDeviceUri> usb = ParseUsbDeviceUri(uri);
    if (!usb)
        return QUrl(uri).host();
    for (const UsbLpDevice& d : devices) {
        if (DeviceIdMatches(d.DeviceId, *usb))
            return UsbPortName(d.Minor + 1);
    }
    return UsbPortName(0);
}

std::vector<UsbLpDevice> UsbLpDevices()
{
    std::vector<UsbLpDevice> devices;
    const QDir dir(QStringLiteral("/dev/usb"));
    static const QRegularExpression name(QStringLiteral("^lp(\\d+)$"));
    const QStringList entries =
        dir.entryList({QStringLiteral("lp*")}, QDir::System | QDir::Files, QDir::Name);
    for (const QString& entry : entries) {
        const auto m = name.match(entry);
        if (!m.hasMatch())
            continue;
        UsbLpDevice d;
        d.Minor = m.captured(1).toInt();
        d.Path = dir.filePath(entry);
        QFile id(QStringLiteral("/sys/class/usbmisc/%1/device/ieee1284_id").arg(entry));
        if (id.open(QIODevice::ReadOnly))
            d.DeviceId = id.readAll().trimmed();
        devices.push_back(d);
    }
    return devices;
}

std::vector<PrinterInfo> HostUsbSystem::Printers()
{
    std::vector<PrinterInfo> printers;
#ifdef DALVENA_HAVE_CUPS
    const CupsCalls* cups = Cups();
    if (!cups)
        return printers;
    const std::vector<UsbLpDevice> devices = UsbLpDevices();
    cups_dest_t* dests = nullptr;
    const int count = cups->getDests(&dests);
    for (int i = 0; i < count; ++i) {
        if (dests[i].instance)
            continue; // instances share their queue's port
        const char* uri = cups->getOption("device-uri", dests[i].num_options, dests[i].options);
        PrinterInfo p;
        p.Name = QString::fromUtf8(dests[i].name);
        p.DeviceUri = uri ? QString::fromUtf8(uri) : QString();
        p.Port = uri ? PortForDeviceUri(p.DeviceUri, devices) : QString();
        printers.push_back(p);
    }
    cups->freeDests(count, dests);
#endif
    return printers;
}

std::vector<UsbInterface> HostUsbSystem::Interfaces()
{
    std::vector<UsbInterface> interfaces;
    for (const UsbLpDevice& d : UsbLpDevices())
        interfaces.push_back({d.Path, d.Minor + 1});
    return interfaces;
}

LibUsbOpenResult UsbSystem::OpenLibUsb(const UsbDeviceUri& /*uri*/)
{
    return {nullptr, QStringLiteral("no USB bus on this system")};
}

LibUsbOpenResult HostUsbSystem::OpenLibUsb(const UsbDeviceUri& uri)
{
    return OpenLibUsbPrinter(uri);
}

} // namespace platform
