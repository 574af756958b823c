// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "phonebook/PhoneBookData.h"

#include <QByteArray>
#include <QString>

/// A backup of a device's phonebook: a versioned, indented JSON text that a person can read and
/// diff. Texts are kept readable in the backup's code page; a field whose bytes that text does not
/// give back exactly is kept as hex as well, so a restore sends the device the bytes it had.
namespace backup {

inline constexpr int kVersion = 1;

/// The backup of a phonebook's entries and groups, their texts read in `codePage`.
[[nodiscard]] QByteArray Write(const PhoneBookData& data, int codePage);

/// Reads a backup into `data` (its entries and groups replaced). A damaged or foreign file
/// leaves `data` untouched and returns false with the reason in `error`.
[[nodiscard]] bool Read(const QByteArray& bytes, PhoneBookData& data, QString* error);

} // namespace backup
