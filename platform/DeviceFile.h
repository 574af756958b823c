// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/DeviceChannel.h"

#include <QString>

namespace platform {

/// A device file (such as the kernel's USB printer device /dev/usb/lpN) opened for reading and
/// writing.
class DeviceFile final : public DeviceChannel
{
public:
    DeviceFile();
    ~DeviceFile() override;
    DeviceFile(const DeviceFile&) = delete;
    DeviceFile& operator=(const DeviceFile&) = delete;

    [[nodiscard]] bool Open(const QString& path);
    [[nodiscard]] int Write(const char* bytes, int length, std::chrono::milliseconds wait) override;
    [[nodiscard]] int Read(char* buffer, int capacity, std::chrono::milliseconds wait) override;
    void Interrupt() override;

private:
    int m_fd = -1;
    int m_wake = -1;
};

} // namespace platform
