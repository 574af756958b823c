// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for tests that drive real modal dialogs: actions run once the next modal window is up.
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <functional>

namespace testsupport {

/// Runs `action` on the next modal widget (other than `skip`) once it is shown.
inline void WhenModal(std::function<void(QWidget*)> action, QWidget* skip = nullptr)
{
    QTimer::singleShot(0, [action, skip] {
        QWidget* w = nullptr;
        auto found = [&] { return (w = QApplication::activeModalWidget()) != nullptr && w != skip; };
        QTRY_VERIFY_WITH_TIMEOUT(found(), 5000);
        action(w);
        // A failed check returns early: end the dialog so the test does not hang.
        if (QTest::currentTestFailed())
            if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible())
                d->done(0);
    });
}

/// Records ShowMessageById calls as (text, caption) and answers from a queue (default 1).
struct MessageRecorder
{
    QList<QPair<int, int>> shown;
    QList<int> answers;
};

inline QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace testsupport
