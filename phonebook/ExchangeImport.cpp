// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading an import file, the text of its values, and adding its records to the store.
#include "phonebook/ExchangeImport.h"
#include "resources/Ids.h"

#include "app/ResourceBundle.h"
#include "controls/CharFilter.h"
#include "phonebook/PhoneBookStore.h"
#include "platform/CodePage.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <cstring>

namespace {

struct CharsetCodePage
{
    const char* name;
    int codePage;
};

// The multibyte character sets a vCard may name, read as Windows reads them; other sets go to the
// system's converters.
constexpr CharsetCodePage kMultibyteCharsets[] = {
    {"shift_jis", 932}, {"shift-jis", 932}, {"sjis", 932},  {"windows-31j", 932},    {"cp932", 932},
    {"gb2312", 936},    {"gbk", 936},       {"cp936", 936}, {"gb18030", 936},        {"big5", 950},
    {"cp950", 950},     {"euc-kr", 949},    {"cp949", 949}, {"ks_c_5601-1987", 949},
};

// Whether a name holds a letter or digit that the device keeps: one of punctuation and spaces only
// ("-" from "Иван-Петров", " & " from "李 & 王") is no name.
bool HasNameLetter(const QString& name)
{
    for (QChar c : name)
        if (c.unicode() < 0x80 && c.isLetterOrNumber())
            return true;
    return false;
}

} // namespace

namespace exchange {

QByteArray ContactFileText(QByteArrayView bytes)
{
    bool le = bytes.startsWith("\xFF\xFE");
    qsizetype bom = 2;
    if (!le && !bytes.startsWith("\xFE\xFF") && bytes.size() >= 4) {
        // UTF-16 without a byte order mark (some exports): ASCII text with a NUL beside every
        // letter. Cut at the first NUL, it would be one letter long.
        const auto at = [&bytes](qsizetype i) { return bytes[i] == '\0'; };
        if (!at(0) && at(1) && !at(2) && at(3)) {
            le = true;
            bom = 0;
        } else if (at(0) && !at(1) && at(2) && !at(3)) {
            bom = 0;
        }
    }
    if (le || bom == 0 || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(le ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        QString text = decoder.decode(bytes.sliced(bom));
        const qsizetype nul = text.indexOf(QChar(0));
        if (nul >= 0)
            text.truncate(nul);
        return text.toUtf8();
    }
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    if (const qsizetype nul = bytes.indexOf('\0'); nul >= 0)
        bytes = bytes.first(nul);
    return bytes.toByteArray();
}

QString ValueText(QByteArrayView bytes)
{
    if (bytes.isValidUtf8())
        return QString::fromUtf8(bytes);
    return platform::FromCodePage(bytes.data(), static_cast<std::size_t>(bytes.size()));
}

QString FromCharset(QByteArrayView bytes, QByteArrayView charset)
{
    if (EqualsWord(charset, "utf-8") || EqualsWord(charset, "utf8"))
        return QString::fromUtf8(bytes);
    for (const CharsetCodePage& c : kMultibyteCharsets)
        if (EqualsWord(charset, c.name))
            return platform::FromCodePage(bytes.data(), static_cast<std::size_t>(bytes.size()), c.codePage);
    // Any other set the system knows (ISO-8859-2, windows-1251, KOI8-R): read as Latin-1, their
    // letters would become other letters and reach the device as a wrong name.
    QString text;
    if (platform::FromNamedCharset(bytes.data(), static_cast<std::size_t>(bytes.size()), charset, text))
        return text;
    // A name nobody knows ("utf8mb4", "X-MAC-ROMAN") says nothing: read as if none were named.
    return ValueText(bytes);
}

QString NumberOfValue(const QString& value)
{
    const qsizetype more = value.indexOf(QLatin1String(":::"));
    const QStringView first = QStringView(value).left(more < 0 ? value.size() : more);
    bool digit = false;
    qsizetype end = 0;
    for (; end < first.size(); ++end) {
        const QChar c = first[end];
        if (digit && (c.isLetter() || c == u';'))
            break;
        digit = digit || c.isDigit();
    }
    if (more < 0 && end == value.size())
        return value.trimmed(); // the whole value: no new string unless it has spaces around it
    return first.left(end).trimmed().toString();
}

bool EqualsWord(QByteArrayView bytes, QByteArrayView lowerWord)
{
    if (bytes.size() != lowerWord.size())
        return false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        char c = bytes[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != lowerWord[i])
            return false;
    }
    return true;
}

ContactReadResult ReadContacts(QByteArrayView bytes, ExchangeFormat format, const RecordSink& take)
{
    switch (format) {
    case ExchangeFormat::VCard:
        return ReadVCards(ContactFileText(bytes), take);
    case ExchangeFormat::Csv:
        return ReadCsv(ContactFileText(bytes), take);
    case ExchangeFormat::None:
        break;
    }
    return ContactReadResult();
}

ContactReadResult ReadContacts(QByteArrayView bytes, ExchangeFormat format)
{
    QList<ContactRecord> records;
    ContactReadResult result = ReadContacts(bytes, format, [&records](ContactRecord&& record) {
        records << std::move(record);
        return true;
    });
    result.Records = std::move(records);
    return result;
}

} // namespace exchange

ContactRecord FilteredContact(const ContactRecord& record)
{
    ContactRecord filtered;
    filtered.Name = FilterPasteText(record.Name, NameChars);
    if (!HasNameLetter(filtered.Name))
        filtered.Name.clear();
    filtered.FaxNumber = FilterPasteText(record.FaxNumber, FaxNumberChars);
    for (const QString& category : record.Categories) {
        const QString group = FilterPasteText(category, NameChars);
        if (HasNameLetter(group))
            filtered.Categories << group;
    }
    return filtered;
}

bool AddContact(PhoneBookStore& store, const ContactRecord& record, ImportResult& result)
{
    const ContactRecord filtered = FilteredContact(record);
    const QString& name = filtered.Name;
    const QString number = name.isEmpty() ? QString() : filtered.FaxNumber;
    if (number.isEmpty()) {
        ++result.Skipped;
        return true;
    }
    // Entries with numbers outside 1..200 can fill the store before the numbers run out.
    if (store.AddEntry(store.FindFreeNumber(), name, number) != PhoneBookStore::Result::Done) {
        result.StoreFull = true;
        return false;
    }
    ++result.Added;
    return true;
}

ImportResult ImportBytes(PhoneBookStore& store, QByteArrayView bytes, ExchangeFormat format)
{
    ImportResult result;
    const ContactReadResult read = exchange::ReadContacts(
        bytes, format, [&](ContactRecord&& record) { return AddContact(store, record, result); });
    result.RefusalId = read.RefusalId;
    result.RefusalArguments = read.RefusalArguments;
    return result;
}

bool ReadImportFile(const QString& path, QByteArray& bytes)
{
    // Only regular files: a pipe or device could block the window or never end.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxImportFileBytes)
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && ReadImportStream(file, bytes);
}

bool ReadImportStream(QIODevice& device, QByteArray& bytes)
{
    QByteArray buffer;
    for (;;) {
        const qsizetype have = buffer.size();
        buffer.resize(have + 65536);
        const qint64 n = device.read(buffer.data() + have, 65536);
        if (n < 0)
            return false;
        buffer.truncate(have + static_cast<qsizetype>(n));
        if (buffer.size() > kMaxImportFileBytes)
            return false;
        if (n == 0)
            break;
    }
    bytes = std::move(buffer);
    return true;
}
