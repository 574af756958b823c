// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DebugChannel.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {
std::atomic<bool> g_enabled{true};
} // namespace

void SetDebugChannelEnabled(bool enabled)
{
    g_enabled = enabled;
}

void DebugChannelWrite(const QString& text)
{
    if (!g_enabled)
        return;
    const QByteArray bytes = text.toUtf8();
    if (bytes.isEmpty())
        return;
    const char* file = std::getenv("DALVENA_DEBUG_CHANNEL");
    int fd = STDERR_FILENO;
    bool own = false;
    if (file && *file) {
        // O_APPEND makes each write land whole at the end, whatever the thread or process.
        fd = ::open(file, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (fd < 0)
            return;
        own = true;
    }
    ssize_t r;
    do {
        r = ::write(fd, bytes.constData(), static_cast<size_t>(bytes.size()));
    } while (r < 0 && errno == EINTR);
    if (own)
        ::close(fd);
}

} // namespace platform
