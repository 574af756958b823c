// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QStringList>

/// The tool's exit codes.
enum ToolExit : int {
    kExitDone = 0,
    kExitDeviceFailed = 1,
    kExitUsage = 2,
    kExitFile = 3,
};

/// Runs dalvena-phonebook with its arguments (without the program name); needs a
/// QCoreApplication. Returns the exit code.
[[nodiscard]] int RunPhonebookTool(const QStringList& arguments);
