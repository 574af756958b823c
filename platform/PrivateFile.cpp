// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PrivateFile.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr qint64 kMaxBytes = qint64{64} * 1024;

// Stores the reason only when the caller passed a place for it. It always returns false, so
// callers can return its result directly.
bool Fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

} // namespace

bool ReadOwnerOnlyFile(const QString& path, QByteArray& bytes, QString* error)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return Fail(error, QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    // Closes the descriptor on every return after a successful open.
    struct Closer
    {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    struct stat st = {};
    if (::fstat(fd, &st) != 0)
        return Fail(error, QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    if (!S_ISREG(st.st_mode))
        return Fail(error, QStringLiteral("%1: not a regular file").arg(path));
    // Only the read bits for group and others refuse the file; write bits are not looked at.
    if ((st.st_mode & (S_IRGRP | S_IROTH)) != 0)
        return Fail(error, QStringLiteral("%1: others than its owner can read it (chmod 600 %1)").arg(path));
    if (st.st_size > kMaxBytes)
        return Fail(error, QStringLiteral("%1: larger than %2 bytes").arg(path).arg(kMaxBytes));

    // The buffer is one byte past the size from fstat, so a file that has grown since is noticed:
    // filling the buffer exactly means more may follow.
    QByteArray read(static_cast<qsizetype>(st.st_size) + 1, Qt::Uninitialized);
    qsizetype total = 0;
    for (;;) {
        const ssize_t n = ::read(fd, read.data() + total, static_cast<std::size_t>(read.size() - total));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Fail(error,
                        QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno))));
        if (n == 0)
            break;
        total += n;
        // A 100-byte file gets a 101-byte buffer; if 101 bytes arrive, the buffer grows to 202.
        // Growth past 64 KiB is refused.
        if (total == read.size()) {
            if (total > kMaxBytes)
                return Fail(error, QStringLiteral("%1: larger than %2 bytes").arg(path).arg(kMaxBytes));
            read.resize(total * 2);
        }
    }
    // bytes is left untouched on any failure.
    read.truncate(total);
    bytes = read;
    return true;
}

} // namespace platform
