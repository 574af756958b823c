// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <chrono>

namespace platform {

/// An opened printer interface: the kernel's printer device or a USB interface claimed through
/// libusb. Transfers wait at most a given time and can be interrupted from another thread; no
/// transfer outlives its call.
class DeviceChannel
{
public:
    virtual ~DeviceChannel() = default;
    /// Writes as much of the bytes as the device takes within the wait; the number written.
    [[nodiscard]] virtual int Write(const char* bytes, int length, std::chrono::milliseconds wait) = 0;
    /// One read of at most capacity bytes once data is there, waiting at most `wait`; the number
    /// read, 0 on time-out, error, end or interruption.
    [[nodiscard]] virtual int Read(char* buffer, int capacity, std::chrono::milliseconds wait) = 0;
    /// Ends a Read or Write in progress (or the next one) at once.
    virtual void Interrupt() = 0;
};

} // namespace platform
