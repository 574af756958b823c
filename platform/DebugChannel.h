// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace platform {

/// Writes one piece of text to the debug channel with a single write(2) call:
/// standard error, or the file named by $DALVENA_DEBUG_CHANNEL (appended).
void DebugChannelWrite(const QString& text);

/// Turns the channel off (or on again): a command-line tool keeps standard error for its own
/// messages unless asked for the diagnostic lines.
void SetDebugChannelEnabled(bool enabled);

} // namespace platform
