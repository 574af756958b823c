// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SocketStartup.h"

#include <csignal>
#include <cstdlib>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

bool SocketStartup()
{
    // A test seam: simulates a machine without a socket layer.
    if (const char* fail = std::getenv("DALVENA_FAIL_SOCKET_STARTUP"); fail && *fail == '1')
        return false;
    std::signal(SIGPIPE, SIG_IGN);
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        const int fd6 = ::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd6 < 0)
            return false;
        ::close(fd6);
        return true;
    }
    ::close(fd);
    return true;
}

} // namespace platform
