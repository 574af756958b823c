// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Messages.h"
#include "phonebook/PhoneBookStore.h"
#include "platform/CodePage.h"

#include <QTest>
#include <cstring>

namespace {

/// Records the group filter box calls of the store.
class FilterRecorder : public GroupFilterSink
{
public:
    QStringList calls;
    void AppendGroupFilterItem(const QString& name) override { calls << QStringLiteral("+") + name; }
    void DeleteGroupFilterItem(const QString& name) override { calls << QStringLiteral("-") + name; }
};

QList<int> Slots(const GroupEntry& g, int count)
{
    return QList<int>(std::begin(g.Members), std::begin(g.Members) + count);
}

SpeedDialEntry Entry(int index, const char* name = "", const char* number = "")
{
    SpeedDialEntry e;
    e.Index = index;
    std::strncpy(e.Name, name, kTextField - 1);
    std::strncpy(e.FaxNumber, number, kTextField - 1);
    return e;
}

} // namespace

class TestPhoneBookStore : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void groupNumbersRunOut();
    void deletedGroupNumberIsReused();
    void groupFullWarnsOncePerFlag();
    void addingHeldIndexTakesNoSecondSlot();
    void removedMemberLeavesFreeSlot();
    void setGroupMembers_data();
    void setGroupMembers();
    void noGroupTextChangesNothing();
    void unknownGroupChangesNothing();
    void deleteSpeedDialLeavesNoMemberBehind();
    void deleteSpeedDialNeedsAllThreeFields();
    void deleteAndRenameGroup();
    void findFreeSpeedDialIndex();
    void addSpeedDialCutsTexts_data();
    void addSpeedDialCutsTexts();
    void addSpeedDialJoinsGroup();
    void appendKeepsLimits();
    void appendGroupKeepsLimits();
    void clearReleasesStorage();

private:
    PhoneBookStore m_store;
    FilterRecorder m_filter;
    QStringList m_messages;
};

void TestPhoneBookStore::init()
{
    m_store = PhoneBookStore();
    m_filter.calls.clear();
    m_store.SetGroupFilterSink(&m_filter);
    m_messages.clear();
    SetMessageHandler([this](int text, int caption, bool two) {
        m_messages << QStringLiteral("%1/%2/%3").arg(text).arg(caption).arg(two ? 2 : 1);
        return 1;
    });
    platform::SetThreadCodePageOverride(1252);
}

void TestPhoneBookStore::cleanup()
{
    SetMessageHandler({});
    platform::SetThreadCodePageOverride(0);
}

void TestPhoneBookStore::groupNumbersRunOut()
{
    for (int i = 1; i <= 10; ++i) {
        QVERIFY(m_store.CreateGroup(QStringLiteral("G%1").arg(i)));
        QCOMPARE(m_store.Groups.back().GroupId, i);
        QCOMPARE(m_store.Groups.back().MemberCount, 0);
    }
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(m_filter.calls.size(), 10);
    QCOMPARE(m_filter.calls.last(), QStringLiteral("+G10"));

    QVERIFY(!m_store.CreateGroup(QStringLiteral("G11")));
    QCOMPARE(m_messages, QStringList{QStringLiteral("117/171/1")});
    QCOMPARE(m_store.Groups.size(), std::size_t{10});
    QCOMPARE(m_filter.calls.size(), 10);
    QCOMPARE(m_store.FindGroupPosition(QStringLiteral("G11")), -1);
}

void TestPhoneBookStore::deletedGroupNumberIsReused()
{
    for (int i = 1; i <= 10; ++i)
        QVERIFY(m_store.CreateGroup(QStringLiteral("G%1").arg(i)));
    QVERIFY(m_store.DeleteGroup(QStringLiteral("G3")));
    QVERIFY(m_store.CreateGroup(QStringLiteral("New")));
    QCOMPARE(m_store.Groups.back().GroupId, 3);
    QCOMPARE(m_store.FindGroupPosition(QStringLiteral("New")), 9);
    QVERIFY(m_messages.isEmpty());
}

void TestPhoneBookStore::groupFullWarnsOncePerFlag()
{
    QVERIFY(m_store.CreateGroup(QStringLiteral("Full")));
    bool warn = true;
    for (int i = 1; i <= kMaxMembers; ++i)
        QVERIFY(m_store.SetGroupMembership(QStringLiteral("Full"), i, true, warn));
    QCOMPARE(m_store.Groups[0].MemberCount, 99);
    QVERIFY(warn);

    QVERIFY(!m_store.SetGroupMembership(QStringLiteral("Full"), 100, true, warn));
    QVERIFY(!warn);
    QVERIFY(!m_store.SetGroupMembership(QStringLiteral("Full"), 101, true, warn));
    QCOMPARE(m_messages, QStringList{QStringLiteral("128/154/1")});
    QCOMPARE(m_store.Groups[0].MemberCount, 99);
    QCOMPARE(Slots(m_store.Groups[0], 99).count(100), 0);
}

void TestPhoneBookStore::addingHeldIndexTakesNoSecondSlot()
{
    QVERIFY(m_store.CreateGroup(QStringLiteral("G")));
    bool warn = true;
    QVERIFY(m_store.SetGroupMembership(QStringLiteral("G"), 5, true, warn));
    QVERIFY(m_store.SetGroupMembership(QStringLiteral("G"), 5, true, warn));
    QCOMPARE(m_store.Groups[0].MemberCount, 1);
    QCOMPARE(Slots(m_store.Groups[0], 3), (QList<int>{5, 0, 0}));

    // Even in a full group a member already held is a success, without a message.
    for (int i = 10; m_store.Groups[0].MemberCount < kMaxMembers; ++i)
        QVERIFY(m_store.SetGroupMembership(QStringLiteral("G"), i, true, warn));
    QVERIFY(m_store.SetGroupMembership(QStringLiteral("G"), 5, true, warn));
    QVERIFY(m_messages.isEmpty());
}

void TestPhoneBookStore::removedMemberLeavesFreeSlot()
{
    QVERIFY(m_store.CreateGroup(QStringLiteral("G")));
    bool warn = true;
    for (int i : {5, 7, 9})
        QVERIFY(m_store.SetGroupMembership(QStringLiteral("G"), i, true, warn));
    QVERIFY(m_store.SetGroupMembership(QStringLiteral("G"), 7, false, warn));
    QCOMPARE(Slots(m_store.Groups[0], 4), (QList<int>{5, 0, 9, 0}));
    QCOMPARE(m_store.Groups[0].MemberCount, 2);

    QVERIFY(m_store.SetGroupMembership(QStringLiteral("G"), 12, true, warn));
    QCOMPARE(Slots(m_store.Groups[0], 4), (QList<int>{5, 12, 9, 0}));
    QCOMPARE(m_store.Groups[0].MemberCount, 3);

    // Removing a number the group does not hold changes nothing.
    QVERIFY(m_store.SetGroupMembership(QStringLiteral("G"), 40, false, warn));
    QCOMPARE(m_store.Groups[0].MemberCount, 3);
}

void TestPhoneBookStore::setGroupMembers_data()
{
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<QList<int>>("members");
    QList<int> many;
    for (int i = 1; i <= kMaxMembers + 2; ++i)
        many << i;
    QTest::newRow("in the given order") << QList<int>{7, 3} << true << QList<int>{7, 3};
    QTest::newRow("repeats and numbers outside 1..200 passed over")
        << QList<int>{0, 5, 201, 5, -1, 200} << true << QList<int>{5, 200};
    QTest::newRow("none") << QList<int>{} << true << QList<int>{};
    QTest::newRow("more than 99: the first 99") << many << false << many.mid(0, kMaxMembers);
}

void TestPhoneBookStore::setGroupMembers()
{
    QFETCH(QList<int>, numbers);
    QFETCH(bool, fits);
    QFETCH(QList<int>, members);
    QVERIFY(m_store.CreateGroup(QStringLiteral("A")));
    bool warn = false;
    QVERIFY(m_store.SetGroupMembership(QStringLiteral("A"), 150, true, warn)); // replaced, not kept
    QCOMPARE(m_store.SetGroupMembers(0, std::vector<int>(numbers.begin(), numbers.end())), fits);
    const GroupEntry& g = m_store.Groups[0];
    QCOMPARE(int(g.MemberCount), members.size());
    QCOMPARE(Slots(g, kMaxMembers), members + QList<int>(kMaxMembers - members.size(), 0));
    QVERIFY(m_store.SetGroupMembers(1, {1})); // no group there: nothing changes
    QCOMPARE(m_store.Groups.size(), std::size_t{1});
    QVERIFY(m_messages.isEmpty()); // the dialog tells the user
}

void TestPhoneBookStore::noGroupTextChangesNothing()
{
    // Even a group that happens to bear the no-group text is left alone.
    QVERIFY(m_store.CreateGroup(QStringLiteral("No group")));
    bool warn = true;
    QVERIFY(m_store.SetGroupMembership(QStringLiteral("No group"), 5, true, warn));
    QCOMPARE(m_store.Groups[0].MemberCount, 0);
    QCOMPARE(Slots(m_store.Groups[0], 1), QList<int>{0});
    QVERIFY(warn);
}

void TestPhoneBookStore::unknownGroupChangesNothing()
{
    QVERIFY(m_store.CreateGroup(QStringLiteral("Team")));
    bool warn = true;
    // Names compare exactly and case-sensitively.
    QVERIFY(!m_store.SetGroupMembership(QStringLiteral("team"), 5, true, warn));
    QVERIFY(!m_store.SetGroupMembership(QStringLiteral("Tea"), 5, true, warn));
    QCOMPARE(m_store.Groups[0].MemberCount, 0);
    // A slot cannot hold numbers outside 1..200, and 0 would read as a free slot.
    QVERIFY(!m_store.SetGroupMembership(QStringLiteral("Team"), 0, true, warn));
    QVERIFY(!m_store.SetGroupMembership(QStringLiteral("Team"), 201, true, warn));
    QCOMPARE(m_store.Groups[0].MemberCount, 0);
    QVERIFY(m_messages.isEmpty());
}

void TestPhoneBookStore::deleteSpeedDialLeavesNoMemberBehind()
{
    for (int i : {5, 7, 9})
        m_store.AppendSpeedDial(Entry(i, "N", "1"));
    QVERIFY(m_store.CreateGroup(QStringLiteral("A")));
    QVERIFY(m_store.CreateGroup(QStringLiteral("B")));
    bool warn = true;
    for (int i : {5, 7})
        QVERIFY(m_store.SetGroupMembership(QStringLiteral("A"), i, true, warn));
    for (int i : {7, 9})
        QVERIFY(m_store.SetGroupMembership(QStringLiteral("B"), i, true, warn));

    QVERIFY(m_store.DeleteSpeedDial(7, QStringLiteral("N"), QStringLiteral("1")));
    QCOMPARE(m_store.SpeedDials.size(), std::size_t{2});
    QCOMPARE(m_store.SpeedDials[0].Index, 5);
    QCOMPARE(m_store.SpeedDials[1].Index, 9);
    QCOMPARE(Slots(m_store.Groups[0], 2), (QList<int>{5, 0}));
    QCOMPARE(Slots(m_store.Groups[1], 2), (QList<int>{0, 9}));
    QCOMPARE(m_store.Groups[0].MemberCount, 1);
    QCOMPARE(m_store.Groups[1].MemberCount, 1);
}

void TestPhoneBookStore::deleteSpeedDialNeedsAllThreeFields()
{
    m_store.AppendSpeedDial(Entry(3, "Ann", "111"));
    m_store.AppendSpeedDial(Entry(4, "Bob", "222"));
    QVERIFY(!m_store.DeleteSpeedDial(3, QStringLiteral("Ann"), QStringLiteral("112")));
    QVERIFY(!m_store.DeleteSpeedDial(3, QStringLiteral("ann"), QStringLiteral("111")));
    QVERIFY(!m_store.DeleteSpeedDial(4, QStringLiteral("Ann"), QStringLiteral("111")));
    QCOMPARE(m_store.SpeedDials.size(), std::size_t{2});
    QVERIFY(m_store.DeleteSpeedDial(3, QStringLiteral("Ann"), QStringLiteral("111")));
    QCOMPARE(m_store.SpeedDials.size(), std::size_t{1});
    QCOMPARE(m_store.SpeedDials[0].Index, 4);
}

void TestPhoneBookStore::deleteAndRenameGroup()
{
    for (const char* name : {"One", "Two", "Three"})
        QVERIFY(m_store.CreateGroup(QString::fromLatin1(name)));
    bool warn = true;
    QVERIFY(m_store.SetGroupMembership(QStringLiteral("Two"), 8, true, warn));

    m_store.RenameGroup(QStringLiteral("Two"), QStringLiteral("Zwei"));
    QCOMPARE(m_store.FindGroupPosition(QStringLiteral("Two")), -1);
    QCOMPARE(m_store.FindGroupPosition(QStringLiteral("Zwei")), 1);
    QCOMPARE(m_store.Groups[1].GroupId, 2);
    QCOMPARE(Slots(m_store.Groups[1], 1), QList<int>{8});

    m_filter.calls.clear();
    QVERIFY(!m_store.DeleteGroup(QStringLiteral("Two")));
    QVERIFY(m_filter.calls.isEmpty());
    QVERIFY(m_store.DeleteGroup(QStringLiteral("One")));
    QCOMPARE(m_filter.calls, QStringList{QStringLiteral("-One")});
    QCOMPARE(m_store.Groups.size(), std::size_t{2});
    QCOMPARE(PhoneBookStore::Text(m_store.Groups[0].Name), QStringLiteral("Zwei"));
    QCOMPARE(PhoneBookStore::Text(m_store.Groups[1].Name), QStringLiteral("Three"));

    // Without a filter box the store still works.
    m_store.SetGroupFilterSink(nullptr);
    QVERIFY(m_store.DeleteGroup(QStringLiteral("Three")));
    QVERIFY(m_store.CreateGroup(QStringLiteral("Four")));
    QCOMPARE(m_filter.calls.size(), 1);
}

void TestPhoneBookStore::findFreeSpeedDialIndex()
{
    QCOMPARE(m_store.FindFreeSpeedDialIndex(), 1);
    for (int i : {1, 2, 4})
        m_store.AppendSpeedDial(Entry(i));
    QCOMPARE(m_store.FindFreeSpeedDialIndex(), 3);

    m_store.ClearSpeedDials();
    for (int i = 200; i >= 1; --i)
        m_store.AppendSpeedDial(Entry(i));
    QCOMPARE(m_store.FindFreeSpeedDialIndex(), -1);
}

void TestPhoneBookStore::addSpeedDialCutsTexts_data()
{
    QTest::addColumn<int>("codePage");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("stored");

    const QString chinese40 = QString(40, QChar(0x4E2D)); // 中, two bytes in code page 936
    QTest::newRow("40 characters") << 1252 << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd")
                                   << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
    QTest::newRow("32 characters") << 1252 << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345")
                                   << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
    QTest::newRow("two-byte characters")
        << 936 << chinese40 << QByteArray(16, '\0').replace('\0', "\xD6\xD0");
    QTest::newRow("odd byte left over") << 936 << QStringLiteral("a") + chinese40
                                        << QByteArray("a") + QByteArray(15, '\0').replace('\0', "\xD6\xD0");
    // The 32nd character is the first half of a surrogate pair: the pair is left out whole.
    QTest::newRow("surrogate pair at the cut")
        << 65001 << QString(31, QLatin1Char('x')) + QStringLiteral("\U0001F600") << QByteArray(31, 'x');
}

void TestPhoneBookStore::addSpeedDialCutsTexts()
{
    QFETCH(int, codePage);
    QFETCH(QString, text);
    QFETCH(QByteArray, stored);
    platform::SetThreadCodePageOverride(codePage);
    m_store.AddSpeedDial(12, text, text, QStringLiteral("No group"));
    QCOMPARE(m_store.SpeedDials.size(), std::size_t{1});
    const SpeedDialEntry& e = m_store.SpeedDials[0];
    QCOMPARE(e.Index, 12);
    QCOMPARE(QByteArray(e.Name, kTextField), stored.leftJustified(kTextField, '\0'));
    QCOMPARE(QByteArray(e.FaxNumber, kTextField), stored.leftJustified(kTextField, '\0'));
}

void TestPhoneBookStore::addSpeedDialJoinsGroup()
{
    QVERIFY(m_store.CreateGroup(QStringLiteral("Team")));
    m_store.AddSpeedDial(17, QStringLiteral("Ann"), QStringLiteral("0301"), QStringLiteral("Team"));
    QCOMPARE(Slots(m_store.Groups[0], 1), QList<int>{17});

    // A full group keeps the entry out, warns, and the entry itself stays.
    bool warn = true;
    for (int i = 1; m_store.Groups[0].MemberCount < kMaxMembers; ++i)
        m_store.SetGroupMembership(QStringLiteral("Team"), i, true, warn);
    m_store.AddSpeedDial(150, QStringLiteral("Bob"), QStringLiteral("0302"), QStringLiteral("Team"));
    QCOMPARE(m_messages, QStringList{QStringLiteral("128/154/1")});
    QCOMPARE(m_store.SpeedDials.back().Index, 150);

    // The store never grows past 200 entries, whatever the caller forgot to check.
    while (m_store.SpeedDials.size() < 200)
        m_store.AddSpeedDial(1, QStringLiteral("x"), QStringLiteral("1"), QStringLiteral("No group"));
    m_store.AddSpeedDial(199, QStringLiteral("y"), QStringLiteral("2"), QStringLiteral("No group"));
    QCOMPARE(m_store.SpeedDials.size(), std::size_t{200});
    QCOMPARE(PhoneBookStore::Text(m_store.SpeedDials.back().Name), QStringLiteral("x"));
}

void TestPhoneBookStore::appendKeepsLimits()
{
    SpeedDialEntry full;
    full.Index = 1;
    std::memset(full.Name, 'N', sizeof full.Name);
    std::memset(full.FaxNumber, '9', sizeof full.FaxNumber);
    m_store.AppendSpeedDial(full);
    QCOMPARE(QByteArray(m_store.SpeedDials[0].Name), QByteArray(32, 'N'));
    QCOMPARE(QByteArray(m_store.SpeedDials[0].FaxNumber), QByteArray(32, '9'));

    for (int i = 2; i <= 250; ++i)
        m_store.AppendSpeedDial(Entry(i));
    QCOMPARE(m_store.SpeedDials.size(), std::size_t{200});
    QCOMPARE(m_store.SpeedDials.back().Index, 200);
}

void TestPhoneBookStore::appendGroupKeepsLimits()
{
    GroupEntry g;
    std::memset(g.Name, 'G', sizeof g.Name);
    g.MemberCount = 250;
    QVERIFY(m_store.AppendGroup(g));
    QCOMPARE(m_store.Groups[0].MemberCount, 99);
    QCOMPARE(QByteArray(m_store.Groups[0].Name), QByteArray(32, 'G'));

    for (int i = 1; i < 10; ++i)
        QVERIFY(m_store.AppendGroup(GroupEntry{}));
    QVERIFY(!m_store.AppendGroup(GroupEntry{}));
    QCOMPARE(m_store.Groups.size(), std::size_t{10});

    // Ten groups with numbers no user would pick still leave no room for an eleventh.
    QCOMPARE(m_store.FindFreeGroupId(), kNoGroupId);
    QCOMPARE(m_messages, QStringList{QStringLiteral("117/171/1")});
}

void TestPhoneBookStore::clearReleasesStorage()
{
    for (int i = 1; i <= 50; ++i)
        m_store.AppendSpeedDial(Entry(i));
    QVERIFY(m_store.CreateGroup(QStringLiteral("G")));
    m_store.ClearSpeedDials();
    m_store.ClearGroups();
    QCOMPARE(m_store.SpeedDials.capacity(), std::size_t{0});
    QCOMPARE(m_store.Groups.capacity(), std::size_t{0});
}

QTEST_APPLESS_MAIN(TestPhoneBookStore)
#include "test_phonebookstore.moc"
