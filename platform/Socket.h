// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/LinkFailure.h"

#include <QByteArray>
#include <array>
#include <chrono>

namespace platform {

/// The first address a host name resolves to, for a TCP connection.
class TcpAddress
{
public:
    /// Resolves host and service with any address family and a stream socket; keeps the first
    /// address only. A failure when the name does not resolve (HostNotFound, or Other with the
    /// name service's words) or not within `limit` (LookupTimedOut; zero or less: as long as the
    /// system takes); a lookup still running then is left to end on its own.
    [[nodiscard]] LinkFailure Resolve(const QByteArray& host, const QByteArray& service,
                                      std::chrono::milliseconds limit = std::chrono::milliseconds(0));
    /// A new blocking socket of the address's family, type and protocol; -1 on failure.
    [[nodiscard]] int CreateSocket() const;
    /// Connects the socket; a limit of zero or less waits as long as the system does. On failure
    /// (Refused, TimedOut, or Other with the system's words) the socket is left open for the
    /// caller to close.
    [[nodiscard]] LinkFailure Connect(int fd, std::chrono::milliseconds limit) const;

private:
    std::array<unsigned char, 128> m_address{};
    unsigned m_length = 0;
    int m_family = 0;
    int m_type = 0;
    int m_protocol = 0;
    QString m_target; // "host:port", for the failures
};

/// Shuts a socket down in both directions (the peer sees the end at once).
void SocketShutdown(int fd);
void SocketClose(int fd);
/// Requests receive and send buffers of the given size; the results are not examined.
void SetSocketBufferSizes(int fd, int bytes);
/// One blocking send that never raises SIGPIPE; bytes sent or -1.
[[nodiscard]] long SocketSend(int fd, const char* bytes, int length);
/// One receive that never blocks; bytes received, 0 when the peer has closed, -1 on error or when
/// nothing is there.
[[nodiscard]] long SocketReceive(int fd, char* buffer, int capacity);

} // namespace platform
