// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/LinkFailure.h"

#include <QString>

/// The one line that tells the user why the device could not be reached, in the current
/// language; empty when there is no failure. The window shows it below the message of the
/// outcome, the command-line tool prints it.
[[nodiscard]] QString LinkReasonText(const platform::LinkFailure& failure);
