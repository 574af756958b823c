// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The speed-dial list: the all-entries and group views, the group filter box, the one-shot
// search and sorting by a header click.
#include "app/ResourceBundle.h"
#include "controls/CharFilter.h"
#include "controls/VxEdit.h"
#include "mainwindow/DalvenaDlg.h"
#include "mainwindow/SpeedDialSort.h"
#include "platform/ui/ListView.h"
#include "resources/Ids.h"

#include <QComboBox>
#include <QHeaderView>
#include <QSignalBlocker>
#include <algorithm>
#include <numeric>

namespace {
// Items of the group filter box.
constexpr int kAllGroupsItem = 0;
// Item 0 and item 1 belong to the view; group items start at 2, in the store's group order, as
// RefillGroupFilter adds them.
constexpr int kNoGroupItem = 1;
constexpr int kFirstGroupItem = 2;

// A member value of 0 is an empty slot, so index 0 never counts as held by any group.
bool GroupHolds(const GroupEntry& g, int index)
{
    for (std::uint8_t m : g.Members)
        if (m != 0 && m == index)
            return true;
    return false;
}

// Where a row keeps the number of its entry, and a group item of the filter box its GroupId.
constexpr int kNumberRole = Qt::UserRole;
} // namespace

// Column 0's item also keeps the entry number under kNumberRole, which EntryNumberAt reads no
// matter what the cell text shows or how the rows were sorted.
void CDalvenaDlg::AppendEntryRow(const SpeedDialEntry& e, const QString& groupText)
{
    const int row = SpeedDialList->AppendRow({QString::number(e.Index), PhoneBookStore::Text(e.Name),
                                              PhoneBookStore::Text(e.FaxNumber), groupText});
    if (QTableWidgetItem* item = SpeedDialList->item(row, 0))
        item->setData(kNumberRole, e.Index);
}

// A missing item (a row of -1, or one past the end) or one without a number gives 0, which callers
// read as "no entry".
int CDalvenaDlg::EntryNumberAt(int row) const
{
    const QTableWidgetItem* item = SpeedDialList->item(row, 0);
    bool ok = false;
    const int number = item ? item->data(kNumberRole).toInt(&ok) : 0;
    return ok ? number : 0;
}

// An entry can show in several rows, one per group, in the all-groups view; it is listed once, at
// the position of its first selected row.
QList<int> CDalvenaDlg::SelectedNumbers() const
{
    QList<int> numbers;
    for (int row : SpeedDialList->SelectedRows())
        if (const int number = EntryNumberAt(row); !numbers.contains(number))
            numbers << number;
    return numbers;
}

// While a caller holds refreshes (m_refreshHold above zero) the change is only noted; the holder
// calls again once the hold is released, and the pending flag is cleared here.
void CDalvenaDlg::OnStoreChanged()
{
    if (m_refreshHold > 0) {
        m_refreshPending = true;
        return;
    }
    m_refreshPending = false;
    // The selected rows are taken before the refill so the refill can select them again.
    if (SpeedDialList)
        RefreshSpeedDialList(SelectedEntries());
    ApplyEnableRules();
}

void CDalvenaDlg::OnGroupsChanged()
{
    if (GroupFilter)
        RefillGroupFilter();
}

bool CDalvenaDlg::EntryPassesSearch(const SpeedDialEntry& e) const
{
    if (!SearchActive)
        return true;
    // The decoded text, folded as the search text was: "kra" finds "Krämer".
    return FoldForMatch(PhoneBookStore::Text(e.Name)).contains(SearchText) ||
           FoldForMatch(PhoneBookStore::Text(e.FaxNumber)).contains(SearchText);
}

bool CDalvenaDlg::InAnyGroup(int index) const
{
    for (const GroupEntry& g : m_store.Groups())
        if (GroupHolds(g, index))
            return true;
    return false;
}

// Group names are joined by a backslash, e.g. "Work" and "Home" give "Work\Home"; the loop removes
// every trailing backslash. The no-group text is used only when the entry is in no group, so a
// member of groups with empty names keeps an empty text.
QString CDalvenaDlg::GroupTextOf(int index) const
{
    QString text;
    for (const GroupEntry& g : m_store.Groups())
        if (GroupHolds(g, index))
            text += PhoneBookStore::Text(g.Name) + QLatin1Char('\\');
    while (text.endsWith(QLatin1Char('\\')))
        text.chop(1);
    return text.isEmpty() && !InAnyGroup(index) ? resources::String(IDS_NO_GROUP) : text;
}

// Rows are appended in store order, so the chosen sort is applied again; the delete and modify
// rules follow the selection the refill cleared.
void CDalvenaDlg::AfterFill()
{
    SortRows();
    SpeedDialList->EnsureVisible(0);
    UpdateControlState(EnableRule::DeleteEntry);
    UpdateControlState(EnableRule::ModifyEntry);
}

// One row per entry, its group column listing every group that holds it.
void CDalvenaDlg::FillAllEntries()
{
    SpeedDialList->setUpdatesEnabled(false);
    SpeedDialList->DeleteAllItems();
    for (const SpeedDialEntry& e : m_store.SpeedDials())
        if (EntryPassesSearch(e))
            AppendEntryRow(e, GroupTextOf(e.Index));
    SpeedDialList->setUpdatesEnabled(true);
    AfterFill();
}

int CDalvenaDlg::FindGroupIdByName(const QString& name) const
{
    for (const GroupEntry& g : m_store.Groups())
        if (PhoneBookStore::Text(g.Name) == name)
            return g.GroupId;
    return -1;
}

// Members come in the group's slot order; empty slots and numbers with no entry are skipped, and
// the row shows only this group's name, so an entry in two groups gets two rows in the all-groups
// view.
void CDalvenaDlg::AppendGroupMembers(const GroupEntry& group)
{
    const QString name = PhoneBookStore::Text(group.Name);
    for (std::uint8_t m : group.Members) {
        if (m == 0)
            continue;
        if (const SpeedDialEntry* e = m_store.FindEntry(m); e && EntryPassesSearch(*e))
            AppendEntryRow(*e, name);
    }
    SpeedDialList->EnsureVisible(0);
}

void CDalvenaDlg::AppendUngrouped()
{
    const QString noGroup = resources::String(IDS_NO_GROUP);
    for (const SpeedDialEntry& e : m_store.SpeedDials())
        if (!InAnyGroup(e.Index) && EntryPassesSearch(e))
            AppendEntryRow(e, noGroup);
    SpeedDialList->EnsureVisible(0);
}

// A filter item of 0 or below (-1 when the box has no selection) shows every group's members, then
// the entries in no group.
void CDalvenaDlg::FillGroup(int filterItem)
{
    SpeedDialList->setUpdatesEnabled(false);
    SpeedDialList->DeleteAllItems();
    if (filterItem <= kAllGroupsItem) {
        for (const GroupEntry& g : m_store.Groups())
            AppendGroupMembers(g);
        AppendUngrouped();
    } else if (filterItem == kNoGroupItem) {
        AppendUngrouped();
    } else {
        // The item names its group by number; an item the box was given otherwise, by its text.
        const QVariant id = GroupFilter->itemData(filterItem, kNumberRole);
        // A group that cannot be found leaves the list empty.
        const int position = m_store.FindGroupById(
            id.isValid() ? id.toInt() : FindGroupIdByName(GroupFilter->itemText(filterItem)));
        if (position >= 0)
            AppendGroupMembers(m_store.Groups()[static_cast<std::size_t>(position)]);
    }
    SpeedDialList->setUpdatesEnabled(true);
    AfterFill();
}

// In the group view a box with items but no selection, as after its group was deleted, falls back
// to all groups.
void CDalvenaDlg::RefreshSpeedDialList()
{
    if (GroupFilterMode == 0) {
        FillAllEntries();
        return;
    }
    if (GroupFilter->currentIndex() < 0 && GroupFilter->count() > 0)
        GroupFilter->setCurrentIndex(kAllGroupsItem);
    FillGroup(GroupFilter->currentIndex());
}

QList<SpeedDialRowKey> CDalvenaDlg::SelectedEntries() const
{
    QList<SpeedDialRowKey> keys;
    for (int row : SpeedDialList->SelectedRows())
        keys.append({EntryNumberAt(row), SpeedDialList->GetItemText(row, 3)});
    return keys;
}

// The current row is read before the refill, which deletes every row.
void CDalvenaDlg::RefreshSpeedDialList(const QList<SpeedDialRowKey>& select)
{
    // The keyboard's row too: the arrow keys and the Menu key go on from it after the refill.
    const int currentRow = SpeedDialList->CurrentRow();
    const SpeedDialRowKey current{EntryNumberAt(currentRow), SpeedDialList->GetItemText(currentRow, 3)};
    RefreshSpeedDialList();
    const int rows = SpeedDialList->GetItemCount();
    // The same number and group text wins; failing that, the first row with the number, so an
    // entry moved from group "A" to "B" is still found. -1 means the entry is not shown.
    const auto rowOf = [&](const SpeedDialRowKey& key) {
        int found = -1;
        for (int row = 0; row < rows; ++row) {
            if (EntryNumberAt(row) != key.Number)
                continue;
            if (found < 0)
                found = row;
            if (SpeedDialList->GetItemText(row, 3) == key.GroupText)
                return row;
        }
        return found;
    };
    int first = -1;
    for (const SpeedDialRowKey& key : select) {
        const int found = rowOf(key);
        if (found < 0)
            continue;
        SpeedDialList->SetSelected(found, true);
        // The topmost selected row is the one scrolled into view.
        first = first < 0 ? found : std::min(first, found);
    }
    if (first >= 0)
        SpeedDialList->EnsureVisible(first);
    if (currentRow >= 0 && rows > 0) {
        // Its entry gone, the row that took its place.
        const int found = current.Number != 0 ? rowOf(current) : -1;
        // Clamped to the last row: current row 7, five rows left, gives row 4.
        SpeedDialList->SetCurrentRow(found >= 0 ? found : std::min(currentRow, rows - 1));
    }
}

void CDalvenaDlg::RefillGroupFilter()
{
    // The first two items are the view's own; a group may bear the same text. A selected group
    // stays selected by its number, renamed or not; a deleted one leaves no selection, so that
    // the view shows all groups rather than a neighbour's members.
    const int selected = GroupFilter->currentIndex();
    // Only group items carry an id; the two view items have none.
    const QVariant selectedId =
        selected >= kFirstGroupItem ? GroupFilter->itemData(selected, kNumberRole) : QVariant();
    const QString remembered = GroupFilter->currentText();
    GroupFilter->clear();
    GroupFilter->addItem(resources::String(IDS_ALL_GROUPS));
    GroupFilter->addItem(resources::String(IDS_NO_GROUP));
    for (const GroupEntry& g : m_store.Groups())
        GroupFilter->addItem(PhoneBookStore::Text(g.Name), static_cast<int>(g.GroupId));
    if (selected < kFirstGroupItem) {
        GroupFilter->setCurrentIndex(std::max(selected, kAllGroupsItem));
        return;
    }
    // An item without an id is found again by the text it showed.
    const int found = selectedId.isValid()
                          ? GroupFilter->findData(selectedId, kNumberRole)
                          : ui::ComboFindExactOrPrefix(GroupFilter, kNoGroupItem, remembered);
    // Anything below the first group item leaves no selection, which RefreshSpeedDialList shows as
    // all groups.
    GroupFilter->setCurrentIndex(found >= kFirstGroupItem ? found : -1);
}

void CDalvenaDlg::OnViewByGroup()
{
    // Already in the group view: no refill.
    if (GroupFilterMode != 0)
        return;
    GroupFilterMode = 1;
    EnableItem(IDC_GROUP_FILTER, true);
    FillGroup(GroupFilter->currentIndex());
}

void CDalvenaDlg::OnViewAll()
{
    // Already showing all entries: no refill.
    if (GroupFilterMode != 1)
        return;
    GroupFilterMode = 0;
    EnableItem(IDC_GROUP_FILTER, false);
    FillAllEntries();
}

void CDalvenaDlg::OnGroupFilterChanged()
{
    FillGroup(GroupFilter->currentIndex());
}

// The search applies to this refill only: SearchActive is cleared right after, so the next
// refresh, from any change, shows every entry again. Empty text just refills.
void CDalvenaDlg::OnSearch()
{
    const QString t = SearchEdit->text().trimmed();
    if (t.isEmpty()) {
        RefreshSpeedDialList();
        return;
    }
    SearchText = FoldForMatch(t);
    SearchActive = 1;
    RefreshSpeedDialList();
    SearchActive = 0;
}

// A new column starts ascending; the same column toggles: ascending becomes descending, descending
// becomes ascending.
void CDalvenaDlg::OnSortColumn(int column)
{
    if (column < 0 || column >= SpeedDialList->ColumnCount())
        return;
    // A second click on the same column reverses the order.
    SortOrder =
        column == SortColumn && SortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    SortColumn = column;
    SortRows();
    UpdateControlState(EnableRule::DeleteEntry);
    UpdateControlState(EnableRule::ModifyEntry);
}

// Rows are read out with their number, selection and current state, reordered and appended again;
// a negative SortColumn hides the indicator and leaves the order as filled.
void CDalvenaDlg::SortRows()
{
    QHeaderView* header = SpeedDialList->horizontalHeader();
    header->setSortIndicatorShown(SortColumn >= 0);
    if (SortColumn < 0)
        return;
    // The header flips its own indicator on a click: the window's order is the one shown.
    header->setSortIndicator(SortColumn, SortOrder);
    const int n = SpeedDialList->GetItemCount();
    const int k = SpeedDialList->ColumnCount();
    QList<QStringList> rows;
    QList<int> numbers;
    QList<bool> selected;
    rows.reserve(n);
    for (int r = 0; r < n; ++r) {
        QStringList cells;
        for (int c = 0; c < k; ++c)
            cells << SpeedDialList->GetItemText(r, c);
        rows << cells;
        numbers << EntryNumberAt(r);
        selected << SpeedDialList->IsSelected(r);
    }
    const int currentRow = SpeedDialList->CurrentRow();
    // Rows with equal keys keep the order they were shown in, across refills too (a refill brings
    // them in the store's order): rows shown before come first in their shown order.
    const auto keyOf = [&](int r) {
        // Number and group text, split by a newline, tell apart the rows of one entry.
        return QString::number(numbers[r]) + QLatin1Char('\n') + rows[r].value(3);
    };
    // Rows not in m_shownRank get rank n and so follow the shown ones, keeping their fill order
    // among themselves.
    QList<int> previous(n);
    std::iota(previous.begin(), previous.end(), 0);
    std::stable_sort(previous.begin(), previous.end(), [&](int a, int b) {
        return m_shownRank.value(keyOf(a), n) < m_shownRank.value(keyOf(b), n);
    });
    QList<QStringList> inPrevious;
    for (int r : previous)
        inPrevious << rows[r];
    // Positions in sorted index inPrevious; previous maps each one back to its row read above.
    const QList<int> sorted = SpeedDialSortOrder(inPrevious, SortColumn, SortOrder);
    // The ranks are rebuilt from the new order, for the next sort.
    m_shownRank.clear();
    SpeedDialList->setUpdatesEnabled(false);
    SpeedDialList->DeleteAllItems();
    for (int p : sorted) {
        const int i = previous[p];
        const int row = SpeedDialList->AppendRow(rows[i]);
        if (QTableWidgetItem* item = SpeedDialList->item(row, 0))
            item->setData(kNumberRole, numbers[i]);
        if (selected[i])
            SpeedDialList->SetSelected(row, true);
        if (i == currentRow)
            SpeedDialList->SetCurrentRow(row);
        m_shownRank.insert(keyOf(i), row);
    }
    SpeedDialList->setUpdatesEnabled(true);
}
