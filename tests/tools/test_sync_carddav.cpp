// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// `dalvena-phonebook DEVICE sync URL` from a Radicale server that the test starts on its own port
// and folder, into the device emulator: what the device holds after each sync, the report, and
// the phonebook kept in the history.
#include "ServerFixture.h"
#include "SyncSupport.h"
#include "phonebook/PhoneBookHistory.h"
#include "phonebook/PhoneBookStore.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

const QString kRadicale = QStringLiteral("/usr/bin/radicale");

QByteArray Card(const QByteArray& uid, const QByteArray& name, const QByteArray& tel,
                const QByteArray& categories = {})
{
    QByteArray card = "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:" + uid + "\r\nFN:" + name + "\r\n" + tel;
    if (!categories.isEmpty())
        card += "CATEGORIES:" + categories + "\r\n";
    return card + "END:VCARD\r\n";
}

QByteArray WorkFax(const QByteArray& number)
{
    return "TEL;TYPE=WORK,FAX:" + number + "\r\n";
}

// The device before the first sync: Ann as the address book has her, Ben with an old fax
// number, and someone the address book does not know.
const QByteArray kDevice = "entry\t1\tAnn Archer\t+49301111\n"
                           "entry\t5\tBen Baker\t+4930999\n"
                           "entry\t9\tOld Friend\t+1555\n"
                           "group\t1\tSales\t9\n";

} // namespace

using synctest::Tool;

class TestSyncCardDav : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void followsTheAddressBook();
    void sourceFailures_data();
    void sourceFailures();

private:
    int Request(const QByteArray& method, const QString& path, const QByteArray& body = {});
    QString Url() const { return QStringLiteral("http://127.0.0.1:%1/alice/office/").arg(m_port); }

    QTemporaryDir m_dir;
    QProcess m_server;
    quint16 m_port = 0;
    QNetworkAccessManager m_nam;
    QString m_passwordFile;
};

void TestSyncCardDav::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(synctest::PrivateEnvironment(m_dir));
    QFile users(m_dir.filePath("users"));
    QVERIFY(users.open(QIODevice::WriteOnly));
    users.write("alice:correct horse\n");
    users.close();
    m_passwordFile = synctest::PrivateFile(m_dir.filePath("password"), "correct horse\n");
    m_port = testsupport::FreePort();
    QFile config(m_dir.filePath("radicale.conf"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("[server]\nhosts = 127.0.0.1:" + QByteArray::number(m_port) +
                 "\n[auth]\ntype = htpasswd\nhtpasswd_filename = " + users.fileName().toUtf8() +
                 "\nhtpasswd_encryption = plain\ndelay = 0\n[rights]\ntype = owner_only\n"
                 "[storage]\nfilesystem_folder = " +
                 m_dir.filePath("collections").toUtf8() + "\n[logging]\nlevel = warning\n");
    config.close();
    QVERIFY(testsupport::StartServer(m_server, kRadicale, {"--config", config.fileName()}, m_port));
    QCOMPARE(Request("MKCOL", "/alice/office/",
                     R"(<?xml version="1.0" encoding="utf-8"?>
<d:mkcol xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:carddav"><d:set><d:prop>
<d:resourcetype><d:collection/><c:addressbook/></d:resourcetype></d:prop></d:set></d:mkcol>)"),
             201);
}

void TestSyncCardDav::cleanupTestCase()
{
    testsupport::StopServer(m_server);
}

int TestSyncCardDav::Request(const QByteArray& method, const QString& path, const QByteArray& body)
{
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path)));
    request.setRawHeader("Authorization", "Basic " + QByteArray("alice:correct horse").toBase64());
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      method == "MKCOL" ? "application/xml" : "text/vcard; charset=utf-8");
    std::unique_ptr<QNetworkReply> reply(m_nam.sendCustomRequest(request, method, body));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

void TestSyncCardDav::followsTheAddressBook()
{
    QCOMPARE(Request("PUT", "/alice/office/ann.vcf",
                     Card("ann", "Ann Archer", WorkFax("+49 30 1111"), "Sales,Board")),
             201);
    QCOMPARE(Request("PUT", "/alice/office/ben.vcf", Card("ben", "Ben Baker", WorkFax("+49 30 2222"))), 201);
    QCOMPARE(
        Request("PUT", "/alice/office/cat.vcf", Card("cat", "Cat Cole", WorkFax("+49 30 3333"), "Sales")),
        201);
    // No fax number: no fax contact. Several: the work fax.
    QCOMPARE(Request("PUT", "/alice/office/dan.vcf", Card("dan", "Dan Doe", "TEL;TYPE=WORK:+49 30 4444\r\n")),
             201);
    QCOMPARE(Request("PUT", "/alice/office/eve.vcf",
                     Card("eve", "Eve Early", "TEL;TYPE=HOME,FAX:+49 30 5550\r\n" + WorkFax("+49 30 5555"))),
             201);

    synctest::Device device;
    QVERIFY(device.Start(m_dir.path(), 71, kDevice));
    const QStringList sync{device.Address,    "sync",        Url(), "--user", "alice",
                           "--password-file", m_passwordFile};
    const synctest::Book before = synctest::Held(device);
    QCOMPARE(before.Entries.size(), 3);

    // A dry run reads both sides, says what would change and writes nothing.
    const synctest::Run dry = Tool(sync + QStringList{"--dry-run", "--json"});
    QVERIFY2(dry.code == 0, dry.err.constData());
    QCOMPARE(dry.Json().value("changed").toBool(), true);
    QCOMPARE(synctest::Entries(dry.Json().value("added")),
             QStringList({"2|Cat Cole|+49303333", "3|Eve Early|+49305555"}));
    QCOMPARE(device.Writes(), 0);
    QCOMPARE(history::List(history::NetworkDeviceName(device.Address, device.Port())).size(), std::size_t{0});

    const synctest::Run first = Tool(sync + QStringList{"--json", "--yes"});
    QVERIFY2(first.code == 0, first.err.constData());
    const QJsonObject report = first.Json();
    QCOMPARE(report.value("changed").toBool(), true);
    QCOMPARE(synctest::Entries(report.value("added")),
             QStringList({"2|Cat Cole|+49303333", "3|Eve Early|+49305555"}));
    QCOMPARE(synctest::Entries(report.value("updated")), QStringList{"5|Ben Baker|+49302222"});
    QCOMPARE(synctest::Entries(report.value("removed")), QStringList{"9|Old Friend|+1555"});
    QCOMPARE(report.value("kept").toInt(), 1);
    QCOMPARE(report.value("skipped").toArray(), QJsonArray());
    QCOMPARE(device.Writes(), 2); // the speed dials and the groups

    // Exactly the address book's fax contacts; Ann and Ben keep their numbers.
    const synctest::Book after = synctest::Held(device);
    QCOMPARE(after.Entries, QStringList({"1|Ann Archer|+49301111", "2|Cat Cole|+49303333",
                                         "3|Eve Early|+49305555", "5|Ben Baker|+49302222"}));
    QCOMPARE(after.Groups, QStringList({"1|Sales|1,2", "2|Board|1"}));

    // The phonebook the sync replaced is the latest copy in the history.
    const QString name = history::NetworkDeviceName(device.Address, device.Port());
    PhoneBookData kept;
    QString error;
    QVERIFY2(history::Load(name, 1, kept, &error), qPrintable(error));
    PhoneBookStore keptStore;
    QCOMPARE(keptStore.ReplaceAll(std::move(kept)), PhoneBookStore::Result::Done);
    QStringList keptEntries;
    for (const SpeedDialEntry& e : keptStore.SpeedDials())
        keptEntries << QStringLiteral("%1|%2|%3")
                           .arg(e.Index)
                           .arg(PhoneBookStore::Text(e.Name), PhoneBookStore::Text(e.FaxNumber));
    keptEntries.sort();
    QCOMPARE(keptEntries, before.Entries);
    QCOMPARE(keptStore.Groups().size(), std::size_t{1});

    // The address book changes: Fay joins, Eve's fax changes, Cat leaves.
    QCOMPARE(Request("PUT", "/alice/office/fay.vcf", Card("fay", "Fay Fox", WorkFax("+49 30 6666"), "Sales")),
             201);
    QCOMPARE(Request("PUT", "/alice/office/eve.vcf", Card("eve", "Eve Early", WorkFax("+49 30 5556"))), 201);
    QCOMPARE(Request("DELETE", "/alice/office/cat.vcf"), 200);
    const synctest::Run second = Tool(sync + QStringList{"--json", "--yes"});
    QVERIFY2(second.code == 0, second.err.constData());
    QCOMPARE(second.Json().value("kept").toInt(), 2);
    QCOMPARE(synctest::Held(device).Entries, QStringList({"1|Ann Archer|+49301111", "2|Fay Fox|+49306666",
                                                          "3|Eve Early|+49305556", "5|Ben Baker|+49302222"}));
    QCOMPARE(synctest::Held(device).Groups, QStringList({"1|Sales|1,2", "2|Board|1"}));
    QCOMPARE(device.Writes(), 4);
    QCOMPARE(history::List(name).size(), std::size_t{2});

    // Nothing changed since: nothing is written, nothing kept, and the report says so.
    const synctest::Run third = Tool(sync + QStringList{"--json", "--yes"});
    QVERIFY2(third.code == 0, third.err.constData());
    QCOMPARE(third.Json().value("changed").toBool(), false);
    QCOMPARE(third.Json().value("kept").toInt(), 4);
    QCOMPARE(device.Writes(), 4);
    QCOMPARE(history::List(name).size(), std::size_t{2});
}

void TestSyncCardDav::sourceFailures_data()
{
    QTest::addColumn<QStringList>("args"); // after DEVICE sync
    QTest::addColumn<QString>("message");
    const QString wrong = synctest::PrivateFile(m_dir.filePath("wrong"), "wrong horse\n");
    const QString readable = m_dir.filePath("readable");
    synctest::PrivateFile(readable, "correct horse\n");
    QFile::setPermissions(readable, QFile::permissions(readable) | QFileDevice::ReadOther);
    QTest::newRow("wrong password") << QStringList{Url(), "--user", "alice", "--password-file", wrong}
                                    << "401";
    QTest::newRow("password file others can read")
        << QStringList{Url(), "--user", "alice", "--password-file", readable} << readable;
    QTest::newRow("no such address book")
        << QStringList{QStringLiteral("http://127.0.0.1:%1/alice/nothing/").arg(m_port), "--user", "alice",
                       "--password-file", m_passwordFile}
        << "404";
    QTest::newRow("nothing listens") << QStringList{"http://127.0.0.1:1/"} << "127.0.0.1";
}

void TestSyncCardDav::sourceFailures()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    synctest::Device device;
    QVERIFY(device.Start(m_dir.path(), 72, kDevice));
    const synctest::Run r = Tool(QStringList{device.Address, "sync"} + args + QStringList{"--yes"});
    QCOMPARE(r.code, 5);
    QVERIFY(r.out.isEmpty());
    // One line that names what failed.
    QVERIFY2(r.err.startsWith("dalvena-phonebook: ") && r.err.count('\n') == 1 &&
                 r.err.contains(message.toUtf8()),
             r.err.constData());
    QCOMPARE(device.Writes(), 0);
}

int main(int argc, char** argv)
{
    return testsupport::RunWithServers<TestSyncCardDav>(argc, argv, {kRadicale}, "radicale");
}

#include "test_sync_carddav.moc"
