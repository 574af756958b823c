// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The group dialogs: the group manager's buttons and commands, creating and editing a group with
// its members, and setting the groups of selected speed-dial entries.
#include "app/Help.h"
#include "app/Messages.h"
#include "app/ResourceBundle.h"
#include "controls/VxEdit.h"
#include "dialogs/GroupDlgs.h"
#include "resources/Ids.h"
#include "support/DialogActions.h"
#include "support/MainWindowFixture.h"
#include "support/MessageRecorder.h"
#include "support/PhoneBookFixture.h"

#include <QComboBox>
#include <QTemporaryDir>

using namespace testsupport;

namespace {
// Control ids used in the group dialogs' templates: the manager's add, delete and modify buttons,
// and kList, which each of the three dialogs has (helpContexts presses F1 on it in every one).
constexpr int kAdd = 1000;
constexpr int kDelete = 1001;
constexpr int kModify = 1002;
constexpr int kName = 1005;
constexpr int kList = 1016;

// Reads the store's groups in store order, converting each stored name with PhoneBookStore::Text.
// Tests compare the whole list, so both order and names must match.
QStringList GroupNames()
{
    QStringList names;
    for (const GroupEntry& g : Store().Groups())
        names << PhoneBookStore::Text(g.Name);
    return names;
}

// Collects the main window's group filter texts top to bottom. The tests expect the all-groups and
// no-group items first, followed by the groups in store order.
QStringList FilterItems(const CDalvenaDlg& main)
{
    QStringList items;
    for (int i = 0; i < main.GroupFilter->count(); ++i)
        items << main.GroupFilter->itemText(i);
    return items;
}

ui::ListView* ListOf(const ui::TemplateDialog& dlg)
{
    return dlg.ItemAs<ui::ListView>(kList);
}

// Double-clicks the centre of column 2 of the given row. Item views take mouse input on their
// viewport, so the event is sent there and not to the view itself.
void DoubleClickRow(ui::ListView* list, int row)
{
    const QRect r = list->visualRect(list->model()->index(row, 2));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
}
} // namespace

class TestGroupDlgs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void managerListAndButtons();
    void addDisabledAtTenGroups();
    void deleteGroups_data();
    void deleteGroups();
    void deleteViewedGroup_data();
    void deleteViewedGroup();
    void renameGroup_data();
    void renameGroup();
    void sameNameGroupsByNumber_data();
    void sameNameGroupsByNumber();
    void createGroup_data();
    void createGroup();
    void hundredCheckedEntries();
    void editWritesMembersCompact();
    void setGroupsOfSelection_data();
    void setGroupsOfSelection();
    void setGroupsWarnsOncePerOk();
    void helpContexts_data();
    void helpContexts();

private:
    // Serves as XDG_DATA_HOME for the whole run, so data written by the dialogs stays inside a
    // temporary directory.
    QTemporaryDir m_home;
    // Filled by RecordMessages with one pair of string ids for each message shown, written in the
    // tests as {text, caption}.
    Shown m_shown;
    // Answers queued for the recorded message boxes. deleteGroups queues 1 to confirm and 2 to
    // cancel.
    QList<int> m_answers;
    // URLs handed to the opener installed in init; helpContexts expects exactly one.
    QStringList m_urls;
};

// The environment is set once, before any dialog or store exists, so every later test uses the
// temporary directory for data and for the debug channel log.
void TestGroupDlgs::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("XDG_DATA_HOME", m_home.path().toLocal8Bit());
    qputenv("DALVENA_DEBUG_CHANNEL", m_home.filePath(QStringLiteral("channel.log")).toLocal8Bit());
}

// Every test starts from an empty store and empty records. The URL opener only records the URL and
// reports success, so pressing F1 opens nothing.
void TestGroupDlgs::init()
{
    ClearStore();
    m_shown.clear();
    m_answers.clear();
    m_urls.clear();
    RecordMessages(m_shown, &m_answers);
    SetUrlOpener([this](const QString& url) {
        m_urls << url;
        return true;
    });
}

// Removes the opener and empties the store, so nothing carries over to the next test.
void TestGroupDlgs::cleanup()
{
    SetUrlOpener({});
    ClearStore();
}

void TestGroupDlgs::managerListAndButtons()
{
    PutEntries(1, 4);
    PutGroup(2, "Work", {1, 0, 3});
    PutGroup(5, "Home", {4});
    CGroupSetDlg dlg(Store());
    const int result = RunModal(dlg, [&] {
        ui::ListView* list = ListOf(dlg);
        QCOMPARE(list->horizontalHeaderItem(2)->text(), resources::String(IDS_COLUMN_MEMBERS));
        QCOMPARE(list->columnWidth(0), 50);
        QCOMPARE(Column(list, 0), (QStringList{"2", "5"}));
        QCOMPARE(Column(list, 1), (QStringList{"Work", "Home"}));
        // The members column counts filled slots only. Work's slots {1, 0, 3} show 2 and Home's
        // {4} shows 1.
        QCOMPARE(Column(list, 2), (QStringList{"2", "1"}));
        QVERIFY(dlg.IsItemEnabled(kAdd));
        QVERIFY(!dlg.IsItemEnabled(kDelete) && !dlg.IsItemEnabled(kModify));
        dlg.OnCommand(kModify); // the disabled button's command
        QCOMPARE(m_shown, (Shown{{IDS_SELECT_GROUP, IDS_MODIFY}}));
        // Selecting a row enables delete and modify. The edit handler below is registered first,
        // because the double click runs the edit dialog modally.
        list->SetSelected(1, true);
        QVERIFY(dlg.IsItemEnabled(kDelete) && dlg.IsItemEnabled(kModify));
        // A double click edits the group: its name, its members checked, the modify caption.
        CGroupNameSetDlg* edit = nullptr;
        WhenModal(
            [&](QWidget* w) {
                edit = qobject_cast<CGroupNameSetDlg*>(w);
                QVERIFY(edit);
                QCOMPARE(edit->windowTitle(), resources::String(IDS_MODIFY));
                QCOMPARE(edit->NameEdit->text(), QStringLiteral("Home"));
                QCOMPARE(Checks(edit->EntryList), (QList<bool>{false, false, false, true}));
                QCOMPARE(edit->EntryList->columnWidth(1), 80);
                Press(*edit, ui::IDCANCEL);
            },
            &dlg);
        DoubleClickRow(list, 1);
        QVERIFY(edit);
        Press(dlg, ui::IDOK);
    });
    // The edit dialog was cancelled, so Home keeps entry 4 as its only member.
    QCOMPARE(result, ui::IDOK);
    QCOMPARE(MembersOf("Home"), QList<int>{4});
}

void TestGroupDlgs::addDisabledAtTenGroups()
{
    PutEntries(1, 3);
    for (int id = 1; id <= 10; ++id)
        PutGroup(id, QByteArray("G" + QByteArray::number(id)).constData(), {1});
    CDalvenaDlg main(Store());
    ShowLoaded(main);
    // The phonebook has just been loaded and is unmodified, so the write button starts out
    // disabled.
    QVERIFY(!main.IsItemEnabled(IDC_WRITE_PHONEBOOK));
    CGroupSetDlg dlg(Store(), &main);
    RunModal(dlg, [&] {
        // Ten groups fill the manager, so Add stays disabled until a group is deleted.
        QVERIFY(!dlg.IsItemEnabled(kAdd));
        ListOf(dlg)->SetSelected(2, true);
        Press(dlg, kDelete);
        // Deleting row 2 shows the confirmation, and the list drops to nine rows, which enables
        // Add again.
        QCOMPARE(m_shown, (Shown{{IDS_DELETE_SELECTED_GROUPS, IDS_DELETE}}));
        QCOMPARE(ListOf(dlg)->GetItemCount(), 9);
        QVERIFY(dlg.IsItemEnabled(kAdd));
        QVERIFY(!dlg.IsItemEnabled(kDelete)); // the refilled list has no selection
        Press(dlg, ui::IDOK);
    });
    // Pressing OK applies the deletion to the store. G3 is gone, and the main window is marked
    // modified, which enables its write button.
    QCOMPARE(Store().Groups().size(), std::size_t{9});
    QVERIFY(!GroupNames().contains(QStringLiteral("G3")));
    QVERIFY(main.IsPhoneBookModified());
    QVERIFY(main.IsItemEnabled(IDC_WRITE_PHONEBOOK));
}

// Each row selects some manager rows, queues an answer for the confirmation, and lists the
// messages expected and the group names left. With nothing selected, no confirmation appears and
// the queued answer goes unused. Answering 2 keeps all three groups. Answering 1 on rows 0 and 2
// removes Alpha and Gamma.
void TestGroupDlgs::deleteGroups_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<int>("answer");
    QTest::addColumn<Shown>("shown");
    QTest::addColumn<QStringList>("left");
    const QStringList all{"Alpha", "Beta", "Gamma"};
    QTest::newRow("nothing selected") << QList<int>{} << 1 << Shown{{IDS_SELECT_GROUP, IDS_DELETE}} << all;
    QTest::newRow("cancelled") << QList<int>{0, 2} << 2 << Shown{{IDS_DELETE_SELECTED_GROUPS, IDS_DELETE}}
                               << all;
    QTest::newRow("two groups") << QList<int>{0, 2} << 1 << Shown{{IDS_DELETE_SELECTED_GROUPS, IDS_DELETE}}
                                << QStringList{"Beta"};
}

void TestGroupDlgs::deleteGroups()
{
    QFETCH(QList<int>, rows);
    QFETCH(int, answer);
    QFETCH(Shown, shown);
    QFETCH(QStringList, left);
    PutEntries(1, 3);
    PutGroup(1, "Alpha", {1});
    PutGroup(2, "Beta", {2});
    PutGroup(3, "Gamma", {1, 3});
    CDalvenaDlg main(Store());
    ShowLoaded(main);
    CGroupSetDlg dlg(Store(), &main);
    m_answers << answer;
    RunModal(dlg, [&] {
        SelectRows(ListOf(dlg), rows);
        dlg.OnCommand(kDelete); // also while the button is disabled
        Press(dlg, ui::IDOK);
    });
    QCOMPARE(m_shown, shown);
    QCOMPARE(GroupNames(), left);
    // The main window's filter is rebuilt as its two fixed items followed by the remaining groups.
    QCOMPARE(FilterItems(main),
             (QStringList{resources::String(IDS_ALL_GROUPS), resources::String(IDS_NO_GROUP)} + left));
    QCOMPARE(StoredNumbers(), (QList<int>{1, 2, 3})); // the members stay in the phonebook
    // The main window counts as modified only when a group was actually removed.
    QCOMPARE(main.IsPhoneBookModified(), left.size() < 3 ? 1 : 0);
    if (left.size() < 3) // the speed-dial list shows what is left
        QCOMPARE(Column(main.SpeedDialList, 3),
                 (QStringList{resources::String(IDS_NO_GROUP), "Beta", resources::String(IDS_NO_GROUP)}));
}

// viewed is the filter index chosen before row 1, the second group, is deleted. Index 0 is all
// groups, 1 is no group, 2 is Alpha, 3 is the second group and 4 is Gamma. Viewing the deleted
// group falls back to index 0. Viewing Gamma follows it from index 4 to 3. A group named like the
// no-group item leaves index 1 on the real item, which then lists entry 2, whose only group was
// deleted.
void TestGroupDlgs::deleteViewedGroup_data()
{
    QTest::addColumn<QString>("secondGroup");
    QTest::addColumn<int>("viewed");
    QTest::addColumn<int>("selectedAfter");
    QTest::addColumn<QStringList>("numbers");
    QTest::newRow("the viewed group") << "Beta" << 3 << 0 << QStringList{"1", "1", "3", "2"};
    QTest::newRow("a group after it") << "Beta" << 4 << 3 << QStringList{"1", "3"};
    QTest::newRow("a group named like the no-group item")
        << resources::String(IDS_NO_GROUP) << 1 << 1 << QStringList{"2"};
}

void TestGroupDlgs::deleteViewedGroup()
{
    QFETCH(QString, secondGroup);
    QFETCH(int, viewed);
    QFETCH(int, selectedAfter);
    QFETCH(QStringList, numbers);
    PutEntries(1, 3);
    PutGroup(1, "Alpha", {1});
    PutGroup(2, secondGroup.toLatin1().constData(), {2});
    PutGroup(3, "Gamma", {1, 3});
    CDalvenaDlg main(Store());
    ShowLoaded(main);
    // setCurrentIndex alone does not emit activated, which Qt emits only on user interaction. The
    // signal is therefore emitted by hand so the main window applies the choice.
    main.OnCommand(IDC_VIEW_BY_GROUP);
    main.GroupFilter->setCurrentIndex(viewed);
    emit main.GroupFilter->activated(viewed);
    CGroupSetDlg dlg(Store(), &main);
    RunModal(dlg, [&] {
        SelectRows(ListOf(dlg), {1});
        Press(dlg, kDelete);
        Press(dlg, ui::IDOK);
    });
    QCOMPARE(FilterItems(main), (QStringList{resources::String(IDS_ALL_GROUPS),
                                             resources::String(IDS_NO_GROUP), "Alpha", "Gamma"}));
    QCOMPARE(main.GroupFilter->currentIndex(), selectedAfter);
    QCOMPARE(Column(main.SpeedDialList, 0), numbers);
}

// A group may keep its own name. Another group's name and the filter's no-group text are both
// refused, and the names stay as they were.
void TestGroupDlgs::renameGroup_data()
{
    QTest::addColumn<QString>("newName");
    QTest::addColumn<Shown>("shown");
    QTest::addColumn<QStringList>("groups");
    QTest::newRow("own name") << "Work" << Shown{} << QStringList{"Work", "Home"};
    QTest::newRow("another group's name")
        << "Home" << Shown{{IDS_GROUP_NAME_USED, IDS_MODIFY}} << QStringList{"Work", "Home"};
    QTest::newRow("new name") << "Office" << Shown{} << QStringList{"Office", "Home"};
    QTest::newRow("the no-group item's name")
        << resources::String(IDS_NO_GROUP) << Shown{{IDS_GROUP_NAME_USED, IDS_MODIFY}}
        << QStringList{"Work", "Home"};
}

void TestGroupDlgs::renameGroup()
{
    QFETCH(QString, newName);
    QFETCH(Shown, shown);
    QFETCH(QStringList, groups);
    // No expected message means the new name is accepted.
    const bool accepted = shown.isEmpty();
    PutEntries(1, 3);
    PutGroup(1, "Work", {2, 3});
    PutGroup(2, "Home", {1});
    CDalvenaDlg main(Store());
    ShowLoaded(main);
    // The group view with this group chosen in the filter box.
    main.OnCommand(IDC_VIEW_BY_GROUP);
    // Index 2 is Work, the first group after the two fixed items. The list is refreshed directly
    // because no activated signal is sent.
    main.GroupFilter->setCurrentIndex(2);
    main.RefreshSpeedDialList();
    QCOMPARE(Column(main.SpeedDialList, 3), (QStringList{"Work", "Work"}));

    CGroupSetDlg dlg(Store(), &main);
    RunModal(dlg, [&] {
        ListOf(dlg)->SetSelected(0, true);
        int editResult = 0;
        WhenModal(
            [&](QWidget* w) {
                auto* edit = qobject_cast<CGroupNameSetDlg*>(w);
                QVERIFY(edit);
                edit->NameEdit->setText(newName);
                Press(*edit, ui::IDOK);
                // A refused name leaves the edit dialog open, so the handler cancels it to let the
                // manager continue.
                QCOMPARE(edit->isVisible(), !accepted);
                if (edit->isVisible())
                    Press(*edit, ui::IDCANCEL);
                editResult = edit->result();
            },
            &dlg);
        Press(dlg, kModify);
        QCOMPARE(editResult, accepted ? ui::IDOK : ui::IDCANCEL);
        Press(dlg, ui::IDOK);
    });
    QCOMPARE(m_shown, shown);
    QCOMPARE(GroupNames(), groups);
    // Renaming never changes members: Home keeps {1}, and the renamed or unchanged first group
    // keeps {2, 3}.
    QCOMPARE(MembersOf("Home"), QList<int>{1});
    QCOMPARE(MembersOf(groups.first().toLatin1().constData()), (QList<int>{2, 3}));
    // A group renamed to its own name is not changed: nothing to write.
    QCOMPARE(main.IsPhoneBookModified(), accepted && newName != QLatin1String("Work"));
    QCOMPARE(FilterItems(main), (QStringList{resources::String(109), resources::String(110)} + groups));
    // After the rename, the filter stays on the same group under its current name, and the
    // speed-dial list shows that name for both of its members.
    QCOMPARE(main.GroupFilter->currentText(), groups.first());
    QCOMPARE(Column(main.SpeedDialList, 3), (QStringList{groups.first(), groups.first()}));
}

void TestGroupDlgs::sameNameGroupsByNumber_data()
{
    QTest::addColumn<int>("command");
    QTest::newRow("delete") << kDelete;
    QTest::newRow("modify") << kModify;
}

// Two groups may show one name (a device's names read in another code page): the row chosen is the
// group changed, not the first group of that name.
void TestGroupDlgs::sameNameGroupsByNumber()
{
    QFETCH(int, command);
    PutEntries(1, 3);
    PutGroup(1, "Crew", {1});
    PutGroup(2, "Crew", {2, 3});
    CDalvenaDlg main(Store());
    ShowLoaded(main);
    CGroupSetDlg dlg(Store(), &main);
    // Queued to confirm the deletion when the command is delete.
    m_answers << ui::IDOK;
    RunModal(dlg, [&] {
        // Row 1 is group 2, the second of the two groups named Crew.
        ListOf(dlg)->SetSelected(1, true);
        QList<int> checked;
        if (command == kModify)
            WhenModal(
                [&](QWidget* w) {
                    auto* edit = qobject_cast<CGroupNameSetDlg*>(w);
                    QVERIFY(edit);
                    for (int row = 0; row < edit->EntryList->GetItemCount(); ++row)
                        if (edit->EntryList->GetCheck(row))
                            checked << edit->EntryList->GetItemText(row, 1).toInt();
                    edit->NameEdit->setText(QStringLiteral("Other"));
                    Press(*edit, ui::IDOK);
                },
                &dlg);
        Press(dlg, command);
        if (command == kModify)
            QCOMPARE(checked, (QList<int>{2, 3})); // the chosen group's members
        Press(dlg, ui::IDOK);
    });
    QList<std::tuple<int, QString, int>> groups;
    for (const GroupEntry& g : Store().Groups())
        groups << std::make_tuple(int(g.GroupId), PhoneBookStore::Text(g.Name), int(g.MemberCount));
    // Only group 2 is affected. Deleting removes it, and modifying renames it to Other while
    // keeping its two members.
    if (command == kDelete)
        QCOMPARE(groups, (QList<std::tuple<int, QString, int>>{{1, "Crew", 1}}));
    else
        QCOMPARE(groups, (QList<std::tuple<int, QString, int>>{{1, "Crew", 1}, {2, "Other", 2}}));
}

// The empty name, a used name, and either fixed filter text are each refused with a message, and
// no group is created. Checking rows 0 and 2 of the list ordered 9, 3, 5 makes Team's members {9,
// 5}, in row order.
void TestGroupDlgs::createGroup_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("checkedRows");
    QTest::addColumn<Shown>("shown");
    QTest::addColumn<QList<int>>("members");
    QTest::newRow("empty name") << "" << QList<int>{0} << Shown{{IDS_ENTER_GROUP_NAME, IDS_ADD_ENTRY}}
                                << QList<int>{};
    QTest::newRow("name in use") << "Work" << QList<int>{0} << Shown{{IDS_GROUP_NAME_USED, IDS_ADD_ENTRY}}
                                 << QList<int>{};
    QTest::newRow("the all-groups item's name")
        << resources::String(IDS_ALL_GROUPS) << QList<int>{0} << Shown{{IDS_GROUP_NAME_USED, IDS_ADD_ENTRY}}
        << QList<int>{};
    QTest::newRow("the no-group item's name") << resources::String(IDS_NO_GROUP) << QList<int>{0}
                                              << Shown{{IDS_GROUP_NAME_USED, IDS_ADD_ENTRY}} << QList<int>{};
    QTest::newRow("new group") << "Team" << QList<int>{0, 2} << Shown{} << QList<int>{9, 5};
}

void TestGroupDlgs::createGroup()
{
    QFETCH(QString, name);
    QFETCH(QList<int>, checkedRows);
    QFETCH(Shown, shown);
    QFETCH(QList<int>, members);
    PutEntry(9, "Nine", "9");
    PutEntry(3, "Three", "3");
    PutEntry(5, "Five", "5");
    PutGroup(1, "Work", {3});
    CGroupNameSetDlg dlg(Store());
    const int result = RunModal(dlg, [&] {
        // The entry rows follow the order entries were put into the store, not numeric order.
        QCOMPARE(Column(dlg.EntryList, 1), (QStringList{"9", "3", "5"}));
        QCOMPARE(Column(dlg.EntryList, 3), (QStringList{"9", "3", "5"}));
        QCOMPARE(dlg.NameEdit->Rule().Kind, 22);
        QCOMPARE(dlg.NameEdit->maxLength(), 32);
        for (int row : checkedRows)
            dlg.EntryList->SetCheck(row, true);
        dlg.NameEdit->setText(name);
        Press(dlg, ui::IDOK);
    });
    QCOMPARE(m_shown, shown);
    QCOMPARE(result, shown.isEmpty() ? ui::IDOK : -1); // a refusal keeps the dialog open
    QCOMPARE(GroupNames(), shown.isEmpty() ? (QStringList{"Work", name}) : QStringList{"Work"});
    if (shown.isEmpty()) {
        QCOMPARE(MembersOf("Team"), members);
        // The new group is numbered 2, after Work's 1, and its member count equals the number of
        // rows checked.
        QCOMPARE(Store().Groups().back().GroupId, std::uint8_t{2});
        QCOMPARE(Store().Groups().back().MemberCount, std::uint8_t(members.size()));
    }
}

void TestGroupDlgs::hundredCheckedEntries()
{
    PutEntries(1, 120);
    CGroupNameSetDlg dlg(Store());
    const int result = RunModal(dlg, [&] {
        // Clicking the header checks rows from the top but stops at 99, the most a group holds.
        // Rows 99 and 119 are then checked by hand.
        ClickHeader(dlg.EntryList, 0);
        QList<bool> expected(120, false);
        std::fill(expected.begin(), expected.begin() + 99, true);
        QCOMPARE(Checks(dlg.EntryList), expected); // a group holds 99
        dlg.EntryList->SetCheck(99, true);
        dlg.EntryList->SetCheck(119, true);
        dlg.NameEdit->setText(QStringLiteral("Big"));
        Press(dlg, ui::IDOK);
    });
    // The full-group warning appears once. OK still accepts the dialog, which keeps entries 1 to
    // 99 and drops the two extra checks.
    QCOMPARE(m_shown, (Shown{{IDS_GROUP_FULL, IDS_ADD_ENTRY}}));
    QCOMPARE(result, ui::IDOK);
    QList<int> first99;
    for (int i = 1; i <= 99; ++i)
        first99 << i;
    QCOMPARE(MembersOf("Big"), first99);
    QCOMPARE(Store().Groups().front().MemberCount, std::uint8_t{99});
}

void TestGroupDlgs::editWritesMembersCompact()
{
    PutEntry(3, "Three", "3");
    PutEntry(5, "Five", "5");
    PutEntry(7, "Seven", "7");
    PutGroup(1, "A", {5, 0, 3});
    CGroupNameSetDlg dlg(Store());
    // EditMode and GroupName are set before the dialog runs, so it opens on group A's existing
    // members instead of creating a group.
    dlg.EditMode = 1;
    dlg.GroupName = QStringLiteral("A");
    const int result = RunModal(dlg, [&] {
        // Rows are entries 3, 5 and 7. A's slots {5, 0, 3} check the first two rows, and the empty
        // slot is ignored.
        QCOMPARE(Checks(dlg.EntryList), (QList<bool>{true, true, false}));
        dlg.EntryList->SetCheck(2, true);
        Press(dlg, ui::IDOK);
    });
    QCOMPARE(result, ui::IDOK);
    QVERIFY(m_shown.isEmpty());
    const GroupEntry& g = Store().Groups().front();
    QCOMPARE(g.MemberCount, std::uint8_t{3});
    // The members are rewritten in row order without the gap: 3, 5, 7, with the fourth slot zero.
    QCOMPARE((QList<int>{g.Members[0], g.Members[1], g.Members[2], g.Members[3]}), (QList<int>{3, 5, 7, 0}));
    QCOMPARE(dlg.OldName, QStringLiteral("A"));
}

// Entries 1 and 3 are the selection, and checks are given for groups A, B and C in that order. A
// checked group gains both entries, and an unchecked group loses both. Entries 2 and 4 keep their
// memberships, so B always retains 2.
void TestGroupDlgs::setGroupsOfSelection_data()
{
    QTest::addColumn<QList<bool>>("checks");
    QTest::addColumn<QList<int>>("inA");
    QTest::addColumn<QList<int>>("inB");
    QTest::addColumn<QList<int>>("inC");
    QTest::newRow("marks as shown") << QList<bool>{true, true, false} << QList<int>{1, 3}
                                    << QList<int>{1, 2, 3} << QList<int>{};
    QTest::newRow("changed marks") << QList<bool>{false, true, true} << QList<int>{} << QList<int>{1, 2, 3}
                                   << QList<int>{1, 3};
    QTest::newRow("no group") << QList<bool>{false, false, false} << QList<int>{} << QList<int>{2}
                              << QList<int>{};
}

void TestGroupDlgs::setGroupsOfSelection()
{
    QFETCH(QList<bool>, checks);
    QFETCH(QList<int>, inA);
    QFETCH(QList<int>, inB);
    QFETCH(QList<int>, inC);
    PutEntries(1, 4);
    PutGroup(1, "A", {1});
    PutGroup(2, "B", {1, 2});
    PutGroup(3, "C");
    CModifyGroupDlg dlg(Store());
    // Numbers are the selected speed-dial entries whose groups are being set.
    dlg.Numbers = {1, 3};
    const int result = RunModal(dlg, [&] {
        ui::ListView* list = dlg.GroupList;
        QCOMPARE(list->columnWidth(0), 50);
        // Column 1 has zero width, so it is hidden.
        QCOMPARE(list->columnWidth(1), 0);
        QCOMPARE(list->columnWidth(2), 160);
        QCOMPARE(Column(list, 2), (QStringList{"A", "B", "C"}));
        // Checks start from the groups of the first selected entry. From that mixed state, the
        // first header click clears every row and the second checks every row.
        QCOMPARE(Checks(list), (QList<bool>{true, true, false})); // those of entry 1
        ClickHeader(list, 0);
        QCOMPARE(Checks(list), (QList<bool>{false, false, false}));
        ClickHeader(list, 0);
        QCOMPARE(Checks(list), (QList<bool>{true, true, true}));
        for (int row = 0; row < 3; ++row)
            list->SetCheck(row, checks[row]);
        Press(dlg, ui::IDOK);
    });
    QCOMPARE(result, ui::IDOK);
    QVERIFY(m_shown.isEmpty());
    QCOMPARE(MembersOf("A"), inA);
    QCOMPARE(MembersOf("B"), inB);
    QCOMPARE(MembersOf("C"), inC);
}

void TestGroupDlgs::setGroupsWarnsOncePerOk()
{
    PutEntries(1, 4);
    PutGroup(1, "A");
    PutGroup(2, "Full");
    // Full is filled with kMaxMembers slots through a copy of the raw data, which Put writes back
    // to the store.
    PhoneBookData data = Store().Data();
    GroupEntry& full = data.Groups[1];
    for (int i = 0; i < kMaxMembers; ++i)
        full.Members[i] = static_cast<std::uint8_t>(100 + i);
    full.MemberCount = kMaxMembers;
    Put(data);
    CModifyGroupDlg dlg(Store());
    dlg.Numbers = {2, 4};
    RunModal(dlg, [&] {
        dlg.GroupList->SetCheck(0, true);
        dlg.GroupList->SetCheck(1, true);
        Press(dlg, ui::IDOK);
    });
    // Full cannot take either selected entry, yet the warning is shown once per OK, not once per
    // entry. A still receives both entries.
    QCOMPARE(m_shown, (Shown{{IDS_GROUP_FULL, IDS_ADD_TO_GROUP}}));
    QCOMPARE(MembersOf("A"), (QList<int>{2, 4}));
}

// which indexes the dialogs array in helpContexts.
void TestGroupDlgs::helpContexts_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("group manager") << 0;
    QTest::newRow("group name and members") << 1;
    QTest::newRow("groups of the selection") << 2;
}

void TestGroupDlgs::helpContexts()
{
    QFETCH(int, which);
    CGroupSetDlg manager(Store());
    CGroupNameSetDlg nameSet(Store());
    CModifyGroupDlg modify(Store());
    // All three dialogs are built, but only the one picked by which is run.
    ui::TemplateDialog* dialogs[] = {&manager, &nameSet, &modify};
    ui::TemplateDialog& dlg = *dialogs[which];
    RunModal(dlg, [&] {
        QTest::keyClick(dlg.Item(kList), Qt::Key_F1);
        Press(dlg, ui::IDOK);
    });
    QCOMPARE(m_urls.size(), 1);
    // F1 on the list opens help once, and the URL must end with the same context for each of the
    // three dialogs.
    QVERIFY2(m_urls.first().endsWith(QStringLiteral("#context-6012")), qPrintable(m_urls.first()));
}

QTEST_MAIN(TestGroupDlgs)
#include "test_groupdlgs.moc"
