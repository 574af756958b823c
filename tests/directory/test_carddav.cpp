// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fetching an address book from a Radicale server that the test starts on its own port and folder.
#include "ServerFixture.h"
#include "directory/CardDav.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSslConfiguration>
#include <QTemporaryDir>

namespace {

const QString kRadicale = QStringLiteral("/usr/bin/radicale");

QByteArray Card(const QByteArray& uid, const QByteArray& name, const QByteArray& fax,
                const QByteArray& categories = {})
{
    QByteArray card = "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:" + uid + "\r\nFN:" + name + "\r\nN:;" + name +
                      ";;;\r\nTEL;TYPE=WORK,FAX:" + fax + "\r\n";
    if (!categories.isEmpty())
        card += "CATEGORIES:" + categories + "\r\n";
    return card + "END:VCARD\r\n";
}

/// "name fax" of each card, sorted: what a fetch gave, in a form that does not depend on the
/// server's order.
QStringList Summary(const QList<QByteArray>& cards)
{
    static const QRegularExpression fn(QStringLiteral("^FN:(.*)$"), QRegularExpression::MultilineOption);
    static const QRegularExpression fax(QStringLiteral("^TEL;TYPE=WORK,FAX:(.*)$"),
                                        QRegularExpression::MultilineOption);
    QStringList summary;
    for (const QByteArray& card : cards) {
        const QString text = QString::fromUtf8(card).remove(QLatin1Char('\r'));
        summary << fn.match(text).captured(1) + " " + fax.match(text).captured(1);
    }
    summary.sort();
    return summary;
}

} // namespace

class TestCardDav : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void findsTheAddressBook_data();
    void findsTheAddressBook();
    void followsChanges();
    void authentication();
    void severalAddressBooks();
    void verifiesTheCertificate();

private:
    bool StartRadicale(QProcess& process, quint16 port, bool tls);
    /// A request as a client that writes the address book would send it; the HTTP status.
    int Request(const QByteArray& method, const QString& path, const QByteArray& body,
                const QByteArray& contentType = "text/vcard; charset=utf-8");
    int MakeAddressBook(const QString& path, const QByteArray& name)
    {
        return Request("MKCOL", path,
                       R"(<?xml version="1.0" encoding="utf-8"?>
<d:mkcol xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:carddav"><d:set><d:prop>
<d:resourcetype><d:collection/><c:addressbook/></d:resourcetype><d:displayname>)" +
                           name + "</d:displayname></d:prop></d:set></d:mkcol>",
                       "application/xml");
    }
    QUrl Url(const QString& path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path));
    }
    directory::SourceOptions Alice() const
    {
        directory::SourceOptions options;
        options.User = QStringLiteral("alice");
        options.Password = QStringLiteral("correct horse");
        options.Timeout = std::chrono::seconds(20);
        return options;
    }

    QTemporaryDir m_dir;
    testsupport::Certificates m_certificates;
    QProcess m_server;
    quint16 m_port = 0;
    QNetworkAccessManager m_nam;
};

bool TestCardDav::StartRadicale(QProcess& process, quint16 port, bool tls)
{
    const QString name = tls ? QStringLiteral("tls") : QStringLiteral("plain");
    QFile config(m_dir.filePath(name + ".conf"));
    if (!config.open(QIODevice::WriteOnly))
        return false;
    QByteArray text = "[server]\nhosts = 127.0.0.1:" + QByteArray::number(port);
    if (tls) // also at an address that the certificate does not name
        text += ", 127.0.0.2:" + QByteArray::number(port);
    text += "\n";
    if (tls)
        text += "ssl = True\ncertificate = " + m_certificates.Certificate.toUtf8() +
                "\nkey = " + m_certificates.Key.toUtf8() + "\n";
    text += "[auth]\ntype = htpasswd\nhtpasswd_filename = " + m_dir.filePath("users").toUtf8() +
            "\nhtpasswd_encryption = plain\ndelay = 0\n"
            "[rights]\ntype = owner_only\n"
            "[storage]\nfilesystem_folder = " +
            m_dir.filePath(name).toUtf8() +
            "\n"
            "[logging]\nlevel = warning\n";
    config.write(text);
    config.close();
    return testsupport::StartServer(process, kRadicale, {"--config", config.fileName()}, port);
}

void TestCardDav::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QFile users(m_dir.filePath("users"));
    QVERIFY(users.open(QIODevice::WriteOnly));
    users.write("alice:correct horse\nbob:bobs\n");
    users.close();
    QVERIFY(m_certificates.Make(m_dir.path()));
    m_port = testsupport::FreePort();
    QVERIFY(StartRadicale(m_server, m_port, false));

    QCOMPARE(MakeAddressBook("/alice/office/", "Office"), 201);
    QCOMPARE(Request("PUT", "/alice/office/ann.vcf", Card("ann", "Ann Archer", "+49 30 1111", "Sales,Board")),
             201);
    QCOMPARE(Request("PUT", "/alice/office/ben.vcf", Card("ben", "Ben Baker", "+49 30 2222")), 201);
    QCOMPARE(Request("PUT", "/alice/office/cat.vcf", Card("cat", "Cat Cole", "+49 30 3333", "Sales")), 201);
}

void TestCardDav::cleanupTestCase()
{
    testsupport::StopServer(m_server);
}

int TestCardDav::Request(const QByteArray& method, const QString& path, const QByteArray& body,
                         const QByteArray& contentType)
{
    QNetworkRequest request(Url(path));
    request.setRawHeader("Authorization", "Basic " + QByteArray("alice:correct horse").toBase64());
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    std::unique_ptr<QNetworkReply> reply(m_nam.sendCustomRequest(request, method, body));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

void TestCardDav::findsTheAddressBook_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("the address book") << "/alice/office/";
    QTest::newRow("without the closing slash") << "/alice/office";
    QTest::newRow("the principal") << "/alice/";
    QTest::newRow("the server") << "/";
    QTest::newRow("the well-known address") << "/.well-known/carddav";
}

void TestCardDav::findsTheAddressBook()
{
    QFETCH(QString, path);
    directory::CardDavResult result;
    QString error;
    QVERIFY2(directory::FetchCardDav(Url(path), Alice(), result, &error), qPrintable(error));
    QCOMPARE(result.AddressBook.path(), QString("/alice/office/"));
    QCOMPARE(Summary(result.Cards),
             QStringList({"Ann Archer +49 30 1111", "Ben Baker +49 30 2222", "Cat Cole +49 30 3333"}));
    QVERIFY(result.Cards.front().startsWith("BEGIN:VCARD"));
}

void TestCardDav::followsChanges()
{
    QCOMPARE(Request("PUT", "/alice/office/dan.vcf", Card("dan", "Dan D\xc3\xbcrr", "+49 30 4444")), 201);
    QCOMPARE(Request("PUT", "/alice/office/ben.vcf", Card("ben", "Ben Baker", "+49 30 2229")), 201);
    QCOMPARE(Request("DELETE", "/alice/office/cat.vcf", {}), 200);

    directory::CardDavResult result;
    QString error;
    QVERIFY2(directory::FetchCardDav(Url("/alice/office/"), Alice(), result, &error), qPrintable(error));
    QCOMPARE(Summary(result.Cards), QStringList({"Ann Archer +49 30 1111", "Ben Baker +49 30 2229",
                                                 QStringLiteral("Dan D\u00fcrr +49 30 4444")}));
    const QByteArray ann = *std::find_if(result.Cards.begin(), result.Cards.end(),
                                         [](const QByteArray& c) { return c.contains("UID:ann"); });
    QVERIFY(ann.contains("CATEGORIES:Sales,Board"));

    QCOMPARE(Request("PUT", "/alice/office/cat.vcf", Card("cat", "Cat Cole", "+49 30 3333", "Sales")), 201);
    QCOMPARE(Request("PUT", "/alice/office/ben.vcf", Card("ben", "Ben Baker", "+49 30 2222")), 201);
    QCOMPARE(Request("DELETE", "/alice/office/dan.vcf", {}), 200);
}

void TestCardDav::authentication()
{
    directory::CardDavResult result;
    QString error;
    directory::SourceOptions wrong = Alice();
    wrong.Password = QStringLiteral("wrong");
    QVERIFY(!directory::FetchCardDav(Url("/alice/office/"), wrong, result, &error));
    QCOMPARE(error, Url("/alice/office/").toDisplayString() +
                        " did not accept the user name or password of alice (HTTP 401 Unauthorized)");

    QVERIFY(!directory::FetchCardDav(Url("/alice/office/"), directory::SourceOptions(), result, &error));
    QCOMPARE(error, Url("/alice/office/").toDisplayString() +
                        " asks for a user name and password (HTTP 401 Unauthorized): give --user");

    // Another user sees no address book of alice's.
    directory::SourceOptions bob;
    bob.User = QStringLiteral("bob");
    bob.Password = QStringLiteral("bobs");
    QVERIFY(!directory::FetchCardDav(Url("/alice/office/"), bob, result, &error));
    QVERIFY2(error.contains("HTTP 403"), qPrintable(error));
    QVERIFY(!directory::FetchCardDav(Url("/"), bob, result, &error));
    QVERIFY2(error.endsWith("/bob/ holds no address book"), qPrintable(error));
}

void TestCardDav::severalAddressBooks()
{
    QCOMPARE(MakeAddressBook("/alice/private/", "Private"), 201);
    directory::CardDavResult result;
    QString error;
    QVERIFY(!directory::FetchCardDav(Url("/"), Alice(), result, &error));
    QVERIFY2(error.contains("holds 2 address books, give the one to follow:"), qPrintable(error));
    QVERIFY2(error.contains("Office (" + Url("/alice/office/").toDisplayString() + ")"), qPrintable(error));
    QVERIFY2(error.contains("Private (" + Url("/alice/private/").toDisplayString() + ")"), qPrintable(error));
    // Naming one still works.
    QVERIFY2(directory::FetchCardDav(Url("/alice/private/"), Alice(), result, &error), qPrintable(error));
    QVERIFY(result.Cards.isEmpty());
    QCOMPARE(Request("DELETE", "/alice/private/", {}), 200);
}

void TestCardDav::verifiesTheCertificate()
{
    QProcess tlsServer;
    const quint16 port = testsupport::FreePort();
    QVERIFY(StartRadicale(tlsServer, port, true));
    const QUrl url(QStringLiteral("https://127.0.0.1:%1/").arg(port));
    // The private authority's server has no address book yet: reaching it is what counts here.
    directory::SourceOptions options = Alice();
    directory::CardDavResult result;
    QString error;

    options.CaFile = m_certificates.Authority;
    QVERIFY(!directory::FetchCardDav(url, options, result, &error));
    QVERIFY2(error.endsWith("/alice/ holds no address book"), qPrintable(error));

    options.CaFile.clear();
    QVERIFY(!directory::FetchCardDav(url, options, result, &error));
    QVERIFY2(error.startsWith("127.0.0.1: the server's certificate is not trusted: "), qPrintable(error));

    options.CaFile = m_certificates.OtherAuthority;
    QVERIFY(!directory::FetchCardDav(url, options, result, &error));
    QVERIFY2(error.startsWith("127.0.0.1: the server's certificate is not trusted: "), qPrintable(error));

    options.CaFile = m_dir.filePath("users");
    QVERIFY(!directory::FetchCardDav(url, options, result, &error));
    QCOMPARE(error, m_dir.filePath("users") + ": no PEM certificate to trust");

    // The same server at an address its certificate does not name.
    options.CaFile = m_certificates.Authority;
    QVERIFY(!directory::FetchCardDav(QUrl(QStringLiteral("https://127.0.0.2:%1/").arg(port)), options, result,
                                     &error));
    QVERIFY2(error.startsWith("127.0.0.2: the server's certificate is not trusted: "), qPrintable(error));
    testsupport::StopServer(tlsServer);
}

int main(int argc, char** argv)
{
    return testsupport::RunWithServers<TestCardDav>(argc, argv, {kRadicale}, "radicale");
}

#include "test_carddav.moc"
