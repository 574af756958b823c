// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SaveFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

SaveFileWriter::SaveFileWriter(const QString& path, Durability durability) : m_path(path)
{
    // Renaming over a device node or a pipe would replace it with a plain file.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile()) {
        m_kind = Kind::Direct;
        m_file = std::make_unique<QFile>(path);
    } else if (durability == Durability::Transient) {
        // QSaveFile always waits for the disk; a transient file only needs the rename.
        m_kind = Kind::Renamed;
        m_file = std::make_unique<QFile>();
        // As QSaveFile does, a link is followed and the file it names replaced.
        if (target.isSymLink())
            m_path = target.symLinkTarget();
    } else {
        m_file = std::make_unique<QSaveFile>(path);
    }
}

SaveFileWriter::~SaveFileWriter()
{
    if (m_kind == Kind::Renamed && m_file->isOpen())
        Fail();
}

bool SaveFileWriter::Fail()
{
    if (m_reason.isEmpty())
        m_reason = m_file->errorString();
    if (m_kind == Kind::Saved)
        static_cast<QSaveFile*>(m_file.get())->cancelWriting();
    else if (m_kind == Kind::Renamed && !m_file->fileName().isEmpty())
        static_cast<QFile*>(m_file.get())->remove();
    return false;
}

bool SaveFileWriter::Open()
{
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Unbuffered;
    switch (m_kind) {
    case Kind::Direct: {
        // Opened without waiting: a pipe that nobody reads fails at once (ENXIO) instead of
        // holding the program for ever; the writes then wait as usual.
        const int fd =
            ::open(QFile::encodeName(m_path).constData(), O_WRONLY | O_TRUNC | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            m_reason = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        if (static_cast<QFile*>(m_file.get())->open(fd, mode, QFileDevice::AutoCloseHandle))
            return true;
        ::close(fd);
        return Fail();
    }
    case Kind::Saved:
        return m_file->open(mode) || Fail();
    case Kind::Renamed:
        break;
    }
    // A new file beside the target, never one that is already there.
    auto* file = static_cast<QFile*>(m_file.get());
    for (int attempt = 0; attempt < 100; ++attempt) {
        file->setFileName(m_path + QStringLiteral(".tmp") +
                          QString::number(QRandomGenerator::global()->generate(), 36));
        if (file->open(mode | QIODevice::NewOnly))
            return true;
        if (file->error() != QFileDevice::OpenError || !file->exists())
            break;
    }
    m_reason = file->errorString();
    file->setFileName(QString());
    return false;
}

bool SaveFileWriter::Write(const char* data, qint64 size)
{
    if (!m_reason.isEmpty())
        return false;
    // A short write carries no reason; the next one fails with it (a full disk, a size limit).
    while (size > 0) {
        const qint64 written = m_file->write(data, size);
        if (written <= 0)
            return Fail();
        data += written;
        size -= written;
    }
    return true;
}

bool SaveFileWriter::Commit()
{
    if (!m_reason.isEmpty())
        return false;
    switch (m_kind) {
    case Kind::Saved:
        return static_cast<QSaveFile*>(m_file.get())->commit() || Fail();
    case Kind::Direct:
        m_file->close();
        return m_file->error() == QFileDevice::NoError || Fail();
    case Kind::Renamed:
        break;
    }
    m_file->close();
    if (m_file->error() != QFileDevice::NoError)
        return Fail();
    // The old file goes first: renaming over it makes some file systems (ext4) write the new
    // one out to the disk at once, the very wait a transient file avoids. A rename into the
    // emptied name fails only if the directory itself became unwritable.
    (void)std::remove(QFile::encodeName(m_path).constData());
    if (std::rename(QFile::encodeName(m_file->fileName()).constData(),
                    QFile::encodeName(m_path).constData()) != 0) {
        m_reason = QString::fromLocal8Bit(std::strerror(errno));
        return Fail();
    }
    return true;
}

bool SaveFile(const QString& path, const QByteArray& bytes, QString* error)
{
    SaveFileWriter file(path);
    const bool saved = file.Open() && file.Write(bytes.constData(), bytes.size()) && file.Commit();
    if (!saved && error)
        *error = file.Reason();
    return saved;
}

} // namespace platform
