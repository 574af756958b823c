// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Log.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <fcntl.h>
#include <thread>
#include <unistd.h>
#include <vector>

// Qt Test fixture for FormatLogLine and WriteLog; QTEST_APPLESS_MAIN runs it without a
// QApplication, so the threads and environment changes below touch no widget state.
class TestLog : public QObject
{
    Q_OBJECT
private slots:
    void format_data();
    void format();
    void linesFromThreadsStayWhole();
    void quietUnlessAsked_data();
    void quietUnlessAsked();
};

// Each row gives a text, a kind and the whole line expected: the "[Dalvena]" prefix, the text, one
// space, then "-->" for open, "<--" for close or nothing for plain, and CR LF; "ABC" as open gives
// "[Dalvena]ABC -->\r\n".
void TestLog::format_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("line");
    QTest::newRow("open") << "ABC" << int{kLogOpen} << "[Dalvena]ABC -->\r\n";
    QTest::newRow("close") << "ABC" << int{kLogClose} << "[Dalvena]ABC <--\r\n";
    QTest::newRow("plain") << "ABC" << int{kLogPlain} << "[Dalvena]ABC \r\n";
    QTest::newRow("empty") << "" << int{kLogPlain} << "[Dalvena] \r\n";
    // Printf-style sequences must come out as literal text, so the text is never used as a format
    // string.
    QTest::newRow("percent literal") << "%d %s %n" << int{kLogPlain} << "[Dalvena]%d %s %n \r\n";
    QTest::newRow("chinese") << QStringLiteral("发送传真") << int{kLogOpen}
                             << QStringLiteral("[Dalvena]发送传真 -->\r\n");
}

void TestLog::format()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QTEST(FormatLogLine(text, static_cast<LogKind>(kind)), "line");
}

// Four threads each write 200 plain lines of 300 'x' to one channel file; any interleaving of two
// writes would leave at least one of the 800 lines different from the expected one.
void TestLog::linesFromThreadsStayWhole()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("channel.log"));
    // The channel variable is set before any thread starts and unset only after every join, so
    // each WriteLog call sees the same file and later tests see none.
    qputenv("DALVENA_DEBUG_CHANNEL", path.toLocal8Bit());
    const QString text(300, QLatin1Char('x'));
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 200; ++i)
                WriteLog(text, kLogPlain);
        });
    for (auto& t : threads)
        t.join();
    qunsetenv("DALVENA_DEBUG_CHANNEL");
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    QCOMPARE(lines.size(), 801); // 800 lines and the empty rest after the last LF
    // Splitting at LF leaves CR at the end of each piece, so the expected piece is the formatted
    // line without its last byte, e.g. "[Dalvena]xxx… \r".
    const QByteArray expected = FormatLogLine(text, kLogPlain).toUtf8().chopped(1);
    for (int i = 0; i < 800; ++i)
        QCOMPARE(lines[i], expected);
}

// Rows map the two variables to where one line goes: standard error only when DALVENA_DEBUG is "1"
// and no channel is set, the file whenever a channel is set, and nowhere otherwise.
void TestLog::quietUnlessAsked_data()
{
    QTest::addColumn<QByteArray>("debug");
    QTest::addColumn<bool>("toFile");
    QTest::addColumn<bool>("onStandardError");
    QTest::newRow("nobody asks") << QByteArray() << false << false;
    QTest::newRow("DALVENA_DEBUG=1") << QByteArray("1") << false << true;
    QTest::newRow("DALVENA_DEBUG=0") << QByteArray("0") << false << false;
    QTest::newRow("a channel file") << QByteArray() << true << false;
    QTest::newRow("a channel file wins") << QByteArray("1") << true << false;
}

void TestLog::quietUnlessAsked()
{
    QFETCH(QByteArray, debug);
    QFETCH(bool, toFile);
    QFETCH(bool, onStandardError);
    QTemporaryDir dir;
    const QString channel = dir.filePath(QStringLiteral("channel.log"));
    const QString stderrPath = dir.filePath(QStringLiteral("stderr"));
    if (toFile)
        qputenv("DALVENA_DEBUG_CHANNEL", channel.toLocal8Bit());
    // An empty column means the variable stays unset, which the "nobody asks" and channel-only
    // rows need.
    if (!debug.isEmpty())
        qputenv("DALVENA_DEBUG", debug);
    // Standard error into a file for the one line.
    std::fflush(stderr);
    // The buffer was flushed first so earlier output cannot land in the file; the duplicate keeps
    // the real standard error so dup2 can put it back after the one call.
    const int saved = ::dup(STDERR_FILENO);
    const int fd = ::open(stderrPath.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    QVERIFY(saved >= 0 && fd >= 0);
    ::dup2(fd, STDERR_FILENO);
    // Only this call runs with descriptor 2 pointing at the file, so the file holds exactly what
    // WriteLog sent to standard error.
    WriteLog(QStringLiteral("heard"), kLogPlain);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    ::close(fd);
    // Both variables are cleared for the next row; clearing one that was never set changes
    // nothing.
    qunsetenv("DALVENA_DEBUG_CHANNEL");
    qunsetenv("DALVENA_DEBUG");
    QFile err(stderrPath);
    QVERIFY(err.open(QIODevice::ReadOnly));
    QCOMPARE(err.readAll(), onStandardError ? QByteArray("[Dalvena]heard \r\n") : QByteArray());
    // The channel file exists only when the row asked for one; with DALVENA_DEBUG=1 as well,
    // standard error still stays empty.
    QCOMPARE(QFile::exists(channel), toFile);
}

QTEST_APPLESS_MAIN(TestLog)
#include "test_log.moc"
