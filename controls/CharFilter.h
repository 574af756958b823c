// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

/// Character filters of the edit controls, also used on imported values.
enum CharFilterKind : int { FaxNumberChars = 21, NameChars = 22, SearchChars = 23, NoFilter = -1 };

/// Keeps, in order, the characters of a pasted text that the filter allows.
[[nodiscard]] QString FilterPasteText(const QString& text, int filter);

/// Whether a typed character goes to the edit under the filter; `editEmpty` tells whether the edit
/// holds no text yet (filter 22 refuses a leading space).
[[nodiscard]] bool AcceptTypedChar(QChar c, int filter, bool editEmpty);
