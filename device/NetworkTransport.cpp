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
#include <cerrno>
#include <cstring>

namespace {
constexpr int kReadBufferSize = 50000;
constexpr int kSocketBufferSize = 65536;
} // namespace

NetworkTransport::NetworkTransport(QString host, QByteArray service, ReceiveQueue& queue, QObject* parent)
    : QObject(parent), m_host(std::move(host)), m_service(std::move(service)), m_queue(queue),
      m_readBuffer(kReadBufferSize)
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

OpenResult NetworkTransport::Open(JobId job)
{
    Release(m_socket.exchange(-1));
    const auto failed = [](platform::LinkFailure failure) {
        WriteLog(QStringLiteral("Network: ") + platform::LinkFailureLogLine(failure), kLogPlain);
        return OpenResult(std::move(failure));
    };
    // The name lookup counts inside the limit: a name server that never answers must not hold the
    // job past its timer.
    const std::chrono::milliseconds limit = m_connectLimit.load();
    const auto deadline = std::chrono::steady_clock::now() + limit;
    platform::TcpAddress address;
    if (platform::LinkFailure f = address.Resolve(platform::ToCodePage(m_host), m_service, limit);
        f.Failed()) {
        f.Target = m_host;
        return failed(std::move(f));
    }
    const QString target = m_host + QLatin1Char(':') + QString::fromLatin1(m_service);
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (limit.count() > 0 && left.count() <= 0)
        return failed({platform::LinkFailureKind::TimedOut, target,
                       QStringLiteral("no time left after the name lookup")});
    const int fd = address.CreateSocket();
    if (fd < 0)
        return failed(
            {platform::LinkFailureKind::Other, target, QString::fromLocal8Bit(std::strerror(errno))});
    if (platform::LinkFailure f = address.Connect(fd, limit.count() > 0 ? left : limit); f.Failed()) {
        platform::SocketClose(fd);
        f.Target = target;
        return failed(std::move(f));
    }
    WriteLog(QStringLiteral("Network: connected to %1").arg(target), kLogPlain);
    m_socket.store(fd);
    Watch(fd, job);
    platform::SetSocketBufferSizes(fd, kSocketBufferSize);
    return {};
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

void NetworkTransport::Watch(int fd, JobId job)
{
    RunInOwnThread([this, fd, job] {
        if (m_socket.load() != fd)
            return; // closed again before the notification could be armed
        m_notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        connect(m_notifier.get(), &QSocketNotifier::activated, this,
                [this, fd, job] { OnReadable(fd, job); });
    });
}

bool NetworkTransport::Watching() const
{
    return m_notifier && m_notifier->isEnabled();
}

void NetworkTransport::OnReadable(int fd, JobId job)
{
    std::fill(m_readBuffer.begin(), m_readBuffer.end(), '\0');
    const long n = platform::SocketReceive(fd, m_readBuffer.data(), kReadBufferSize);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return;
    WriteLog(QStringLiteral("Socket Read = %1").arg(n), kLogPlain);
    if (n <= 0) {
        // A closed peer stays readable; without this the notification would fire without end.
        if (m_notifier && m_notifier->socket() == fd)
            m_notifier->setEnabled(false);
        m_queue.AppendClosed(job);
        return;
    }
    if (m_queue.Append(job, m_readBuffer.data(), static_cast<std::size_t>(n)))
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
