// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QStringList>

/// The tool's exit codes, one for each way a run can end; `--help` and the manual page list them.
enum ToolExit : int {
    kExitDone = 0,
    kExitDeviceFailed = 1, // the device failed, refused or accepted only part
    kExitUsage = 2,        // a wrong command line, or the user declined
    kExitFile = 3,         // a file, standard input or standard output could not be read or written
    kExitUnconfirmed = 4,  // a write the device did not confirm: it may hold the new phonebook
    kExitSource = 5,       // the address-book source failed
    kExitSignal = 128,     // plus the signal's number: stopped by SIGINT (130) or SIGTERM (143)
};

/// Runs dalvena-phonebook with its arguments (without the program name); needs a
/// QCoreApplication. Returns the exit code.
[[nodiscard]] int RunPhonebookTool(const QStringList& arguments);
