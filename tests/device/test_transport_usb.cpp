// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "EmulatorSupport.h"
#include "device/ReceiveQueue.h"
#include "device/UsbTransport.h"
#include "platform/UsbPrinters.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace emutest;
using platform::PrinterInfo;
using platform::UsbInterface;
using Interfaces = std::vector<UsbInterface>;
Q_DECLARE_METATYPE(Interfaces)

namespace {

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
    void openFails_data();
    void openFails();
    void readOverPty_data();
    void readOverPty();
    void readerRetriesAfterEmptyRead();
};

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
    const std::vector<platform::UsbLpDevice> devices = {
        {0, "/dev/usb/lp0", "MFG:Other;MDL:KX210 Series;SN:A1B2;"},
        {3, "/dev/usb/lp3", "MANUFACTURER:Orvane;COMMAND SET:PCL;MODEL:KX210 Series;SN:A1B2;"},
        {5, "/dev/usb/lp5", "MFG:Hewlett-Packard;MDL:HP LaserJet 1020;SERN:X9;"},
    };
    QCOMPARE(platform::PortForDeviceUri(uri, devices), expected);
}

void TestTransportUsb::openFails_data()
{
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("devicePath");
    QTest::newRow("no such printer") << "Other"
                                     << "USB002"
                                     << "/dev/null";
    QTest::newRow("network port") << "Fax"
                                  << "192.168.1.20"
                                  << "/dev/null";
    QTest::newRow("lower-case usb") << "Fax"
                                    << "usb002"
                                    << "/dev/null";
    QTest::newRow("no interface") << "Fax"
                                  << "USB003"
                                  << "/dev/null";
    QTest::newRow("device missing") << "Fax"
                                    << "USB002"
                                    << "/nonexistent/lp1";
}

void TestTransportUsb::openFails()
{
    QFETCH(QString, printer);
    QFETCH(QString, port);
    QFETCH(QString, devicePath);
    FakeUsbSystem system;
    system.printers = {{"Fax", "192.168.1.5"}, {printer, port}};
    system.interfaces = {{devicePath, 2}};
    ReceiveQueue queue;
    UsbTransport usb(system, QStringLiteral("Fax"), queue);
    QVERIFY(!usb.Open(1));
    QCOMPARE(usb.Send("x", 1), 0);
}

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
    system.interfaces = {{"/dev/usb/lp0", 1}, {emulator.PtyPath, 2}};
    ReceiveQueue queue;
    UsbTransport usb(system, QStringLiteral("Fax"), queue);
    usb.StartReader();
    QVERIFY(usb.Open(1));
    QCOMPARE(usb.Send(kReadRequest.constData(), 4), 4);
    QCOMPARE(usb.Send(kReadRequest.constData() + 4, 32), 32);
    const QByteArray expected = FixtureReadReply();
    QCOMPARE(Receive(usb, queue, expected.size()), expected);
    usb.Close();
    QCOMPARE(usb.Send("x", 1), 0);
}

void TestTransportUsb::readerRetriesAfterEmptyRead()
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
    QTRY_VERIFY(log().contains("USB Read = 0"));
    // No further trigger: only the reader's own retry can fetch the reply.
    QCOMPARE(usb.Send(kReadRequest.constData(), 36), 36);
    QTRY_VERIFY(queue.Count() >= 1);
    QVERIFY(!queue.TakeFirst()->Bytes.isEmpty());
    usb.StopReader();
    QVERIFY(log().contains(QByteArray("[Dalvena]线程已退出：101")));
    qunsetenv("DALVENA_DEBUG_CHANNEL");
}

QTEST_GUILESS_MAIN(TestTransportUsb)
#include "test_transport_usb.moc"
