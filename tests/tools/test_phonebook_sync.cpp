// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// `dalvena-phonebook DEVICE sync FILE` into the device emulator from vCard and CSV files, and what
// sync refuses before it writes anything.
#include "SyncSupport.h"

#include <QRegularExpression>

namespace {

QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile f(dir.filePath(name));
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return f.fileName();
}

// The device before each sync: Ann under the number people know her by, and a group.
const QByteArray kDevice = "entry\t7\tAnn Archer\t+49301111\n"
                           "entry\t2\tOld Friend\t+1555\n"
                           "group\t3\tFamily\t2\n";

} // namespace

using synctest::Tool;

class TestPhonebookSync : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void fromFile_data();
    void fromFile();
    void keepUnlisted();
    void emptySource_data();
    void emptySource();
    void asksBeforeWriting();
    void writesNothingWithoutHistory();
    void refusals_data();
    void refusals();
    void deviceTextInTheReport();

private:
    QTemporaryDir m_dir;
    int m_host = 90; // each device on its own loopback address
};

void TestPhonebookSync::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(synctest::PrivateEnvironment(m_dir));
}

void TestPhonebookSync::fromFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QStringList>("skipped");

    // Names and numbers pass the import's filters; so do group names, and a category of
    // punctuation only names no group. A fax number without a name is reported, not dropped.
    QTest::newRow("vCard, categories")
        << WriteFile(m_dir, "book.vcf",
                     "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann Archer\r\nTEL;TYPE=WORK,FAX:+49 30 1111\r\n"
                     "CATEGORIES:Sales,--\r\nEND:VCARD\r\n"
                     "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ben Baker\r\nTEL;TYPE=FAX:(030) 2222\r\n"
                     "CATEGORIES:Sales,Bo\x07\x61rd\r\nEND:VCARD\r\n"
                     "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:--\r\nTEL;TYPE=FAX:+49 30 9999\r\nEND:VCARD\r\n")
        << QStringList{"1|Ben Baker|0302222", "7|Ann Archer|+49301111"}
        << QStringList{"1|Board|1", "2|Sales|1,7"} << QStringList{"+49309999"};
    QTest::newRow("Outlook CSV, categories")
        << WriteFile(m_dir, "outlook.csv",
                     "First Name,Last Name,Business Fax,Categories\r\n"
                     "Ann,Archer,+49 30 1111,Sales;Board\r\nBen,Baker,+49 30 2222,Sales\r\n")
        << QStringList{"1|Ben Baker|+49302222", "7|Ann Archer|+49301111"}
        << QStringList{"1|Board|7", "2|Sales|1,7"} << QStringList{};
    QTest::newRow("Google CSV, group membership")
        << WriteFile(m_dir, "google.csv",
                     "Name,Group Membership,Phone 1 - Type,Phone 1 - Value\r\n"
                     "Ann Archer,* myContacts ::: Sales,Work Fax,+49 30 1111\r\n")
        << QStringList{"7|Ann Archer|+49301111"} << QStringList{"1|Sales|7"} << QStringList{};
}

void TestPhonebookSync::fromFile()
{
    QFETCH(QString, file);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, groups);
    QFETCH(QStringList, skipped);
    synctest::Device device;
    QVERIFY(device.Start(m_dir.path(), ++m_host, kDevice));
    const synctest::Run r = Tool({device.Address, "sync", file, "--yes", "--json"});
    QVERIFY2(r.code == 0, r.err.constData());
    QStringList names;
    for (const QJsonValue& s : r.Json().value("skipped").toArray())
        names << s["name"].toString();
    QCOMPARE(names, skipped);
    const synctest::Book held = synctest::Held(device);
    QCOMPARE(held.Entries, entries);
    QCOMPARE(held.Groups, groups);
    // The same file again changes nothing.
    const synctest::Run again = Tool({device.Address, "sync", file, "--yes", "--json"});
    QCOMPARE(again.code, 0);
    QCOMPARE(again.Json().value("changed").toBool(), false);
    QCOMPARE(device.Writes(), 2);
}

void TestPhonebookSync::keepUnlisted()
{
    synctest::Device device;
    QVERIFY(device.Start(m_dir.path(), ++m_host, kDevice));
    const QString file = WriteFile(m_dir, "one.vcf",
                                   "BEGIN:VCARD\r\nVERSION:2.1\r\nFN:Cy Fo\r\nTEL;WORK;FAX:555-0100\r\n"
                                   "CATEGORIES:Family\r\nEND:VCARD\r\n");
    const synctest::Run r = Tool({device.Address, "sync", file, "--yes", "--keep-unlisted", "--json"});
    QVERIFY2(r.code == 0, r.err.constData());
    QCOMPARE(r.Json().value("removed").toArray(), QJsonArray());
    const synctest::Book held = synctest::Held(device);
    QCOMPARE(held.Entries, QStringList({"1|Cy Fo|555-0100", "2|Old Friend|+1555", "7|Ann Archer|+49301111"}));
    // The group keeps its id and its unlisted member.
    QCOMPARE(held.Groups, QStringList{"3|Family|1,2"});
}

void TestPhonebookSync::emptySource_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("cards without a fax number") << WriteFile(
        m_dir, "phones.vcf",
        "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann Archer\r\nTEL;TYPE=WORK:+49 30 1111\r\nEND:VCARD\r\n");
    QTest::newRow("fax numbers without a name")
        << WriteFile(m_dir, "nameless.csv", "Name,Fax\r\n--,+49 30 1111\r\n");
}

// A source that lists no fax contact looks like one that went wrong: emptying the device must be
// asked for.
void TestPhonebookSync::emptySource()
{
    QFETCH(QString, file);
    synctest::Device device;
    QVERIFY(device.Start(m_dir.path(), ++m_host, kDevice));
    for (const QString& dry : {QStringLiteral("--dry-run"), QStringLiteral("--yes")}) {
        const synctest::Run r = Tool({device.Address, "sync", file, dry, "--json"});
        QCOMPARE(r.code, 5);
        QVERIFY2(r.err.contains("would empty") && r.err.contains("--allow-empty"), r.err.constData());
        QCOMPARE(r.out, QByteArray());
    }
    // Nothing to remove: not refused.
    const synctest::Run kept = Tool({device.Address, "sync", file, "--yes", "--keep-unlisted", "--json"});
    QVERIFY2(kept.code == 0, kept.err.constData());
    QCOMPARE(kept.Json().value("changed").toBool(), false);
    QCOMPARE(device.Writes(), 0);

    const synctest::Run emptied = Tool({device.Address, "sync", file, "--yes", "--allow-empty"});
    QVERIFY2(emptied.code == 0, emptied.err.constData());
    const int written = device.Writes();
    QVERIFY(written > 0);
    const synctest::Book held = synctest::Held(device);
    QCOMPARE(held.Entries, QStringList());
    QCOMPARE(held.Groups, QStringList());
    // The device is empty now: the same sync without --allow-empty has nothing to refuse.
    const synctest::Run again = Tool({device.Address, "sync", file, "--yes", "--json"});
    QVERIFY2(again.code == 0, again.err.constData());
    QCOMPARE(again.Json().value("changed").toBool(), false);
    QCOMPARE(device.Writes(), written);
}

void TestPhonebookSync::asksBeforeWriting()
{
    synctest::Device device;
    QVERIFY(device.Start(m_dir.path(), ++m_host, kDevice));
    const QString file =
        WriteFile(m_dir, "ask.csv", "Name,Fax\r\nAnn Archer,+49 30 1111\r\nBen Baker,+49 30 2222\r\n");
    // No terminal to ask on and no --yes: the plan is shown, nothing is written.
    const synctest::Run r = Tool({device.Address, "sync", file});
    QCOMPARE(r.code, 2);
    QVERIFY2(r.err.contains("without --yes"), r.err.constData());
    const QString text = QString::fromUtf8(r.out);
    QVERIFY2(text.contains(QRegularExpression("^added +1 +Ben Baker +\\+49302222$",
                                              QRegularExpression::MultilineOption)),
             r.out.constData());
    QVERIFY2(text.contains(QRegularExpression("^removed +2 +Old Friend +\\+1555$",
                                              QRegularExpression::MultilineOption)),
             r.out.constData());
    QVERIFY2(text.contains("kept unchanged: 1\n") && text.contains("groups removed: Family"),
             r.out.constData());
    QCOMPARE(device.Writes(), 0);
    QCOMPARE(synctest::Held(device).Entries.size(), 2);
}

void TestPhonebookSync::writesNothingWithoutHistory()
{
    synctest::Device device;
    QVERIFY(device.Start(m_dir.path(), ++m_host, kDevice));
    const QString file = WriteFile(m_dir, "history.csv", "Name,Fax\r\nBen Baker,+49 30 2222\r\n");
    // The data folder is a file: the phonebook the device holds cannot be kept.
    const QByteArray data = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", WriteFile(m_dir, "not-a-folder", "").toUtf8());
    const synctest::Run r = Tool({device.Address, "sync", file, "--yes"});
    qputenv("XDG_DATA_HOME", data);
    QCOMPARE(r.code, 3);
    QVERIFY2(r.err.contains("history") && r.err.contains("nothing was sent"), r.err.constData());
    QCOMPARE(device.Writes(), 0);
}

void TestPhonebookSync::refusals_data()
{
    QTest::addColumn<QStringList>("args"); // after DEVICE sync
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    const QString vcf = WriteFile(m_dir, "refusals.vcf", "BEGIN:VCARD\r\nFN:A\r\nTEL;FAX:1\r\nEND:VCARD\r\n");
    const QString noFax = WriteFile(m_dir, "nofax.csv", "Name,Phone,Email\r\nAnn,123,ann@example.org\r\n");

    // The source cannot be read: 5, the device untouched.
    QTest::newRow("no such file") << QStringList{m_dir.filePath("missing.vcf")} << 5 << "missing.vcf";
    QTest::newRow("CSV without a fax column") << QStringList{noFax} << 5 << "nofax.csv";
    QTest::newRow("no password for the user")
        << QStringList{"http://127.0.0.1:1/book/", "--user", "bob"} << 5 << "no password for bob";
    QTest::newRow("nothing listens") << QStringList{"http://127.0.0.1:1/book/"} << 5 << "127.0.0.1";
    // The command line is wrong: 2.
    QTest::newRow("unknown kind of URL") << QStringList{"ftp://example.org/book.vcf"} << 2 << "sync reads";
    QTest::newRow("file of no known format") << QStringList{m_dir.filePath("book.txt")} << 2 << "--format";
    QTest::newRow("group attribute for a file")
        << QStringList{vcf, "--group-attribute", "ou"} << 2 << "not a file";
    QTest::newRow("group attribute for CardDAV")
        << QStringList{"https://dav.example.org/", "--group-attribute", "ou"} << 2 << "for LDAP";
    QTest::newRow("password file without a user")
        << QStringList{"https://dav.example.org/", "--password-file", vcf} << 2 << "needs --user";
    QTest::newRow("password in the URL")
        << QStringList{"https://bob:secret@dav.example.org/"} << 2 << "holds a password";
    QTest::newRow("format for a server")
        << QStringList{"ldap://127.0.0.1/", "--format", "csv"} << 2 << "--format is for a file";
}

void TestPhonebookSync::refusals()
{
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QString, message);
    synctest::Device device;
    QVERIFY(device.Start(m_dir.path(), ++m_host, kDevice));
    const synctest::Run r = Tool(QStringList{device.Address, "sync"} + args + QStringList{"--yes"});
    QCOMPARE(r.code, code);
    QVERIFY2(r.err.startsWith("dalvena-phonebook: ") && r.err.contains(message.toUtf8()), r.err.constData());
    QVERIFY(!r.err.contains("secret"));
    QCOMPARE(device.Writes(), 0);
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TestPhonebookSync test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_phonebook_sync.moc"

void TestPhonebookSync::deviceTextInTheReport()
{
    synctest::Device device;
    QVERIFY(device.Start(m_dir.path(), ++m_host, kDevice));
    // A device may hold any byte in a name, a line feed too: put one there as a restore would.
    const QString backup =
        WriteFile(m_dir, "forged.json",
                  R"({"format":"dalvena-phonebook-backup","version":1,"codePage":1252,)"
                  R"("speedDials":[{"number":2,"name":"Old Friend","fax":"+1555"}],)"
                  R"("groups":[{"id":3,"name":"T\ngroups added: x\u001b[2J","members":[2]}]})");
    QCOMPARE(Tool({device.Address, "restore", backup, "--yes", "--no-history"}).code, 0);
    const QString file = WriteFile(m_dir, "report.vcf",
                                   "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Cy Fo\r\nTEL;TYPE=FAX:555\r\n"
                                   "END:VCARD\r\n");
    const synctest::Run r = Tool({device.Address, "sync", file, "--dry-run"});
    QCOMPARE(r.code, 0);
    const QByteArrayList lines = r.out.split('\n');
    QVERIFY2(lines.contains("groups removed: T\\x0agroups added: x\\x1b[2J"), r.out.constData());
    QVERIFY2(!r.out.contains('\x1b'), r.out.constData());
}
