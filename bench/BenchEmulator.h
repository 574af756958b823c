// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device emulator for benchmarks, and a bare client of it: the floor that the program's device
// jobs are measured against.
#include "device/MessageFormat.h"

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace bench {

/// The emulator on 127.0.0.1 at a free port, which DALVENA_DEVICE_PORT then names.
class Emulator
{
public:
    explicit Emulator(const QStringList& args)
    {
        m_process.setProgram(QStringLiteral(MFP_EMULATOR_PATH));
        // Its line per message would fill an unread pipe and stall it.
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_process.setArguments(QStringList{QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0")} + args);
        m_process.start();
        m_process.waitForStarted();
        while (Port == 0 && m_process.waitForReadyRead(10000))
            while (m_process.canReadLine()) {
                const QByteArray line = m_process.readLine().trimmed();
                if (line.startsWith("LISTENING "))
                    Port = line.mid(line.lastIndexOf(':') + 1).toInt();
            }
        qputenv("DALVENA_DEVICE_PORT", QByteArray::number(Port));
    }
    ~Emulator()
    {
        m_process.terminate();
        m_process.waitForFinished();
    }

    int Port = 0;

private:
    QProcess m_process;
};

/// A full phonebook (200 entries, 10 groups of 99 members) as the emulator's file in `dir`.
inline QString WriteFullBook(const QTemporaryDir& dir)
{
    QFile book(dir.filePath(QStringLiteral("book.txt")));
    book.open(QIODevice::WriteOnly);
    for (int i = 1; i <= 200; ++i)
        book.write(
            QStringLiteral("entry\t%1\tContact %1 Example Name\t+49 30 %2\n").arg(i).arg(i * 7919).toUtf8());
    for (int g = 1; g <= 10; ++g) {
        QStringList members;
        for (int m = 0; m < 99; ++m)
            members << QString::number(1 + (g * 13 + m) % 200);
        book.write(
            QStringLiteral("group\t%1\tGroup %1\t%2\n").arg(g).arg(members.join(QLatin1Char(','))).toUtf8());
    }
    return book.fileName();
}

/// The emulator serving a full phonebook from memory, its file in a folder of its own.
struct FullBookDevice
{
    QTemporaryDir dir;
    Emulator emulator;

    FullBookDevice()
        : emulator({QStringLiteral("--phonebook"), WriteFullBook(dir), QStringLiteral("--memory-only")})
    {
    }
};

/// One exchange with nothing of the program in between: connects to the emulator, sends the
/// pieces and reads `replies` whole messages (cut by their DataLen, as the program cuts them).
/// Returns those messages' bytes, or nothing when the emulator did not send them all.
inline QByteArray BareExchange(int port, const QList<QByteArray>& pieces, int replies)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    QByteArray received;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
        for (const QByteArray& p : pieces)
            ::send(fd, p.constData(), static_cast<size_t>(p.size()), MSG_NOSIGNAL);
        std::vector<char> buffer(65536);
        qsizetype at = 0;
        int got = 0;
        while (got < replies) {
            const ssize_t n = ::recv(fd, buffer.data(), buffer.size(), 0);
            if (n <= 0)
                break;
            received.append(buffer.data(), n);
            while (received.size() - at >= kMsgHeadSize) {
                const qsizetype size = kMsgHeadSize + MsgHead::Decode(received.constData() + at).DataLen;
                if (received.size() - at < size)
                    break;
                at += size;
                ++got;
            }
        }
        received.truncate(got < replies ? 0 : at);
    }
    ::close(fd);
    return received;
}

} // namespace bench
