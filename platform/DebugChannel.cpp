// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DebugChannel.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {
enum class Mode { FromEnvironment, On, Off };
std::atomic<Mode> g_mode{Mode::FromEnvironment};

const char* ChannelFile()
{
    const char* file = std::getenv("DALVENA_DEBUG_CHANNEL");
    return file && *file ? file : nullptr;
}
} // namespace

void SetDebugChannelEnabled(bool enabled)
{
    g_mode = enabled ? Mode::On : Mode::Off;
}

bool DebugChannelListened()
{
    switch (g_mode.load()) {
    case Mode::On:
        return true;
    case Mode::Off:
        return false;
    case Mode::FromEnvironment:
        break;
    }
    const char* debug = std::getenv("DALVENA_DEBUG");
    return ChannelFile() || (debug && std::strcmp(debug, "1") == 0);
}

void DebugChannelWrite(const QString& text)
{
    // A terminal the program was started from stays quiet unless someone listens.
    if (!DebugChannelListened())
        return;
    const QByteArray bytes = text.toUtf8();
    if (bytes.isEmpty())
        return;
    const char* file = ChannelFile();
    int fd = STDERR_FILENO;
    bool own = false;
    if (file) {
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
