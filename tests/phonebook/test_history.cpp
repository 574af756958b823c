// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "phonebook/PhoneBookHistory.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>

namespace {

// Builds entries numbered 1 to `entries`, each named "Entry i" with fax number 1000 + i, and
// groups 1 to `groups`, each holding entry 1 as its only member. The two counts let each copy that
// `List` returns be matched to the `Save` that wrote it; for example, `Phonebook(3, 3)` gives 3
// entries and 3 groups.
PhoneBookData Phonebook(int entries, int groups)
{
    PhoneBookData data;
    for (int i = 1; i <= entries; ++i) {
        SpeedDialEntry e;
        e.Index = i;
        std::strcpy(e.Name, QByteArray("Entry " + QByteArray::number(i)).constData());
        std::strcpy(e.FaxNumber, QByteArray::number(1000 + i).constData());
        data.SpeedDials.push_back(e);
    }
    for (int g = 1; g <= groups; ++g) {
        GroupEntry group;
        group.GroupId = static_cast<std::uint8_t>(g);
        std::strcpy(group.Name, QByteArray("Group " + QByteArray::number(g)).constData());
        group.Members[0] = 1;
        group.MemberCount = 1;
        data.Groups.push_back(group);
    }
    return data;
}

// A fixed UTC time. Each save below passes its own time derived from this one, so copy file names
// and their order do not depend on the real clock.
const QDateTime kStart(QDate(2026, 3, 29), QTime(1, 30), Qt::UTC);

} // namespace

class TestHistory : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void deviceNames_data();
    void deviceNames();
    void keepsTheNewest20();
    void orderSurvivesAClockSetBack();
    void loadsACopy();
    void failures();

private:
    // A fresh temporary folder for each test, named in `XDG_DATA_HOME`, so the history folders the
    // tests create live under it and go away with it.
    std::unique_ptr<QTemporaryDir> m_home;
};

void TestHistory::init()
{
    // `init` runs before every test slot. Replacing the pointer deletes the previous folder, so
    // each test starts with no history at all.
    m_home = std::make_unique<QTemporaryDir>();
    // History folders are expected under `$XDG_DATA_HOME/dalvena/history`, as `deviceNames` checks
    // through `DeviceFolder`.
    qputenv("XDG_DATA_HOME", m_home->path().toLocal8Bit());
}

void TestHistory::deviceNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    // Expected names carry a "tcp-" or "usb-" prefix, a lowercased host, and the port. Any other
    // character than a letter, digit, '.' or '-' becomes '_' plus two hex digits per UTF-8 byte:
    // "::1" gives "_3A_3A1" and "ü" gives "_C3_BC".
    QTest::newRow("host") << history::NetworkDeviceName("Fax-1.Example.org", 9100)
                          << "tcp-fax-1.example.org-9100";
    QTest::newRow("IPv6") << history::NetworkDeviceName("::1", 9101) << "tcp-_3A_3A1-9101";
    QTest::newRow("climbing out") << history::NetworkDeviceName("../..", 9100) << "tcp-.._2F..-9100";
    QTest::newRow("queue") << history::UsbDeviceName("Office Fax") << "usb-Office_20Fax";
    QTest::newRow("queue with a slash") << history::UsbDeviceName("/etc") << "usb-_2Fetc";
    // Escaping '_' as "_5F" keeps the queue name "a_20b" apart from "a b", which becomes "a_20b".
    QTest::newRow("underscore is escaped too") << history::UsbDeviceName("a_20b") << "usb-a_5F20b";
    QTest::newRow("letters beyond ASCII")
        << history::UsbDeviceName(QStringLiteral("B\u00fcro")) << "usb-B_C3_BCro";
}

void TestHistory::deviceNames()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(name, expected);
    // The device folder is the history root joined with the escaped name, so a name holding "/" or
    // ".." cannot leave the history root.
    QCOMPARE(history::DeviceFolder(name), m_home->path() + "/dalvena/history/" + expected);

    // Long names stay within a file name's length and apart.
    const QString longA = history::UsbDeviceName(QString(300, QChar(0x00e9)) + "a");
    const QString longB = history::UsbDeviceName(QString(300, QChar(0x00e9)) + "b");
    QVERIFY(longA.size() <= 120);
    QVERIFY(longA != longB);
    QVERIFY(QRegularExpression("^[A-Za-z0-9._-]+$").match(longA).hasMatch());
}

void TestHistory::keepsTheNewest20()
{
    const QString device = history::NetworkDeviceName("192.0.2.15", 9100);
    const QString folder = history::DeviceFolder(device);
    // A file whose name is not a copy's name is placed in the device folder, to check that pruning
    // old copies leaves it alone.
    QVERIFY(QDir().mkpath(folder));
    QFile foreign(folder + "/notes.txt");
    QVERIFY(foreign.open(QIODevice::WriteOnly));
    foreign.close();

    // 22 saves one minute apart. Copy i holds i entries and i % 11 groups, so copy 22 has 0 groups
    // and copy 3 has 3.
    for (int i = 1; i <= 22; ++i) {
        QString error;
        QVERIFY2(history::Save(device, Phonebook(i, i % 11), 1252, &error, kStart.addSecs(60 * i)),
                 qPrintable(error));
    }
    // `List` gives the newest copy first and keeps only 20. Copies 1 and 2 are pruned, which
    // leaves copy 3 at the back.
    const std::vector<history::Copy> copies = history::List(device);
    QCOMPARE(copies.size(), std::size_t{20});
    QCOMPARE(copies.front().Time, kStart.addSecs(60 * 22));
    QCOMPARE(copies.front().Entries, 22);
    QCOMPARE(copies.front().Groups, 0);
    QCOMPARE(copies.back().Time, kStart.addSecs(60 * 3));
    QCOMPARE(copies.back().Entries, 3);
    QCOMPARE(copies.back().Groups, 3);
    // A copy's file name is its save time in UTC to the millisecond, ending in "Z.json". Here that
    // time is `kStart` plus 22 minutes.
    QCOMPARE(QFileInfo(copies.front().Path).fileName(), QString("20260329T015200.000Z.json"));
    QVERIFY(foreign.exists());
    // Another device's history is its own.
    QVERIFY(history::List(history::NetworkDeviceName("192.0.2.15", 9101)).empty());
}

void TestHistory::orderSurvivesAClockSetBack()
{
    const QString device = history::UsbDeviceName("Office Fax");
    // Two saves at the same time and a third one hour earlier. `List` must still order them by
    // when they were saved: each new copy gets a time at least 1 ms after the newest copy kept. So
    // copy 2 is at `kStart` + 1 ms, and copy 3 is at `kStart` + 2 ms instead of an hour back.
    QVERIFY(history::Save(device, Phonebook(1, 0), 1252, nullptr, kStart));
    QVERIFY(history::Save(device, Phonebook(2, 0), 1252, nullptr, kStart));
    QVERIFY(history::Save(device, Phonebook(3, 0), 1252, nullptr, kStart.addSecs(-3600)));
    const std::vector<history::Copy> copies = history::List(device);
    QCOMPARE(copies.size(), std::size_t{3});
    QCOMPARE(copies[0].Entries, 3);
    QCOMPARE(copies[1].Entries, 2);
    QCOMPARE(copies[2].Entries, 1);
    QCOMPARE(copies[0].Time, kStart.addMSecs(2));
}

void TestHistory::loadsACopy()
{
    const QString device = history::UsbDeviceName("Office Fax");
    PhoneBookData older = Phonebook(2, 1);
    // Writes 12 bytes holding an embedded NUL and a tail behind it. The whole 32-byte field is
    // compared after loading, so bytes past the terminator must round-trip. This copy is saved
    // with code page 1250 and the next one with 1252.
    std::memcpy(older.SpeedDials[1].Name, "Dvo\xf8\xe1k\0tail", 12); // bytes after the end survive
    QVERIFY(history::Save(device, older, 1250, nullptr, kStart));
    QVERIFY(history::Save(device, Phonebook(5, 0), 1252, nullptr, kStart.addSecs(1)));

    PhoneBookData loaded;
    QString error;
    // `Load` numbers copies from 1 for the newest, so 2 is the older save with 2 entries and 1
    // group.
    QVERIFY2(history::Load(device, 2, loaded, &error), qPrintable(error));
    QCOMPARE(loaded.SpeedDials.size(), std::size_t{2});
    QCOMPARE(QByteArray(loaded.SpeedDials[1].Name, 32), QByteArray(older.SpeedDials[1].Name, 32));
    QCOMPARE(loaded.Groups.size(), std::size_t{1});
    // Loading into a filled `PhoneBookData` replaces its contents, here with the 5 entries of the
    // newest copy.
    QVERIFY(history::Load(device, 1, loaded, &error));
    QCOMPARE(loaded.SpeedDials.size(), std::size_t{5});

    // Numbers outside 1 to the count kept fail, and the error names the range. 0 fails as well.
    QVERIFY(!history::Load(device, 3, loaded, &error));
    QCOMPARE(error, QString("there is no copy 3: copies 1 to 2 are kept"));
    QVERIFY(!history::Load(device, 0, loaded, &error));
    // A device with no history folder gets its own message instead of a range.
    QVERIFY(!history::Load(history::UsbDeviceName("other"), 1, loaded, &error));
    QCOMPARE(error, QString("no phonebook of this device is kept"));

    // A damaged copy is listed with its reason and not loaded.
    QFile latest(history::List(device).front().Path);
    QVERIFY(latest.open(QIODevice::WriteOnly | QIODevice::Truncate));
    latest.write("{\"format\": \"dalvena-phonebook-backup\"");
    latest.close();
    QVERIFY(!history::List(device).front().Error.isEmpty());
    QVERIFY(!history::Load(device, 1, loaded, &error));
    QVERIFY2(error.startsWith(latest.fileName() + ": not a phonebook backup"), qPrintable(error));
    QCOMPARE(loaded.SpeedDials.size(), std::size_t{5}); // left as it was
}

void TestHistory::failures()
{
    // A plain file used as `XDG_DATA_HOME`, so no history folder can be created below it.
    QFile notAFolder(m_home->filePath("file"));
    QVERIFY(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    qputenv("XDG_DATA_HOME", notAFolder.fileName().toLocal8Bit());
    QString error;
    QVERIFY(!history::Save(history::UsbDeviceName("q"), Phonebook(1, 0), 1252, &error, kStart));
    QVERIFY2(error.contains("cannot be created"), qPrintable(error));
    // `List` on a folder that cannot exist gives an empty result, not a failure.
    QVERIFY(history::List(history::UsbDeviceName("q")).empty());
}

QTEST_GUILESS_MAIN(TestHistory)
#include "test_history.moc"
