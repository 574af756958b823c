// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace platform {

/// Writes one piece of text to the debug channel with a single write(2) call: the file named by
/// $DALVENA_DEBUG_CHANNEL (appended), or standard error when $DALVENA_DEBUG is 1. Without either
/// the text goes nowhere: a terminal the program was started from stays quiet.
void DebugChannelWrite(const QString& text);

/// Turns the channel on (the file, else standard error) or off, whatever the environment says: a
/// command-line tool keeps standard error for its own messages unless asked for the lines.
void SetDebugChannelEnabled(bool enabled);

/// Whether the diagnostic lines go anywhere.
[[nodiscard]] bool DebugChannelListened();

} // namespace platform
