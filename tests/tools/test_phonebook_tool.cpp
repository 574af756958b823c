// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// dalvena-phonebook as a user runs it, against the device emulator: the bytes it sends, the files
// it writes and its exit codes. Expected device bytes are built here from the message layout.
#include "EmulatorSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

int g_address = 60; // each emulator on its own loopback address
QString NextAddress()
{
    return QStringLiteral("127.0.0.%1").arg(g_address++);
}

struct Run
{
    int code = -1;
    QByteArray out;
    QByteArray err;
};

/// Runs the tool with standard input closed (no terminal).
Run Tool(const QStringList& args)
{
    QProcess p;
    p.setProgram(QStringLiteral(PHONEBOOK_TOOL_PATH));
    p.setArguments(args);
    p.setStandardInputFile(QProcess::nullDevice());
    p.start();
    Run r;
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

QByteArray Text32(const QByteArray& text)
{
    return emutest::Field(text);
}

/// A full phonebook: 200 entries and 10 groups of 99, as the emulator's file and as the two
/// write payloads a device must receive for it.
struct FullBook
{
    QByteArray file;
    QByteArray speedDials;
    QByteArray groups;
};

FullBook MakeFullBook()
{
    FullBook b;
    b.speedDials = QByteArray("\x01", 1) + char(200);
    for (int i = 1; i <= 200; ++i) {
        const QByteArray name = "Entry " + QByteArray::number(i);
        const QByteArray fax = "+1 555 " + QByteArray::number(1000 + i);
        b.file += "entry\t" + QByteArray::number(i) + '\t' + name + '\t' + fax + '\n';
        b.speedDials += char(i) + Text32(name) + Text32(fax);
    }
    b.groups = QByteArray("\x02", 1) + char(10);
    for (int g = 1; g <= 10; ++g) {
        QByteArray members;
        QByteArrayList listed;
        for (int m = 0; m < 99; ++m) {
            const int number = (g * 13 + m) % 200 + 1;
            members += char(number);
            listed << QByteArray::number(number);
        }
        const QByteArray name = "Group " + QByteArray::number(g);
        b.file += "group\t" + QByteArray::number(g) + '\t' + name + '\t' + listed.join(',') + '\n';
        b.groups += char(200 + g) + Text32(name) + char(99) + members;
    }
    return b;
}

/// The payloads of the write messages (command 16) the emulator logged, by data type.
QMap<int, QByteArray> LoggedWrites(const QString& logPath)
{
    QMap<int, QByteArray> writes;
    QFile log(logPath);
    if (!log.open(QIODevice::ReadOnly))
        return writes;
    for (const QByteArray& line : log.readAll().split('\n')) {
        if (!line.startsWith("RECV cmd=16 "))
            continue;
        const int type = line.mid(line.indexOf("type=") + 5, 1).toInt();
        QByteArray raw = QByteArray::fromHex(line.mid(line.indexOf("bytes=") + 6));
        if (raw.startsWith("@FAX"))
            raw.remove(0, 4);
        writes[type] = raw.mid(32); // after the header
    }
    return writes;
}

} // namespace

class TestPhonebookTool : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void backupThenRestoreSendsTheSameBytes();
    void copyBetweenDevices();
    void exportMatchesTheWindow_data();
    void exportMatchesTheWindow();
    void importThenList();
    void exitCodes_data();
    void exitCodes();
    void standardErrorStaysClean();
    void listOverUsb();

private:
    QString Write(const QString& name, const QByteArray& bytes);
    bool Start(emutest::Emulator& emu, const QString& address, const QByteArray& book, QStringList args = {},
               const QByteArray& port = "0");
    QTemporaryDir m_dir;
    int m_files = 0;
};

void TestPhonebookTool::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // English texts and the Western code page, whatever the machine's locale.
    qputenv("LC_ALL", "C");
    qputenv("DALVENA_CODEPAGE", "1252");
    qunsetenv("DALVENA_DEBUG_CHANNEL");
    qunsetenv("DALVENA_USB_DEVICE");
}

QString TestPhonebookTool::Write(const QString& name, const QByteArray& bytes)
{
    const QString path = m_dir.filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}

bool TestPhonebookTool::Start(emutest::Emulator& emu, const QString& address, const QByteArray& book,
                              QStringList args, const QByteArray& port)
{
    args << QStringLiteral("--memory-only") << QStringLiteral("--phonebook")
         << Write(QStringLiteral("book-%1.txt").arg(++m_files), book);
    // The tool reads where the device listens from its environment, as a user's script would set it.
    if (!emu.Start(address, args, port))
        return false;
    qputenv("DALVENA_DEVICE_PORT", emu.Port);
    return true;
}

void TestPhonebookTool::backupThenRestoreSendsTheSameBytes()
{
    const FullBook book = MakeFullBook();
    const QString backupFile = m_dir.filePath(QStringLiteral("full.json"));
    {
        emutest::Emulator source;
        const QString address = NextAddress();
        QVERIFY(Start(source, address, book.file));
        const Run r = Tool({address, QStringLiteral("backup"), backupFile});
        QCOMPARE(r.code, 0);
        QVERIFY2(r.err.isEmpty(), r.err.constData());
    }
    emutest::Emulator empty;
    const QString address = NextAddress();
    const QString log = m_dir.filePath(QStringLiteral("restore.log"));
    QVERIFY(Start(empty, address, "", {QStringLiteral("--log"), log}));
    const Run r = Tool({address, QStringLiteral("restore"), backupFile, QStringLiteral("--yes")});
    QCOMPARE(r.code, 0);
    const QMap<int, QByteArray> writes = LoggedWrites(log);
    QCOMPARE(writes.value(1), book.speedDials);
    QCOMPARE(writes.value(2), book.groups);
}

void TestPhonebookTool::copyBetweenDevices()
{
    // Both devices listen on the same port (one --port for both) at their own addresses.
    emutest::Emulator from, to;
    const QString fromAddress = NextAddress();
    const QString toAddress = NextAddress();
    const QString log = m_dir.filePath(QStringLiteral("copy.log"));
    QVERIFY(Start(from, fromAddress, emutest::kFixture));
    QVERIFY(Start(to, toAddress, "", {QStringLiteral("--log"), log}, from.Port));
    const Run r = Tool({fromAddress, QStringLiteral("copy"), toAddress, QStringLiteral("--yes"),
                        QStringLiteral("--port"), QString::fromLatin1(from.Port)});
    QCOMPARE(r.code, 0);
    const QMap<int, QByteArray> writes = LoggedWrites(log);
    QCOMPARE(writes.value(1), emutest::FixtureSpeedDials());
    QCOMPARE(writes.value(2), emutest::FixtureGroups());
}

void TestPhonebookTool::exportMatchesTheWindow_data()
{
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("golden");
    QTest::newRow("vCard by name") << QStringList{} << "out.vcf"
                                   << "three.vcf";
    QTest::newRow("CSV by name") << QStringList{} << "out.CSV"
                                 << "three.csv";
    QTest::newRow("CSV by option") << QStringList{"--format", "csv"} << "out.txt"
                                   << "three.csv";
}

void TestPhonebookTool::exportMatchesTheWindow()
{
    QFETCH(QStringList, extra);
    QFETCH(QString, fileName);
    QFETCH(QString, golden);
    // The entries of the window's export golden files, in the same order.
    const QByteArray book = "entry\t7\tAnn Lee\t+49-30-1234\n"
                            "entry\t200\tO'Neil & Co.\t0#77*1\n"
                            "entry\t3\tABCDEFGHIJKLMNOPQRSTUVWXYZ012345\t12345678901234567890123456789012\n";
    emutest::Emulator emu;
    const QString address = NextAddress();
    QVERIFY(Start(emu, address, book));
    const QString out = m_dir.filePath(fileName);
    const Run r = Tool(QStringList{address, QStringLiteral("export"), out} + extra);
    QCOMPARE(r.code, 0);
    QFile produced(out), expected(QStringLiteral(EXCHANGE_DATA "/") + golden);
    QVERIFY(produced.open(QIODevice::ReadOnly) && expected.open(QIODevice::ReadOnly));
    QCOMPARE(produced.readAll(), expected.readAll());
}

void TestPhonebookTool::importThenList()
{
    emutest::Emulator emu;
    const QString address = NextAddress();
    QVERIFY(Start(emu, address, emutest::kFixture)); // entries 1 and 7
    const QString csv =
        Write(QStringLiteral("new.csv"), "Name,Fax number\r\nBo Ek,+46 8 123\r\nCy Fo,555-0100\r\n");
    QCOMPARE(Tool({address, QStringLiteral("import"), csv, QStringLiteral("--yes")}).code, 0);
    const Run list = Tool({address, QStringLiteral("list"), QStringLiteral("--json")});
    QCOMPARE(list.code, 0);
    QList<std::tuple<int, QString, QString>> entries;
    for (const QJsonValue& v : QJsonDocument::fromJson(list.out).object().value("speedDials").toArray())
        entries << std::make_tuple(v["number"].toInt(), v["name"].toString(), v["fax"].toString());
    // New entries take the lowest free numbers, after the device's own.
    const QList<std::tuple<int, QString, QString>> expected{
        {1, "Anna Berger", "+43 1 512 3456"},
        {7, "Zoë Clarke", "+44 161 234 5678"},
        {2, "Bo Ek", "+468123"}, // the number filter drops spaces
        {3, "Cy Fo", "555-0100"}};
    QCOMPARE(entries, expected);
    // The table says the same, groups included.
    const Run table = Tool({address, QStringLiteral("list")});
    QVERIFY2(table.out.contains("Bo Ek") && table.out.contains("Sales"), table.out.constData());
}

void TestPhonebookTool::exitCodes_data()
{
    QTest::addColumn<QStringList>("emulatorArgs");
    QTest::addColumn<QStringList>("args"); // DEVICE stands for the emulator's address
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    const QStringList none;
    const QString damaged =
        Write(QStringLiteral("damaged.json"), R"({"format":"dalvena-phonebook-backup","vers)");
    const QString good = Write(QStringLiteral("good.json"),
                               R"({"format":"dalvena-phonebook-backup","version":1,"codePage":1252,)"
                               R"("speedDials":[{"number":1,"name":"A","fax":"1"}],"groups":[]})");
    const QString twice = Write(QStringLiteral("twice.json"),
                                R"({"format":"dalvena-phonebook-backup","version":1,"codePage":1252,)"
                                R"("speedDials":[{"number":1,"name":"A","fax":"1"},)"
                                R"({"number":1,"name":"B","fax":"2"}],"groups":[]})");
    const QString nothing =
        Write(QStringLiteral("nothing.vcf"), "BEGIN:VCARD\r\nVERSION:2.1\r\nFN:No Fax\r\nEND:VCARD\r\n");
    QTest::newRow("listed") << none << QStringList{"DEVICE", "list"} << 0 << "";
    QTest::newRow("nothing to import")
        << none << QStringList{"DEVICE", "import", nothing, "--yes"} << 0 << "nothing was written";
    QTest::newRow("unreachable") << none << QStringList{"127.0.0.1", "--port", "1", "list"} << 1
                                 << "The device cannot be reached";
    QTest::newRow("error status") << QStringList{"--status-group", "2"} << QStringList{"DEVICE", "list"} << 1
                                  << "could not send the phonebook";
    QTest::newRow("no answer") << QStringList{"--no-reply"}
                               << QStringList{"DEVICE", "--timeout", "0.5", "list"} << 1
                               << "did not answer in time";
    QTest::newRow("write refused by device")
        << QStringList{"--status-write", "1"} << QStringList{"DEVICE", "restore", good, "--yes"} << 1
        << "could not store the phonebook";
    QTest::newRow("group list refused after the speed dials")
        << QStringList{"--refuse-group", "5"} << QStringList{"DEVICE", "restore", good, "--yes"} << 1
        << "could not store the phonebook";
    QTest::newRow("write unconfirmed")
        << QStringList{"--no-reply"} << QStringList{"DEVICE", "--timeout", "0.5", "restore", good, "--yes"}
        << 1 << "did not confirm";
    QTest::newRow("backup repeats a number")
        << none << QStringList{"DEVICE", "restore", twice, "--yes"} << 3 << "speed dial 1 stands twice";
    QTest::newRow("no command") << none << QStringList{"DEVICE"} << 2 << "a device and a command";
    QTest::newRow("unknown command") << none << QStringList{"DEVICE", "erase"} << 2 << "unknown command";
    QTest::newRow("bad port") << none << QStringList{"DEVICE", "--port", "x", "list"} << 2 << "--port";
    QTest::newRow("restore without terminal")
        << none << QStringList{"DEVICE", "restore", good} << 2 << "--yes";
    QTest::newRow("unknown export format")
        << none << QStringList{"DEVICE", "export", "out.txt"} << 2 << "--format";
    QTest::newRow("damaged backup") << none << QStringList{"DEVICE", "restore", damaged, "--yes"} << 3
                                    << "nothing was sent";
    QTest::newRow("missing backup") << none
                                    << QStringList{"DEVICE", "restore", "/nonexistent/b.json", "--yes"} << 3
                                    << "/nonexistent/b.json";
    QTest::newRow("unwritable export") << none << QStringList{"DEVICE", "export", "/nonexistent/x.vcf"} << 3
                                       << "could not be opened or created";
    const QString phones = Write(QStringLiteral("phones.csv"), "Name,Phone,Mobile\r\nAnn,1,2\r\n");
    QTest::newRow("CSV without a fax column")
        << none << QStringList{"DEVICE", "import", phones, "--yes"} << 3 << "Name, Phone, Mobile";
}

void TestPhonebookTool::exitCodes()
{
    QFETCH(QStringList, emulatorArgs);
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QString, message);
    emutest::Emulator emu;
    const QString address = NextAddress();
    const QString log = m_dir.filePath(QStringLiteral("exit-%1.log").arg(address));
    QVERIFY(Start(emu, address, emutest::kFixture, emulatorArgs + QStringList{QStringLiteral("--log"), log}));
    args.replaceInStrings(QStringLiteral("DEVICE"), address);
    const Run r = Tool(args);
    QCOMPARE(r.code, code);
    QVERIFY2(QString::fromLocal8Bit(r.err).contains(message), r.err.constData());
    if (code >= 2 || QTest::currentDataTag() == QByteArray("nothing to import")) // nothing was sent
        QVERIFY(LoggedWrites(log).isEmpty());
}

void TestPhonebookTool::standardErrorStaysClean()
{
    emutest::Emulator emu;
    const QString address = NextAddress();
    QVERIFY(Start(emu, address, emutest::kFixture));
    const Run plain = Tool({address, QStringLiteral("list")});
    QCOMPARE(plain.code, 0);
    QCOMPARE(plain.err, QByteArray());
    const Run debug = Tool({address, QStringLiteral("list"), QStringLiteral("--debug")});
    QCOMPARE(debug.code, 0);
    QVERIFY2(debug.err.contains("[Dalvena]"), debug.err.constData());
    QCOMPARE(debug.out, plain.out);
}

void TestPhonebookTool::listOverUsb()
{
    // The queue's USB printer is the emulator's pseudo-terminal.
    emutest::Emulator emu;
    QVERIFY(Start(emu, NextAddress(), emutest::kFixture, {QStringLiteral("--pty")}));
    qputenv("DALVENA_USB_DEVICE", emu.PtyPath.toLocal8Bit());
    const Run r = Tool({QStringLiteral("usb:Office Fax"), QStringLiteral("list"), QStringLiteral("--json")});
    qunsetenv("DALVENA_USB_DEVICE");
    QCOMPARE(r.code, 0);
    const QJsonObject root = QJsonDocument::fromJson(r.out).object();
    QCOMPARE(root.value("speedDials").toArray().size(), 2);
    QCOMPARE(root.value("groups").toArray().at(0)["name"].toString(), QStringLiteral("Sales"));
}

QTEST_GUILESS_MAIN(TestPhonebookTool)
#include "test_phonebook_tool.moc"
