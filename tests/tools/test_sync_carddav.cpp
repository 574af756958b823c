// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// `dalvena-phonebook DEVICE sync URL` from a Radicale server that the test starts on its own port
// and folder, into the device emulator: what the device holds after each sync, the report, and
// the phonebook kept in the history.
#include "ServerFixture.h"
#include "SyncFailure.h"
#include "SyncSupport.h"
#include "phonebook/PhoneBookHistory.h"
#include "phonebook/PhoneBookStore.h"

namespace {

using testsupport::Radicale;
// Credentials as user:password. They authenticate each request to the server, and with a trailing
// newline they are the server's user list. The password matches the one written to the password
// file in initTestCase.
const QByteArray kAlice = "alice:correct horse";

// Builds a vCard 3.0 with CRLF line ends. tel is inserted as is, so it must be zero or more
// complete TEL lines, each ending in CRLF. The CATEGORIES line is written only when categories is
// not empty.
QByteArray Card(const QByteArray& uid, const QByteArray& name, const QByteArray& tel,
                const QByteArray& categories = {})
{
    QByteArray card = "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:" + uid + "\r\nFN:" + name + "\r\n" + tel;
    if (!categories.isEmpty())
        card += "CATEGORIES:" + categories + "\r\n";
    return card + "END:VCARD\r\n";
}

// One TEL line typed WORK,FAX. The number keeps its spaces here; the device expects them stripped,
// so "+49 30 2222" is held as "+49302222".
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

// Starts one Radicale server for the whole class with one address book at /alice/office/. The sync
// tests run the tool against that address book and a device emulator.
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
    // Sends an HTTP request to the server as alice and returns the status code, such as 201 for a
    // created card or 200 for a deletion.
    int Request(const QByteArray& method, const QString& path, const QByteArray& body = {})
    {
        return m_server.Request(kAlice, method, path, body);
    }
    // The address book that initTestCase creates; each sync in followsTheAddressBook reads from
    // it.
    QString Url() const { return m_server.Url("/alice/office/").toString(); }

    // Holds the private environment, the server's collections and the password files for all
    // tests.
    QTemporaryDir m_dir;
    Radicale m_server;
    QString m_passwordFile;
};

void TestSyncCardDav::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(synctest::PrivateEnvironment(m_dir));
    // The tool's password file for alice. Its content is the password part of kAlice plus a
    // newline.
    m_passwordFile = synctest::PrivateFile(m_dir.filePath("password"), "correct horse\n");
    QVERIFY(m_server.Start(m_dir.path(), "collections", kAlice + "\n"));
    // 201 means the address book was created. Every PUT below depends on it existing.
    QCOMPARE(m_server.MakeAddressBook(kAlice, "/alice/office/"), 201);
}

void TestSyncCardDav::cleanupTestCase()
{
    testsupport::StopServer(m_server.Process);
}

// Walks one device through three syncs. The first adds, updates and removes entries; the second
// follows changes in the address book; the third finds nothing to do.
void TestSyncCardDav::followsTheAddressBook()
{
    // Ann's two categories become the Sales and Board groups on the device.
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
    // Eve has both a home fax and a work fax. The sync is expected to pick the work fax,
    // +49305555.
    QCOMPARE(Request("PUT", "/alice/office/eve.vcf",
                     Card("eve", "Eve Early", "TEL;TYPE=HOME,FAX:+49 30 5550\r\n" + WorkFax("+49 30 5555"))),
             201);

    synctest::Device device;
    QVERIFY(device.Start(m_dir.path(), 71, kDevice));
    const QStringList sync{device.Address,    "sync",        Url(), "--user", "alice",
                           "--password-file", m_passwordFile};
    const synctest::Book before = synctest::Held(device);
    // Only speed-dial entries count here; the group line is not an entry.
    QCOMPARE(before.Entries.size(), 3);

    // A dry run reads both sides, says what would change and writes nothing.
    const synctest::Run dry = Tool(sync + QStringList{"--dry-run", "--json"});
    QVERIFY2(dry.code == 0, dry.err.constData());
    QCOMPARE(dry.Json().value("changed").toBool(), true);
    QCOMPARE(synctest::Entries(dry.Json().value("added")),
             QStringList({"2|Cat Cole|+49303333", "3|Eve Early|+49305555"}));
    QCOMPARE(device.Writes(), 0);
    QCOMPARE(history::List(history::NetworkDeviceName(device.Address, device.Port())).size(), std::size_t{0});

    // Expected first sync: Cat and Eve take indexes 2 and 3. Ben's number changes from +4930999 to
    // +49302222. Old Friend at 9 is removed. Ann is kept unchanged, so kept is 1. Dan has no fax,
    // so he is not added, and nothing is reported as skipped.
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
    // Groups list member indexes. Sales drops 9 and gains Cat's 2; Board is new with Ann alone.
    QCOMPARE(after.Groups, QStringList({"1|Sales|1,2", "2|Board|1"}));

    // The phonebook the sync replaced is the latest copy in the history.
    const QString name = history::NetworkDeviceName(device.Address, device.Port());
    PhoneBookData kept;
    QString error;
    // Index 1 is the most recent copy in the history. It must equal the device as it was before
    // the first sync.
    QVERIFY2(history::Load(name, 1, kept, &error), qPrintable(error));
    PhoneBookStore keptStore;
    QCOMPARE(keptStore.ReplaceAll(std::move(kept)), PhoneBookStore::Result::Done);
    QStringList keptEntries;
    // Entries are formatted the same way Held formats them, then sorted, so the comparison with
    // before.Entries does not depend on the store's order.
    for (const SpeedDialEntry& e : keptStore.SpeedDials())
        keptEntries << QStringLiteral("%1|%2|%3")
                           .arg(e.Index)
                           .arg(PhoneBookStore::Text(e.Name), PhoneBookStore::Text(e.FaxNumber));
    keptEntries.sort();
    QCOMPARE(keptEntries, before.Entries);
    // The kept copy still has the single Sales group from kDevice.
    QCOMPARE(keptStore.Groups().size(), std::size_t{1});

    // The address book changes: Fay joins, Eve's fax changes, Cat leaves.
    QCOMPARE(Request("PUT", "/alice/office/fay.vcf", Card("fay", "Fay Fox", WorkFax("+49 30 6666"), "Sales")),
             201);
    QCOMPARE(Request("PUT", "/alice/office/eve.vcf", Card("eve", "Eve Early", WorkFax("+49 30 5556"))), 201);
    QCOMPARE(Request("DELETE", "/alice/office/cat.vcf"), 200);
    const synctest::Run second = Tool(sync + QStringList{"--json", "--yes"});
    QVERIFY2(second.code == 0, second.err.constData());
    // Ann and Ben are unchanged, so kept is 2. Fay reuses index 2, which Cat freed.
    QCOMPARE(second.Json().value("kept").toInt(), 2);
    QCOMPARE(synctest::Held(device).Entries, QStringList({"1|Ann Archer|+49301111", "2|Fay Fox|+49306666",
                                                          "3|Eve Early|+49305556", "5|Ben Baker|+49302222"}));
    QCOMPARE(synctest::Held(device).Groups, QStringList({"1|Sales|1,2", "2|Board|1"}));
    // Each sync that changes something writes twice: 2 after the first sync plus 2 now gives 4.
    // The history grows by one copy per such sync.
    QCOMPARE(device.Writes(), 4);
    QCOMPARE(history::List(name).size(), std::size_t{2});

    // Nothing changed since: nothing is written, nothing kept, and the report says so.
    const synctest::Run third = Tool(sync + QStringList{"--json", "--yes"});
    QVERIFY2(third.code == 0, third.err.constData());
    QCOMPARE(third.Json().value("changed").toBool(), false);
    // All four entries are kept. The write count and history size stay at 4 and 2.
    QCOMPARE(third.Json().value("kept").toInt(), 4);
    QCOMPARE(device.Writes(), 4);
    QCOMPARE(history::List(name).size(), std::size_t{2});
}

void TestSyncCardDav::sourceFailures_data()
{
    QTest::addColumn<QStringList>("args"); // after DEVICE sync
    QTest::addColumn<QString>("message");
    // The password file exists but holds a password the server rejects.
    const QString wrong = synctest::PrivateFile(m_dir.filePath("wrong"), "wrong horse\n");
    const QString readable = m_dir.filePath("readable");
    synctest::PrivateFile(readable, "correct horse\n");
    // Adds read permission for others to the file, so the row expects the failure message to name
    // the file.
    QFile::setPermissions(readable, QFile::permissions(readable) | QFileDevice::ReadOther);
    QTest::newRow("wrong password") << QStringList{Url(), "--user", "alice", "--password-file", wrong}
                                    << "401";
    QTest::newRow("password file others can read")
        << QStringList{Url(), "--user", "alice", "--password-file", readable} << readable;
    QTest::newRow("no such address book") << QStringList{m_server.Url("/alice/nothing/").toString(), "--user",
                                                         "alice", "--password-file", m_passwordFile}
                                          << "404";
    // Port 1 on loopback is used as an address where nothing listens. The expected message only
    // needs to name the host.
    QTest::newRow("nothing listens") << QStringList{"http://127.0.0.1:1/"} << "127.0.0.1";
}

void TestSyncCardDav::sourceFailures()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    // Each row starts its own device from kDevice and checks that the sync fails with message.
    synctest::VerifySourceFailure(m_dir.path(), 72, kDevice, args, message);
}

int main(int argc, char** argv)
{
    // Runs the test class through the shared harness and names the Radicale program the server
    // fixture needs.
    return testsupport::RunWithServers<TestSyncCardDav>(argc, argv, {Radicale::kProgram}, "radicale");
}

#include "test_sync_carddav.moc"
