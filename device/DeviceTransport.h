// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

/// Logs that a link was cut off because its received bytes passed the receive queue's limit.
void LogQueueFull();

/// One link to the device, as the job thread sees it: opened anew for every job, written piece by
/// piece, closed by the job's final reply. Received bytes go to the ReceiveQueue the transport was
/// made with.
class DeviceTransport
{
public:
    virtual ~DeviceTransport() = default;
    /// Opens the link, closing one left open by an earlier job. False when the device is not reachable.
    [[nodiscard]] virtual bool Open() = 0;
    /// Writes one piece; the result is the number of bytes the system reports as written (it is
    /// only logged), 0 or -1 when nothing was written.
    virtual int Send(const char* bytes, int length) = 0;
    virtual void Close() = 0;
    /// Asks for more received bytes: the USB link reads on request; the network link is notified
    /// by the socket itself and ignores this.
    virtual void RequestRead() = 0;
};
