// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

/// How a device job ended: one vocabulary for the sync service, the progress box and the
/// command-line tool (whose exit code is one switch over it).
enum class JobOutcome {
    Success,     ///< the device read or took the whole phonebook
    Failed,      ///< the device refused or reported an error, a read came damaged, a write half taken
    TimedOut,    ///< a read got no whole answer in time
    Unconfirmed, ///< a write went out but its answer did not come: the device may hold it or not
    Unreachable, ///< the link could not be opened, or closed before the request went out
};
