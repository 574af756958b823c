// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starting the program where no window can be shown: one line on standard error, exit code -1
// (255), and the job files as they were.
#include "app/ResourceBundle.h"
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
    QTest::addColumn<QString>("language"); // of the user (German) or empty: the built-in English
    QTest::newRow("no display named") << QString() << QString() << QString();
    QTest::newRow("X display not reachable") << "DISPLAY" << UnusedXDisplay() << QString();
    QTest::newRow("Wayland display not reachable") << "WAYLAND_DISPLAY"
                                                   << "dalvena-test-no-such-socket" << QString();
    // The line speaks the user's language, also before any window could show.
    QTest::newRow("German, no display named") << QString() << QString() << "de";
    QTest::newRow("German, X display not reachable") << "DISPLAY" << UnusedXDisplay() << "de";
}

void TestStartWithoutDisplay::failedStart()
{
    QFETCH(QString, variable);
    QFETCH(QString, value);
    QFETCH(QString, language);
    QString expected = NoDesktopLine();
    if (!language.isEmpty()) {
        QVERIFY(resources::LoadBundle(qEnvironmentVariable("DALVENA_DRIVER_DIR") +
                                      QStringLiteral("/3/kvx3300dalvena%1.rcc").arg(language)));
        expected = NoDesktopLine();
        resources::UseBuiltin();
        QVERIFY(expected != NoDesktopLine());
    }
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
    // The language from the locale alone, not from a machine setting.
    env.insert(QStringLiteral("LC_ALL"),
               language.isEmpty() ? QStringLiteral("C") : QStringLiteral("de_DE.UTF-8"));
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), home.path());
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
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), expected);
    QCOMPARE(QDir(jobFolder).entryList(QDir::Files), QStringList{QStringLiteral("7Cover")});
}

QTEST_GUILESS_MAIN(TestStartWithoutDisplay)
#include "test_start_without_display.moc"
