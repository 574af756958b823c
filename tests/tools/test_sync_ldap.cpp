// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// `dalvena-phonebook DEVICE sync ldap://...` from an slapd that the test starts from its own
// configuration on a free port, into the device emulator; the system's server, if any, is
// neither used nor touched.
#include "LdapAdmin.h"
#include "ServerFixture.h"
#include "SyncFailure.h"
#include "SyncSupport.h"
#include "phonebook/PhoneBookHistory.h"

namespace {

using testsupport::Slapd;
// Checks the phonebook tool's sync from LDAP end to end. A private slapd is loaded with kData and
// a device emulator with kDevice. The tool is then run through Tool, and its JSON report, the
// emulator's entries and groups, its write count and the kept history are compared with what the
// directory implies. followsTheDirectory runs a dry run, a first sync, an administrator's change
// and two more syncs, in that order; each step relies on the state the one before left.
// sourceFailures gives each data row's failing source to VerifySourceFailure.
const QString kReader = Slapd::kReader;

// Below ou=people; Ben sits one level further down: only a search of the subtree finds him.
const char kData[] = R"(dn: ou=berlin,ou=people,dc=example,dc=org
objectClass: organizationalUnit
ou: berlin

dn: uid=ann,ou=people,dc=example,dc=org
objectClass: inetOrgPerson
uid: ann
cn: Ann Archer
sn: Archer
displayName: Ann A.
facsimileTelephoneNumber: +49 30 1111
ou: Sales

dn: uid=ben,ou=berlin,ou=people,dc=example,dc=org
objectClass: inetOrgPerson
uid: ben
cn: Ben Baker
sn: Baker
facsimileTelephoneNumber: +49 30 2222
ou: Sales

dn: uid=cat,ou=people,dc=example,dc=org
objectClass: inetOrgPerson
uid: cat
cn: Cat Cole
sn: Cole
facsimileTelephoneNumber: +49 30 3333

dn: uid=dan,ou=people,dc=example,dc=org
objectClass: inetOrgPerson
uid: dan
cn: Dan Doe
sn: Doe
telephoneNumber: +49 30 4444
)";

// Ann as the directory has her, and someone it does not know.
const QByteArray kDevice = "entry\t1\tAnn A.\t+49301111\n"
                           "entry\t4\tZed Old\t+1999\n";

} // namespace

using synctest::Tool;

// m_dir and m_slapd serve the whole run: the server started once in initTestCase keeps the changes
// ChangeDirectory makes, and later slots see them.
class TestSyncLdap : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void followsTheDirectory();
    void sourceFailures_data();
    void sourceFailures();

private:
    // Defaults to Slapd::kPeople as the base; ChangeDirectory passes an empty one for the
    // administrator's connection.
    QString Url(const QString& base = Slapd::kPeople) const { return m_slapd.Url(base); }
    bool ChangeDirectory();

    QTemporaryDir m_dir;
    Slapd m_slapd;
};

void TestSyncLdap::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(synctest::PrivateEnvironment(m_dir));
    // A failure here stops the whole run, as QTest runs no case when initTestCase fails.
    QVERIFY(m_slapd.Start(m_dir.path(), kData));
}

void TestSyncLdap::cleanupTestCase()
{
    testsupport::StopServer(m_slapd.Process);
}

/// As the directory's administrator: Fay joins, Ben's fax number changes, Cat leaves.
bool TestSyncLdap::ChangeDirectory()
{
    const testsupport::LdapConnection admin = testsupport::Administrator(Url({}));
    // The && chain stops at the first step that fails, so false may leave the directory partly
    // changed.
    return admin && testsupport::AddFay(admin.get(), "uid=fay,ou=people,dc=example,dc=org") == LDAP_SUCCESS &&
           testsupport::ReplaceFax(admin.get(), "uid=ben,ou=berlin,ou=people,dc=example,dc=org",
                                   "+49 30 2299") == LDAP_SUCCESS &&
           ldap_delete_ext_s(admin.get(), "uid=cat,ou=people,dc=example,dc=org", nullptr, nullptr) ==
               LDAP_SUCCESS;
}

void TestSyncLdap::followsTheDirectory()
{
    synctest::Device device;
    QVERIFY(device.Start(m_dir.path(), 81, kDevice));
    const QString name = history::NetworkDeviceName(device.Address, device.Port());
    // No scope in the URL: the subtree below the base, where the people are.
    const QStringList sync{device.Address, "sync", Url(), "--group-attribute", "ou", "--json"};

    // The dry run must report a change while the emulator counts no write and the history holds no
    // copy.
    const synctest::Run dry = Tool(sync + QStringList{"--dry-run"});
    QVERIFY2(dry.code == 0, dry.err.constData());
    QCOMPARE(dry.Json().value("changed").toBool(), true);
    QCOMPARE(device.Writes(), 0);
    QCOMPARE(history::List(name).size(), std::size_t{0});

    const synctest::Run first = Tool(sync + QStringList{"--yes"});
    QVERIFY2(first.code == 0, first.err.constData());
    // Ann is kept because her device entry equals her displayName and her fax with spaces dropped
    // (+49 30 1111 becomes +49301111). Ben and Cat take the free numbers 2 and 3. Dan has no fax
    // number and is left out. Zed, unknown to the directory, is removed.
    QCOMPARE(synctest::Entries(first.Json().value("added")),
             QStringList({"2|Ben Baker|+49302222", "3|Cat Cole|+49303333"}));
    QCOMPARE(synctest::Entries(first.Json().value("removed")), QStringList{"4|Zed Old|+1999"});
    QCOMPARE(first.Json().value("kept").toInt(), 1);
    synctest::Book held = synctest::Held(device);
    QCOMPARE(held.Entries,
             QStringList({"1|Ann A.|+49301111", "2|Ben Baker|+49302222", "3|Cat Cole|+49303333"}));
    // With --group-attribute ou, Ann and Ben form Sales and Cat, with no ou value, joins no group;
    // Ben's DN under ou=berlin plays no part, only his ou attribute.
    QCOMPARE(held.Groups, QStringList{"1|Sales|1,2"});
    QCOMPARE(device.Writes(), 2);
    PhoneBookData replaced;
    QString error;
    // Copy 1, the latest, is what the device held before this write, so its second entry is Zed
    // Old.
    QVERIFY2(history::Load(name, 1, replaced, &error), qPrintable(error));
    QCOMPARE(replaced.SpeedDials.size(), std::size_t{2});
    QCOMPARE(QByteArray(replaced.SpeedDials[1].Name), QByteArray("Zed Old"));

    // Fay joins, Ben's fax becomes +49 30 2299 and Cat leaves, all in the server this class keeps
    // running.
    QVERIFY(ChangeDirectory());
    const synctest::Run second = Tool(sync + QStringList{"--yes"});
    QVERIFY2(second.code == 0, second.err.constData());
    QCOMPARE(synctest::Entries(second.Json().value("updated")), QStringList{"2|Ben Baker|+49302299"});
    // Fay takes number 3, the one Cat's removal frees in the same sync.
    QCOMPARE(synctest::Entries(second.Json().value("added")), QStringList{"3|Fay Fox|+49306666"});
    QCOMPARE(synctest::Entries(second.Json().value("removed")), QStringList{"3|Cat Cole|+49303333"});
    held = synctest::Held(device);
    QCOMPARE(held.Entries,
             QStringList({"1|Ann A.|+49301111", "2|Ben Baker|+49302299", "3|Fay Fox|+49306666"}));
    // The expected group has Fay as member 3 beside Ann and Ben.
    QCOMPARE(held.Groups, QStringList{"1|Sales|1,2,3"});
    // One kept copy per write: two after two writes.
    QCOMPARE(history::List(name).size(), std::size_t{2});

    const synctest::Run third = Tool(sync + QStringList{"--yes"});
    QVERIFY2(third.code == 0, third.err.constData());
    QCOMPARE(third.Json().value("changed").toBool(), false);
    // An unchanged sync writes nothing: the count stays at the 4 the two writing syncs left, and
    // no copy is added.
    QCOMPARE(device.Writes(), 4);
    QCOMPARE(history::List(name).size(), std::size_t{2});
}

void TestSyncLdap::sourceFailures_data()
{
    QTest::addColumn<QStringList>("args"); // after DEVICE sync
    QTest::addColumn<QString>("message");
    // A password file holding the wrong secret for the reader's DN; the row expects the bind
    // refusal that names that DN.
    const QString wrong = synctest::PrivateFile(m_dir.filePath("wrong"), "not the secret\n");
    QTest::newRow("wrong password") << QStringList{Url(), "--user", kReader, "--password-file", wrong}
                                    << "did not accept the DN or password of " + kReader;
    QTest::newRow("no such base") << QStringList{Url("ou=nobody,dc=example,dc=org")} << "No such object";
    // Port 1 on the loopback address is expected to have no listener.
    QTest::newRow("nothing listens") << QStringList{"ldap://127.0.0.1:1/dc=example,dc=org"}
                                     << "Can't contact LDAP server";
}

void TestSyncLdap::sourceFailures()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    // Passes kDevice and the row's arguments to VerifySourceFailure, which expects the row's
    // message.
    synctest::VerifySourceFailure(m_dir.path(), 82, kDevice, args, message);
}

int main(int argc, char** argv)
{
    // Hands the class to RunWithServers together with slapd's program and loader.
    return testsupport::RunWithServers<TestSyncLdap>(argc, argv, {Slapd::kProgram, Slapd::kLoader}, "slapd");
}

#include "test_sync_ldap.moc"
