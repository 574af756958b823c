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

void CDalvenaDlg::OnAddEntry()
{
    // The list and the rules follow the store's signals.
    CAddItemDlg dlg(m_store, this);
    dlg.DoModal();
}

void CDalvenaDlg::OnDeleteEntry()
{
    if (SpeedDialList->GetSelectedCount() == 0) {
        ShowMessageById(IDS_SELECT_ENTRY, IDS_DELETE, false);
        return;
    }
    if (ShowMessageById(IDS_DELETE_SELECTED_ITEMS, IDS_DELETE, true) == ui::IDCANCEL)
        return;
    // By number: every row of a deleted entry goes with it, whichever row was selected.
    for (int number : SelectedNumbers())
        m_store.DeleteEntry(number);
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
    const SpeedDialEntry* entry = m_store.FindEntry(EntryNumberAt(row));
    if (!entry)
        return;
    CAddItemDlg dlg(m_store, this);
    dlg.ModifyMode = 1;
    dlg.EntryIndexText = QString::number(entry->Index);
    dlg.EntryName = PhoneBookStore::Text(entry->Name);
    dlg.EntryFaxNumber = PhoneBookStore::Text(entry->FaxNumber);
    dlg.EntryGroupText = SpeedDialList->GetItemText(row, 3);
    dlg.DoModal();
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
    if (m_store.AddEntry(m_store.FindFreeNumber(), name, number) != PhoneBookStore::Result::Done)
        ShowMessageById(IDS_NO_FREE_NUMBER, IDS_ADD_ENTRY, false);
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
    CModifyGroupDlg dlg(m_store, this);
    dlg.Numbers = SelectedNumbers();
    dlg.DoModal();
}

void CDalvenaDlg::OnGroupSettings()
{
    CGroupSetDlg dlg(m_store, this);
    dlg.DoModal();
}
