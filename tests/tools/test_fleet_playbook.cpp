// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Ansible playbook of docs/fleet.md, taken from the document as it stands and run with
// ansible-playbook against two device emulators; skipped (exit code 77) without ansible-core.
#include "SyncSupport.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

constexpr int kSkipped = 77;

/// The one YAML block of the document.
QByteArray PlaybookOf(const QByteArray& markdown)
{
    static const QRegularExpression block(QStringLiteral("```yaml\n(.*?)```"),
                                          QRegularExpression::DotMatchesEverythingOption);
    return block.match(QString::fromUtf8(markdown)).captured(1).toUtf8();
}

// Each device starts with a phonebook of its own; Ann is on the first one already.
const QByteArray kFirst = "entry\t4\tAnn Archer\t+49301111\n";
const QByteArray kSecond = "entry\t1\tOld Friend\t+1555\ngroup\t2\tFamily\t1\n";

} // namespace

class TestFleetPlaybook : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void syncsEveryDevice();

private:
    struct Recap
    {
        QString output;
        QMap<QString, QPair<int, int>> changedAndFailed; ///< by host
    };
    Recap RunPlaybook(const QStringList& extra);

    QTemporaryDir m_dir;
    QString m_playbook;
    QString m_inventory;
    QString m_addressBook;
};

void TestFleetPlaybook::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(synctest::PrivateEnvironment(m_dir));
    QFile doc(QStringLiteral(FLEET_DOC));
    QVERIFY(doc.open(QIODevice::ReadOnly));
    const QByteArray playbook = PlaybookOf(doc.readAll());
    QVERIFY2(playbook.contains("changed_when"), playbook.constData());
    QFile file(m_dir.filePath("fleet-phonebook.yml"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(playbook);
    m_playbook = file.fileName();
    QFile book(m_dir.filePath("office.vcf"));
    QVERIFY(book.open(QIODevice::WriteOnly));
    book.write("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann Archer\r\nTEL;TYPE=WORK,FAX:+49 30 1111\r\n"
               "CATEGORIES:Sales\r\nEND:VCARD\r\n"
               "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ben Baker\r\nTEL;TYPE=WORK,FAX:+49 30 2222\r\n"
               "CATEGORIES:Sales\r\nEND:VCARD\r\n");
    m_addressBook = book.fileName();
}

TestFleetPlaybook::Recap TestFleetPlaybook::RunPlaybook(const QStringList& extra)
{
    QProcess p;
    p.setWorkingDirectory(m_dir.path()); // no ansible.cfg of the source tree or the machine
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PATH", QFileInfo(QStringLiteral(PHONEBOOK_TOOL_PATH)).path() + ":" + env.value("PATH"));
    env.insert("LC_ALL", "C.UTF-8"); // Ansible insists on a UTF-8 locale
    env.insert("ANSIBLE_CONFIG", m_dir.filePath("none.cfg"));
    env.insert("ANSIBLE_LOCAL_TEMP", m_dir.filePath("ansible-tmp"));
    env.insert("ANSIBLE_NOCOLOR", "1");
    env.insert("ANSIBLE_RETRY_FILES_ENABLED", "0");
    env.remove("DALVENA_DEVICE_PORT");
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("ansible-playbook"),
            QStringList{"-i", m_inventory, m_playbook, "-e", "address_book=" + m_addressBook} + extra);
    Recap recap;
    if (!p.waitForFinished(240000)) {
        p.kill();
        p.waitForFinished();
    }
    recap.output = QString::fromUtf8(p.readAll());
    static const QRegularExpression line(
        QStringLiteral(R"(^(\S+)\s*:\s*ok=\d+\s+changed=(\d+)\s+unreachable=\d+\s+failed=(\d+))"),
        QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(recap.output); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        recap.changedAndFailed.insert(m.captured(1), {m.captured(2).toInt(), m.captured(3).toInt()});
    }
    return recap;
}

void TestFleetPlaybook::syncsEveryDevice()
{
    synctest::Device first, second;
    QVERIFY(first.Start(m_dir.path(), 111, kFirst));
    QVERIFY(second.Start(m_dir.path(), 112, kSecond));
    QFile inventory(m_dir.filePath("devices.ini"));
    QVERIFY(inventory.open(QIODevice::WriteOnly));
    inventory.write(QStringLiteral("[fax_devices]\n"
                                   "office-fax-1 device_address=%1 fax_port=%2\n"
                                   "office-fax-2 device_address=%3 fax_port=%4\n"
                                   "[fax_devices:vars]\n"
                                   "ansible_connection=local\n"
                                   "ansible_python_interpreter=/usr/bin/python3\n")
                        .arg(first.Address)
                        .arg(first.Port())
                        .arg(second.Address)
                        .arg(second.Port())
                        .toUtf8());
    inventory.close();
    m_inventory = inventory.fileName();
    using Counts = QPair<int, int>; // changed, failed

    // Check mode: both would change, neither is written.
    Recap recap = RunPlaybook({"--check"});
    QVERIFY2(recap.changedAndFailed.value("office-fax-1") == Counts(1, 0), qPrintable(recap.output));
    QVERIFY2(recap.changedAndFailed.value("office-fax-2") == Counts(1, 0), qPrintable(recap.output));
    QCOMPARE(first.Writes() + second.Writes(), 0);

    recap = RunPlaybook({});
    QVERIFY2(recap.changedAndFailed.value("office-fax-1") == Counts(1, 0), qPrintable(recap.output));
    QVERIFY2(recap.changedAndFailed.value("office-fax-2") == Counts(1, 0), qPrintable(recap.output));
    qputenv("DALVENA_DEVICE_PORT", QByteArray::number(first.Port()));
    const synctest::Book one = synctest::Held(first);
    QCOMPARE(one.Entries, QStringList({"1|Ben Baker|+49302222", "4|Ann Archer|+49301111"}));
    QCOMPARE(one.Groups, QStringList{"1|Sales|1,4"});
    qputenv("DALVENA_DEVICE_PORT", QByteArray::number(second.Port()));
    const synctest::Book two = synctest::Held(second);
    QCOMPARE(two.Entries, QStringList({"1|Ann Archer|+49301111", "2|Ben Baker|+49302222"}));
    QCOMPARE(two.Groups, QStringList{"1|Sales|1,2"});
    const int writes = first.Writes() + second.Writes();
    QCOMPARE(writes, 4);

    // Nothing changed since: every device is ok, none written.
    recap = RunPlaybook({});
    QVERIFY2(recap.changedAndFailed.value("office-fax-1") == Counts(0, 0), qPrintable(recap.output));
    QVERIFY2(recap.changedAndFailed.value("office-fax-2") == Counts(0, 0), qPrintable(recap.output));
    QCOMPARE(first.Writes() + second.Writes(), writes);
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (QStandardPaths::findExecutable(QStringLiteral("ansible-playbook")).isEmpty()) {
        std::fprintf(stderr, "ansible-playbook is not installed (Debian package ansible-core): skipped\n");
        return kSkipped;
    }
    TestFleetPlaybook test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_fleet_playbook.moc"
