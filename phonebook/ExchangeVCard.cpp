// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// vCards of versions 2.1, 3.0 and 4.0, read by their properties: the first FN of a card (else its
// N), its fax number (the work fax first) and its categories.
#include "phonebook/ExchangeImport.h"
#include "phonebook/PhoneBookStore.h"

namespace {

using exchange::EqualsWord;

// The physical line at pos; pos moves past its end (CR LF, LF or CR).
QByteArrayView NextPhysicalLine(QByteArrayView text, qsizetype& pos)
{
    const char* p = text.data();
    const qsizetype n = text.size();
    qsizetype end = pos;
    while (end < n && p[end] != '\r' && p[end] != '\n')
        ++end;
    const QByteArrayView line = text.sliced(pos, end - pos);
    pos = end;
    if (pos < n && p[pos] == '\r')
        ++pos;
    if (pos < n && p[pos] == '\n' && (pos == end || p[end] == '\r'))
        ++pos;
    return line;
}

// BEGIN:VCARD and END:VCARD stand on lines of their own whatever white space surrounds them.
bool IsCardBoundary(QByteArrayView line)
{
    qsizetype i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
        ++i;
    const char c = i < line.size() ? static_cast<char>(line[i] | 0x20) : '\0';
    if (c != 'b' && c != 'e')
        return false;
    const QByteArrayView t = line.trimmed();
    return EqualsWord(t, "begin:vcard") || EqualsWord(t, "end:vcard");
}

// Calls f(key, value) for each parameter of a ';'-separated list; a bare parameter of vCard 2.1
// ("WORK") comes with an empty key. Separators inside double quotes do not count.
template <class F> void ForEachParam(QByteArrayView params, F f)
{
    qsizetype start = 0;
    bool quoted = false;
    for (qsizetype i = 0; i <= params.size(); ++i) {
        if (i < params.size() && params[i] == '"')
            quoted = !quoted;
        if (i < params.size() && (quoted || params[i] != ';'))
            continue;
        const QByteArrayView param = params.sliced(start, i - start).trimmed();
        const qsizetype eq = param.indexOf('=');
        if (eq < 0)
            f(QByteArrayView(), param);
        else
            f(param.first(eq).trimmed(), param.sliced(eq + 1).trimmed());
        start = i + 1;
    }
}

// A parameter value without its surrounding double quotes.
QByteArrayView Unquoted(QByteArrayView value)
{
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
        return value.sliced(1, value.size() - 2);
    return value;
}

struct Property
{
    QByteArrayView name; // without its group prefix ("item1.")
    QByteArrayView params;
    QByteArrayView value;
};

// Splits "[group.]NAME[;params]:value" at the first colon outside double quotes.
bool ParseProperty(QByteArrayView line, Property& property)
{
    bool quoted = false;
    qsizetype colon = -1;
    for (qsizetype i = 0; i < line.size() && colon < 0; ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ':' && !quoted)
            colon = i;
    }
    if (colon < 0)
        return false;
    const QByteArrayView head = line.first(colon);
    const qsizetype semicolon = head.indexOf(';');
    const QByteArrayView name = semicolon < 0 ? head : head.first(semicolon);
    property.name = name.sliced(name.lastIndexOf('.') + 1).trimmed();
    property.params = semicolon < 0 ? QByteArrayView() : head.sliced(semicolon + 1);
    property.value = line.sliced(colon + 1);
    return true;
}

bool IsQuotedPrintable(QByteArrayView params)
{
    bool qp = false;
    ForEachParam(params, [&](QByteArrayView key, QByteArrayView value) {
        if (key.isEmpty() || EqualsWord(key, "encoding"))
            qp = qp || EqualsWord(value, "quoted-printable");
    });
    return qp;
}

// The fax rank of a telephone property: TEL;WORK;FAX, TEL;TYPE=WORK,FAX, TEL;TYPE=work;TYPE=fax,
// TEL;TYPE="work,fax" are work faxes; TEL;FAX and TEL;TYPE=fax have no qualifier; HOME makes a
// home fax. A TEL without FAX is no fax.
exchange::FaxRank FaxRankOf(QByteArrayView params)
{
    bool work = false;
    bool home = false;
    bool fax = false;
    ForEachParam(params, [&](QByteArrayView key, QByteArrayView value) {
        if (!key.isEmpty() && !EqualsWord(key, "type"))
            return;
        const QByteArrayView types = Unquoted(value);
        qsizetype start = 0;
        while (start <= types.size()) {
            qsizetype comma = types.indexOf(',', start);
            if (comma < 0)
                comma = types.size();
            const QByteArrayView type = types.sliced(start, comma - start).trimmed();
            work = work || EqualsWord(type, "work");
            home = home || EqualsWord(type, "home");
            fax = fax || EqualsWord(type, "fax");
            start = comma + 1;
        }
    });
    if (!fax)
        return exchange::NoFax;
    return work ? exchange::WorkFax : home ? exchange::HomeFax : exchange::PlainFax;
}

// Unfolds physical lines into logical ones: a line that starts with a space or tab continues the
// one before it; so does any line after a quoted-printable value that ends in "=" (a soft break).
class LineReader
{
public:
    explicit LineReader(QByteArrayView text) : m_text(text) {}

    // vCard 2.1 keeps the white space that starts a continuation; 3.0 and 4.0 drop one character.
    bool Next(QByteArrayView& line, bool keepFoldSpace)
    {
        if (m_pos >= m_text.size())
            return false;
        line = NextPhysicalLine(m_text, m_pos);
        if (IsCardBoundary(line))
            return true;
        Property first;
        const bool qp = line.endsWith('=') && ParseProperty(line, first) && IsQuotedPrintable(first.params);
        bool joined = false;
        while (m_pos < m_text.size()) {
            const bool softBreak = qp && line.endsWith('=');
            const bool folded = m_text[m_pos] == ' ' || m_text[m_pos] == '\t';
            if (!softBreak && !folded)
                break;
            qsizetype next = m_pos;
            const QByteArrayView piece = NextPhysicalLine(m_text, next);
            if (IsCardBoundary(piece))
                break;
            if (!joined)
                m_joined = line.toByteArray();
            joined = true;
            if (softBreak) {
                m_joined.chop(1);
                m_joined += piece;
            } else {
                m_joined += keepFoldSpace ? piece : piece.sliced(1);
            }
            line = m_joined;
            m_pos = next;
        }
        return true;
    }

private:
    QByteArrayView m_text;
    qsizetype m_pos = 0;
    QByteArray m_joined;
};

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

QByteArray DecodeQuotedPrintable(QByteArrayView in)
{
    QByteArray out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        const int high = in[i] == '=' && i + 2 < in.size() ? HexDigit(in[i + 1]) : -1;
        const int low = high >= 0 ? HexDigit(in[i + 2]) : -1;
        if (low >= 0) {
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += in[i];
        }
    }
    return out;
}

// The value of a captured property, kept until the card's end tells its version.
struct CardValue
{
    bool present = false;
    bool quotedPrintable = false;
    QByteArray charset;
    QByteArray bytes;

    void Capture(const Property& p)
    {
        present = true;
        quotedPrintable = IsQuotedPrintable(p.params);
        ForEachParam(p.params, [&](QByteArrayView key, QByteArrayView value) {
            if (EqualsWord(key, "charset"))
                charset = Unquoted(value).toByteArray();
        });
        bytes = p.value.toByteArray();
    }

    // The value in its CHARSET, else as UTF-8 when it decodes so, else in the thread code page.
    QString Text() const
    {
        const QByteArray raw = quotedPrintable ? DecodeQuotedPrintable(bytes) : bytes;
        return charset.isEmpty() ? exchange::ValueText(raw) : exchange::FromCharset(raw, charset);
    }
};

// The parts of a value split at the separators that no backslash escapes. vCard 3.0 and 4.0 escape
// "\,", "\;", "\\" and "\n" in text; 2.1 escapes only the ";" of a structured value.
QStringList SplitValue(const QString& text, QStringView separators, bool modern)
{
    QStringList parts;
    QString part;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\\' && i + 1 < text.size()) {
            const QChar next = text[i + 1];
            if (modern && (next == u'n' || next == u'N')) {
                part += u'\n';
                ++i;
                continue;
            }
            if (modern ? (next == u',' || next == u';' || next == u'\\' || next == u':') : next == u';') {
                part += next;
                ++i;
                continue;
            }
        }
        if (separators.contains(c)) {
            parts << part;
            part.clear();
            continue;
        }
        part += c;
    }
    parts << part;
    return parts;
}

// A name is one line: the line breaks of an escaped value become spaces.
QString OneLine(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(u'\n', u' ');
    text.replace(u'\r', u' ');
    return text.trimmed();
}

struct Card
{
    bool open = false;
    bool modern = false; // VERSION 3.0 or 4.0
    int nested = 0;      // depth inside an AGENT's own card, whose properties are not this card's
    bool agentPending = false;
    CardValue fn;
    CardValue n;
    CardValue fax;
    exchange::FaxRank faxRank = exchange::NoFax;
    QList<CardValue> categories;

    ContactRecord Record() const
    {
        ContactRecord record;
        if (fn.present)
            record.Name = OneLine(SplitValue(fn.Text(), u"", modern).join(QString()));
        if (record.Name.isEmpty() && n.present) {
            // N: family; given; additional; prefixes; suffixes.
            const QStringList parts = SplitValue(n.Text(), u";", modern);
            record.Name = OneLine(parts.value(1).trimmed() + u' ' + parts.value(0).trimmed());
        }
        if (fax.present)
            record.FaxNumber = exchange::NumberOfValue(OneLine(fax.Text()));
        for (const CardValue& value : categories)
            for (const QString& category : SplitValue(value.Text(), modern ? u"," : u",;", modern))
                if (!category.trimmed().isEmpty())
                    record.Categories << category.trimmed();
        return record;
    }
};

} // namespace

namespace exchange {

ContactReadResult ReadVCards(QByteArrayView text, const RecordSink& take)
{
    ContactReadResult result;
    LineReader lines(text);
    Card card;
    QByteArrayView line;
    while (lines.Next(line, !card.modern)) {
        Property p;
        if (!ParseProperty(line, p))
            continue;
        const auto vcard = [&p] { return EqualsWord(p.value.trimmed(), "vcard"); };
        const bool begin = EqualsWord(p.name, "begin") && vcard();
        const bool end = EqualsWord(p.name, "end") && vcard();
        if (card.open && card.nested > 0) {
            // The card of an AGENT (vCard 2.1 nests it): skipped whole.
            card.nested += begin ? 1 : end ? -1 : 0;
            continue;
        }
        if (begin && card.open && card.agentPending) {
            card.nested = 1;
            card.agentPending = false;
            continue;
        }
        if (begin || end) {
            // A card without END ends where the next one begins.
            if (card.open && !take(card.Record()))
                return result;
            card = Card();
            card.open = begin;
            continue;
        }
        if (!card.open)
            continue;
        card.agentPending = EqualsWord(p.name, "agent") && p.value.trimmed().isEmpty();
        if (EqualsWord(p.name, "version")) {
            const QByteArrayView version = p.value.trimmed();
            card.modern = version.startsWith('3') || version.startsWith('4');
        } else if (EqualsWord(p.name, "fn") && !card.fn.present) {
            card.fn.Capture(p);
        } else if (EqualsWord(p.name, "n") && !card.n.present) {
            card.n.Capture(p);
        } else if (EqualsWord(p.name, "tel")) {
            // The first fax of the best rank.
            const FaxRank rank = FaxRankOf(p.params);
            if (rank > card.faxRank) {
                card.fax.Capture(p);
                card.faxRank = rank;
            }
        } else if (EqualsWord(p.name, "categories")) {
            card.categories << CardValue();
            card.categories.last().Capture(p);
        }
    }
    // A card at the end of the file without END counts.
    if (card.open)
        take(card.Record());
    return result;
}

} // namespace exchange
