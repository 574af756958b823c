// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/UsbPrinters.h"
#include "platform/LibUsbPrinter.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>
#include <cstring>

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
    // Initialised once, under the language's guarantee for function statics; the library handle is
    // never closed, so the pointers stay valid for the process.
    static const CupsCalls calls = [] {
        CupsCalls c{};
        if (void* lib = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL)) {
            c.getDests = reinterpret_cast<decltype(c.getDests)>(dlsym(lib, "cupsGetDests"));
            c.getOption = reinterpret_cast<decltype(c.getOption)>(dlsym(lib, "cupsGetOption"));
            c.freeDests = reinterpret_cast<decltype(c.freeDests)>(dlsym(lib, "cupsFreeDests"));
        }
        return c;
    }();
    // One missing symbol disables all three, so callers get null rather than a partial table.
    return (calls.getDests && calls.getOption && calls.freeDests) ? &calls : nullptr;
}
#endif

QString UsbPortName(int portNumber)
{
    // Zero-padded to three digits: 1 gives "USB001", 12 gives "USB012"; callers pass lp minor + 1.
    return QString::asprintf("USB%03d", portNumber);
}

// The rules below are those of CUPS's USB backend (backend/usb-libusb.c, make_device_uri and
// print_cb; cups/options.c, _cupsGet1284Values; cups/ppd-attr.c, _ppdNormalizeMakeAndModel), so
// that a queue's URI names the printer CUPS prints to. CUPS compares bytes, ASCII letters folded.

bool IsCupsSpace(char c)
{
    return c == ' ' || c == '\f' || c == '\n' || c == '\r' || c == '\t' || c == '\v';
}

char AsciiLower(char c)
{
    // Folds only A to Z; bytes of 0x80 and up compare as they are.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool StartsWithNoCase(const QByteArray& text, const QByteArray& prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (qsizetype i = 0; i < prefix.size(); ++i)
        if (AsciiLower(text[i]) != AsciiLower(prefix[i]))
            return false;
    return true;
}

bool EqualNoCase(const QByteArray& a, const QByteArray& b)
{
    // Equal length plus a folded prefix test amounts to full folded equality.
    return a.size() == b.size() && StartsWithNoCase(a, b);
}

QByteArray TrimCupsSpace(QByteArray text)
{
    qsizetype end = text.size();
    while (end > 0 && IsCupsSpace(text[end - 1]))
        --end;
    text.truncate(end);
    return text;
}

// The device id's "[space]key:value[space];" pairs: keys without regard to case, a later one
// replacing an earlier one, keys and values cut at 255 bytes.
class DeviceIdValues
{
public:
    // Example: "MFG:HP;MDL:LaserJet 400;" gives MFG=HP and MDL=LaserJet 400; a trailing key with
    // no ':' before the end is dropped.
    explicit DeviceIdValues(const QByteArray& id)
    {
        qsizetype i = 0;
        // Skips white space, then takes the text up to `end` (without trailing white space);
        // none when the id ends first.
        auto next = [&](char end) -> std::optional<QByteArray> {
            while (i < id.size() && IsCupsSpace(id[i]))
                ++i;
            if (i == id.size())
                return std::nullopt;
            const qsizetype start = i;
            while (i < id.size() && id[i] != end)
                ++i;
            // A key or value longer than 255 bytes keeps its first 255, yet `i` still moves past
            // all of it to the separator.
            return TrimCupsSpace(id.mid(start, std::min<qsizetype>(i - start, 255)));
        };
        for (;;) {
            const std::optional<QByteArray> key = next(':');
            if (!key || i == id.size())
                break;
            // Steps over the ':' so the value starts after it.
            ++i;
            const std::optional<QByteArray> value = next(';');
            // A ':' followed only by white space to the end leaves the last key without a value,
            // and it is dropped.
            if (!value)
                break;
            Add(*key, *value);
            // The last pair may lack its ';'.
            if (i == id.size())
                break;
            ++i;
        }
    }

    [[nodiscard]] std::optional<QByteArray> Get(const char* key) const
    {
        // Add keeps one entry per folded key, so the first hit is the only one.
        for (const auto& [k, v] : m_values)
            if (EqualNoCase(k, key))
                return v;
        return std::nullopt;
    }

private:
    void Add(const QByteArray& key, const QByteArray& value)
    {
        // A pair such as ":value" with an empty key is ignored.
        if (key.isEmpty())
            return;
        for (auto& [k, v] : m_values)
            if (EqualNoCase(k, key)) {
                // The later value wins, but the first key's spelling and position stay.
                v = value;
                return;
            }
        m_values.emplace_back(key, value);
    }

    std::vector<std::pair<QByteArray, QByteArray>> m_values;
};

std::optional<QByteArray> FirstOf(const DeviceIdValues& values, std::initializer_list<const char*> keys)
{
    // Keys are tried in order, so MODEL beats MDL when both are present.
    for (const char* key : keys)
        if (auto value = values.Get(key))
            return value;
    return std::nullopt;
}

// A make-and-model text as CUPS completes it: the maker added for models known without one, and
// the maker's spelling cleaned up.
QByteArray NormalizeMakeAndModel(QByteArray text)
{
    qsizetype start = 0;
    while (start < text.size() && IsCupsSpace(text[start]))
        ++start;
    text = text.mid(start);
    QByteArray buffer;
    // "(Acme Jet)" gives "Acme Jet": the text between '(' and the last ')'; with no ')' everything
    // after '(' is kept.
    if (text.startsWith('(')) {
        buffer = text.mid(1);
        if (const qsizetype close = buffer.lastIndexOf(')'); close >= 0)
            buffer.truncate(close);
    } else if (StartsWithNoCase(text, "XPrint")) {
        buffer = "Xerox " + text;
    } else if (StartsWithNoCase(text, "Eastman")) {
        buffer = "Kodak " + text.mid(7);
    } else if (StartsWithNoCase(text, "laserwriter")) {
        buffer = "Apple LaserWriter" + text.mid(11);
    } else if (StartsWithNoCase(text, "colorpoint")) {
        buffer = "Seiko " + text;
    } else if (StartsWithNoCase(text, "fiery")) {
        buffer = "EFI " + text;
    } else if (StartsWithNoCase(text, "ps ") || StartsWithNoCase(text, "colorpass")) {
        buffer = "Canon " + text;
    } else if (StartsWithNoCase(text, "designjet") || StartsWithNoCase(text, "deskjet")) {
        buffer = "HP " + text;
    } else {
        buffer = text;
    }
    // The cut comes after a maker was added and before the spelling fixes below, so those see at
    // most 255 bytes.
    buffer.truncate(255);
    // Example: "Hewlett-Packard hp LaserJet" gives "HP" + " LaserJet"; both HP cases keep the
    // space after the removed prefix.
    if (StartsWithNoCase(buffer, "agfa"))
        buffer.replace(0, 4, "AGFA");
    else if (StartsWithNoCase(buffer, "Hewlett-Packard hp "))
        buffer = "HP" + buffer.mid(18);
    else if (StartsWithNoCase(buffer, "Hewlett-Packard "))
        buffer = "HP" + buffer.mid(15);
    else if (StartsWithNoCase(buffer, "Lexmark International"))
        buffer = buffer.left(8) + buffer.mid(21);
    else if (StartsWithNoCase(buffer, "herk"))
        buffer.replace(0, 4, "LHAG");
    else if (StartsWithNoCase(buffer, "linotype"))
        buffer = "LHAG" + buffer.mid(8);
    return TrimCupsSpace(buffer);
}

// httpAssembleURI's percent-encoding: '%', space and below, bytes above 127, and `reserved`.
QByteArray CupsEncode(const QByteArray& text, const char* reserved)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out;
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        // Example: "HP LaserJet" becomes "HP%20LaserJet"; a two-byte UTF-8 letter becomes two %XX
        // triplets; '%' itself is always escaped.
        if (b == '%' || b <= ' ' || b >= 0x80 || std::strchr(reserved, c) != nullptr) {
            out += '%';
            out += hex[b >> 4];
            out += hex[b & 15];
        } else {
            out += c;
        }
    }
    return out;
}

// One URI as make_device_uri forms it, for the maker found in the device id (or none) and a
// serial number (or none). (A maker that looks like an IPv6 address would be bracketed; none does.)
QByteArray CupsUri(const DeviceIdValues& values, const UsbPrinterIdentity& printer,
                   std::optional<QByteArray> make, const std::optional<QByteArray>& serial)
{
    // The USB product string stands in only when the id names no model.
    std::optional<QByteArray> model = FirstOf(values, {"MODEL", "MDL"});
    if (!model && !printer.Product.isEmpty())
        model = printer.Product;
    if (!make && !printer.Manufacturer.isEmpty())
        make = printer.Manufacturer;
    std::optional<QByteArray> description;
    if (make) {
        if (EqualNoCase(*make, "Hewlett-Packard"))
            make = QByteArray("HP");
        else if (EqualNoCase(*make, "Lexmark International"))
            make = QByteArray("Lexmark");
    } else {
        // With no maker anywhere, it is the first word of the normalised model or description:
        // model "DeskJet 940C" normalises to "HP DeskJet 940C", giving "HP"; otherwise "Unknown".
        QByteArray maker = "Unknown";
        if (model)
            maker = NormalizeMakeAndModel(*model);
        else if ((description = FirstOf(values, {"DESCRIPTION", "DES"})))
            maker = NormalizeMakeAndModel(*description);
        if (const qsizetype space = maker.indexOf(' '); space >= 0)
            maker.truncate(space);
        make = maker;
    }
    // Without a model, the description stands in; failing that, "Printer" when the maker is
    // unknown, else "Unknown Model".
    if (!model)
        model = description                          ? *description
                : StartsWithNoCase(*make, "Unknown") ? QByteArray("Printer")
                                                     : QByteArray("Unknown Model");
    QByteArray bareModel = *model;
    const qsizetype makeLength = make->size();
    // Make "HP" and model "HP LaserJet 400" give "LaserJet 400"; "HPLaserJet" is kept whole,
    // lacking the white space after the maker.
    if (StartsWithNoCase(bareModel, *make) && bareModel.size() > makeLength &&
        IsCupsSpace(bareModel[makeLength])) {
        qsizetype start = makeLength + 1;
        while (start < bareModel.size() && IsCupsSpace(bareModel[start]))
            ++start;
        bareModel = bareModel.mid(start);
    }
    QByteArray options;
    const QByteArray interface = QByteArray::number(printer.InterfaceIndex);
    // Interface 0 is never written. Serial "AB1" with interface 1 gives "?serial=AB1&interface=1";
    // no serial and interface 1 give "?interface=1".
    if (serial)
        options =
            "?serial=" + *serial + (printer.InterfaceIndex > 0 ? "&interface=" + interface : QByteArray());
    else if (printer.InterfaceIndex > 0)
        options = "?interface=" + interface;
    // The maker is escaped with URI delimiters reserved, so a '/' in it cannot split the path;
    // model and query keep their '/', '?', '&' and '=' literal.
    return "usb://" + CupsEncode(*make, "\"#/:<>?@[\\]^`{|}") + CupsEncode("/" + bareModel + options, "");
}

// print_cb: equal, or equal once an interface, then a serial number, given by one side only is
// left out. Its serial test reuses what the interface search found in the detected URI when the
// requested one has a serial number; that is kept, so that the same printers match.
bool CupsUriMatch(QByteArray requested, QByteArray detected)
{
    if (requested == detected)
        return true;
    auto find = [](const QByteArray& uri, const char* a, const char* b) {
        const qsizetype i = uri.indexOf(a);
        return i >= 0 ? i : uri.indexOf(b);
    };
    // When only one side names an interface, that side is cut there, dropping everything after it.
    const qsizetype requestedInterface = find(requested, "?interface=", "&interface=");
    qsizetype detectedAt = find(detected, "?interface=", "&interface=");
    if (requestedInterface < 0 && detectedAt >= 0)
        detected.truncate(detectedAt);
    else if (requestedInterface >= 0 && detectedAt < 0)
        requested.truncate(requestedInterface);
    // A requested URI containing "?serial=?" is cut there before the serial test.
    if (const qsizetype none = requested.indexOf("?serial=?"); none >= 0)
        requested.truncate(none);
    const qsizetype requestedSerial = requested.indexOf("?serial=");
    if (requestedSerial < 0) {
        detectedAt = detected.indexOf("?serial=");
        if (detectedAt >= 0)
            detected.truncate(detectedAt);
    } else if (detectedAt < 0) {
        requested.truncate(requestedSerial);
    }
    return requested == detected;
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
    result.Text = uri;
    // With no '/', left(-1) keeps the whole path as Make and Model stays empty.
    result.Make = QUrl::fromPercentEncoding(path.left(slash).toUtf8());
    result.Model = slash >= 0 ? QUrl::fromPercentEncoding(path.mid(slash + 1).toUtf8()) : QString();
    const QUrlQuery items(query);
    result.Serial = items.queryItemValue(QStringLiteral("serial"), QUrl::FullyDecoded);
    bool ok = false;
    // A missing, non-numeric or negative interface leaves Interface at its default.
    const int interface = items.queryItemValue(QStringLiteral("interface")).toInt(&ok);
    if (ok && interface >= 0)
        result.Interface = interface;
    return result;
}

QStringList CupsUsbDeviceUris(const UsbPrinterIdentity& printer)
{
    const DeviceIdValues values(printer.DeviceId);
    // MFR is tried only when neither MANUFACTURER nor MFG exists; a first entry that is nullopt
    // lets CupsUri take the maker from the USB strings.
    std::vector<std::optional<QByteArray>> makes{FirstOf(values, {"MANUFACTURER", "MFG"})};
    if (!makes.front())
        if (auto mfr = values.Get("MFR"))
            makes.push_back(mfr);
    std::optional<QByteArray> usbSerial;
    if (!printer.Serial.isEmpty())
        usbSerial = printer.Serial;
    // The id's serial falls back to the USB serial, so two identical serials produce the same URI
    // twice.
    std::optional<QByteArray> idSerial = FirstOf(values, {"SERIALNUMBER", "SERN", "SN"});
    if (!idSerial)
        idSerial = usbSerial;
    QStringList uris;
    for (const auto& make : makes)
        for (const auto& serial : {usbSerial, idSerial}) {
            // Latin-1 is enough: CupsEncode leaves only ASCII bytes.
            const QString uri = QString::fromLatin1(CupsUri(values, printer, make, serial));
            if (!uris.contains(uri))
                uris << uri;
        }
    return uris;
}

bool DeviceUriNamesPrinter(const QString& queueUri, const UsbPrinterIdentity& printer)
{
    const QByteArray requested = queueUri.toUtf8();
    const QStringList uris = CupsUsbDeviceUris(printer);
    // True when any URI CUPS could give this printer matches the queue's URI.
    return std::any_of(uris.begin(), uris.end(),
                       [&](const QString& uri) { return CupsUriMatch(requested, uri.toLatin1()); });
}

QString PortForDeviceUri(const QString& uri, const std::vector<UsbLpDevice>& devices)
{
    // "usb:/dev/usb/lp0", "parallel:/dev/usb/lp0": the device is named directly.
    static const QRegularExpression direct(
        QStringLiteral("^(?:[A-Za-z][A-Za-z0-9+.-]*:)?/dev/usb/lp(\\d+)$"));
    // "usb:/dev/usb/lp0" gives USB001; the scheme is optional, so "/dev/usb/lp3" gives USB004.
    if (const auto m = direct.match(uri); m.hasMatch())
        return UsbPortName(m.captured(1).toInt() + 1);
    const std::optional<UsbDeviceUri> usb = ParseUsbDeviceUri(uri);
    if (!usb)
        return QUrl(uri).host();
    // The first matching device wins, in UsbLpDevices' name order, where "lp10" sorts before
    // "lp2".
    for (const UsbLpDevice& d : devices) {
        if (DeviceUriNamesPrinter(uri, d.Identity))
            return UsbPortName(d.Minor + 1);
    }
    return UsbPortName(0);
}

std::vector<UsbLpDevice> UsbLpDevices()
{
    std::vector<UsbLpDevice> devices;
    const QDir dir(QStringLiteral("/dev/usb"));
    static const QRegularExpression name(QStringLiteral("^lp(\\d+)$"));
    // QDir::System is needed because the lp entries are device files, which Files alone leaves
    // out.
    const QStringList entries =
        dir.entryList({QStringLiteral("lp*")}, QDir::System | QDir::Files, QDir::Name);
    for (const QString& entry : entries) {
        const auto m = name.match(entry);
        // The lp* filter also admits names like "lpx"; the pattern keeps digits only.
        if (!m.hasMatch())
            continue;
        UsbLpDevice d;
        d.Minor = m.captured(1).toInt();
        d.Path = dir.filePath(entry);
        // The device link is the printer interface; its parent the USB device.
        const QString interface = QStringLiteral("/sys/class/usbmisc/%1/device/").arg(entry);
        auto attribute = [&](const QString& file) {
            QFile f(interface + file);
            // Missing or unreadable attributes give empty values, which the URI building treats as
            // absent.
            return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray();
        };
        d.Identity.DeviceId = attribute(QStringLiteral("ieee1284_id"));
        d.Identity.Manufacturer = attribute(QStringLiteral("../manufacturer"));
        d.Identity.Product = attribute(QStringLiteral("../product"));
        d.Identity.Serial = attribute(QStringLiteral("../serial"));
        // Parsed as hexadecimal; an empty value gives 0.
        d.Identity.InterfaceIndex = attribute(QStringLiteral("bInterfaceNumber")).toInt(nullptr, 16);
        devices.push_back(d);
    }
    return devices;
}

std::vector<PrinterInfo> HostUsbSystem::Printers()
{
    std::vector<PrinterInfo> printers;
#ifdef DALVENA_HAVE_CUPS
    const CupsCalls* cups = Cups();
    // Without libcups no printers are listed, not even direct USB ones.
    if (!cups)
        return printers;
    // Listed once per call, not once per queue.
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
        // A queue without a device-uri option gets an empty port.
        p.Port = uri ? PortForDeviceUri(p.DeviceUri, devices) : QString();
        printers.push_back(p);
    }
    // Freed only after each name and URI was copied into a QString.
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

std::vector<PrinterInfo> DeviceUriUsbSystem::Printers()
{
    // A single printer built from m_uri, its port looked up among the lp devices present at this
    // call.
    return {{m_uri, PortForDeviceUri(m_uri, UsbLpDevices()), m_uri}};
}

LibUsbOpenResult UsbSystem::OpenLibUsb(const UsbDeviceUri& /*uri*/)
{
    // The base system has no USB bus; OpenLibUsb returns no device and UsbNotFound.
    return {nullptr, QStringLiteral("no USB bus on this system"), LinkFailureKind::UsbNotFound};
}

LibUsbOpenResult HostUsbSystem::OpenLibUsb(const UsbDeviceUri& uri)
{
    return OpenLibUsbPrinter(uri);
}

} // namespace platform
