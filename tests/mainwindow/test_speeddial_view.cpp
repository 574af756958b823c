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

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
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
    void searchIgnoresCaseAndAccents_data();
    void searchIgnoresCaseAndAccents();
    void sortByHeader();
    void keyboardPlaceSurvivesRefills();
    void columnsFitTheirContents();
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

void TestSpeedDialView::searchIgnoresCaseAndAccents_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("accent typed") << QStringLiteral("krä") << QStringList{"1"};
    QTest::newRow("accent left out") << QStringLiteral("KRA") << QStringList{"1"};
    QTest::newRow("accent alone") << QStringLiteral("é") << QStringList{"1", "2", "3"};
    QTest::newRow("sharp s as ss") << QStringLiteral("strasse") << QStringList{"3"};
}

// The names are stored in the code page; the search compares their decoded text, folded. Typed
// into the field and run with Enter.
void TestSpeedDialView::searchIgnoresCaseAndAccents()
{
    QFETCH(QString, typed);
    Entry(1, "Bernd Krämer", "1");
    Entry(2, "Chloé", "2");
    Entry(3, "Straße", "3");
    Entry(4, "Ann", "4");
    WithWindow([&](CDalvenaDlg& dlg) {
        dlg.SearchEdit->setFocus();
        for (QChar c : typed) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(dlg.SearchEdit, &press);
        }
        QCOMPARE(dlg.SearchEdit->text(), typed);
        QTest::keyClick(dlg.SearchEdit, Qt::Key_Return);
        QTEST(Column(dlg.SpeedDialList, 0), "found");
        QVERIFY(dlg.isVisible()); // Enter searched and did nothing else
    });
}

void TestSpeedDialView::sortByHeader()
{
    Entry(10, "apple", "3");
    Entry(2, "Banana", "1");
    Entry(3, "apple", "2");
    WithWindow([](CDalvenaDlg& dlg) {
        QHeaderView* header = dlg.SpeedDialList->horizontalHeader();
        QVERIFY(!header->isSortIndicatorShown()); // the store's order
        emit dlg.SpeedDialList->HeaderItemClicked(0, Qt::LeftButton);
        QCOMPARE(Column(dlg.SpeedDialList, 0), (QStringList{"2", "3", "10"}));
        emit dlg.SpeedDialList->HeaderItemClicked(1, Qt::LeftButton);
        QCOMPARE(Column(dlg.SpeedDialList, 0), (QStringList{"2", "3", "10"})); // B < a, apples keep order
        QVERIFY(header->isSortIndicatorShown());
        QCOMPARE(header->sortIndicatorSection(), 1);
        QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
        // A real click on the same header reverses; equal names keep their order.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
        QCOMPARE(Column(dlg.SpeedDialList, 0), (QStringList{"3", "10", "2"}));
        QCOMPARE(header->sortIndicatorSection(), 1);
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
        // The sort stays through refills, equal names where they were: a changed entry, a deleted
        // one, a new one, another view.
        dlg.SpeedDialList->SetSelected(0, true); // entry 3
        QCOMPARE(Store().ModifyEntry(3, QStringLiteral("cherry"), QStringLiteral("2")), Result::Done);
        QCOMPARE(Column(dlg.SpeedDialList, 0), (QStringList{"3", "10", "2"}));
        QCOMPARE(dlg.SelectedNumbers(), QList<int>{3}); // still the entry the user chose
        QCOMPARE(Store().AddEntry(7, QStringLiteral("banana"), QStringLiteral("7")), Result::Done);
        QCOMPARE(Column(dlg.SpeedDialList, 0), (QStringList{"3", "7", "10", "2"}));
        QCOMPARE(Store().DeleteEntry(10), Result::Done);
        QCOMPARE(Column(dlg.SpeedDialList, 0), (QStringList{"3", "7", "2"}));
        dlg.OnCommand(IDC_VIEW_BY_GROUP);
        QCOMPARE(Column(dlg.SpeedDialList, 0), (QStringList{"3", "7", "2"}));
        // The recipient list's header does not sort the speed-dial list.
        emit dlg.RecipientList->HeaderItemClicked(0, Qt::LeftButton);
        QCOMPARE(Column(dlg.SpeedDialList, 0), (QStringList{"3", "7", "2"}));
        QCOMPARE(Store().SpeedDials().front().Index, 2); // the store keeps its order
    });
}

// The row the keyboard stands on stays the chosen entry's through a sort and a refill: the arrow
// keys go on from it and the Menu key opens at it, not at the top of the list.
void TestSpeedDialView::keyboardPlaceSurvivesRefills()
{
    Entry(1, "Cleo", "1");
    Entry(2, "Abel", "2");
    Entry(3, "Dana", "3");
    Entry(4, "Bert", "4");
    WithWindow([](CDalvenaDlg& dlg) {
        ui::ListView* list = dlg.SpeedDialList;
        list->setFocus();
        const auto clickRow = [list](int row) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualRect(list->model()->index(row, 1)).center());
        };
        const auto down = [&] {
            QTest::keyClick(list, Qt::Key_Down);
            return dlg.SelectedNumbers();
        };
        clickRow(2);                                     // Dana
        emit list->HeaderItemClicked(1, Qt::LeftButton); // Abel Bert Cleo Dana
        QCOMPARE(dlg.SelectedNumbers(), QList<int>{3});
        QCOMPARE(list->currentIndex().row(), 3);
        emit list->HeaderItemClicked(1, Qt::LeftButton); // Dana Cleo Bert Abel
        QCOMPARE(down(), QList<int>{1});
        // A changed entry refills the list; the place stays on the row of the chosen one.
        QCOMPARE(Store().ModifyEntry(1, QStringLiteral("Cleo Z"), QStringLiteral("1")), Result::Done);
        QCOMPARE(dlg.SelectedNumbers(), QList<int>{1});
        QCOMPARE(down(), QList<int>{4});
        QCOMPARE(Store().AddEntry(5, QStringLiteral("Aaron"), QStringLiteral("5")), Result::Done);
        QCOMPARE(down(), QList<int>{2});
        // The chosen entry gone, the place is the row that took its position, not the first.
        QCOMPARE(Store().DeleteEntry(2), Result::Done);
        QVERIFY(list->currentIndex().isValid());
        QCOMPARE(list->currentIndex().row(), 3);
    });
}

// Columns as wide as what they show while the list has room: no wide empty column pushing the
// names out of view behind a horizontal scroll bar.
void TestSpeedDialView::columnsFitTheirContents()
{
    Entry(1, "Maximilian Fuerstenberg-Hohenlohe", "+49 30 1234 5678 90");
    WithWindow([](CDalvenaDlg& dlg) {
        ui::ListView* list = dlg.SpeedDialList;
        const auto needs = [list](int column) {
            return list->sizeHintForIndex(list->model()->index(0, column)).width();
        };
        QTRY_VERIFY(list->columnWidth(1) >= needs(1));
        int total = 0;
        for (int c = 0; c < list->ColumnCount(); ++c) {
            QVERIFY(list->columnWidth(c) >= list->horizontalHeader()->sectionSizeHint(c));
            total += list->columnWidth(c);
        }
        QCOMPARE(total, list->viewport()->width());
        QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
        QVERIFY(list->columnWidth(2) >= needs(2));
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
