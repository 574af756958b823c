// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/AddItemDlg.h"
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

#include <QComboBox>
#include <QLabel>
#include <optional>

namespace {

constexpr int kNewGroupItem = 1;
constexpr int kFirstGroupItem = 2; // after the no-group and new-group items
} // namespace

// The three text edits are built as CVxEdit so that OnInitDialog can give them tips, length limits
// and character filters.
CAddItemDlg::CAddItemDlg(PhoneBookStore& store, QWidget* parent)
    : ui::TemplateDialog(IDD_ADD_ITEM, "CAddItemDlg", parent), m_store(store)
{
    for (int id : {IDC_ENTRY_NAME, IDC_ENTRY_FAX, IDC_ENTRY_NEW_GROUP})
        SetControlFactory(id, [](QWidget* p) { return new CVxEdit(p); });
}

int CAddItemDlg::MessageCaption() const
{
    return ModifyMode ? IDS_MODIFY : IDS_ADD_ENTRY;
}

bool CAddItemDlg::OnInitDialog()
{
    const PhoneBookStore& store = m_store;
    auto* index = ItemAs<QComboBox>(IDC_ENTRY_INDEX);
    auto* group = ItemAs<QComboBox>(IDC_ENTRY_GROUP);
    auto* groupList = ItemAs<ui::ListView>(IDC_ENTRY_GROUP_LIST);
    if (!index || !group || !groupList)
        return false;

    SetItemText(IDC_ENTRY_NAME, EntryName);
    SetItemText(IDC_ENTRY_FAX, EntryFaxNumber);

    // In modify mode the entry's own number is the first item and the combo is disabled, so the
    // number cannot change; the free numbers follow it but cannot be picked.
    if (ModifyMode) {
        index->addItem(EntryIndexText);
        EnableItem(IDC_ENTRY_INDEX, false);
    }
    // Sized one past kMaxSpeedDials so a number is its own index; stored indices outside
    // 1..kMaxSpeedDials are ignored.
    bool used[kMaxSpeedDials + 1] = {};
    for (const SpeedDialEntry& e : store.SpeedDials())
        if (e.Index >= 1 && e.Index <= kMaxSpeedDials)
            used[e.Index] = true;
    for (int n = 1; n <= kMaxSpeedDials; ++n)
        if (!used[n])
            index->addItem(QString::number(n));
    // In add mode with every number used the combo has no items and stays at -1, which OnOK
    // reports as no free number.
    index->setCurrentIndex(index->count() > 0 ? 0 : -1);

    group->addItem(resources::String(IDS_NO_GROUP));
    group->addItem(resources::String(IDS_NEW_GROUP_ITEM));
    for (const GroupEntry& g : store.Groups())
        group->addItem(PhoneBookStore::Text(g.Name));
    group->setCurrentIndex(0);
    // Connected before the direct call, which sets the first visibility: item 0 is selected, so
    // the new-group edit and label start hidden.
    connect(group, &QComboBox::currentIndexChanged, this, [this] { OnGroupSelChange(); });
    OnGroupSelChange();

    ShowItem(IDC_ENTRY_GROUP_LIST, ModifyMode != 0);
    if (ModifyMode) {
        setWindowTitle(resources::String(IDS_MODIFY));
        ShowItem(IDC_ENTRY_GROUP, false);
        // The group label's mnemonic reaches the list that stands in the combo box's place.
        if (auto* label = ItemAs<QLabel>(IDC_ENTRY_GROUP_LABEL))
            label->setBuddy(groupList);
        SetUpGroupCheckList(groupList, 40, 110);
        FillGroupCheckList(groupList, store, EntryNumberOf(EntryIndexText));
        connect(
            groupList, &ui::ListView::HeaderItemClicked, this,
            [groupList](int column, Qt::MouseButton button) { ToggleAllChecks(groupList, column, button); });
        InitialIndexText = EntryIndexText;
    }

    // The three arrays are parallel by position; the new-group edit takes the name's tip and
    // filter.
    const int tips[] = {IDS_TIP_NAME_CHARS, IDS_TIP_FAX_CHARS, IDS_TIP_NAME_CHARS};
    const int filters[] = {NameChars, FaxNumberChars, NameChars};
    const int edits[] = {IDC_ENTRY_NAME, IDC_ENTRY_FAX, IDC_ENTRY_NEW_GROUP};
    for (int i = 0; i < 3; ++i)
        if (auto* edit = ItemAs<CVxEdit>(edits[i])) {
            edit->SetTipText(resources::String(tips[i]));
            edit->SetLimit(kTextChars);
            edit->SetCharFilter(filters[i]);
        }
    // What the edits show now is what counts as untouched.
    InitialName = GetItemText(IDC_ENTRY_NAME);
    InitialFaxNumber = GetItemText(IDC_ENTRY_FAX);
    return true;
}

void CAddItemDlg::OnGroupSelChange()
{
    const auto* group = ItemAs<QComboBox>(IDC_ENTRY_GROUP);
    // A missing combo counts as not choosing a new group.
    const bool newGroup = group && group->currentIndex() == kNewGroupItem;
    ShowItem(IDC_ENTRY_NEW_GROUP, newGroup);
    ShowItem(IDC_ENTRY_NEW_GROUP_LABEL, newGroup);
}

void CAddItemDlg::OnOK()
{
    PhoneBookStore& store = m_store;
    // Only leading spaces are removed, and only from the name; a name of spaces alone becomes
    // empty and is rejected below.
    EntryName = WithoutLeadingSpace(GetItemText(IDC_ENTRY_NAME));
    EntryFaxNumber = GetItemText(IDC_ENTRY_FAX);

    const auto* index = ItemAs<QComboBox>(IDC_ENTRY_INDEX);
    // A store already holding 200 entries (duplicate numbers from the device) has no room either.
    const bool full = !ModifyMode && store.IsFull();
    // Checked before the name and fax, so a full store or missing number is reported first.
    if (!index || index->currentIndex() < 0 || full) {
        ShowMessageById(IDS_NO_FREE_NUMBER, MessageCaption(), false);
        return;
    }
    EntryIndexText = index->currentText();
    const int number = EntryNumberOf(EntryIndexText);
    if (EntryName.isEmpty()) {
        ShowMessageById(IDS_ENTER_NAME, MessageCaption(), false);
        return;
    }
    if (EntryFaxNumber.isEmpty()) {
        ShowMessageById(IDS_ENTER_FAX_NUMBER, MessageCaption(), false);
        return;
    }

    // Modify mode ignores the group combo; memberships come from the check list in ApplyChange.
    if (ModifyMode) {
        ApplyChange();
        EndDialog(ui::IDOK);
        return;
    }

    auto* group = ItemAs<QComboBox>(IDC_ENTRY_GROUP);
    // The items after the first two stand for the groups in store order; new ones are appended.
    int position = group->currentIndex() - kFirstGroupItem;
    if (group->currentIndex() == kNewGroupItem) {
        const QString groupName = GetItemText(IDC_ENTRY_NEW_GROUP);
        if (groupName.isEmpty()) {
            ShowMessageById(IDS_ENTER_GROUP_NAME, MessageCaption(), false);
            return;
        }
        if (IsViewItemName(groupName)) {
            ShowMessageById(IDS_GROUP_NAME_USED, MessageCaption(), false);
            return;
        }
        // A name already in the store reuses that group; otherwise CreateGroup appends it, so it
        // is last in Groups and its combo item is appended to keep item i+2 matching group i.
        position = store.FindGroupPosition(groupName);
        if (position < 0) {
            if (store.CreateGroup(groupName) == PhoneBookStore::Result::NoFreeGroup) {
                ShowMessageById(IDS_NO_FREE_GROUP, IDS_ADD_ENTRY, false);
                return;
            }
            group->addItem(groupName);
            position = static_cast<int>(store.Groups().size()) - 1;
        }
        // With the group selected and the edit hidden, a failing AddEntry below leaves the dialog
        // open without offering to create the group again.
        ui::ComboSelectString(group, 0, groupName);
        ShowItem(IDC_ENTRY_NEW_GROUP, false);
        ShowItem(IDC_ENTRY_NEW_GROUP_LABEL, false);
    }
    // Any result other than Done is reported as no free number; a group created above stays in the
    // store.
    if (store.AddEntry(number, EntryName, EntryFaxNumber) != PhoneBookStore::Result::Done) {
        ShowMessageById(IDS_NO_FREE_NUMBER, MessageCaption(), false);
        return;
    }
    // A full group only warns; the entry stays added and the dialog still closes.
    if (position >= 0 && store.SetGroupMembershipAt(static_cast<std::size_t>(position), number, true) ==
                             PhoneBookStore::Result::GroupFull)
        ShowMessageById(IDS_GROUP_FULL, IDS_ADD_TO_GROUP, false);
    EndDialog(ui::IDOK);
}

void CAddItemDlg::ApplyChange()
{
    const int number = EntryNumberOf(EntryIndexText);
    const auto* groupList = ItemAs<ui::ListView>(IDC_ENTRY_GROUP_LIST);
    // With no shared flag each full group warns on its own; the result is the checked group names
    // joined by backslashes, or the no-group text.
    EntryGroupText = ApplyGroupChecks(m_store, *groupList, number, nullptr);
    // Only what the user changed is converted to this desktop's code page and written.
    const bool nameChanged = GetItemText(IDC_ENTRY_NAME) != InitialName;
    const bool faxChanged = GetItemText(IDC_ENTRY_FAX) != InitialFaxNumber;
    // A text equal to what OnInitDialog recorded is passed as std::nullopt, so the stored text
    // stays as it is.
    m_store.ModifyEntry(number, nameChanged ? std::optional<QString>(EntryName) : std::nullopt,
                        faxChanged ? std::optional<QString>(EntryFaxNumber) : std::nullopt);
}

void CAddItemDlg::OnHelp(int)
{
    // The control id is ignored: every control opens the same help topic.
    ShowContextHelp(this, kHelpEntryDialog);
}
