// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one reader of CSV files: our own two columns name,number, and contacts exports (Outlook,
// Google, Thunderbird, spreadsheets) read by the meaning of their headings.
#include "phonebook/CsvHeadings.h"
#include "phonebook/ExchangeImport.h"
#include "resources/Ids.h"

#include <QHash>
#include <QList>
#include <algorithm>
#include <vector>

namespace {

using exchange::ColumnKind;
using exchange::ColumnMeaning;
using exchange::EqualsWord;
using exchange::FaxRank;

// The most heading columns given a meaning: exports have a hundred at the most, and a line of
// many thousands costs no more to read than any other line of its size.
constexpr qsizetype kMaxColumns = 1024;

bool BlankCell(QByteArrayView cell)
{
    const QByteArrayView t = cell.trimmed();
    return t.isEmpty() || t == "\"\"";
}

// One CSV record: the raw bytes of its first cells (quotes included: only the cells a reader
// needs are decoded), how many cells it has, and its last cell.
struct CsvRecord
{
    std::vector<QByteArrayView> cells;
    qsizetype count = 0;
    QByteArrayView first; // from its start up to the delimiter before the last cell
    QByteArrayView last;
    bool blank = true;
};

// Records of RFC 4180 CSV: fields separated by the delimiter, records by CR LF, LF or CR. A field
// that starts with a double quote may hold delimiters, line breaks and doubled quotes; text after
// its closing quote is kept, and a quote that never closes runs to the end of the file. Only the
// first cells that a reader can use are kept, so a record of many cells costs its length alone.
class CsvReader
{
public:
    CsvReader(QByteArrayView text, char delimiter) : m_text(text), m_delimiter(delimiter) {}

    bool Next(CsvRecord& record, qsizetype keep)
    {
        record.cells.clear();
        record.count = 0;
        record.blank = true;
        const qsizetype n = m_text.size();
        if (m_pos >= n)
            return false;
        const char* p = m_text.data();
        const qsizetype recordStart = m_pos;
        for (;;) {
            const qsizetype start = m_pos;
            qsizetype i = start;
            if (i < n && p[i] == '"')
                i = AfterQuoted(i + 1);
            while (i < n && p[i] != m_delimiter && p[i] != '\r' && p[i] != '\n')
                ++i;
            const QByteArrayView cell = m_text.sliced(start, i - start);
            if (record.count++ < keep)
                record.cells.push_back(cell);
            record.blank = record.blank && BlankCell(cell);
            record.last = cell;
            record.first = m_text.sliced(recordStart, qMax<qsizetype>(0, start - 1 - recordStart));
            if (i < n && p[i] == m_delimiter) {
                m_pos = i + 1;
                continue;
            }
            m_pos = i;
            if (m_pos < n && p[m_pos] == '\r')
                ++m_pos;
            if (m_pos < n && p[m_pos] == '\n')
                ++m_pos;
            return true;
        }
    }

private:
    // The position after the quote that closes a quoted field, whose text starts at i.
    qsizetype AfterQuoted(qsizetype i) const
    {
        for (;;) {
            const qsizetype quote = m_text.indexOf('"', i);
            if (quote < 0)
                return m_text.size();
            if (quote + 1 < m_text.size() && m_text[quote + 1] == '"') {
                i = quote + 2;
                continue;
            }
            return quote + 1;
        }
    }

    QByteArrayView m_text;
    char m_delimiter;
    qsizetype m_pos = 0;
};

// The delimiter of a file: the most frequent of ',', ';' and tab outside quotes in its first line
// (the heading, where there is one); a comma on a tie and when there is none.
char DetectDelimiter(QByteArrayView text)
{
    int commas = 0;
    int semicolons = 0;
    int tabs = 0;
    bool quoted = false;
    bool line = false; // blank lines before the first are passed over
    for (const char c : text) {
        if (c == '"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == '\r' || c == '\n') {
            if (line)
                break;
            continue;
        }
        line = true;
        if (c == ',')
            ++commas;
        else if (c == ';')
            ++semicolons;
        else if (c == '\t')
            ++tabs;
    }
    if (semicolons > commas && semicolons >= tabs)
        return ';';
    if (tabs > commas && tabs > semicolons)
        return '\t';
    return ',';
}

// The bytes of a cell without its quotes.
QByteArray Unquoted(QByteArrayView cell)
{
    if (!cell.startsWith('"'))
        return cell.toByteArray();
    QByteArray out;
    out.reserve(cell.size());
    qsizetype i = 1;
    for (;;) {
        const qsizetype quote = cell.indexOf('"', i);
        if (quote < 0) {
            out += cell.sliced(i);
            return out;
        }
        out += cell.sliced(i, quote - i);
        if (quote + 1 < cell.size() && cell[quote + 1] == '"') {
            out += '"';
            i = quote + 2;
            continue;
        }
        out += cell.sliced(quote + 1); // text after the closing quote
        return out;
    }
}

QString CellText(QByteArrayView cell)
{
    if (!cell.startsWith('"'))
        return exchange::ValueText(cell);
    return exchange::ValueText(Unquoted(cell));
}

QString CellText(const std::vector<QByteArrayView>& cells, qsizetype column)
{
    if (column < 0 || column >= static_cast<qsizetype>(cells.size()))
        return QString();
    return CellText(cells[static_cast<std::size_t>(column)]);
}

// A cell that can only be data: digits and no letter ("+49 (30) 1234").
bool NumberLike(const QString& cell)
{
    bool digit = false;
    for (QChar c : cell) {
        if (c.isLetter())
            return false;
        digit = digit || c.isDigit();
    }
    return digit;
}

bool IsNameKind(ColumnKind kind)
{
    return kind == ColumnKind::DisplayName || kind == ColumnKind::Name || kind == ColumnKind::FirstName ||
           kind == ColumnKind::LastName || kind == ColumnKind::Company;
}

// Our own format: the name, then the number. A line with more cells has commas in its name (our
// exports before names were quoted): the number is its last cell, the name all before it.
ContactRecord OwnRecord(const CsvRecord& record)
{
    ContactRecord contact;
    contact.Name = CellText(record.count > 1 ? record.first : record.last);
    if (record.count > 1)
        contact.FaxNumber = exchange::NumberOfValue(CellText(record.last));
    return contact;
}

// The columns of a heading that a contacts record is made of, each list in column order.
struct Columns
{
    qsizetype display = -1; // DisplayName, else Name
    qsizetype first = -1;
    qsizetype last = -1;
    qsizetype company = -1;
    QList<std::pair<qsizetype, FaxRank>> faxes;
    QList<std::pair<qsizetype, qsizetype>> labelledPhones; // Google: label column, value column
    QList<qsizetype> categories;
    bool hasFax = false;

    explicit Columns(const QList<ColumnMeaning>& meanings)
    {
        qsizetype name = -1;
        QHash<int, std::pair<qsizetype, qsizetype>> phones;
        for (qsizetype c = 0; c < meanings.size(); ++c) {
            const ColumnMeaning& m = meanings[c];
            const auto firstOf = [c](qsizetype& column) {
                if (column < 0)
                    column = c;
            };
            switch (m.Kind) {
            case ColumnKind::DisplayName:
                firstOf(display);
                break;
            case ColumnKind::Name:
                firstOf(name);
                break;
            case ColumnKind::FirstName:
                firstOf(first);
                break;
            case ColumnKind::LastName:
                firstOf(last);
                break;
            case ColumnKind::Company:
                firstOf(company);
                break;
            case ColumnKind::Fax:
                faxes.append({c, m.Rank});
                break;
            case ColumnKind::Categories:
                categories.append(c);
                break;
            case ColumnKind::PhoneLabel:
                phones[m.PhoneIndex].first = c + 1; // 0: not seen
                break;
            case ColumnKind::PhoneValue:
                phones[m.PhoneIndex].second = c + 1;
                break;
            default:
                break;
            }
        }
        if (display < 0)
            display = name;
        for (const auto& [label, value] : std::as_const(phones))
            if (label > 0 && value > 0)
                labelledPhones.append({label - 1, value - 1});
        std::sort(labelledPhones.begin(), labelledPhones.end());
        hasFax = !faxes.isEmpty() || !labelledPhones.isEmpty();
    }
};

class ContactsReader
{
public:
    explicit ContactsReader(const Columns& columns) : m_columns(columns) {}

    // Each step looks only at cells the row has, so a heading of many columns costs nothing per
    // short row.
    ContactRecord Record(const std::vector<QByteArrayView>& cells)
    {
        ContactRecord record;
        record.Name = CellText(cells, m_columns.display).trimmed();
        if (record.Name.isEmpty())
            record.Name = (CellText(cells, m_columns.first).trimmed() + u' ' +
                           CellText(cells, m_columns.last).trimmed())
                              .trimmed();
        if (record.Name.isEmpty())
            record.Name = CellText(cells, m_columns.company).trimmed();
        record.FaxNumber = Fax(cells);
        for (qsizetype column : m_columns.categories) {
            if (column >= static_cast<qsizetype>(cells.size()))
                break;
            AddCategories(CellText(cells, column), record.Categories);
        }
        return record;
    }

private:
    // The first fax number of the best rank, from the fax columns and Google's labelled numbers.
    QString Fax(const std::vector<QByteArrayView>& cells)
    {
        const auto size = static_cast<qsizetype>(cells.size());
        FaxRank best = exchange::NoFax;
        QString number;
        const auto offer = [&](FaxRank rank, qsizetype column) {
            if (rank <= best)
                return;
            const QString text = exchange::NumberOfValue(CellText(cells, column));
            if (!text.isEmpty()) {
                best = rank;
                number = text;
            }
        };
        for (const auto& [column, rank] : m_columns.faxes) {
            if (column >= size)
                break;
            offer(rank, column);
        }
        for (const auto& [label, value] : m_columns.labelledPhones) {
            if (label >= size)
                break;
            if (value < size)
                offer(LabelRank(cells[static_cast<std::size_t>(label)]), value);
        }
        return number;
    }

    // Labels repeat from row to row ("Work Fax", "Mobile"): each is read once.
    FaxRank LabelRank(QByteArrayView raw)
    {
        if (raw == m_lastLabel)
            return m_lastRank;
        m_lastLabel = raw.toByteArray();
        const auto it = m_labels.constFind(m_lastLabel);
        m_lastRank = it != m_labels.constEnd() ? *it : exchange::FaxRankOfLabel(CellText(raw));
        m_labels.insert(m_lastLabel, m_lastRank);
        return m_lastRank;
    }

    // Outlook separates categories with ';', Google its groups with " ::: " and marks its own
    // ("* myContacts", "* starred") with a star.
    static void AddCategories(const QString& text, QStringList& categories)
    {
        for (const QString& group : text.split(QLatin1String(":::"))) {
            for (QString category : group.split(u';')) {
                category = category.trimmed();
                if (!category.isEmpty() && !category.startsWith(u'*'))
                    categories << category;
            }
        }
    }

    const Columns& m_columns;
    QHash<QByteArray, FaxRank> m_labels;
    QByteArray m_lastLabel;
    FaxRank m_lastRank = exchange::NoFax;
};

} // namespace

namespace exchange {

ContactReadResult ReadCsv(QByteArrayView text, const RecordSink& take)
{
    ContactReadResult result;
    // Excel's "sep=;" line names the delimiter; read as data, it would hide the heading below it.
    char delimiter = 0;
    if (text.size() >= 5 && EqualsWord(text.first(4), "sep=") &&
        (text.size() == 5 || text[5] == '\r' || text[5] == '\n')) {
        delimiter = text[4];
        text = text.sliced(5);
    }
    CsvReader reader(text, delimiter ? delimiter : DetectDelimiter(text));
    CsvRecord record;
    do {
        if (!reader.Next(record, kMaxColumns))
            return result;
    } while (record.blank);

    // The first line is a heading when a cell names a column and none holds a number.
    QList<ColumnMeaning> meanings;
    QStringList headings;
    bool named = false;
    bool number = false;
    for (QByteArrayView raw : record.cells) {
        const QString cell = CellText(raw).trimmed();
        meanings << MeaningOfHeading(cell);
        headings << cell;
        named = named || meanings.last().Kind != ColumnKind::Unknown;
        number = number || NumberLike(cell);
    }
    const bool heading = named && !number;
    const Columns columns(meanings);
    // Our own heading, in any language: the name, then the fax number.
    const bool ownHeading =
        heading && record.count == 2 && IsNameKind(meanings[0].Kind) && meanings[1].Kind == ColumnKind::Fax;
    if (heading && columns.hasFax && !ownHeading) {
        // Cells right of the heading's last column are never read.
        ContactsReader contacts(columns);
        while (reader.Next(record, meanings.size()))
            if (!record.blank && !take(contacts.Record(record.cells)))
                break;
        return result;
    }
    // No column means a fax number: a number is never taken from a column that does not say so,
    // except in our own two columns.
    if (record.count > 2) {
        result.RefusalId = IDS_CSV_NO_FAX_COLUMN;
        result.RefusalArguments << headings.mid(0, 16).join(QStringLiteral(", ")).left(200);
        return result;
    }
    if (!heading && !take(OwnRecord(record)))
        return result;
    while (reader.Next(record, 0))
        if (!record.blank && !take(OwnRecord(record)))
            break;
    return result;
}

} // namespace exchange
