// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading contacts from an slapd that the test starts from its own configuration on free ports;
// the system's server, if any, is neither used nor touched.
#include "LdapAdmin.h"
#include "ServerFixture.h"
#include "directory/Ldap.h"
#include "phonebook/SyncPlan.h"

#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>
#include <ldap.h>

namespace {

using testsupport::Slapd;
// Base DN of the subtree holding the people ann, ben, cat, dan and eve from kData. "uid=eve," +
// kPeople names Eve's own entry, and Fay in kData sits outside it under ou=partners.
const QString kPeople = Slapd::kPeople;
// DN that the secure binds and the wrong-password row bind as; its accepted password is
// Slapd::kReaderPassword.
const QString kReader = Slapd::kReader;

// Below ou=people.
const char kData[] = R"(dn: uid=ann,ou=people,dc=example,dc=org
objectClass: inetOrgPerson
uid: ann
cn: Ann Archer
sn: Archer
displayName: Ann A.
facsimileTelephoneNumber: +49 30 1111
ou: Sales
ou: Board

dn: uid=ben,ou=people,dc=example,dc=org
objectClass: inetOrgPerson
uid: ben
cn: Ben Baker
cn: Benjamin Baker
sn: Baker
facsimileTelephoneNumber: +49 30 2222$fineResolution$twoDimensional
facsimileTelephoneNumber: +49 30 2223
ou: Sales

dn: uid=cat,ou=people,dc=example,dc=org
objectClass: inetOrgPerson
uid: cat
cn: Cat Cole
sn: Cole
telephoneNumber: +49 30 3333

dn: uid=dan,ou=people,dc=example,dc=org
objectClass: inetOrgPerson
uid: dan
cn:: RGFuIETDvHJy
sn: Durr
facsimileTelephoneNumber: +49 30 4444
seeAlso: cn=Support,ou=groups,dc=example,dc=org

dn: uid=eve,ou=people,dc=example,dc=org
objectClass: inetOrgPerson
uid: eve
cn: Eve
sn: Eve
facsimileTelephoneNumber: +49 30 5555

dn: ou=partners,dc=example,dc=org
objectClass: organizationalUnit
ou: partners

dn: uid=fay,ou=partners,dc=example,dc=org
objectClass: inetOrgPerson
uid: fay
cn: Fay Ford
sn: Ford
facsimileTelephoneNumber: +49 30 6666

dn: ou=abroad,ou=partners,dc=example,dc=org
objectClass: referral
objectClass: extensibleObject
ou: abroad
ref: ldap://ldap.example.net/ou=abroad,dc=example,dc=net
)";

/// An LDAP server (plain BER over TCP) whose every page of a paged search holds one entry and a
/// cookie for the next: prints its port, serves one connection.
const char kEndlessPager[] = R"(import socket, sys
def tlv(tag, body):
    n = len(body)
    if n < 128: return bytes([tag, n]) + body
    b = n.to_bytes((n.bit_length() + 7) // 8, 'big')
    return bytes([tag, 0x80 | len(b)]) + b + body
def integer(tag, v): return tlv(tag, v.to_bytes(max(1, (v.bit_length() + 8) // 8), 'big'))
def octets(s): return tlv(0x04, s)
def result(tag): return tlv(tag, integer(0x0a, 0) + octets(b'') + octets(b''))
def read(c):
    head = c.recv(2)
    if len(head) < 2: return None
    n = head[1]
    if n & 0x80:
        n = int.from_bytes(c.recv(n & 0x7f), 'big')
    body = b''
    while len(body) < n:
        chunk = c.recv(n - len(body))
        if not chunk: return None
        body += chunk
    return body
s = socket.socket(); s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
s.bind(('127.0.0.1', 0)); s.listen(1)
print(s.getsockname()[1], flush=True)
c, _ = s.accept()
page = 0
while True:
    body = read(c)
    if body is None: break
    mid = body[2:2 + body[1]]
    op = body[2 + body[1]]
    msgid = lambda: tlv(0x02, mid)
    if op == 0x60:
        c.sendall(tlv(0x30, msgid() + result(0x61)))
    elif op == 0x63:
        # Every page holds one person and a cookie asking for the next: a search without end.
        page += 1
        attrs = tlv(0x30, tlv(0x30, octets(b'cn') + tlv(0x31, octets(b'Person %d' % page))) +
                    tlv(0x30, octets(b'facsimileTelephoneNumber') + tlv(0x31, octets(b'%d' % page))))
        c.sendall(tlv(0x30, msgid() + tlv(0x64, octets(b'uid=p%d,dc=example' % page) + attrs)))
        paged = tlv(0x30, octets(b'1.2.840.113556.1.4.319') + octets(tlv(0x30, integer(0x02, 0) + octets(b'again'))))
        c.sendall(tlv(0x30, msgid() + result(0x65) + tlv(0xa0, paged)))
    else:
        break
)";

/// "name|fax|groups" per contact, in the server's order.
QStringList Summary(const std::vector<ContactRecord>& contacts)
{
    QStringList summary;
    // One line per record. Ben, for example, gives "Ben Baker|+49 30 2222|Sales", and a record
    // with neither fax nor categories, like Cat's, ends in "||".
    for (const ContactRecord& c : contacts)
        summary << c.Name + "|" + c.FaxNumber + "|" + c.Categories.join(',');
    // Sorting makes the comparison hold whatever order the server and its pages deliver entries
    // in, so the expected lists are written in sorted order. Categories inside one line keep their
    // own order.
    summary.sort();
    return summary;
}

} // namespace

// Each private slot is a Qt Test case, run in declaration order against the one slapd that
// initTestCase starts. A slot ending in _data supplies the rows for the slot of the same name.
class TestLdap : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void contacts_data();
    void contacts();
    void secureBinds_data();
    void secureBinds();
    void failures_data();
    void failures();
    // Declared after contacts, secureBinds and failures, so it runs after them. It adds, changes
    // and deletes people, while those cases expect the directory as kData loaded it.
    void followsChangesThroughAPlan();
    // Talks to its own Python server, not to m_slapd.
    void endlessPages();

private:
    QString Ldap(const QString& rest) const { return m_slapd.Url(rest); }
    QString Ldaps(const QString& rest) const
    {
        return QStringLiteral("ldaps://127.0.0.1:%1/%2").arg(m_slapd.TlsPort).arg(rest);
    }

    // Declared first, so it is built before the certificates and the server that keep their files
    // in it, and destroyed after them, since members go in reverse order.
    QTemporaryDir m_dir;
    // Holds the authority that signed the server's certificate and an unrelated one, which
    // secureBinds picks between.
    testsupport::Certificates m_certificates;
    // Port and TlsPort are known only once the server has started, which is why expected messages
    // carry %1 and %2 placeholders.
    Slapd m_slapd;
};

void TestLdap::initTestCase()
{
    // The temporary directory takes the certificates and the server's files. If it is missing,
    // nothing else in the class can run.
    QVERIFY(m_dir.isValid());
    // The certificates must exist before Start, which is handed them for the TLS port.
    QVERIFY(m_certificates.Make(m_dir.path()));
    // A size limit below the number of people: only a paged search sees them all.
    QVERIFY(m_slapd.Start(m_dir.path(), kData, "sizelimit size.soft=3 size.hard=3 size.prtotal=unlimited\n",
                          &m_certificates));

    // The limit is real: a search without pages stops short.
    LDAP* anonymous = nullptr;
    // ldap_initialize only parses the URL. The connection comes with the first operation, which
    // leaves room to set options before it.
    QCOMPARE(ldap_initialize(&anonymous, Ldap({}).toUtf8().constData()), LDAP_SUCCESS);
    // The handle is passed to an LdapConnection kept to the end of the method, so the early
    // returns of the checks below don't skip it.
    const testsupport::LdapConnection guard(anonymous);
    const int version = LDAP_VERSION3;
    // Set before the search, the first operation on this handle.
    ldap_set_option(anonymous, LDAP_OPT_PROTOCOL_VERSION, &version);
    LDAPMessage* result = nullptr;
    // Anonymous subtree search for every inetOrgPerson, with all attributes and no limit from the
    // client. Five people meet the server's hard limit of 3.
    const int rc = ldap_search_ext_s(anonymous, kPeople.toUtf8().constData(), LDAP_SCOPE_SUBTREE,
                                     "(objectClass=inetOrgPerson)", nullptr, 0, nullptr, nullptr, nullptr,
                                     LDAP_NO_LIMIT, &result);
    // Freed before the comparison, because a failing QCOMPARE leaves the method at once.
    ldap_msgfree(result);
    // With this established, the rows of contacts that expect all five people can pass only
    // through paged results.
    QCOMPARE(rc, LDAP_SIZELIMIT_EXCEEDED);
}

void TestLdap::cleanupTestCase()
{
    // Stops the slapd process started in initTestCase.
    testsupport::StopServer(m_slapd.Process);
}

void TestLdap::contacts_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("groupAttribute");
    QTest::addColumn<QStringList>("contacts");

    // LDAP URL fields are base?attributes?scope?filter. Here the attributes are empty, the scope
    // is subtree and the filter takes every inetOrgPerson.
    const QString everyone = kPeople + "??sub?(objectClass=inetOrgPerson)";
    // Dan's cn is stored in kData in base64 form ("cn::"), and he must come back under this
    // non-ASCII name.
    const QString dan = QStringLiteral("Dan D\u00fcrr");
    // The rules this row shows: displayName wins over cn (Ann A.); only the first of several cn or
    // fax values counts (Ben); a fax value loses its $-separated parameters; Cat, who has no fax,
    // still appears with an empty one; and each ou value becomes a group, in stored order.
    QTest::newRow("everyone, groups from ou, past the size limit")
        << everyone << "ou"
        << QStringList{"Ann A.|+49 30 1111|Sales,Board", "Ben Baker|+49 30 2222|Sales", "Cat Cole||",
                       dan + "|+49 30 4444|", "Eve|+49 30 5555|"};
    // seeAlso holds a DN, and Dan's group is the value of its first RDN, Support. Ann's ou values
    // no longer count.
    QTest::newRow("groups from a DN attribute")
        << everyone << "seeAlso"
        << QStringList{"Ann A.|+49 30 1111|", "Ben Baker|+49 30 2222|", "Cat Cole||",
                       dan + "|+49 30 4444|Support", "Eve|+49 30 5555|"};
    // One-level scope with an OR filter, where %20 is an escaped space. Only Ann matches, and the
    // empty group attribute leaves every group list empty.
    QTest::newRow("a filter") << kPeople + "??one?(|(uid=ann)(cn=nobody%20here))"
                              << "" << QStringList{"Ann A.|+49 30 1111|"};
    // The URL gives only a base DN. Its default scope is base, so Eve's entry alone is read.
    QTest::newRow("no scope is the base alone")
        << "uid=eve," + kPeople << "" << QStringList{"Eve|+49 30 5555|"};
}

void TestLdap::contacts()
{
    QFETCH(QString, query);
    QFETCH(QString, groupAttribute);
    QFETCH(QStringList, contacts);
    directory::SourceOptions options;
    options.GroupAttribute = groupAttribute;
    // A page size of 2 keeps each page under the limit of 3, and five people take three pages.
    options.PageSize = 2;
    options.Timeout = std::chrono::seconds(20);
    std::vector<ContactRecord> found;
    QString error;
    // If the fetch fails, QVERIFY2 prints the fetch's own error text.
    QVERIFY2(directory::FetchLdap(Ldap(query), options, found, &error), qPrintable(error));
    QCOMPARE(Summary(found), contacts);
}

void TestLdap::secureBinds_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("startTls");
    QTest::addColumn<int>("authority"); // 0 the system's, 1 the private one, 2 another
    QTest::addColumn<QString>("error"); // empty: the search succeeds

    // One-level search for Ann, so every succeeding row must find just her.
    const QString query = kPeople + "??one?(uid=ann)";
    // Sending the password in clear is accepted because the host is loopback. The same to another
    // host is refused, as the matching row in failures shows.
    QTest::newRow("clear on loopback") << Ldap(query) << false << 0 << "";
    // The '!' marks this URL extension critical. It asks for StartTLS on the clear port, trusted
    // through the private authority.
    QTest::newRow("StartTLS by the URL") << Ldap(query + "?!StartTLS") << false << 1 << "";
    // The StartTLS extended operation's OID works too, without the '!'.
    QTest::newRow("StartTLS by its OID") << Ldap(query + "?1.3.6.1.4.1.1466.20037") << false << 1 << "";
    // StartTLS requested through the option instead of the URL.
    QTest::newRow("StartTLS asked") << Ldap(query) << true << 1 << "";
    QTest::newRow("ldaps") << Ldaps(query) << false << 1 << "";
    // Connecting to the TLS port, %2, fails with the combined connect-or-trust message when the
    // certificate's authority is not the one given.
    QTest::newRow("ldaps, certificate of another authority")
        << Ldaps(query) << false << 2
        << "127.0.0.1:%2: Can't contact LDAP server, or its certificate is not trusted or not made out to "
           "127.0.0.1";
    // With no CA file, the system's authorities don't know the private one, and the message adds
    // the --ca-file hint.
    QTest::newRow("ldaps, the system's authorities")
        << Ldaps(query) << false << 0
        << "127.0.0.1:%2: Can't contact LDAP server, or its certificate is not trusted or not made out to "
           "127.0.0.1 (--ca-file)";
    // StartTLS on the clear port, %1, fails after connecting, and its message has its own wording.
    QTest::newRow("StartTLS, certificate of another authority")
        << Ldap(query + "?!StartTLS") << false << 2
        << "127.0.0.1:%1: StartTLS failed: Connect error: the server's certificate is not trusted or not "
           "made out to "
           "127.0.0.1";
}

void TestLdap::secureBinds()
{
    QFETCH(QString, url);
    QFETCH(bool, startTls);
    QFETCH(int, authority);
    QFETCH(QString, error);
    directory::SourceOptions options;
    // Every row binds with the reader's password, so each success also shows that the bind went
    // through.
    options.User = kReader;
    options.Password = Slapd::kReaderPassword;
    options.StartTls = startTls;
    // 0 leaves CaFile empty, which the column comment calls the system's authorities.
    options.CaFile = authority == 1   ? m_certificates.Authority
                     : authority == 2 ? m_certificates.OtherAuthority
                                      : QString();
    options.Timeout = std::chrono::seconds(20);
    std::vector<ContactRecord> found;
    QString actual;
    const bool ok = directory::FetchLdap(url, options, found, &actual);
    if (error.isEmpty()) {
        QVERIFY2(ok, qPrintable(actual));
        QCOMPARE(Summary(found), QStringList{"Ann A.|+49 30 1111|"});
    } else {
        QVERIFY(!ok);
        // The placeholders are filled here with the ports the server actually got.
        error.replace("%1", QString::number(m_slapd.Port)).replace("%2", QString::number(m_slapd.TlsPort));
        // Compared as a prefix, so any text the fetch appends after it doesn't matter.
        QVERIFY2(actual.startsWith(error), qPrintable(actual));
    }
}

void TestLdap::failures_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("error"); // %1: the plain port

    // The bind fails, and the message names the DN that was tried.
    QTest::newRow("wrong password") << Ldap(kPeople) << kReader << "wrong"
                                    << "127.0.0.1:%1 did not accept the DN or password of " + kReader;
    // Anonymous search of a base that doesn't exist; the server's "No such object" is passed on.
    QTest::newRow("no such base")
        << Ldap("ou=nobody,dc=example,dc=org") << ""
        << ""
        << "127.0.0.1:%1: the search of \"ou=nobody,dc=example,dc=org\" failed: No such object";
    // ou=abroad is a referral object that a subtree search runs into. Instead of returning Fay
    // alone, the fetch fails and names the referral URL with the search's scope appended.
    QTest::newRow("part of the tree elsewhere")
        << Ldap("ou=partners,dc=example,dc=org??sub") << ""
        << ""
        << "127.0.0.1:%1: the search of \"ou=partners,dc=example,dc=org\" leads in part to other servers "
           "(ldap://ldap.example.net/ou=abroad,dc=example,dc=net??sub), whose entries would be missing: give "
           "a "
           "base below or beside it";
    // Nothing listens on port 1 of the loopback, and this message has no %1 to fill.
    QTest::newRow("nobody listens") << "ldap://127.0.0.1:1/"
                                    << ""
                                    << ""
                                    << "127.0.0.1:1: Can't contact LDAP server";
    // A scheme other than ldap or ldaps is refused, and the message gives the expected URL form.
    QTest::newRow("not LDAP")
        << "http://127.0.0.1/"
        << ""
        << ""
        << "\"http://127.0.0.1/\" is no LDAP URL (ldap://host/base?attributes?scope?filter)";
    QTest::newRow("no server") << "ldap:///dc=example,dc=org"
                               << ""
                               << ""
                               << "\"ldap:///dc=example,dc=org\" names no LDAP server (ldap:// or ldaps://)";
    QTest::newRow("unknown critical extension")
        << Ldap(kPeople + "???"
                          "?!x-paging=off")
        << ""
        << ""
        << "the LDAP URL asks for the extension \"x-paging\", which is not supported";
    // A bind DN given as a URL extension is refused, and the message points to --user.
    QTest::newRow("bind name in the URL") << Ldap(kPeople + "???"
                                                            "?!bindname=cn=x")
                                          << ""
                                          << ""
                                          << "the LDAP URL asks for the extension \"bindname\", which is not "
                                             "supported: give the bind DN with --user";
    QTest::newRow("password in clear to another host")
        << "ldap://ldap.example.org/" + kPeople << kReader << Slapd::kReaderPassword
        << "the password would travel in clear to ldap.example.org: use an encrypted link (https://, "
           "ldaps:// or "
           "StartTLS), or --allow-insecure";
}

void TestLdap::failures()
{
    QFETCH(QString, url);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, error);
    directory::SourceOptions options;
    options.User = user;
    options.Password = password;
    options.Timeout = std::chrono::seconds(20);
    // The vector starts with one record, and every row must leave it as it was: a failed fetch
    // neither empties the caller's list nor hands back part of one.
    std::vector<ContactRecord> found{{"kept", "1", {}}};
    QString actual;
    QVERIFY(!directory::FetchLdap(url, options, found, &actual));
    // Exact match here, unlike in secureBinds. replace edits error in place, filling %1 with the
    // clear port.
    QCOMPARE(actual, error.replace("%1", QString::number(m_slapd.Port)));
    QCOMPARE(found.size(), std::size_t{1}); // untouched
}

// A server that never stops paging must neither keep the sync waiting nor fill the memory.
void TestLdap::endlessPages()
{
    // The server is kEndlessPager run by python3, and the first line it prints is the port it
    // bound.
    QProcess server;
    // -u keeps its output unbuffered, so the port line arrives at once.
    server.start(QStringLiteral("python3"), {"-u", "-c", kEndlessPager});
    // Waits up to 10 s for that line.
    QVERIFY(server.waitForReadyRead(10000));
    const QByteArray port = server.readLine().trimmed();
    directory::SourceOptions options;
    // The expected message gives 1.2 s, four times this 300 ms timeout.
    options.Timeout = std::chrono::milliseconds(300);
    std::vector<ContactRecord> found;
    QString error;
    // An anonymous fetch. The server accepts the bind, then answers every search page with one
    // entry and a cookie asking for more, so the fetch can only stop by its own time limit.
    QVERIFY(!directory::FetchLdap("ldap://127.0.0.1:" + port + "/dc=example", options, found, &error));
    QCOMPARE(error, "127.0.0.1:" + port + ": the search of \"dc=example\" did not end within 1.2 s");
    // Nothing from the pages already received reaches the caller.
    QVERIFY(found.empty());
    // The server loops until its connection closes, so it is killed here and waited for before the
    // QProcess goes away.
    server.kill();
    server.waitForFinished();
}

void TestLdap::followsChangesThroughAPlan()
{
    directory::SourceOptions options;
    options.GroupAttribute = QStringLiteral("ou");
    // Two per page, as in contacts, so paging is still needed past the size limit.
    options.PageSize = 2;
    const QString url = Ldap(kPeople + "??sub?(objectClass=inetOrgPerson)");
    std::vector<ContactRecord> contacts;
    QString error;
    QVERIFY2(directory::FetchLdap(url, options, contacts, &error), qPrintable(error));
    // The same options serve all three plans, so only the directory's changes differ between them.
    const syncplan::Options planOptions{false, 1252};
    // First sync into an empty phone book. Numbers run Ann 1, Ben 2, Dan 3, Eve 4, as the later
    // report shows.
    const syncplan::Plan first = syncplan::PlanSync(PhoneBookData(), contacts, planOptions);
    QCOMPARE(first.Target.SpeedDials.size(), std::size_t{4}); // Cat has no fax
    // Expected in alphabetical order, though Ann's entry lists Sales first.
    QCOMPARE(first.Summary.GroupsAdded, QStringList({"Board", "Sales"}));

    // Between two syncs: Fay joins, Ben's fax changes, Eve leaves.
    const testsupport::LdapConnection admin = testsupport::Administrator(Ldap({}));
    QVERIFY(admin);
    // A new person under ou=people; kData's Fay sits under ou=partners, outside the searched
    // subtree. The report below names the new one "Fay Fox".
    QCOMPARE(testsupport::AddFay(admin.get(), "uid=fay,ou=people,dc=example,dc=org"), LDAP_SUCCESS);
    QCOMPARE(testsupport::ReplaceFax(admin.get(), "uid=ben,ou=people,dc=example,dc=org", "+49 30 2299"),
             LDAP_SUCCESS);
    QCOMPARE(ldap_delete_ext_s(admin.get(), "uid=eve,ou=people,dc=example,dc=org", nullptr, nullptr),
             LDAP_SUCCESS);

    // A second fetch, into the same vector, of the changed directory.
    QVERIFY2(directory::FetchLdap(url, options, contacts, &error), qPrintable(error));
    // Plans from what the first sync produced, first.Target, not from an empty book.
    const syncplan::Plan second = syncplan::PlanSync(first.Target, contacts, planOptions);
    const QJsonObject report = syncplan::ReportJson(second.Summary);
    QCOMPARE(report.value("changed").toBool(), true);
    QCOMPARE(report.value("kept").toInt(), 2); // Ann 1, Dan 3
    // Ben keeps number 2; only his fax differs.
    QCOMPARE(report.value("updated").toArray(),
             QJsonArray({QJsonObject{{"number", 2}, {"name", "Ben Baker"}, {"fax", "+49 30 2299"}}}));
    QCOMPARE(report.value("removed").toArray(),
             QJsonArray({QJsonObject{{"number", 4}, {"name", "Eve"}, {"fax", "+49 30 5555"}}}));
    // Fay gets number 4, the one that Eve's removal freed.
    QCOMPARE(report.value("added").toArray(),
             QJsonArray({QJsonObject{{"number", 4}, {"name", "Fay Fox"}, {"fax", "+49 30 6666"}}}));
    QCOMPARE(second.Summary.GroupsUpdated, QStringList{"Sales"});

    // A third fetch of the unchanged directory must plan no change at all.
    QVERIFY2(directory::FetchLdap(url, options, contacts, &error), qPrintable(error));
    const syncplan::Plan third = syncplan::PlanSync(second.Target, contacts, planOptions);
    QCOMPARE(syncplan::ReportJson(third.Summary).value("changed").toBool(), false);
}

int main(int argc, char** argv)
{
    // Runs TestLdap through testsupport::RunWithServers, handed slapd's program and its loader,
    // instead of QTEST_MAIN.
    return testsupport::RunWithServers<TestLdap>(argc, argv, {Slapd::kProgram, Slapd::kLoader}, "slapd");
}

#include "test_ldap.moc"
