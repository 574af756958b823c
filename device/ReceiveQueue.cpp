// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/ReceiveQueue.h"
#include "app/Log.h"
#include "device/DeviceTransport.h"

void LogQueueFull()
{
    WriteLog(QStringLiteral("接收数据超出上限 %1 字节，关闭连接").arg(kReceiveQueueLimit), kLogPlain);
}

bool ReceiveQueue::Append(JobId job, const char* bytes, std::size_t length)
{
    ReceivedBlock block{job, QByteArray(bytes, static_cast<qsizetype>(length)),
                        false}; // copied outside the lock
    {
        std::lock_guard lock(m_mutex);
        // Written as a subtraction so no sum can overflow; m_bytes never passes m_limit, so it
        // cannot wrap either. Example: limit 4,194,304, 4,190,000 queued, 5,000 new bytes: 5,000 >
        // 4,304, so the queue is emptied and false returned.
        if (length > m_limit - m_bytes) {
            // Swapping with an empty deque frees the storage too; the refused block is dropped
            // along with the rest.
            std::deque<ReceivedBlock>().swap(m_blocks);
            m_bytes = 0;
            return false;
        }
        m_bytes += length;
        m_blocks.push_back(std::move(block));
    }
    m_dataAvailable.Set();
    return true;
}

void ReceiveQueue::AppendClosed(JobId job)
{
    {
        std::lock_guard lock(m_mutex);
        // A closed marker holds no bytes, so it leaves m_bytes alone and is never refused by the
        // limit.
        m_blocks.push_back({job, QByteArray(), true});
    }
    m_dataAvailable.Set();
}

std::optional<ReceivedBlock> ReceiveQueue::TakeFirst()
{
    std::lock_guard lock(m_mutex);
    if (m_blocks.empty())
        return std::nullopt;
    ReceivedBlock block = std::move(m_blocks.front());
    m_blocks.pop_front();
    // Takes back exactly what Append added for this block; a closed marker gives 0.
    m_bytes -= static_cast<std::size_t>(block.Bytes.size());
    return block;
}

std::size_t ReceiveQueue::Count() const
{
    std::lock_guard lock(m_mutex);
    return m_blocks.size();
}

std::size_t ReceiveQueue::Bytes() const
{
    std::lock_guard lock(m_mutex);
    return m_bytes;
}

void ReceiveQueue::Clear(const std::function<void()>& alsoUnderLock)
{
    std::lock_guard lock(m_mutex);
    std::deque<ReceivedBlock>().swap(m_blocks);
    m_bytes = 0;
    // Runs after the blocks are dropped and before the lock is released, so no Append can come in
    // between.
    if (alsoUnderLock)
        alsoUnderLock();
}
