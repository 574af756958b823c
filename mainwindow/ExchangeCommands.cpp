// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Import and export of speed-dial entries as vCard or CSV files.
#include "app/Log.h"
#include "app/Messages.h"
#include "mainwindow/DalvenaDlg.h"
#include "phonebook/Exchange.h"
#include "platform/ui/FileDialog.h"
#include "resources/Ids.h"

#include <QDir>
#include <QFileInfo>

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
    // A refused file was not read: nothing changed.
    if (result.RefusalId != 0) {
        ShowMessageById(result.RefusalId, IDS_IMPORT, false, result.RefusalArguments);
        return;
    }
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
    if (m_store.SpeedDials().empty()) {
        ShowMessageById(IDS_NOTHING_TO_EXPORT, IDS_EXPORT, false);
        return;
    }
    int filter = 0;
    const QString chosen =
        ui::GetSaveFileName(this, QStringLiteral("FaxPhoneBook"), ExchangeFileFilter(), &filter);
    if (chosen.isEmpty())
        return;
    // The file gets the chosen type's extension here, so the question is asked here too, for the
    // name the file will have (the dialog does not ask).
    const QString path = ExportPath(chosen, filter);
    const QFileInfo target(path);
    if (target.exists() && !target.isDir() &&
        ShowMessageById(IDS_REPLACE_FILE, IDS_EXPORT, true, {QDir::toNativeSeparators(path)}) != 1)
        return;
    // A file that could be created but not written whole is reported like one that could not be
    // created, never as exported.
    if (!SaveFileLogged(path, ExportBytes(m_store.Data(), ExchangeFormatOfPath(path)))) {
        ShowMessageById(IDS_CANNOT_OPEN_FILE, IDS_EXPORT, false);
        return;
    }
    ShowMessageById(IDS_EXPORTED, IDS_EXPORT, false);
}
