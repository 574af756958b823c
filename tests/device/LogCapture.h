// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFile>
#include <QTemporaryDir>

/// Sends the debug channel to a temporary file while it lives.
class LogCapture
{
public:
    LogCapture()
    {
        m_path = m_dir.filePath(QStringLiteral("channel.log"));
        qputenv("DALVENA_DEBUG_CHANNEL", m_path.toLocal8Bit());
    }
    ~LogCapture() { qunsetenv("DALVENA_DEBUG_CHANNEL"); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// Everything written so far, as UTF-8 text.
    [[nodiscard]] QString Text() const
    {
        QFile f(m_path);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll());
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
};
