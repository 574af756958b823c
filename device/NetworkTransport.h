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

/// The network link: a TCP connection to the device's port (9100). Lives in the user-interface
/// thread, which owns the read notification; Open and Send may run on the job thread. Each
/// connection's bytes, and its end, are stamped with the job it was opened for.
class NetworkTransport final : public QObject, public DeviceTransport
{
    Q_OBJECT
public:
    /// `host` is the printer's port name (a host name or address), `service` its TCP port.
    NetworkTransport(QString host, QByteArray service, ReceiveQueue& queue, QObject* parent = nullptr);
    ~NetworkTransport() override;

    /// Drops a socket left open, resolves the host and connects (blocking; both together at most
    /// the open limit) and arranges the read notification in this object's thread. A failure is
    /// logged with its reason.
    [[nodiscard]] OpenResult Open(JobId job) override;
    int Send(const char* bytes, int length) override;
    void Close() override;
    void RequestRead() override {}

    /// An upper bound for the name lookup and the connect, beyond which the system would keep trying.
    void SetOpenLimit(std::chrono::milliseconds limit) override { m_connectLimit.store(limit); }
    /// True while a read notification is armed (for tests).
    [[nodiscard]] bool Watching() const;

private:
    void Release(int fd);
    void Watch(int fd, JobId job);
    void OnReadable(int fd, JobId job);
    void RunInOwnThread(std::function<void()> work);

    QString m_host;
    QByteArray m_service;
    ReceiveQueue& m_queue;
    std::atomic<int> m_socket{-1};
    std::atomic<std::chrono::milliseconds> m_connectLimit{std::chrono::milliseconds(20000)};
    // Touched in this object's thread only.
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::vector<char> m_readBuffer;
};
