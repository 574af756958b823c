#include "phonebook/Exchange.h"

#include "app/Messages.h"
#include "app/ResourceBundle.h"
#include "controls/CharFilter.h"
#include "phonebook/PhoneBookStore.h"
#include "platform/CodePage.h"

#include <QFile>
#include <QFileInfo>
#include <cstring>

namespace {

constexpr int kStringNameCaption = 106;
constexpr int kStringNoGroup = 110;
constexpr int kStringCsvHeading = 155;
constexpr int kMessageNoFreeNumber = 123;
constexpr int kCaptionImport = 173;
constexpr qsizetype kMaxHeadingBytes = 255;

// The stored bytes of a field, up to its terminator (a full field has none).
QByteArray FieldBytes(const char (&field)[kTextField])
{
    const void* nul = std::memchr(field, 0, kTextField);
    const qsizetype n = nul ? static_cast<const char*>(nul) - field : kTextField;
    return QByteArray(field, n);
}

// Adds one parsed entry; false ends the parse (no free number).
bool AddParsedEntry(PhoneBookStore& store, const QString& name, const QString& number, ImportResult& result)
{
    if (name.isEmpty() || number.isEmpty())
        return true;
    const int index = store.FindFreeSpeedDialIndex();
    // Entries with numbers outside 1..200 can fill the store before the numbers run out.
    if (index < 0 || store.SpeedDials.size() >= static_cast<std::size_t>(kMaxSpeedDials)) {
        ShowMessageById(kMessageNoFreeNumber, kCaptionImport, false);
        result.StoreFull = true;
        return false;
    }
    store.AddSpeedDial(index, name, number, resources::String(kStringNoGroup));
    ++result.Added;
    return true;
}

// The text from `from` up to the first CR LF at or after it within `text`, or null when there is
// no CR LF.
QStringView UpToLineEnd(QStringView text, qsizetype from)
{
    const qsizetype end = text.indexOf(u"\r\n", from);
    return end < 0 ? QStringView() : text.mid(from, end - from);
}

// The value of the first `key` in a card: the text after it up to the next CR LF.
QString CardValue(QStringView card, QStringView key)
{
    const qsizetype at = card.indexOf(key);
    if (at < 0)
        return QString();
    return UpToLineEnd(card, at + key.size()).toString();
}

// The text of an import file up to its first NUL byte, converted a piece of about 256 KB at a
// time so that the converter's working memory stays small for large files. Pieces end after a LF
// byte, which is never part of a multibyte character in any of the code pages.
QString ConvertImportText(const char* bytes, std::size_t length)
{
    if (const void* nul = std::memchr(bytes, 0, length))
        length = static_cast<std::size_t>(static_cast<const char*>(nul) - bytes);
    constexpr std::size_t kPiece = 256 * 1024;
    QString text;
    text.reserve(static_cast<qsizetype>(length)); // no code page gives more characters than bytes
    std::size_t pos = 0;
    while (pos < length) {
        std::size_t end = length;
        if (length - pos > kPiece)
            if (const void* lf = std::memchr(bytes + pos + kPiece, '\n', length - pos - kPiece))
                end = static_cast<std::size_t>(static_cast<const char*>(lf) - bytes) + 1;
        text += platform::FromCodePage(bytes + pos, end - pos);
        pos = end;
    }
    return text;
}

} // namespace

ExchangeFormat ExchangeFormatOfPath(const QString& path)
{
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == u"vcf")
        return ExchangeFormat::VCard;
    if (ext == u"csv")
        return ExchangeFormat::Csv;
    return ExchangeFormat::None;
}

QString ExchangeFileFilter()
{
    return QStringLiteral("vCard File(*.vcf)|*.vcf|CSV File(*.csv)|*.csv|");
}

QByteArray ExportVCard(const PhoneBookStore& store)
{
    QByteArray out;
    for (const SpeedDialEntry& e : store.SpeedDials) {
        out += "BEGIN:VCARD\r\nVERSION:2.1\r\nFN:";
        out += FieldBytes(e.Name);
        out += "\r\nTEL;WORK;FAX:";
        out += FieldBytes(e.FaxNumber);
        out += "\r\nEND:VCARD\r\n\r\n";
    }
    return out;
}

QByteArray ExportCsv(const PhoneBookStore& store)
{
    QByteArray out = platform::ToCodePageFitting(resources::String(kStringCsvHeading), kMaxHeadingBytes);
    for (const SpeedDialEntry& e : store.SpeedDials) {
        out += FieldBytes(e.Name);
        out += ',';
        out += FieldBytes(e.FaxNumber);
        out += "\r\n";
    }
    return out;
}

QByteArray ExportBytes(const PhoneBookStore& store, ExchangeFormat format)
{
    switch (format) {
    case ExchangeFormat::VCard:
        return ExportVCard(store);
    case ExchangeFormat::Csv:
        return ExportCsv(store);
    case ExchangeFormat::None:
        break;
    }
    return QByteArray();
}

ImportResult ImportVCard(PhoneBookStore& store, QStringView text)
{
    static constexpr QStringView kBegin = u"BEGIN:VCARD\r\n";
    static constexpr QStringView kEnd = u"END:VCARD\r\n";
    ImportResult result;
    qsizetype pos = 0;
    for (;;) {
        const qsizetype begin = text.indexOf(kBegin, pos);
        if (begin < 0)
            break;
        const qsizetype end = text.indexOf(kEnd, begin);
        if (end < 0)
            break;
        // Cards never overlap: every search of the next round starts at this END.
        const QStringView card = text.mid(begin, end - begin);
        const QString name = FilterPasteText(CardValue(card, u"FN:").trimmed(), NameChars);
        const QString number = FilterPasteText(CardValue(card, u"TEL;WORK;FAX:").trimmed(), FaxNumberChars);
        pos = end;
        if (!AddParsedEntry(store, name, number, result))
            break;
    }
    return result;
}

ImportResult ImportCsv(PhoneBookStore& store, QStringView text)
{
    const QString heading = resources::String(kStringNameCaption);
    ImportResult result;
    qsizetype pos = 0;
    for (;;) {
        const qsizetype lineEnd = text.indexOf(u"\r\n", pos);
        if (lineEnd < 0)
            break; // a last line without CR LF is not read
        const QStringView line = text.mid(pos, lineEnd - pos);
        pos = lineEnd + 2;
        const qsizetype comma = line.indexOf(u',');
        // Without a comma both fields stay empty and the line adds nothing.
        const QStringView name = comma < 0 ? QStringView() : line.left(comma);
        const QStringView number = comma < 0 ? QStringView() : line.mid(comma + 1);
        if (name == heading)
            continue;
        if (!AddParsedEntry(store, FilterPasteText(name.toString(), NameChars),
                            FilterPasteText(number.toString(), FaxNumberChars), result))
            break;
    }
    return result;
}

ImportResult ImportText(PhoneBookStore& store, QStringView text, ExchangeFormat format)
{
    switch (format) {
    case ExchangeFormat::VCard:
        return ImportVCard(store, text);
    case ExchangeFormat::Csv:
        return ImportCsv(store, text);
    case ExchangeFormat::None:
        break;
    }
    return ImportResult();
}

bool ReadImportFile(const QString& path, QString& text)
{
    // Only regular files: a pipe or device could block the window or never end.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxImportFileBytes)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    if (size > kMaxImportFileBytes)
        return false;
    // Four zero bytes past the end: the text always ends, even in a double-byte code page.
    QByteArray buffer(static_cast<qsizetype>(size) + 4, Qt::Uninitialized);
    std::memset(buffer.data() + size, 0, 4);
    qint64 got = 0;
    while (got < size) {
        const qint64 n = file.read(buffer.data() + got, size - got);
        if (n < 0)
            return false;
        if (n == 0)
            break; // the file shrank
        got += n;
    }
    std::memset(buffer.data() + got, 0, static_cast<std::size_t>(size - got));
    text = ConvertImportText(buffer.constData(), static_cast<std::size_t>(got));
    return true;
}
