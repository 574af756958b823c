// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a sync must end when its source fails, whatever kind of source it is.
#include "SyncSupport.h"

namespace synctest {

/// Syncs with `args` after DEVICE sync into a device at 127.0.0.`host` holding `book`: exit code
/// 5, nothing on standard output, one line on standard error that names what failed (holds
/// `message`), and nothing written to the device.
inline void VerifySourceFailure(const QString& folder, int host, const QByteArray& book,
                                const QStringList& args, const QString& message)
{
    Device device;
    QVERIFY(device.Start(folder, host, book));
    const Run r = Tool(QStringList{device.Address, "sync"} + args + QStringList{"--yes"});
    QCOMPARE(r.code, 5);
    QVERIFY(r.out.isEmpty());
    QVERIFY2(r.err.startsWith("dalvena-phonebook: ") && r.err.count('\n') == 1 &&
                 r.err.contains(message.toUtf8()),
             r.err.constData());
    QCOMPARE(device.Writes(), 0);
}

} // namespace synctest
