// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starting the program where no window can be shown: one line on standard error, exit code -1
// (255), and the job files as they were.
#include "startup/DalvenaApp.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestStartWithoutDisplay : public QObject
{
    Q_OBJECT
private slots:
    void failedStart_data();
    void failedStart();
};

namespace {
/// A display number no X server listens on here.
QString UnusedXDisplay()
{
    int n = 4711;
    while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
        ++n;
    return QStringLiteral(":%1").arg(n);
}
} // namespace

void TestStartWithoutDisplay::failedStart_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value");
    QTest::newRow("no display named") << QString() << QString();
    QTest::newRow("X display not reachable") << "DISPLAY" << UnusedXDisplay();
    QTest::newRow("Wayland display not reachable") << "WAYLAND_DISPLAY"
                                                   << "dalvena-test-no-such-socket";
}

void TestStartWithoutDisplay::failedStart()
{
    QFETCH(QString, variable);
    QFETCH(QString, value);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString jobFolder = home.filePath(QStringLiteral("ORVANE/Fax"));
    QVERIFY(QDir().mkpath(jobFolder));
    QFile cover(jobFolder + QStringLiteral("/7Cover"));
    QVERIFY(cover.open(QIODevice::WriteOnly));
    cover.write("cover of job 7");
    cover.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
        env.remove(QString::fromLatin1(name));
    if (!variable.isEmpty())
        env.insert(variable, value);
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    env.insert(QStringLiteral("DALVENA_DEBUG_CHANNEL"), home.filePath(QStringLiteral("channel.log")));

    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(DALVENA_PROGRAM),
                  {QStringLiteral("-Fax"), QStringLiteral("-1"), QStringLiteral("-0"), QStringLiteral("-7"),
                   QStringLiteral("-USB001")});
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit); // no abort
    QCOMPARE(program.exitCode(), 255);
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), QString::fromLatin1(kNoDesktopLine));
    QCOMPARE(QDir(jobFolder).entryList(QDir::Files), QStringList{QStringLiteral("7Cover")});
}

QTEST_GUILESS_MAIN(TestStartWithoutDisplay)
#include "test_start_without_display.moc"
