// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <chrono>
#include <condition_variable>
#include <initializer_list>
#include <memory>
#include <mutex>

namespace platform {

/// An auto-reset event: Set wakes one waiter (or the next one to wait), which clears it.
class AutoResetEvent
{
public:
    AutoResetEvent();
    void Set();
    void Reset();
    /// Waits until set or the timeout passes (negative: no limit); true when it was set.
    bool Wait(std::chrono::milliseconds timeout = std::chrono::milliseconds(-1));
    /// True when set now (and clears it), without waiting.
    bool TryTake();

    /// Waits for the first of the events to be set, earlier ones winning ties; returns its
    /// position in the list, or -1 on timeout (negative timeout: no limit).
    static int WaitForAny(std::initializer_list<AutoResetEvent*> events,
                          std::chrono::milliseconds timeout = std::chrono::milliseconds(-1));

    struct Shared;

private:
    std::shared_ptr<Shared> m_shared;
    bool m_set = false;
};

} // namespace platform
