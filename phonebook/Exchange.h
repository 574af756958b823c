// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Speed-dial entries as vCard or CSV files. Exports are vCard 2.1 or two-column CSV in the thread
// code page; imports also read vCards of later versions and the contacts exports of other programs.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

class PhoneBookStore;
class QIODevice;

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
    /// Records (vCards, CSV lines) read whole that gave no entry: no name or no number, or values
    /// that the filters emptied. Blank lines and headings are no records.
    int Skipped = 0;
    /// The parse ended early because no speed-dial number was free (IDS_IMPORT_NO_FREE_NUMBER was shown).
    bool StoreFull = false;
};

/// Parse a file's bytes and add every usable entry to the store under the lowest free number, in
/// no group. A UTF-8 byte order mark is dropped. vCards of any version are read by their
/// properties; a CSV file is read as a contacts export when its heading is one (see
/// IsContactsCsvHeading), else as name,number lines. All run in time linear in the length.
ImportResult ImportBytes(PhoneBookStore& store, QByteArrayView bytes, ExchangeFormat format);
/// vCard 2.1, 3.0 and 4.0: the first FN and the first work fax telephone number of each card.
/// `utf8` says that the file is known to be UTF-8 (it began with a byte order mark).
ImportResult ImportVCard(PhoneBookStore& store, QByteArrayView bytes, bool utf8 = false);
/// Lines "name,number" ending in CR LF in the wide text of a file; a line whose name is the
/// name-column caption (IDS_COLUMN_NAME) is a heading.
ImportResult ImportCsv(PhoneBookStore& store, QStringView text);
/// A contacts export with a heading row (Outlook, Google, Thunderbird): quoted CSV fields, the
/// display name (or first and last name, or company) and the work fax column.
ImportResult ImportContactsCsv(PhoneBookStore& store, QByteArrayView bytes, bool utf8 = false);
/// Whether the first row of a CSV file is the heading of a contacts export: three or more columns,
/// a name column and a work fax column (never our own two-column heading).
[[nodiscard]] bool IsContactsCsvHeading(QByteArrayView bytes);

/// Files above this size are not imported: no useful phonebook file comes near it, and the whole
/// file is held in memory several times over while it is converted and parsed.
inline constexpr qint64 kMaxImportFileBytes = 32 * 1024 * 1024;

/// The bytes of an import file, read whole, up to its first NUL byte (as the text of a file in the
/// thread code page ends there). False when the file cannot be opened or read, is not a regular
/// file, or is larger than kMaxImportFileBytes.
bool ReadImportFile(const QString& path, QByteArray& bytes);
/// The same for an opened stream (standard input), read to its end.
bool ReadImportStream(QIODevice& device, QByteArray& bytes);

/// 8-bit text in the thread code page as wide text, converted a piece at a time.
[[nodiscard]] QString DecodeImportText(QByteArrayView bytes);
