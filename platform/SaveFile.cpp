#include "platform/SaveFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

SaveFileWriter::SaveFileWriter(const QString& path)
{
    // Renaming over a device node or a pipe would replace it with a plain file.
    const QFileInfo target(path);
    m_direct = target.exists() && !target.isFile();
    if (m_direct)
        m_file = std::make_unique<QFile>(path);
    else
        m_file = std::make_unique<QSaveFile>(path);
}

SaveFileWriter::~SaveFileWriter() = default;

bool SaveFileWriter::Fail()
{
    if (m_reason.isEmpty())
        m_reason = m_file->errorString();
    if (!m_direct)
        static_cast<QSaveFile*>(m_file.get())->cancelWriting();
    return false;
}

bool SaveFileWriter::Open()
{
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Unbuffered;
    return m_file->open(m_direct ? mode | QIODevice::Truncate : mode) || Fail();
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
    if (!m_direct)
        return static_cast<QSaveFile*>(m_file.get())->commit() || Fail();
    m_file->close();
    return m_file->error() == QFileDevice::NoError || Fail();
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
