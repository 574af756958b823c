// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An emulated USB bus (umockdev) with printers on it, each with a vendor interface 0 and a printer
// interface 1 whose alternate setting 1 is bidirectional. A printer answers GET_DEVICE_ID and its
// serial number string itself and passes its bulk endpoints through to a byte stream (the device
// emulator's pseudo-terminal), the way the kernel's usbfs would pass them to the device. Other
// processes started meanwhile (with the same environment) see the same bus.
// Needs libumockdev-preload in LD_PRELOAD.
#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <linux/usbdevice_fs.h>
#include <memory>
#include <mutex>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

// GLib names a struct member "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <umockdev.h>
#pragma pop_macro("signals")

namespace usbbed {

inline constexpr int kPrinterInterface = 1;

// Device, configuration, interface 0 (vendor), interface 1 alt 0 (unidirectional printer, one
// OUT endpoint) and alt 1 (bidirectional printer, OUT 0x02 and IN 0x81).
inline constexpr char kDescriptors[] = "120100020000004034127856"
                                       "000101020301"
                                       "0902390002010080fa"
                                       "090400000000ff0000"
                                       "090401000107010100"
                                       "07050202000200"
                                       "090401010207010200"
                                       "07050202000200"
                                       "07058102000200";

/// The emulated bus: umockdev's test bed, whose files stand in for /sys and /dev. One at a time.
class Bus
{
public:
    Bus() : m_testbed(umockdev_testbed_new()) {}
    ~Bus() { g_object_unref(m_testbed); }
    Bus(const Bus&) = delete;
    Bus& operator=(const Bus&) = delete;
    [[nodiscard]] UMockdevTestbed* Testbed() const { return m_testbed; }

private:
    UMockdevTestbed* m_testbed;
};

class Printer
{
public:
    /// A printer at `address` (device number) of bus 1; on a bus of its own when none is given.
    Printer(QByteArray deviceId, QString serial, Bus* bus = nullptr, int address = 1)
        : m_deviceId(std::move(deviceId)), m_serial(std::move(serial)),
          m_ownBus(bus ? nullptr : std::make_unique<Bus>()),
          m_testbed((bus ? bus : m_ownBus.get())->Testbed()), m_address(address)
    {
    }
    ~Printer()
    {
        if (m_handler) {
            umockdev_testbed_detach_ioctl(m_testbed, DevNode().constData(), nullptr);
            g_object_unref(m_handler);
        }
        if (m_stream >= 0)
            ::close(m_stream);
    }
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    /// Puts the printer on the bus; its bulk endpoints talk to the byte stream at `streamPath`.
    bool Plug(const QString& streamPath)
    {
        m_stream = ::open(streamPath.toLocal8Bit().constData(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        m_handler = umockdev_ioctl_base_new();
        g_signal_connect(m_handler, "handle-ioctl", G_CALLBACK(&Printer::OnIoctl), this);
        if (m_stream < 0 ||
            !umockdev_testbed_attach_ioctl(m_testbed, DevNode().constData(), m_handler, nullptr))
            return false;
        const QByteArray n = QByteArray::number(m_address).rightJustified(3, '0');
        const QByteArray record =
            "P: " + SysPath().mid(4) + "\nN: bus/usb/001/" + n +
            "\nE: SUBSYSTEM=usb\nE: DRIVER=usb\nE: BUSNUM=001\nE: DEVNUM=" + n + "\nE: DEVNAME=" + DevNode() +
            "\nE: DEVTYPE=usb_device\n"
            "A: bConfigurationValue=1\\n\nA: busnum=1\\n\nA: devnum=" +
            QByteArray::number(m_address) + "\\n\nA: speed=480\\n\nH: descriptors=" + kDescriptors + "\n";
        return umockdev_testbed_add_from_string(m_testbed, record.constData(), nullptr);
    }

    /// Unplugs it: transfers in flight end with the device gone, new ones fail.
    void Unplug()
    {
        {
            std::lock_guard lock(m_mutex);
            m_gone = true;
        }
        umockdev_testbed_remove_device(m_testbed, SysPath().constData());
    }

    /// Bulk writes are taken but never finished, as by a printer that stopped reading.
    void StallWrites()
    {
        std::lock_guard lock(m_mutex);
        m_stallWrites = true;
    }

    /// Nobody but root may open the device node now; the rest of the emulated system is open to all.
    void Unopenable()
    {
        gchar* root = umockdev_testbed_get_root_dir(m_testbed);
        const QString dir = QString::fromLocal8Bit(root);
        g_free(root);
        ::chmod(QFile::encodeName(dir).constData(), 0777);
        QDirIterator it(dir, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            ::chmod(QFile::encodeName(it.next()).constData(), 0777);
        ::chmod(QFile::encodeName(dir + QString::fromLatin1(DevNode())).constData(), 0);
    }

    /// The next claim of the printer interface fails as if another program held it.
    void HoldElsewhere()
    {
        std::lock_guard lock(m_mutex);
        m_busy = true;
    }

    /// Whether a write was taken and left waiting (StallWrites).
    bool WriteStalled()
    {
        std::lock_guard lock(m_mutex);
        return m_stalled;
    }

    /// Every byte the host sent to the bulk OUT endpoint.
    QByteArray Received()
    {
        std::lock_guard lock(m_mutex);
        return m_out;
    }

    /// What happened to the interfaces: "claim 1 detach", "alt 1 1", "device-id 0 257", "release 1",
    /// "attach 1".
    QStringList Events()
    {
        std::lock_guard lock(m_mutex);
        return m_events;
    }

private:
    [[nodiscard]] QByteArray DevNode() const
    {
        return "/dev/bus/usb/001/" + QByteArray::number(m_address).rightJustified(3, '0');
    }
    [[nodiscard]] QByteArray SysPath() const
    {
        return m_address == 1 ? QByteArray("/sys/devices/usb1")
                              : "/sys/devices/usb1/1-" + QByteArray::number(m_address);
    }

    struct Urb
    {
        UMockdevIoctlData* Data = nullptr; // the URB and, resolved inside it, its buffer
        QByteArray Reply;                  // control IN data
        int Status = 0;
        bool Done = false;
    };

    static gboolean OnIoctl(UMockdevIoctlBase*, UMockdevIoctlClient* client, Printer* self)
    {
        std::lock_guard lock(self->m_mutex);
        return self->Handle(client);
    }

    static usbdevfs_urb* UrbOf(UMockdevIoctlData* d) { return reinterpret_cast<usbdevfs_urb*>(d->data); }

    bool Handle(UMockdevIoctlClient* client)
    {
        const gulong request = umockdev_ioctl_client_get_request(client);
        UMockdevIoctlData* arg = umockdev_ioctl_client_get_arg(client);
        auto done = [&](int result, int error) {
            umockdev_ioctl_client_complete(client, result, error);
            return true;
        };
        switch (request) {
        case USBDEVFS_GET_CAPABILITIES: {
            UMockdevIoctlData* d = umockdev_ioctl_data_resolve(arg, 0, sizeof(guint32), nullptr);
            *reinterpret_cast<guint32*>(d->data) = USBDEVFS_CAP_BULK_CONTINUATION |
                                                   USBDEVFS_CAP_NO_PACKET_SIZE_LIM |
                                                   USBDEVFS_CAP_REAP_AFTER_DISCONNECT;
            umockdev_ioctl_data_unref(d);
            return done(0, 0);
        }
        case USBDEVFS_DISCONNECT_CLAIM: {
            UMockdevIoctlData* d =
                umockdev_ioctl_data_resolve(arg, 0, sizeof(usbdevfs_disconnect_claim), nullptr);
            const auto* dc = reinterpret_cast<usbdevfs_disconnect_claim*>(d->data);
            const unsigned interface = dc->interface;
            umockdev_ioctl_data_unref(d);
            if (m_busy || m_claimed)
                return done(-1, EBUSY);
            m_claimed = true;
            m_events << QStringLiteral("claim %1 detach").arg(interface);
            return done(0, 0);
        }
        case USBDEVFS_CLAIMINTERFACE:
        case USBDEVFS_RELEASEINTERFACE: {
            UMockdevIoctlData* d = umockdev_ioctl_data_resolve(arg, 0, sizeof(unsigned), nullptr);
            const unsigned interface = *reinterpret_cast<unsigned*>(d->data);
            umockdev_ioctl_data_unref(d);
            // One program at a time may claim the interface.
            if (request == USBDEVFS_CLAIMINTERFACE && (m_busy || m_claimed))
                return done(-1, EBUSY);
            m_claimed = request == USBDEVFS_CLAIMINTERFACE;
            m_events << QString::fromLatin1(request == USBDEVFS_CLAIMINTERFACE ? "claim %1" : "release %1")
                            .arg(interface);
            return done(0, 0);
        }
        case USBDEVFS_IOCTL: {
            UMockdevIoctlData* d = umockdev_ioctl_data_resolve(arg, 0, sizeof(usbdevfs_ioctl), nullptr);
            const auto* c = reinterpret_cast<usbdevfs_ioctl*>(d->data);
            if (c->ioctl_code == int(USBDEVFS_CONNECT))
                m_events << QStringLiteral("attach %1").arg(c->ifno);
            else if (c->ioctl_code == int(USBDEVFS_DISCONNECT))
                m_events << QStringLiteral("detach %1").arg(c->ifno);
            umockdev_ioctl_data_unref(d);
            return done(0, 0);
        }
        case USBDEVFS_SETINTERFACE: {
            UMockdevIoctlData* d =
                umockdev_ioctl_data_resolve(arg, 0, sizeof(usbdevfs_setinterface), nullptr);
            const auto* s = reinterpret_cast<usbdevfs_setinterface*>(d->data);
            m_events << QStringLiteral("alt %1 %2").arg(s->interface).arg(s->altsetting);
            umockdev_ioctl_data_unref(d);
            return done(0, 0);
        }
        case USBDEVFS_SUBMITURB:
            return Submit(client, arg);
        case USBDEVFS_REAPURB:
        case USBDEVFS_REAPURBNDELAY:
            return Reap(client, arg);
        case USBDEVFS_DISCARDURB: {
            const auto address = reinterpret_cast<gulong>(*reinterpret_cast<void**>(arg->data));
            for (Urb& u : m_flying) {
                if (u.Data->client_addr == address && !u.Done) {
                    u.Done = true;
                    u.Status = -ENOENT;
                    return done(0, 0);
                }
            }
            return done(-1, EINVAL);
        }
        default:
            return false;
        }
    }

    bool Submit(UMockdevIoctlClient* client, UMockdevIoctlData* arg)
    {
        if (m_gone) {
            umockdev_ioctl_client_complete(client, -1, ENODEV);
            return true;
        }
        Urb u;
        u.Data = umockdev_ioctl_data_resolve(arg, 0, sizeof(usbdevfs_urb), nullptr);
        usbdevfs_urb* urb = UrbOf(u.Data);
        UMockdevIoctlData* buffer = umockdev_ioctl_data_resolve(
            u.Data, G_STRUCT_OFFSET(usbdevfs_urb, buffer), static_cast<gsize>(urb->buffer_length), nullptr);
        const auto* bytes = reinterpret_cast<const char*>(buffer->data);
        if (urb->type == USBDEVFS_URB_TYPE_CONTROL) {
            Control(u, QByteArray(bytes, 8));
        } else if (urb->type == USBDEVFS_URB_TYPE_BULK && !(urb->endpoint & 0x80) && m_stallWrites) {
            m_stalled = true;
        } else if (urb->type == USBDEVFS_URB_TYPE_BULK && !(urb->endpoint & 0x80)) {
            m_out += QByteArray(bytes, urb->buffer_length);
            WriteStream(bytes, urb->buffer_length);
            urb->actual_length = urb->buffer_length;
            u.Done = true;
        }
        umockdev_ioctl_data_unref(buffer);
        m_flying.push_back(u);
        umockdev_ioctl_client_complete(client, 0, 0);
        return true;
    }

    // The requests a printer answers on endpoint 0; anything else stalls.
    void Control(Urb& u, const QByteArray& setup)
    {
        const auto type = static_cast<unsigned char>(setup[0]);
        const auto request = static_cast<unsigned char>(setup[1]);
        const int value = static_cast<unsigned char>(setup[2]) | (static_cast<unsigned char>(setup[3]) << 8);
        const int index = static_cast<unsigned char>(setup[4]) | (static_cast<unsigned char>(setup[5]) << 8);
        u.Done = true;
        if (type == 0xA1 && request == 0) {
            m_events << QStringLiteral("device-id %1 %2").arg(value).arg(index);
            const int length = int(m_deviceId.size()) + 2;
            u.Reply = QByteArray(1, char(length >> 8)) + char(length & 0xFF) + m_deviceId;
        } else if (type == 0x80 && request == 6 && value == 0x0300) {
            u.Reply = QByteArray("\x04\x03\x09\x04", 4);
        } else if (type == 0x80 && request == 6 && value == 0x0303) {
            u.Reply = QByteArray(1, char(2 + 2 * m_serial.size())) + char(3);
            for (const QChar c : m_serial)
                u.Reply += char(c.unicode()) + QByteArray(1, '\0');
        } else {
            u.Status = -EPIPE;
        }
    }

    bool Reap(UMockdevIoctlClient* client, UMockdevIoctlData* arg)
    {
        // libusb splits a large read into several URBs: like the device, fill them in order.
        bool inWaiting = false;
        for (auto it = m_flying.begin(); it != m_flying.end(); ++it) {
            usbdevfs_urb* urb = UrbOf(it->Data);
            if (!it->Done && m_gone) {
                it->Done = true;
                it->Status = -ESHUTDOWN;
            }
            if (!it->Done && urb->type == USBDEVFS_URB_TYPE_BULK && (urb->endpoint & 0x80) && !inWaiting) {
                inWaiting = true;
                const ssize_t n = ::read(m_stream, urb->buffer, static_cast<size_t>(urb->buffer_length));
                if (n > 0) {
                    urb->actual_length = static_cast<int>(n);
                    it->Done = true;
                }
            }
            if (!it->Done)
                continue;
            if (urb->type == USBDEVFS_URB_TYPE_CONTROL && it->Status == 0) {
                const int n = std::min<int>(int(it->Reply.size()), urb->buffer_length - 8);
                std::memcpy(static_cast<char*>(urb->buffer) + 8, it->Reply.constData(),
                            static_cast<size_t>(n));
                urb->actual_length = n;
            }
            urb->status = it->Status;
            UMockdevIoctlData* out = umockdev_ioctl_data_resolve(arg, 0, sizeof(gpointer), nullptr);
            umockdev_ioctl_data_set_ptr(out, 0, it->Data);
            umockdev_ioctl_data_unref(out);
            umockdev_ioctl_data_unref(it->Data);
            m_flying.erase(it);
            umockdev_ioctl_client_complete(client, 0, 0);
            return true;
        }
        umockdev_ioctl_client_complete(client, -1, m_gone ? ENODEV : EAGAIN);
        return true;
    }

    void WriteStream(const char* bytes, int length)
    {
        int done = 0;
        while (done < length) {
            const ssize_t n = ::write(m_stream, bytes + done, static_cast<size_t>(length - done));
            if (n > 0) {
                done += static_cast<int>(n);
            } else if (n < 0 && errno == EAGAIN) {
                pollfd p{m_stream, POLLOUT, 0};
                ::poll(&p, 1, 1000);
            } else {
                return;
            }
        }
    }

    QByteArray m_deviceId;
    QString m_serial;
    std::unique_ptr<Bus> m_ownBus;
    UMockdevTestbed* m_testbed;
    int m_address;
    UMockdevIoctlBase* m_handler = nullptr;
    int m_stream = -1;
    std::mutex m_mutex;
    bool m_gone = false;
    bool m_busy = false;
    bool m_claimed = false;
    bool m_stallWrites = false;
    bool m_stalled = false;
    QByteArray m_out;
    QStringList m_events;
    std::deque<Urb> m_flying;
};

} // namespace usbbed
