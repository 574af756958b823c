// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {

/// Opens standard input, output and error where whoever started the process left them closed, on
/// /dev/null for reading: the next file, socket or event descriptor would take the number, and
/// output meant for the user would go there. Writes to such an output fail, as they should. Call
/// first in main, before anything opens a descriptor.
void OpenStandardDescriptors();

} // namespace platform
