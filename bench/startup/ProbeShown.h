// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdlib>
#include <unistd.h>

// Tells the benchmark that the window is shown: one byte on the descriptor it named, so that the
// time to the window is measured without the program's exit.
inline void TellShown()
{
    if (const char* fd = std::getenv("DALVENA_PROBE_FD")) {
        const char byte = 1;
        [[maybe_unused]] const auto written = ::write(std::atoi(fd), &byte, 1);
    }
}
