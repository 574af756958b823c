// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

/// The largest DataLen the framer waits for. No valid message comes near it (a full speed-dial
/// list carries 13002 bytes); a larger value means the stream is out of step.
inline constexpr std::uint32_t kMaxMessageDataLen = 1u << 20;

/// Cuts a received byte stream into whole messages (32-byte header + DataLen bytes), keeping the
/// bytes after the last whole message as a remainder for the next chunk.
class MessageFramer
{
public:
    /// Called for each whole message: its first header byte and its DataLen.
    using Deliver = std::function<void(const char* message, std::uint32_t dataLen)>;

    /// Feeds one chunk; delivers every message completed by it, in stream order. Messages that lie
    /// wholly inside the chunk are delivered in place; only a message split across chunks is
    /// copied. A header announcing more than kMaxMessageDataLen drops the remainder and the rest
    /// of the chunk (logged).
    void Feed(const char* bytes, std::size_t length, const Deliver& deliver);
    /// True when the bytes kept back end inside a message (more must be read).
    [[nodiscard]] bool Pending() const;
    [[nodiscard]] std::size_t RemainderSize() const;
    /// Drops the remainder.
    void Reset();

private:
    void Drop(std::uint32_t dataLen);

    // The beginning of the one message not yet complete; empty when the stream ended on a
    // message boundary.
    std::vector<char> m_buffer;
};
