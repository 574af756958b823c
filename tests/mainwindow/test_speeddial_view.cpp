// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The speed-dial list of the main window: the two views, the group filter box, the one-shot
// search and sorting by the header.
#include "app/Messages.h"
#include "app/ResourceBundle.h"
#include "controls/VxEdit.h"
#include "mainwindow/DalvenaDlg.h"
#include "platform/ui/ListView.h"
#include "resources/Ids.h"
#include "support/ModalDriver.h"
#include "support/PhoneBookFixture.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>

using testsupport::Store;
using testsupport::WhenModal;

namespace {
using Result = PhoneBookStore::Result;

void Entry(int index, const char* name, const char* number)
{
    QCOMPARE(Store().AddEntry(index, QString::fromUtf8(name), QString::fromUtf8(number)), Result::Done);
}

void Group(const char* name, std::initializer_list<int> members)
{
    testsupport::PutGroup(Store().FindFreeGroupId(), name, members);
}

QStringList Column(ui::ListView* list, int column)
{
    QStringList out;
    for (int r = 0; r < list->GetItemCount(); ++r)
        out << list->GetItemText(r, column);
    return out;
}
} // namespace

class TestSpeedDialView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void viewsAndGroupText();
    void searchIsOneShot();
    void sortByHeader();
    void groupViewBeforeRead();
    void filterBoxKeepsSelection();

private:
    /// Runs `body` inside the main window's modal run with the store loaded.
    void WithWindow(const std::function<void(CDalvenaDlg&)>& body, bool loaded = true);
    QTemporaryDir m_dir;
};

void TestSpeedDialView::initTestCase()
{
    qputenv("XDG_DATA_HOME", m_dir.path().toLocal8Bit());
    qputenv("DALVENA_DEBUG_CHANNEL", m_dir.filePath(QStringLiteral("log")).toLocal8Bit());
    SetMessageHandler([](int, int, bool) { return 1; });
}

void TestSpeedDialView::init()
{
    testsupport::ClearStore();
}

void TestSpeedDialView::WithWindow(const std::function<void(CDalvenaDlg&)>& body, bool loaded)
{
    CDalvenaDlg dlg(Store());
    WhenModal([&](QWidget*) {
        if (loaded) { // what a device read leaves behind
            dlg.RefillGroupFilter();
            dlg.RefreshSpeedDialList();
            dlg.SetLoaded();
        }
        body(dlg);
        dlg.EndDialog(ui::IDCANCEL);
    });
    dlg.DoModal();
}

void TestSpeedDialView::viewsAndGroupText()
{
    Entry(5, "Eve", "555");
    Entry(7, "Gus", "777");
    Entry(3, "Cy", "333");
    Entry(9, "Ida", "999");
    Group("A", {7, 0, 3, 5});
    Group("B", {5});
    WithWindow([](CDalvenaDlg& dlg) {
        QCOMPARE(Column(dlg.SpeedDialList, 0), (QStringList{"5", "7", "3", "9"}));
        QCOMPARE(Column(dlg.SpeedDialList, 3), (QStringList{"A\\B", "A", "A", "No group"}));
        // The group view, all groups: members in slot order per group, then the ungrouped.
        dlg.OnCommand(IDC_VIEW_BY_GROUP);
        QVERIFY(dlg.IsItemEnabled(IDC_GROUP_FILTER));
        QCOMPARE(Column(dlg.SpeedDialList, 0), (QStringList{"7", "3", "5", "5", "9"}));
        QCOMPARE(Column(dlg.SpeedDialList, 3), (QStringList{"A", "A", "A", "B", "No group"}));
        dlg.GroupFilter->setCurrentIndex(1); // no group
        dlg.FillGroup(dlg.GroupFilter->currentIndex());
        QCOMPARE(Column(dlg.SpeedDialList, 0), (QStringList{"9"}));
        dlg.FillGroup(3); // B
        QCOMPARE(Column(dlg.SpeedDialList, 0), (QStringList{"5"}));
        dlg.GroupFilter->addItem(QStringLiteral("nobody")); // an item naming no group
        dlg.FillGroup(4);
        QCOMPARE(dlg.SpeedDialList->GetItemCount(), 0);
        dlg.GroupFilter->removeItem(4);
        // Selecting enables delete and modify, a refill clears the selection again.
        dlg.FillGroup(2); // A
        dlg.SpeedDialList->SetSelected(0, true);
        QVERIFY(dlg.IsItemEnabled(IDC_DELETE_ENTRY) && dlg.IsItemEnabled(IDC_MODIFY_ENTRY));
        dlg.OnCommand(IDC_VIEW_ALL);
        QVERIFY(!dlg.IsItemEnabled(IDC_GROUP_FILTER));
        QCOMPARE(dlg.SpeedDialList->GetItemCount(), 4);
        QVERIFY(!dlg.IsItemEnabled(IDC_DELETE_ENTRY));
        // A member slot whose number has no entry is skipped.
        PhoneBookData data = Store().Data();
        data.Groups[1].Members[1] = 42;
        testsupport::Put(data);
        dlg.OnCommand(IDC_VIEW_BY_GROUP);
        dlg.FillGroup(3);
        QCOMPARE(Column(dlg.SpeedDialList, 0), (QStringList{"5"}));
    });
}

void TestSpeedDialView::searchIsOneShot()
{
    Entry(1, "anna smith", "+49 30 1234");
    Entry(2, "Bob", "0711 555");
    Entry(3, "Carla", "1234 99");
    WithWindow([](CDalvenaDlg& dlg) {
        dlg.SearchEdit->setText(QStringLiteral("  SMITH "));
        dlg.OnCommand(IDC_SEARCH);
        QCOMPARE(Column(dlg.SpeedDialList, 0), (QStringList{"1"}));
        QCOMPARE(dlg.CurrentSearchText(), QStringLiteral("smith"));
        QVERIFY(!dlg.IsSearchActive());
        dlg.SearchEdit->setText(QStringLiteral("1234"));
        dlg.OnCommand(IDC_SEARCH);
        QCOMPARE(Column(dlg.SpeedDialList, 0), (QStringList{"1", "3"}));
        // The next refill for any other reason shows the whole view again.
        dlg.RefreshSpeedDialList();
        QCOMPARE(dlg.SpeedDialList->GetItemCount(), 3);
        // An empty search shows the view unfiltered; so does the group view search.
        dlg.SearchEdit->setText(QStringLiteral("   "));
        dlg.OnCommand(IDC_SEARCH);
        QCOMPARE(dlg.SpeedDialList->GetItemCount(), 3);
        dlg.OnCommand(IDC_VIEW_BY_GROUP);
        dlg.SearchEdit->setText(QStringLiteral("bo"));
        dlg.OnCommand(IDC_SEARCH);
        QCOMPARE(Column(dlg.SpeedDialList, 0), (QStringList{"2"}));
    });
}

void TestSpeedDialView::sortByHeader()
{
    Entry(10, "apple", "3");
    Entry(2, "Banana", "1");
    Entry(3, "apple", "2");
    WithWindow([](CDalvenaDlg& dlg) {
        emit dlg.SpeedDialList->HeaderItemClicked(0, Qt::LeftButton);
        QCOMPARE(Column(dlg.SpeedDialList, 0), (QStringList{"2", "3", "10"}));
        emit dlg.SpeedDialList->HeaderItemClicked(1, Qt::LeftButton);
        QCOMPARE(Column(dlg.SpeedDialList, 0), (QStringList{"2", "3", "10"})); // B < a, apples keep order
        emit dlg.SpeedDialList->HeaderItemClicked(1, Qt::LeftButton);
        QCOMPARE(Column(dlg.SpeedDialList, 0), (QStringList{"2", "3", "10"})); // always ascending
        dlg.SpeedDialList->horizontalHeader()->sectionClicked(2);
        QCOMPARE(Column(dlg.SpeedDialList, 0), (QStringList{"2", "3", "10"}));
        // The recipient list's header does not sort the speed-dial list.
        dlg.RefreshSpeedDialList();
        emit dlg.RecipientList->HeaderItemClicked(0, Qt::LeftButton);
        QCOMPARE(Column(dlg.SpeedDialList, 0), (QStringList{"10", "2", "3"}));
        QCOMPARE(Store().SpeedDials().front().Index, 10); // the store keeps its order
    });
}

void TestSpeedDialView::groupViewBeforeRead()
{
    WithWindow(
        [](CDalvenaDlg& dlg) {
            dlg.OnCommand(IDC_VIEW_BY_GROUP);
            QCOMPARE(dlg.SpeedDialList->GetItemCount(), 0);
            QCOMPARE(dlg.GroupFilter->count(), 0);
        },
        false);
}

void TestSpeedDialView::filterBoxKeepsSelection()
{
    Entry(1, "X", "1");
    Group("Sales", {1});
    Group("Support", {});
    WithWindow([](CDalvenaDlg& dlg) {
        QCOMPARE(dlg.GroupFilter->currentText(), QStringLiteral("All groups"));
        dlg.GroupFilter->setCurrentIndex(3);
        // The box follows the store: a renamed group stays chosen by its number.
        QCOMPARE(Store().RenameGroup(QStringLiteral("Support"), QStringLiteral("Support Desk")),
                 Result::Done);
        QCOMPARE(dlg.GroupFilter->currentText(), QStringLiteral("Support Desk"));
        QCOMPARE(Store().CreateGroup(QStringLiteral("Field")), Result::Done);
        QCOMPARE(dlg.GroupFilter->itemText(dlg.GroupFilter->count() - 1), QStringLiteral("Field"));
        QCOMPARE(dlg.GroupFilter->currentText(), QStringLiteral("Support Desk"));
        QCOMPARE(Store().DeleteGroup(QStringLiteral("sales")),
                 Result::NoSuchGroup); // names are case-sensitive
        QCOMPARE(Store().DeleteGroup(QStringLiteral("Sales")), Result::Done);
        QCOMPARE(dlg.GroupFilter->count(), 4);
        QCOMPARE(dlg.GroupFilter->itemText(2), QStringLiteral("Support Desk"));
        QCOMPARE(dlg.GroupFilter->currentText(), QStringLiteral("Support Desk"));
        // A name that is the prefix of a group listed before it: the exact item goes.
        QCOMPARE(Store().CreateGroup(QStringLiteral("Sup")), Result::Done);
        QCOMPARE(Store().DeleteGroup(QStringLiteral("Sup")), Result::Done);
        QCOMPARE(dlg.GroupFilter->itemText(2), QStringLiteral("Support Desk"));
        QCOMPARE(dlg.GroupFilter->count(), 4);
        // The chosen group deleted: no neighbour is chosen in its place.
        QCOMPARE(Store().DeleteGroup(QStringLiteral("Support Desk")), Result::Done);
        QCOMPARE(dlg.GroupFilter->currentIndex(), -1);
    });
}

QTEST_MAIN(TestSpeedDialView)
#include "test_speeddial_view.moc"
