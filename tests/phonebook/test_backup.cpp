// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/MessageFormat.h"
#include "phonebook/PhoneBookBackup.h"
#include "platform/CodePage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <cstring>

namespace {

// Put zeroes the whole field, then copies at most kTextField - 1 bytes, so the last byte is always
// a terminator and longer input is cut. The copy uses the QByteArray's size, not its first zero,
// so bytes after an embedded terminator are kept too.
void Put(char (&field)[kTextField], const QByteArray& bytes)
{
    // Clearing first leaves nothing from earlier content past the new text, which matters where
    // FullStore overwrites entries that were already filled in the loop.
    std::memset(field, 0, sizeof field);
    std::memcpy(field, bytes.constData(),
                static_cast<std::size_t>(std::min<qsizetype>(bytes.size(), kTextField - 1)));
}

/// A full device phonebook: 200 entries, 10 groups of 99, with fields a code page cannot give back
/// as text (bytes after the terminator, an undefined byte, a character cut in half).
PhoneBookData FullStore()
{
    PhoneBookData store;
    // The entries are numbered 1 to kMaxSpeedDials, each once, with a fax built from the index:
    // entry 5 gets "0049 30 1005".
    for (int i = 1; i <= kMaxSpeedDials; ++i) {
        SpeedDialEntry e;
        e.Index = i;
        Put(e.Name, "Entry " + QByteArray::number(i));
        Put(e.FaxNumber, "0049 30 " + QByteArray::number(1000 + i));
        AppendSpeedDial(store, e);
    }
    // The explicit length of 12 keeps the bytes after the zero. A QByteArray built from the
    // literal alone would stop at the zero and lose the garbage this entry is meant to carry.
    Put(store.SpeedDials[0].Name, QByteArray("Tail\0garbage", 12));
    Put(store.SpeedDials[1].Name, QByteArray("M\xfcller \xe9t\xe9"));
    // The length is given explicitly, and Put keeps at most kTextField - 1 of these bytes.
    Put(store.SpeedDials[2].Name,
        QByteArray("\xc4\xe3\xba\xc3\xca\xc0\xbd\xe7\xc4\xe3\xba\xc3\xca\xc0\xbd\xe7\xc4\xe3\xba\xc3\xca\xc0"
                   "\xbd\xe7\xc4\xe3\xba\xc3\xca\xc0\xbd\xc4",
                   32));
    Put(store.SpeedDials[3].FaxNumber, QByteArray("\x01\x02\x7f\xff"));
    // Each of the kMaxGroups groups is filled to kMaxMembers. Each member is (g * 7 + m) %
    // kMaxSpeedDials + 1, which always falls in 1..kMaxSpeedDials: group 1 starts with 8, 9, 10.
    // Members repeat across groups.
    for (int g = 1; g <= kMaxGroups; ++g) {
        GroupEntry group;
        group.GroupId = static_cast<std::uint8_t>(g);
        Put(group.Name, "Group " + QByteArray::number(g));
        for (int m = 0; m < kMaxMembers; ++m)
            group.Members[m] = static_cast<std::uint8_t>((g * 7 + m) % kMaxSpeedDials + 1);
        group.MemberCount = kMaxMembers;
        AppendGroup(store, group);
    }
    // A free slot between members travels as nothing.
    GroupEntry& sparse = store.Groups[9];
    // Groups[9] is the last group. Its slot 4 becomes 0 while MemberCount stays kMaxMembers, so
    // the free slot sits between counted members.
    sparse.Members[4] = 0;
    return store;
}

// Tests compare the payloads sent to the device, so a restore counts as good only when every byte
// the device would receive matches, including bytes after a terminator.
QByteArray DeviceBytes(const PhoneBookData& store)
{
    return SpeedDialPayload(store) + GroupPayload(store);
}

// A text that is not a JSON object gives an empty object here, so later lookups yield defaults
// rather than crashing.
QJsonObject Parsed(const QByteArray& backup)
{
    return QJsonDocument::fromJson(backup).object();
}

} // namespace

// This registration lets PhoneBookData be a QTest data column in
// validateRefusesWhatNoDeviceHolds_data.
Q_DECLARE_METATYPE(PhoneBookData)

class TestBackup : public QObject
{
    Q_OBJECT
private slots:
    void restoresTheDeviceBytes_data();
    void restoresTheDeviceBytes();
    void readableText();
    void editedTextWins();
    void refusesDamagedFiles_data();
    void refusesDamagedFiles();
    void validateRefusesWhatNoDeviceHolds_data();
    void validateRefusesWhatNoDeviceHolds();
    void membersNamingNoEntryAreLeftOut();
};

void TestBackup::restoresTheDeviceBytes_data()
{
    QTest::addColumn<int>("backupCodePage");
    QTest::addColumn<int>("machineCodePage");
    QTest::newRow("same machine") << 1252 << 1252;
    // The second row writes under 936 and reads under 1251. The device bytes then have to come
    // back from the file itself, not from re-encoding its text in the reader's code page.
    QTest::newRow("restored under another code page") << 936 << 1251;
}

void TestBackup::restoresTheDeviceBytes()
{
    QFETCH(int, backupCodePage);
    QFETCH(int, machineCodePage);
    const PhoneBookData original = FullStore();
    const QByteArray text = backup::Write(original, backupCodePage);

    // The override applies only around Read. It is reset before QVERIFY2, because a failing check
    // returns at once and would otherwise leave the override set for later tests.
    platform::SetThreadCodePageOverride(machineCodePage);
    PhoneBookData restored;
    QString error;
    QStringList warnings;
    const bool ok = backup::Read(text, restored, &error, &warnings);
    platform::SetThreadCodePageOverride(0);
    QVERIFY2(ok, qPrintable(error));
    QCOMPARE(warnings, QStringList());
    QCOMPARE(restored.SpeedDials.size(), std::size_t{200});
    QCOMPARE(restored.Groups.size(), std::size_t{10});
    QCOMPARE(DeviceBytes(restored), DeviceBytes(original));
    // A backup of the restored phonebook is the same text: nothing drifts over generations.
    QCOMPARE(backup::Write(restored, backupCodePage), text);
}

void TestBackup::readableText()
{
    PhoneBookData store;
    SpeedDialEntry e;
    e.Index = 7;
    Put(e.Name, "Dvo\xf8\xe1k");
    Put(e.FaxNumber, "+420 2 1234");
    AppendSpeedDial(store, e);
    // The code page passed to Write is recorded in the file as "codePage", and the name text is
    // derived from the bytes under it.
    const QJsonObject root = Parsed(backup::Write(store, 1250));
    QCOMPARE(root.value("version").toInt(), backup::kVersion);
    QCOMPARE(root.value("codePage").toInt(), 1250);
    const QJsonObject entry = root.value("speedDials").toArray().at(0).toObject();
    QCOMPARE(entry.value("number").toInt(), 7);
    QCOMPARE(entry.value("name").toString(), QStringLiteral("Dvořák"));
    QCOMPARE(entry.value("fax").toString(), QStringLiteral("+420 2 1234"));
    // Plain text needs no bytes beside it.
    QVERIFY(!entry.contains("nameBytes"));
    QVERIFY(!entry.contains("faxBytes"));
}

void TestBackup::editedTextWins()
{
    PhoneBookData store;
    SpeedDialEntry e;
    e.Index = 1;
    // The zero followed by a byte cannot round-trip as text, so Write adds "nameBytes" (checked
    // below). Replacing only "name" then shows that an edited text takes precedence over the
    // stored bytes.
    Put(e.Name, QByteArray("Old\0x", 5));
    AppendSpeedDial(store, e);
    QJsonObject root = Parsed(backup::Write(store, 1252));
    QJsonArray list = root.value("speedDials").toArray();
    QJsonObject entry = list.at(0).toObject();
    QVERIFY(entry.contains("nameBytes"));
    entry.insert("name", "New");
    list.replace(0, entry);
    root.insert("speedDials", list);

    PhoneBookData restored;
    QVERIFY(backup::Read(QJsonDocument(root).toJson(), restored, nullptr));
    // Comparing the whole field shows that the old trailing byte is gone and the rest is
    // zero-filled.
    QCOMPARE(QByteArray(restored.SpeedDials[0].Name, kTextField),
             QByteArray("New").leftJustified(kTextField, '\0'));
}

void TestBackup::refusesDamagedFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("reason");
    // head lacks the lists and the closing brace, and with() appends both. Rows that build their
    // JSON in full test the fields inside head.
    const QByteArray head = R"({"format":"dalvena-phonebook-backup","version":1,"codePage":1252,)";
    auto with = [&](const QByteArray& lists) { return head + lists + "}"; };
    const QByteArray noGroups = R"("groups":[])";
    QTest::newRow("not JSON") << QByteArray("BEGIN:VCARD\r\n") << "not a phonebook backup";
    // The first 40 characters break off inside the JSON, so parsing fails.
    QTest::newRow("cut short") << head.left(40) << "not a phonebook backup";
    QTest::newRow("foreign JSON") << QByteArray(R"({"speedDials":[],"groups":[]})") << "format";
    QTest::newRow("newer version")
        << QByteArray(
               R"({"format":"dalvena-phonebook-backup","version":2,"codePage":1252,"speedDials":[],"groups":[]})")
        << "version 2";
    QTest::newRow("unknown code page")
        << QByteArray(
               R"({"format":"dalvena-phonebook-backup","version":1,"codePage":"x","speedDials":[],"groups":[]})")
        << "code page";
    // speedDials is present but groups is not, so the error has to name the missing list.
    QTest::newRow("lists missing") << with(R"("speedDials":[])") << "groups";
    QTest::newRow("number out of range")
        << with(R"("speedDials":[{"number":256,"name":"A","fax":"1"}],)" + noGroups) << "speed dial 1";
    QTest::newRow("number as text") << with(R"("speedDials":[{"number":"3","name":"A","fax":"1"}],)" +
                                            noGroups)
                                    << "number";
    QTest::newRow("name too long")
        << with(R"("speedDials":[{"number":3,"name":"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456","fax":"1"}],)" +
                noGroups)
        << "longer than 32 bytes";
    QTest::newRow("name outside the code page")
        << with(R"("speedDials":[{"number":3,"name":"名前","fax":"1"}],)" + noGroups) << "code page 1252";
    QTest::newRow("bad bytes")
        << with(R"("speedDials":[{"number":3,"name":"A","nameBytes":"zz","fax":"1"}],)" + noGroups)
        << "hexadecimal";
    QTest::newRow("member out of range")
        << with(R"("speedDials":[],"groups":[{"id":1,"name":"G","members":[0]}])") << "group 1";
    QByteArray many = R"("speedDials":[)";
    // Counting from 0 to kMaxSpeedDials inclusive gives kMaxSpeedDials + 1 entries, all with
    // number 1. The row only requires that the error mention the count.
    for (int i = 0; i <= kMaxSpeedDials; ++i)
        many += (i ? "," : "") + QByteArray(R"({"number":1,"name":"A","fax":"1"})");
    QTest::newRow("too many entries") << with(many + "]," + noGroups) << "more than 200";
    // Well-formed, but no device could hold it.
    const QByteArray twoEntries =
        R"("speedDials":[{"number":4,"name":"A","fax":"1"},{"number":9,"name":"B","fax":"2"}])";
    // In these messages, positions in the list are 1-based. "speed dials 1 and 3" are the first
    // and third entries in the array.
    QTest::newRow("number 0") << with(R"("speedDials":[{"number":0,"name":"A","fax":"1"}],)" + noGroups)
                              << "speed dial 1: number 0 is not from 1 to 200";
    QTest::newRow("number 201") << with(R"("speedDials":[{"number":201,"name":"A","fax":"1"}],)" + noGroups)
                                << "speed dial 1: number 201 is not from 1 to 200";
    QTest::newRow("number twice")
        << with(R"("speedDials":[{"number":7,"name":"A","fax":"1"},{"number":3,"name":"B","fax":"2"},)"
                R"({"number":7,"name":"C","fax":"3"}],)" +
                noGroups)
        << "speed dials 1 and 3 both have number 7";
    // twoEntries ends without a comma, so the group text supplies its own.
    QTest::newRow("group id 0") << with(twoEntries + R"(,"groups":[{"id":0,"name":"G","members":[4]}])")
                                << "group 1: id 0 is not from 1 to 10";
    QTest::newRow("group id 11") << with(twoEntries + R"(,"groups":[{"id":11,"name":"G","members":[4]}])")
                                 << "group 1: id 11 is not from 1 to 10";
    QTest::newRow("group id twice")
        << with(twoEntries +
                R"(,"groups":[{"id":2,"name":"G","members":[]},{"id":2,"name":"H","members":[9]}])")
        << "groups 1 and 2 both have id 2";
}

void TestBackup::refusesDamagedFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, reason);
    // Read gets a fully loaded target, and DeviceBytes must be unchanged afterwards. A refused
    // file must leave the phonebook exactly as it was.
    PhoneBookData data = FullStore();
    const QByteArray before = DeviceBytes(data);
    QString error;
    QVERIFY(!backup::Read(file, data, &error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    QCOMPARE(DeviceBytes(data), before);
}

void TestBackup::validateRefusesWhatNoDeviceHolds_data()
{
    // Faults a JSON backup cannot carry, in the value any reader may hand over.
    QTest::addColumn<PhoneBookData>("data");
    QTest::addColumn<QString>("reason");
    const PhoneBookData full = FullStore();
    // small holds the first three entries and the first group, so each row adds a single fault to
    // an otherwise valid value.
    const PhoneBookData small{{full.SpeedDials.begin(), full.SpeedDials.begin() + 3}, {full.Groups.front()}};
    PhoneBookData data = small;
    // Filling all kTextField bytes leaves no terminator, a state Put can never produce and JSON
    // cannot describe.
    std::memset(data.SpeedDials[1].FaxNumber, 'x', kTextField);
    QTest::newRow("a number without its terminator")
        << data << "speed dial 2: a text is longer than 32 bytes";
    data = small;
    std::memset(data.Groups[0].Name, 'x', kTextField);
    QTest::newRow("a group name without its terminator")
        << data << "group 1: the name is longer than 32 bytes";
    // All kMaxSpeedDials entries plus a copy of the last one gives 201.
    data = {full.SpeedDials, {}};
    data.SpeedDials.push_back(full.SpeedDials.back());
    QTest::newRow("201 entries") << data << "more than 200 speed-dial entries";
    data = {{}, full.Groups};
    data.Groups.push_back(full.Groups.back());
    QTest::newRow("11 groups") << data << "more than 10 groups";
}

void TestBackup::validateRefusesWhatNoDeviceHolds()
{
    QFETCH(PhoneBookData, data);
    QFETCH(QString, reason);
    const QByteArray before = DeviceBytes(data);
    QString error;
    QVERIFY(!backup::Validate(data, &error));
    // The error must match exactly, and the data must stay as it was, so Validate only inspects.
    QCOMPARE(error, reason);
    QCOMPARE(DeviceBytes(data), before);
}

void TestBackup::membersNamingNoEntryAreLeftOut()
{
    // Entries 4 and 9; group 3 holds 4, 150 (no entry), a free slot, 9 and 250 (no entry).
    const QByteArray file =
        R"({"format":"dalvena-phonebook-backup","version":1,"codePage":1252,"speedDials":[)"
        R"({"number":4,"name":"A","fax":"1"},{"number":9,"name":"B","fax":"2"}],"groups":[)"
        R"({"id":3,"name":"Sales","members":[4,150,9,250]},{"id":1,"name":"Empty","members":[]}]})";
    PhoneBookData data;
    QString error;
    QStringList warnings;
    QVERIFY2(backup::Read(file, data, &error, &warnings), qPrintable(error));
    QCOMPARE(warnings,
             QStringList({"group 3 \"Sales\": member 150 names no speed-dial entry and is left out",
                          "group 3 \"Sales\": member 250 names no speed-dial entry and is left out"}));
    // Of 4, 150, 9 and 250, only 4 and 9 name entries, so two members remain.
    QCOMPARE(data.Groups[0].MemberCount, std::uint8_t{2});
    // The first three member bytes are 4, 9 and 0. Kept members close up in order, and the slot
    // after them is cleared.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(data.Groups[0].Members), 3),
             QByteArray("\x04\x09\x00", 3));
    // The empty group with id 1 is kept with no members, and it stays second, in file order.
    QCOMPARE(data.Groups[1].MemberCount, std::uint8_t{0});
}

// No widgets are created, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestBackup)
#include "test_backup.moc"
