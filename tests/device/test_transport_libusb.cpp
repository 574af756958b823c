// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The USB link through libusb on an emulated USB bus (umockdev): run with libumockdev-preload.
#include "EmulatorSupport.h"
#include "LogCapture.h"
#include "UsbPrinterBed.h"
#include "app/LinkReason.h"
#include "app/ResourceBundle.h"
#include "device/ReceiveQueue.h"
#include "device/UsbTransport.h"
#include "platform/LibUsbPrinter.h"
#include "platform/UsbPrinters.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace emutest;

namespace {

constexpr char kDeviceId[] = "MFG:Orvane;CMD:PCL,PJL;MDL:KX210 Series;CLS:PRINTER;";
constexpr char kUri[] = "usb://Orvane/KX210%20Series?serial=A1B2";

// The queue "Fax" with a device URI; the kernel's printer device of its port is `kernelPath`. An
// open through libusb may be made to take `slowOpen` longer, as with a printer slow to answer.
class BusSystem final : public platform::UsbSystem
{
public:
    BusSystem(QString uri, QString kernelPath, std::chrono::milliseconds slowOpen = {})
        : m_uri(std::move(uri)), m_kernelPath(std::move(kernelPath)), m_slowOpen(slowOpen)
    {
    }
    std::vector<platform::PrinterInfo> Printers() override { return {{"Fax", "USB001", m_uri}}; }
    std::vector<platform::UsbInterface> Interfaces() override
    {
        if (m_kernelPath.isEmpty())
            return {};
        return {{m_kernelPath, 1}};
    }
    platform::LibUsbOpenResult OpenLibUsb(const platform::UsbDeviceUri& uri) override
    {
        platform::LibUsbOpenResult opened = platform::OpenLibUsbPrinter(uri);
        std::this_thread::sleep_for(m_slowOpen);
        return opened;
    }

private:
    QString m_uri;
    QString m_kernelPath;
    std::chrono::milliseconds m_slowOpen;
};

// The device emulator and the printer on the emulated bus, whose bulk endpoints talk to the
// emulator's terminal (or to nothing, when the terminal stands for the kernel device instead).
struct Bench
{
    bool Start(const QStringList& args, bool printerTalks = true)
    {
        return emulator.Start("127.0.0.7", QStringList{"--pty"} + args) &&
               printer.Plug(printerTalks ? emulator.PtyPath : QStringLiteral("/dev/null"));
    }
    Emulator emulator;
    usbbed::Printer printer{kDeviceId, "A1B2"};
};

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A speed-dial list and a group list to write, and the pieces the job thread sends for them.
QList<QByteArray> WritePieces()
{
    const QByteArray sd = QByteArray("\x01\x01", 2) + char(3) + Field("\xc9mile Roux") + Field("+33 1 23");
    QByteArray members(99, '\0');
    members[0] = 3;
    const QByteArray gr = QByteArray("\x02\x01", 2) + char(210) + Field("Team") + char(1) + members;
    return {"@FAX", Header(16, 1, 0, sd.size()), sd, Header(16, 2, 0, gr.size()), gr};
}

} // namespace

class TestTransportLibUsb : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void readAndWriteThroughLibUsb();
    void fallsBackToKernelDevice_data();
    void fallsBackToKernelDevice();
    void closeEndsReadAndNextJobReopens();
    void permissionDeniedFallsBack();
    void deviceGoneMidJob();
    void choosesAmongSeveralPrinters_data();
    void choosesAmongSeveralPrinters();
    void shutdownGivesThePrinterBack_data();
    void shutdownGivesThePrinterBack();
    void toolGivesThePrinterBackOnSignal_data();
    void toolGivesThePrinterBackOnSignal();

private:
    QTemporaryDir m_dir;
    QString m_book;
    QString m_emulatorLog;
};

void TestTransportLibUsb::init()
{
    m_book = WriteFixture(m_dir.path());
    m_emulatorLog = m_dir.filePath("emulator.log");
    QFile::remove(m_emulatorLog);
}

void TestTransportLibUsb::readAndWriteThroughLibUsb()
{
    LogCapture log;
    Bench bench;
    QVERIFY(bench.Start({"--phonebook", m_book, "--log", m_emulatorLog}));
    usbbed::Printer& printer = bench.printer;

    // No kernel device: only libusb can reach the printer.
    BusSystem system(kUri, {});
    ReceiveQueue queue;
    UsbTransport usb(system, QStringLiteral("Fax"), queue);
    usb.StartReader();
    QVERIFY(usb.Open(1));
    QVERIFY2(log.Text().contains("USB libusb: bus 001 device 001 interface 1 (" + QString(kDeviceId) + ")"),
             qPrintable(log.Text()));
    // The bidirectional alternate setting of interface 1, taken from the kernel's driver.
    QCOMPARE(printer.Events(), QStringList({"claim 1 detach", "alt 1 1", "device-id 0 257"}));

    QCOMPARE(usb.Send(kReadRequest.constData(), 4), 4);
    QCOMPARE(usb.Send(kReadRequest.constData() + 4, 32), 32);
    const QByteArray reply = FixtureReadReply();
    QCOMPARE(Receive(usb, queue, reply.size()), reply);

    const QList<QByteArray> pieces = WritePieces();
    QByteArray written;
    for (const QByteArray& p : pieces) {
        QCOMPARE(usb.Send(p.constData(), int(p.size())), int(p.size()));
        written += p;
    }
    QCOMPARE(Receive(usb, queue, 32), Header(16, 2, 0, 0));
    QCOMPARE(printer.Received(), kReadRequest + written);
    const QByteArray expectedLog =
        "RECV cmd=15 type=1 len=0 preamble=1 bytes=" + kReadRequest.toHex() +
        "\nRECV cmd=16 type=1 len=67 preamble=1 bytes=" + (pieces[0] + pieces[1] + pieces[2]).toHex() +
        "\nRECV cmd=16 type=2 len=135 preamble=0 bytes=" + (pieces[3] + pieces[4]).toHex() + "\n";
    QCOMPARE(ReadFile(m_emulatorLog), expectedLog);
    QVERIFY(ReadFile(m_book).contains("\nentry\t3\t\xc3\x89mile Roux\t+33 1 23\n"));

    // Closing gives the interface back to the kernel's driver.
    usb.StopReader();
    usb.Close();
    QTRY_COMPARE(printer.Events().mid(3), QStringList({"release 1", "attach 1"}));
}

void TestTransportLibUsb::fallsBackToKernelDevice_data()
{
    QTest::addColumn<QString>("uri");
    QTest::addColumn<bool>("busy");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QStringList>("events");
    // A printer that was looked at and is not the one has its interface back at once.
    const QStringList examined = {"claim 1 detach", "alt 1 1", "device-id 0 257", "release 1", "attach 1"};
    QTest::newRow("other serial") << "usb://Orvane/KX210%20Series?serial=ZZZ" << false
                                  << "no USB printer Orvane KX210 Series serial ZZZ among 1" << examined;
    QTest::newRow("other model") << "usb://Orvane/KX300" << false << "no USB printer Orvane KX300 among 1"
                                 << examined;
    QTest::newRow("other interface") << QString(kUri) + "&interface=0" << false
                                     << "no USB printer Orvane KX210 Series serial A1B2 among 0"
                                     << QStringList();
    QTest::newRow("claimed elsewhere")
        << kUri << true << "a USB printer is in use by another program" << QStringList();
    QTest::newRow("kernel device URI")
        << "usb:/dev/usb/lp0" << false << "the device URI \"usb:/dev/usb/lp0\" names no USB printer"
        << QStringList();
}

void TestTransportLibUsb::fallsBackToKernelDevice()
{
    QFETCH(QString, uri);
    QFETCH(bool, busy);
    QFETCH(QString, reason);
    QFETCH(QStringList, events);
    LogCapture log;
    // The printer on the bus talks to nothing; the kernel device is the emulator's terminal.
    Bench bench;
    QVERIFY(bench.Start({"--phonebook", m_book}, false));
    const Emulator& emulator = bench.emulator;
    usbbed::Printer& printer = bench.printer;
    if (busy)
        printer.HoldElsewhere();

    BusSystem system(uri, emulator.PtyPath);
    ReceiveQueue queue;
    UsbTransport usb(system, QStringLiteral("Fax"), queue);
    usb.StartReader();
    QVERIFY(usb.Open(1));
    QVERIFY2(log.Text().contains("USB libusb not used: " + reason), qPrintable(log.Text()));
    QVERIFY2(log.Text().contains("USB printer device: " + emulator.PtyPath + " (USB001)"),
             qPrintable(log.Text()));
    QCOMPARE(usb.Send(kReadRequest.constData(), 36), 36);
    const QByteArray reply = FixtureReadReply();
    QCOMPARE(Receive(usb, queue, reply.size()), reply);
    QCOMPARE(printer.Received(), QByteArray());
    QCOMPARE(printer.Events(), events);
}

void TestTransportLibUsb::closeEndsReadAndNextJobReopens()
{
    LogCapture log;
    Bench bench;
    QVERIFY(bench.Start({"--phonebook", m_book}));
    BusSystem system(kUri, {});
    ReceiveQueue queue;
    UsbTransport usb(system, QStringLiteral("Fax"), queue); // reads wait 20 s
    usb.StartReader();
    QVERIFY(usb.Open(1));
    usb.RequestRead();
    QTRY_VERIFY(log.Text().contains("USB ReadFile -->"));
    // A job that timed out left the device open with a read waiting on it: the next job's open
    // ends that read and claims the interface again once the reader has let go of it.
    QVERIFY(usb.Open(1));
    QTRY_VERIFY(log.Text().contains("USB Read = 0"));
    QCOMPARE(log.Text().count("USB libusb: bus 001"), 2);
    QCOMPARE(bench.printer.Events().mid(3, 2), QStringList({"release 1", "attach 1"}));
    QCOMPARE(usb.Send(kReadRequest.constData(), 36), 36);
    const QByteArray reply = FixtureReadReply();
    QCOMPARE(Receive(usb, queue, reply.size()), reply);
}

void TestTransportLibUsb::permissionDeniedFallsBack()
{
    // Files the unprivileged opener must reach: the debug channel and the kernel device.
    QTemporaryDir shared;
    QVERIFY(::chmod(shared.path().toLocal8Bit().constData(), 0777) == 0);
    const QString channel = shared.filePath("channel.log");
    {
        QFile f(channel);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QVERIFY(::chmod(channel.toLocal8Bit().constData(), 0666) == 0);
    qputenv("DALVENA_DEBUG_CHANNEL", channel.toLocal8Bit());
    Bench bench;
    QVERIFY(bench.Start({"--phonebook", m_book}));
    const Emulator& emulator = bench.emulator;
    usbbed::Printer& printer = bench.printer;
    QVERIFY(::chmod(emulator.PtyPath.toLocal8Bit().constData(), 0666) == 0);
    printer.Unopenable();

    BusSystem system(kUri, emulator.PtyPath);
    ReceiveQueue queue;
    UsbTransport usb(system, QStringLiteral("Fax"), queue);
    usb.StartReader();
    // Root opens anything: open as a user outside lp (the file-system uid is per thread).
    const bool root = ::geteuid() == 0;
    if (root)
        ::setfsuid(65534);
    const bool opened = static_cast<bool>(usb.Open(1));
    if (root)
        ::setfsuid(0);
    QVERIFY(opened);
    QFile f(channel);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString log = QString::fromUtf8(f.readAll());
    qunsetenv("DALVENA_DEBUG_CHANNEL");
    QVERIFY2(
        log.contains(QRegularExpression("USB libusb not used: no permission to open a USB printer \\(bus 001 "
                                        "device 001: .*\\); is the user in group lp\\?")),
        qPrintable(log));
    QVERIFY(log.contains("USB printer device: " + emulator.PtyPath + " (USB001)"));
    QCOMPARE(printer.Events(), QStringList());
    QCOMPARE(usb.Send(kReadRequest.constData(), 36), 36);
    const QByteArray reply = FixtureReadReply();
    QCOMPARE(Receive(usb, queue, reply.size()), reply);

    // Neither way open to this user: the reason is the access, and it says how to get it. (Only
    // root can become a user the device file refuses.)
    if (!root)
        return;
    usb.Close();
    QVERIFY(::chmod(emulator.PtyPath.toLocal8Bit().constData(), 0600) == 0);
    ::setfsuid(65534);
    const OpenResult refused = usb.Open(2);
    ::setfsuid(0);
    QVERIFY(!refused);
    QCOMPARE(refused.Failure.Kind, platform::LinkFailureKind::UsbPermission);
    resources::UseBuiltin();
    const QString reason = LinkReasonText(refused.Failure);
    QVERIFY2(reason.contains("USB printer Fax") && reason.contains("udev") && reason.contains("group lp"),
             qPrintable(reason));
}

void TestTransportLibUsb::deviceGoneMidJob()
{
    LogCapture log;
    Bench bench;
    QVERIFY(bench.Start({"--phonebook", m_book, "--log", m_emulatorLog}));
    usbbed::Printer& printer = bench.printer;

    BusSystem system(kUri, {});
    ReceiveQueue queue;
    UsbTiming timing;
    timing.ReadWait = std::chrono::milliseconds(300);
    timing.RetryDelay = std::chrono::milliseconds(50);
    UsbTransport usb(system, QStringLiteral("Fax"), queue, timing);
    usb.StartReader();
    QVERIFY(usb.Open(1));
    // A read waits on the device when it goes away; the rest of the request finds no device.
    usb.RequestRead();
    QTRY_VERIFY(log.Text().contains("USB ReadFile -->"));
    QCOMPARE(usb.Send(kReadRequest.constData(), 4), 4);
    printer.Unplug();
    QCOMPARE(usb.Send(kReadRequest.constData() + 4, 32), 0);
    QTRY_VERIFY(log.Text().count("USB Read = 0") >= 2);
    QCOMPARE(queue.Count(), std::size_t(0));

    // The next job finds no printer on either path and says so.
    QCOMPARE(usb.Open(1).Failure.Kind, platform::LinkFailureKind::UsbNotFound);
    QVERIFY2(
        log.Text().contains("USB libusb not used: no USB printer Orvane KX210 Series serial A1B2 among 0"),
        qPrintable(log.Text()));
    QVERIFY(log.Text().contains("USB printer device not used: no device for USB001"));
    usb.StopReader();
    QVERIFY(log.Text().contains("线程已退出：101"));
}

void TestTransportLibUsb::choosesAmongSeveralPrinters_data()
{
    QTest::addColumn<QString>("uri");
    QTest::addColumn<int>("chosen");
    // Two of the same model (serial numbers A1B2 and C3D4, A1B2 as the USB string only, C3D4 in
    // the device id too) and an HP printer, all with their printer interface at position 1.
    QTest::newRow("the same model, the other serial number")
        << "usb://Orvane/KX210%20Series?serial=C3D4" << 1;
    QTest::newRow("as CUPS wrote it, interface included")
        << "usb://Orvane/KX210%20Series?serial=A1B2&interface=1" << 0;
    QTest::newRow("Hewlett-Packard as CUPS names it") << "usb://HP/LaserJet%201020?serial=X9" << 2;
    QTest::newRow("the device id's serial number") << "usb://HP/LaserJet%201020?serial=SN77" << 2;
}

void TestTransportLibUsb::choosesAmongSeveralPrinters()
{
    QFETCH(QString, uri);
    QFETCH(int, chosen);
    LogCapture log;
    Emulator emulator;
    QVERIFY(emulator.Start("127.0.0.7", {"--pty", "--phonebook", m_book}));
    usbbed::Bus bus;
    usbbed::Printer a{kDeviceId, "A1B2", &bus, 1};
    usbbed::Printer b{"MFG:Orvane;MDL:KX210 Series;SN:C3D4;", "C3D4", &bus, 2};
    usbbed::Printer c{"MFG:Hewlett-Packard;MDL:HP LaserJet 1020;SERN:SN77;", "X9", &bus, 3};
    usbbed::Printer* printers[] = {&a, &b, &c};
    for (int i = 0; i < 3; ++i)
        QVERIFY(printers[i]->Plug(i == chosen ? emulator.PtyPath : QStringLiteral("/dev/null")));

    BusSystem system(uri, {});
    ReceiveQueue queue;
    UsbTransport usb(system, QStringLiteral("Fax"), queue);
    usb.StartReader();
    QVERIFY(usb.Open(1));
    QVERIFY2(
        log.Text().contains(QStringLiteral("USB libusb: bus 001 device 00%1 interface 1").arg(chosen + 1)),
        qPrintable(log.Text()));
    QCOMPARE(usb.Send(kReadRequest.constData(), 36), 36);
    const QByteArray reply = FixtureReadReply();
    QCOMPARE(Receive(usb, queue, reply.size()), reply);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(printers[i]->Received(), i == chosen ? kReadRequest : QByteArray());
        // A printer looked at and passed over has its interface back at once.
        const QStringList events = printers[i]->Events();
        if (i != chosen && !events.isEmpty())
            QCOMPARE(events.mid(events.size() - 2), QStringList({"release 1", "attach 1"}));
    }
}

void TestTransportLibUsb::shutdownGivesThePrinterBack_data()
{
    QTest::addColumn<bool>("inOpen");
    QTest::newRow("job thread inside a slow open") << true;
    QTest::newRow("job thread inside a write the printer does not take") << false;
}

void TestTransportLibUsb::shutdownGivesThePrinterBack()
{
    QFETCH(bool, inOpen);
    Bench bench;
    QVERIFY(bench.Start({"--phonebook", m_book}));
    usbbed::Printer& printer = bench.printer;
    if (!inOpen)
        printer.StallWrites();
    BusSystem system(kUri, {}, inOpen ? std::chrono::milliseconds(1500) : std::chrono::milliseconds(0));
    ReceiveQueue queue;
    UsbTransport usb(system, QStringLiteral("Fax"), queue); // writes wait 20 s
    usb.StartReader();
    struct Joined
    {
        std::thread thread;
        ~Joined()
        {
            if (thread.joinable())
                thread.join();
        }
    } job{std::thread([&] {
        if (usb.Open(2)) [[maybe_unused]]
            const int sent = usb.Send(kReadRequest.constData(), 36);
    })};
    QTRY_VERIFY(printer.Events().contains("device-id 0 257"));
    if (!inOpen)
        QTRY_VERIFY(printer.WriteStalled());
    usb.Shutdown();
    // Given back before Shutdown returned, whatever the job thread was doing.
    QCOMPARE(printer.Events(),
             QStringList({"claim 1 detach", "alt 1 1", "device-id 0 257", "release 1", "attach 1"}));
    job.thread.join();
    QVERIFY(!usb.Open(3));
    QCOMPARE(printer.Events().size(), 5);
}

void TestTransportLibUsb::toolGivesThePrinterBackOnSignal_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said");
    QTest::newRow("Ctrl+C") << SIGINT << 130 << "interrupted by SIGINT";
    QTest::newRow("SIGTERM") << SIGTERM << 143 << "interrupted by SIGTERM";
}

void TestTransportLibUsb::toolGivesThePrinterBackOnSignal()
{
    QFETCH(int, signal);
    QFETCH(int, exitCode);
    QFETCH(QString, said);
    // The device never answers: the tool waits for the phonebook with the interface claimed.
    Bench bench;
    QVERIFY(bench.Start({"--phonebook", m_book, "--no-reply"}));
    usbbed::Printer& printer = bench.printer;
    QProcess tool; // on the same emulated bus: it inherits the preload library and the bed's folder
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LC_ALL", "C");
    env.remove("DALVENA_DEBUG_CHANNEL");
    tool.setProcessEnvironment(env);
    tool.start(QStringLiteral(PHONEBOOK_TOOL_PATH), {QString(kUri), QStringLiteral("list")});
    QVERIFY(tool.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(printer.Received(), kReadRequest, 10000);
    QCOMPARE(printer.Events(), QStringList({"claim 1 detach", "alt 1 1", "device-id 0 257"}));
    ::kill(static_cast<pid_t>(tool.processId()), signal);
    QVERIFY(tool.waitForFinished(15000));
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tool.exitCode(), exitCode);
    QVERIFY(QString::fromLocal8Bit(tool.readAllStandardError()).contains(said));
    // The kernel's printer driver has the printer again.
    QCOMPARE(printer.Events().mid(3), QStringList({"release 1", "attach 1"}));
}

int main(int argc, char** argv)
{
    // The emulated bus needs umockdev's preload library from the start (CTest sets it).
    const QByteArray preload = qgetenv("LD_PRELOAD");
    if (!preload.contains("libumockdev-preload")) {
        qputenv("LD_PRELOAD",
                preload.isEmpty() ? "libumockdev-preload.so.0" : preload + ":libumockdev-preload.so.0");
        ::execv("/proc/self/exe", argv);
        return 1;
    }
    QCoreApplication app(argc, argv);
    TestTransportLibUsb test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_transport_libusb.moc"
