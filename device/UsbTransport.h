// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "device/DeviceTransport.h"
#include "platform/Event.h"
#include "platform/UsbPrinters.h"

#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class ReceiveQueue;
namespace platform {
class DeviceChannel;
}

/// The device path of the USB printer interface for a port name such as "USB002": the first
/// interface whose port number formats to that name, skipping the dot4 interfaces. Empty when none.
[[nodiscard]] QString FindUsbDevicePath(const std::vector<platform::UsbInterface>& interfaces,
                                        const QString& portName);

/// A system whose one USB printer is a fixed device file (the emulator's pseudo-terminal) on port
/// USB001 of the named queue, for runs without a real USB printer.
class FixedUsbSystem final : public platform::UsbSystem
{
public:
    FixedUsbSystem(QString printer, QString path) : m_printer(std::move(printer)), m_path(std::move(path)) {}
    std::vector<platform::PrinterInfo> Printers() override { return {{m_printer, QStringLiteral("USB001")}}; }
    std::vector<platform::UsbInterface> Interfaces() override { return {{m_path, 1}}; }

private:
    QString m_printer;
    QString m_path;
};

/// The waits of the USB link; tests shorten them.
struct UsbTiming
{
    std::chrono::milliseconds SendWait{20000};
    std::chrono::milliseconds ReadWait{20000};
    std::chrono::milliseconds RetryDelay{1000};
};

/// The USB link: the printer's USB printer interface, written by the job thread and read by the
/// USB reader thread (thread 101) whenever its read trigger is set. The interface is claimed
/// through libusb when the queue's device URI names a USB printer that can be opened; otherwise
/// the kernel's printer device of the queue's port (USB00N) is used.
class UsbTransport final : public DeviceTransport
{
public:
    UsbTransport(platform::UsbSystem& system, QString printerName, ReceiveQueue& queue,
                 UsbTiming timing = {});
    /// The same with a system of its own.
    UsbTransport(std::unique_ptr<platform::UsbSystem> system, QString printerName, ReceiveQueue& queue);
    ~UsbTransport() override;
    UsbTransport(const UsbTransport&) = delete;
    UsbTransport& operator=(const UsbTransport&) = delete;

    /// Finds the printer's queue, closes a device left open and opens the printer: through libusb,
    /// else through the kernel's printer device of its port. The log says which and why. What the
    /// reader reads from it is stamped with `job`. A failure says whether the printer is missing,
    /// may not be opened by this user, or is held by another program.
    [[nodiscard]] OpenResult Open(JobId job) override;
    int Send(const char* bytes, int length) override;
    void Close() override;
    /// Sets the read trigger: the reader performs one read.
    void RequestRead() override { m_readTrigger.Set(); }

    /// Starts the reader thread; it waits for the read trigger.
    void StartReader() override;
    /// Sets the reader's stop event, ends a read or retry pause in progress and waits for the thread.
    void StopReader() override;
    /// The end of the link, whatever a job thread is doing: stops the reader, closes the device
    /// and waits (a few seconds at most) until an open or a transfer in progress has let go of it,
    /// so that a claimed interface is released and the kernel's driver attached again before the
    /// process ends. Opens fail from then on.
    void Shutdown() override;

private:
    void ReaderLoop();
    /// One read, stamped with the job of the device read; `deviceOpen` says whether that device is
    /// still the link's open device.
    [[nodiscard]] int ReadOnce(JobId& job, bool& deviceOpen);
    [[nodiscard]] std::shared_ptr<platform::DeviceChannel> Device(JobId* job = nullptr) const;
    /// Each open notes why it failed in `failure` (kind and detail).
    [[nodiscard]] std::shared_ptr<platform::DeviceChannel> OpenLibUsb(const platform::PrinterInfo& printer,
                                                                      platform::LinkFailure& failure);
    [[nodiscard]] std::shared_ptr<platform::DeviceChannel> OpenKernelDevice(const QString& port,
                                                                            platform::LinkFailure& failure);
    /// The channel, counted as live until its last holder has let go and it is destroyed.
    [[nodiscard]] std::shared_ptr<platform::DeviceChannel>
    Tracked(std::shared_ptr<platform::DeviceChannel> channel);
    /// Waits until no channel of this link is live any more (or the deadline passes).
    void WaitUntilReleased(std::chrono::steady_clock::time_point deadline);

    struct Channels
    {
        std::mutex mutex;
        std::condition_variable released;
        int live = 0;
    };

    std::unique_ptr<platform::UsbSystem> m_ownSystem;
    platform::UsbSystem& m_system;
    QString m_printerName;
    ReceiveQueue& m_queue;
    UsbTiming m_timing;
    mutable std::mutex m_deviceMutex; // guards the pointer only; the reader keeps its own reference
    std::shared_ptr<platform::DeviceChannel> m_device;
    JobId m_deviceJob = 0;
    platform::AutoResetEvent m_readTrigger;
    platform::AutoResetEvent m_stop;
    std::thread m_reader;
    std::vector<char> m_readBuffer;
    std::shared_ptr<Channels> m_channels = std::make_shared<Channels>();
    std::atomic<bool> m_shutDown{false};
    std::mutex m_openMutex;
    std::condition_variable m_openEnded;
    bool m_opening = false; // guarded by m_openMutex
};
