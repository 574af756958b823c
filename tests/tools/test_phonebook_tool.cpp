// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// dalvena-phonebook as a user runs it, against the device emulator: the bytes it sends, the files
// it writes and its exit codes. Expected device bytes are built here from the message layout.
#include "EmulatorSupport.h"
#include "ToolRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

int g_address = 60; // each emulator on its own loopback address
QString NextAddress()
{
    return QStringLiteral("127.0.0.%1").arg(g_address++);
}

using toolrun::Run;

/// The tool on a device whose code page is 1252 unless `codePage` says otherwise.
Run Tool(const QStringList& args, const QString& input = {}, const QString& output = {},
         const QByteArray& codePage = "1252")
{
    return toolrun::Tool(args, input, output, codePage);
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

/// Bytes no terminal output of the tool may hold: controls other than the line feed, DEL, and
/// the C1 controls in UTF-8.
bool HoldsControls(const QByteArray& bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if ((b < 0x20 && b != '\n') || b == 0x7F)
            return true;
        if (b == 0xC2 && i + 1 < bytes.size() && static_cast<unsigned char>(bytes[i + 1]) < 0xA0)
            return true;
    }
    return false;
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
    void deviceTextIsEscaped_data();
    void deviceTextIsEscaped();
    void failedOutputFails_data();
    void failedOutputFails();
    void closedOutputFails();
    void standardInputAndOutput();
    void dataOnATerminalIsEscaped_data();
    void dataOnATerminalIsEscaped();
    void restoreLeavesOutMembersNamingNoEntry();
    void versionAndHelp();
    void historyUndoesARestore();
    void unwritableHistoryStopsTheWrite();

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
    // The copies kept before each write go here, not into the user's own folder.
    qputenv("XDG_DATA_HOME", m_dir.filePath(QStringLiteral("data")).toLocal8Bit());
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
    // What the target held (nothing) is kept under its own name; the source was not written.
    const Run kept = Tool({toAddress, QStringLiteral("history"), QStringLiteral("--json"),
                           QStringLiteral("--port"), QString::fromLatin1(from.Port)});
    const QJsonArray copies = QJsonDocument::fromJson(kept.out).object().value("copies").toArray();
    QCOMPARE(copies.size(), 1);
    QCOMPARE(copies.at(0)["entries"].toInt(), 0);
    const Run source = Tool(
        {fromAddress, QStringLiteral("history"), QStringLiteral("--port"), QString::fromLatin1(from.Port)});
    QCOMPARE(source.code, 0);
    QVERIFY2(source.out.isEmpty() && source.err.contains("no phonebook of this device is kept"),
             source.err.constData());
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
    // The phonebook kept before the write is the one read, without the imported entries.
    const Run kept = Tool({address, QStringLiteral("history"), QStringLiteral("--json")});
    const QJsonArray copies = QJsonDocument::fromJson(kept.out).object().value("copies").toArray();
    QCOMPARE(copies.size(), 1);
    QCOMPARE(copies.at(0)["entries"].toInt(), 2);
    QCOMPARE(copies.at(0)["groups"].toInt(), 1);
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
    // Why the device cannot be reached is said instead of "check the cable".
    QTest::newRow("connection refused") << none << QStringList{"127.0.0.1", "--port", "1", "list"} << 1
                                        << "127.0.0.1:1 refused the connection";
    // Whether the name service says "no such name" or cannot be asked, the name is what failed.
    QTest::newRow("unknown host name")
        << none << QStringList{"printer.invalid", "list"} << 1 << "The host name printer.invalid ";
    QTest::newRow("connection closed by the device")
        << QStringList{"--close-at-once"} << QStringList{"DEVICE", "list"} << 1
        << "The device closed the connection";
    QTest::newRow("no such USB printer") << none << QStringList{"usb:No Such Queue", "list"} << 1
                                         << "The USB printer No Such Queue was not found";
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
    // The write goes on without the first read that keeps what the device held.
    QTest::newRow("write unconfirmed")
        << QStringList{"--no-reply"}
        << QStringList{"DEVICE", "--timeout", "0.5", "restore", good, "--yes", "--no-history"} << 4
        << "did not confirm";
    QTest::newRow("restore stops when the first read fails")
        << QStringList{"--status-group", "2"} << QStringList{"DEVICE", "restore", good, "--yes"} << 1
        << "could not send the phonebook.\ndalvena-phonebook: nothing was written: the phonebook of DEVICE "
           "is "
           "read first to keep a copy (--no-history writes without keeping one)\n";
    QTest::newRow("restore from a history that is empty")
        << none << QStringList{"DEVICE", "restore", "--from-history", "1", "--yes"} << 2
        << "no phonebook of DEVICE is kept";
    QTest::newRow("restore from a history copy and a file")
        << none << QStringList{"DEVICE", "restore", good, "--from-history", "1"} << 2
        << "restore takes a FILE or --from-history, not both";
    QTest::newRow("history copy 0") << none << QStringList{"DEVICE", "restore", "--from-history", "0"} << 2
                                    << "--from-history needs a copy number";
    QTest::newRow("--from-history for another command")
        << none << QStringList{"DEVICE", "backup", "b.json", "--from-history", "1"} << 2
        << "--from-history is for restore only";
    QTest::newRow("--no-history for a read") << none << QStringList{"DEVICE", "list", "--no-history"} << 2
                                             << "--no-history is for commands that write";
    QTest::newRow("history of no device") << none << QStringList{"usb:", "history"} << 2 << "names no device";
    QTest::newRow("history takes no argument")
        << none << QStringList{"DEVICE", "history", "x"} << 2 << "history takes no argument";
    QTest::newRow("backup repeats a number")
        << none << QStringList{"DEVICE", "restore", twice, "--yes"} << 3 << "both have number";
    QTest::newRow("no command") << none << QStringList{"DEVICE"} << 2 << "a device and a command";
    QTest::newRow("unknown command") << none << QStringList{"DEVICE", "erase"} << 2 << "unknown command";
    QTest::newRow("timeout not a number")
        << none << QStringList{"DEVICE", "--timeout", "nan", "list"} << 2 << "--timeout needs";
    QTest::newRow("bad port") << none << QStringList{"DEVICE", "--port", "x", "list"} << 2 << "--port";
    QTest::newRow("restore without terminal")
        << none << QStringList{"DEVICE", "restore", good} << 2 << "--yes";
    // The question comes before the device is read for its history copy.
    QTest::newRow("restore without terminal, device closing at once")
        << QStringList{"--close-at-once"} << QStringList{"DEVICE", "restore", good} << 2 << "--yes";
    QTest::newRow("unknown export format")
        << none << QStringList{"DEVICE", "export", "out.txt"} << 2 << "--format";
    QTest::newRow("damaged backup") << none << QStringList{"DEVICE", "restore", damaged, "--yes"} << 3
                                    << "nothing was sent";
    // Backups no device could hold.
    auto backupWith = [&](const QString& name, const QByteArray& lists) {
        return Write(name,
                     R"({"format":"dalvena-phonebook-backup","version":1,"codePage":1252,)" + lists + "}");
    };
    QTest::newRow("speed-dial number 0")
        << none
        << QStringList{"DEVICE", "restore",
                       backupWith("zero.json",
                                  R"("speedDials":[{"number":0,"name":"A","fax":"1"}],"groups":[])"),
                       "--yes"}
        << 3 << "number 0 is not from 1 to 200; nothing was sent";
    QTest::newRow("a speed-dial number twice")
        << none
        << QStringList{"DEVICE", "restore",
                       backupWith("twice.json", R"("speedDials":[{"number":5,"name":"A","fax":"1"},)"
                                                R"({"number":5,"name":"B","fax":"2"}],"groups":[])"),
                       "--yes"}
        << 3 << "both have number 5; nothing was sent";
    QTest::newRow("group 11") << none
                              << QStringList{"DEVICE", "restore",
                                             backupWith("eleven.json",
                                                        R"("speedDials":[{"number":5,"name":"A","fax":"1"}],)"
                                                        R"("groups":[{"id":11,"name":"G","members":[5]}])"),
                                             "--yes"}
                              << 3 << "id 11 is not from 1 to 10; nothing was sent";
    QTest::newRow("a number beyond any range")
        << none
        << QStringList{"DEVICE", "restore",
                       backupWith("huge-number.json",
                                  R"("speedDials":[{"number":1e300,"name":"A","fax":"1"}],"groups":[])"),
                       "--yes"}
        << 3 << "\"number\" must be a whole number from 0 to 255; nothing was sent";
    // An input without end is refused once it is larger than any backup, not read into memory.
    QTest::newRow("backup without end")
        << none << QStringList{"DEVICE", "restore", "/dev/zero", "--yes"} << 3
        << "/dev/zero: not a phonebook backup: larger than 16 MB; nothing was sent";
    QTest::newRow("restore from standard input without a terminal")
        << none << QStringList{"DEVICE", "restore", "-"} << 2 << "--yes (no terminal to ask on)";
    QTest::newRow("export to standard output without a format")
        << none << QStringList{"DEVICE", "export", "-"} << 2 << "export - needs --format";
    QTest::newRow("--json without JSON output") << none << QStringList{"DEVICE", "backup", "b.json", "--json"}
                                                << 2 << "--json is for list, sync and history";
    QTest::newRow("device text in a message")
        << none << QStringList{"usb:Fax\x1b]0;owned\x07", "list"} << 1 << "usb:Fax\\x1b]0;owned\\x07: ";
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
    message.replace(QStringLiteral("DEVICE"), address);
    const Run r = Tool(args, m_dir.filePath(QStringLiteral("good.json"))); // a backup on standard input
    QCOMPARE(r.code, code);
    QVERIFY2(QString::fromLocal8Bit(r.err).contains(message), r.err.constData());
    QVERIFY2(!HoldsControls(r.err), r.err.toHex().constData());
    if ((code >= 2 && code != 4) || QTest::currentDataTag() == QByteArray("nothing to import") ||
        QTest::currentDataTag() == QByteArray("restore stops when the first read fails")) // nothing was sent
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

    // A network failure is logged with the system's own words, not only shown.
    const Run refused = Tool({QStringLiteral("127.0.0.1"), QStringLiteral("--port"), QStringLiteral("1"),
                              QStringLiteral("list"), QStringLiteral("--debug")});
    QCOMPARE(refused.code, 1);
    QVERIFY2(refused.err.contains("Link failure Refused: 127.0.0.1:1 (Connection refused)"),
             refused.err.constData());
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

void TestPhonebookTool::deviceTextIsEscaped_data()
{
    QTest::addColumn<QByteArray>("deviceCodePage");
    QTest::addColumn<QByteArray>("hostCodePage");
    QTest::addColumn<QByteArray>("name"); // as the emulator's file holds it (UTF-8)
    QTest::addColumn<QString>("text");    // in the table
    QTest::addColumn<QByteArray>("json"); // in the JSON document
    QTest::addColumn<QString>("decoded"); // what the JSON document says
    QTest::newRow("escape sequences")
        << QByteArray("1252") << QByteArray("1252") << QByteArray("A\x1b]0;owned\x07\x1b[2JB")
        << "A\\x1b]0;owned\\x07\\x1b[2JB" << QByteArray("A\\u001b]0;owned\\u0007\\u001b[2JB")
        << "A\x1b]0;owned\x07\x1b[2JB";
    QTest::newRow("DEL") << QByteArray("1252") << QByteArray("1252")
                         << QByteArray("A\x7f"
                                       "B")
                         << "A\\x7fB" << QByteArray("A\\u007fB")
                         << "A\x7f"
                            "B";
    // A byte the host's code page leaves undefined (0x81, sent by a Cyrillic device) is U+0081.
    QTest::newRow("C1 control") << QByteArray("1251") << QByteArray("1252")
                                << QByteArray("A\xd0\x83"
                                              "B")
                                << "A\\x81B" << QByteArray("A\\u0081B") << QString::fromUtf16(u"A\u0081B");
    QTest::newRow("bidirectional control") << QByteArray("1255") << QByteArray("1255")
                                           << QByteArray("A\xe2\x80\x8f"
                                                         "B")
                                           << "A\\u200fB"
                                           << QByteArray("A\xe2\x80\x8f"
                                                         "B")
                                           << QString::fromUtf16(u"A\u200fB");
}

void TestPhonebookTool::deviceTextIsEscaped()
{
    QFETCH(QByteArray, deviceCodePage);
    QFETCH(QByteArray, hostCodePage);
    QFETCH(QByteArray, name);
    QFETCH(QString, text);
    QFETCH(QByteArray, json);
    QFETCH(QString, decoded);
    emutest::Emulator emu;
    const QString address = NextAddress();
    QVERIFY(Start(emu, address, "entry\t3\t" + name + "\t555\ngroup\t2\t" + name + "\t3\n",
                  {QStringLiteral("--codepage"), QString::fromLatin1(deviceCodePage)}));
    const Run table = Tool({address, QStringLiteral("list")}, {}, {}, hostCodePage);
    QCOMPARE(table.code, 0);
    QVERIFY2(!HoldsControls(table.out), table.out.toHex().constData());
    // The entry's row and the group's, aligned as their escaped text is wide.
    const QString out = QString::fromLocal8Bit(table.out);
    QVERIFY2(out.contains(QRegularExpression(
                 QStringLiteral("\n3 +%1 +555 +%1\n").arg(QRegularExpression::escape(text)))),
             qPrintable(out));
    QVERIFY2(out.contains(
                 QRegularExpression(QStringLiteral("\n2 +%1 +3\n").arg(QRegularExpression::escape(text)))),
             qPrintable(out));

    const Run list = Tool({address, QStringLiteral("list"), QStringLiteral("--json")}, {}, {}, hostCodePage);
    QCOMPARE(list.code, 0);
    QVERIFY2(list.out.contains("\"name\": \"" + json + "\""), list.out.constData());
    QVERIFY2(!HoldsControls(list.out), list.out.toHex().constData());
    const QJsonObject root = QJsonDocument::fromJson(list.out).object();
    QCOMPARE(root.value("speedDials").toArray().at(0)["name"].toString(), decoded);
    QCOMPARE(root.value("groups").toArray().at(0)["name"].toString(), decoded);
}

void TestPhonebookTool::failedOutputFails_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("list") << QStringList{"DEVICE", "list"};
    QTest::newRow("list --json") << QStringList{"DEVICE", "list", "--json"};
    QTest::newRow("backup to standard output") << QStringList{"DEVICE", "backup", "-"};
    QTest::newRow("export to standard output") << QStringList{"DEVICE", "export", "-", "--format", "vcard"};
    QTest::newRow("help") << QStringList{"--help"};
    QTest::newRow("version") << QStringList{"--version"};
}

void TestPhonebookTool::failedOutputFails()
{
    QFETCH(QStringList, args);
    emutest::Emulator emu;
    const QString address = NextAddress();
    QVERIFY(Start(emu, address, emutest::kFixture));
    args.replaceInStrings(QStringLiteral("DEVICE"), address);
    const Run r = Tool(args, {}, QStringLiteral("/dev/full"));
    QCOMPARE(r.code, 3);
    QCOMPARE(r.err, QByteArray("dalvena-phonebook: cannot write standard output: No space left on device\n"));
}

void TestPhonebookTool::dataOnATerminalIsEscaped_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("shown");
    QTest::newRow("export -") << QStringList{"DEVICE", "export", "-", "--format", "vcard"}
                              << QByteArray("FN:A\\x1b]0;owned\\x07"); // in the code page
    QTest::newRow("backup -") << QStringList{"DEVICE", "backup", "-"}
                              << QByteArray("\"name\": \"A\\u001b]0;owned\\u0007\\u200fB\"");
    QTest::newRow("list --json") << QStringList{"DEVICE", "list", "--json"}
                                 << QByteArray("\"name\": \"A\\u001b]0;owned\\u0007\\u200fB\"");
}

// Data written to standard output goes as it is to a file or a pipe, but a terminal would act on
// the device text inside it.
void TestPhonebookTool::dataOnATerminalIsEscaped()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, shown);
    emutest::Emulator emu;
    const QString address = NextAddress();
    // A Hebrew device, whose names may hold a right-to-left mark.
    QVERIFY(Start(emu, address,
                  "entry\t3\tA\x1b]0;owned\x07\xe2\x80\x8f"
                  "B\t555\n",
                  {QStringLiteral("--codepage"), QStringLiteral("1255")}));
    args.replaceInStrings(QStringLiteral("DEVICE"), address);
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    QVERIFY(master >= 0 && ::grantpt(master) == 0 && ::unlockpt(master) == 0);
    const QString slave = QString::fromLocal8Bit(::ptsname(master));
    const Run r = Tool(args, {}, slave, "1255");
    QByteArray out;
    ::fcntl(master, F_SETFL, O_NONBLOCK);
    char buffer[4096];
    for (ssize_t n; (n = ::read(master, buffer, sizeof buffer)) > 0;)
        out.append(buffer, n);
    ::close(master);
    QCOMPARE(r.code, 0);
    QVERIFY2(out.contains(shown), out.constData());
    QVERIFY2(!out.contains('\x1b') && !out.contains('\x07') && !out.contains("\xe2\x80\x8f"),
             out.toHex().constData());
}

// Started with standard output closed, the tool must not take the next descriptor it opens (an
// event or a device's socket) for it.
void TestPhonebookTool::closedOutputFails()
{
    emutest::Emulator emu;
    const QString address = NextAddress();
    const QString log = m_dir.filePath(QStringLiteral("closed.log"));
    QVERIFY(Start(emu, address, emutest::kFixture, {QStringLiteral("--log"), log}));
    QProcess p;
    p.setProgram(QStringLiteral(PHONEBOOK_TOOL_PATH));
    p.setArguments({address, QStringLiteral("list")});
    p.setStandardInputFile(QProcess::nullDevice());
    p.setChildProcessModifier([] {
        ::setsid();
        ::close(STDOUT_FILENO);
    });
    p.start();
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 3);
    QCOMPARE(p.readAllStandardError(),
             QByteArray("dalvena-phonebook: cannot write standard output: Bad file descriptor\n"));
    // The device heard the request and nothing else.
    QFile received(log);
    QVERIFY(received.open(QIODevice::ReadOnly));
    QCOMPARE(received.readAll().count("RECV "), 1);
}

void TestPhonebookTool::standardInputAndOutput()
{
    emutest::Emulator source;
    const QString sourceAddress = NextAddress();
    QVERIFY(Start(source, sourceAddress, emutest::kFixture));
    // backup - writes what backup FILE writes.
    const QString file = m_dir.filePath(QStringLiteral("stdio.json"));
    QCOMPARE(Tool({sourceAddress, QStringLiteral("backup"), file}).code, 0);
    const Run backup = Tool({sourceAddress, QStringLiteral("backup"), QStringLiteral("-")});
    QCOMPARE(backup.code, 0);
    QCOMPARE(backup.err, QByteArray());
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(backup.out, written.readAll());
    QVERIFY(!QFile::exists(QStringLiteral("-")));
    const Run vcards = Tool({sourceAddress, QStringLiteral("export"), QStringLiteral("-"),
                             QStringLiteral("--format"), QStringLiteral("vcard")});
    QCOMPARE(vcards.code, 0);
    QVERIFY2(vcards.out.startsWith("BEGIN:VCARD\r\n") && vcards.out.contains("FN:Anna Berger\r\n"),
             vcards.out.constData());

    // restore - and import - read standard input.
    emutest::Emulator target;
    const QString targetAddress = NextAddress();
    const QString log = m_dir.filePath(QStringLiteral("stdio.log"));
    QVERIFY(Start(target, targetAddress, "", {QStringLiteral("--log"), log}));
    QCOMPARE(
        Tool({targetAddress, QStringLiteral("restore"), QStringLiteral("-"), QStringLiteral("--yes")}, file)
            .code,
        0);
    QCOMPARE(LoggedWrites(log).value(1), emutest::FixtureSpeedDials());
    QCOMPARE(LoggedWrites(log).value(2), emutest::FixtureGroups());
    const QString csv = Write(QStringLiteral("stdin.csv"), "Name,Fax number\r\nBo Ek,555\r\n");
    const Run import = Tool({targetAddress, QStringLiteral("import"), QStringLiteral("-"),
                             QStringLiteral("--format"), QStringLiteral("csv"), QStringLiteral("--yes")},
                            csv);
    QCOMPARE(import.code, 0);
    QVERIFY2(import.err.startsWith("standard input: "), import.err.constData());
    QVERIFY(LoggedWrites(log).value(1).contains(Text32("Bo Ek")));
}

void TestPhonebookTool::restoreLeavesOutMembersNamingNoEntry()
{
    // A device's group list may name entries it no longer has; a backup keeps them. A member
    // listed twice (a file edited by hand) goes once.
    const QString file =
        Write(QStringLiteral("dangling.json"),
              R"({"format":"dalvena-phonebook-backup","version":1,"codePage":1252,)"
              R"("speedDials":[{"number":1,"name":"A","fax":"1"},{"number":7,"name":"B","fax":"7"}],)"
              R"("groups":[{"id":1,"name":"Sales","members":[7,42,1,7]}]})");
    emutest::Emulator emu;
    const QString address = NextAddress();
    const QString log = m_dir.filePath(QStringLiteral("dangling.log"));
    QVERIFY(Start(emu, address, "", {QStringLiteral("--log"), log}));
    const Run r = Tool({address, QStringLiteral("restore"), file, QStringLiteral("--yes")});
    QCOMPARE(r.code, 0);
    QCOMPARE(QString::fromLocal8Bit(r.err),
             QStringLiteral(
                 "dalvena-phonebook: %1: group 1 \"Sales\": member 42 names no speed-dial entry and is "
                 "left out\n"
                 "dalvena-phonebook: %1: group 1 \"Sales\": member 7 is listed again; it is kept once\n")
                 .arg(file));
    QByteArray members(99, '\0');
    members[0] = 7;
    members[1] = 1;
    QCOMPARE(LoggedWrites(log).value(2),
             QByteArray("\x02\x01", 2) + char(201) + Text32("Sales") + char(2) + members);
}

void TestPhonebookTool::versionAndHelp()
{
    const Run version = Tool({QStringLiteral("--version")});
    QCOMPARE(version.code, 0);
    QVERIFY2(QRegularExpression(QStringLiteral("^dalvena-phonebook \\d+\\.\\d+\\.\\d+\\n$"))
                 .match(QString::fromLatin1(version.out))
                 .hasMatch(),
             version.out.constData());
    const Run help = Tool({QStringLiteral("--help")});
    QCOMPARE(help.code, 0);
    const QString text = QString::fromLocal8Bit(help.out);
    const qsizetype status = text.indexOf(QStringLiteral("\nExit status:\n"));
    QVERIFY2(status > 0, qPrintable(text));
    for (const char* code : {"0", "1", "2", "3", "4", "5", "130, 143"})
        QVERIFY2(text.indexOf(QRegularExpression(QStringLiteral("\n  %1 +[a-z]").arg(QLatin1String(code))),
                              status) > 0,
                 code);
}

void TestPhonebookTool::historyUndoesARestore()
{
    emutest::Emulator emu;
    const QString address = NextAddress();
    const QString log = m_dir.filePath(QStringLiteral("history.log"));
    QVERIFY(Start(emu, address, emutest::kFixture, {QStringLiteral("--log"), log})); // 2 entries, 1 group
    const QString one = Write(QStringLiteral("one.json"),
                              R"({"format":"dalvena-phonebook-backup","version":1,"codePage":1252,)"
                              R"("speedDials":[{"number":5,"name":"A","fax":"1"}],"groups":[]})");
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    QCOMPARE(Tool({address, QStringLiteral("restore"), one, QStringLiteral("--yes")}).code, 0);
    QVERIFY(LoggedWrites(log).value(1).contains(Text32("A")));

    // The folder is named as the window names the same device.
    const QString folder = m_dir.filePath(
        QStringLiteral("data/dalvena/history/tcp-%1-%2").arg(address, QString::fromLatin1(emu.Port)));
    const Run listed = Tool({address, QStringLiteral("history"), QStringLiteral("--json")});
    QCOMPARE(listed.code, 0);
    const QJsonObject root = QJsonDocument::fromJson(listed.out).object();
    QCOMPARE(root.value("folder").toString(), folder);
    const QJsonArray copies = root.value("copies").toArray();
    QCOMPARE(copies.size(), 1);
    const QJsonObject copy = copies.at(0).toObject();
    QCOMPARE(copy.value("number").toInt(), 1);
    QCOMPARE(copy.value("entries").toInt(), 2);
    QCOMPARE(copy.value("groups").toInt(), 1);
    QVERIFY(copy.value("path").toString().startsWith(folder + '/'));
    const QDateTime saved = QDateTime::fromString(copy.value("time").toString(), Qt::ISODateWithMs);
    QCOMPARE(saved.timeSpec(), Qt::UTC);
    QVERIFY2(saved >= before && saved <= QDateTime::currentDateTimeUtc(), qPrintable(saved.toString()));

    // Undo: the device is given back exactly what it held; what it held meanwhile becomes copy 1.
    QCOMPARE(Tool({address, QStringLiteral("restore"), QStringLiteral("--from-history"), QStringLiteral("1"),
                   QStringLiteral("--yes")})
                 .code,
             0);
    QCOMPARE(LoggedWrites(log).value(1), emutest::FixtureSpeedDials());
    QCOMPARE(LoggedWrites(log).value(2), emutest::FixtureGroups());
    const Run table = Tool({address, QStringLiteral("history")});
    QCOMPARE(table.code, 0);
    const QStringList lines = QString::fromLocal8Bit(table.out).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    QVERIFY2(QRegularExpression(QStringLiteral("^1 +\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d +1 +0$"))
                 .match(lines[1])
                 .hasMatch(),
             qPrintable(lines[1]));
    QVERIFY2(QRegularExpression(QStringLiteral("^2 +\\S+ \\S+ +2 +1$")).match(lines[2]).hasMatch(),
             qPrintable(lines[2]));

    // A damaged copy is listed as such and refused like any damaged backup.
    QFile damaged(
        QJsonDocument::fromJson(Tool({address, QStringLiteral("history"), QStringLiteral("--json")}).out)
            .object()
            .value("copies")
            .toArray()
            .at(1)["path"]
            .toString());
    QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write(R"({"format":"dalvena-phonebook-backup","vers)");
    damaged.close();
    QVERIFY(Tool({address, QStringLiteral("history")}).out.contains("damaged: "));
    const Run refused = Tool({address, QStringLiteral("restore"), QStringLiteral("--from-history"),
                              QStringLiteral("2"), QStringLiteral("--yes")});
    QCOMPARE(refused.code, 3);
    QVERIFY2(refused.err.contains(damaged.fileName().toLocal8Bit() + ": ") &&
                 refused.err.contains("nothing was sent"),
             refused.err.constData());
}

void TestPhonebookTool::unwritableHistoryStopsTheWrite()
{
    const QString blocker = Write(QStringLiteral("not-a-folder"), "x");
    const QString good = Write(QStringLiteral("good.json"),
                               R"({"format":"dalvena-phonebook-backup","version":1,"codePage":1252,)"
                               R"("speedDials":[{"number":1,"name":"A","fax":"1"}],"groups":[]})");
    emutest::Emulator emu;
    const QString address = NextAddress();
    const QString log = m_dir.filePath(QStringLiteral("unwritable.log"));
    QVERIFY(Start(emu, address, emutest::kFixture, {QStringLiteral("--log"), log}));
    const QByteArray data = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", blocker.toLocal8Bit() + "/data");
    const Run stopped = Tool({address, QStringLiteral("restore"), good, QStringLiteral("--yes")});
    const Run forced = Tool(
        {address, QStringLiteral("restore"), good, QStringLiteral("--yes"), QStringLiteral("--no-history")});
    qputenv("XDG_DATA_HOME", data);
    QCOMPARE(stopped.code, 3);
    QVERIFY2(stopped.err.startsWith("dalvena-phonebook: cannot keep a copy of the phonebook of " +
                                    address.toLatin1()) &&
                 stopped.err.contains("nothing was sent"),
             stopped.err.constData());
    QCOMPARE(forced.code, 0);
    QCOMPARE(LoggedWrites(log).value(1), QByteArray("\x01\x01\x01", 3) + Text32("A") + Text32("1"));
    // Only the forced write reached the device.
    QFile logged(log);
    QVERIFY(logged.open(QIODevice::ReadOnly));
    QCOMPARE(logged.readAll().count("RECV cmd=16 type=1"), 1);
}

QTEST_GUILESS_MAIN(TestPhonebookTool)
#include "test_phonebook_tool.moc"
