// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the contact readers share: the text of a file and of its values, and the number in a value.
#include "phonebook/Exchange.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace exchange {

/// The text of a contact file as bytes the readers split: UTF-16 (by its byte order mark) as
/// UTF-8, a UTF-8 byte order mark dropped, everything from the first NUL on cut off.
[[nodiscard]] QByteArray ContactFileText(QByteArrayView bytes);

/// A value's bytes as text: UTF-8 when they decode as UTF-8, else the thread code page.
[[nodiscard]] QString ValueText(QByteArrayView bytes);
/// Bytes in a named character set (a vCard CHARSET parameter) as text.
[[nodiscard]] QString FromCharset(QByteArrayView bytes, QByteArrayView charset);

/// The one number of a value: the first of several that Google puts in one cell (" ::: "), up to
/// an extension ("ext. 12", "x12", ";ext=12", any letter or ';' after its first digit).
[[nodiscard]] QString NumberOfValue(const QString& value);

/// How a fax number is qualified: the business fax is taken before one without a qualifier,
/// which is taken before the home fax.
enum FaxRank : int { NoFax = -1, HomeFax = 0, PlainFax = 1, WorkFax = 2 };

/// ASCII case-insensitive comparison of bytes with a lower-case ASCII word.
[[nodiscard]] bool EqualsWord(QByteArrayView bytes, QByteArrayView lowerWord);

/// The readers behind ReadContacts, on the text of ContactFileText: each record to `take`, the
/// refusal (if any) in the result.
[[nodiscard]] ContactReadResult ReadVCards(QByteArrayView text, const RecordSink& take);
[[nodiscard]] ContactReadResult ReadCsv(QByteArrayView text, const RecordSink& take);

} // namespace exchange
