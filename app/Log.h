// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

/// Line kinds of WriteLog: an operation's lines open with kLogOpen and close with kLogClose.
enum LogKind { kLogPlain, kLogOpen, kLogClose };

/// One tagged line to the debug channel: "[Dalvena]" + text + " -->", " <--" or " ", then CR LF.
/// The text is written literally; one write per line, from any thread.
void WriteLog(const QString& text, LogKind kind);

/// The line WriteLog writes, without writing it.
[[nodiscard]] QString FormatLogLine(const QString& text, LogKind kind);

/// Writes a whole file or nothing (the old file stays on failure) and logs the system's reason
/// for a failure as "cannot write <path>: <reason>".
bool SaveFileLogged(const QString& path, const QByteArray& bytes, QString* reason = nullptr);

/// The line logged for a file that could not be written.
void LogWriteFailure(const QString& path, const QString& reason);
