// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>

namespace platform {

/// Reads a small regular file that holds a secret. Refused, with the reason in `error`, when its
/// group or other users may read it (the bits are taken from the opened file, so a file swapped
/// after the check is never read), when it is not a regular file or when it is larger than 64 KiB.
bool ReadOwnerOnlyFile(const QString& path, QByteArray& bytes, QString* error);

} // namespace platform
