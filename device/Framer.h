#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

/// Cuts a received byte stream into whole messages (32-byte header + DataLen bytes), keeping the
/// bytes after the last whole message as a remainder for the next chunk.
class MessageFramer
{
public:
    /// Called for each whole message: its first header byte and its DataLen.
    using Deliver = std::function<void(const char* message, std::uint32_t dataLen)>;

    /// Feeds one chunk; delivers every message completed by it, in stream order.
    void Feed(const char* bytes, std::size_t length, const Deliver& deliver);
    /// True when the bytes kept back end inside a message (more must be read).
    [[nodiscard]] bool Pending() const;
    [[nodiscard]] std::size_t RemainderSize() const;
    /// Drops the remainder.
    void Reset();

private:
    std::vector<char> m_buffer;
    std::size_t m_start = 0;
};
