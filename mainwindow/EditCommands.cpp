// Editing the phonebook from the main window: add, delete, modify, save the typed entry, groups.
#include "mainwindow/DalvenaDlg.h"

#include <QPoint>

void CDalvenaDlg::OnAddEntry() {}
void CDalvenaDlg::OnDeleteEntry() {}
void CDalvenaDlg::OnModifyEntry() {}
void CDalvenaDlg::OnSaveManual() {}
void CDalvenaDlg::OnGroupSettings() {}
void CDalvenaDlg::OnAddToGroup() {}
void CDalvenaDlg::OnSpeedDialContextMenu(const QPoint&) {}
