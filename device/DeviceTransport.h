// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "device/ReceiveQueue.h"
#include "platform/LinkFailure.h"

#include <chrono>

/// Logs that a link was cut off because its received bytes passed the receive queue's limit.
void LogQueueFull();

/// The outcome of opening a link: true when it is open, else the failure says why.
struct OpenResult
{
    OpenResult() = default;
    OpenResult(platform::LinkFailure failure)
        : Failure(std::move(failure)) {} // NOLINT: a failure is a result
    platform::LinkFailure Failure;
    explicit operator bool() const { return !Failure.Failed(); }
};

/// One link to the device, as the job thread sees it: opened anew for every job, written piece by
/// piece, closed when the job ends. Received bytes go to the ReceiveQueue the transport was made
/// with, stamped with the job the link was opened for.
class DeviceTransport
{
public:
    virtual ~DeviceTransport() = default;
    /// Opens the link for `job`, closing one left open by an earlier job. False, with the reason,
    /// when the device is not reachable.
    [[nodiscard]] virtual OpenResult Open(JobId job) = 0;
    /// Writes one piece; the result is the number of bytes the system reports as written (it is
    /// only logged), 0 or -1 when nothing was written.
    virtual int Send(const char* bytes, int length) = 0;
    virtual void Close() = 0;
    /// Asks for more received bytes: the USB link reads on request; the network link is notified
    /// by the socket itself and ignores this.
    virtual void RequestRead() = 0;
    /// The longest an open may take from the next job on (the network link's name lookup and
    /// connect); links that cannot hang ignore it.
    virtual void SetOpenLimit(std::chrono::milliseconds) {}
    /// Starts and stops a reader thread of the link's own, where it has one (USB).
    virtual void StartReader() {}
    virtual void StopReader() {}
    /// The end of the link, whatever a job thread is doing: the reader stops; the USB link also
    /// closes and waits until the printer is given back.
    virtual void Shutdown() { StopReader(); }
};
