// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Messages.h"
#include "phonebook/PhoneBookStore.h"
#include "platform/CodePage.h"

#include <QSignalSpy>
#include <QTest>
#include <cstring>
#include <functional>
#include <memory>

using Result = PhoneBookStore::Result;
// Declared as metatypes so the result enum and the operation functions can be QTest data columns.
Q_DECLARE_METATYPE(Result)
Q_DECLARE_METATYPE(std::function<Result(PhoneBookStore&)>)

namespace {

// Returns the first `count` member slots as plain ints, free slots (0) included, so tests can see
// gaps where a member was removed.
QList<int> Slots(const GroupEntry& g, int count)
{
    return QList<int>(std::begin(g.Members), std::begin(g.Members) + count);
}

// Copies at most `kTextField` - 1 bytes of each text, and `strncpy` pads the rest of that span
// with zero bytes.
SpeedDialEntry Entry(int index, const char* name = "", const char* number = "")
{
    SpeedDialEntry e;
    e.Index = index;
    std::strncpy(e.Name, name, kTextField - 1);
    std::strncpy(e.FaxNumber, number, kTextField - 1);
    return e;
}

// Members fill slots from 0 in the order given, and `MemberCount` counts them.
GroupEntry Group(int id, const char* name, std::initializer_list<int> members = {})
{
    GroupEntry g;
    g.GroupId = static_cast<std::uint8_t>(id);
    std::strncpy(g.Name, name, kTextField - 1);
    for (int m : members)
        g.Members[g.MemberCount++] = static_cast<std::uint8_t>(m);
    return g;
}

/// Entries 5 "Ann", 7 "Chloé Martin" (code page 1252 bytes) and 9; group A holds 5 and 7, B holds 7
/// and 9, full group F holds 100..198.
PhoneBookData Fixture()
{
    PhoneBookData data;
    data.SpeedDials = {Entry(5, "Ann", "555"), Entry(7, "Chlo\xe9 Martin", "777"), Entry(9, "Ida", "999")};
    GroupEntry full = Group(3, "F");
    // Fills every member slot with the numbers 100 and up, so group F is full. None of these
    // numbers is an entry.
    for (int i = 0; i < kMaxMembers; ++i)
        full.Members[i] = static_cast<std::uint8_t>(100 + i);
    full.MemberCount = kMaxMembers;
    data.Groups = {Group(1, "A", {5, 7}), Group(2, "B", {7, 9}), full};
    return data;
}

} // namespace

class TestPhoneBookStore : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void operations_data();
    void operations();
    void deviceRevision();
    void replaceAll_data();
    void replaceAll();
    void groupNumbersRunOut();
    void groupSlots();
    void setGroupMembers_data();
    void setGroupMembers();
    void deleteEntryLeavesNoMemberBehind();
    void findFreeNumber();
    void addEntryCutsTexts_data();
    void addEntryCutsTexts();
    void modifyKeepsUntouchedBytes();

private:
    std::unique_ptr<PhoneBookStore> m_store;
    // Every message the handler is asked to show, as "text/caption". `cleanup` requires it to stay
    // empty.
    QStringList m_messages;
};

void TestPhoneBookStore::init()
{
    m_store = std::make_unique<PhoneBookStore>();
    m_messages.clear();
    // The handler only records the call and answers 1, so no test can block on a dialog.
    SetMessageHandler([this](int text, int caption, bool) {
        m_messages << QStringLiteral("%1/%2").arg(text).arg(caption);
        return 1;
    });
    // Fixes the code page for this thread to 1252, so text conversion does not depend on the
    // machine's settings. 0 in `cleanup` removes the override again.
    platform::SetThreadCodePageOverride(1252);
}

void TestPhoneBookStore::cleanup()
{
    // The store reports; it never shows a message itself.
    QVERIFY(m_messages.isEmpty());
    // Clears the handler and the override after each test, so they do not reach whatever runs
    // next.
    SetMessageHandler({});
    platform::SetThreadCodePageOverride(0);
}

// Each operation's result, and whether it changed the store: only a change raises the revision
// and emits its signals, so an edit that changes nothing leaves nothing to write.
void TestPhoneBookStore::operations_data()
{
    using Op = std::function<Result(PhoneBookStore&)>;
    QTest::addColumn<Op>("op");
    QTest::addColumn<Result>("result");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("signal");
    // Each row has an operation run on a store loaded with `Fixture`, its expected result, whether
    // the data must change, and the one specific signal expected (empty for none).
    QTest::newRow("add") << Op([](PhoneBookStore& s) {
        return s.AddEntry(6, QStringLiteral("Bo"), QStringLiteral("6"));
    }) << Result::Done << true
                         << "EntryAdded";
    QTest::newRow("add a number in use")
        << Op([](PhoneBookStore& s) { return s.AddEntry(5, QStringLiteral("Bo"), QStringLiteral("6")); })
        << Result::NumberInUse << false << "";
    QTest::newRow("add number 0") << Op([](PhoneBookStore& s) {
        return s.AddEntry(0, QStringLiteral("Bo"), QStringLiteral("6"));
    }) << Result::BadNumber << false
                                  << "";
    // Entry numbers run from 1 to 200, so both 0 and 201 are rejected before anything changes.
    QTest::newRow("add number 201") << Op([](PhoneBookStore& s) {
        return s.AddEntry(201, QStringLiteral("Bo"), QStringLiteral("6"));
    }) << Result::BadNumber << false << "";
    QTest::newRow("modify") << Op([](PhoneBookStore& s) {
        return s.ModifyEntry(5, QStringLiteral("Anna"), std::nullopt);
    }) << Result::Done << true
                            << "EntryChanged";
    // Giving the texts the entry already holds succeeds, but it is not a change.
    QTest::newRow("modify to the same texts") << Op([](PhoneBookStore& s) {
        return s.ModifyEntry(5, QStringLiteral("Ann"), QStringLiteral("555"));
    }) << Result::Done << false << "";
    QTest::newRow("modify a deleted entry")
        << Op([](PhoneBookStore& s) { return s.ModifyEntry(6, QStringLiteral("Anna"), std::nullopt); })
        << Result::NoSuchEntry << false << "";
    QTest::newRow("delete") << Op([](PhoneBookStore& s) { return s.DeleteEntry(9); }) << Result::Done << true
                            << "EntryRemoved";
    QTest::newRow("delete a deleted entry")
        << Op([](PhoneBookStore& s) { return s.DeleteEntry(6); }) << Result::NoSuchEntry << false << "";
    QTest::newRow("create a group") << Op([](PhoneBookStore& s) {
        return s.CreateGroup(QStringLiteral("C"));
    }) << Result::Done << true << "GroupsChanged";
    QTest::newRow("join") << Op([](PhoneBookStore& s) {
        return s.SetGroupMembership(QStringLiteral("A"), 9, true);
    }) << Result::Done << true
                          << "GroupsChanged";
    // Entry 5 is already in A, so joining again succeeds without a change.
    QTest::newRow("join again") << Op([](PhoneBookStore& s) {
        return s.SetGroupMembership(QStringLiteral("A"), 5, true);
    }) << Result::Done << false << "";
    // F has every slot taken, so any join fails with `GroupFull`.
    QTest::newRow("join a full group")
        << Op([](PhoneBookStore& s) { return s.SetGroupMembership(QStringLiteral("F"), 5, true); })
        << Result::GroupFull << false << "";
    // `SetGroupMembershipAt` picks a group by its position in `Groups()`, so 0 is A in `Fixture`
    // order.
    QTest::newRow("leave") << Op([](PhoneBookStore& s) { return s.SetGroupMembershipAt(0, 5, false); })
                           << Result::Done << true << "GroupsChanged";
    QTest::newRow("leave a group not held")
        << Op([](PhoneBookStore& s) { return s.SetGroupMembershipAt(0, 9, false); }) << Result::Done << false
        << "";
    // Names compare exactly and case-sensitively; the no-group text is no group.
    QTest::newRow("join group a") << Op([](PhoneBookStore& s) {
        return s.SetGroupMembership(QStringLiteral("a"), 9, true);
    }) << Result::NoSuchGroup << false
                                  << "";
    // Joining the "No group" item is accepted and changes nothing.
    QTest::newRow("join the no-group item")
        << Op([](PhoneBookStore& s) { return s.SetGroupMembership(QStringLiteral("No group"), 9, true); })
        << Result::Done << false << "";
    // A slot holds one byte and 0 marks it free.
    QTest::newRow("join with 0") << Op([](PhoneBookStore& s) { return s.SetGroupMembershipAt(1, 0, true); })
                                 << Result::BadNumber << false << "";
    QTest::newRow("rename") << Op([](PhoneBookStore& s) {
        return s.RenameGroup(QStringLiteral("A"), QStringLiteral("Alpha"));
    }) << Result::Done << true
                            << "GroupsChanged";
    // Renaming a group to its current name succeeds without a change.
    QTest::newRow("rename to its own name")
        << Op([](PhoneBookStore& s) { return s.RenameGroup(QStringLiteral("A"), QStringLiteral("A")); })
        << Result::Done << false << "";
    QTest::newRow("delete a group") << Op([](PhoneBookStore& s) {
        return s.DeleteGroup(QStringLiteral("B"));
    }) << Result::Done << true << "GroupsChanged";
    QTest::newRow("delete group b") << Op([](PhoneBookStore& s) {
        return s.DeleteGroup(QStringLiteral("b"));
    }) << Result::NoSuchGroup << false
                                    << "";
    // Setting A's members to exactly what it holds, in the same order, is not a change.
    QTest::newRow("same members") << Op([](PhoneBookStore& s) {
        return s.SetGroupMembers(0, {5, 7});
    }) << Result::Done << false << "";
}

void TestPhoneBookStore::operations()
{
    QFETCH(std::function<Result(PhoneBookStore&)>, op);
    QFETCH(Result, result);
    QFETCH(bool, changed);
    QFETCH(QString, signal);
    // Loads `Fixture` and takes the snapshots before the spies are attached, so signals from
    // loading are not counted.
    QCOMPARE(m_store->ReplaceAll(Fixture()), Result::Done);
    const PhoneBookData before = m_store->Data();
    const std::uint64_t revision = m_store->Revision();
    QSignalSpy changes(m_store.get(), &PhoneBookStore::Changed);
    QSignalSpy added(m_store.get(), &PhoneBookStore::EntryAdded);
    QSignalSpy entryChanged(m_store.get(), &PhoneBookStore::EntryChanged);
    QSignalSpy removed(m_store.get(), &PhoneBookStore::EntryRemoved);
    QSignalSpy groups(m_store.get(), &PhoneBookStore::GroupsChanged);
    QCOMPARE(op(*m_store), result);
    // The revision moves exactly when the data differs, so the two checks must agree with
    // `changed`.
    QCOMPARE(m_store->Revision() != revision, changed);
    QCOMPARE(!(m_store->Data() == before), changed);
    // A change emits `Changed` once, plus its one specific signal.
    QCOMPARE(changes.size(), changed ? 1 : 0);
    const QHash<QString, QSignalSpy*> spies{{"EntryAdded", &added},
                                            {"EntryChanged", &entryChanged},
                                            {"EntryRemoved", &removed},
                                            {"GroupsChanged", &groups}};
    // Every other specific spy must stay at 0, so an operation emits only its own signal.
    for (auto it = spies.begin(); it != spies.end(); ++it)
        QCOMPARE(it.value()->size(), it.key() == signal ? 1 : 0);
}

// The phonebook counts as modified while its revision differs from the one the device holds.
void TestPhoneBookStore::deviceRevision()
{
    QVERIFY(!m_store->IsModified());
    QCOMPARE(m_store->ReplaceAll(Fixture()), Result::Done); // a read ...
    m_store->SetDeviceRevision(m_store->Revision());        // ... that ended well
    QVERIFY(!m_store->IsModified());
    const std::uint64_t sent = m_store->Revision(); // a write starts with these bytes
    QCOMPARE(m_store->AddEntry(1, QStringLiteral("New"), QStringLiteral("1")), Result::Done);
    QVERIFY(m_store->IsModified());
    m_store->SetDeviceRevision(sent); // the write ends well: the edit made meanwhile is still unwritten
    QVERIFY(m_store->IsModified());
    QCOMPARE(m_store->DeleteEntry(1), Result::Done); // undoing it by hand is still a change
    QVERIFY(m_store->IsModified());
}

void TestPhoneBookStore::replaceAll_data()
{
    QTest::addColumn<PhoneBookData>("data");
    QTest::addColumn<Result>("result");
    // Entry 7 appears twice, which must be refused as `RepeatedNumber`.
    PhoneBookData twice = Fixture();
    twice.SpeedDials.push_back(Entry(7, "Other", "1"));
    QTest::newRow("whole") << Fixture() << Result::Done;
    QTest::newRow("a number twice") << twice << Result::RepeatedNumber;
    PhoneBookData many;
    // One more entry than `kMaxSpeedDials`, numbered from 1001. The expected result is
    // `StoreFull`, so the count is what this row tests.
    for (int i = 1; i <= kMaxSpeedDials + 1; ++i)
        many.SpeedDials.push_back(Entry(1000 + i));
    QTest::newRow("201 entries") << many << Result::StoreFull;
    PhoneBookData groups;
    for (int i = 1; i <= kMaxGroups + 1; ++i)
        groups.Groups.push_back(Group(i, "G"));
    QTest::newRow("11 groups") << groups << Result::StoreFull;
}

void TestPhoneBookStore::replaceAll()
{
    QFETCH(PhoneBookData, data);
    QFETCH(Result, result);
    // The store already holds entry 1, so a rejected `ReplaceAll` can be seen to leave it in
    // place.
    QCOMPARE(m_store->AddEntry(1, QStringLiteral("Kept"), QStringLiteral("1")), Result::Done);
    const PhoneBookData before = m_store->Data();
    const std::uint64_t revision = m_store->Revision();
    QSignalSpy replaced(m_store.get(), &PhoneBookStore::Replaced);
    QCOMPARE(m_store->ReplaceAll(data), result);
    const bool taken = result == Result::Done;
    // When the data is taken, the store equals it, the revision moves, and `Replaced` fires once.
    // When it is rejected, the data and revision are unchanged and no signal fires.
    QCOMPARE(m_store->Data() == (taken ? data : before), true);
    QCOMPARE(m_store->Revision() != revision, taken);
    QCOMPARE(replaced.size(), taken ? 1 : 0);
}

void TestPhoneBookStore::groupNumbersRunOut()
{
    // New groups get the lowest free id starting at 1: G1 to G10 get 1 to 10. After G3 is deleted,
    // the next group gets 3 again, but it is appended at the back.
    for (int i = 1; i <= 10; ++i) {
        QCOMPARE(m_store->CreateGroup(QStringLiteral("G%1").arg(i)), Result::Done);
        QCOMPARE(m_store->Groups().back().GroupId, i);
    }
    QCOMPARE(m_store->CreateGroup(QStringLiteral("G11")), Result::NoFreeGroup);
    QCOMPARE(m_store->Groups().size(), std::size_t{10});
    QCOMPARE(m_store->DeleteGroup(QStringLiteral("G3")), Result::Done);
    QCOMPARE(m_store->CreateGroup(QStringLiteral("New")), Result::Done);
    QCOMPARE(m_store->Groups().back().GroupId, 3);

    // Ten groups with numbers no user would pick still leave no room for an eleventh.
    PhoneBookData odd;
    // Ids 50 to 59 reach the `kMaxGroups` count. `FindFreeGroupId` returns `kNoGroupId` although
    // ids 1 to 49 are unused.
    for (int i = 0; i < kMaxGroups; ++i)
        odd.Groups.push_back(Group(50 + i, "X"));
    QCOMPARE(m_store->ReplaceAll(odd), Result::Done);
    QCOMPARE(m_store->FindFreeGroupId(), kNoGroupId);
    QCOMPARE(m_store->CreateGroup(QStringLiteral("G")), Result::NoFreeGroup);
}

// A removed member leaves its slot free; the next member takes the first free slot.
void TestPhoneBookStore::groupSlots()
{
    // The only group, at position 0.
    QCOMPARE(m_store->CreateGroup(QStringLiteral("G")), Result::Done);
    for (int i : {5, 7, 9})
        QCOMPARE(m_store->SetGroupMembershipAt(0, i, true), Result::Done);
    QCOMPARE(m_store->SetGroupMembershipAt(0, 7, false), Result::Done);
    // Removing 7 zeroes its slot without moving 9 forward, and `MemberCount` drops to 2. Member 12
    // then takes slot 1, the first free one.
    QCOMPARE(Slots(m_store->Groups()[0], 4), (QList<int>{5, 0, 9, 0}));
    QCOMPARE(m_store->Groups()[0].MemberCount, 2);
    QCOMPARE(m_store->SetGroupMembershipAt(0, 12, true), Result::Done);
    QCOMPARE(Slots(m_store->Groups()[0], 4), (QList<int>{5, 12, 9, 0}));
    QCOMPARE(m_store->Groups()[0].MemberCount, 3);
}

void TestPhoneBookStore::setGroupMembers_data()
{
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<Result>("result");
    QTest::addColumn<QList<int>>("members");
    QList<int> many;
    for (int i = 1; i <= kMaxMembers + 2; ++i)
        many << i;
    // The order given is kept. 0, 201, -1 and the second 5 are skipped, so {0, 5, 201, 5, -1, 200}
    // stores {5, 200}. An empty list clears the group.
    QTest::newRow("in the given order") << QList<int>{7, 3} << Result::Done << QList<int>{7, 3};
    QTest::newRow("repeats and numbers outside 1..200 passed over")
        << QList<int>{0, 5, 201, 5, -1, 200} << Result::Done << QList<int>{5, 200};
    QTest::newRow("none") << QList<int>{} << Result::Done << QList<int>{};
    // 101 numbers: the first 99 are stored and the result still reports `GroupFull`.
    QTest::newRow("more than 99: the first 99") << many << Result::GroupFull << many.mid(0, kMaxMembers);
}

void TestPhoneBookStore::setGroupMembers()
{
    QFETCH(QList<int>, numbers);
    QFETCH(Result, result);
    QFETCH(QList<int>, members);
    QCOMPARE(m_store->CreateGroup(QStringLiteral("A")), Result::Done);
    // Member 150 must be gone afterwards: `SetGroupMembers` replaces the whole list rather than
    // adding to it.
    QCOMPARE(m_store->SetGroupMembershipAt(0, 150, true), Result::Done); // replaced, not kept
    QCOMPARE(m_store->SetGroupMembers(0, std::vector<int>(numbers.begin(), numbers.end())), result);
    const GroupEntry& g = m_store->Groups()[0];
    QCOMPARE(int(g.MemberCount), members.size());
    // Every slot past the stored members must be 0.
    QCOMPARE(Slots(g, kMaxMembers), members + QList<int>(kMaxMembers - members.size(), 0));
    // Only one group exists, so position 1 is `NoSuchGroup`.
    QCOMPARE(m_store->SetGroupMembers(1, {1}), Result::NoSuchGroup);
}

void TestPhoneBookStore::deleteEntryLeavesNoMemberBehind()
{
    QCOMPARE(m_store->ReplaceAll(Fixture()), Result::Done);
    // Deleting entry 7 keeps the others in order (9 moves to index 1). It zeroes 7's slot in A
    // (slot 1) and B (slot 0) without shifting the other members, and lowers each `MemberCount`.
    QCOMPARE(m_store->DeleteEntry(7), Result::Done);
    QCOMPARE(m_store->SpeedDials().size(), std::size_t{2});
    QCOMPARE(m_store->SpeedDials()[1].Index, 9);
    QCOMPARE(Slots(m_store->Groups()[0], 2), (QList<int>{5, 0}));
    QCOMPARE(Slots(m_store->Groups()[1], 2), (QList<int>{0, 9}));
    QCOMPARE(m_store->Groups()[0].MemberCount, 1);
    QCOMPARE(m_store->Groups()[1].MemberCount, 1);
}

void TestPhoneBookStore::findFreeNumber()
{
    // The lowest unused number is returned: 1 when empty, 3 for {1, 2, 4}, and -1 once all 200 are
    // taken (given here in descending order).
    QCOMPARE(m_store->FindFreeNumber(), 1);
    PhoneBookData data;
    for (int i : {1, 2, 4})
        data.SpeedDials.push_back(Entry(i));
    QCOMPARE(m_store->ReplaceAll(data), Result::Done);
    QCOMPARE(m_store->FindFreeNumber(), 3);
    data = {};
    for (int i = 200; i >= 1; --i)
        data.SpeedDials.push_back(Entry(i));
    QCOMPARE(m_store->ReplaceAll(data), Result::Done);
    QCOMPARE(m_store->FindFreeNumber(), -1);
    QVERIFY(m_store->IsFull());
    // -1 from `FindFreeNumber` cannot be passed on as a number; `AddEntry` refuses it with
    // `BadNumber`.
    QCOMPARE(m_store->AddEntry(-1, QStringLiteral("x"), QStringLiteral("1")), Result::BadNumber);
}

void TestPhoneBookStore::addEntryCutsTexts_data()
{
    QTest::addColumn<int>("codePage");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("stored");

    const QString chinese40 = QString(40, QChar(0x4E2D)); // 中, two bytes in code page 936
    // Texts are cut to at most 32 bytes in the thread's code page, and the rest of the field is
    // zero. 40 characters in 1252 keep the first 32.
    QTest::newRow("40 characters") << 1252 << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd")
                                   << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
    QTest::newRow("32 characters") << 1252 << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345")
                                   << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
    // 40 two-byte characters in 936 keep 16 of them, 32 bytes.
    QTest::newRow("two-byte characters")
        << 936 << chinese40 << QByteArray(16, '\0').replace('\0', "\xD6\xD0");
    // "a" plus 15 two-byte characters is 31 bytes. The 16th character would need 33, so it is left
    // out whole rather than split.
    QTest::newRow("odd byte left over") << 936 << QStringLiteral("a") + chinese40
                                        << QByteArray("a") + QByteArray(15, '\0').replace('\0', "\xD6\xD0");
    // The 32nd character is the first half of a surrogate pair: the pair is left out whole.
    QTest::newRow("surrogate pair at the cut")
        << 65001 << QString(31, QLatin1Char('x')) + QStringLiteral("\U0001F600") << QByteArray(31, 'x');
}

void TestPhoneBookStore::addEntryCutsTexts()
{
    QFETCH(int, codePage);
    QFETCH(QString, text);
    QFETCH(QByteArray, stored);
    platform::SetThreadCodePageOverride(codePage);
    // The same text goes into name and fax number, so both fields must be cut alike.
    QCOMPARE(m_store->AddEntry(12, text, text), Result::Done);
    const SpeedDialEntry& e = m_store->SpeedDials()[0];
    QCOMPARE(e.Index, 12);
    QCOMPARE(QByteArray(e.Name, kTextField), stored.leftJustified(kTextField, '\0'));
    QCOMPARE(QByteArray(e.FaxNumber, kTextField), stored.leftJustified(kTextField, '\0'));
}

// "Chloé" and "Café" stored in 1252 on a Japanese desktop (932), where the texts shown cannot say
// "é": a text not given keeps its bytes, and so does a group renamed to the name it shows.
void TestPhoneBookStore::modifyKeepsUntouchedBytes()
{
    PhoneBookData data = Fixture();
    // Group A's name is set to raw 1252 bytes directly, bypassing any conversion.
    std::strcpy(data.Groups[0].Name, "Caf\xe9");
    QCOMPARE(m_store->ReplaceAll(data), Result::Done);
    platform::SetThreadCodePageOverride(932);
    // With no name given, only the fax number is rewritten. The name's bytes stay, though 932
    // cannot show 'é'.
    QCOMPARE(m_store->ModifyEntry(7, std::nullopt, QStringLiteral("778")), Result::Done);
    // The group name as decoded in 932. Renaming the group to that same shown text counts as its
    // own name, so neither the bytes nor the revision change.
    const QString shownGroup = PhoneBookStore::Text(m_store->Groups()[0].Name);
    const std::uint64_t revision = m_store->Revision();
    QCOMPARE(m_store->RenameGroup(shownGroup, shownGroup), Result::Done);
    QCOMPARE(m_store->Revision(), revision);
    QCOMPARE(QByteArray(m_store->SpeedDials()[1].Name), QByteArray("Chlo\xe9 Martin"));
    QCOMPARE(QByteArray(m_store->SpeedDials()[1].FaxNumber), QByteArray("778"));
    QCOMPARE(QByteArray(m_store->Groups()[0].Name), QByteArray("Caf\xe9"));
}

QTEST_GUILESS_MAIN(TestPhoneBookStore)
#include "test_phonebookstore.moc"
