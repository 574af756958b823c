// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/NetworkTransport.h"

#include "app/Log.h"
#include "device/ReceiveQueue.h"
#include "platform/CodePage.h"
#include "platform/Socket.h"

#include <QSocketNotifier>
#include <QThread>
#include <algorithm>

namespace {
constexpr int kReadBufferSize = 50000;
constexpr int kSocketBufferSize = 65536;
} // namespace

QByteArray DeviceService()
{
    const QByteArray port = qgetenv("DALVENA_DEVICE_PORT");
    return port.isEmpty() ? QByteArrayLiteral("9100") : port;
}

NetworkTransport::NetworkTransport(QString host, ReceiveQueue& queue, QObject* parent)
    : QObject(parent), m_host(std::move(host)), m_queue(queue), m_readBuffer(kReadBufferSize)
{
}

NetworkTransport::~NetworkTransport()
{
    m_notifier.reset();
    const int fd = m_socket.exchange(-1);
    platform::SocketShutdown(fd);
    platform::SocketClose(fd);
}

void NetworkTransport::RunInOwnThread(std::function<void()> work)
{
    if (QThread::currentThread() == thread())
        work();
    else
        QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
}

bool NetworkTransport::Open()
{
    platform::TcpAddress address;
    if (!address.Resolve(platform::ToCodePage(m_host), DeviceService()))
        return false;
    Release(m_socket.exchange(-1));
    const int fd = address.CreateSocket();
    if (fd < 0)
        return false;
    if (!address.Connect(fd, m_connectLimit.load())) {
        platform::SocketClose(fd);
        return false;
    }
    m_socket.store(fd);
    Watch(fd);
    platform::SetSocketBufferSizes(fd, kSocketBufferSize);
    return true;
}

int NetworkTransport::Send(const char* bytes, int length)
{
    return static_cast<int>(platform::SocketSend(m_socket.load(), bytes, length));
}

void NetworkTransport::Close()
{
    Release(m_socket.exchange(-1));
}

// The peer sees the end at once; the descriptor itself is closed in the notifier's thread, after
// the notifier is gone, so that the notifier never watches a closed or reused descriptor.
void NetworkTransport::Release(int fd)
{
    if (fd < 0)
        return;
    platform::SocketShutdown(fd);
    RunInOwnThread([this, fd] {
        if (m_notifier && m_notifier->socket() == fd)
            m_notifier.reset();
        platform::SocketClose(fd);
    });
}

void NetworkTransport::Watch(int fd)
{
    RunInOwnThread([this, fd] {
        if (m_socket.load() != fd)
            return; // closed again before the notification could be armed
        m_notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        connect(m_notifier.get(), &QSocketNotifier::activated, this, [this, fd] { OnReadable(fd); });
    });
}

bool NetworkTransport::Watching() const
{
    return m_notifier && m_notifier->isEnabled();
}

void NetworkTransport::OnReadable(int fd)
{
    std::fill(m_readBuffer.begin(), m_readBuffer.end(), '\0');
    const long n = platform::SocketReceive(fd, m_readBuffer.data(), kReadBufferSize);
    if (n < 0)
        return;
    WriteLog(QStringLiteral("Socket Read = %1").arg(n), kLogPlain);
    // A closed peer stays readable; without this the notification would fire without end.
    if (n == 0 && m_notifier && m_notifier->socket() == fd)
        m_notifier->setEnabled(false);
    if (m_queue.Append(m_readBuffer.data(), static_cast<std::size_t>(n)))
        return;
    LogQueueFull();
    if (m_notifier && m_notifier->socket() == fd)
        m_notifier->setEnabled(false);
    // Closed once this notification has returned: the notifier is not deleted inside its own signal.
    QMetaObject::invokeMethod(
        this,
        [this, fd] {
            int expected = fd;
            if (m_socket.compare_exchange_strong(expected, -1))
                Release(fd);
        },
        Qt::QueuedConnection);
}
