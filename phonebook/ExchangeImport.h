// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the import parsers share: adding a record's entry, and turning value bytes into text.
#include "phonebook/Exchange.h"

#include <QByteArrayView>
#include <QString>

class PhoneBookStore;

namespace exchange {

/// Adds one record's filtered name and number under the lowest free number, or counts the record
/// as skipped when either is empty (a name of spaces only, what the name filter leaves of a
/// non-Latin name, counts as empty). False ends the parse: no number was free (IDS_IMPORT_NO_FREE_NUMBER).
bool AddRecord(PhoneBookStore& store, const QString& name, const QString& number, ImportResult& result);

/// A vCard or contacts value: white space trimmed, then the name or number filter.
[[nodiscard]] QString FilteredName(const QString& value);
[[nodiscard]] QString FilteredNumber(const QString& value);

/// Bytes in the thread code page as text.
[[nodiscard]] QString FromThreadCodePage(QByteArrayView bytes);
/// UTF-8 bytes as text; bytes that are not valid UTF-8 are read in the thread code page instead
/// (an export in the system's ANSI code page), so no lead byte ever hides a letter.
[[nodiscard]] QString FromUtf8OrThreadCodePage(QByteArrayView bytes);
/// Bytes in a named character set (a vCard CHARSET parameter) as text.
[[nodiscard]] QString FromCharset(QByteArrayView bytes, QByteArrayView charset);

/// ASCII case-insensitive comparison of bytes with a lower-case ASCII word.
[[nodiscard]] bool EqualsWord(QByteArrayView bytes, QByteArrayView lowerWord);

/// The text without a leading UTF-8 byte order mark; `hadMark` tells whether there was one.
[[nodiscard]] QByteArrayView WithoutByteOrderMark(QByteArrayView bytes, bool* hadMark = nullptr);

} // namespace exchange
