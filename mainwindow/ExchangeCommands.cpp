// Import and export of speed-dial entries as vCard or CSV files.
#include "app/Log.h"
#include "app/Messages.h"
#include "mainwindow/DalvenaDlg.h"
#include "phonebook/Exchange.h"
#include "platform/ui/FileDialog.h"

namespace {

constexpr int kCaptionImport = 173;
constexpr int kCaptionExport = 174;
constexpr int kMessageCannotOpen = 133;
constexpr int kMessageImported = 134;
constexpr int kMessageExported = 135;
constexpr int kMessageImportCounts = 162; // entries added: %1, records skipped: %2

} // namespace

void CDalvenaDlg::OnImport()
{
    const QString path = ui::GetOpenFileName(this, ExchangeFileFilter());
    if (path.isEmpty())
        return;
    QByteArray bytes;
    if (!ReadImportFile(path, bytes)) {
        ShowMessageById(kMessageCannotOpen, kCaptionImport, false);
        return;
    }
    const ExchangeFormat format = ExchangeFormatOfPath(path);
    const ImportResult result = ImportBytes(m_store, bytes, format);
    RefreshSpeedDialList();
    MarkModified();
    UpdateControlState(13);
    UpdateControlState(18);
    // A file of neither format was not read at all, and a full store was reported (message 123).
    const bool nothingTaken = result.Added == 0 && !result.StoreFull && format != ExchangeFormat::None;
    if (result.Skipped > 0 || nothingTaken)
        ShowMessageById(kMessageImportCounts, kCaptionImport, false,
                        {QString::number(result.Added), QString::number(result.Skipped)});
    else if (result.Added > 0)
        ShowMessageById(kMessageImported, kCaptionImport, false);
}

void CDalvenaDlg::OnExport()
{
    const QString path = ui::GetSaveFileName(this, QStringLiteral("FaxPhoneBook"), ExchangeFileFilter());
    if (path.isEmpty())
        return;
    // A file that could be created but not written whole is reported like one that could not be
    // created, never as exported.
    if (!SaveFileLogged(path, ExportBytes(m_store, ExchangeFormatOfPath(path)))) {
        ShowMessageById(kMessageCannotOpen, kCaptionExport, false);
        return;
    }
    ShowMessageById(kMessageExported, kCaptionExport, false);
}
