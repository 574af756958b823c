// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/GroupDlgs.h"
#include "app/Help.h"
#include "app/Messages.h"
#include "app/ResourceBundle.h"
#include "controls/CharFilter.h"
#include "controls/VxEdit.h"
#include "dialogs/GroupChecks.h"
#include "phonebook/PhoneBookData.h"
#include "phonebook/PhoneBookStore.h"
#include "platform/ui/ListView.h"
#include "resources/Ids.h"

#include <vector>

namespace {

// The three group dialogs keep their list under one id.
static_assert(IDC_GROUP_LIST == IDC_GROUP_MEMBER_LIST && IDC_GROUP_LIST == IDC_GROUP_CHECK_LIST);

// Looks the list up by the one id the three group dialogs share; each OnInitDialog returns false
// when it is missing.
ui::ListView* BoundList(const ui::TemplateDialog* dlg)
{
    return dlg->ItemAs<ui::ListView>(IDC_GROUP_LIST);
}
} // namespace

// ---- The group manager ------------------------------------------------------------------------

CGroupSetDlg::CGroupSetDlg(PhoneBookStore& store, QWidget* parent)
    : ui::TemplateDialog(IDD_GROUP_SET, "CGroupSetDlg", parent), m_store(store)
{
}

// Column 0 holds the GroupId as text, which OnDelete and OnModify read back with toInt. Column 1
// holds the shown name, which OnModify hands on as the old name.
bool CGroupSetDlg::OnInitDialog()
{
    GroupList = BoundList(this);
    if (!GroupList)
        return false;
    GroupList->SetExtendedStyle(ui::ListView::GridLines | ui::ListView::FullRowSelect);
    GroupList->InsertColumn(0, resources::String(IDS_COLUMN_NUMBER), 50);
    GroupList->InsertColumn(1, resources::String(IDS_COLUMN_GROUP_NAME), 100);
    GroupList->InsertColumn(2, resources::String(IDS_COLUMN_MEMBERS), 100);
    // A selection change re-evaluates the Delete and Modify buttons. A double click opens the same
    // editing as Modify, which works on the first selected row, not on the row index the signal
    // passes.
    connect(GroupList, &ui::ListView::ItemChanged, this, [this] { UpdateButtons(); });
    connect(GroupList, &ui::ListView::DoubleClicked, this, [this](int) { OnModify(); });
    FillList();
    UpdateButtons();
    return true;
}

// Rebuilds every row from the store in store order, so row positions match Groups() only until the
// next change.
void CGroupSetDlg::FillList()
{
    GroupList->DeleteAllItems();
    for (const GroupEntry& g : m_store.Groups())
        GroupList->AppendRow(
            {QString::number(g.GroupId), PhoneBookStore::Text(g.Name), QString::number(g.MemberCount)});
}

void CGroupSetDlg::UpdateButtons()
{
    // Add stays enabled only while the store holds fewer than kMaxGroups groups.
    EnableItem(IDC_GROUP_ADD, m_store.Groups().size() < static_cast<std::size_t>(kMaxGroups));
    const bool selected = GroupList->GetSelectedCount() > 0;
    EnableItem(IDC_GROUP_DELETE, selected);
    EnableItem(IDC_GROUP_MODIFY, selected);
}

// Ids other than the three group buttons fall to the base class, which turns IDOK and IDCANCEL
// into OnOK and OnCancel.
void CGroupSetDlg::OnCommand(int id)
{
    switch (id) {
    case IDC_GROUP_ADD:
        OnAdd();
        break;
    case IDC_GROUP_DELETE:
        OnDelete();
        break;
    case IDC_GROUP_MODIFY:
        OnModify();
        break;
    default:
        ui::TemplateDialog::OnCommand(id);
        break;
    }
}

void CGroupSetDlg::AfterChange()
{
    FillList();
    UpdateButtons();
}

// EditMode 0 makes the name dialog create a new group. The list is refreshed unless that dialog
// ended with Cancel.
void CGroupSetDlg::OnAdd()
{
    CGroupNameSetDlg dlg(m_store, this);
    dlg.EditMode = 0;
    if (dlg.DoModal() == ui::IDCANCEL)
        return;
    AfterChange();
}

void CGroupSetDlg::OnDelete()
{
    const QList<int> rows = GroupList->SelectedRows();
    if (rows.isEmpty()) {
        ShowMessageById(IDS_SELECT_GROUP, IDS_DELETE, false);
        return;
    }
    // The true argument asks a two-button question; Cancel leaves every group in place.
    if (ShowMessageById(IDS_DELETE_SELECTED_GROUPS, IDS_DELETE, true) == ui::IDCANCEL)
        return;
    // By number: two groups may show the same name, and the first of them is not the one chosen.
    QList<int> ids;
    // All ids are read before any deletion because DeleteGroupAt shifts the positions of the
    // groups after it. Each id is looked up again, and one no longer found (-1) is skipped.
    for (int row : rows)
        ids << GroupList->GetItemText(row, 0).toInt();
    for (int id : ids)
        if (const int pos = m_store.FindGroupById(id); pos >= 0)
            m_store.DeleteGroupAt(static_cast<std::size_t>(pos));
    AfterChange();
}

void CGroupSetDlg::OnModify()
{
    // With several rows selected, only the first one is edited.
    const int row = GroupList->FirstSelected();
    if (row < 0) {
        ShowMessageById(IDS_SELECT_GROUP, IDS_MODIFY, false);
        return;
    }
    const QString oldName = GroupList->GetItemText(row, 1);
    CGroupNameSetDlg dlg(m_store, this);
    dlg.EditMode = 1;
    dlg.GroupName = oldName;
    // The GroupId lets the name dialog find this exact group even when another group shows the
    // same name.
    dlg.GroupId = GroupList->GetItemText(row, 0).toInt();
    if (dlg.DoModal() == ui::IDCANCEL)
        return;
    AfterChange();
}

void CGroupSetDlg::OnHelp(int)
{
    ShowContextHelp(this, kHelpGroupDialogs);
}

// ---- A group's name and members ---------------------------------------------------------------

CGroupNameSetDlg::CGroupNameSetDlg(PhoneBookStore& store, QWidget* parent)
    : ui::TemplateDialog(IDD_GROUP_NAME_SET, "CGroupNameSetDlg", parent), m_store(store)
{
    // The name field is built as a CVxEdit instead of the template's kind, so that OnInitDialog
    // can cast it back and set its filter and limit.
    SetControlFactory(IDC_GROUP_NAME, [](QWidget* p) { return new CVxEdit(p); });
}

int CGroupNameSetDlg::MessageCaption() const
{
    // Messages carry the Modify caption in edit mode and the Add caption otherwise.
    return EditMode ? IDS_MODIFY : IDS_ADD_ENTRY;
}

int CGroupNameSetDlg::GroupPosition() const
{
    // In create mode the group is found by name: after OnOK stores the new name in GroupName and
    // CreateGroup has run, this is the group just made.
    return EditMode ? m_store.FindGroupById(GroupId) : m_store.FindGroupPosition(GroupName);
}

bool CGroupNameSetDlg::OnInitDialog()
{
    NameEdit = ItemAs<CVxEdit>(IDC_GROUP_NAME);
    EntryList = BoundList(this);
    if (!NameEdit || !EntryList)
        return false;
    const PhoneBookStore& store = m_store;
    NameEdit->setText(GroupName);
    NameEdit->SetTipText(resources::String(IDS_TIP_NAME_CHARS));
    // Input is narrowed to NameChars and capped at kTextChars characters.
    NameEdit->SetCharFilter(NameChars);
    NameEdit->SetLimit(kTextChars);

    EntryList->SetExtendedStyle(ui::ListView::CheckBoxes | ui::ListView::GridLines |
                                ui::ListView::FullRowSelect);
    EntryList->InsertColumn(0, resources::String(IDS_COLUMN_USE), 40);
    EntryList->InsertColumn(1, resources::String(IDS_COLUMN_SPEED_DIAL), 80);
    EntryList->InsertColumn(2, resources::String(IDS_COLUMN_NAME), 100);
    EntryList->InsertColumn(3, resources::String(IDS_COLUMN_FAX_NUMBER), 100);
    // Column 1 gets the entry's Index, which EntryNumberOf reads back when checks are applied or
    // written.
    for (const SpeedDialEntry& e : store.SpeedDials())
        EntryList->AppendRow({QString(), QString::number(e.Index), PhoneBookStore::Text(e.Name),
                              PhoneBookStore::Text(e.FaxNumber)});
    // More than 99 rows: the header click marks only as many as a group can hold.
    connect(EntryList, &ui::ListView::HeaderItemClicked, this, [this](int column, Qt::MouseButton button) {
        ToggleAllChecks(EntryList, column, button, kMaxMembers);
    });

    if (EditMode) {
        setWindowTitle(resources::String(IDS_MODIFY));
        // OldName lets OnOK accept the group's own unchanged name, although GroupNameExists finds
        // it.
        OldName = GroupName;
        if (GroupId < 0) // named by its text only: the first group of that name
            if (const int named = store.FindGroupPosition(GroupName); named >= 0)
                GroupId = store.Groups()[static_cast<std::size_t>(named)].GroupId;
        // Rows whose number a member slot of the group holds start checked. If the group is gone
        // (-1), every row stays unchecked.
        const int pos = GroupPosition();
        if (pos >= 0) {
            const GroupEntry& g = store.Groups()[static_cast<std::size_t>(pos)];
            for (int row = 0; row < EntryList->GetItemCount(); ++row)
                if (GroupHolds(g, EntryNumberOf(EntryList->GetItemText(row, 1))))
                    EntryList->SetCheck(row, true);
        }
    }
    return true;
}

void CGroupNameSetDlg::OnOK()
{
    PhoneBookStore& store = m_store;
    const QString name = NameEdit->text();
    // An empty name keeps the dialog open.
    if (name.isEmpty()) {
        ShowMessageById(IDS_ENTER_GROUP_NAME, MessageCaption(), false);
        return;
    }
    // GroupName must hold the new name before GroupPosition runs, since create mode finds the
    // group by it.
    GroupName = name;
    // The names of the group filter's own items are taken too; a group that came from the device
    // with such a name keeps it.
    const bool taken = store.GroupNameExists(name) || IsViewItemName(name);
    if (EditMode) {
        // Keeping the old name passes even though it is taken; a different name must be free.
        if (name != OldName && taken) {
            ShowMessageById(IDS_GROUP_NAME_USED, IDS_MODIFY, false);
            return;
        }
        // The rename happens only while the group still exists; a vanished group is skipped here
        // and in WriteMembers.
        if (const int pos = GroupPosition(); pos >= 0)
            store.RenameGroupAt(static_cast<std::size_t>(pos), name);
    } else {
        if (taken) {
            ShowMessageById(IDS_GROUP_NAME_USED, IDS_ADD_ENTRY, false);
            return;
        }
        // Only NoFreeGroup keeps the dialog open; any other result goes on to write the members.
        if (store.CreateGroup(name) == PhoneBookStore::Result::NoFreeGroup) {
            ShowMessageById(IDS_NO_FREE_GROUP, IDS_ADD_ENTRY, false);
            return;
        }
    }
    // Members are written after the rename or creation so that GroupPosition can find the group.
    // The dialog closes with IDOK even when WriteMembers reports a full group.
    WriteMembers();
    EndDialog(ui::IDOK);
}

void CGroupNameSetDlg::WriteMembers()
{
    PhoneBookStore& store = m_store;
    const int pos = GroupPosition();
    if (pos < 0)
        return;
    // The numbers of the checked rows, in list order, replace the group's members in one
    // SetGroupMembers call.
    std::vector<int> numbers;
    for (int row = 0; row < EntryList->GetItemCount(); ++row)
        if (EntryList->GetCheck(row))
            numbers.push_back(EntryNumberOf(EntryList->GetItemText(row, 1)));
    if (store.SetGroupMembers(static_cast<std::size_t>(pos), numbers) == PhoneBookStore::Result::GroupFull)
        ShowMessageById(IDS_GROUP_FULL, MessageCaption(), false);
}

void CGroupNameSetDlg::OnHelp(int)
{
    ShowContextHelp(this, kHelpGroupDialogs);
}

// ---- The groups of the selected entries -------------------------------------------------------

CModifyGroupDlg::CModifyGroupDlg(PhoneBookStore& store, QWidget* parent)
    : ui::TemplateDialog(IDD_MODIFY_GROUP, "CModifyGroupDlg", parent), m_store(store)
{
}

bool CModifyGroupDlg::OnInitDialog()
{
    GroupList = BoundList(this);
    if (!GroupList)
        return false;
    SetUpGroupCheckList(GroupList, 50, 160);
    // The checks start from the first selected entry's groups; with no numbers at all, 0 is
    // passed.
    FillGroupCheckList(GroupList, m_store, Numbers.isEmpty() ? 0 : Numbers.first());
    // No limit is given here, so a header click toggles every row.
    connect(GroupList, &ui::ListView::HeaderItemClicked, this,
            [this](int column, Qt::MouseButton button) { ToggleAllChecks(GroupList, column, button); });
    return true;
}

void CModifyGroupDlg::OnOK()
{
    // One flag shared by all numbers makes the group-full message appear at most once per OK. The
    // group text each call returns is discarded.
    bool warn = true;
    for (int number : Numbers)
        ApplyGroupChecks(m_store, *GroupList, number, &warn);
    EndDialog(ui::IDOK);
}

void CModifyGroupDlg::OnHelp(int)
{
    ShowContextHelp(this, kHelpGroupDialogs);
}
