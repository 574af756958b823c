#include "device/ReceiveQueue.h"

void ReceiveQueue::Append(const char* bytes, std::size_t length)
{
    QByteArray block(bytes, static_cast<qsizetype>(length));
    {
        std::lock_guard lock(m_mutex);
        m_blocks.push_back(std::move(block));
    }
    m_dataAvailable.Set();
}

std::optional<QByteArray> ReceiveQueue::TakeFirst()
{
    std::lock_guard lock(m_mutex);
    if (m_blocks.empty())
        return std::nullopt;
    QByteArray block = std::move(m_blocks.front());
    m_blocks.pop_front();
    return block;
}

std::size_t ReceiveQueue::Count() const
{
    std::lock_guard lock(m_mutex);
    return m_blocks.size();
}

void ReceiveQueue::Clear(const std::function<void()>& alsoUnderLock)
{
    std::lock_guard lock(m_mutex);
    m_blocks.clear();
    if (alsoUnderLock)
        alsoUnderLock();
}
