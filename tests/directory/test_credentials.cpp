// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "directory/Credentials.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Checks the credential helpers in directory: NetrcPassword parsing netrc text, ReadPassword
// reading a password file or falling back to ~/.netrc under HOME, and ClearTextRefusal deciding
// when a password may travel unencrypted. Each data slot adds rows, and its test slot fetches one
// row and compares the helper's result, or its exact error text, with it.
class TestCredentials : public QObject
{
    Q_OBJECT
private slots:
    void netrc_data();
    void netrc();
    void passwordFile_data();
    void passwordFile();
    void netrcAsFallback();
    void clearText_data();
    void clearText();
};

void TestCredentials::netrc_data()
{
    QTest::addColumn<QByteArray>("netrc");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password"); // "-" for none

    // Two entries for one host, told apart by login, then a default entry for hosts without one.
    const QByteArray two = "machine dav.example.org login bob password bobs\n"
                           "machine dav.example.org login alice password alices\n"
                           "default login alice password fallback\n";
    QTest::newRow("the entry with that login") << two << "dav.example.org"
                                               << "alice"
                                               << "alices";
    // The host matches in any letter case; this row asks for the first entry's login.
    QTest::newRow("host case aside") << two << "DAV.Example.ORG"
                                     << "bob"
                                     << "bobs";
    // A host with no machine entry gets the default entry's password.
    QTest::newRow("default for another host") << two << "ldap.example.org"
                                              << "alice"
                                              << "fallback";
    // A login in no entry, not even the default's, gives no password.
    QTest::newRow("no login matches") << two << "dav.example.org"
                                      << "carol"
                                      << "-";
    // Tokens may be split by tabs and by CR LF line ends, and one entry may span lines.
    QTest::newRow("one line, tabs, CR LF") << QByteArray("machine h\tlogin u\r\npassword p\r\n") << "h"
                                           << "u"
                                           << "p";
    // Inside quotes a space is kept, and a backslash escapes a quote or another backslash.
    QTest::newRow("quoted with escapes") << QByteArray(R"(machine h login u password "a b\"c\\d")") << "h"
                                         << "u"
                                         << R"(a b"c\d)";
    // A macdef body runs up to the first empty line; the entry inside it must not count.
    QTest::newRow("macro body skipped up to an empty line")
        << QByteArray("macdef init\nmachine h login u password wrong\n\nmachine h login u password right\n")
        << "h"
        << "u"
        << "right";
    QTest::newRow("comment line") << QByteArray(
                                         "# machine h login u password wrong\nmachine h login u password ok")
                                  << "h"
                                  << "u"
                                  << "ok";
    QTest::newRow("account ignored") << QByteArray("machine h account x login u password p") << "h"
                                     << "u"
                                     << "p";
    // The word after machine is taken as a host name even when it reads like a keyword.
    QTest::newRow("a host named like a keyword is not one")
        << QByteArray("machine login login u password p") << "login"
        << "u"
        << "p";
    QTest::newRow("no password") << QByteArray("machine h login u") << "h"
                                 << "u"
                                 << "-";
    QTest::newRow("empty") << QByteArray() << "h"
                           << "u"
                           << "-";
}

void TestCredentials::netrc()
{
    QFETCH(QByteArray, netrc);
    QFETCH(QString, host);
    QFETCH(QString, user);
    QFETCH(QString, password);
    // value_or turns a missing password into "-", the rows' mark for none.
    QCOMPARE(directory::NetrcPassword(netrc, host, user).value_or("-"), password);
}

void TestCredentials::passwordFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("result"); // the password, or the error after the path

    // Only the first line counts, and its line end is dropped.
    QTest::newRow("owner only") << QByteArray("s3cret pass\nsecond line\n") << 0600 << true << "s3cret pass";
    // A CR before the LF is dropped too, and read access for the owner alone is enough.
    QTest::newRow("read-only, CR LF") << QByteArray("s3cret\r\n") << 0400 << true << "s3cret";
    QTest::newRow("group may read") << QByteArray("s3cret\n") << 0640 << false
                                    << "others than its owner can read it (chmod 600 %1)";
    QTest::newRow("anyone may read") << QByteArray("s3cret\n") << 0604 << false
                                     << "others than its owner can read it (chmod 600 %1)";
    // An empty first line fails even with a password on the next line.
    QTest::newRow("empty first line")
        << QByteArray("\ns3cret\n") << 0600 << false << "the first line holds no password";
    // 70000 bytes, over the 65536-byte limit.
    QTest::newRow("too large") << QByteArray(70000, 'x') << 0600 << false << "larger than 65536 bytes";
}

void TestCredentials::passwordFile()
{
    QFETCH(QByteArray, content);
    QFETCH(int, mode);
    QFETCH(bool, ok);
    QFETCH(QString, result);
    QTemporaryDir dir;
    const QString path = dir.filePath("password");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    QFile::Permissions permissions;
    // Turns the octal mode into Qt permission flags; only the four bits the rows use are mapped,
    // so 0600 becomes ReadOwner and WriteOwner.
    const std::pair<int, QFile::Permission> bits[] = {{0400, QFile::ReadOwner},
                                                      {0200, QFile::WriteOwner},
                                                      {0040, QFile::ReadGroup},
                                                      {0004, QFile::ReadOther}};
    for (const auto& [bit, permission] : bits)
        if (mode & bit)
            permissions |= permission;
    QVERIFY(file.setPermissions(permissions));

    QString password;
    QString error;
    // Each error starts with the file's path and a colon, and %1 in a row becomes that path.
    QCOMPARE(directory::ReadPassword("alice", path, "dav.example.org", password, &error), ok);
    if (ok)
        QCOMPARE(password, result);
    else
        QCOMPARE(error, path + ": " + (result.contains("%1") ? result.arg(path) : result));
}

void TestCredentials::netrcAsFallback()
{
    // HOME points to an empty temporary directory, so the fallback looks for a .netrc that is not
    // there yet; the old value is put back at the end.
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    QString password;
    QString error;
    // No password file and no .netrc: the error tells where a password can go.
    QVERIFY(!directory::ReadPassword("alice", QString(), "dav.example.org", password, &error));
    QVERIFY2(error.startsWith("no password for alice: give --password-file, or put it in " + home.path() +
                              "/.netrc"),
             qPrintable(error));

    QFile netrc(home.filePath(".netrc"));
    QVERIFY(netrc.open(QIODevice::WriteOnly));
    netrc.write("machine dav.example.org login alice password from-netrc\n");
    netrc.close();
    QVERIFY2(directory::ReadPassword("alice", QString(), "dav.example.org", password, &error),
             qPrintable(error));
    QCOMPARE(password, QString("from-netrc"));
    // A .netrc without an entry for the host fails with a message naming the host and the file.
    QVERIFY(!directory::ReadPassword("alice", QString(), "other.example.org", password, &error));
    QCOMPARE(error, "no password for alice at other.example.org in " + home.path() + "/.netrc");
    qputenv("HOME", oldHome);
}

void TestCredentials::clearText_data()
{
    QTest::addColumn<bool>("encrypted");
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("allowInsecure");
    QTest::addColumn<bool>("refused");

    // Over an encrypted link there is no refusal, whatever the host.
    QTest::newRow("encrypted") << true << "dav.example.org" << false << false;
    QTest::newRow("clear to another host") << false << "dav.example.org" << false << true;
    QTest::newRow("clear, allowed") << false << "dav.example.org" << true << false;
    QTest::newRow("localhost") << false << "LocalHost" << false << false;
    QTest::newRow("127.0.0.2") << false << "127.0.0.2" << false << false;
    QTest::newRow("::1") << false << "::1" << false << false;
    QTest::newRow("[::1]") << false << "[::1]" << false << false;
    // Names and addresses that only look local are refused: a name starting with a loopback
    // address, localhost as a subdomain, and an IPv4-mapped address of another host.
    QTest::newRow("a name that starts like loopback") << false << "127.0.0.1.example.org" << false << true;
    QTest::newRow("localhost as a subdomain") << false << "localhost.example.org" << false << true;
    QTest::newRow("IPv4-mapped address of another host") << false << "::ffff:192.0.2.1" << false << true;
}

void TestCredentials::clearText()
{
    QFETCH(bool, encrypted);
    QFETCH(QString, host);
    QFETCH(bool, allowInsecure);
    QFETCH(bool, refused);
    const QString refusal = directory::ClearTextRefusal(encrypted, host, allowInsecure);
    // An empty refusal means the password may go; any refusal must name the host.
    QCOMPARE(!refusal.isEmpty(), refused);
    if (refused)
        QVERIFY(refusal.contains(host));
}

QTEST_GUILESS_MAIN(TestCredentials)
#include "test_credentials.moc"
