// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DeviceFile.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds until the deadline, clamped at 0 so poll never gets a negative timeout, which would
// wait without limit; a deadline already 5 ms past gives 0, so poll only checks once.
int MillisecondsLeft(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::max<long long>(0, left));
}

} // namespace

// The eventfd counts Interrupt calls and never blocks; when it cannot be made m_wake stays -1 and
// Open refuses.
DeviceFile::DeviceFile() : m_wake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

DeviceFile::~DeviceFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (m_wake >= 0)
        ::close(m_wake);
}

bool DeviceFile::Open(const QString& path)
{
    // A second Open fails, and so does any Open without a wake descriptor, so every transfer can
    // poll one.
    if (m_fd >= 0 || m_wake < 0)
        return false;
    // Nonblocking, so every wait goes through poll, where the deadline and an interrupt both
    // apply.
    m_fd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    return m_fd >= 0;
}

void DeviceFile::Interrupt()
{
    const std::uint64_t one = 1;
    // Raises the eventfd counter; it stays raised until a Read drains it, so an Interrupt with no
    // transfer running ends the next one.
    [[maybe_unused]] const ssize_t r = ::write(m_wake, &one, sizeof one);
}

int DeviceFile::Write(const char* bytes, int length, std::chrono::milliseconds wait)
{
    if (m_fd < 0 || length <= 0)
        return 0;
    const auto deadline = Clock::now() + wait;
    int done = 0;
    while (done < length) {
        const ssize_t n = ::write(m_fd, bytes + done, static_cast<size_t>(length - done));
        if (n > 0) {
            done += static_cast<int>(n);
            continue;
        }
        // Any error other than a full buffer or a signal ends the write, returning the bytes
        // already written.
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            break;
        pollfd p[2] = {{m_fd, POLLOUT, 0}, {m_wake, POLLIN, 0}};
        const int rc = ::poll(p, 2, MillisecondsLeft(deadline));
        if (rc < 0 && errno == EINTR)
            continue;
        // Ends on the deadline, an interrupt, or a device error or hang-up; Write stops on the
        // interrupt without draining it.
        if (rc <= 0 || (p[1].revents & POLLIN) || (p[0].revents & (POLLERR | POLLHUP | POLLNVAL)))
            break;
    }
    return done;
}

int DeviceFile::Read(char* buffer, int capacity, std::chrono::milliseconds wait)
{
    if (m_fd < 0 || capacity <= 0)
        return 0;
    const auto deadline = Clock::now() + wait;
    for (;;) {
        pollfd p[2] = {{m_fd, POLLIN, 0}, {m_wake, POLLIN, 0}};
        const int rc = ::poll(p, 2, MillisecondsLeft(deadline));
        if (rc < 0 && errno == EINTR)
            continue;
        if (rc <= 0)
            return 0;
        // An interrupt wins over data that arrived at the same moment; reading the eventfd resets
        // its counter so later calls wait again.
        if (p[1].revents & POLLIN) {
            std::uint64_t count = 0;
            [[maybe_unused]] const ssize_t r = ::read(m_wake, &count, sizeof count);
            return 0;
        }
        const ssize_t n = ::read(m_fd, buffer, static_cast<size_t>(capacity));
        if (n > 0)
            return static_cast<int>(n);
        // A wake-up with nothing to read retries while time remains; end of file or another error
        // gives 0.
        if (n < 0 && (errno == EAGAIN || errno == EINTR) && MillisecondsLeft(deadline) > 0)
            continue;
        return 0;
    }
}

} // namespace platform
