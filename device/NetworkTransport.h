// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "device/DeviceTransport.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <atomic>
#include <chrono>
#include <memory>
#include <vector>

class QSocketNotifier;
class ReceiveQueue;

/// The TCP service of the device: "9100", or $DALVENA_DEVICE_PORT when set (tests run the emulator
/// on a free port).
[[nodiscard]] QByteArray DeviceService();

/// The network link: a TCP connection to the device's port 9100. Lives in the user-interface
/// thread, which owns the read notification; Open and Send may run on the job thread.
class NetworkTransport final : public QObject, public DeviceTransport
{
    Q_OBJECT
public:
    /// `host` is the printer's port name (a host name or address).
    NetworkTransport(QString host, ReceiveQueue& queue, QObject* parent = nullptr);
    ~NetworkTransport() override;

    /// Resolves the host, drops a socket left open, connects (blocking, at most ConnectLimit) and
    /// arranges the read notification in this object's thread.
    [[nodiscard]] bool Open() override;
    int Send(const char* bytes, int length) override;
    void Close() override;
    void RequestRead() override {}

    /// An upper bound for the connect, beyond which the system would keep trying.
    void SetConnectLimit(std::chrono::milliseconds limit) { m_connectLimit.store(limit); }
    /// True while a read notification is armed (for tests).
    [[nodiscard]] bool Watching() const;

private:
    void Release(int fd);
    void Watch(int fd);
    void OnReadable(int fd);
    void RunInOwnThread(std::function<void()> work);

    QString m_host;
    ReceiveQueue& m_queue;
    std::atomic<int> m_socket{-1};
    std::atomic<std::chrono::milliseconds> m_connectLimit{std::chrono::milliseconds(20000)};
    // Touched in this object's thread only.
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::vector<char> m_readBuffer;
};
