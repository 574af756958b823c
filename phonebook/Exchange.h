// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Speed-dial entries as vCard or CSV files. Exports are vCard 2.1 or two-column CSV in the thread
// code page; imports also read vCards of later versions and the contacts CSV of other programs.
#include "phonebook/ContactRecord.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class PhoneBookStore;
struct PhoneBookData;
class QIODevice;

enum class ExchangeFormat { None, VCard, Csv };

/// The format of a file by its extension, compared in lower case: "vcf", "csv", otherwise none.
[[nodiscard]] ExchangeFormat ExchangeFormatOfPath(const QString& path);

/// The file filter of the import and export dialogs: vCard first, then CSV.
[[nodiscard]] QString ExchangeFileFilter();
/// The format of the filter the user chose in a dialog of ExchangeFileFilter (0 vCard, 1 CSV).
[[nodiscard]] ExchangeFormat ExchangeFormatOfFilter(int filterIndex);
/// The path an export writes: the chosen name, with the chosen filter's extension added unless the
/// name already ends in ".vcf" or ".csv" (whose format it then is).
[[nodiscard]] QString ExportPath(const QString& chosen, int filterIndex);

/// The bytes of an export: one vCard record per entry, or the CSV heading and one line per entry
/// (a field holding a comma, a quote or a line break in double quotes), in array order; nothing
/// for ExchangeFormat::None.
[[nodiscard]] QByteArray ExportVCard(const PhoneBookData& data);
[[nodiscard]] QByteArray ExportCsv(const PhoneBookData& data);
[[nodiscard]] QByteArray ExportBytes(const PhoneBookData& data, ExchangeFormat format);

/// The contacts of a file, or why the file was refused.
struct ContactReadResult
{
    /// One record per vCard or CSV row that is not blank, in file order; a record may lack a name
    /// or a fax number.
    QList<ContactRecord> Records;
    /// The string id of the message that refuses the file (nothing was read), 0 when it was read.
    int RefusalId = 0;
    QStringList RefusalArguments;
    [[nodiscard]] bool Refused() const { return RefusalId != 0; }
};

namespace exchange {

/// Takes one record; false stops the reading.
using RecordSink = std::function<bool(ContactRecord&& record)>;

/// The one reader of contact files: a file's bytes as records, each given to `take` as it is read
/// (a refused file gives none). UTF-16 (LE or BE, with a byte order mark) and UTF-8 are read as
/// such, other text value by value as UTF-8 when it decodes as UTF-8, else in the thread code
/// page; the text ends at the first NUL. vCards of versions 2.1, 3.0 and 4.0 are read by their
/// properties, CSV files by the meaning of their headings (or as the two columns name,number of
/// our own export). Linear in the size of the file, whatever its shape.
ContactReadResult ReadContacts(QByteArrayView bytes, ExchangeFormat format, const RecordSink& take);
/// The same, the records collected in the result.
[[nodiscard]] ContactReadResult ReadContacts(QByteArrayView bytes, ExchangeFormat format);

} // namespace exchange

struct ImportResult
{
    int Added = 0;
    /// Records read whole that gave no entry: no name or no number, or values that the filters
    /// emptied. Blank lines and headings are no records.
    int Skipped = 0;
    /// The parse ended early because no speed-dial number was free (the caller shows
    /// IDS_IMPORT_NO_FREE_NUMBER).
    bool StoreFull = false;
    /// The file was refused (see ContactReadResult); nothing was added.
    int RefusalId = 0;
    QStringList RefusalArguments;
};

/// A record as the device would store it: the name and fax number through their filters (a name
/// of punctuation and spaces only becomes empty), each category through the name filter (one that
/// keeps no letter or digit dropped).
[[nodiscard]] ContactRecord FilteredContact(const ContactRecord& record);

/// Adds a record to the store under the lowest free number, in no group, the name and number
/// filters applied; a record without a name (one of punctuation and spaces only counts as none) or
/// without a number is counted as skipped. False when no number was free: StoreFull is set (the caller
/// shows IDS_IMPORT_NO_FREE_NUMBER).
bool AddContact(PhoneBookStore& store, const ContactRecord& record, ImportResult& result);

/// The records read from the file, each added by AddContact as it is read, until no number is
/// free; a refused file adds nothing.
ImportResult ImportBytes(PhoneBookStore& store, QByteArrayView bytes, ExchangeFormat format);

/// Files above this size are not imported: no useful phonebook file comes near it, and the whole
/// file is held in memory several times over while it is converted and parsed.
inline constexpr qint64 kMaxImportFileBytes = qint64{32} * 1024 * 1024;

/// The bytes of an import file, read whole. False when the file cannot be opened or read, is not a
/// regular file, or is larger than kMaxImportFileBytes.
bool ReadImportFile(const QString& path, QByteArray& bytes);
/// The same for an opened stream (standard input), read to its end.
bool ReadImportStream(QIODevice& device, QByteArray& bytes);

/// 8-bit text in the thread code page as wide text, converted a piece at a time.
[[nodiscard]] QString DecodeImportText(QByteArrayView bytes);
