// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/Event.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>

/// The number of a device job; 0 is no job.
using JobId = std::uint64_t;

/// Received bytes, stamped with the job whose link read them; or the news that the peer closed it.
struct ReceivedBlock
{
    JobId Job = 0;
    QByteArray Bytes;
    bool Closed = false;
};

/// The most received bytes waiting for the assembler. The largest valid reply holds 13,034 bytes;
/// a peer that sends far more than this without end is cut off rather than followed.
inline constexpr std::size_t kReceiveQueueLimit = std::size_t{4} << 20;

/// The received bytes on their way from a transport to the receive assembler: a first-in
/// first-out list of blocks under one lock, plus the "data available" event the assembler waits on.
class ReceiveQueue
{
public:
    explicit ReceiveQueue(std::size_t limit = kReceiveQueueLimit) : m_limit(limit) {}

    /// Queues a copy of the bytes, read by the link of `job`, as one block (an empty block too) and
    /// sets DataAvailable. When the bytes queued would pass the limit, the block is refused, the
    /// queue drops what it holds (the sender is flooding it) and the result is false: the caller
    /// stops reading that link.
    [[nodiscard]] bool Append(JobId job, const char* bytes, std::size_t length);
    /// Queues the news that the peer closed the link of `job`, after the bytes it sent before.
    void AppendClosed(JobId job);
    /// Takes the oldest block off the queue; nothing when the queue is empty.
    [[nodiscard]] std::optional<ReceivedBlock> TakeFirst();
    [[nodiscard]] std::size_t Count() const;
    /// The bytes queued now.
    [[nodiscard]] std::size_t Bytes() const;
    /// Drops every block; `alsoUnderLock` runs while the lock is held (the assembler's remainder is
    /// dropped there, so that no half message of an earlier job survives).
    void Clear(const std::function<void()>& alsoUnderLock = {});

    platform::AutoResetEvent& DataAvailable() { return m_dataAvailable; }

private:
    const std::size_t m_limit;
    mutable std::mutex m_mutex;
    std::deque<ReceivedBlock> m_blocks;
    std::size_t m_bytes = 0;
    platform::AutoResetEvent m_dataAvailable;
};
