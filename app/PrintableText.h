// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text from outside (a device, a file, the command line) on its way to a terminal: no character
// of it may move the cursor, retitle or clear the window, or reorder what follows.
#include <QByteArray>
#include <QString>

/// Whether a character is one a terminal may act on: a C0 control, DEL, a C1 control
/// (U+0080..U+009F; U+009B is CSI to some terminals) or a bidirectional control.
[[nodiscard]] bool IsTerminalControl(char16_t c);

/// The text with each such character written as a visible escape: \xHH up to U+00FF, \uHHHH
/// above. With `keepNewlines` a line feed stays a line break.
[[nodiscard]] QString PrintableText(const QString& text, bool keepNewlines = false);

/// JSON text with DEL and the C1 controls written as \u00XX, as the controls below U+0020 already
/// are: a document printed to a terminal carries no control of its own.
[[nodiscard]] QByteArray EscapeJsonControls(const QByteArray& json);
