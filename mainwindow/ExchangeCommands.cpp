// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Import and export of speed-dial entries as vCard or CSV files.
#include "app/Log.h"
#include "app/Messages.h"
#include "mainwindow/DalvenaDlg.h"
#include "phonebook/Exchange.h"
#include "platform/ui/FileDialog.h"
#include "resources/Ids.h"

void CDalvenaDlg::OnImport()
{
    const QString path = ui::GetOpenFileName(this, ExchangeFileFilter());
    if (path.isEmpty())
        return;
    QByteArray bytes;
    if (!ReadImportFile(path, bytes)) {
        ShowMessageById(IDS_CANNOT_OPEN_FILE, IDS_IMPORT, false);
        return;
    }
    const ExchangeFormat format = ExchangeFormatOfPath(path);
    // The lists are filled again once, after the last entry, not once per entry.
    ++m_refreshHold;
    const ImportResult result = ImportBytes(m_store, bytes, format);
    --m_refreshHold;
    if (m_refreshPending)
        OnStoreChanged();
    if (result.StoreFull)
        ShowMessageById(IDS_IMPORT_NO_FREE_NUMBER, IDS_IMPORT, false);
    // A file of neither format was not read at all, and a full store was reported.
    const bool nothingTaken = result.Added == 0 && !result.StoreFull && format != ExchangeFormat::None;
    if (result.Skipped > 0 || nothingTaken)
        ShowMessageById(IDS_IMPORT_COUNTS, IDS_IMPORT, false,
                        {QString::number(result.Added), QString::number(result.Skipped)});
    else if (result.Added > 0)
        ShowMessageById(IDS_IMPORTED, IDS_IMPORT, false);
}

void CDalvenaDlg::OnExport()
{
    const QString path = ui::GetSaveFileName(this, QStringLiteral("FaxPhoneBook"), ExchangeFileFilter());
    if (path.isEmpty())
        return;
    // A file that could be created but not written whole is reported like one that could not be
    // created, never as exported.
    if (!SaveFileLogged(path, ExportBytes(m_store.Data(), ExchangeFormatOfPath(path)))) {
        ShowMessageById(IDS_CANNOT_OPEN_FILE, IDS_EXPORT, false);
        return;
    }
    ShowMessageById(IDS_EXPORTED, IDS_EXPORT, false);
}
