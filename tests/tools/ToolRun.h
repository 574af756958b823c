// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The phonebook tool run as a program, as a script would run it.
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <unistd.h>

namespace toolrun {

struct Run
{
    int code = -1; ///< -1: it did not end within a minute, or crashed
    QByteArray out;
    QByteArray err;
    [[nodiscard]] QJsonObject Json() const { return QJsonDocument::fromJson(out).object(); }
};

/// Runs the tool without a terminal, in a session of its own: standard input from `input` (empty:
/// nothing), standard output to `output` (empty: read back), the device's code page `codePage`
/// (empty: the environment's).
inline Run Tool(const QStringList& args, const QString& input = {}, const QString& output = {},
                const QByteArray& codePage = {})
{
    QProcess p;
    p.setProgram(QStringLiteral(PHONEBOOK_TOOL_PATH));
    p.setArguments(args);
    p.setStandardInputFile(input.isEmpty() ? QProcess::nullDevice() : input);
    if (!output.isEmpty())
        p.setStandardOutputFile(output);
    if (!codePage.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DALVENA_CODEPAGE"), QString::fromLatin1(codePage));
        p.setProcessEnvironment(env);
    }
    p.setChildProcessModifier([] { ::setsid(); }); // no controlling terminal to ask on
    p.start();
    Run r;
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

} // namespace toolrun
