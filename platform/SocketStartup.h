// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {

/// Checks that TCP sockets can be made and ignores SIGPIPE, so that a closed peer never kills the
/// process. False when no socket can be made.
[[nodiscard]] bool SocketStartup();

} // namespace platform
