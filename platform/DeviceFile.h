#pragma once
#include <QString>
#include <chrono>

namespace platform {

/// A device opened for reading and writing, whose transfers wait at most a given time and can be
/// interrupted from another thread. No transfer outlives its call.
class DeviceFile
{
public:
    DeviceFile();
    ~DeviceFile();
    DeviceFile(const DeviceFile&) = delete;
    DeviceFile& operator=(const DeviceFile&) = delete;

    [[nodiscard]] bool Open(const QString& path);
    [[nodiscard]] bool IsOpen() const { return m_fd >= 0; }
    /// Writes as much of the bytes as the device takes within the wait; the number written.
    [[nodiscard]] int Write(const char* bytes, int length, std::chrono::milliseconds wait);
    /// One read of at most capacity bytes once data is there, waiting at most `wait`; the number
    /// read, 0 on time-out, error, end or interruption.
    [[nodiscard]] int Read(char* buffer, int capacity, std::chrono::milliseconds wait);
    /// Ends a Read or Write in progress (or the next one) at once.
    void Interrupt();

private:
    int m_fd = -1;
    int m_wake = -1;
};

} // namespace platform
