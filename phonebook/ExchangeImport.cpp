// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading an import file, choosing its parser, and what the parsers share.
#include "phonebook/ExchangeImport.h"
#include "resources/Ids.h"

#include "app/Messages.h"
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

// The multibyte character sets a vCard may name; any other set is read byte for byte, which keeps
// every ASCII letter (the name filter drops the rest anyway).
constexpr CharsetCodePage kMultibyteCharsets[] = {
    {"shift_jis", 932}, {"shift-jis", 932}, {"sjis", 932},  {"windows-31j", 932},    {"cp932", 932},
    {"gb2312", 936},    {"gbk", 936},       {"cp936", 936}, {"gb18030", 936},        {"big5", 950},
    {"cp950", 950},     {"euc-kr", 949},    {"cp949", 949}, {"ks_c_5601-1987", 949},
};

// Whether the line holds nothing but white space.
bool IsBlank(QStringView line)
{
    for (QChar c : line)
        if (!c.isSpace())
            return false;
    return true;
}

} // namespace

namespace exchange {

bool AddRecord(PhoneBookStore& store, const QString& name, const QString& number, ImportResult& result)
{
    const bool spacesOnly = name.count(u' ') == name.size();
    if (spacesOnly || number.isEmpty()) {
        ++result.Skipped;
        return true;
    }
    const int index = store.FindFreeSpeedDialIndex();
    // Entries with numbers outside 1..200 can fill the store before the numbers run out.
    if (index < 0 || store.SpeedDials.size() >= static_cast<std::size_t>(kMaxSpeedDials)) {
        ShowMessageById(IDS_IMPORT_NO_FREE_NUMBER, IDS_IMPORT, false);
        result.StoreFull = true;
        return false;
    }
    store.AddSpeedDial(index, name, number, resources::String(IDS_NO_GROUP));
    ++result.Added;
    return true;
}

QString FilteredName(const QString& value)
{
    return FilterPasteText(value.trimmed(), NameChars);
}

QString FilteredNumber(const QString& value)
{
    return FilterPasteText(value.trimmed(), FaxNumberChars);
}

QString FromThreadCodePage(QByteArrayView bytes)
{
    return platform::FromCodePage(bytes.data(), static_cast<std::size_t>(bytes.size()));
}

QString FromUtf8OrThreadCodePage(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    return decoder.hasError() ? FromThreadCodePage(bytes) : text;
}

QString FromCharset(QByteArrayView bytes, QByteArrayView charset)
{
    if (EqualsWord(charset, "utf-8") || EqualsWord(charset, "utf8"))
        return QString::fromUtf8(bytes);
    for (const CharsetCodePage& c : kMultibyteCharsets)
        if (EqualsWord(charset, c.name))
            return platform::FromCodePage(bytes.data(), static_cast<std::size_t>(bytes.size()), c.codePage);
    return QString::fromLatin1(bytes);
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

QByteArrayView WithoutByteOrderMark(QByteArrayView bytes, bool* hadMark)
{
    const bool mark = bytes.startsWith("\xEF\xBB\xBF");
    if (hadMark)
        *hadMark = mark;
    return mark ? bytes.sliced(3) : bytes;
}

} // namespace exchange

QString DecodeImportText(QByteArrayView bytes)
{
    // A piece of about 256 KB at a time keeps the converter's working memory small for large
    // files. Pieces end after a LF byte, which is never part of a multibyte character in any of
    // the code pages.
    constexpr qsizetype kPiece = 256 * 1024;
    const qsizetype length = bytes.size();
    QString text;
    text.reserve(length); // no code page gives more characters than bytes
    qsizetype pos = 0;
    while (pos < length) {
        qsizetype end = length;
        if (length - pos > kPiece) {
            const qsizetype lf = bytes.indexOf('\n', pos + kPiece);
            if (lf >= 0)
                end = lf + 1;
        }
        text += exchange::FromThreadCodePage(bytes.sliced(pos, end - pos));
        pos = end;
    }
    return text;
}

ImportResult ImportCsv(PhoneBookStore& store, QStringView text)
{
    const QString heading = resources::String(IDS_COLUMN_NAME);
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
        if (name == heading || IsBlank(line))
            continue;
        if (!exchange::AddRecord(store, FilterPasteText(name.toString(), NameChars),
                                 FilterPasteText(number.toString(), FaxNumberChars), result))
            break;
    }
    return result;
}

ImportResult ImportBytes(PhoneBookStore& store, QByteArrayView bytes, ExchangeFormat format)
{
    bool utf8 = false;
    bytes = exchange::WithoutByteOrderMark(bytes, &utf8);
    switch (format) {
    case ExchangeFormat::VCard:
        return ImportVCard(store, bytes, utf8);
    case ExchangeFormat::Csv:
        if (IsContactsCsvHeading(bytes))
            return ImportContactsCsv(store, bytes, utf8);
        return ImportCsv(store, utf8 ? QString::fromUtf8(bytes) : DecodeImportText(bytes));
    case ExchangeFormat::None:
        break;
    }
    return ImportResult();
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
    if (const void* nul = std::memchr(buffer.constData(), 0, static_cast<std::size_t>(buffer.size())))
        buffer.truncate(static_cast<const char*>(nul) - buffer.constData());
    bytes = std::move(buffer);
    return true;
}
