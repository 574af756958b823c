// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "phonebook/PhoneBookData.h"

#include <QByteArray>
#include <QString>

/// A user's text as the store keeps it: its first 32 characters (a surrogate pair never split),
/// in the code page, cut at the last whole character within 32 bytes, zeros to the field's end.
void TextToField(char (&field)[kTextField], const QString& text, int codePage);

/// The bytes of a stored text up to its terminator: what the device shows, and what two fields
/// are compared by.
[[nodiscard]] QByteArray FieldBytes(const char (&field)[kTextField]);
