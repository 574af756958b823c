#pragma once
#include <QByteArray>
#include <QString>

namespace platform {

/// Writes a whole file or nothing: the bytes go to a temporary file beside it, which then replaces
/// the file. On failure the old file is untouched and `error` (when given) holds the system's reason.
bool SaveFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);

} // namespace platform
