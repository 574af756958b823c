// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the directory tests share: a free loopback port, a server process waited for until it
// answers, a private certification authority with a certificate for 127.0.0.1 and localhost, and
// slapd and Radicale set up in a folder of the test's own.
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <cstdio>
#include <memory>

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

/// An slapd serving dc=example,dc=org from its own configuration and database in a folder: the
/// base entry, an account kReader that may bind with kReaderPassword, ou=people, then the entries
/// the test gives.
struct Slapd
{
    static inline const QString kProgram = QStringLiteral("/usr/sbin/slapd");
    static inline const QString kLoader = QStringLiteral("/usr/sbin/slapadd");
    static inline const QString kPeople = QStringLiteral("ou=people,dc=example,dc=org");
    static inline const QString kReader = QStringLiteral("cn=reader,dc=example,dc=org");
    static inline const QString kReaderPassword = QStringLiteral("reader secret");

    QProcess Process;
    quint16 Port = 0;
    quint16 TlsPort = 0; ///< ldaps, when started with certificates

    Slapd() = default;
    Slapd(const Slapd&) = delete;
    Slapd& operator=(const Slapd&) = delete;
    ~Slapd() { StopServer(Process); }

    /// `ldif` follows ou=people; `options` go to the global section (limits and the like).
    bool Start(const QString& folder, const QByteArray& ldif, const QByteArray& options = {},
               const Certificates* tls = nullptr)
    {
        if (!QDir().mkpath(folder + "/db"))
            return false;
        const QByteArray dir = folder.toUtf8();
        QByteArray text = "include /etc/ldap/schema/core.schema\n"
                          "include /etc/ldap/schema/cosine.schema\n"
                          "include /etc/ldap/schema/inetorgperson.schema\n"
                          "pidfile " +
                          dir + "/slapd.pid\nargsfile " + dir +
                          "/slapd.args\n"
                          "modulepath /usr/lib/ldap\nmoduleload back_mdb\n";
        if (tls)
            text += "TLSCACertificateFile " + tls->Authority.toUtf8() + "\nTLSCertificateFile " +
                    tls->Certificate.toUtf8() + "\nTLSCertificateKeyFile " + tls->Key.toUtf8() + "\n";
        text += options +
                "database mdb\nmaxsize 10485760\n"
                "suffix \"dc=example,dc=org\"\nrootdn \"cn=admin,dc=example,dc=org\"\n"
                "rootpw \"admin secret\"\n"
                "directory " +
                dir +
                "/db\n"
                "access to attrs=userPassword by anonymous auth by * none\n"
                "access to * by * read\n";
        const QString config = folder + "/slapd.conf";
        const QString data = folder + "/data.ldif";
        const QByteArray base = "dn: dc=example,dc=org\nobjectClass: dcObject\nobjectClass: organization\n"
                                "o: Example\ndc: example\n\n"
                                "dn: " +
                                kReader.toUtf8() +
                                "\nobjectClass: organizationalRole\nobjectClass: simpleSecurityObject\n"
                                "cn: reader\nuserPassword: " +
                                kReaderPassword.toUtf8() +
                                "\n\n"
                                "dn: " +
                                kPeople.toUtf8() + "\nobjectClass: organizationalUnit\nou: people\n\n";
        if (!Write(config, text) || !Write(data, base + ldif) || !Run(kLoader, {"-f", config, "-l", data}))
            return false;
        Port = FreePort();
        QString urls = QStringLiteral("ldap://127.0.0.1:%1/").arg(Port);
        if (tls) {
            TlsPort = FreePort();
            urls += QStringLiteral(" ldaps://127.0.0.1:%1/").arg(TlsPort);
        }
        return StartServer(Process, kProgram, {"-f", config, "-d", "0", "-h", urls}, Port);
    }

    [[nodiscard]] QString Url(const QString& rest) const
    {
        return QStringLiteral("ldap://127.0.0.1:%1/%2").arg(Port).arg(rest);
    }

private:
    static bool Write(const QString& path, const QByteArray& text)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    }
};

/// A Radicale in a folder: the users of `folder`/users (plain "user:password" lines), each seeing
/// only their own collections.
struct Radicale
{
    static inline const QString kProgram = QStringLiteral("/usr/bin/radicale");

    QProcess Process;
    quint16 Port = 0;

    Radicale() = default;
    Radicale(const Radicale&) = delete;
    Radicale& operator=(const Radicale&) = delete;
    ~Radicale() { StopServer(Process); }

    /// Serves 127.0.0.1 on a free port from `folder`/`name`.conf and the collections in
    /// `folder`/`name`, for the `users` given; with certificates over TLS, and also at 127.0.0.2,
    /// which they do not name.
    bool Start(const QString& folder, const QString& name, const QByteArray& users,
               const Certificates* tls = nullptr)
    {
        QFile htpasswd(folder + "/users");
        if (!htpasswd.open(QIODevice::WriteOnly) || htpasswd.write(users) != users.size())
            return false;
        htpasswd.close();
        Port = FreePort();
        QFile config(folder + "/" + name + ".conf");
        if (!config.open(QIODevice::WriteOnly))
            return false;
        QByteArray text = "[server]\nhosts = 127.0.0.1:" + QByteArray::number(Port);
        if (tls)
            text += ", 127.0.0.2:" + QByteArray::number(Port) +
                    "\nssl = True\ncertificate = " + tls->Certificate.toUtf8() +
                    "\nkey = " + tls->Key.toUtf8();
        text += "\n[auth]\ntype = htpasswd\nhtpasswd_filename = " + htpasswd.fileName().toUtf8() +
                "\nhtpasswd_encryption = plain\ndelay = 0\n"
                "[rights]\ntype = owner_only\n"
                "[storage]\nfilesystem_folder = " +
                (folder + "/" + name).toUtf8() +
                "\n"
                "[logging]\nlevel = warning\n";
        if (config.write(text) != text.size())
            return false;
        config.close();
        return StartServer(Process, kProgram, {"--config", config.fileName()}, Port);
    }

    [[nodiscard]] QUrl Url(const QString& path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(Port).arg(path));
    }

    /// A request as a client that writes the address book would send it, as `login`
    /// ("user:password"); the HTTP status.
    int Request(const QByteArray& login, const QByteArray& method, const QString& path,
                const QByteArray& body, const QByteArray& contentType = "text/vcard; charset=utf-8")
    {
        QNetworkRequest request(Url(path));
        request.setRawHeader("Authorization", "Basic " + login.toBase64());
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
        std::unique_ptr<QNetworkReply> reply(m_nam.sendCustomRequest(request, method, body));
        QEventLoop loop;
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        if (!reply->isFinished())
            loop.exec();
        return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    }

    /// Makes an address book at `path`, named `name` when that is not empty; the HTTP status.
    int MakeAddressBook(const QByteArray& login, const QString& path, const QByteArray& name = {})
    {
        const QByteArray displayName =
            name.isEmpty() ? QByteArray() : "<d:displayname>" + name + "</d:displayname>";
        return Request(login, "MKCOL", path,
                       R"(<?xml version="1.0" encoding="utf-8"?>
<d:mkcol xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:carddav"><d:set><d:prop>
<d:resourcetype><d:collection/><c:addressbook/></d:resourcetype>)" +
                           displayName + "</d:prop></d:set></d:mkcol>",
                       "application/xml");
    }

private:
    QNetworkAccessManager m_nam;
};

} // namespace testsupport
