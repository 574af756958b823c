// Import and export of speed-dial entries as vCard or CSV files.
#include "mainwindow/DalvenaDlg.h"

void CDalvenaDlg::OnImport() {}
void CDalvenaDlg::OnExport() {}
