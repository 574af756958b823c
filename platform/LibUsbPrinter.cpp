// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LibUsbPrinter.h"

#include "platform/DeviceChannel.h"

#include <libusb.h>

#include <atomic>
#include <dlfcn.h>
#include <optional>
#include <sys/time.h>

namespace platform {

namespace {

// The list of libusb calls the program makes. It is expanded twice: once into the function-pointer
// members of LibUsbCalls and once into the dlsym lookups in Usb(). A call added here is therefore
// both declared and resolved.
#define DALVENA_LIBUSB_CALLS(X)                                                                              \
    X(libusb_init)                                                                                           \
    X(libusb_exit)                                                                                           \
    X(libusb_strerror)                                                                                       \
    X(libusb_get_device_list)                                                                                \
    X(libusb_free_device_list)                                                                               \
    X(libusb_get_device_descriptor)                                                                          \
    X(libusb_get_active_config_descriptor)                                                                   \
    X(libusb_get_config_descriptor)                                                                          \
    X(libusb_free_config_descriptor)                                                                         \
    X(libusb_get_bus_number)                                                                                 \
    X(libusb_get_device_address)                                                                             \
    X(libusb_open)                                                                                           \
    X(libusb_close)                                                                                          \
    X(libusb_set_auto_detach_kernel_driver)                                                                  \
    X(libusb_claim_interface)                                                                                \
    X(libusb_release_interface)                                                                              \
    X(libusb_set_interface_alt_setting)                                                                      \
    X(libusb_control_transfer)                                                                               \
    X(libusb_get_string_descriptor_ascii)                                                                    \
    X(libusb_alloc_transfer)                                                                                 \
    X(libusb_free_transfer)                                                                                  \
    X(libusb_submit_transfer)                                                                                \
    X(libusb_cancel_transfer)                                                                                \
    X(libusb_handle_events_timeout_completed)                                                                \
    X(libusb_interrupt_event_handler)

// The libusb calls, from the library opened on first use: linked, it and libudev would load and
// relocate at every start, USB printer or not.
struct LibUsbCalls
{
// NOLINTNEXTLINE(bugprone-macro-parentheses): a name, which parentheses would break
#define DALVENA_LIBUSB_MEMBER(name) decltype(&::name) name = nullptr;
    // Each member has the exact type of the libusb function of the same name and stays null until
    // Usb() resolves it.
    DALVENA_LIBUSB_CALLS(DALVENA_LIBUSB_MEMBER)
#undef DALVENA_LIBUSB_MEMBER
};

// Null when libusb cannot be opened or lacks a call.
const LibUsbCalls* Usb()
{
    // Resolved once, on the first call, by a static initializer. A failure is cached as null too,
    // so later calls never retry the load. The library handle is never closed, so the pointers
    // stay valid for the rest of the run.
    static const LibUsbCalls* const calls = []() -> const LibUsbCalls* {
        void* lib = dlopen("libusb-1.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!lib)
            return nullptr;
        static LibUsbCalls c;
        bool all = true;
#define DALVENA_LIBUSB_RESOLVE(name)                                                                         \
    c.name = reinterpret_cast<decltype(&::name)>(dlsym(lib, #name));                                         \
    all = all && c.name;
        DALVENA_LIBUSB_CALLS(DALVENA_LIBUSB_RESOLVE)
#undef DALVENA_LIBUSB_RESOLVE
        return all ? &c : nullptr;
    }();
    return calls;
}

// The interface class and protocol matched against each alternate setting.
constexpr std::uint8_t kPrinterClass = 7;
constexpr std::uint8_t kBidirectional = 2;
constexpr std::uint8_t kGetDeviceId = 0;
constexpr std::uint8_t kClassInterfaceIn = 0xA1; // device to host, class request, to an interface
constexpr unsigned kControlTimeoutMs = 5000;
constexpr int kDeviceIdMax = 1024;

// The bidirectional printer interface of a device's active configuration and its bulk endpoints.
struct PrinterInterface
{
    // The configuration as GET_DEVICE_ID names it: the configuration value less one, so value 1
    // gives 0.
    int ConfigIndex = 0;
    int Index = 0; // in the configuration's list
    int Number = 0;
    int AltSetting = 0;
    // Bulk endpoint addresses, with the IN one carrying its direction bit; 0 means none was found
    // yet.
    unsigned char In = 0;
    unsigned char Out = 0;
};

// Scans the active configuration for the first alternate setting of a bidirectional printer
// interface that has both a bulk IN and a bulk OUT endpoint. When the active one cannot be read,
// configuration 0 is scanned instead. A negative wanted accepts any interface number; otherwise
// only that bInterfaceNumber matches. Usb() must already be known to be non-null.
std::optional<PrinterInterface> FindPrinterInterface(libusb_device* device, int wanted)
{
    libusb_config_descriptor* config = nullptr;
    if (Usb()->libusb_get_active_config_descriptor(device, &config) != 0 &&
        Usb()->libusb_get_config_descriptor(device, 0, &config) != 0)
        return std::nullopt;
    std::optional<PrinterInterface> found;
    // Both loops stop as soon as a match is found, so the earliest interface and alternate setting
    // win.
    for (int i = 0; i < config->bNumInterfaces && !found; ++i) {
        const libusb_interface& interface = config->interface[i];
        for (int a = 0; a < interface.num_altsetting && !found; ++a) {
            const libusb_interface_descriptor& alt = interface.altsetting[a];
            if (alt.bInterfaceClass != kPrinterClass || alt.bInterfaceProtocol != kBidirectional)
                continue;
            if (wanted >= 0 && alt.bInterfaceNumber != wanted)
                continue;
            PrinterInterface p;
            p.Index = i;
            p.Number = alt.bInterfaceNumber;
            p.AltSetting = alt.bAlternateSetting;
            // Other transfer types are skipped, and of several bulk endpoints in one direction the
            // first is kept.
            for (int e = 0; e < alt.bNumEndpoints; ++e) {
                const libusb_endpoint_descriptor& ep = alt.endpoint[e];
                if ((ep.bmAttributes & LIBUSB_TRANSFER_TYPE_MASK) != LIBUSB_TRANSFER_TYPE_BULK)
                    continue;
                unsigned char& slot = (ep.bEndpointAddress & LIBUSB_ENDPOINT_IN) ? p.In : p.Out;
                if (slot == 0)
                    slot = ep.bEndpointAddress;
            }
            // A setting that lacks either direction is passed over and the search goes on.
            if (p.In != 0 && p.Out != 0)
                found = p;
        }
    }
    // GET_DEVICE_ID names the configuration by its index.
    if (found)
        found->ConfigIndex = config->bConfigurationValue > 0 ? config->bConfigurationValue - 1 : 0;
    // The descriptor is freed whether or not a match was found.
    Usb()->libusb_free_config_descriptor(config);
    return found;
}

// The device id the printer reports: two length bytes (big-endian, some devices send them
// little-endian), then the text.
QByteArray ReadDeviceId(libusb_device_handle* handle, const PrinterInterface& p)
{
    unsigned char buffer[kDeviceIdMax] = {};
    // The request's wValue carries the configuration index, and wIndex carries the interface
    // number in its high byte and the alternate setting in its low byte.
    const int n = Usb()->libusb_control_transfer(
        handle, kClassInterfaceIn, kGetDeviceId, static_cast<std::uint16_t>(p.ConfigIndex),
        static_cast<std::uint16_t>((p.Number << 8) | p.AltSetting), buffer, sizeof buffer, kControlTimeoutMs);
    // A failed transfer returns a negative code, and fewer than two bytes leave no length to read;
    // both give an empty id.
    if (n < 2)
        return {};
    // The length counts its own two bytes. Bytes 0x00 0x2A give 42. A device sending 0x2A 0x00
    // gives 0x2A00 = 10752, more than was received, so the swapped reading 42 is taken instead.
    int length = (buffer[0] << 8) | buffer[1];
    if (length > n || length < 2)
        length = (buffer[1] << 8) | buffer[0];
    // When neither byte order fits, all the bytes received are taken as the id.
    if (length > n || length < 2)
        length = n;
    // For a length of 42, the text is the 40 bytes after the length field.
    return QByteArray(reinterpret_cast<const char*>(buffer) + 2, length - 2);
}

// A string of the device descriptor, as CUPS reads it; empty when there is none.
QByteArray StringDescriptor(libusb_device_handle* handle, std::uint8_t index)
{
    // Descriptor index 0 means the device offers no such string.
    if (index == 0)
        return {};
    unsigned char text[256] = {};
    // One byte is held back so the buffer stays zero-terminated; only the n bytes returned go into
    // the result.
    const int n = Usb()->libusb_get_string_descriptor_ascii(handle, index, text, sizeof text - 1);
    return n > 0 ? QByteArray(reinterpret_cast<const char*>(text), n) : QByteArray();
}

// Gathers what DeviceUriNamesPrinter compares. The manufacturer, product and serial strings stay
// empty when the device descriptor cannot be read.
UsbPrinterIdentity IdentityOf(libusb_device_handle* handle, libusb_device* device, const PrinterInterface& p)
{
    UsbPrinterIdentity identity;
    identity.DeviceId = ReadDeviceId(handle, p);
    identity.InterfaceIndex = p.Index;
    libusb_device_descriptor d{};
    if (Usb()->libusb_get_device_descriptor(device, &d) == 0) {
        identity.Manufacturer = StringDescriptor(handle, d.iManufacturer);
        identity.Product = StringDescriptor(handle, d.iProduct);
        identity.Serial = StringDescriptor(handle, d.iSerialNumber);
    }
    return identity;
}

// Bus 1, address 5 gives "bus 001 device 005".
QString DeviceName(libusb_device* device)
{
    return QString::asprintf("bus %03u device %03u", Usb()->libusb_get_bus_number(device),
                             Usb()->libusb_get_device_address(device));
}

// A claimed printer interface as a DeviceChannel. It owns the libusb context, the open handle and
// the claim, and gives all three back in its destructor. Copying is deleted so they are released
// only once.
class LibUsbPrinter final : public DeviceChannel
{
public:
    LibUsbPrinter(libusb_context* context, libusb_device_handle* handle, PrinterInterface p)
        : m_context(context), m_handle(handle), m_interface(p)
    {
    }

    ~LibUsbPrinter() override
    {
        // Releasing the interface gives it back to the kernel's driver (auto-detach).
        Usb()->libusb_release_interface(m_handle, m_interface.Number);
        // The interface is released before its handle closes, and the context the handle belongs
        // to is ended last.
        Usb()->libusb_close(m_handle);
        Usb()->libusb_exit(m_context);
    }

    LibUsbPrinter(const LibUsbPrinter&) = delete;
    LibUsbPrinter& operator=(const LibUsbPrinter&) = delete;

    int Write(const char* bytes, int length, std::chrono::milliseconds wait) override
    {
        // libusb does not write through the buffer of an OUT transfer.
        return Transfer(m_interface.Out, reinterpret_cast<unsigned char*>(const_cast<char*>(bytes)), length,
                        wait);
    }

    int Read(char* buffer, int capacity, std::chrono::milliseconds wait) override
    {
        return Transfer(m_interface.In, reinterpret_cast<unsigned char*>(buffer), capacity, wait);
    }

    // Meant to be callable while Read or Write waits in Transfer. The flag is atomic, and waking
    // the event handler makes the waiting loop look at it without sitting out its tick. The flag
    // is never cleared, so every later Read or Write returns 0 at once.
    void Interrupt() override
    {
        m_interrupted = true;
        Usb()->libusb_interrupt_event_handler(m_context);
    }

private:
    // One bulk transfer; it is cancelled on interruption and always completed (or cancelled and
    // reaped) before this returns, so that it never outlives the caller's buffer.
    int Transfer(unsigned char endpoint, unsigned char* data, int length, std::chrono::milliseconds wait)
    {
        // Returns the number of bytes moved. It returns 0 when nothing was asked, after an
        // interruption, or when the transfer cannot be allocated or submitted.
        if (length <= 0 || m_interrupted)
            return 0;
        libusb_transfer* transfer = Usb()->libusb_alloc_transfer(0);
        if (!transfer)
            return 0;
        int completed = 0;
        const auto timeout =
            static_cast<unsigned>(std::max<long long>(1, wait.count())); // 0 would wait for ever
        libusb_fill_bulk_transfer(
            transfer, m_handle, endpoint, data, length,
            [](libusb_transfer* t) { *static_cast<int*>(t->user_data) = 1; }, &completed, timeout);
        int done = 0;
        if (Usb()->libusb_submit_transfer(transfer) == 0) {
            bool cancelled = false;
            // A cancelled transfer also completes through the callback, so cancelling ends this
            // loop rather than breaking out of it.
            while (!completed) {
                if (m_interrupted && !cancelled) {
                    cancelled = true;
                    Usb()->libusb_cancel_transfer(transfer);
                }
                // Each pass waits at most 200 ms for events, so the interruption flag is looked at
                // about five times a second.
                timeval tick{0, 200000};
                // A vanished device gets its transfer cancelled once, so the loop can still reap
                // it.
                if (Usb()->libusb_handle_events_timeout_completed(m_context, &tick, &completed) ==
                        LIBUSB_ERROR_NO_DEVICE &&
                    !cancelled) {
                    cancelled = true;
                    Usb()->libusb_cancel_transfer(transfer);
                }
            }
            // Bytes moved before completion, timeout or cancellation, so a partial transfer still
            // reports its count.
            done = transfer->actual_length;
        }
        Usb()->libusb_free_transfer(transfer);
        return done;
    }

    libusb_context* m_context;
    libusb_device_handle* m_handle;
    PrinterInterface m_interface;
    // Set by Interrupt and read by Transfer, possibly on different threads.
    std::atomic<bool> m_interrupted{false};
};

// Why the candidates were not opened, in the order it matters to the user.
struct Refusals
{
    // One message per kind; a later refusal of the same kind replaces the earlier one.
    QString Access;
    QString Busy;
    QString Other;
};

// Opens one candidate and claims its printer interface; null when it is not the printer named or
// cannot be opened (the reason is kept).
std::shared_ptr<DeviceChannel> TryDevice(libusb_context* context, libusb_device* device,
                                         const PrinterInterface& p, const UsbDeviceUri& uri,
                                         Refusals& refusals, QString& detail)
{
    const QString name = DeviceName(device);
    libusb_device_handle* handle = nullptr;
    // An open failure is filed under Access when permission was denied, else under Other.
    if (const int rc = Usb()->libusb_open(device, &handle); rc != 0) {
        QString& slot = rc == LIBUSB_ERROR_ACCESS ? refusals.Access : refusals.Other;
        slot = QStringLiteral("%1: %2").arg(name, QString::fromUtf8(Usb()->libusb_strerror(rc)));
        return nullptr;
    }
    // The kernel's driver is detached on claim and attached again on release.
    Usb()->libusb_set_auto_detach_kernel_driver(handle, 1);
    int rc = Usb()->libusb_claim_interface(handle, p.Number);
    if (rc == 0 && p.AltSetting != 0)
        rc = Usb()->libusb_set_interface_alt_setting(handle, p.Number, p.AltSetting);
    if (rc != 0) {
        // Claim failures are sorted into permission denied, interface held elsewhere, and anything
        // else.
        QString& slot = rc == LIBUSB_ERROR_ACCESS ? refusals.Access
                        : rc == LIBUSB_ERROR_BUSY ? refusals.Busy
                                                  : refusals.Other;
        slot = QStringLiteral("%1 interface %2: %3")
                   .arg(name)
                   .arg(p.Number)
                   .arg(QString::fromUtf8(Usb()->libusb_strerror(rc)));
        Usb()->libusb_release_interface(handle, p.Number);
        Usb()->libusb_close(handle);
        return nullptr;
    }
    const UsbPrinterIdentity identity = IdentityOf(handle, device, p);
    // A printer that opens but is not the one the URI names leaves no refusal; it counts only
    // among the interfaces found.
    if (!DeviceUriNamesPrinter(uri.Text, identity)) {
        Usb()->libusb_release_interface(handle, p.Number);
        Usb()->libusb_close(handle);
        return nullptr;
    }
    // Detail is written only for the device that is taken.
    detail = QStringLiteral("%1 interface %2 (%3)")
                 .arg(name)
                 .arg(p.Number)
                 .arg(QString::fromLatin1(identity.DeviceId));
    // The channel takes over the context, the handle and the claim.
    return std::make_shared<LibUsbPrinter>(context, handle, p);
}

} // namespace

// Walks the USB devices in list order, asks each for a bidirectional printer interface, and tries
// each candidate until one opens and matches the URI. On failure, the message reports one refusal
// kind, in the order permission, busy, other, and only then not found.
LibUsbOpenResult OpenLibUsbPrinter(const UsbDeviceUri& uri)
{
    if (!Usb())
        return {nullptr, QStringLiteral("libusb cannot start: libusb-1.0.so.0 cannot be loaded"),
                LinkFailureKind::Other};
    libusb_context* context = nullptr;
    if (const int rc = Usb()->libusb_init(&context); rc != 0)
        return {nullptr,
                QStringLiteral("libusb cannot start: %1").arg(QString::fromUtf8(Usb()->libusb_strerror(rc))),
                LinkFailureKind::Other};
    libusb_device** list = nullptr;
    const ssize_t count = Usb()->libusb_get_device_list(context, &list);
    Refusals refusals;
    LibUsbOpenResult result;
    int printers = 0;
    // The loop stops at the first channel, so later devices are never opened.
    for (ssize_t i = 0; i < count && !result.Channel; ++i) {
        const std::optional<PrinterInterface> p = FindPrinterInterface(list[i], uri.Interface);
        if (!p)
            continue;
        ++printers;
        result.Channel = TryDevice(context, list[i], *p, uri, refusals, result.Detail);
    }
    // A negative count means no list was obtained, so there is nothing to free. Freeing with 1
    // drops the list's references to the devices.
    if (count >= 0)
        Usb()->libusb_free_device_list(list, 1);
    if (result.Channel)
        return result; // the channel owns the context now
    // No channel holds the context, so it ends here.
    Usb()->libusb_exit(context);
    // Make A, model B and serial 123 give "A B serial 123"; without a serial the text is "A B".
    const QString wanted = QStringLiteral("%1 %2%3").arg(
        uri.Make, uri.Model, uri.Serial.isEmpty() ? QString() : QStringLiteral(" serial ") + uri.Serial);
    // The not-found text, with the count of printer interfaces seen, appears only when no device
    // refused.
    if (!refusals.Access.isEmpty()) {
        result.Detail = QStringLiteral("no permission to open a USB printer (%1); is the user in group lp?")
                            .arg(refusals.Access);
        result.Failure = LinkFailureKind::UsbPermission;
    } else if (!refusals.Busy.isEmpty()) {
        result.Detail = QStringLiteral("a USB printer is in use by another program (%1)").arg(refusals.Busy);
        result.Failure = LinkFailureKind::UsbBusy;
    } else if (!refusals.Other.isEmpty()) {
        result.Detail = QStringLiteral("a USB printer could not be opened (%1)").arg(refusals.Other);
        result.Failure = LinkFailureKind::Other;
    } else {
        result.Detail = QStringLiteral("no USB printer %1 among %2 bidirectional printer interface(s)")
                            .arg(wanted)
                            .arg(printers);
        result.Failure = LinkFailureKind::UsbNotFound;
    }
    return result;
}

} // namespace platform
