// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Log.h"
#include "platform/DebugChannel.h"
#include "platform/SaveFile.h"

QString FormatLogLine(const QString& text, LogKind kind)
{
    // Example: "CommandLine = x" with kLogPlain gives "[Dalvena]CommandLine = x \r\n". The 16
    // reserved characters cover the tag and the longest ending.
    QString line;
    line.reserve(text.size() + 16);
    line += QStringLiteral("[Dalvena]");
    line += text;
    switch (kind) {
    case kLogOpen:
        line += QStringLiteral(" -->\r\n");
        break;
    case kLogClose:
        line += QStringLiteral(" <--\r\n");
        break;
    case kLogPlain:
        line += QStringLiteral(" \r\n");
        break;
    }
    return line;
}

void WriteLog(const QString& text, LogKind kind)
{
    platform::DebugChannelWrite(FormatLogLine(text, kind));
}

void LogWriteFailure(const QString& path, const QString& reason)
{
    WriteLog(QStringLiteral("cannot write %1: %2").arg(path, reason), kLogPlain);
}

bool SaveFileLogged(const QString& path, const QByteArray& bytes, QString* reason)
{
    QString why;
    // On success reason is left untouched; on failure the failure is logged first, then the reason
    // is copied only when the caller passed a pointer.
    if (platform::SaveFile(path, bytes, &why))
        return true;
    LogWriteFailure(path, why);
    if (reason)
        *reason = why;
    return false;
}
