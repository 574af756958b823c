// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>

class QSocketNotifier;

namespace platform {

/// SIGINT and SIGTERM turned into an event of the thread that made this object, instead of an end
/// of the process that would leave a claimed USB printer interface behind. The handler only
/// writes the signal's number to a pipe (async-signal-safe); the event loop reads it. The first
/// signal is handled so while this object lives; the earlier handling comes back with that signal
/// (a second one ends the process as before) or when the object goes. One at a time per process.
class TerminationSignals final : public QObject
{
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    /// The first signal that arrived (SIGINT or SIGTERM), 0 while none did.
    [[nodiscard]] int Received() const { return m_received; }

signals:
    /// The signal arrived.
    void Arrived(int signalNumber);

private:
    void Drain();
    QSocketNotifier* m_notifier = nullptr;
    int m_received = 0;
};

} // namespace platform
