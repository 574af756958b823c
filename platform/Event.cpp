// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Event.h"

namespace platform {

// All events share one mutex and condition variable, so that a thread can wait for several.
struct AutoResetEvent::Shared
{
    // Guards the m_set flag of every event, whichever event it belongs to.
    std::mutex mutex;
    std::condition_variable cv;
};

namespace {
// Defined below; a function-local static, so the state exists before the first event is built.
std::shared_ptr<AutoResetEvent::Shared>& SharedState();
}

AutoResetEvent::AutoResetEvent() : m_shared(SharedState()) {}

void AutoResetEvent::Set()
{
    {
        std::lock_guard lock(m_shared->mutex);
        m_set = true;
    }
    // notify_all because waiters on other events share this variable; each rechecks only its own
    // flags.
    m_shared->cv.notify_all();
}

void AutoResetEvent::Reset()
{
    std::lock_guard lock(m_shared->mutex);
    m_set = false;
}

bool AutoResetEvent::TryTake()
{
    std::lock_guard lock(m_shared->mutex);
    const bool was = m_set;
    m_set = false;
    return was;
}

bool AutoResetEvent::Wait(std::chrono::milliseconds timeout)
{
    return WaitForAny({this}, timeout) == 0;
}

int AutoResetEvent::WaitForAny(std::initializer_list<AutoResetEvent*> events,
                               std::chrono::milliseconds timeout)
{
    if (events.size() == 0)
        return -1;
    // The first event's state stands for all of them, which holds because every event takes it
    // from SharedState.
    auto& shared = (*events.begin())->m_shared;
    std::unique_lock lock(shared->mutex);
    // Takes and clears only the first set flag in list order, so one wait consumes one event and
    // earlier ones win ties.
    auto ready = [&]() -> int {
        int i = 0;
        for (AutoResetEvent* e : events) {
            if (e->m_set) {
                e->m_set = false;
                return i;
            }
            ++i;
        }
        return -1;
    };
    int which = ready();
    if (which >= 0)
        return which;
    if (timeout.count() < 0) {
        shared->cv.wait(lock, [&] { return (which = ready()) >= 0; });
        return which;
    }
    // On time-out which stays -1 unless the last predicate check finds an event set.
    shared->cv.wait_for(lock, timeout, [&] { return (which = ready()) >= 0; });
    return which;
}

namespace {
std::shared_ptr<AutoResetEvent::Shared>& SharedState()
{
    static std::shared_ptr<AutoResetEvent::Shared> s = std::make_shared<AutoResetEvent::Shared>();
    return s;
}
} // namespace

} // namespace platform
