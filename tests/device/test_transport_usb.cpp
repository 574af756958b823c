// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "EmulatorSupport.h"
#include "device/ReceiveQueue.h"
#include "device/UsbTransport.h"
#include "platform/UsbPrinters.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/fsuid.h>
#include <unistd.h>

using namespace emutest;
using platform::PrinterInfo;
using platform::UsbInterface;
using Interfaces = std::vector<UsbInterface>;
// Registers the vector alias and the failure enum as metatypes, so QTest columns can hold them.
Q_DECLARE_METATYPE(Interfaces)
Q_DECLARE_METATYPE(platform::LinkFailureKind)

namespace {

// Stands in for the system's printer and USB interface lists. The test fills both vectors, and
// UsbTransport looks up its printer's port and device path through them.
class FakeUsbSystem final : public platform::UsbSystem
{
public:
    std::vector<PrinterInfo> Printers() override { return printers; }
    std::vector<UsbInterface> Interfaces() override { return interfaces; }
    std::vector<PrinterInfo> printers;
    std::vector<UsbInterface> interfaces;
};

} // namespace

class TestTransportUsb : public QObject
{
    Q_OBJECT
private slots:
    void findDevicePath_data();
    void findDevicePath();
    void portForDeviceUri_data();
    void portForDeviceUri();
    void cupsDeviceUris_data();
    void cupsDeviceUris();
    void cupsUriMatching_data();
    void cupsUriMatching();
    void openFails_data();
    void openFails();
    void readOverPty_data();
    void readOverPty();
    void readerRetriesOnlyWhileTheLinkIsOpen();
};

// A port named "USBnnn" is matched against each interface's port number, so "USB012" looks for 12.
// If nothing matches, the result is an empty string. An interface numbered -1 never matches. A
// path holding lowercase "dot4" is passed over even when its number matches, and the next
// interface with that number is used. Uppercase "DOT4" is not passed over.
void TestTransportUsb::findDevicePath_data()
{
    QTest::addColumn<Interfaces>("interfaces");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("expected");
    const Interfaces two = {{"/dev/usb/lp0", 1}, {"/dev/usb/lp1", 2}};
    QTest::newRow("USB002 is port number 2") << two << "USB002"
                                             << "/dev/usb/lp1";
    QTest::newRow("USB012 is port number 12") << Interfaces{{"/dev/a", 2}, {"/dev/b", 12}} << "USB012"
                                              << "/dev/b";
    QTest::newRow("no match") << two << "USB003"
                              << "";
    QTest::newRow("no port number") << Interfaces{{"/dev/a", -1}} << "USB000"
                                    << "";
    QTest::newRow("dot4 skipped after mangling")
        << Interfaces{{"\\\\?\\usb#vid_04f9&pid_0042\\dot4\\{guid}", 2}, {"/dev/usb/lp1", 2}} << "USB002"
        << "/dev/usb/lp1";
    QTest::newRow("dot4 only") << Interfaces{{"/x#dot4#y", 2}} << "USB002"
                               << "";
    QTest::newRow("dot4 is case-sensitive") << Interfaces{{"/x#DOT4#y", 2}} << "USB002"
                                            << "/x#DOT4#y";
}

void TestTransportUsb::findDevicePath()
{
    QFETCH(Interfaces, interfaces);
    QFETCH(QString, port);
    QFETCH(QString, expected);
    QCOMPARE(FindUsbDevicePath(interfaces, port), expected);
}

// A usb: URI naming an lp device gives "USB" plus the lp index + 1 in three digits, so lp1 gives
// USB002. A make/model URI gives the port of the device whose identity produces that URI. A URI
// with no such device gives USB000. socket and ipp URIs give their host.
void TestTransportUsb::portForDeviceUri_data()
{
    QTest::addColumn<QString>("uri");
    QTest::addColumn<QString>("expected");
    QTest::newRow("usblp path") << "usb:/dev/usb/lp1"
                                << "USB002";
    QTest::newRow("maker model serial") << "usb://Orvane/KX210%20Series?serial=A1B2&interface=1"
                                        << "USB004";
    QTest::newRow("no serial given") << "usb://Orvane/KX210%20Series"
                                     << "USB004";
    QTest::newRow("other serial") << "usb://Orvane/KX210%20Series?serial=ZZZ"
                                  << "USB000";
    QTest::newRow("make left out of the model") << "usb://HP/LaserJet%201020?serial=X9"
                                                << "USB006";
    QTest::newRow("other model of that make") << "usb://HP/LaserJet%201022"
                                              << "USB000";
    QTest::newRow("socket") << "socket://192.168.1.20:9100"
                            << "192.168.1.20";
    QTest::newRow("ipp") << "ipp://printer.example.com/ipp/print"
                         << "printer.example.com";
}

void TestTransportUsb::portForDeviceUri()
{
    QFETCH(QString, uri);
    QFETCH(QString, expected);
    // Each device is an lp index, its path, and an identity (device id, an unset field, product,
    // USB serial, interface index). The lp0 device has another maker, so the Orvane URIs reach lp3
    // (USB004). The serial X9 URI reaches lp5 (USB006).
    const std::vector<platform::UsbLpDevice> devices = {
        {0, "/dev/usb/lp0", {"MFG:Other;MDL:KX210 Series;SN:A1B2;", {}, {}, {}, 0}},
        {3,
         "/dev/usb/lp3",
         {"MANUFACTURER:Orvane;COMMAND SET:PCL;MODEL:KX210 Series;SN:A1B2;", {}, {}, "A1B2", 1}},
        {5, "/dev/usb/lp5", {"MFG:Hewlett-Packard;MDL:HP LaserJet 1020;SERN:X9;", {}, {}, "X9", 0}},
    };
    QCOMPARE(platform::PortForDeviceUri(uri, devices), expected);
}

void TestTransportUsb::cupsDeviceUris_data()
{
    // The URIs written out by hand from the rules of CUPS's USB backend, one rule per row.
    QTest::addColumn<QByteArray>("deviceId");
    // Used in place of the model when the device id has none, as in the "USB product string" row.
    QTest::addColumn<QByteArray>("product"); // the USB product string
    QTest::addColumn<QByteArray>("serial");  // the USB serial number string
    QTest::addColumn<int>("interfaceIndex");
    QTest::addColumn<QStringList>("uris");
    // The USB serial goes into ?serial=. The interface index is added only when it is not 0.
    QTest::newRow("maker, model, USB serial")
        << QByteArray("MFG:Orvane;CMD:PCL;MDL:KX210 Series;CLS:PRINTER;") << QByteArray()
        << QByteArray("A1B2") << 0 << QStringList{"usb://Orvane/KX210%20Series?serial=A1B2"};
    // MANUFACTURER and MODEL win over MFG and MDL wherever they appear in the id.
    QTest::newRow("MANUFACTURER and MODEL before MFG and MDL")
        << QByteArray("MFG:Other;MANUFACTURER:Orvane;MDL:X;MODEL:KX210;") << QByteArray() << QByteArray() << 0
        << QStringList{"usb://Orvane/KX210"};
    QTest::newRow("Hewlett-Packard is HP, the maker left out of the model")
        << QByteArray("MFG:Hewlett-Packard;MDL:HP LaserJet 1020;") << QByteArray() << QByteArray() << 0
        << QStringList{"usb://HP/LaserJet%201020"};
    // The maker name is shortened. The model starts with the maker word and a double space, and
    // both are dropped before encoding.
    QTest::newRow("Lexmark International is Lexmark")
        << QByteArray("MFG:LEXMARK INTERNATIONAL;MDL:Lexmark  MS310 Series;") << QByteArray() << QByteArray()
        << 0 << QStringList{"usb://Lexmark/MS310%20Series"};
    QTest::newRow("no maker: from the model as CUPS completes it")
        << QByteArray("MDL:DeskJet 930C;") << QByteArray() << QByteArray() << 0
        << QStringList{"usb://HP/DeskJet%20930C"};
    // With no maker or model, the description is split at its first space into maker and model.
    QTest::newRow("no maker, no model: the description")
        << QByteArray("CLS:PRINTER;DES:Orvane Fax KX210;") << QByteArray() << QByteArray() << 0
        << QStringList{"usb://Orvane/Fax%20KX210"};
    QTest::newRow("nothing known") << QByteArray("CLS:PRINTER;") << QByteArray() << QByteArray() << 0
                                   << QStringList{"usb://Unknown/Printer"};
    QTest::newRow("maker without a model") << QByteArray("MFG:Orvane;") << QByteArray() << QByteArray() << 0
                                           << QStringList{"usb://Orvane/Unknown%20Model"};
    QTest::newRow("USB product string for a missing model")
        << QByteArray("MFG:Orvane;") << QByteArray("KX 9") << QByteArray() << 0
        << QStringList{"usb://Orvane/KX%209"};
    // Keys match in any case and with spaces around them, and values are trimmed. Of the two MDL
    // keys the later one counts, and the double space inside its value is kept as %20%20.
    QTest::newRow("keys in any case and spacing, the last one counts")
        << QByteArray(" mfg : Acme ;Mdl:Old; MDL : Fax  1 ; ") << QByteArray() << QByteArray() << 0
        << QStringList{"usb://Acme/Fax%20%201"};
    // In the maker '/', '%' and ':' are percent-encoded. In the model a non-ASCII byte is encoded,
    // while '?' and '#' are left as they are.
    QTest::newRow("percent-encoding") << QByteArray("MFG:A/B%C:D;MDL:M\xe9t?x#y;") << QByteArray()
                                      << QByteArray() << 0 << QStringList{"usb://A%2FB%25C%3AD/M%E9t?x#y"};
    QTest::newRow("interface after the first")
        << QByteArray("MFG:Orvane;MDL:KX;") << QByteArray() << QByteArray("S1") << 1
        << QStringList{"usb://Orvane/KX?serial=S1&interface=1"};
    QTest::newRow("interface without a serial number")
        << QByteArray("MFG:Orvane;MDL:KX;") << QByteArray() << QByteArray() << 2
        << QStringList{"usb://Orvane/KX?interface=2"};
    // Two URIs: first with the USB serial, then with a serial from the device id. Of SN, SERN and
    // SERIALNUMBER, the value 7 is the one taken.
    QTest::newRow("device id serial number, as CUPS before 2.3 took it")
        << QByteArray("MFG:Orvane;MDL:KX;SN:9;SERN:8;SERIALNUMBER:7;") << QByteArray() << QByteArray("U1")
        << 0 << QStringList{"usb://Orvane/KX?serial=U1", "usb://Orvane/KX?serial=7"};
    // MFR alone gives two URIs: one using the model as the maker, then one using the MFR value.
    QTest::newRow("MFR only") << QByteArray("MFR:Orvane;MDL:KX210;") << QByteArray() << QByteArray() << 0
                              << QStringList{"usb://KX210/KX210", "usb://Orvane/KX210"};
}

void TestTransportUsb::cupsDeviceUris()
{
    QFETCH(QByteArray, deviceId);
    QFETCH(QByteArray, product);
    QFETCH(QByteArray, serial);
    QFETCH(int, interfaceIndex);
    QFETCH(QStringList, uris);
    // The second identity field is left empty in every row. The last field is the interface index
    // tested by the interface rows.
    platform::UsbPrinterIdentity printer{deviceId, {}, product, serial, interfaceIndex};
    QCOMPARE(platform::CupsUsbDeviceUris(printer), uris);
}

// A queue URI without interface or serial still names the printer, and "serial=?" counts as no
// serial. Paths compare case-sensitively, and only in their encoded form.
void TestTransportUsb::cupsUriMatching_data()
{
    QTest::addColumn<QString>("queueUri");
    QTest::addColumn<bool>("names");
    // The printer: usb://Orvane/KX210%20Series?serial=A1B2&interface=1.
    QTest::newRow("the same URI") << "usb://Orvane/KX210%20Series?serial=A1B2&interface=1" << true;
    QTest::newRow("no interface in the queue") << "usb://Orvane/KX210%20Series?serial=A1B2" << true;
    QTest::newRow("no serial number in the queue") << "usb://Orvane/KX210%20Series" << true;
    QTest::newRow("serial ? means none") << "usb://Orvane/KX210%20Series?serial=?" << true;
    QTest::newRow("another interface") << "usb://Orvane/KX210%20Series?serial=A1B2&interface=0" << false;
    QTest::newRow("another serial number") << "usb://Orvane/KX210%20Series?serial=A1B3" << false;
    QTest::newRow("case counts") << "usb://orvane/KX210%20Series?serial=A1B2" << false;
    QTest::newRow("decoded spelling") << "usb://Orvane/KX210 Series?serial=A1B2" << false;
    QTest::newRow("not a USB URI") << "socket://192.0.2.1" << false;
}

void TestTransportUsb::cupsUriMatching()
{
    QFETCH(QString, queueUri);
    QFETCH(bool, names);
    const platform::UsbPrinterIdentity printer{"MFG:Orvane;MDL:KX210 Series;", {}, {}, "A1B2", 1};
    QCOMPARE(platform::DeviceUriNamesPrinter(queueUri, printer), names);
}

// "REFUSED" is replaced in openFails by a real file whose permissions are all removed, so it
// exists but cannot be opened.
void TestTransportUsb::openFails_data()
{
    using K = platform::LinkFailureKind;
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("devicePath"); // REFUSED: a device file this user may not open
    QTest::addColumn<K>("reason");
    // Only the printer named exactly "Fax" counts, so a list holding "Other" fails even though the
    // similar network entry is there.
    QTest::newRow("no such printer") << "Other"
                                     << "USB002"
                                     << "/dev/null" << K::UsbNotFound;
    QTest::newRow("network port") << "Fax"
                                  << "192.168.1.20"
                                  << "/dev/null" << K::UsbNotFound;
    // The port prefix must be uppercase "USB".
    QTest::newRow("lower-case usb") << "Fax"
                                    << "usb002"
                                    << "/dev/null" << K::UsbNotFound;
    // USB003 asks for port number 3, but the only interface is numbered 2.
    QTest::newRow("no interface") << "Fax"
                                  << "USB003"
                                  << "/dev/null" << K::UsbNotFound;
    QTest::newRow("device missing") << "Fax"
                                    << "USB002"
                                    << "/nonexistent/lp1" << K::UsbNotFound;
    QTest::newRow("device refuses this user") << "Fax"
                                              << "USB002"
                                              << "REFUSED" << K::UsbPermission;
}

void TestTransportUsb::openFails()
{
    QFETCH(QString, printer);
    QFETCH(QString, port);
    QFETCH(QString, devicePath);
    QFETCH(platform::LinkFailureKind, reason);
    QTemporaryDir dir;
    if (devicePath == QLatin1String("REFUSED")) {
        devicePath = dir.filePath(QStringLiteral("lp1"));
        QFile device(devicePath);
        // Creates the file first, then clears every permission bit, so Open fails with
        // UsbPermission and not UsbNotFound.
        QVERIFY(device.open(QIODevice::WriteOnly));
        QVERIFY(device.setPermissions(QFileDevice::Permissions()));
    }
    FakeUsbSystem system;
    // The first printer is a network one with a name that starts like "Fax". Only the second entry
    // can resolve to the device path.
    system.printers = {{"Fax on the network", "192.168.1.5"}, {printer, port}};
    system.interfaces = {{devicePath, 2}};
    ReceiveQueue queue;
    UsbTransport usb(system, QStringLiteral("Fax"), queue);
    // Root opens anything: open as another user (the file-system uid is per thread).
    const bool root = ::geteuid() == 0;
    // The file-system uid is switched only around Open and set back to 0 right after, so the
    // temporary directory can still be removed as root.
    if (root)
        ::setfsuid(65534);
    const OpenResult opened = usb.Open(1);
    if (root)
        ::setfsuid(0);
    QVERIFY(!opened);
    QCOMPARE(opened.Failure.Kind, reason);
    QCOMPARE(opened.Failure.Target, QStringLiteral("Fax"));
    // Unlike NetworkTransport's -1, a USB transport that failed to open reports 0 bytes sent.
    QCOMPARE(usb.Send("x", 1), 0);
}

// The emulator either answers with two transfers, answers with one, or splits its reply into
// pieces of 100 bytes.
void TestTransportUsb::readOverPty_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::newRow("two transfers") << QStringList();
    QTest::newRow("one transfer") << QStringList{"--one-transfer"};
    QTest::newRow("chunked") << QStringList{"--chunk", "100"};
}

void TestTransportUsb::readOverPty()
{
    QFETCH(QStringList, options);
    QTemporaryDir dir;
    Emulator emulator;
    QVERIFY(
        emulator.Start("127.0.0.4", QStringList{"--pty", "--phonebook", WriteFixture(dir.path())} + options));
    QVERIFY(!emulator.PtyPath.isEmpty());

    FakeUsbSystem system;
    system.printers = {{"Fax", "USB002"}};
    // The lp0 path is numbered 1 and never matches. Only the pty, numbered 2, serves the printer's
    // USB002 port.
    system.interfaces = {{"/dev/usb/lp0", 1}, {emulator.PtyPath, 2}};
    ReceiveQueue queue;
    UsbTransport usb(system, QStringLiteral("Fax"), queue);
    usb.StartReader();
    QVERIFY(usb.Open(1));
    QCOMPARE(usb.Send(kReadRequest.constData(), 4), 4);
    QCOMPARE(usb.Send(kReadRequest.constData() + 4, 32), 32);
    const QByteArray expected = FixtureReadReply();
    // Receive gathers bytes from the queue until it holds the full reply length, which is then
    // compared byte for byte.
    QCOMPARE(Receive(usb, queue, expected.size()), expected);
    usb.Close();
    QCOMPARE(usb.Send("x", 1), 0);
}

// The debug channel sends log lines to a file that log() reads back. ReadWait and RetryDelay are
// cut to 50 ms so the reader's retries happen within test timeouts.
void TestTransportUsb::readerRetriesOnlyWhileTheLinkIsOpen()
{
    QTemporaryDir dir;
    const QString channel = dir.filePath("debug.log");
    qputenv("DALVENA_DEBUG_CHANNEL", channel.toLocal8Bit());
    Emulator emulator;
    QVERIFY(
        emulator.Start("127.0.0.4", {"--pty", "--one-transfer", "--phonebook", WriteFixture(dir.path())}));

    FakeUsbSystem system;
    system.printers = {{"Fax", "USB002"}};
    system.interfaces = {{emulator.PtyPath, 2}};
    ReceiveQueue queue;
    UsbTiming timing;
    timing.ReadWait = std::chrono::milliseconds(50);
    timing.RetryDelay = std::chrono::milliseconds(50);
    UsbTransport usb(system, QStringLiteral("Fax"), queue, timing);
    usb.StartReader();
    QVERIFY(usb.Open(1));
    // Nothing to read yet: the read comes back empty.
    usb.RequestRead();
    auto log = [&] {
        QFile f(channel);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // An empty read logs "USB Read = 0". Nothing was sent yet, so the first requested read finds
    // nothing.
    QTRY_VERIFY(log().contains("USB Read = 0"));
    // No further trigger: only the reader's own retry can fetch the reply.
    QCOMPARE(usb.Send(kReadRequest.constData(), 36), 36);
    QTRY_VERIFY(queue.Count() >= 1);
    QVERIFY(!queue.TakeFirst()->Bytes.isEmpty());

    // The job ended and closed the link: a read asked for now is not tried again, the idle reader
    // neither polls nor logs.
    usb.Close();
    const auto reads = [&] { return log().count("USB Read ="); };
    // 20 × 50 ms gives a 1000 ms wait, long enough for many retries if the reader still polled.
    const int settle = 20 * static_cast<int>(timing.RetryDelay.count());
    const qsizetype before = reads();
    usb.RequestRead();
    // The read asked for after Close runs exactly once. The unchanged count after the wait shows
    // it is not retried.
    QTRY_COMPARE(reads(), before + 1);
    QTest::qWait(settle);
    QCOMPARE(reads(), before + 1);
    usb.StopReader();
    // StopReader must leave this exact marker line in the log.
    QVERIFY(log().contains(QByteArray("[Dalvena]线程已退出：101")));
    // The variable is process-wide, so it is removed before later tests run.
    qunsetenv("DALVENA_DEBUG_CHANNEL");
}

QTEST_GUILESS_MAIN(TestTransportUsb)
#include "test_transport_usb.moc"
