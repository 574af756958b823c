// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "phonebook/Exchange.h"
#include "resources/Ids.h"

#include "app/ResourceBundle.h"
#include "phonebook/FieldText.h"
#include "phonebook/PhoneBookData.h"
#include "platform/CodePage.h"

#include <QFileInfo>

namespace {

// The byte limit handed to ToCodePageFitting for the CSV heading line.
constexpr qsizetype kMaxHeadingBytes = 255;

// A CSV field, in double quotes when it holds a comma, a quote or a line break (RFC 4180).
QByteArray CsvField(const QByteArray& bytes)
{
    // A field with none of the four characters is written as it stands. He said "hi", for example,
    // becomes "He said ""hi""", with each inner quote doubled and the whole field quoted.
    if (!bytes.contains(',') && !bytes.contains('"') && !bytes.contains('\r') && !bytes.contains('\n'))
        return bytes;
    QByteArray quoted = bytes;
    quoted.replace('"', "\"\"");
    return '"' + quoted + '"';
}

} // namespace

ExchangeFormat ExchangeFormatOfPath(const QString& path)
{
    // Only the last suffix counts, in lower case. "Book.VCF" gives VCard, "a.tar.csv" gives Csv,
    // and a name without an extension gives None.
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == u"vcf")
        return ExchangeFormat::VCard;
    if (ext == u"csv")
        return ExchangeFormat::Csv;
    return ExchangeFormat::None;
}

QString ExchangeFileFilter()
{
    // Pairs of description and pattern, separated by '|'. Their order fixes the indices that
    // ExchangeFormatOfFilter reads.
    return QStringLiteral("vCard File(*.vcf)|*.vcf|CSV File(*.csv)|*.csv|");
}

ExchangeFormat ExchangeFormatOfFilter(int filterIndex)
{
    // Every index other than 1, including a negative one, gives VCard.
    return filterIndex == 1 ? ExchangeFormat::Csv : ExchangeFormat::VCard;
}

QString ExportPath(const QString& chosen, int filterIndex)
{
    // "list" with filter 1 becomes "list.csv", and "list.CSV" stays as it is. "list.txt" with
    // filter 0 becomes "list.txt.vcf".
    if (chosen.isEmpty() || ExchangeFormatOfPath(chosen) != ExchangeFormat::None)
        return chosen;
    return chosen + (ExchangeFormatOfFilter(filterIndex) == ExchangeFormat::Csv ? QStringLiteral(".csv")
                                                                                : QStringLiteral(".vcf"));
}

QByteArray ExportVCard(const PhoneBookData& data)
{
    QByteArray out;
    for (const SpeedDialEntry& e : data.SpeedDials) {
        // Each entry is one vCard 2.1 holding FN and a work fax TEL, with CR LF line ends and a
        // blank line after END.
        out += "BEGIN:VCARD\r\nVERSION:2.1\r\nFN:";
        out += FieldBytes(e.Name);
        out += "\r\nTEL;WORK;FAX:";
        out += FieldBytes(e.FaxNumber);
        out += "\r\nEND:VCARD\r\n\r\n";
    }
    return out;
}

QByteArray ExportCsv(const PhoneBookData& data)
{
    // The heading is a resource string, converted to the code page and kept within
    // kMaxHeadingBytes. With no entries, the output is the heading alone.
    QByteArray out = platform::ToCodePageFitting(resources::String(IDS_CSV_HEADING), kMaxHeadingBytes);
    for (const SpeedDialEntry& e : data.SpeedDials) {
        out += CsvField(FieldBytes(e.Name));
        out += ',';
        out += CsvField(FieldBytes(e.FaxNumber));
        out += "\r\n";
    }
    return out;
}

QByteArray ExportBytes(const PhoneBookData& data, ExchangeFormat format)
{
    switch (format) {
    case ExchangeFormat::VCard:
        return ExportVCard(data);
    case ExchangeFormat::Csv:
        return ExportCsv(data);
    // None falls out of the switch to the empty result.
    case ExchangeFormat::None:
        break;
    }
    return QByteArray();
}
