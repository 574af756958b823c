// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>

/// Standard output and standard error as the tool talks to a person: one line per message, and a
/// progress line that only a terminal sees. Everything written for a person passes
/// PrintableText, so that no device text can act on the terminal.
namespace terminal {

/// True when standard input, or standard error, is a terminal.
[[nodiscard]] bool InputIsTerminal();
[[nodiscard]] bool ErrorIsTerminal();

/// One line on standard error (a progress line on screen is cleared first); every control
/// character is escaped.
void Error(const QString& line);

/// Text for a person on standard output (line breaks kept, other controls escaped), or data
/// written as it is. False when standard output did not take all of it (OutputError says why).
[[nodiscard]] bool Out(const QString& text);
[[nodiscard]] bool OutBytes(const QByteArray& bytes);
/// A file's data (a backup, an export) on standard output: as it is for a pipe or a file; on a
/// terminal, which would act on the device text it holds, written as Out writes text.
[[nodiscard]] bool OutData(const QByteArray& bytes);

/// Ends standard output: false when it fails now (a full disk, a file system that reports at
/// close); a failure an earlier Out or OutBytes returned is not returned again.
[[nodiscard]] bool FinishOutput();
/// Why standard output failed.
[[nodiscard]] QString OutputError();

/// The answer to a yes/no question.
enum class Answer { Yes, No, NoTerminal };

/// Asks a yes/no question; yes only for an answer that starts with y or Y. `onControllingTerminal`:
/// on /dev/tty (standard input carries data); otherwise on standard error, read from standard
/// input, when that is a terminal.
[[nodiscard]] Answer Ask(const QString& question, bool onControllingTerminal);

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
