// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Contacts exports with a heading row (Outlook, Google, Thunderbird): real CSV, columns by their
// headings.
#include "phonebook/ExchangeImport.h"
#include "phonebook/PhoneBookStore.h"

#include <QHash>
#include <QList>
#include <algorithm>

namespace {

using exchange::EqualsWord;

// CSV records: fields separated by commas, records by CR LF, LF or CR. A field in double quotes may
// hold commas, line breaks and doubled quotes. Text after a closing quote is kept, and a quote
// that never closes runs to the end of the file.
class CsvReader
{
public:
    explicit CsvReader(QByteArrayView text) : m_text(text) {}

    bool Next(QList<QByteArray>& fields)
    {
        fields.clear();
        const qsizetype n = m_text.size();
        if (m_pos >= n)
            return false;
        const char* p = m_text.data();
        for (;;) {
            QByteArray field;
            qsizetype i = m_pos;
            if (i < n && p[i] == '"')
                i = QuotedPart(i + 1, field);
            const qsizetype start = i;
            while (i < n && p[i] != ',' && p[i] != '\r' && p[i] != '\n')
                ++i;
            field += m_text.sliced(start, i - start);
            fields.append(field);
            m_pos = i + 1;
            if (i < n && p[i] == ',')
                continue;
            m_pos = i;
            if (m_pos < n && p[m_pos] == '\r')
                ++m_pos;
            if (m_pos < n && p[m_pos] == '\n')
                ++m_pos;
            return true;
        }
    }

private:
    // Appends the quoted text from i to the field; returns the position after the closing quote.
    qsizetype QuotedPart(qsizetype i, QByteArray& field) const
    {
        for (;;) {
            const qsizetype quote = m_text.indexOf('"', i);
            if (quote < 0) {
                field += m_text.sliced(i);
                return m_text.size();
            }
            field += m_text.sliced(i, quote - i);
            if (quote + 1 < m_text.size() && m_text[quote + 1] == '"') {
                field += '"';
                i = quote + 2;
                continue;
            }
            return quote + 1;
        }
    }

    QByteArrayView m_text;
    qsizetype m_pos = 0;
};

bool IsOneOf(QByteArrayView heading, std::initializer_list<const char*> words)
{
    for (const char* w : words)
        if (EqualsWord(heading, w))
            return true;
    return false;
}

// N of a Google heading "Phone N - <kind>", or -1.
int GooglePhoneNumber(QByteArrayView heading, std::initializer_list<const char*> kinds)
{
    const qsizetype dash = heading.indexOf(" - ");
    if (dash < 7 || !EqualsWord(heading.first(6), "phone ") || !IsOneOf(heading.sliced(dash + 3), kinds))
        return -1;
    bool ok = false;
    const int n = heading.sliced(6, dash - 6).toInt(&ok);
    return ok ? n : -1;
}

struct Columns
{
    int display = -1;
    int first = -1;
    int last = -1;
    int company = -1;
    int fax = -1;
    QList<std::pair<int, int>> typedPhones; // Google: type column, value column

    explicit Columns(const QList<QByteArray>& heading)
    {
        QHash<int, std::pair<int, int>> phones;
        for (int c = 0; c < heading.size(); ++c) {
            const QByteArrayView h = QByteArrayView(heading[c]).trimmed();
            // The first column of each meaning counts.
            int* column =
                IsOneOf(h, {"display name", "name"})         ? &display
                : IsOneOf(h, {"first name", "given name"})   ? &first
                : IsOneOf(h, {"last name", "family name"})   ? &last
                : IsOneOf(h, {"business fax", "fax number"}) ? &fax
                : IsOneOf(h, {"company", "organization", "organization name", "organization 1 - name"})
                    ? &company
                    : nullptr;
            if (column && *column < 0)
                *column = c;
            if (const int n = GooglePhoneNumber(h, {"type", "label"}); n >= 0)
                phones.insert(n, {c, phones.value(n, {-1, -1}).second});
            if (const int n = GooglePhoneNumber(h, {"value"}); n >= 0)
                phones.insert(n, {phones.value(n, {-1, -1}).first, c});
        }
        for (const auto& [type, value] : std::as_const(phones))
            if (type >= 0 && value >= 0)
                typedPhones.append({type, value});
        std::sort(typedPhones.begin(), typedPhones.end());
        usable = heading.size() >= 3 && (fax >= 0 || !typedPhones.isEmpty()) &&
                 (display >= 0 || first >= 0 || last >= 0);
    }

    bool usable = false;
};

class ContactRow
{
public:
    ContactRow(const QList<QByteArray>& fields, bool utf8) : m_fields(fields), m_utf8(utf8) {}

    bool Blank() const
    {
        for (const QByteArray& f : m_fields)
            if (!QByteArrayView(f).trimmed().isEmpty())
                return false;
        return true;
    }

    // The display name, else first and last name, else the company.
    QString Name(const Columns& c) const
    {
        const QString display = Field(c.display);
        if (!display.isEmpty())
            return display;
        const QString both = (Field(c.first) + u' ' + Field(c.last)).trimmed();
        return both.isEmpty() ? Field(c.company) : both;
    }

    // The fax column, else the first Google phone of the type "Work Fax" ("* " marks the primary
    // one, " ::: " separates several numbers in one field).
    QString WorkFax(const Columns& c) const
    {
        const QString fax = Field(c.fax);
        if (!fax.isEmpty())
            return fax;
        for (const auto& [type, value] : c.typedPhones) {
            QString t = Field(type);
            if (t.startsWith(u"* "))
                t = t.mid(2).trimmed();
            if (t.compare(u"Work Fax", Qt::CaseInsensitive) == 0)
                return Field(value).section(QStringLiteral(" ::: "), 0, 0);
        }
        return QString();
    }

private:
    QString Field(int column) const
    {
        if (column < 0 || column >= m_fields.size())
            return QString();
        const QByteArray& f = m_fields[column];
        return (m_utf8 ? QString::fromUtf8(f) : exchange::FromUtf8OrThreadCodePage(f)).trimmed();
    }

    const QList<QByteArray>& m_fields;
    bool m_utf8;
};

} // namespace

bool IsContactsCsvHeading(QByteArrayView bytes)
{
    CsvReader reader(exchange::WithoutByteOrderMark(bytes));
    QList<QByteArray> heading;
    return reader.Next(heading) && Columns(heading).usable;
}

ImportResult ImportContactsCsv(PhoneBookStore& store, QByteArrayView bytes, bool utf8)
{
    ImportResult result;
    CsvReader reader(exchange::WithoutByteOrderMark(bytes));
    QList<QByteArray> fields;
    if (!reader.Next(fields))
        return result;
    const Columns columns(fields);
    if (!columns.usable)
        return result;
    while (reader.Next(fields)) {
        const ContactRow row(fields, utf8);
        if (row.Blank())
            continue;
        if (!exchange::AddRecord(store, exchange::FilteredName(row.Name(columns)),
                                 exchange::FilteredNumber(row.WorkFax(columns)), result))
            break;
    }
    return result;
}
