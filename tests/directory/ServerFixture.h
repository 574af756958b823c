// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the directory tests share: a free loopback port, a server process waited for until it
// answers, and a private certification authority with a certificate for 127.0.0.1 and localhost.
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <cstdio>

namespace testsupport {

/// The exit code by which CTest counts a test as skipped (SKIP_RETURN_CODE).
inline constexpr int kSkipped = 77;

/// Runs the test object's slots, or skips the whole test when a server program is not installed.
template <typename Test>
int RunWithServers(int argc, char** argv, const QStringList& programs, const char* package)
{
    QCoreApplication app(argc, argv);
    for (const QString& program : programs)
        if (!QFile::exists(program)) {
            std::fprintf(stderr, "%s is not installed (Debian package %s): skipped\n", qPrintable(program),
                         package);
            return kSkipped;
        }
    Test test;
    return QTest::qExec(&test, argc, argv);
}

/// A port on 127.0.0.1 that nothing listens on now.
inline quint16 FreePort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

/// Starts a server and waits until it accepts connections on the port; false, with its output
/// printed, when it ends first or does not answer within 30 s.
inline bool StartServer(QProcess& process, const QString& program, const QStringList& arguments, quint16 port)
{
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(10000))
        return false;
    const QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        if (socket.waitForConnected(500))
            return true;
        if (process.waitForFinished(100) || process.state() == QProcess::NotRunning) {
            std::fprintf(stderr, "%s ended: %s\n", qPrintable(program), process.readAll().constData());
            return false;
        }
    }
    std::fprintf(stderr, "%s does not answer on port %u: %s\n", qPrintable(program), port,
                 process.readAll().constData());
    return false;
}

inline void StopServer(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

inline bool Run(const QString& program, const QStringList& arguments, const QString& folder = QString())
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        std::fprintf(stderr, "%s %s failed: %s\n", qPrintable(program), qPrintable(arguments.join(' ')),
                     process.readAll().constData());
        return false;
    }
    return true;
}

/// A certification authority and a server certificate it signed, made with openssl in `folder`:
/// ca.crt, server.crt and server.key; other-ca.crt is an authority that signed nothing here.
struct Certificates
{
    QString Authority;
    QString OtherAuthority;
    QString Certificate;
    QString Key;

    bool Make(const QString& folder)
    {
        const QString openssl = QStringLiteral("openssl");
        QFile extensions(folder + "/server.ext");
        if (!extensions.open(QIODevice::WriteOnly))
            return false;
        extensions.write("subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\n"
                         "keyUsage=digitalSignature,keyEncipherment\nextendedKeyUsage=serverAuth\n");
        extensions.close();
        const QStringList ec{"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};
        Authority = folder + "/ca.crt";
        OtherAuthority = folder + "/other-ca.crt";
        Certificate = folder + "/server.crt";
        Key = folder + "/server.key";
        return Run(openssl,
                   QStringList{"req", "-x509"} + ec +
                       QStringList{"-keyout", "ca.key", "-out", "ca.crt", "-days", "2", "-subj",
                                   "/CN=Dalvena test CA"},
                   folder) &&
               Run(openssl,
                   QStringList{"req", "-x509"} + ec +
                       QStringList{"-keyout", "other-ca.key", "-out", "other-ca.crt", "-days", "2", "-subj",
                                   "/CN=Another test CA"},
                   folder) &&
               Run(openssl,
                   QStringList{"req"} + ec +
                       QStringList{"-keyout", "server.key", "-out", "server.csr", "-subj", "/CN=localhost"},
                   folder) &&
               Run(openssl,
                   {"x509", "-req", "-in", "server.csr", "-CA", "ca.crt", "-CAkey", "ca.key",
                    "-CAcreateserial", "-out", "server.crt", "-days", "2", "-extfile", "server.ext"},
                   folder);
    }
};

} // namespace testsupport
