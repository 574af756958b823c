// Import and export of speed-dial entries as vCard or CSV files.
#include "app/Messages.h"
#include "mainwindow/DalvenaDlg.h"
#include "phonebook/Exchange.h"
#include "platform/ui/FileDialog.h"

#include <QFile>

namespace {

constexpr int kCaptionImport = 173;
constexpr int kCaptionExport = 174;
constexpr int kMessageCannotOpen = 133;
constexpr int kMessageImported = 134;
constexpr int kMessageExported = 135;

// Creates or truncates the file and writes the bytes; false when either fails.
bool WriteExportFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

} // namespace

void CDalvenaDlg::OnImport()
{
    const QString path = ui::GetOpenFileName(this, ExchangeFileFilter());
    if (path.isEmpty())
        return;
    QString text;
    if (!ReadImportFile(path, text)) {
        ShowMessageById(kMessageCannotOpen, kCaptionImport, false);
        return;
    }
    const ImportResult result = ImportText(m_store, text, ExchangeFormatOfPath(path));
    RefreshSpeedDialList();
    PhoneBookModified = 1;
    UpdateControlState(17);
    UpdateControlState(13);
    UpdateControlState(18);
    if (result.Added > 0)
        ShowMessageById(kMessageImported, kCaptionImport, false);
}

void CDalvenaDlg::OnExport()
{
    const QString path = ui::GetSaveFileName(this, QStringLiteral("FaxPhoneBook"), ExchangeFileFilter());
    if (path.isEmpty())
        return;
    // A file that could be created but not written whole is reported like one that could not be
    // created, never as exported.
    if (!WriteExportFile(path, ExportBytes(m_store, ExchangeFormatOfPath(path)))) {
        ShowMessageById(kMessageCannotOpen, kCaptionExport, false);
        return;
    }
    ShowMessageById(kMessageExported, kCaptionExport, false);
}
