// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared by the transport and emulator tests: runs the device emulator as a child process and
// writes out the device messages byte by byte, independently of the program's message code.
#include "device/DeviceTransport.h"
#include "device/ReceiveQueue.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>
#include <cstdint>

namespace emutest {

/// The emulator on its own loopback address at a free port, optionally with a pseudo-terminal.
class Emulator
{
public:
    ~Emulator() { Stop(); }

    /// Starts it and waits for its LISTENING line (and PTY line when asked for); Port is then its
    /// TCP port. Port 0 picks a free one.
    bool Start(const QString& address, QStringList args, const QByteArray& port = "0")
    {
        // --watch-stdin: a test killed by its runner leaves no emulator behind.
        args << QStringLiteral("--watch-stdin") << QStringLiteral("--listen")
             << address + QLatin1Char(':') + QString::fromLatin1(port);
        m_process.setProgram(QStringLiteral(MFP_EMULATOR_PATH));
        m_process.setArguments(args);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        if (!m_process.waitForStarted(10000))
            return false;
        for (;;) {
            while (!m_process.canReadLine()) {
                if (!m_process.waitForReadyRead(10000))
                    return false;
            }
            const QByteArray line = m_process.readLine().trimmed();
            if (line.startsWith("PTY ")) {
                PtyPath = QString::fromLocal8Bit(line.mid(4));
            } else if (line.startsWith("LISTENING ")) {
                Port = line.mid(line.lastIndexOf(':') + 1);
                break;
            }
        }
        return !Port.isEmpty();
    }

    void Stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
        m_process.waitForFinished(10000);
    }

    int ExitCode() const { return m_process.exitCode(); }

    QByteArray Port;
    QString PtyPath;

private:
    QProcess m_process;
};

inline QByteArray Le32(std::uint32_t v)
{
    QByteArray b;
    for (int i = 0; i < 4; ++i)
        b += char((v >> (8 * i)) & 0xFF);
    return b;
}

/// A 32-byte message header.
inline QByteArray Header(std::uint32_t command, std::uint32_t dataType, std::int64_t status,
                         qsizetype dataLen, const QByteArray& magic = "1PFM")
{
    return magic + Le32(command) + Le32(dataType) + Le32(0) + Le32(static_cast<std::uint32_t>(status)) +
           Le32(static_cast<std::uint32_t>(dataLen)) + QByteArray(8, '\0');
}

/// A fixed 32-byte text field, NUL-padded.
inline QByteArray Field(const QByteArray& text)
{
    return text.left(32) + QByteArray(32 - qMin(32, int(text.size())), '\0');
}

inline const QByteArray kReadRequest = QByteArray("@FAX") + Header(15, 1, 0, 0);

/// A small phonebook as the emulator's file holds it, and its lists on the wire (code page 1252).
inline const char kFixture[] = "# fixture\n"
                               "entry\t1\tAnna Berger\t+43 1 512 3456\n"
                               "entry\t7\tZo\xc3\xab Clarke\t+44 161 234 5678\n"
                               "group\t1\tSales\t7,1\n";

inline QByteArray FixtureSpeedDials()
{
    return QByteArray("\x01\x02", 2) + char(1) + Field("Anna Berger") + Field("+43 1 512 3456") + char(7) +
           Field("Zo\xeb Clarke") + Field("+44 161 234 5678");
}

inline QByteArray FixtureGroups()
{
    QByteArray members(99, '\0');
    members[0] = 7;
    members[1] = 1;
    return QByteArray("\x02\x01", 2) + char(201) + Field("Sales") + char(2) + members;
}

/// Both read replies as the emulator sends them for the fixture.
inline QByteArray FixtureReadReply()
{
    const QByteArray sd = FixtureSpeedDials();
    const QByteArray gr = FixtureGroups();
    return Header(15, 1, 0, sd.size()) + sd + Header(15, 2, 0, gr.size()) + gr;
}

inline QString WriteFixture(const QString& dir)
{
    const QString path = dir + QStringLiteral("/phonebook.txt");
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(kFixture);
    return path;
}

/// Moves the bytes of every queued block onto `received`; returns the number of bytes received so
/// far. `jobs` collects the job each block is stamped with.
inline qsizetype Drain(ReceiveQueue& queue, QByteArray& received, int* blocks = nullptr,
                       QList<JobId>* jobs = nullptr)
{
    while (auto block = queue.TakeFirst()) {
        received += block->Bytes;
        if (blocks)
            ++*blocks;
        if (jobs && !jobs->contains(block->Job))
            *jobs << block->Job;
    }
    return received.size();
}

/// Collects a reply of `size` bytes as the receive path would: whenever a block leaves it
/// incomplete, the transport is asked for another read (the USB reader reads once per request).
/// A short reply shows in the caller's comparison.
inline QByteArray Receive(DeviceTransport& transport, ReceiveQueue& queue, qsizetype size)
{
    QByteArray received;
    transport.RequestRead();
    auto receive = [&] {
        const qsizetype before = received.size();
        Drain(queue, received);
        if (received.size() != before && received.size() < size)
            transport.RequestRead();
        return received.size();
    };
    (void)QTest::qWaitFor([&] { return receive() >= size; }, 10000);
    return received;
}

} // namespace emutest
