// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's editing commands: add, delete, modify (also by double click), save the typed
// entry, the right-click menu with the group membership dialog, and the group settings command.
#include "app/Messages.h"
#include "app/ResourceBundle.h"
#include "controls/VxEdit.h"
#include "dialogs/AddItemDlg.h"
#include "dialogs/GroupDlgs.h"
#include "resources/Ids.h"
#include "support/DialogActions.h"
#include "support/MainWindowFixture.h"
#include "support/MessageRecorder.h"
#include "support/PhoneBookFixture.h"

#include <QComboBox>
#include <QMenu>
#include <QTemporaryDir>

using namespace testsupport;

namespace {

/// Runs `action` on the next modal dialog, which must be a D; a dialog left open ends with -1.
template <class D> void OnNextDialog(std::function<void(D&)> action)
{
    // WhenModal hands over the next modal dialog while the command that opened it is still
    // running.
    WhenModal([action](QWidget* w) {
        // qobject_cast gives null for any other dialog type, which the QVERIFY reports.
        auto* d = qobject_cast<D*>(w);
        QVERIFY(d);
        action(*d);
        // A dialog that the action didn't close would keep its modal loop running and the test
        // waiting; done(-1) ends it.
        if (d->isVisible())
            d->done(-1);
    });
}

// The four columns are number, name, fax number and group text.
QStringList Row(const ui::ListView* list, int row)
{
    QStringList texts;
    for (int c = 0; c < 4; ++c)
        texts << list->GetItemText(row, c);
    return texts;
}

/// Every row shows the name and fax number its entry has in the store.
void CheckRowsFollowStore(const ui::ListView* list)
{
    for (int row = 0; row < list->GetItemCount(); ++row) {
        const SpeedDialEntry* entry = nullptr;
        // The row's number in column 0 is matched against each entry's Index, and the last match
        // wins.
        for (const SpeedDialEntry& e : Store().SpeedDials())
            if (QString::number(e.Index) == list->GetItemText(row, 0))
                entry = &e;
        // A row whose number no entry has fails, naming that number.
        QVERIFY2(entry, qPrintable(list->GetItemText(row, 0)));
        // Compared through PhoneBookStore::Text, the form in which the list shows the stored
        // bytes.
        QCOMPARE(list->GetItemText(row, 1), PhoneBookStore::Text(entry->Name));
        QCOMPARE(list->GetItemText(row, 2), PhoneBookStore::Text(entry->FaxNumber));
    }
}

/// Shows the view for an item of the group filter as a choice of the user does; -1: all entries.
void ShowView(CDalvenaDlg& main, int filterItem)
{
    // -1 leaves the starting view of all entries untouched.
    if (filterItem < 0)
        return;
    // Switches to the group view first, so the filter's choice takes effect.
    main.OnCommand(IDC_VIEW_BY_GROUP);
    // Filter items, as groupsNamedLikeViewItems shows: 0 is all groups, 1 the entries without a
    // group, and 2 on the groups in store order.
    main.GroupFilter->setCurrentIndex(filterItem);
    // setCurrentIndex doesn't emit activated, which Qt sends only for a user's choice, so it is
    // emitted here to run the window's handler.
    emit main.GroupFilter->activated(filterItem);
}
} // namespace

// Every slot starts from an empty store, because init clears it and routes message boxes to the
// recorder, and cleanup clears it again.
class TestEditing : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void keyboardOpensEntryMenu_data();
    void keyboardOpensEntryMenu();
    void addEntry_data();
    void addEntry();
    void deleteEntries_data();
    void deleteEntries();
    void deleteEntryShownTwice();
    void deleteThroughOneRowRemovesEvery_data();
    void deleteThroughOneRowRemovesEvery();
    void modifyWithoutRow();
    void modifyEntry_data();
    void modifyEntry();
    void modifyUpdatesEveryRow_data();
    void modifyUpdatesEveryRow();
    void addToGroupUpdatesEveryRow_data();
    void addToGroupUpdatesEveryRow();
    void groupsNamedLikeViewItems();
    void saveTypedEntry_data();
    void saveTypedEntry();
    void saveTypedEntryBeforeRead();
    void rightClickMenu();
    void groupSettingsCommand();

private:
    // Becomes XDG_DATA_HOME, so any files the program writes under its data directory land in a
    // temporary folder.
    QTemporaryDir m_home;
    // Message boxes shown during a case, recorded as pairs of string IDs.
    Shown m_shown;
    // Answers for the message boxes, queued by a case before the command that asks.
    QList<int> m_answers;
};

void TestEditing::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("XDG_DATA_HOME", m_home.path().toLocal8Bit());
    // The debug channel goes to a file in the same temporary folder.
    qputenv("DALVENA_DEBUG_CHANNEL", m_home.filePath(QStringLiteral("channel.log")).toLocal8Bit());
}

void TestEditing::init()
{
    ClearStore();
    m_shown.clear();
    m_answers.clear();
    // From here on, message boxes are recorded into m_shown and answered from m_answers.
    RecordMessages(m_shown, &m_answers);
}

void TestEditing::cleanup()
{
    ClearStore();
}

void TestEditing::addEntry_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<int>("modified");
    QTest::addColumn<bool>("roomLeft");
    // 3 stored entries. A cancelled add changes nothing and leaves room for more.
    QTest::newRow("confirmed") << 3 << true << 1 << true;
    QTest::newRow("cancelled") << 3 << false << 0 << true;
    // 199 stored entries: the added one takes the last of 200 numbers, after which Add and Import
    // turn off.
    QTest::newRow("last free number") << 199 << true << 1 << false;
}

void TestEditing::addEntry()
{
    QFETCH(int, stored);
    QFETCH(bool, confirm);
    QFETCH(int, modified);
    QFETCH(bool, roomLeft);
    // Entries numbered 1 through stored.
    PutEntries(1, stored);
    CDalvenaDlg main(Store());
    ShowLoaded(main);
    QVERIFY(main.IsItemEnabled(IDC_ADD_ENTRY));
    // 1005 and 1006 are the name and fax edits, and ModifyMode 0 means adding.
    OnNextDialog<CAddItemDlg>([&](CAddItemDlg& dlg) {
        QCOMPARE(dlg.ModifyMode, 0);
        dlg.SetItemText(1005, QStringLiteral("Ann"));
        dlg.SetItemText(1006, QStringLiteral("0123"));
        Press(dlg, confirm ? ui::IDOK : ui::IDCANCEL);
    });
    // The dialog opens and is handled inside this call.
    main.OnCommand(IDC_ADD_ENTRY);
    const int count = stored + (confirm ? 1 : 0);
    QCOMPARE(int(Store().SpeedDials().size()), count);
    QCOMPARE(main.SpeedDialList->GetItemCount(), count); // refreshed by the dialog
    // IsPhoneBookModified gives 1 or 0, compared as an int.
    QCOMPARE(main.IsPhoneBookModified(), modified);
    // Writing the phone book is offered only once something has changed.
    QCOMPARE(main.IsItemEnabled(IDC_WRITE_PHONEBOOK), modified == 1);
    QCOMPARE(main.IsItemEnabled(IDC_ADD_ENTRY), roomLeft);
    QCOMPARE(main.IsItemEnabled(IDC_IMPORT), roomLeft);
}

void TestEditing::deleteEntries_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<int>("answer");
    QTest::addColumn<Shown>("shown");
    QTest::addColumn<QList<int>>("left");
    QTest::addColumn<bool>("key"); // the Delete key on the list instead of the button
    const QList<int> all{1, 2, 3, 4, 5, 6};
    // The confirmation that comes before any deletion.
    const Shown confirm{{IDS_DELETE_SELECTED_ITEMS, IDS_DELETE}};
    // The button with no selection shows a message asking for one, and the queued answer goes
    // unused.
    QTest::newRow("nothing selected")
        << QList<int>{} << 1 << Shown{{IDS_SELECT_ENTRY, IDS_DELETE}} << all << false;
    // Answer 2 declines the confirmation, so all six entries stay.
    QTest::newRow("not confirmed") << QList<int>{1, 2} << 2 << confirm << all << false;
    // Rows 1, 2 and 4 of the list of entries 1 to 6 are entries 2, 3 and 5, which leaves 1, 4 and
    // 6.
    QTest::newRow("three rows") << QList<int>{1, 2, 4} << 1 << confirm << QList<int>{1, 4, 6} << false;
    // The Delete key with no selection shows nothing at all, unlike the button.
    QTest::newRow("key, nothing selected") << QList<int>{} << 1 << Shown{} << all << true;
    QTest::newRow("key, not confirmed") << QList<int>{1, 2} << 2 << confirm << all << true;
    QTest::newRow("key, three rows") << QList<int>{1, 2, 4} << 1 << confirm << QList<int>{1, 4, 6} << true;
}

void TestEditing::deleteEntries()
{
    QFETCH(QList<int>, rows);
    QFETCH(int, answer);
    QFETCH(Shown, shown);
    QFETCH(QList<int>, left);
    QFETCH(bool, key);
    PutEntries(1, 6);
    // A holds 2 and 4, B holds 3, 5 and 6; deleting 2, 3 and 5 must leave A with 4 and B with 6.
    PutGroup(1, "A", {2, 4});
    PutGroup(2, "B", {3, 5, 6});
    CDalvenaDlg main(Store());
    ShowLoaded(main);
    SelectRows(main.SpeedDialList, rows);
    // Queued before the command, which asks its question while it runs.
    m_answers << answer;
    if (key)
        QTest::keyClick(main.SpeedDialList, Qt::Key_Delete);
    else
        main.OnCommand(IDC_DELETE_ENTRY);
    QCOMPARE(m_shown, shown);
    QCOMPARE(StoredNumbers(), left);
    // Every remaining group member is a remaining entry.
    for (const char* group : {"A", "B"})
        for (int m : MembersOf(group))
            QVERIFY2(left.contains(m), group);
    const bool deleted = left.size() < 6;
    QCOMPARE(MembersOf("B"), deleted ? QList<int>{6} : (QList<int>{3, 5, 6}));
    QCOMPARE(main.IsPhoneBookModified(), deleted ? 1 : 0);
    QCOMPARE(main.IsItemEnabled(IDC_WRITE_PHONEBOOK), main.IsPhoneBookModified() == 1);
    QCOMPARE(Column(main.SpeedDialList, 0).size(), left.size());
    if (deleted) {
        QCOMPARE(Column(main.SpeedDialList, 0), (QStringList{"1", "4", "6"}));
        // Row 1 is now entry 4, still shown in A.
        QCOMPARE(main.SpeedDialList->GetItemText(1, 3), QStringLiteral("A"));
        // Delete is off after the deletion.
        QVERIFY(!main.IsItemEnabled(IDC_DELETE_ENTRY));
    }
}

void TestEditing::deleteEntryShownTwice()
{
    // Entries 4 to 6: 5 belongs to A and B, and 4 to B.
    PutEntries(4, 6);
    PutGroup(1, "A", {5});
    PutGroup(2, "B", {5, 4});
    CDalvenaDlg main(Store());
    ShowLoaded(main);
    main.OnCommand(IDC_VIEW_BY_GROUP); // all groups: members of A, of B, then the ungrouped
    // 5 appears twice, once per group, and B lists 5 before 4.
    QCOMPARE(Column(main.SpeedDialList, 0), (QStringList{"5", "5", "4", "6"}));
    // Both rows of the same entry are selected; the entry is deleted once, and both groups lose
    // it.
    SelectRows(main.SpeedDialList, {0, 1});
    main.OnCommand(IDC_DELETE_ENTRY);
    QCOMPARE(StoredNumbers(), (QList<int>{4, 6}));
    QCOMPARE(Column(main.SpeedDialList, 0), (QStringList{"4", "6"}));
    QCOMPARE(MembersOf("B"), QList<int>{4});
    QCOMPARE(MembersOf("A"), QList<int>{});
}

void TestEditing::deleteThroughOneRowRemovesEvery_data()
{
    QTest::addColumn<int>("row");
    QTest::newRow("its row under A") << 0;
    QTest::newRow("its row under B") << 1;
}

// An entry shown under two groups: deleting it through either row leaves no row that could still
// send to it, join a group or be modified.
void TestEditing::deleteThroughOneRowRemovesEvery()
{
    QFETCH(int, row);
    PutEntries(4, 6);
    PutGroup(1, "A", {5});
    PutGroup(2, "B", {5});
    CDalvenaDlg main(Store());
    ShowLoaded(main);
    main.OnCommand(IDC_VIEW_BY_GROUP);
    // Entry 5 has a row under each group, and either one is selected.
    QCOMPARE(Column(main.SpeedDialList, 0), (QStringList{"5", "5", "4", "6"}));
    SelectRows(main.SpeedDialList, {row});
    main.OnCommand(IDC_DELETE_ENTRY);
    QCOMPARE(StoredNumbers(), (QList<int>{4, 6}));
    QCOMPARE(Column(main.SpeedDialList, 0), (QStringList{"4", "6"}));
    // Deleting through one row takes 5 out of both groups.
    QVERIFY(MembersOf("A").isEmpty() && MembersOf("B").isEmpty());
    // The remaining rows go to the recipients, and only E4 and E6 arrive, under the names
    // PutEntries gave them.
    SelectRows(main.SpeedDialList, {0, 1});
    main.OnCommand(IDC_ADD_RECIPIENTS);
    QCOMPARE(Column(main.RecipientList, 0), (QStringList{"E4", "E6"}));
}

void TestEditing::modifyWithoutRow()
{
    CDalvenaDlg main(Store());
    ShowLoaded(main);
    main.OnCommand(IDC_MODIFY_ENTRY); // an empty list: nothing at all
    QVERIFY(m_shown.isEmpty());
    // Entries are put in after the window exists, and SetLoaded follows before the command.
    PutEntries(1, 2);
    main.SetLoaded();
    main.OnCommand(IDC_MODIFY_ENTRY);
    // With rows present but none selected, one message is shown; the pair holds its string IDs as
    // plain numbers.
    QCOMPARE(m_shown, (Shown{{127, 118}}));
    QVERIFY(!main.IsPhoneBookModified());
}

void TestEditing::modifyEntry_data()
{
    QTest::addColumn<bool>("groupView");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QStringList>("rowAfter");
    QTest::addColumn<int>("modified");
    // Entry 5 is named E5 with fax 50 and belongs to A and B, which the all-entries view joins
    // with a backslash.
    QTest::newRow("unchanged") << false << false << "" << true << QStringList{"5", "E5", "50", "A\\B"} << 0;
    QTest::newRow("new name") << false << false << "Eve" << true << QStringList{"5", "Eve", "50", "A\\B"}
                              << 1;
    // Double-clicking a row opens the same dialog as the command.
    QTest::newRow("double click") << false << true << "Eve" << true << QStringList{"5", "Eve", "50", "A\\B"}
                                  << 1;
    QTest::newRow("cancelled") << false << false << "Eve" << false << QStringList{"5", "E5", "50", "A\\B"}
                               << 0;
    // OK without a change: nothing to write. The refilled row shows the viewed group again.
    QTest::newRow("group view, unchanged")
        << true << false << "" << true << QStringList{"5", "E5", "50", "A"} << 0;
}

void TestEditing::modifyEntry()
{
    QFETCH(bool, groupView);
    QFETCH(bool, doubleClick);
    QFETCH(QString, newName);
    QFETCH(bool, confirm);
    QFETCH(QStringList, rowAfter);
    QFETCH(int, modified);
    PutEntries(4, 6);
    PutGroup(1, "A", {5});
    PutGroup(2, "B", {5});
    CDalvenaDlg main(Store());
    ShowLoaded(main);
    // Group view on filter item 2, group A. The list is refilled by a direct call, not through
    // activated.
    if (groupView) {
        main.OnCommand(IDC_VIEW_BY_GROUP);
        main.GroupFilter->setCurrentIndex(2); // A
        main.RefreshSpeedDialList();
    }
    // Entry 5 is row 1 among 4, 5 and 6, but row 0 when only A is shown.
    const int row = groupView ? 0 : 1;
    QCOMPARE(main.SpeedDialList->GetItemText(row, 0), QStringLiteral("5"));
    OnNextDialog<CAddItemDlg>([&](CAddItemDlg& dlg) {
        QCOMPARE(dlg.ModifyMode, 1);
        QCOMPARE(dlg.EntryIndexText, QStringLiteral("5"));
        // In group view the dialog shows only the group being viewed.
        QCOMPARE(dlg.EntryGroupText, groupView ? QStringLiteral("A") : QStringLiteral("A\\B"));
        if (!newName.isEmpty())
            dlg.SetItemText(1005, newName);
        Press(dlg, confirm ? ui::IDOK : ui::IDCANCEL);
    });
    if (doubleClick) {
        // The double click lands on the centre of the row's name cell.
        const QRect r = main.SpeedDialList->visualRect(main.SpeedDialList->model()->index(row, 1));
        QTest::mouseDClick(main.SpeedDialList->viewport(), Qt::LeftButton, {}, r.center());
    } else {
        main.SpeedDialList->SetSelected(row, true);
        main.OnCommand(IDC_MODIFY_ENTRY);
    }
    QCOMPARE(Row(main.SpeedDialList, row), rowAfter);
    // The refilled row is still selected.
    QVERIFY(main.SpeedDialList->IsSelected(row));
    QCOMPARE(main.IsPhoneBookModified(), modified);
    QCOMPARE(main.IsItemEnabled(IDC_WRITE_PHONEBOOK), modified == 1);
    // Store order is 4, 5, 6, so index 1 is entry 5.
    QCOMPARE(PhoneBookStore::Text(Store().SpeedDials()[1].Name), rowAfter[1]);
}

void TestEditing::modifyUpdatesEveryRow_data()
{
    QTest::addColumn<int>("filterItem");
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<bool>>("checks"); // A, B
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<QStringList>("groupTexts");
    QTest::addColumn<QList<int>>("selected");
    // The group text of an entry without groups.
    const QString none = resources::String(IDS_NO_GROUP);
    // All groups: 5 under A, 5 and 4 under B, and 6 ungrouped. Keeping both groups keeps those
    // rows and selects the one under B again.
    QTest::newRow("all groups, row under B")
        << 0 << 1 << QList<bool>{true, true} << QStringList{"5", "5", "4", "6"}
        << QStringList{"A", "B", "B", none} << QList<int>{1};
    // Leaving A removes the row under A, and the row under B, now row 0, stays selected.
    QTest::newRow("all groups, leaves A") << 0 << 1 << QList<bool>{false, true} << QStringList{"5", "4", "6"}
                                          << QStringList{"B", "B", none} << QList<int>{0};
    // Leaving both moves 5 to the ungrouped rows, which run by number, so it becomes row 1,
    // between 4 and 6.
    QTest::newRow("all groups, leaves both")
        << 0 << 0 << QList<bool>{false, false} << QStringList{"4", "5", "6"} << QStringList{"B", none, none}
        << QList<int>{1};
    // With only A shown, 5 leaves A: the list empties and nothing stays selected.
    QTest::newRow("group A, leaves A")
        << 2 << 0 << QList<bool>{false, true} << QStringList{} << QStringList{} << QList<int>{};
    // All entries: only 5's group text changes, to A.
    QTest::newRow("all entries, leaves B")
        << -1 << 1 << QList<bool>{true, false} << QStringList{"4", "5", "6"} << QStringList{"B", "A", none}
        << QList<int>{1};
}

void TestEditing::modifyUpdatesEveryRow()
{
    QFETCH(int, filterItem);
    QFETCH(int, row);
    QFETCH(QList<bool>, checks);
    QFETCH(QStringList, numbers);
    QFETCH(QStringList, groupTexts);
    QFETCH(QList<int>, selected);
    PutEntries(4, 6);
    PutGroup(1, "A", {5});
    PutGroup(2, "B", {5, 4});
    CDalvenaDlg main(Store());
    ShowLoaded(main);
    ShowView(main, filterItem);
    QCOMPARE(main.SpeedDialList->GetItemText(row, 0), QStringLiteral("5"));
    main.SpeedDialList->SetSelected(row, true);
    OnNextDialog<CAddItemDlg>([&](CAddItemDlg& dlg) {
        // A new name and fax. List 1033 holds one check per group, A first.
        dlg.SetItemText(1005, QStringLiteral("Eve"));
        dlg.SetItemText(1006, QStringLiteral("999"));
        for (int g = 0; g < 2; ++g)
            dlg.ItemAs<ui::ListView>(1033)->SetCheck(g, checks[g]);
        Press(dlg, ui::IDOK);
    });
    main.OnCommand(IDC_MODIFY_ENTRY);
    QCOMPARE(Column(main.SpeedDialList, 0), numbers);
    QCOMPARE(Column(main.SpeedDialList, 3), groupTexts);
    QCOMPARE(main.SpeedDialList->SelectedRows(), selected);
    // Every row, not just the edited one, shows the new name and fax.
    CheckRowsFollowStore(main.SpeedDialList);
    // Modify is on exactly when a row stays selected.
    QCOMPARE(main.IsItemEnabled(IDC_MODIFY_ENTRY), !selected.isEmpty());
    QVERIFY(main.IsPhoneBookModified());

    // No row is left to send to the old number.
    QList<int> all;
    // Every remaining row goes to the recipients, and none may carry the old fax 50.
    for (int r = 0; r < main.SpeedDialList->GetItemCount(); ++r)
        all << r;
    SelectRows(main.SpeedDialList, all);
    main.OnCommand(IDC_ADD_RECIPIENTS);
    QVERIFY(!Column(main.RecipientList, 1).contains(QStringLiteral("50")));
}

void TestEditing::addToGroupUpdatesEveryRow_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<QStringList>("groupTexts");
    QTest::addColumn<QList<int>>("selected");
    const QString none = resources::String(IDS_NO_GROUP);
    // Entries 5 and 6 both join A and B, so A shows 5 and 6 and B shows 4, 5 and 6. The selection
    // moves to their rows under A.
    QTest::newRow("confirmed") << true << QStringList{"5", "6", "4", "5", "6"}
                               << QStringList{"A", "A", "B", "B", "B"} << QList<int>{0, 1};
    // Cancel leaves the rows and the selection as they were.
    QTest::newRow("cancelled") << false << QStringList{"5", "4", "6"} << QStringList{"A", "B", none}
                               << QList<int>{0, 2};
}

void TestEditing::addToGroupUpdatesEveryRow()
{
    QFETCH(bool, confirm);
    QFETCH(QStringList, numbers);
    QFETCH(QStringList, groupTexts);
    QFETCH(QList<int>, selected);
    PutEntries(4, 6);
    PutGroup(1, "A", {5});
    PutGroup(2, "B", {4});
    CDalvenaDlg main(Store());
    ShowLoaded(main);
    ShowView(main, 0); // all groups: 5 under A, 4 under B, 6 ungrouped
    // Row 0 is entry 5 under A, and row 2 is entry 6 without a group.
    SelectRows(main.SpeedDialList, {0, 2});
    OnNextDialog<CModifyGroupDlg>([&](CModifyGroupDlg& dlg) {
        dlg.GroupList->SetCheck(0, true);
        dlg.GroupList->SetCheck(1, true);
        Press(dlg, confirm ? ui::IDOK : ui::IDCANCEL);
    });
    main.OnCommand(ID_ADD_TO_GROUP);
    QCOMPARE(Column(main.SpeedDialList, 0), numbers);
    QCOMPARE(Column(main.SpeedDialList, 3), groupTexts);
    QCOMPARE(main.SpeedDialList->SelectedRows(), selected);
    QCOMPARE(MembersOf("B"), confirm ? (QList<int>{4, 5, 6}) : QList<int>{4});
}

void TestEditing::groupsNamedLikeViewItems()
{
    // A device may send groups named like the filter's own items; they stay groups.
    const QByteArray noGroup = resources::String(IDS_NO_GROUP).toLatin1();
    // PutGroup takes the names as bytes, so the filter texts are converted to Latin-1.
    const QByteArray allGroups = resources::String(IDS_ALL_GROUPS).toLatin1();
    PutEntries(4, 6);
    PutGroup(1, noGroup.constData(), {5});
    PutGroup(2, allGroups.constData(), {6});
    CDalvenaDlg main(Store());
    ShowLoaded(main);
    // 4 has no group and shows the real no-group text, while 5 and 6 show group names that read
    // the same as filter items.
    QCOMPARE(Column(main.SpeedDialList, 3),
             (QStringList{resources::String(IDS_NO_GROUP), noGroup, allGroups}));
    // By filter item: 0 all groups, 1 the ungrouped entry 4, 2 the group named like the no-group
    // item (5), and 3 the one named like all groups (6). A group's name doesn't change which
    // entries its view shows.
    const QList<QStringList> shown{{"5", "6", "4"}, {"4"}, {"5"}, {"6"}};
    for (int item = 0; item < 4; ++item) {
        ShowView(main, item);
        QCOMPARE(Column(main.SpeedDialList, 0), shown[item]);
    }
    ShowView(main, 2);
    // Refilling the filter keeps item 2 chosen.
    main.RefillGroupFilter();
    QCOMPARE(main.GroupFilter->currentIndex(), 2);

    // The entry dialog puts a new entry into such a group; the membership dialog takes one out.
    OnNextDialog<CAddItemDlg>([](CAddItemDlg& dlg) {
        // Index 2 of the group combo picks the group named like the no-group item, as the member
        // check below shows.
        dlg.ItemAs<QComboBox>(1011)->setCurrentIndex(2);
        dlg.SetItemText(1005, QStringLiteral("Ann"));
        dlg.SetItemText(1006, QStringLiteral("0123"));
        Press(dlg, ui::IDOK);
    });
    main.OnCommand(IDC_ADD_ENTRY);
    // The new entry 1 joins after 5, and the view, still on that group, shows both.
    QCOMPARE(MembersOf(noGroup.constData()), (QList<int>{5, 1}));
    QCOMPARE(Column(main.SpeedDialList, 0), (QStringList{"5", "1"}));
    SelectRows(main.SpeedDialList, {0});
    OnNextDialog<CModifyGroupDlg>([](CModifyGroupDlg& dlg) {
        // The dialog shows entry 5 as a member of that group and not of the other.
        QCOMPARE(Checks(dlg.GroupList), (QList<bool>{true, false}));
        dlg.GroupList->SetCheck(0, false);
        Press(dlg, ui::IDOK);
    });
    main.OnCommand(ID_ADD_TO_GROUP);
    // Unchecking takes 5 out, and the view keeps only 1.
    QCOMPARE(MembersOf(noGroup.constData()), QList<int>{1});
    QCOMPARE(Column(main.SpeedDialList, 0), QStringList{"1"});
}

void TestEditing::saveTypedEntry_data()
{
    QTest::addColumn<QList<int>>("stored");
    QTest::addColumn<Shown>("shown");
    QTest::addColumn<int>("added");
    // 3 is the lowest free number, so the typed entry takes it.
    QTest::newRow("fills the gap") << QList<int>{1, 2, 4} << Shown{} << 3;
    QList<int> all;
    for (int i = 1; i <= 200; ++i)
        all << i;
    // With numbers 1 to 200 all in use, a message is shown and nothing is stored.
    QTest::newRow("all numbers used") << all << Shown{{IDS_NO_FREE_NUMBER, IDS_ADD_ENTRY}} << 0;
}

void TestEditing::saveTypedEntry()
{
    QFETCH(QList<int>, stored);
    QFETCH(Shown, shown);
    QFETCH(int, added);
    for (int n : stored)
        PutEntry(n, "x", "1");
    // Group A is there to show that the new entry joins no group.
    PutGroup(1, "A", {1});
    CDalvenaDlg main(Store());
    ShowLoaded(main);
    // The leading spaces are dropped in the store, as the check on the name shows, while the field
    // keeps them.
    main.ManualName->setText(QStringLiteral("  Ann"));
    main.ManualNumber->setText(QStringLiteral("0123"));
    QVERIFY(main.IsItemEnabled(IDC_SAVE_MANUAL));
    main.OnCommand(IDC_SAVE_MANUAL);
    QCOMPARE(m_shown, shown);
    // The fields keep what was typed after saving.
    QCOMPARE(main.ManualName->text(), QStringLiteral("  Ann"));
    QCOMPARE(main.ManualNumber->text(), QStringLiteral("0123"));
    QCOMPARE(main.IsPhoneBookModified(), added ? 1 : 0);
    QCOMPARE(int(Store().SpeedDials().size()), stored.size() + (added ? 1 : 0));
    if (!added)
        return;
    // The new entry is appended at the end of the store, although its number 3 lies between 2 and
    // 4, and the list also shows it last.
    const SpeedDialEntry& e = Store().SpeedDials().back();
    QCOMPARE(e.Index, added);
    QCOMPARE(PhoneBookStore::Text(e.Name), QStringLiteral("Ann"));
    QCOMPARE(PhoneBookStore::Text(e.FaxNumber), QStringLiteral("0123"));
    QCOMPARE(MembersOf("A"), QList<int>{1});
    const int last = main.SpeedDialList->GetItemCount() - 1;
    QCOMPARE(Row(main.SpeedDialList, last),
             (QStringList{"3", "Ann", "0123", resources::String(IDS_NO_GROUP)}));
    QVERIFY(main.IsItemEnabled(IDC_WRITE_PHONEBOOK));
}

void TestEditing::saveTypedEntryBeforeRead()
{
    CDalvenaDlg main(Store());
    // Created but never given a phone book the way ShowLoaded does.
    main.Create();
    QVERIFY(!main.IsExpanded());
    main.ManualName->setText(QStringLiteral("Ann"));
    main.ManualNumber->setText(QStringLiteral("0123"));
    // Saving at this point expands the window, shows one message and stores nothing.
    main.OnCommand(IDC_SAVE_MANUAL);
    QVERIFY(main.IsExpanded());
    QCOMPARE(m_shown, (Shown{{179, 171}}));
    QVERIFY(Store().SpeedDials().empty());
    QVERIFY(!main.IsPhoneBookModified());
}

void TestEditing::keyboardOpensEntryMenu_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier);
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
}

void TestEditing::keyboardOpensEntryMenu()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    PutEntries(1, 3);
    CDalvenaDlg main(Store());
    ShowLoaded(main);
    // The key press must reach an active window.
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    // Row 1 is current, and the menu must open at it.
    main.SpeedDialList->setCurrentCell(1, 0);
    main.SpeedDialList->setFocus();
    QString shown;
    // The menu runs its own event loop inside the key handler. A zero-delay timer queued
    // beforehand runs within that loop and can inspect the menu.
    QTimer::singleShot(0, [&] {
        QMenu* menu = nullptr;
        // Waits up to 2 s for the popup to appear.
        QTRY_VERIFY_WITH_TIMEOUT((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())), 2000);
        // The first action's object name tells which menu opened.
        shown = menu->actions().value(0)->objectName();
        // At the current row, not at the list's corner.
        const QRect row = main.SpeedDialList->visualRect(main.SpeedDialList->currentIndex());
        // Either the menu covers the centre of the current row or it opens exactly there.
        QVERIFY(menu->geometry().contains(main.SpeedDialList->viewport()->mapToGlobal(row.center())) ||
                menu->pos() == main.SpeedDialList->viewport()->mapToGlobal(row.center()));
        // Closing the menu ends its loop, so keyClick returns.
        menu->close();
    });
    QTest::keyClick(main.SpeedDialList, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // QTRY_COMPARE waits until the timer's lambda has run.
    QTRY_COMPARE(shown, QStringLiteral("5000"));
}

void TestEditing::rightClickMenu()
{
    PutEntries(1, 3);
    PutGroup(1, "A", {2});
    CDalvenaDlg main(Store());
    ShowLoaded(main);
    const QPoint at = main.SpeedDialList->viewport()->mapToGlobal(QPoint(5, 5));

    // No row selected: no menu. A menu shown would still be up when the timer fires.
    bool popupSeen = false;
    // Queued before the call; any popup the call opened would still be running when the timer
    // fires.
    QTimer::singleShot(0, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popupSeen = true;
            popup->close();
        }
    });
    main.OnSpeedDialContextMenu(at);
    // 20 ms lets the timer fire and report.
    QTest::qWait(20);
    QVERIFY(!popupSeen);

    int menusSeen = 0;
    QTimer::singleShot(0, [&] {
        QMenu* menu = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())), 2000);
        ++menusSeen;
        // The menu holds a single action, and clicking it opens the membership dialog.
        QCOMPARE(menu->actions().size(), 1);
        QAction* item = menu->actions().first();
        QCOMPARE(item->objectName(), QStringLiteral("5000"));
        QCOMPARE(item->text(), resources::String(IDS_ADD_TO_GROUP));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    });
    // Row 1 is entry 2, A's only member.
    main.SpeedDialList->SetSelected(1, true);
    OnNextDialog<CModifyGroupDlg>([&](CModifyGroupDlg& dlg) {
        // The dialog receives the selected number and checks A, the group that entry 2 belongs to.
        QCOMPARE(dlg.Numbers, QList<int>{2});
        QCOMPARE(Checks(dlg.GroupList), QList<bool>{true});
        Press(dlg, ui::IDCANCEL);
    });
    main.OnSpeedDialContextMenu(at);
    // The menu opened exactly once.
    QCOMPARE(menusSeen, 1);
    QCOMPARE(MembersOf("A"), QList<int>{2});
    QVERIFY(!main.IsPhoneBookModified()); // Cancel changed nothing
    QVERIFY(!main.IsItemEnabled(IDC_WRITE_PHONEBOOK));
}

void TestEditing::groupSettingsCommand()
{
    PutEntries(1, 3);
    CDalvenaDlg main(Store());
    ShowLoaded(main);
    OnNextDialog<CGroupSetDlg>([&](CGroupSetDlg& dlg) {
        // The name dialog's handler is set in here, before button 1000 of the group dialog opens
        // that dialog.
        OnNextDialog<CGroupNameSetDlg>([](CGroupNameSetDlg& nameSet) {
            nameSet.NameEdit->setText(QStringLiteral("Team"));
            // Row 2 of the entry list is entry 3.
            nameSet.EntryList->SetCheck(2, true);
            Press(nameSet, ui::IDOK);
        });
        Press(dlg, 1000);
        // OK on the group dialog commits the new group.
        Press(dlg, ui::IDOK);
    });
    main.OnCommand(IDC_GROUP_SETTINGS);
    QCOMPARE(MembersOf("Team"), QList<int>{3});
    // The new group is added last to the filter.
    QCOMPARE(main.GroupFilter->itemText(main.GroupFilter->count() - 1), QStringLiteral("Team"));
    QCOMPARE(main.SpeedDialList->GetItemText(2, 3), QStringLiteral("Team"));
    QVERIFY(main.IsPhoneBookModified());
    QVERIFY(main.IsItemEnabled(IDC_WRITE_PHONEBOOK));
}

// QTEST_MAIN builds a full QApplication, which these widgets need, unlike the job tests'
// QTEST_APPLESS_MAIN.
QTEST_MAIN(TestEditing)
#include "test_editing.moc"
