// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>

/// Standard error as the tool talks to a person: one line per message, and a progress line that
/// only a terminal sees.
namespace terminal {

/// True when standard input, or standard error, is a terminal.
[[nodiscard]] bool InputIsTerminal();
[[nodiscard]] bool ErrorIsTerminal();

/// One line on standard error (a progress line on screen is cleared first).
void Error(const QString& line);
/// One line on standard output.
void Out(const QString& text);

/// Asks a yes/no question on standard error and reads the answer from standard input: true only
/// for an answer that starts with y or Y.
[[nodiscard]] bool Confirm(const QString& question);

/// A line on standard error that shows a task and the seconds it has taken, redrawn in place;
/// nothing unless `enabled`.
class Progress final : public QObject
{
public:
    explicit Progress(bool enabled);
    ~Progress() override;
    void Start(const QString& text);
    void Stop();

private:
    void Draw();
    bool m_enabled;
    QString m_text;
    QTimer m_timer;
    unsigned m_frame = 0;
    std::chrono::steady_clock::time_point m_start;
};

} // namespace terminal
