// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <memory>

namespace platform {

/// A file written whole or not at all: the bytes go to a temporary file beside it, which replaces
/// the file only on `Commit`. Until then, and after any failure, the old file is untouched.
/// A target that exists and is no regular file (a device, a pipe) cannot be replaced and is
/// written directly; a pipe that nobody reads fails at once.
class SaveFileWriter
{
public:
    /// Synced: the bytes reach the disk before the file is replaced, so it survives a crash.
    /// Transient: a file that lives only until another program reads it (a page for the fax
    /// driver) is replaced without waiting for the disk; it is still never seen half-written,
    /// and the old file is removed only once the new one is complete, just before the rename.
    enum class Durability { Synced, Transient };

    explicit SaveFileWriter(const QString& path, Durability durability = Durability::Synced);
    ~SaveFileWriter();

    bool Open();
    bool Write(const char* data, qint64 size);
    /// Replaces the file; false when any step failed, the temporary file is then removed.
    bool Commit();
    /// The system's reason for the first failure.
    [[nodiscard]] QString Reason() const { return m_reason; }

private:
    bool Fail();

    enum class Kind { Saved, Direct, Renamed };

    std::unique_ptr<QFileDevice> m_file;
    Kind m_kind = Kind::Saved;
    QString m_path;
    QString m_reason;
};

/// Writes a whole file or nothing. On failure the old file is untouched and `error` (when given)
/// holds the system's reason.
bool SaveFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);

} // namespace platform
