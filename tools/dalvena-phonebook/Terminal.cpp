// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Terminal.h"

#include <cstdio>
#include <unistd.h>

namespace terminal {
namespace {

bool g_progressShown = false;

void WriteErr(const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
    std::fflush(stderr);
}

void ClearProgressLine()
{
    if (g_progressShown)
        WriteErr("\r\033[K");
    g_progressShown = false;
}

} // namespace

bool InputIsTerminal()
{
    return ::isatty(STDIN_FILENO) == 1;
}
bool ErrorIsTerminal()
{
    return ::isatty(STDERR_FILENO) == 1;
}

void Error(const QString& line)
{
    ClearProgressLine();
    WriteErr(line.toLocal8Bit() + '\n');
}

void Out(const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
    std::fflush(stdout);
}

bool Confirm(const QString& question)
{
    ClearProgressLine();
    WriteErr(question.toLocal8Bit() + " [y/N] ");
    char answer[64] = {};
    if (!std::fgets(answer, sizeof answer, stdin))
        return false;
    return answer[0] == 'y' || answer[0] == 'Y';
}

Progress::Progress(bool enabled) : m_enabled(enabled)
{
    m_timer.setInterval(200);
    connect(&m_timer, &QTimer::timeout, this, &Progress::Draw);
}

Progress::~Progress()
{
    Stop();
}

void Progress::Start(const QString& text)
{
    if (!m_enabled)
        return;
    m_text = text;
    m_start = std::chrono::steady_clock::now();
    Draw();
    m_timer.start();
}

void Progress::Stop()
{
    m_timer.stop();
    ClearProgressLine();
}

void Progress::Draw()
{
    static const char kSpinner[] = {'|', '/', '-', '\\'};
    const auto elapsed = std::chrono::steady_clock::now() - m_start;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(elapsed).count();
    WriteErr("\r\033[K" + m_text.toLocal8Bit() + ' ' + kSpinner[m_frame++ % 4] + ' ' +
             QByteArray::number(seconds) + " s");
    g_progressShown = true;
}

} // namespace terminal
