// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fetching an address book from a Radicale server that the test starts on its own port and folder.
#include "ServerFixture.h"
#include "directory/CardDav.h"

#include <QRegularExpression>
#include <QSslConfiguration>
#include <QTemporaryDir>

namespace {

using testsupport::Radicale;
// Alice's login in the "user:password" form that Radicale::Request sends as Basic authentication;
// Alice() gives the same name and password as fetch options.
const QByteArray kAlice = "alice:correct horse";
// The users file Radicale reads. bob is a second account, used to show that owner_only rights keep
// alice's collections from him.
const QByteArray kUsers = kAlice + "\nbob:bobs\n";

// Builds a vCard 3.0 with CRLF line ends, putting the name in both FN and the given-name slot of
// N. CATEGORIES appears only when given, so Card("ben", "Ben Baker", "+49 30 2222") has no such
// line.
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
    // Compiled once; MultilineOption makes ^ and $ match at each line of a card.
    static const QRegularExpression fn(QStringLiteral("^FN:(.*)$"), QRegularExpression::MultilineOption);
    static const QRegularExpression fax(QStringLiteral("^TEL;TYPE=WORK,FAX:(.*)$"),
                                        QRegularExpression::MultilineOption);
    QStringList summary;
    for (const QByteArray& card : cards) {
        // Carriage returns are removed first. Otherwise $ matches just before the line feed, and
        // "FN:Ann Archer\r\n" would capture "Ann Archer\r".
        const QString text = QString::fromUtf8(card).remove(QLatin1Char('\r'));
        // A card missing a field adds an empty capture rather than being skipped.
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
    // These helpers fix the login to alice, so each request acts on her own collections.
    int Request(const QByteArray& method, const QString& path, const QByteArray& body)
    {
        return m_server.Request(kAlice, method, path, body);
    }
    int MakeAddressBook(const QString& path, const QByteArray& name)
    {
        return m_server.MakeAddressBook(kAlice, path, name);
    }
    QUrl Url(const QString& path) const { return m_server.Url(path); }
    directory::SourceOptions Alice() const
    {
        directory::SourceOptions options;
        options.User = QStringLiteral("alice");
        options.Password = QStringLiteral("correct horse");
        options.Timeout = std::chrono::seconds(20);
        return options;
    }

    // Members are destroyed in reverse order, so m_server stops its process before m_dir deletes
    // the folder it serves from.
    QTemporaryDir m_dir;
    testsupport::Certificates m_certificates;
    Radicale m_server;
};

// The certificates are made once here for verifiesTheCertificate, while this server runs without
// TLS. The office book gets three cards, each PUT answering 201 Created.
void TestCardDav::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_certificates.Make(m_dir.path()));
    QVERIFY(m_server.Start(m_dir.path(), "plain", kUsers));

    QCOMPARE(MakeAddressBook("/alice/office/", "Office"), 201);
    QCOMPARE(Request("PUT", "/alice/office/ann.vcf", Card("ann", "Ann Archer", "+49 30 1111", "Sales,Board")),
             201);
    QCOMPARE(Request("PUT", "/alice/office/ben.vcf", Card("ben", "Ben Baker", "+49 30 2222")), 201);
    QCOMPARE(Request("PUT", "/alice/office/cat.vcf", Card("cat", "Cat Cole", "+49 30 3333", "Sales")), 201);
}

// StopServer returns at once for a process that has already ended, so the destructor's later call
// does nothing.
void TestCardDav::cleanupTestCase()
{
    testsupport::StopServer(m_server.Process);
}

// Each row is a different starting point from which FetchCardDav must reach /alice/office/. The
// principal, server and well-known rows rely on alice having only that one address book at this
// point.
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
    // The book is reported with its closing slash even when the given URL lacked it.
    QCOMPARE(result.AddressBook.path(), QString("/alice/office/"));
    QCOMPARE(Summary(result.Cards),
             QStringList({"Ann Archer +49 30 1111", "Ben Baker +49 30 2222", "Cat Cole +49 30 3333"}));
    QVERIFY(result.Cards.front().startsWith("BEGIN:VCARD"));
}

void TestCardDav::followsChanges()
{
    // A new card with a UTF-8 umlaut, a changed fax and a deleted card all come before one fetch
    // that must reflect every change.
    QCOMPARE(Request("PUT", "/alice/office/dan.vcf", Card("dan", "Dan D\xc3\xbcrr", "+49 30 4444")), 201);
    QCOMPARE(Request("PUT", "/alice/office/ben.vcf", Card("ben", "Ben Baker", "+49 30 2229")), 201);
    QCOMPARE(Request("DELETE", "/alice/office/cat.vcf", {}), 200);

    directory::CardDavResult result;
    QString error;
    QVERIFY2(directory::FetchCardDav(Url("/alice/office/"), Alice(), result, &error), qPrintable(error));
    QCOMPARE(Summary(result.Cards), QStringList({"Ann Archer +49 30 1111", "Ben Baker +49 30 2229",
                                                 QStringLiteral("Dan D\u00fcrr +49 30 4444")}));
    // The Summary check above proved Ann's card is present, so find_if does not return end here.
    const QByteArray ann = *std::find_if(result.Cards.begin(), result.Cards.end(),
                                         [](const QByteArray& c) { return c.contains("UID:ann"); });
    // Fields that Summary ignores, such as Ann's categories, come back unchanged.
    QVERIFY(ann.contains("CATEGORIES:Sales,Board"));

    // Restores the three cards from initTestCase, so later slots see the same address book.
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

    // Without any credentials the message differs from a rejected password and tells the user to
    // give --user.
    QVERIFY(!directory::FetchCardDav(Url("/alice/office/"), directory::SourceOptions(), result, &error));
    QCOMPARE(error, Url("/alice/office/").toDisplayString() +
                        " asks for a user name and password (HTTP 401 Unauthorized): give --user");

    // Another user sees no address book of alice's.
    directory::SourceOptions bob;
    bob.User = QStringLiteral("bob");
    bob.Password = QStringLiteral("bobs");
    // owner_only rights refuse bob alice's book with 403, and discovery from / leads him to his
    // own principal, which holds no book.
    QVERIFY(!directory::FetchCardDav(Url("/alice/office/"), bob, result, &error));
    QVERIFY2(error.contains("HTTP 403"), qPrintable(error));
    QVERIFY(!directory::FetchCardDav(Url("/"), bob, result, &error));
    QVERIFY2(error.endsWith("/bob/ holds no address book"), qPrintable(error));
}

void TestCardDav::severalAddressBooks()
{
    // A second book makes discovery from / ambiguous, and the error lists each book's display name
    // with its URL.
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
    // Deleting the private book restores alice's single address book for anything run after this
    // slot.
    QCOMPARE(Request("DELETE", "/alice/private/", {}), 200);
}

void TestCardDav::verifiesTheCertificate()
{
    // A second server in its own "tls" folder, where alice has no address book, so the fetch can
    // only fail at discovery.
    Radicale tlsServer;
    QVERIFY(tlsServer.Start(m_dir.path(), "tls", kUsers, &m_certificates));
    const QUrl url(QStringLiteral("https://127.0.0.1:%1/").arg(tlsServer.Port));
    // The private authority's server has no address book yet: reaching it is what counts here.
    directory::SourceOptions options = Alice();
    directory::CardDavResult result;
    QString error;

    // With the private authority, reaching the "holds no address book" error shows the TLS
    // handshake and the login succeeded.
    options.CaFile = m_certificates.Authority;
    QVERIFY(!directory::FetchCardDav(url, options, result, &error));
    QVERIFY2(error.endsWith("/alice/ holds no address book"), qPrintable(error));

    options.CaFile.clear();
    // Without CaFile the private authority is not trusted, and another authority that signed
    // nothing here fails the same way.
    QVERIFY(!directory::FetchCardDav(url, options, result, &error));
    QVERIFY2(error.startsWith("127.0.0.1: the server's certificate is not trusted: "), qPrintable(error));

    options.CaFile = m_certificates.OtherAuthority;
    QVERIFY(!directory::FetchCardDav(url, options, result, &error));
    QVERIFY2(error.startsWith("127.0.0.1: the server's certificate is not trusted: "), qPrintable(error));

    // A file holding no PEM certificate, here the users file, gets its own message naming the
    // file.
    options.CaFile = m_dir.filePath("users");
    QVERIFY(!directory::FetchCardDav(url, options, result, &error));
    QCOMPARE(error, m_dir.filePath("users") + ": no PEM certificate to trust");

    // The same server at an address its certificate does not name.
    options.CaFile = m_certificates.Authority;
    QVERIFY(!directory::FetchCardDav(QUrl(QStringLiteral("https://127.0.0.2:%1/").arg(tlsServer.Port)),
                                     options, result, &error));
    QVERIFY2(error.startsWith("127.0.0.2: the server's certificate is not trusted: "), qPrintable(error));
    testsupport::StopServer(tlsServer.Process);
}

// Skips with CTest's code 77 instead of failing when the Radicale program is not installed.
int main(int argc, char** argv)
{
    return testsupport::RunWithServers<TestCardDav>(argc, argv, {Radicale::kProgram}, "radicale");
}

#include "test_carddav.moc"
