// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Editing the phonebook from the main window: add, delete, modify, save the typed entry, groups.
#include "app/Messages.h"
#include "app/ResourceBundle.h"
#include "controls/VxEdit.h"
#include "dialogs/AddItemDlg.h"
#include "dialogs/GroupChecks.h"
#include "dialogs/GroupDlgs.h"
#include "mainwindow/DalvenaDlg.h"
#include "platform/ui/ListView.h"
#include "resources/Ids.h"

#include <QMenu>
#include <QPoint>

namespace {
constexpr int kColumns = 4;
} // namespace

void CDalvenaDlg::OnAddEntry()
{
    CAddItemDlg dlg(this);
    dlg.Owner = this;
    if (dlg.DoModal() == ui::IDCANCEL)
        return;
    MarkModified();
    for (EnableRule rule : {EnableRule::AddEntry, EnableRule::Import})
        UpdateControlState(rule);
}

void CDalvenaDlg::OnDeleteEntry()
{
    if (SpeedDialList->GetSelectedCount() == 0) {
        ShowMessageById(IDS_SELECT_ENTRY, IDS_DELETE, false);
        return;
    }
    if (ShowMessageById(IDS_DELETE_SELECTED_ITEMS, IDS_DELETE, true) == ui::IDCANCEL)
        return;
    // A row whose entry went with an earlier row (one entry shown twice) just leaves the list.
    for (int row = SpeedDialList->FirstSelected(); row >= 0; row = SpeedDialList->FirstSelected()) {
        m_store.DeleteSpeedDial(EntryNumberOf(SpeedDialList->GetItemText(row, 0)),
                                SpeedDialList->GetItemText(row, 1), SpeedDialList->GetItemText(row, 2));
        SpeedDialList->DeleteItem(row);
    }
    MarkModified();
    for (EnableRule rule :
         {EnableRule::AddEntry, EnableRule::Import, EnableRule::DeleteEntry, EnableRule::ModifyEntry})
        UpdateControlState(rule);
}

void CDalvenaDlg::OnModifyEntry()
{
    if (SpeedDialList->GetItemCount() == 0)
        return;
    const int row = SpeedDialList->FirstSelected();
    if (row < 0) {
        ShowMessageById(IDS_SELECT_ENTRY, IDS_MODIFY, false);
        return;
    }
    QString before[kColumns];
    for (int c = 0; c < kColumns; ++c)
        before[c] = SpeedDialList->GetItemText(row, c);
    CAddItemDlg dlg(this);
    dlg.Owner = this;
    dlg.ModifyMode = 1;
    dlg.EntryIndexText = before[0];
    dlg.EntryName = before[1];
    dlg.EntryFaxNumber = before[2];
    dlg.EntryGroupText = before[3];
    if (dlg.DoModal() == ui::IDCANCEL)
        return;
    const QString after[kColumns] = {dlg.EntryIndexText, dlg.EntryName, dlg.EntryFaxNumber,
                                     dlg.EntryGroupText};
    bool changed = false;
    for (int c = 0; c < kColumns; ++c)
        changed = changed || after[c] != before[c];
    // Every row showing the entry follows the change, not only this one: a row left with the old
    // texts would still send to, change or delete by the old number.
    RefreshSpeedDialList({{after[0], before[3]}});
    if (changed)
        MarkModified();
}

void CDalvenaDlg::OnSaveManual()
{
    if (!PhoneBookLoaded) {
        if (!Expanded)
            ToggleExpanded(); // show the phonebook controls, with the read button
        ShowMessageById(IDS_READ_FIRST, IDS_ADD_ENTRY, false);
        return;
    }
    const QString name = WithoutLeadingSpace(ManualName->text());
    const QString number = ManualNumber->text();
    const int index = m_store.FindFreeSpeedDialIndex();
    if (index < 0 || m_store.SpeedDials.size() >= static_cast<std::size_t>(kMaxSpeedDials)) {
        ShowMessageById(IDS_NO_FREE_NUMBER, IDS_ADD_ENTRY, false);
        return;
    }
    m_store.AddSpeedDial(index, name, number, resources::String(IDS_NO_GROUP));
    RefreshSpeedDialList();
    MarkModified();
    for (EnableRule rule : {EnableRule::AddEntry, EnableRule::Import})
        UpdateControlState(rule);
}

void CDalvenaDlg::OnSpeedDialContextMenu(const QPoint& globalPos)
{
    if (SpeedDialList->GetSelectedCount() == 0)
        return;
    QMenu menu(this);
    QAction* action = menu.addAction(resources::String(IDS_ADD_TO_GROUP));
    action->setObjectName(QString::number(ID_ADD_TO_GROUP));
    connect(action, &QAction::triggered, this, [this] { OnCommand(ID_ADD_TO_GROUP); });
    menu.exec(globalPos);
}

void CDalvenaDlg::OnAddToGroup()
{
    const QList<SpeedDialRowKey> selected = SelectedEntries();
    CModifyGroupDlg dlg(this);
    dlg.SpeedDialList = SpeedDialList;
    if (dlg.DoModal() == ui::IDOK)
        RefreshSpeedDialList(selected); // the entries' other rows, and the group views, follow
    MarkModified();                     // whichever way the dialog closed
}

void CDalvenaDlg::EntryAdded()
{
    RefreshSpeedDialList();
}

void CDalvenaDlg::GroupsChanged()
{
    RefreshSpeedDialList(SelectedEntries());
    MarkModified();
}

void CDalvenaDlg::OnGroupSettings()
{
    CGroupSetDlg dlg(this);
    dlg.Owner = this;
    dlg.DoModal();
}
