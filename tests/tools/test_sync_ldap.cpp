// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// `dalvena-phonebook DEVICE sync ldap://...` from an slapd that the test starts from its own
// configuration on a free port, into the device emulator; the system's server, if any, is
// neither used nor touched.
#include "ServerFixture.h"
#include "SyncSupport.h"
#include "phonebook/PhoneBookHistory.h"

#include <ldap.h>

namespace {

const QString kSlapd = QStringLiteral("/usr/sbin/slapd");
const QString kSlapadd = QStringLiteral("/usr/sbin/slapadd");
const QString kReader = QStringLiteral("cn=reader,dc=example,dc=org");

// Ben sits one level further down: only a search of the subtree finds him.
const char kData[] = R"(dn: dc=example,dc=org
objectClass: dcObject
objectClass: organization
o: Example
dc: example

dn: cn=reader,dc=example,dc=org
objectClass: organizationalRole
objectClass: simpleSecurityObject
cn: reader
userPassword: reader secret

dn: ou=people,dc=example,dc=org
objectClass: organizationalUnit
ou: people

dn: ou=berlin,ou=people,dc=example,dc=org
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

struct LdapFree
{
    void operator()(LDAP* ld) const { ldap_unbind_ext_s(ld, nullptr, nullptr); }
};

} // namespace

using synctest::Tool;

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
    QString Url(const QString& base = QStringLiteral("ou=people,dc=example,dc=org")) const
    {
        return QStringLiteral("ldap://127.0.0.1:%1/%2").arg(m_port).arg(base);
    }
    bool ChangeDirectory();

    QTemporaryDir m_dir;
    QProcess m_server;
    quint16 m_port = 0;
};

void TestSyncLdap::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(synctest::PrivateEnvironment(m_dir));
    QVERIFY(QDir().mkpath(m_dir.filePath("db")));
    QFile config(m_dir.filePath("slapd.conf"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    const QByteArray dir = m_dir.path().toUtf8();
    config.write(
        "include /etc/ldap/schema/core.schema\n"
        "include /etc/ldap/schema/cosine.schema\n"
        "include /etc/ldap/schema/inetorgperson.schema\n"
        "pidfile " +
        dir + "/slapd.pid\nargsfile " + dir +
        "/slapd.args\n"
        "modulepath /usr/lib/ldap\nmoduleload back_mdb\n"
        "database mdb\nmaxsize 10485760\n"
        "suffix \"dc=example,dc=org\"\nrootdn \"cn=admin,dc=example,dc=org\"\nrootpw \"admin secret\"\n"
        "directory " +
        dir +
        "/db\n"
        "access to attrs=userPassword by anonymous auth by * none\n"
        "access to * by * read\n");
    config.close();
    QFile data(m_dir.filePath("data.ldif"));
    QVERIFY(data.open(QIODevice::WriteOnly));
    data.write(kData);
    data.close();
    QVERIFY(testsupport::Run(kSlapadd, {"-f", config.fileName(), "-l", data.fileName()}));
    m_port = testsupport::FreePort();
    QVERIFY(testsupport::StartServer(
        m_server, kSlapd,
        {"-f", config.fileName(), "-d", "0", "-h", QStringLiteral("ldap://127.0.0.1:%1/").arg(m_port)},
        m_port));
}

void TestSyncLdap::cleanupTestCase()
{
    testsupport::StopServer(m_server);
}

/// As the directory's administrator: Fay joins, Ben's fax number changes, Cat leaves.
bool TestSyncLdap::ChangeDirectory()
{
    LDAP* ld = nullptr;
    if (ldap_initialize(&ld, Url({}).toUtf8().constData()) != LDAP_SUCCESS)
        return false;
    const std::unique_ptr<LDAP, LdapFree> admin(ld);
    const int version = LDAP_VERSION3;
    ldap_set_option(ld, LDAP_OPT_PROTOCOL_VERSION, &version);
    QByteArray password = "admin secret";
    berval credentials{static_cast<ber_len_t>(password.size()), password.data()};
    if (ldap_sasl_bind_s(ld, "cn=admin,dc=example,dc=org", LDAP_SASL_SIMPLE, &credentials, nullptr, nullptr,
                         nullptr) != LDAP_SUCCESS)
        return false;
    char* objectClass[] = {const_cast<char*>("inetOrgPerson"), nullptr};
    char* cn[] = {const_cast<char*>("Fay Fox"), nullptr};
    char* fax[] = {const_cast<char*>("+49 30 6666"), nullptr};
    char* ou[] = {const_cast<char*>("Sales"), nullptr};
    LDAPMod addClass{LDAP_MOD_ADD, const_cast<char*>("objectClass"), {objectClass}};
    LDAPMod addCn{LDAP_MOD_ADD, const_cast<char*>("cn"), {cn}};
    LDAPMod addSn{LDAP_MOD_ADD, const_cast<char*>("sn"), {cn}};
    LDAPMod addFax{LDAP_MOD_ADD, const_cast<char*>("facsimileTelephoneNumber"), {fax}};
    LDAPMod addOu{LDAP_MOD_ADD, const_cast<char*>("ou"), {ou}};
    LDAPMod* fay[] = {&addClass, &addCn, &addSn, &addFax, &addOu, nullptr};
    char* newFax[] = {const_cast<char*>("+49 30 2299"), nullptr};
    LDAPMod replaceFax{LDAP_MOD_REPLACE, const_cast<char*>("facsimileTelephoneNumber"), {newFax}};
    LDAPMod* ben[] = {&replaceFax, nullptr};
    return ldap_add_ext_s(ld, "uid=fay,ou=people,dc=example,dc=org", fay, nullptr, nullptr) == LDAP_SUCCESS &&
           ldap_modify_ext_s(ld, "uid=ben,ou=berlin,ou=people,dc=example,dc=org", ben, nullptr, nullptr) ==
               LDAP_SUCCESS &&
           ldap_delete_ext_s(ld, "uid=cat,ou=people,dc=example,dc=org", nullptr, nullptr) == LDAP_SUCCESS;
}

void TestSyncLdap::followsTheDirectory()
{
    synctest::Device device;
    QVERIFY(device.Start(m_dir.path(), 81, kDevice));
    const QString name = history::NetworkDeviceName(device.Address, device.Port());
    // No scope in the URL: the subtree below the base, where the people are.
    const QStringList sync{device.Address, "sync", Url(), "--group-attribute", "ou", "--json"};

    const synctest::Run dry = Tool(sync + QStringList{"--dry-run"});
    QVERIFY2(dry.code == 0, dry.err.constData());
    QCOMPARE(dry.Json().value("changed").toBool(), true);
    QCOMPARE(device.Writes(), 0);
    QCOMPARE(history::List(name).size(), std::size_t{0});

    const synctest::Run first = Tool(sync + QStringList{"--yes"});
    QVERIFY2(first.code == 0, first.err.constData());
    QCOMPARE(synctest::Entries(first.Json().value("added")),
             QStringList({"2|Ben Baker|+49302222", "3|Cat Cole|+49303333"}));
    QCOMPARE(synctest::Entries(first.Json().value("removed")), QStringList{"4|Zed Old|+1999"});
    QCOMPARE(first.Json().value("kept").toInt(), 1);
    synctest::Book held = synctest::Held(device);
    QCOMPARE(held.Entries,
             QStringList({"1|Ann A.|+49301111", "2|Ben Baker|+49302222", "3|Cat Cole|+49303333"}));
    QCOMPARE(held.Groups, QStringList{"1|Sales|1,2"});
    QCOMPARE(device.Writes(), 2);
    PhoneBookData replaced;
    QString error;
    QVERIFY2(history::Load(name, 1, replaced, &error), qPrintable(error));
    QCOMPARE(replaced.SpeedDials.size(), std::size_t{2});
    QCOMPARE(QByteArray(replaced.SpeedDials[1].Name), QByteArray("Zed Old"));

    QVERIFY(ChangeDirectory());
    const synctest::Run second = Tool(sync + QStringList{"--yes"});
    QVERIFY2(second.code == 0, second.err.constData());
    QCOMPARE(synctest::Entries(second.Json().value("updated")), QStringList{"2|Ben Baker|+49302299"});
    QCOMPARE(synctest::Entries(second.Json().value("added")), QStringList{"3|Fay Fox|+49306666"});
    QCOMPARE(synctest::Entries(second.Json().value("removed")), QStringList{"3|Cat Cole|+49303333"});
    held = synctest::Held(device);
    QCOMPARE(held.Entries,
             QStringList({"1|Ann A.|+49301111", "2|Ben Baker|+49302299", "3|Fay Fox|+49306666"}));
    QCOMPARE(held.Groups, QStringList{"1|Sales|1,2,3"});
    QCOMPARE(history::List(name).size(), std::size_t{2});

    const synctest::Run third = Tool(sync + QStringList{"--yes"});
    QVERIFY2(third.code == 0, third.err.constData());
    QCOMPARE(third.Json().value("changed").toBool(), false);
    QCOMPARE(device.Writes(), 4);
    QCOMPARE(history::List(name).size(), std::size_t{2});
}

void TestSyncLdap::sourceFailures_data()
{
    QTest::addColumn<QStringList>("args"); // after DEVICE sync
    QTest::addColumn<QString>("message");
    const QString wrong = synctest::PrivateFile(m_dir.filePath("wrong"), "not the secret\n");
    QTest::newRow("wrong password") << QStringList{Url(), "--user", kReader, "--password-file", wrong}
                                    << "did not accept the DN or password of " + kReader;
    QTest::newRow("no such base") << QStringList{Url("ou=nobody,dc=example,dc=org")} << "No such object";
    QTest::newRow("nothing listens") << QStringList{"ldap://127.0.0.1:1/dc=example,dc=org"}
                                     << "Can't contact LDAP server";
}

void TestSyncLdap::sourceFailures()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    synctest::Device device;
    QVERIFY(device.Start(m_dir.path(), 82, kDevice));
    const synctest::Run r = Tool(QStringList{device.Address, "sync"} + args + QStringList{"--yes"});
    QCOMPARE(r.code, 5);
    QVERIFY(r.out.isEmpty());
    QVERIFY2(r.err.startsWith("dalvena-phonebook: ") && r.err.count('\n') == 1 &&
                 r.err.contains(message.toUtf8()),
             r.err.constData());
    QCOMPARE(device.Writes(), 0);
}

int main(int argc, char** argv)
{
    return testsupport::RunWithServers<TestSyncLdap>(argc, argv, {kSlapd, kSlapadd}, "slapd");
}

#include "test_sync_ldap.moc"
