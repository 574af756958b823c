// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The entry dialog on its own: the numbers and groups it offers, its checks, adding an entry with
// or without a group, and changing an entry's memberships in modify mode.
#include "app/Help.h"
#include "app/Messages.h"
#include "app/ResourceBundle.h"
#include "controls/VxEdit.h"
#include "dialogs/AddItemDlg.h"
#include "platform/CodePage.h"
#include "resources/Ids.h"
#include "support/DialogActions.h"
#include "support/MessageRecorder.h"
#include "support/PhoneBookFixture.h"

#include <QComboBox>
#include <QLineEdit>

using namespace testsupport;

namespace {
// Control ids of the entry dialog, passed to Item, ItemAs, SetItemText and GetItemText.
constexpr int kName = 1005;
constexpr int kFax = 1006;
constexpr int kGroup = 1011;
constexpr int kNewGroup = 1012;
constexpr int kNewGroupLabel = 1014;
constexpr int kNumber = 1023;
constexpr int kGroupList = 1033;

// Collects a combo box's item texts in display order, for comparing whole lists at once.
QStringList Items(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}
} // namespace

class TestAddItem : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void offeredNumbers_data();
    void offeredNumbers();
    void noFreeNumber();
    void rejectedInput_data();
    void rejectedInput();
    void addWithGroup_data();
    void addWithGroup();
    void newGroupWithTenGroups();
    void modifyMode();
    void modifyApplies_data();
    void modifyApplies();
    void modifyWithFullGroup();
    void modifyKeepsUntouchedBytes_data();
    void modifyKeepsUntouchedBytes();
    void helpContext();

private:
    Shown m_shown;
    QStringList m_urls;
};

// Each test starts with an empty store and no recorded messages or URLs. Message boxes are
// recorded into m_shown. Help URLs are captured in m_urls, and the opener reports success.
void TestAddItem::init()
{
    ClearStore();
    m_shown.clear();
    m_urls.clear();
    RecordMessages(m_shown);
    SetUrlOpener([this](const QString& url) {
        m_urls << url;
        return true;
    });
}

// Restores the default URL opener and empties the store, so the next test starts clean.
void TestAddItem::cleanup()
{
    SetUrlOpener({});
    ClearStore();
}

// The number combo offers the numbers 1 to 200 not yet stored, in order. With {1,2,3} stored that
// is 4..200, 197 items. With {2,5,200} it is 1..199 minus two numbers, also 197. An empty store
// gives all 200.
void TestAddItem::offeredNumbers_data()
{
    QTest::addColumn<QList<int>>("stored");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("count");
    QTest::newRow("1 to 3 stored") << QList<int>{1, 2, 3} << "4"
                                   << "200" << 197;
    QTest::newRow("gaps") << QList<int>{2, 5, 200} << "1"
                          << "199" << 197;
    QTest::newRow("empty store") << QList<int>{} << "1"
                                 << "200" << 200;
}

void TestAddItem::offeredNumbers()
{
    QFETCH(QList<int>, stored);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(int, count);
    for (int n : stored)
        PutEntry(n, "x", "1");
    PutGroup(1, "Work");
    // In add mode the group combo lists "no group", then the new-group item, then the stored
    // groups. The new-group edit, its label and the membership list stay hidden.
    CAddItemDlg dlg(Store());
    const int result = RunModal(dlg, [&] {
        auto* number = dlg.ItemAs<QComboBox>(kNumber);
        QCOMPARE(number->count(), count);
        QCOMPARE(number->currentIndex(), 0);
        QCOMPARE(number->currentText(), first);
        QCOMPARE(number->itemText(count - 1), last);
        QVERIFY(number->isEnabled());
        QCOMPARE(Items(dlg.ItemAs<QComboBox>(kGroup)),
                 (QStringList{resources::String(IDS_NO_GROUP), resources::String(IDS_NEW_GROUP_ITEM),
                              QStringLiteral("Work")}));
        QCOMPARE(dlg.ItemAs<QComboBox>(kGroup)->currentIndex(), 0);
        for (int id : {kNewGroup, kNewGroupLabel, kGroupList})
            QVERIFY2(!dlg.Item(id)->isVisible(), qPrintable(QString::number(id)));
        Press(dlg, ui::IDCANCEL);
    });
    QCOMPARE(result, ui::IDCANCEL);
    // Cancelling writes nothing: the stored numbers and the single group are unchanged.
    QCOMPARE(StoredNumbers(), stored);
    QCOMPARE(Store().Groups().size(), std::size_t{1});
}

void TestAddItem::noFreeNumber()
{
    // All 200 numbers are taken, so the combo is empty with no current item.
    PutEntries(1, 200);
    CAddItemDlg dlg(Store());
    const int result = RunModal(dlg, [&] {
        QCOMPARE(dlg.ItemAs<QComboBox>(kNumber)->count(), 0);
        QCOMPARE(dlg.ItemAs<QComboBox>(kNumber)->currentIndex(), -1);
        dlg.SetItemText(kName, QStringLiteral("Ann"));
        dlg.SetItemText(kFax, QStringLiteral("123"));
        Press(dlg, ui::IDOK);
        // OK records the no-free-number message and leaves the dialog open, so Cancel still has to
        // be pressed.
        QCOMPARE(m_shown, (Shown{{IDS_NO_FREE_NUMBER, IDS_ADD_ENTRY}}));
        QVERIFY(dlg.isVisible());
        Press(dlg, ui::IDCANCEL);
    });
    QCOMPARE(result, ui::IDCANCEL);
    QCOMPARE(Store().SpeedDials().size(), std::size_t{200});
}

// message is the first value of the recorded pair. The second value is 171 in every row. A name of
// spaces counts as empty. The name is checked before the fax, so leaving both empty reports only
// 112. Choosing the new-group item (index 1) needs a name that differs from the "all groups" and
// "no group" texts.
void TestAddItem::rejectedInput_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fax");
    QTest::addColumn<int>("groupItem");
    QTest::addColumn<QString>("newGroup");
    QTest::addColumn<int>("message");
    QTest::newRow("name of spaces") << "   "
                                    << "123" << 0 << "" << 112;
    QTest::newRow("no fax number") << "Ann"
                                   << "" << 0 << "" << 113;
    QTest::newRow("name checked first") << ""
                                        << "" << 0 << "" << 112;
    QTest::newRow("new group without a name") << "Ann"
                                              << "123" << 1 << "" << 114;
    QTest::newRow("new group named like all groups")
        << "Ann"
        << "123" << 1 << resources::String(IDS_ALL_GROUPS) << 122;
    QTest::newRow("new group named like no group") << "Ann"
                                                   << "123" << 1 << resources::String(IDS_NO_GROUP) << 122;
}

void TestAddItem::rejectedInput()
{
    QFETCH(QString, name);
    QFETCH(QString, fax);
    QFETCH(int, groupItem);
    QFETCH(QString, newGroup);
    QFETCH(int, message);
    PutEntries(1, 3);
    CAddItemDlg dlg(Store());
    const int result = RunModal(dlg, [&] {
        dlg.SetItemText(kName, name);
        dlg.SetItemText(kFax, fax);
        dlg.ItemAs<QComboBox>(kGroup)->setCurrentIndex(groupItem);
        dlg.SetItemText(kNewGroup, newGroup);
        Press(dlg, ui::IDOK);
        QCOMPARE(m_shown, (Shown{{message, 171}}));
        QVERIFY(dlg.isVisible());
        QCOMPARE(dlg.GetItemText(kName), name); // as typed, leading spaces and all
        QCOMPARE(dlg.GetItemText(kFax), fax);
        Press(dlg, ui::IDCANCEL);
    });
    QCOMPARE(result, ui::IDCANCEL);
    // A rejected OK adds neither an entry nor a group.
    QCOMPARE(StoredNumbers(), (QList<int>{1, 2, 3}));
    QVERIFY(Store().Groups().empty());
}

void TestAddItem::addWithGroup_data()
{
    // Item 0 is no group, item 1 the new group, and item 2 the first stored group, Work. Typing
    // the name of an existing group joins that group and adds none.
    QTest::addColumn<int>("groupItem");
    QTest::addColumn<QString>("typedGroup");
    QTest::addColumn<QStringList>("groupsAfter");
    QTest::addColumn<QString>("joined");
    const QStringList two{QStringLiteral("Work"), QStringLiteral("Home")};
    QTest::newRow("no group") << 0 << "" << two << "";
    QTest::newRow("existing group") << 2 << "" << two << "Work";
    QTest::newRow("new group") << 1 << "Friends" << (two + QStringList{QStringLiteral("Friends")})
                               << "Friends";
    QTest::newRow("new group named like an existing one") << 1 << "Home" << two << "Home";
}

void TestAddItem::addWithGroup()
{
    QFETCH(int, groupItem);
    QFETCH(QString, typedGroup);
    QFETCH(QStringList, groupsAfter);
    QFETCH(QString, joined);
    PutEntries(1, 3);
    PutGroup(1, "Work", {1});
    PutGroup(2, "Home");
    CAddItemDlg dlg(Store());
    const int result = RunModal(dlg, [&] {
        auto* group = dlg.ItemAs<QComboBox>(kGroup);
        group->setCurrentIndex(groupItem);
        // The new-group edit and its label show only while item 1 is chosen.
        QCOMPARE(dlg.Item(kNewGroup)->isVisible(), groupItem == 1);
        QCOMPARE(dlg.Item(kNewGroupLabel)->isVisible(), groupItem == 1);
        dlg.SetItemText(kNewGroup, typedGroup);
        // Leading spaces are trimmed before storing, so "  Ann" becomes "Ann". The new entry takes
        // 4, the first free number after 1..3.
        dlg.SetItemText(kName, QStringLiteral("  Ann"));
        dlg.SetItemText(kFax, QStringLiteral("0123"));
        Press(dlg, ui::IDOK);
    });
    QCOMPARE(result, ui::IDOK);
    QVERIFY(m_shown.isEmpty());
    QCOMPARE(dlg.EntryIndexText, QStringLiteral("4"));
    QCOMPARE(dlg.EntryName, QStringLiteral("Ann"));
    QCOMPARE(StoredNumbers(), (QList<int>{1, 2, 3, 4}));
    const SpeedDialEntry& added = Store().SpeedDials().back();
    QCOMPARE(PhoneBookStore::Text(added.Name), QStringLiteral("Ann"));
    QCOMPARE(PhoneBookStore::Text(added.FaxNumber), QStringLiteral("0123"));
    QStringList groups;
    QStringList holding;
    for (const GroupEntry& g : Store().Groups()) {
        groups << PhoneBookStore::Text(g.Name);
        if (MembersOf(g.Name).contains(4))
            holding << PhoneBookStore::Text(g.Name);
    }
    QCOMPARE(groups, groupsAfter);
    // Groups holding entry 4 are joined with backslashes. These rows give at most one.
    QCOMPARE(holding.join(QLatin1Char('\\')), joined);
    // Work's existing member stays first, so the new member is added after it.
    QCOMPARE(MembersOf("Work").first(), 1);
}

void TestAddItem::newGroupWithTenGroups()
{
    // Ten groups are created before the dialog opens. Asking for an eleventh then fails with the
    // no-free-group message, and neither the entry nor the group is added.
    PutEntries(1, 3);
    for (int id = 1; id <= 10; ++id)
        PutGroup(id, QByteArray("G" + QByteArray::number(id)).constData());
    CAddItemDlg dlg(Store());
    const int result = RunModal(dlg, [&] {
        dlg.ItemAs<QComboBox>(kGroup)->setCurrentIndex(1);
        dlg.SetItemText(kNewGroup, QStringLiteral("Eleven"));
        dlg.SetItemText(kName, QStringLiteral("Ann"));
        dlg.SetItemText(kFax, QStringLiteral("0123"));
        Press(dlg, ui::IDOK);
        QCOMPARE(m_shown, (Shown{{IDS_NO_FREE_GROUP, IDS_ADD_ENTRY}}));
        QVERIFY(dlg.isVisible());
        // The new-group edit stays shown so the name can be changed.
        QVERIFY(dlg.Item(kNewGroup)->isVisible());
        Press(dlg, ui::IDCANCEL);
    });
    QCOMPARE(result, ui::IDCANCEL);
    QCOMPARE(StoredNumbers(), (QList<int>{1, 2, 3}));
    QCOMPARE(Store().Groups().size(), std::size_t{10});
}

namespace {
// Entry 7 in groups A and C; the row it comes from shows only "A" (a group view).
void ModifyFixture(CAddItemDlg& dlg)
{
    // The store has entry 7 in A and C, while EntryGroupText names only A. The dialog must take
    // its checks from the store.
    PutEntry(5, "Ann", "555");
    PutEntry(7, "Bob", "777");
    PutGroup(1, "A", {7});
    PutGroup(2, "B");
    PutGroup(3, "C", {5, 7});
    // ModifyMode and the Entry fields fill the dialog as if it were opened on an existing row.
    dlg.ModifyMode = 1;
    dlg.EntryIndexText = QStringLiteral("7");
    dlg.EntryName = QStringLiteral("Bob");
    dlg.EntryFaxNumber = QStringLiteral("777");
    dlg.EntryGroupText = QStringLiteral("A");
}
} // namespace

void TestAddItem::modifyMode()
{
    CAddItemDlg dlg(Store());
    ModifyFixture(dlg);
    const int result = RunModal(dlg, [&] {
        auto* number = dlg.ItemAs<QComboBox>(kNumber);
        QCOMPARE(number->currentText(), QStringLiteral("7"));
        QCOMPARE(number->itemText(1), QStringLiteral("1"));
        // The number combo holds the entry's own number 7 first, then the 198 free numbers (200
        // minus 5 and 7). It is disabled, since modify mode keeps the number.
        QCOMPARE(number->count(), 1 + 198);
        QVERIFY(!number->isEnabled());
        QCOMPARE(dlg.windowTitle(), resources::String(IDS_MODIFY));
        QCOMPARE(dlg.GetItemText(kName), QStringLiteral("Bob"));
        const int filters[] = {22, 21, 22};
        const int tips[] = {147, 148, 147};
        // The name, fax and new-group edits are all CVxEdit with a 32-character limit. Each pairs
        // the input rule and tooltip at the same index in filters and tips.
        const int edits[] = {kName, kFax, kNewGroup};
        for (int i = 0; i < 3; ++i) {
            auto* edit = dlg.ItemAs<CVxEdit>(edits[i]);
            QVERIFY(edit);
            QCOMPARE(edit->Rule().Kind, filters[i]);
            QCOMPARE(edit->maxLength(), 32);
            QCOMPARE(edit->toolTip(), resources::String(tips[i]));
        }
        // In modify mode the group combo and new-group edit give way to the checkbox list of
        // groups.
        QVERIFY(!dlg.Item(kGroup)->isVisible());
        QVERIFY(!dlg.Item(kNewGroup)->isVisible());
        auto* list = dlg.ItemAs<ui::ListView>(kGroupList);
        QVERIFY(list->isVisible());
        QVERIFY(list->HasCheckBoxes());
        QCOMPARE(list->horizontalHeaderItem(0)->text(), resources::String(IDS_COLUMN_USE));
        QCOMPARE(list->horizontalHeaderItem(2)->text(), resources::String(IDS_COLUMN_GROUP_NAME));
        // Column 0 holds the checkboxes and column 2 the names. Column 1 holds the group ids at
        // width 0, so it is not seen.
        QCOMPARE(list->columnWidth(0), 40);
        QCOMPARE(list->columnWidth(1), 0);
        QCOMPARE(list->columnWidth(2), 110);
        QCOMPARE(Column(list, 1), (QStringList{"1", "2", "3"}));
        QCOMPARE(Column(list, 2), (QStringList{"A", "B", "C"}));
        QCOMPARE(Checks(list), (QList<bool>{true, false, true}));
        // Row 0 checked: the header clears all; then row 0 unchecked: it checks all.
        ClickHeader(list, 0);
        QCOMPARE(Checks(list), (QList<bool>{false, false, false}));
        ClickHeader(list, 0);
        QCOMPARE(Checks(list), (QList<bool>{true, true, true}));
        ClickHeader(list, 2); // another column does nothing
        QCOMPARE(Checks(list), (QList<bool>{true, true, true}));
        Press(dlg, ui::IDCANCEL);
    });
    QCOMPARE(result, ui::IDCANCEL);
    // Cancel drops the header toggling: B still has no members.
    QCOMPARE(MembersOf("B"), QList<int>{});
}

// On OK, EntryGroupText is rebuilt from the checked groups in list order, joined with backslashes.
// With none checked it becomes the "no group" text. The name is stored trimmed.
void TestAddItem::modifyApplies_data()
{
    QTest::addColumn<QList<bool>>("checks");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fax");
    QTest::addColumn<QString>("groupText");
    QTest::addColumn<QString>("storedName");
    QTest::newRow("unchanged: group text rebuilt") << QList<bool>{true, false, true} << "Bob"
                                                   << "777"
                                                   << "A\\C"
                                                   << "Bob";
    QTest::newRow("all groups") << QList<bool>{true, true, true} << "Bob"
                                << "777"
                                << "A\\B\\C"
                                << "Bob";
    QTest::newRow("no group") << QList<bool>{false, false, false} << "Bob"
                              << "777" << resources::String(IDS_NO_GROUP) << "Bob";
    QTest::newRow("new name and number") << QList<bool>{true, false, true} << "  Rob"
                                         << "778"
                                         << "A\\C"
                                         << "Rob";
}

void TestAddItem::modifyApplies()
{
    QFETCH(QList<bool>, checks);
    QFETCH(QString, name);
    QFETCH(QString, fax);
    QFETCH(QString, groupText);
    QFETCH(QString, storedName);
    CAddItemDlg dlg(Store());
    ModifyFixture(dlg);
    const int result = RunModal(dlg, [&] {
        auto* list = dlg.ItemAs<ui::ListView>(kGroupList);
        for (int row = 0; row < checks.size(); ++row)
            list->SetCheck(row, checks[row]);
        dlg.SetItemText(kName, name);
        dlg.SetItemText(kFax, fax);
        Press(dlg, ui::IDOK);
    });
    QCOMPARE(result, ui::IDOK);
    QVERIFY(m_shown.isEmpty());
    // The number is never changed by modify, and InitialName keeps the name the dialog opened
    // with.
    QCOMPARE(dlg.EntryIndexText, QStringLiteral("7"));
    QCOMPARE(dlg.EntryName, storedName);
    QCOMPARE(dlg.EntryFaxNumber, fax);
    QCOMPARE(dlg.EntryGroupText, groupText);
    QCOMPARE(dlg.InitialName, QStringLiteral("Bob"));
    QCOMPARE(MembersOf("A").contains(7), checks[0]);
    QCOMPARE(MembersOf("B").contains(7), checks[1]);
    QCOMPARE(MembersOf("C").contains(7), checks[2]);
    // Changing entry 7's memberships leaves entry 5's membership in C alone.
    QVERIFY(MembersOf("C").contains(5));
    QCOMPARE(StoredNumbers(), (QList<int>{5, 7}));
    // Entries are in number order, so index 1 is entry 7 and index 0 is entry 5.
    const SpeedDialEntry& e = Store().SpeedDials()[1];
    QCOMPARE(PhoneBookStore::Text(e.Name), storedName);
    QCOMPARE(PhoneBookStore::Text(e.FaxNumber), fax);
    QCOMPARE(PhoneBookStore::Text(Store().SpeedDials()[0].Name), QStringLiteral("Ann"));
}

void TestAddItem::modifyWithFullGroup()
{
    CAddItemDlg dlg(Store());
    ModifyFixture(dlg);
    // data is a local copy. Groups[1] is B, the second group put. It is filled to kMaxMembers with
    // members 100 onward, then stored back with Put before the dialog runs.
    PhoneBookData data = Store().Data();
    GroupEntry& b = data.Groups[1];
    for (int i = 0; i < kMaxMembers; ++i)
        b.Members[i] = static_cast<std::uint8_t>(100 + i);
    b.MemberCount = kMaxMembers;
    Put(data);
    const int result = RunModal(dlg, [&] {
        dlg.ItemAs<ui::ListView>(kGroupList)->SetCheck(1, true);
        Press(dlg, ui::IDOK);
    });
    QCOMPARE(result, ui::IDOK);
    // The full group is reported but does not stop the OK. The other changes are still applied.
    QCOMPARE(m_shown, (Shown{{IDS_GROUP_FULL, IDS_ADD_TO_GROUP}}));
    QCOMPARE(dlg.EntryGroupText, QStringLiteral("A\\C")); // the full group is left out
    QVERIFY(!MembersOf("B").contains(7));
}

void TestAddItem::modifyKeepsUntouchedBytes_data()
{
    QTest::addColumn<QString>("name"); // empty: left as shown
    QTest::addColumn<QString>("fax");
    QTest::addColumn<QByteArray>("nameBytes");
    QTest::addColumn<QByteArray>("faxBytes");
    QTest::addColumn<bool>("changed");
    // A name stored in 1252 on a Japanese desktop (932): the dialog cannot show "é", so writing
    // its text back would store something else.
    QTest::newRow("number only") << ""
                                 << "778" << QByteArray("Chlo\xe9 Martin") << QByteArray("778") << true;
    QTest::newRow("nothing") << ""
                             << "" << QByteArray("Chlo\xe9 Martin") << QByteArray("777") << false;
    QTest::newRow("name retyped") << "Chloe Martin"
                                  << "" << QByteArray("Chloe Martin") << QByteArray("777") << true;
}

void TestAddItem::modifyKeepsUntouchedBytes()
{
    QFETCH(QString, name);
    QFETCH(QString, fax);
    QFETCH(QByteArray, nameBytes);
    QFETCH(QByteArray, faxBytes);
    QFETCH(bool, changed);
    PutEntry(7, "Chlo\xe9 Martin", "777");
    PutGroup(1, "A", {7});
    // The override changes the code page for this thread only. It is reset before the checks,
    // since a failing QCOMPARE returns at once.
    platform::SetThreadCodePageOverride(932);
    const std::uint64_t revision = Store().Revision();
    CAddItemDlg dlg(Store());
    dlg.ModifyMode = 1;
    dlg.EntryIndexText = QStringLiteral("7");
    // The name is shown through the same text conversion, under the override, so it is not exactly
    // the stored bytes.
    dlg.EntryName = PhoneBookStore::Text(Store().SpeedDials()[0].Name);
    dlg.EntryFaxNumber = QStringLiteral("777");
    const int result = RunModal(dlg, [&] {
        if (!name.isEmpty())
            dlg.SetItemText(kName, name);
        if (!fax.isEmpty())
            dlg.SetItemText(kFax, fax);
        Press(dlg, ui::IDOK);
    });
    platform::SetThreadCodePageOverride(0);
    QCOMPARE(result, ui::IDOK);
    const SpeedDialEntry& e = Store().SpeedDials()[0];
    // With the name untouched, the stored bytes stay exactly as written. Only a retyped name
    // replaces them.
    QCOMPARE(QByteArray(e.Name), nameBytes);
    QCOMPARE(QByteArray(e.FaxNumber), faxBytes);
    // Modifying the entry keeps its membership in A.
    QCOMPARE(MembersOf("A"), QList<int>{7});
    QCOMPARE(Store().Revision() != revision, changed);
}

// F1 in the name edit must open exactly one help URL, for this dialog's context anchor.
void TestAddItem::helpContext()
{
    CAddItemDlg dlg(Store());
    RunModal(dlg, [&] {
        QTest::keyClick(dlg.Item(kName), Qt::Key_F1);
        Press(dlg, ui::IDCANCEL);
    });
    QCOMPARE(m_urls.size(), 1);
    QVERIFY2(m_urls.first().endsWith(QStringLiteral("#context-6005")), qPrintable(m_urls.first()));
}

QTEST_MAIN(TestAddItem)
#include "test_additem.moc"
