// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/Framer.h"

#include "app/Log.h"
#include "device/MessageFormat.h"

#include <algorithm>

namespace {

// Every read of a header goes through here, so the framer decodes only DataLen and checks nothing
// else (not the magic). The caller must guarantee that 32 bytes exist.
constexpr std::size_t kHead = kMsgHeadSize;

std::uint32_t DataLenAt(const char* header)
{
    return MsgHead::Decode(header).DataLen;
}

// 64-bit, so that a DataLen near 4 GiB cannot wrap around.
std::uint64_t MessageSize(std::uint32_t dataLen)
{
    return std::uint64_t{kHead} + dataLen;
}

} // namespace

// Works in two passes. First it finishes a message begun in earlier chunks, then it delivers whole
// messages in place. Example: a 10-byte remainder and a 40-byte chunk. The framer takes 22 bytes
// to finish the header; DataLen 8 gives a size of 40, so it takes 8 more and delivers. The last 10
// bytes are fewer than 32, so they are kept.
void MessageFramer::Feed(const char* bytes, std::size_t length, const Deliver& deliver)
{
    std::size_t pos = 0;
    // Copies no more than the chunk still holds. A short chunk leaves m_buffer partial and pos
    // equal to length.
    auto take = [&](std::size_t want) {
        const std::size_t n = std::min(want, length - pos);
        m_buffer.insert(m_buffer.end(), bytes + pos, bytes + pos + n);
        pos += n;
    };

    if (!m_buffer.empty()) {
        // Complete the message begun in an earlier chunk, copying only its own bytes.
        if (m_buffer.size() < kHead) {
            take(kHead - m_buffer.size());
            if (m_buffer.size() < kHead)
                return;
        }
        const std::uint32_t dataLen = DataLenAt(m_buffer.data());
        // Checked before reserving, so a stream that is out of step never causes a large
        // allocation.
        if (dataLen > kMaxMessageDataLen) {
            Drop(dataLen);
            return;
        }
        const std::size_t size = static_cast<std::size_t>(MessageSize(dataLen));
        m_buffer.reserve(size);
        take(size - m_buffer.size());
        if (m_buffer.size() < size)
            return;
        // Without a deliver function the message is still consumed and the buffer cleared.
        if (deliver)
            deliver(m_buffer.data(), dataLen);
        m_buffer.clear();
    }

    while (length - pos >= kHead) {
        const std::uint32_t dataLen = DataLenAt(bytes + pos);
        if (dataLen > kMaxMessageDataLen) {
            Drop(dataLen);
            return;
        }
        const std::uint64_t size = MessageSize(dataLen);
        // Compares in 64 bits, so a DataLen near the limit cannot wrap the subtraction.
        if (length - pos < size)
            break;
        if (deliver)
            deliver(bytes + pos, dataLen);
        pos += static_cast<std::size_t>(size);
    }

    if (pos < length) {
        // The loop broke here with a header already checked against the limit. Reserving the whole
        // message now lets later chunks append without reallocating.
        if (length - pos >= kHead)
            m_buffer.reserve(static_cast<std::size_t>(MessageSize(DataLenAt(bytes + pos))));
        take(length - pos);
    }
}

void MessageFramer::Drop(std::uint32_t dataLen)
{
    WriteLog(QStringLiteral("消息数据长度 = %1，超出上限，丢弃已接收的数据").arg(dataLen), kLogPlain);
    Reset();
}

bool MessageFramer::Pending() const
{
    return !m_buffer.empty();
}

std::size_t MessageFramer::RemainderSize() const
{
    return m_buffer.size();
}

void MessageFramer::Reset()
{
    // Swapping with an empty vector frees the capacity, where clear() would keep it.
    std::vector<char>().swap(m_buffer);
}
