// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Socket.h"

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace platform {

// Wraps POSIX name lookup and TCP sockets for the rest of the program. TcpAddress::Resolve runs
// getaddrinfo on a detached thread and waits on a condition variable, with an optional limit,
// keeping only the first address in a fixed 128-byte buffer that the assertion checks against
// sockaddr_storage. CreateSocket and Connect then use the stored family, type, protocol and
// address; Connect makes the socket non-blocking only while it polls. Failures come back as
// LinkFailure values whose kind is picked from the resolver's or errno's code, and the free
// functions refuse negative descriptors and lengths before calling the system.
static_assert(sizeof(sockaddr_storage) <= 128, "address buffer too small");

namespace {
// One name lookup on a thread of its own, so that a caller can stop waiting for it: the system's
// lookup itself cannot be interrupted. Whoever finishes last frees the state.
struct Lookup
{
    // Owned copies, so the lookup thread can still read them after Resolve has returned.
    QByteArray host;
    QByteArray service;
    std::mutex mutex;
    std::condition_variable done;
    // Read and written only under mutex; whichever side sees the other's flag decides who frees
    // list: the thread when abandoned, Resolve once finished.
    bool finished = false;
    bool abandoned = false;
    // Holds EAI_FAIL until the thread stores its result; Resolve reads it only after finished is
    // true.
    int rc = EAI_FAIL;
    int error = 0; // errno, for EAI_SYSTEM
    addrinfo* list = nullptr;
};

// The shared_ptr copied into the thread keeps the Lookup alive until this returns, even after
// Resolve has given up and gone.
void RunLookup(const std::shared_ptr<Lookup>& lookup)
{
    addrinfo hints = {};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    const int rc = getaddrinfo(lookup->host.constData(), lookup->service.constData(), &hints, &list);
    // Saved at once, before locking can change errno; LookupFailure uses it only for EAI_SYSTEM.
    const int error = errno;
    std::lock_guard lock(lookup->mutex);
    // Resolve hit its limit and will never read the list, so the thread frees it here.
    if (lookup->abandoned) {
        if (rc == 0 && list)
            freeaddrinfo(list);
        return;
    }
    lookup->rc = rc;
    lookup->error = error;
    lookup->list = list;
    lookup->finished = true;
    lookup->done.notify_all();
}
} // namespace

namespace {
// A lookup's failure names the host alone: the port plays no part in it.
LinkFailure Failure(LinkFailureKind kind, const QByteArray& host, QString detail = {})
{
    return {kind, QString::fromLocal8Bit(host), std::move(detail)};
}

// What the name service's answer means to the user: "no such name" is the name's fault, "no
// answer" the name service's.
LinkFailure LookupFailure(int rc, int savedErrno, const QByteArray& host)
{
    QString detail = QString::fromLocal8Bit(gai_strerror(rc));
    if (rc == EAI_SYSTEM)
        detail = QString::fromLocal8Bit(std::strerror(savedErrno));
    // Example: EAI_NONAME gives HostNotFound, EAI_AGAIN gives NameService, EAI_MEMORY gives Other;
    // EAI_NODATA and EAI_ADDRFAMILY count only where the system defines them.
    const bool unknown = rc == EAI_NONAME
#ifdef EAI_NODATA
                         || rc == EAI_NODATA
#endif
#ifdef EAI_ADDRFAMILY
                         || rc == EAI_ADDRFAMILY
#endif
        ;
    const LinkFailureKind kind = unknown                             ? LinkFailureKind::HostNotFound
                                 : rc == EAI_AGAIN || rc == EAI_FAIL ? LinkFailureKind::NameService
                                                                     : LinkFailureKind::Other;
    return Failure(kind, host, detail);
}

LinkFailure ConnectFailure(int error, const QString& target)
{
    // Only ECONNREFUSED and ETIMEDOUT get kinds of their own; Connect passes ETIMEDOUT for its own
    // poll timeout too, so both timeouts read alike.
    const LinkFailureKind kind = error == ECONNREFUSED ? LinkFailureKind::Refused
                                 : error == ETIMEDOUT  ? LinkFailureKind::TimedOut
                                                       : LinkFailureKind::Other;
    return {kind, target, QString::fromLocal8Bit(std::strerror(error))};
}
} // namespace

LinkFailure TcpAddress::Resolve(const QByteArray& host, const QByteArray& service,
                                std::chrono::milliseconds limit)
{
    // Set before anything can fail, so later Connect failures name e.g. "printer.local:9100".
    m_target = QString::fromLocal8Bit(host + ':' + service);
    auto lookup = std::make_shared<Lookup>();
    lookup->host = host;
    lookup->service = service;
    try {
        // Detached, never joined: a hung lookup cannot hold the caller past limit.
        std::thread([lookup] { RunLookup(lookup); }).detach();
    } catch (const std::system_error& e) {
        return Failure(LinkFailureKind::Other, host, QString::fromLocal8Bit(e.what()));
    }
    std::unique_lock lock(lookup->mutex);
    const auto finished = [&] { return lookup->finished; };
    if (limit.count() > 0) {
        // Returns false only when finished is still false at the deadline; setting abandoned under
        // the same lock hands the list to the thread.
        if (!lookup->done.wait_for(lock, limit, finished)) {
            lookup->abandoned = true;
            return Failure(LinkFailureKind::LookupTimedOut, host);
        }
    } else {
        lookup->done.wait(lock, finished);
    }
    addrinfo* const list = lookup->list;
    if (lookup->rc != 0 || !list)
        return LookupFailure(lookup->rc == 0 ? EAI_NONAME : lookup->rc, lookup->error, host);
    // An address too long for the buffer leaves the earlier address fields unchanged and reports
    // Other.
    const bool fits = list->ai_addrlen <= m_address.size();
    if (fits) {
        std::memcpy(m_address.data(), list->ai_addr, list->ai_addrlen);
        m_length = static_cast<unsigned>(list->ai_addrlen);
        m_family = list->ai_family;
        m_type = list->ai_socktype;
        m_protocol = list->ai_protocol;
    }
    freeaddrinfo(list);
    lookup->list = nullptr;
    if (!fits)
        return Failure(LinkFailureKind::Other, host, QStringLiteral("address too long"));
    return {};
}

int TcpAddress::CreateSocket() const
{
    // m_length stays 0 until a Resolve succeeds, so an unresolved address gives -1 without a
    // system call.
    if (m_length == 0)
        return -1;
    return ::socket(m_family, m_type | SOCK_CLOEXEC, m_protocol);
}

LinkFailure TcpAddress::Connect(int fd, std::chrono::milliseconds limit) const
{
    const auto* address = reinterpret_cast<const sockaddr*>(m_address.data());
    // Zero or less: a plain blocking connect, retried while a signal interrupts it.
    if (limit.count() <= 0) {
        int rc;
        do {
            rc = ::connect(fd, address, m_length);
        } while (rc < 0 && errno == EINTR);
        return rc == 0 ? LinkFailure{} : ConnectFailure(errno, m_target);
    }
    // Connect without blocking and wait for the outcome, so that an unanswered host does not hold
    // the job thread for the system's full SYN retry time.
    const int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || fcntl(fd, F_SETFL, flags | O_NONBLOCK) < 0)
        return ConnectFailure(errno, m_target);
    // Non-blocking connect normally gives EINPROGRESS; an immediate success or any other error
    // skips the wait.
    int error = ::connect(fd, address, m_length) == 0 ? 0 : errno;
    if (error == EINPROGRESS || error == EINTR) {
        pollfd p = {fd, POLLOUT, 0};
        // One deadline for all retries: limit 5000 ms and a signal after 2000 ms leave the next
        // poll about 3000 ms.
        const auto deadline = std::chrono::steady_clock::now() + limit;
        int rc;
        do {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            // A passed deadline is clamped to 0, so poll returns at once instead of waiting
            // without end.
            rc = ::poll(&p, 1, static_cast<int>(std::max<long long>(0, left.count())));
        } while (rc < 0 && errno == EINTR);
        if (rc == 0) {
            error = ETIMEDOUT;
        } else if (rc < 0) {
            error = errno;
        } else {
            socklen_t length = sizeof error;
            // Writability alone is no success: SO_ERROR holds the connect's own result, 0 on
            // success.
            if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
                error = errno;
        }
    }
    // The old flags come back on every path once they were changed; a failed restore is reported
    // only when the connect itself succeeded.
    if (fcntl(fd, F_SETFL, flags) != 0 && error == 0)
        error = errno;
    return error == 0 ? LinkFailure{} : ConnectFailure(error, m_target);
}

void SocketShutdown(int fd)
{
    if (fd >= 0)
        ::shutdown(fd, SHUT_RDWR);
}

void SocketClose(int fd)
{
    if (fd >= 0)
        ::close(fd);
}

void SetSocketBufferSizes(int fd, int bytes)
{
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &bytes, sizeof bytes);
}

long SocketSend(int fd, const char* bytes, int length)
{
    if (fd < 0 || length < 0)
        return -1;
    // MSG_NOSIGNAL turns a write to a closed peer into an EPIPE error instead of a signal.
    return ::send(fd, bytes, static_cast<size_t>(length), MSG_NOSIGNAL);
}

long SocketReceive(int fd, char* buffer, int capacity)
{
    if (fd < 0 || capacity < 0)
        return -1;
    // With nothing queued, recv fails with EAGAIN, which the caller sees as -1 like any error.
    return ::recv(fd, buffer, static_cast<size_t>(capacity), MSG_DONTWAIT);
}

} // namespace platform
