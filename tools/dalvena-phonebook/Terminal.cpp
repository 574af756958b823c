// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Terminal.h"

#include "app/PrintableText.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace terminal {
namespace {

bool g_progressShown = false;
bool g_outWritten = false;
int g_outErrno = 0;

// The whole buffer, or false with errno set.
bool WriteAll(int fd, const char* data, qsizetype size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

void WriteErr(const QByteArray& bytes)
{
    // Nothing can be said about an error output that fails.
    [[maybe_unused]] const bool written = WriteAll(STDERR_FILENO, bytes.constData(), bytes.size());
}

void ClearProgressLine()
{
    if (g_progressShown)
        WriteErr("\r\033[K");
    g_progressShown = false;
}

// A line typed on `fd`, without its line end; empty at end of input.
QByteArray ReadLine(int fd)
{
    QByteArray line;
    char c = 0;
    for (;;) {
        const ssize_t n = ::read(fd, &c, 1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0 || c == '\n')
            return line;
        if (line.size() < 256)
            line += c;
    }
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
    WriteErr(PrintableText(line).toLocal8Bit() + '\n');
}

bool Out(const QString& text)
{
    return OutBytes(PrintableText(text, true).toLocal8Bit());
}

bool OutBytes(const QByteArray& bytes)
{
    if (g_outErrno != 0)
        return false;
    g_outWritten = true;
    if (WriteAll(STDOUT_FILENO, bytes.constData(), bytes.size()))
        return true;
    g_outErrno = errno;
    return false;
}

bool OutData(const QByteArray& bytes)
{
    if (::isatty(STDOUT_FILENO) != 1)
        return OutBytes(bytes);
    // The line ends of CSV and vCard look the same on a terminal as a line feed alone.
    return Out(QString::fromLocal8Bit(bytes).replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

bool FinishOutput()
{
    if (g_outErrno != 0)
        return true; // the Out that failed said so
    // Nothing of the tool's goes through stdio's buffer, but a library's output might.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        g_outErrno = errno != 0 ? errno : EIO;
        return false;
    }
    // A file system may report a failed write only when the file is closed.
    if (g_outWritten && ::close(STDOUT_FILENO) != 0 && errno != EINTR) {
        g_outErrno = errno;
        return false;
    }
    return true;
}

QString OutputError()
{
    return QString::fromLocal8Bit(std::strerror(g_outErrno));
}

Answer Ask(const QString& question, bool onControllingTerminal)
{
    int in = STDIN_FILENO;
    int out = STDERR_FILENO;
    if (onControllingTerminal) {
        in = out = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (in < 0)
            return Answer::NoTerminal;
    } else if (!InputIsTerminal()) {
        return Answer::NoTerminal;
    }
    ClearProgressLine();
    const QByteArray prompt = PrintableText(question).toLocal8Bit() + " [y/N] ";
    [[maybe_unused]] const bool asked = WriteAll(out, prompt.constData(), prompt.size());
    const QByteArray answer = ReadLine(in);
    if (onControllingTerminal)
        ::close(in);
    return answer.startsWith('y') || answer.startsWith('Y') ? Answer::Yes : Answer::No;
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
    WriteErr("\r\033[K" + PrintableText(m_text).toLocal8Bit() + ' ' + kSpinner[m_frame++ % 4] + ' ' +
             QByteArray::number(seconds) + " s");
    g_progressShown = true;
}

} // namespace terminal
