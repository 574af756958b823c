#pragma once
// Speed-dial entries as vCard 2.1 or two-column CSV files (8-bit text in the thread code page).
#include <QByteArray>
#include <QString>
#include <QStringView>

class PhoneBookStore;

enum class ExchangeFormat { None, VCard, Csv };

/// The format of a file by its extension, compared in lower case: "vcf", "csv", otherwise none.
[[nodiscard]] ExchangeFormat ExchangeFormatOfPath(const QString& path);

/// The file filter of the import and export dialogs.
[[nodiscard]] QString ExchangeFileFilter();

/// The bytes of an export: one vCard record per entry, or the CSV heading and one line per entry,
/// in array order; nothing for ExchangeFormat::None.
[[nodiscard]] QByteArray ExportVCard(const PhoneBookStore& store);
[[nodiscard]] QByteArray ExportCsv(const PhoneBookStore& store);
[[nodiscard]] QByteArray ExportBytes(const PhoneBookStore& store, ExchangeFormat format);

struct ImportResult
{
    int Added = 0;
    /// The parse ended early because no speed-dial number was free (message 123/173 was shown).
    bool StoreFull = false;
};

/// Parse the wide text of a file and add every usable entry to the store under the lowest free
/// number, in no group. Both run in time linear in the text's length.
ImportResult ImportVCard(PhoneBookStore& store, QStringView text);
ImportResult ImportCsv(PhoneBookStore& store, QStringView text);
ImportResult ImportText(PhoneBookStore& store, QStringView text, ExchangeFormat format);

/// Files above this size are not imported: no useful phonebook file comes near it, and the whole
/// file is held in memory several times over while it is converted and parsed.
inline constexpr qint64 kMaxImportFileBytes = 32 * 1024 * 1024;

/// The bytes of an import file as wide text: read whole, converted from the thread code page
/// (the conversion stops at the first NUL byte). False when the file cannot be opened or read, is
/// not a regular file, or is larger than kMaxImportFileBytes.
bool ReadImportFile(const QString& path, QString& text);
