#pragma once
#include "platform/Event.h"

#include <QByteArray>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>

/// The received bytes on their way from a transport to the receive assembler: a first-in
/// first-out list of blocks under one lock, plus the "data available" event the assembler waits on.
class ReceiveQueue
{
public:
    /// Queues a copy of the bytes as one block (an empty block too) and sets DataAvailable.
    void Append(const char* bytes, std::size_t length);
    /// Takes the oldest block off the queue; nothing when the queue is empty.
    [[nodiscard]] std::optional<QByteArray> TakeFirst();
    [[nodiscard]] std::size_t Count() const;
    /// Drops every block; `alsoUnderLock` runs while the lock is held (the assembler's remainder is
    /// dropped there, so that no half message of an earlier job survives).
    void Clear(const std::function<void()>& alsoUnderLock = {});

    platform::AutoResetEvent& DataAvailable() { return m_dataAvailable; }

private:
    mutable std::mutex m_mutex;
    std::deque<QByteArray> m_blocks;
    platform::AutoResetEvent m_dataAvailable;
};
