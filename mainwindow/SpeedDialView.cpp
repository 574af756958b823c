// The speed-dial list: the all-entries and group views, the group filter box, the one-shot
// search and sorting by a header click.
#include "app/ResourceBundle.h"
#include "controls/VxEdit.h"
#include "mainwindow/ControlIds.h"
#include "mainwindow/DalvenaDlg.h"
#include "mainwindow/SpeedDialSort.h"
#include "platform/ui/ListView.h"

#include <QComboBox>

namespace {
constexpr int kTextAllGroups = 109;
constexpr int kTextNoGroup = 110;

bool GroupHolds(const GroupEntry& g, int index)
{
    for (std::uint8_t m : g.Members)
        if (m != 0 && m == index)
            return true;
    return false;
}

QStringList EntryColumns(const SpeedDialEntry& e)
{
    return {QString::number(e.Index), PhoneBookStore::Text(e.Name), PhoneBookStore::Text(e.FaxNumber)};
}
} // namespace

bool CDalvenaDlg::EntryPassesSearch(const SpeedDialEntry& e) const
{
    if (!SearchActive)
        return true;
    return LowerAsciiLetters(PhoneBookStore::Text(e.Name)).contains(SearchText) ||
           LowerAsciiLetters(PhoneBookStore::Text(e.FaxNumber)).contains(SearchText);
}

bool CDalvenaDlg::InAnyGroup(int index) const
{
    for (const GroupEntry& g : m_store.Groups)
        if (GroupHolds(g, index))
            return true;
    return false;
}

QString CDalvenaDlg::GroupTextOf(int index) const
{
    QString text;
    for (const GroupEntry& g : m_store.Groups)
        if (GroupHolds(g, index))
            text += PhoneBookStore::Text(g.Name) + QLatin1Char('\\');
    while (text.endsWith(QLatin1Char('\\')))
        text.chop(1);
    return text.isEmpty() && !InAnyGroup(index) ? resources::String(kTextNoGroup) : text;
}

void CDalvenaDlg::AfterFill()
{
    SpeedDialList->EnsureVisible(0);
    UpdateControlState(14);
    UpdateControlState(15);
}

void CDalvenaDlg::FillAllEntries()
{
    SpeedDialList->setUpdatesEnabled(false);
    SpeedDialList->DeleteAllItems();
    for (const SpeedDialEntry& e : m_store.SpeedDials)
        if (EntryPassesSearch(e))
            SpeedDialList->AppendRow(EntryColumns(e) << GroupTextOf(e.Index));
    SpeedDialList->setUpdatesEnabled(true);
    AfterFill();
}

int CDalvenaDlg::FindGroupIdByName(const QString& name) const
{
    for (const GroupEntry& g : m_store.Groups)
        if (PhoneBookStore::Text(g.Name) == name)
            return g.GroupId;
    return -1;
}

void CDalvenaDlg::AppendGroupMembers(const QString& name)
{
    const int id = FindGroupIdByName(name);
    const GroupEntry* group = nullptr;
    for (const GroupEntry& g : m_store.Groups)
        if (g.GroupId == id) {
            group = &g;
            break;
        }
    if (!group)
        return;
    for (std::uint8_t m : group->Members) {
        if (m == 0)
            continue;
        for (const SpeedDialEntry& e : m_store.SpeedDials) {
            if (e.Index != m)
                continue;
            if (EntryPassesSearch(e))
                SpeedDialList->AppendRow(EntryColumns(e) << name);
            break;
        }
    }
    SpeedDialList->EnsureVisible(0);
}

void CDalvenaDlg::AppendUngrouped()
{
    const QString noGroup = resources::String(kTextNoGroup);
    for (const SpeedDialEntry& e : m_store.SpeedDials)
        if (!InAnyGroup(e.Index) && EntryPassesSearch(e))
            SpeedDialList->AppendRow(EntryColumns(e) << noGroup);
    SpeedDialList->EnsureVisible(0);
}

void CDalvenaDlg::FillGroup(const QString& filterText)
{
    SpeedDialList->setUpdatesEnabled(false);
    SpeedDialList->DeleteAllItems();
    if (filterText == resources::String(kTextAllGroups)) {
        for (const GroupEntry& g : m_store.Groups)
            AppendGroupMembers(PhoneBookStore::Text(g.Name));
        AppendUngrouped();
    } else if (filterText == resources::String(kTextNoGroup)) {
        AppendUngrouped();
    } else {
        AppendGroupMembers(filterText);
    }
    SpeedDialList->setUpdatesEnabled(true);
    AfterFill();
}

void CDalvenaDlg::RefreshSpeedDialList()
{
    if (GroupFilterMode == 0) {
        FillAllEntries();
        return;
    }
    QString text;
    if (GroupFilter->currentIndex() < 0) {
        if (GroupFilter->count() > 0)
            GroupFilter->setCurrentIndex(0);
        text = resources::String(kTextAllGroups);
    } else {
        text = GroupFilter->currentText();
    }
    FillGroup(text);
}

void CDalvenaDlg::RefillGroupFilter()
{
    const QString remembered =
        GroupFilter->currentIndex() >= 0 ? GroupFilter->currentText() : resources::String(kTextAllGroups);
    GroupFilter->clear();
    GroupFilter->addItem(resources::String(kTextAllGroups));
    GroupFilter->addItem(resources::String(kTextNoGroup));
    for (const GroupEntry& g : m_store.Groups)
        GroupFilter->addItem(PhoneBookStore::Text(g.Name));
    GroupFilter->setCurrentIndex(ui::ComboFindExactOrPrefix(GroupFilter, 0, remembered));
}

void CDalvenaDlg::AppendGroupFilterItem(const QString& name) { GroupFilter->addItem(name); }

void CDalvenaDlg::DeleteGroupFilterItem(const QString& name)
{
    const int i = ui::ComboFindExactOrPrefix(GroupFilter, 0, name);
    if (i >= 0)
        GroupFilter->removeItem(i);
}

void CDalvenaDlg::OnViewByGroup()
{
    if (GroupFilterMode != 0)
        return;
    GroupFilterMode = 1;
    EnableItem(IDC_GROUP_FILTER, true);
    FillGroup(GroupFilter->currentIndex() >= 0 ? GroupFilter->currentText() : resources::String(kTextAllGroups));
}

void CDalvenaDlg::OnViewAll()
{
    if (GroupFilterMode != 1)
        return;
    GroupFilterMode = 0;
    EnableItem(IDC_GROUP_FILTER, false);
    FillAllEntries();
}

void CDalvenaDlg::OnGroupFilterChanged() { FillGroup(GroupFilter->currentText()); }

void CDalvenaDlg::OnSearch()
{
    const QString t = SearchEdit->text().trimmed();
    if (t.isEmpty()) {
        RefreshSpeedDialList();
        return;
    }
    SearchText = LowerAsciiLetters(t);
    SearchActive = 1;
    RefreshSpeedDialList();
    SearchActive = 0;
}

void CDalvenaDlg::OnSortColumn(int column)
{
    const int n = SpeedDialList->GetItemCount();
    const int k = SpeedDialList->ColumnCount();
    if (column < 0 || column >= k)
        return;
    QList<QStringList> rows;
    rows.reserve(n);
    for (int r = 0; r < n; ++r) {
        QStringList cells;
        for (int c = 0; c < k; ++c)
            cells << SpeedDialList->GetItemText(r, c);
        rows << cells;
    }
    const QList<int> order = SpeedDialSortOrder(rows, column);
    SpeedDialList->setUpdatesEnabled(false);
    SpeedDialList->DeleteAllItems();
    for (int i : order)
        SpeedDialList->AppendRow(rows[i]);
    SpeedDialList->setUpdatesEnabled(true);
    UpdateControlState(14);
    UpdateControlState(15);
}
