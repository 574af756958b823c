// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/JobParams.h"

#include <QTest>

// Tests how the driver's command line is split into JobParams and how a transport is picked from
// the port name. Fields are separated by " -": after the program come the printer name,
// resolution, paper size and job id, and everything after that, separators included, is the port.
// A field that is missing keeps its default (resolution 1, paper 0), while a field that is present
// but empty or non-numeric reads as its leading number or 0. Only an upper-case "USB" anywhere in
// the port gives transport 1; every other port, including none, gives 2.
class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void buildFromArgv();
    void jobNumber_data();
    void jobNumber();
};

void TestCommandLine::parse_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("printer");
    QTest::addColumn<int>("resolution");
    QTest::addColumn<int>("paper");
    QTest::addColumn<QString>("jobId");
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("transport");

    QTest::newRow("driver") << "prog.exe -Office Fax -1 -0 -42 -USB001"
                            << "Office Fax" << 1 << 0 << "42"
                            << "USB001" << 1;
    // Once the four fields before it are taken, the rest of the line, "-" and " -X" included, is
    // the port.
    QTest::newRow("port keeps separators") << "prog.exe -Office Fax -1 -0 -42 -NET-HOST -X"
                                           << "Office Fax" << 1 << 0 << "42"
                                           << "NET-HOST -X" << 2;
    // A " -" inside the printer name ends it there, so every later field moves one place: "Room 2"
    // is read as the resolution (0) and "42" as the port.
    QTest::newRow("inner separator shifts") << "p -Fax -Room 2 -1 -0 -42"
                                            << "Fax" << 0 << 1 << "0"
                                            << "42" << 2;
    // The empty field between the two separators is the resolution and reads as 0, not the default
    // 1.
    QTest::newRow("adjacent separators") << "p -A - -2 -7 -host"
                                         << "A" << 0 << 2 << "7"
                                         << "host" << 2;
    QTest::newRow("substring USB") << "p -A -1 -0 -1 -myUSBport"
                                   << "A" << 1 << 0 << "1"
                                   << "myUSBport" << 1;
    // The match is case-sensitive: "usb001" gives transport 2.
    QTest::newRow("lower-case usb") << "p -A -1 -0 -1 -usb001"
                                    << "A" << 1 << 0 << "1"
                                    << "usb001" << 2;
    QTest::newRow("no separator") << "prog.exe"
                                  << "" << 1 << 0 << ""
                                  << "" << 2;
    QTest::newRow("empty") << ""
                           << "" << 1 << 0 << ""
                           << "" << 2;
    QTest::newRow("one field") << "p -Fax"
                               << "Fax" << 1 << 0 << ""
                               << "" << 2;
    // Number fields take their leading digits after any leading spaces (" 12abc" gives 12, "x3"
    // gives 0); the job id stays text with its zeros.
    QTest::newRow("non-numeric") << "p -A -x3 - 12abc -0042 -h"
                                 << "A" << 0 << 12 << "0042"
                                 << "h" << 2;
    QTest::newRow("trailing spaces kept") << "p -A  -1 -2 -9  -h "
                                          << "A " << 1 << 2 << "9 "
                                          << "h " << 2;
    QTest::newRow("only hyphen") << " -"
                                 << "" << 1 << 0 << ""
                                 << "" << 2;
}

void TestCommandLine::parse()
{
    QFETCH(QString, line);
    JobParams p;
    ParseJobCommandLine(line, p);
    // The transport is worked out from the parsed port as a step of its own, after parsing.
    p.Transport = TransportForPort(p.PortName);
    QTEST(p.PrinterName, "printer");
    QTEST(p.ResolutionMode, "resolution");
    QTEST(p.PaperSize, "paper");
    QTEST(p.JobId, "jobId");
    QTEST(p.PortName, "port");
    QTEST(static_cast<int>(p.Transport), "transport");
}

void TestCommandLine::buildFromArgv()
{
    // BuildCommandLine joins argv with single spaces, so the parser sees the same line as in the
    // "driver" row.
    const char* argv[] = {"/usr/bin/dalvena", "-Office", "Fax", "-1", "-0", "-42", "-USB001"};
    QCOMPARE(BuildCommandLine(7, argv), QStringLiteral("/usr/bin/dalvena -Office Fax -1 -0 -42 -USB001"));
    JobParams p;
    ParseJobCommandLine(BuildCommandLine(7, argv), p);
    QCOMPARE(p.PrinterName, QStringLiteral("Office Fax"));
    QCOMPARE(p.JobId, QStringLiteral("42"));
}

// TextToLong skips leading spaces, takes a sign, stops at the first non-digit, gives 0 when there
// are no digits and saturates at LONG_MAX on overflow.
void TestCommandLine::jobNumber_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<long>("number");
    QTest::newRow("plain") << "17" << 17L;
    QTest::newRow("spaces and sign") << "  -5x" << -5L;
    QTest::newRow("empty") << "" << 0L;
    QTest::newRow("letters") << "abc" << 0L;
    QTest::newRow("plus") << "+08" << 8L;
    QTest::newRow("overflow saturates") << "99999999999999999999999" << LONG_MAX;
}

void TestCommandLine::jobNumber()
{
    QFETCH(QString, id);
    QFETCH(long, number);
    QCOMPARE(TextToLong(id), number);
}

QTEST_APPLESS_MAIN(TestCommandLine)
#include "test_commandline.moc"
