// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The CardDAV client against a scripted server: what Radicale never does (refused queries,
// redirects to other servers, broken answers), as a real server or a hostile one could.
#include "directory/CardDav.h"

#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// Drives directory::FetchCardDav against a local HTTP server whose answers come from a script
// given per test, so a test can play a server that refuses the address-book query, redirects,
// answers with broken, endless or incomplete XML, or never answers. ScriptedServer parses each
// request, records it in Requests and hands it to the script. Book and the small builders below it
// produce the multistatus bodies a plain address book would send. Tests then check the result or
// the exact error text, and often which requests reached which server and with what Authorization
// header.
struct HttpRequest
{
    QByteArray Method;
    QByteArray Path;
    QByteArray Authorization;
    QByteArray Depth;
    QByteArray Body;
};

// One scripted answer. Silent leaves the request unanswered, so the client has to give up on its
// own timeout. Endless replaces the whole answer with Stream's, which ignores Status, Reason and
// Body.
struct HttpResponse
{
    int Status = 200;
    QByteArray Reason = "OK";
    QByteArray Location;
    QByteArray Body;
    bool Silent = false; ///< never answer
    /// After the head, send the body without end: in large pieces, or a byte every 100 ms.
    enum class Endless { No, Flood, Trickle } Endless = Endless::No;
};

/// An HTTP/1.1 server on 127.0.0.1 that answers each request from a script, one per connection.
class ScriptedServer : public QObject
{
public:
    using Script = std::function<HttpResponse(const HttpRequest&)>;

    // Port 0 lets the system pick a free port, which Url reads back. Each accepted socket is
    // parented to the server so it is deleted with it, and Read handles its data whenever some
    // arrives.
    explicit ScriptedServer(Script script) : m_script(std::move(script))
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // Drains every pending connection, since one newConnection signal can stand for
            // several.
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Read(socket); });
            }
        });
    }

    [[nodiscard]] QString Url(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }

    // Every complete request in the order it arrived, over all connections; tests read it, and
    // clear it, to see which requests reached this server.
    QList<HttpRequest> Requests;

private:
    // Runs on each readyRead. Bytes pile up per socket until the head and the whole body declared
    // by Content-Length are in, and only then is the request parsed, recorded and answered; until
    // then it returns and waits for more data.
    void Read(QTcpSocket* socket)
    {
        QByteArray& buffer = m_buffers[socket];
        buffer += socket->readAll();
        // A request is incomplete until the blank line that ends the head.
        const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        HttpRequest request;
        qsizetype length = 0;
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        // The request line, such as PROPFIND /book/ HTTP/1.1: method and path are its first two
        // words, and value() gives an empty array for a missing word.
        const QList<QByteArray> first = lines.front().trimmed().split(' ');
        request.Method = first.value(0);
        request.Path = first.value(1);
        for (const QByteArray& line : lines.mid(1)) {
            const qsizetype colon = line.indexOf(':');
            // Header names are compared in lower case, as HTTP names are case-insensitive; only
            // the three headers the tests inspect are kept.
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "content-length")
                length = value.toLongLong();
            else if (name == "authorization")
                request.Authorization = value;
            else if (name == "depth")
                request.Depth = value;
        }
        // The body starts four bytes past headerEnd, after the CRLF CRLF. With the head ending at
        // 120 and Content-Length 300, 424 bytes must be buffered before the request counts as
        // complete.
        if (buffer.size() < headerEnd + 4 + length)
            return;
        request.Body = buffer.mid(headerEnd + 4, length);
        // Dropping the buffer ends this connection's request; the server answers one request per
        // connection.
        m_buffers.remove(socket);
        Requests << request;
        const HttpResponse response = m_script(request);
        // No bytes and no close: only the client's own timeout can end the wait.
        if (response.Silent)
            return;
        if (response.Endless != HttpResponse::Endless::No) {
            Stream(socket, response);
            return;
        }
        // The reason is copied byte for byte, so a scripted reason can carry control characters to
        // the client.
        QByteArray bytes = "HTTP/1.1 " + QByteArray::number(response.Status) + ' ' + response.Reason + "\r\n";
        if (!response.Location.isEmpty())
            bytes += "Location: " + response.Location + "\r\n";
        // Each 401 carries a Basic challenge, so the client sees a regular request for
        // credentials.
        if (response.Status == 401)
            bytes += "WWW-Authenticate: Basic realm=\"test\"\r\n";
        // Content-Length and Connection: close give the client a definite end of the answer.
        bytes += "Content-Type: application/xml; charset=utf-8\r\nContent-Length: " +
                 QByteArray::number(response.Body.size()) + "\r\nConnection: close\r\n\r\n" + response.Body;
        socket->write(bytes);
        // Closes once the pending bytes are written, which ends the one-request connection.
        socket->disconnectFromHost();
    }

    /// A 207 whose body never ends (no length: it would end when the connection closes).
    static void Stream(QTcpSocket* socket, const HttpResponse& response)
    {
        // The multistatus tag opened here is never closed and this side never closes the socket,
        // so the XML cannot end.
        socket->write(
            "HTTP/1.1 207 Multi-Status\r\nContent-Type: application/xml\r\nConnection: close\r\n\r\n"
            "<d:multistatus xmlns:d=\"DAV:\">");
        if (response.Endless == HttpResponse::Endless::Flood) {
            // One piece is 64 Ki copies of a 13-byte element, 851,968 bytes: below the 1 MB limit
            // that failures sets, while two pieces pass it.
            const QByteArray piece = QByteArray("<d:response/>").repeated(64 * 1024);
            // Refills whenever the write buffer drops below one piece, so data keeps flowing at
            // the client's pace while less than two pieces wait here.
            connect(socket, &QTcpSocket::bytesWritten, socket, [socket, piece] {
                if (socket->bytesToWrite() < piece.size())
                    socket->write(piece);
            });
            socket->write(piece);
            return;
        }
        // Owned by the socket, so the timer goes away with it.
        auto* timer = new QTimer(socket);
        // A space every 100 ms keeps bytes arriving without adding any XML, so only a limit on the
        // duration of the whole answer ends it.
        connect(timer, &QTimer::timeout, socket, [socket] { socket->write(" "); });
        timer->start(100);
    }

    QTcpServer m_server;
    Script m_script;
    // Partial request bytes per socket, kept between readyRead calls until Read has a full
    // request.
    QHash<QTcpSocket*, QByteArray> m_buffers;
};

// Wraps response elements in a multistatus root that binds d to DAV: and c to the CardDAV
// namespace, the prefixes every body here uses.
QByteArray Multistatus(const QByteArray& responses)
{
    return R"(<?xml version="1.0" encoding="utf-8"?><d:multistatus xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:carddav">)" +
           responses + "</d:multistatus>";
}

// One response for href with a single 200 propstat holding props.
QByteArray PropResponse(const QByteArray& href, const QByteArray& props)
{
    return "<d:response><d:href>" + href + "</d:href><d:propstat><d:prop>" + props +
           "</d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>";
}

const QByteArray kBookType = "<d:resourcetype><d:collection/><c:addressbook/></d:resourcetype>";

QByteArray Card(const QByteArray& name)
{
    // A vCard 3.0 with name as its FN. Book passes each requested href as the name, so a test can
    // tell from a card which href it answers.
    return "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:" + name + "\r\nTEL;TYPE=WORK,FAX:1\r\nEND:VCARD\r\n";
}

/// An address book at /book/ with cards a and b, answering queries as `query` says.
HttpResponse Book(const HttpRequest& r, const HttpResponse& query)
{
    // Depth 0 shows the address book alone; this case must come before the general PROPFIND below,
    // which would also match it.
    if (r.Method == "PROPFIND" && r.Depth == "0")
        return {207, "Multi-Status", {}, Multistatus(PropResponse("/book/", kBookType))};
    // The address-book query gets whatever answer the test chose, such as a refusal or an error.
    if (r.Method == "REPORT" && r.Body.contains("addressbook-query"))
        return query;
    // Any other PROPFIND gets the listing: the book itself, a card without a resource type, a
    // plain subcollection, and a card known only by its content type whose href holds a
    // percent-encoded space.
    if (r.Method == "PROPFIND")
        return {
            207,
            "Multi-Status",
            {},
            Multistatus(PropResponse("/book/", kBookType) + PropResponse("/book/a.vcf", "<d:resourcetype/>") +
                        PropResponse("/book/sub/", "<d:resourcetype><d:collection/></d:resourcetype>") +
                        PropResponse("/book/b%20c.vcf", "<d:getcontenttype>text/vcard</d:getcontenttype>"))};
    if (r.Method == "REPORT" && r.Body.contains("addressbook-multiget")) {
        QByteArray responses;
        // Each href in the request body, as sent, gets a card built from it and wrapped in CDATA.
        static const QRegularExpression href(QStringLiteral("<d:href>([^<]*)</d:href>"));
        for (const auto& m : href.globalMatch(QString::fromUtf8(r.Body)))
            responses += PropResponse(m.captured(1).toUtf8(), "<c:address-data><![CDATA[" +
                                                                  Card(m.captured(1).toUtf8()) +
                                                                  "]]></c:address-data>");
        return {207, "Multi-Status", {}, Multistatus(responses)};
    }
    // Anything else, including a REPORT that is neither query nor multiget, is refused.
    return {400, "Bad Request", {}, {}};
}

directory::SourceOptions Alice()
{
    // User, password and a 20 s timeout; failures changes the timeout and answer limit on its
    // copy.
    directory::SourceOptions options;
    options.User = QStringLiteral("alice");
    options.Password = QStringLiteral("pw");
    options.Timeout = std::chrono::seconds(20);
    return options;
}

} // namespace

class TestCardDavProtocol : public QObject
{
    Q_OBJECT
private slots:
    void queryRefusedFallsBackToMultiget_data();
    void queryRefusedFallsBackToMultiget();
    void passwordStaysWithItsServer();
    void failures_data();
    void failures();
    void refusedBeforeConnecting_data();
    void refusedBeforeConnecting();
};

// Statuses with which the server refuses the query; the client must then list the book and fetch
// the cards by multiget.
void TestCardDavProtocol::queryRefusedFallsBackToMultiget_data()
{
    QTest::addColumn<int>("status");
    QTest::newRow("not implemented") << 501;
    QTest::newRow("method not allowed") << 405;
    QTest::newRow("bad request") << 400;
}

void TestCardDavProtocol::queryRefusedFallsBackToMultiget()
{
    QFETCH(int, status);
    // The script refuses the address-book query with the row's status and otherwise acts as a
    // plain book.
    ScriptedServer server([status](const HttpRequest& r) { return Book(r, {status, "No", {}, {}}); });
    directory::CardDavResult result;
    QString error;
    QVERIFY2(directory::FetchCardDav(QUrl(server.Url("/book/")), Alice(), result, &error), qPrintable(error));
    // Cards come in listing order, built from the hrefs the client asked for: the book and the
    // subcollection bring none, and b%20c.vcf keeps its encoding.
    QCOMPARE(result.Cards, QList<QByteArray>({Card("/book/a.vcf"), Card("/book/b%20c.vcf")}));
    // The multiget is the last request; it names the card hrefs but not the subcollection.
    const HttpRequest& multiget = server.Requests.back();
    QVERIFY(multiget.Body.contains("<d:href>/book/a.vcf</d:href>"));
    QVERIFY(!multiget.Body.contains("/book/sub/"));
}

void TestCardDavProtocol::passwordStaysWithItsServer()
{
    // The second server demands credentials: any request without an Authorization header gets a
    // 401.
    ScriptedServer other([](const HttpRequest& r) {
        if (r.Authorization.isEmpty())
            return HttpResponse{401, "Unauthorized", {}, {}};
        return Book(r, {207, "Multi-Status", {}, Multistatus({})});
    });
    // The 301 to a relative path stays on this server; the 307 sends the client to the other
    // server with a full URL.
    ScriptedServer first([&other](const HttpRequest& r) {
        if (r.Path == "/moved/")
            return HttpResponse{301, "Moved", "/book/", {}};
        if (r.Path == "/away/")
            return HttpResponse{307, "Elsewhere", other.Url("/book/").toUtf8(), {}};
        return Book(r, {207, "Multi-Status", {}, Multistatus({})});
    });
    // The header the client should send to the first server: Basic and the base64 of
    // user:password.
    const QByteArray basic = "Basic " + QByteArray("alice:pw").toBase64();
    directory::CardDavResult result;
    QString error;

    // Following the redirect on the same server keeps the credentials, and AddressBook is the
    // address after the redirect.
    QVERIFY2(directory::FetchCardDav(QUrl(first.Url("/moved/")), Alice(), result, &error), qPrintable(error));
    QCOMPARE(result.AddressBook, QUrl(first.Url("/book/")));
    for (const HttpRequest& r : first.Requests)
        QCOMPARE(r.Authorization, basic);

    first.Requests.clear();
    QVERIFY(!directory::FetchCardDav(QUrl(first.Url("/away/")), Alice(), result, &error));
    // The error names the server that asked and the origin the password belongs to.
    QCOMPARE(error, other.Url("/book/") +
                        " asks for a user name and password (HTTP 401 Unauthorized), which go only to " +
                        first.Url(""));
    // One request each: the first server got the credentials, the other none, and its 401 ended
    // the fetch without a retry that would hand over the password.
    QCOMPARE(first.Requests.size(), 1);
    QCOMPARE(first.Requests.front().Authorization, basic);
    QCOMPARE(other.Requests.size(), 1);
    QVERIFY(other.Requests.front().Authorization.isEmpty());
}

void TestCardDavProtocol::failures_data()
{
    // failures fills %1 in the error column with Url(""), the server's origin.
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<QString>("error"); // %1: the server's address

    QTest::newRow("server error") << QByteArray("/error/") << 20000
                                  << "%1/error/: HTTP 500 Internal Server Error";
    QTest::newRow("not WebDAV") << QByteArray("/html/") << 20000
                                << "%1/html/: the server's answer is not WebDAV XML";
    // A hundred nested but balanced elements must give the same error as HTML.
    QTest::newRow("nested too deeply")
        << QByteArray("/deep/") << 20000 << "%1/deep/: the server's answer is not WebDAV XML";
    // The script redirects /loop/ to itself forever, so only the redirect count stops the client.
    QTest::newRow("redirect loop") << QByteArray("/loop/") << 20000 << "%1/loop/: more than 10 redirects";
    QTest::newRow("redirect elsewhere")
        << QByteArray("/ftp/") << 20000 << "%1/ftp/: HTTP 302 redirects to no web address";
    // The scripted reason holds an escape and a bell character; the expected message shows each as
    // a space.
    QTest::newRow("controls in the reason")
        << QByteArray("/escape/") << 20000 << "%1/escape/: HTTP 418 Tea [2J pot";
    QTest::newRow("no answer") << QByteArray("/silent/") << 300 << "%1/silent/: no answer within 0.3 s";
    // An answer that never ends must neither take all the memory nor keep the sync waiting.
    QTest::newRow("endless answer") << QByteArray("/flood/") << 20000
                                    << "%1/flood/: the server's answer is larger than 1 MB";
    // With a 0.3 s timeout the expected bound on the whole answer is 1.2 s, four times as long,
    // while a byte arrives every 100 ms.
    QTest::newRow("answer trickling in")
        << QByteArray("/trickle/") << 300 << "%1/trickle/: the server's answer did not end within 1.2 s";
    // Part of the book is no book: a sync from it would remove the rest from the device.
    QTest::newRow("results cut short")
        << QByteArray("/cut/") << 20000
        << "%1/cut/: the server's answer is incomplete (/cut/: HTTP/1.1 507 Insufficient Storage)";
    // The same 507, but in the depth-1 listing, which the client reads only after the query is
    // refused.
    QTest::newRow("listing cut short")
        << QByteArray("/cutlist/") << 20000
        << "%1/cutlist/: the server's answer is incomplete (/cutlist/: HTTP/1.1 507 Insufficient Storage)";
    // A 503, unlike the refusals in queryRefusedFallsBackToMultiget, must end the fetch with the
    // server's status.
    QTest::newRow("query fails on the server") << QByteArray("/book/") << 20000 << "%1/book/: HTTP 503 Busy";
    // The script answers 404 to every path it does not list, so any other address the client may
    // try is not found either.
    QTest::newRow("not found, nor at the well-known address")
        << QByteArray("/nothing/") << 20000 << "%1/nothing/: HTTP 404 Not Found";
}

void TestCardDavProtocol::failures()
{
    QFETCH(QByteArray, path);
    QFETCH(int, timeoutMs);
    QFETCH(QString, error);
    // Paths are matched exactly, so a request to any path not listed here ends at the 404 at the
    // bottom.
    ScriptedServer server([](const HttpRequest& r) {
        if (r.Path == "/error/")
            return HttpResponse{500, "Internal Server Error", {}, {}};
        if (r.Path == "/html/")
            return HttpResponse{207, "Multi-Status", {}, "<html><body>Welcome"};
        if (r.Path == "/deep/")
            return HttpResponse{
                207, "Multi-Status", {}, QByteArray("<a>").repeated(100) + QByteArray("</a>").repeated(100)};
        if (r.Path == "/loop/")
            return HttpResponse{302, "Found", "/loop/", {}};
        if (r.Path == "/ftp/")
            return HttpResponse{302, "Found", "ftp://127.0.0.1/", {}};
        if (r.Path == "/escape/")
            return HttpResponse{418, "Tea\x1b[2J\apot", {}, {}};
        if (r.Path == "/silent/")
            return HttpResponse{0, {}, {}, {}, true};
        // Stream writes its own 207 head, so the reason here is never sent.
        if (r.Path == "/flood/")
            return HttpResponse{207, {}, {}, {}, false, HttpResponse::Endless::Flood};
        if (r.Path == "/trickle/")
            return HttpResponse{207, {}, {}, {}, false, HttpResponse::Endless::Trickle};
        if (r.Path == "/book/")
            return Book(r, {503, "Busy", {}, {}});
        // Depth 0 shows a plain address book, so the check before the query passes; the depth-1
        // listing adds a card and a 507 for the collection itself, marking the listing as cut
        // short.
        if (r.Path == "/cutlist/" && r.Method == "PROPFIND")
            return HttpResponse{
                207,
                "Multi-Status",
                {},
                Multistatus(PropResponse("/cutlist/", kBookType) +
                            (r.Depth == "0" ? QByteArray()
                                            : PropResponse("/cutlist/a.vcf", "<d:resourcetype/>") +
                                                  "<d:response><d:href>/cutlist/</d:href><d:status>"
                                                  "HTTP/1.1 507 Insufficient Storage</d:status>"
                                                  "</d:response>"))};
        // The multiget returns card A alone; the 507 in the listing must still fail the fetch.
        if (r.Path == "/cutlist/" && r.Body.contains("addressbook-multiget"))
            return HttpResponse{207,
                                "Multi-Status",
                                {},
                                Multistatus(PropResponse("/cutlist/a.vcf", "<c:address-data>" + Card("A") +
                                                                               "</c:address-data>"))};
        // The query is refused, so the client has to go through the listing.
        if (r.Path == "/cutlist/")
            return HttpResponse{405, "Not Allowed", {}, {}};
        // /cut/ passes the address-book check; every other request, the query among them, gets one
        // card plus a 507 for the collection.
        if (r.Path == "/cut/" && r.Method == "PROPFIND")
            return HttpResponse{207, "Multi-Status", {}, Multistatus(PropResponse("/cut/", kBookType))};
        if (r.Path == "/cut/")
            return HttpResponse{
                207,
                "Multi-Status",
                {},
                Multistatus(PropResponse("/cut/a.vcf", "<c:address-data>" + Card("A") + "</c:address-data>") +
                            "<d:response><d:href>/cut/</d:href>"
                            "<d:status>HTTP/1.1 507 Insufficient Storage</d:status></d:response>")};
        return HttpResponse{404, "Not Found", {}, {}};
    });
    directory::SourceOptions options = Alice();
    // The row's timeout, and a 1 MB answer limit that the flood crosses on its second piece.
    options.Timeout = std::chrono::milliseconds(timeoutMs);
    options.MaxAnswerBytes = 1024 * 1024;
    directory::CardDavResult result;
    QString actual;
    // The fetch must fail with the row's message, once %1 becomes the server's origin.
    QVERIFY(!directory::FetchCardDav(QUrl(server.Url(path)), options, result, &actual));
    QCOMPARE(actual, error.arg(server.Url("")));
}

// No server runs for these rows: each address must be refused from its form and the options alone,
// with the exact message. Alice() sets a password, so plain http to a remote host is among them.
void TestCardDavProtocol::refusedBeforeConnecting_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("error");
    QTest::newRow("other scheme") << "ftp://dav.example.org/"
                                  << "\"ftp://dav.example.org/\" is no http:// or https:// address";
    QTest::newRow("no host") << "http:///book/"
                             << "\"http:///book/\" is no http:// or https:// address";
    QTest::newRow("password in the address") << "https://alice:pw@dav.example.org/"
                                             << "a password in the address can be seen by every user of this "
                                                "machine: give it with --password-file or ~/.netrc";
    QTest::newRow("password in clear") << "http://dav.example.org/"
                                       << "the password would travel in clear to dav.example.org: use an "
                                          "encrypted link (https://, ldaps:// or "
                                          "StartTLS), or --allow-insecure";
}

void TestCardDavProtocol::refusedBeforeConnecting()
{
    QFETCH(QString, url);
    QFETCH(QString, error);
    directory::CardDavResult result;
    QString actual;
    QVERIFY(!directory::FetchCardDav(QUrl(url), Alice(), result, &actual));
    QCOMPARE(actual, error);
}

QTEST_GUILESS_MAIN(TestCardDavProtocol)
#include "test_carddav_protocol.moc"
