// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "phonebook/PhoneBookData.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

/// A backup of a device's phonebook: a versioned, indented JSON text that a person can read and
/// diff. Texts are kept readable in the backup's code page; a field whose bytes that text does not
/// give back exactly is kept as hex as well, so a restore sends the device the bytes it had.
namespace backup {

inline constexpr int kVersion = 1;
/// No backup comes near this size (a full phonebook is some 100 KB); a larger input, a device
/// such as /dev/zero or a pipe without end, is refused instead of filling the memory.
inline constexpr qint64 kMaxBytes = qint64{16} * 1024 * 1024;

/// The whole of `device` (a file, standard input) into `bytes`; false with the reason in `error`
/// when it cannot be read or holds more than kMaxBytes.
[[nodiscard]] bool ReadBytes(QIODevice& device, QByteArray& bytes, QString* error);

/// The backup of a phonebook's entries and groups, their texts read in `codePage`.
[[nodiscard]] QByteArray Write(const PhoneBookData& data, int codePage);

/// Reads a backup into `data` (its entries and groups replaced) and checks it with Validate. A
/// damaged or foreign file, or one no device could hold, leaves `data` untouched and returns false
/// with the reason in `error`; what Validate left out is said in `warnings`.
[[nodiscard]] bool Read(const QByteArray& bytes, PhoneBookData& data, QString* error,
                        QStringList* warnings = nullptr);

/// Whether a device could hold the phonebook: at most 200 entries numbered 1 to 200, each number
/// once; at most 10 groups numbered 1 to 10, each once, of at most 99 members; every name and
/// number within its 32-byte field. A member that names no entry (a device's group list skips
/// such members) is left out, with one line in `warnings`. False, with the first fault in
/// `error`, when the phonebook cannot be sent.
[[nodiscard]] bool Validate(PhoneBookData& data, QString* error, QStringList* warnings = nullptr);

} // namespace backup
